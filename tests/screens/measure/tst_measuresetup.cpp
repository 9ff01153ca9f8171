// What the five setup dialogs on the shared measurement setup dialog have in common: flat Ok and
// Close keys, and which moves over their lists reach the main window as the user's activity.

#include "../common/presscounter.h"

#include "screens/meter/ovkformmetersetup.h"
#include "screens/phase/ovkformphasesetup.h"
#include "screens/polarity/ovkformpolaritysetup.h"
#include "screens/scope/ovkformscopesetup.h"
#include "screens/thd/ovkformthdsetup.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Pairs the settings file a dialog reads with a factory for that dialog, so one test slot can
// cover all five dialogs.
struct SetupCase {
    SettingsFile file;
    MeasureSetupDialog* (*make)(QWidget* parent, IniFile* settings);
};

// Each dialog type gets its own instance of this template, which lets kCases hold plain function
// pointers; the braces pass a default-constructed second argument.
template <class Dialog> MeasureSetupDialog* makeDialog(QWidget* parent, IniFile* settings) {
    return new Dialog(parent, {}, settings);
}

// The order of these entries is the dialog index used by the rows: 0 level meter, 1 THD+N, 2
// phase, 3 scope, 4 polarity.
const SetupCase kCases[] = {
    {SettingsFile::Meter, &makeDialog<ovkFormMeterSetup>},
    {SettingsFile::Thd, &makeDialog<ovkFormThdSetup>},
    {SettingsFile::Phase, &makeDialog<ovkFormPhaseSetup>},
    {SettingsFile::Scope, &makeDialog<ovkFormScopeSetup>},
    {SettingsFile::Polarity, &makeDialog<ovkFormPolaritySetup>},
};

} // namespace

class TstMeasureSetup : public QObject {
    Q_OBJECT

  private slots:
    void sharedKeysAndActivity_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("unitHighlightPresses");
        QTest::newRow("level meter: moving over Unit is no activity") << 0 << 0;
        QTest::newRow("THD+N") << 1 << 1;
        QTest::newRow("phase") << 2 << 1;
        QTest::newRow("scope") << 3 << 1;
        QTest::newRow("polarity") << 4 << 1;
    }
    // Each row gets its own temporary folder with a Param subfolder and factory defaults, so the
    // IniFile starts from a fresh file.
    void sharedKeysAndActivity() {
        QFETCH(int, dialog);
        QFETCH(int, unitHighlightPresses);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Param")));
        const SetupCase& c = kCases[dialog];
        QVERIFY(writeFactoryDefaults(c.file, dir.path()));
        IniFile ini(settingsFilePath(c.file, dir.path()).toLocal8Bit().constData());
        QWidget main;
        // The dialog's parent is a child of main, and the counter watches main itself.
        auto* window = new QWidget(&main);
        // Because d is declared after main, it is destroyed first, so the dialog is deleted before
        // main tears down its child tree.
        std::unique_ptr<MeasureSetupDialog> d(c.make(window, &ini));

        QVERIFY(d->findChild<QPushButton*>("pushButtonOk")->isFlat());
        QVERIFY(d->findChild<QPushButton*>("pushButtonClose")->isFlat());

        PressCounter counter;
        main.installEventFilter(&counter);
        auto* unit = d->findChild<QComboBox*>("comboBoxUnit");
        QVERIFY(unit);
        // The combo box signals are emitted directly, with no popup opened. Only the level meter
        // row expects 0 presses from a Unit highlight.
        emit unit->highlighted(0);
        QCOMPARE(counter.presses, unitHighlightPresses);
        // Activating Unit counts as one press in every dialog, on top of whatever the highlight
        // counted.
        emit unit->activated(0);
        QCOMPARE(counter.presses, unitHighlightPresses + 1);
        // Highlighting the input source list counts in all five dialogs.
        emit d->findChild<QComboBox*>("comboBoxInputSource")->highlighted(1);
        QCOMPARE(counter.presses, unitHighlightPresses + 2);
    }
};

QTEST_MAIN(TstMeasureSetup)
#include "tst_measuresetup.moc"

// The Leq setup dialog on its own: its texts and lists, the six time keys through their
// buttons, what Ok stores under "[Setup]" (existing keys only), and Close and Escape, which
// store nothing and leave the dialog not accepted.

#include "../common/presscounter.h"

#include "screens/leq/ovkformleqsetup.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A dialog over a window over a main window, as the Leq window holds it, on a fresh settings
// file in a folder of its own.
struct SetupFixture {
    SetupFixture() {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Leq, dir.path());
        ini = std::make_unique<IniFile>("Param/Leq_Setup.ini");
        window = new QWidget(&main);
        dialog = new ovkFormLeqSetup(window, {}, ini.get());
    }
    ~SetupFixture() {
        delete dialog;
        ini.reset();
        QDir::setCurrent(oldCwd);
    }
    QByteArray fileBytes() const {
        QFile f(QStringLiteral("Param/Leq_Setup.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString oldCwd;
    std::unique_ptr<IniFile> ini;
    QWidget main;
    QWidget* window = nullptr;
    ovkFormLeqSetup* dialog = nullptr;
};

} // namespace

class TstLeqSetup : public QObject {
    Q_OBJECT

  private slots:
    void textsAndLists() {
        SetupFixture f;
        ovkFormLeqSetup* d = f.dialog;
        QCOMPARE(d->labelSetup->text(), QStringLiteral("LEQ SETUP"));
        QCOMPARE(d->lineEditInputSource->text(), QStringLiteral("Mic in"));
        QCOMPARE(d->lineEditUnit->text(), QStringLiteral("dB SPL"));
        QCOMPARE(d->comboBoxWeighting->count(), 4);
        QCOMPARE(d->comboBoxWeighting->itemText(3), QStringLiteral("C Weighting"));
        QCOMPARE(d->size(), QSize(380, 144));
        QVERIFY(d->isWindow());
        QCOMPARE(d->pushButtonHourUp->autoRepeatInterval(), 200);
        QVERIFY(d->pushButtonSecondDown->autoRepeat());
        QCOMPARE(d->pushButtonOk->focusPolicy(), Qt::NoFocus);
        d->setValues(2, 5, 7, 9);
        QCOMPARE(d->lineEditHour->text(), QStringLiteral("05"));
        QCOMPARE(d->lineEditMinute->text(), QStringLiteral("07"));
        QCOMPARE(d->lineEditSecond->text(), QStringLiteral("09"));
        QCOMPARE(d->lineEditDurationTime->text(), QStringLiteral("05:07:09"));
        QCOMPARE(d->comboBoxWeighting->currentIndex(), 2);
        d->setValues(7, 0, 0, 0);
        QCOMPARE(d->chosenWeighting(), -1);
    }

    // Each key through its button: its own field and the joined time follow, the others stay.
    void keysStepTheFields_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("from");
        QTest::addColumn<QString>("time");
        QTest::newRow("HourUp at 47:30:00 wraps")
            << "pushButtonHourUp" << QList<int>{47, 30, 0} << "00:30:00";
        QTest::newRow("HourDown at 00:00:00") << "pushButtonHourDown" << QList<int>{0, 0, 0} << "48:00:00";
        QTest::newRow("MinuteUp at 47:59:59") << "pushButtonMinuteUp" << QList<int>{47, 59, 59} << "47:00:59";
        QTest::newRow("MinuteDown at 48:00:00")
            << "pushButtonMinuteDown" << QList<int>{48, 0, 0} << "48:00:00";
        QTest::newRow("SecondUp at 47:59:59") << "pushButtonSecondUp" << QList<int>{47, 59, 59} << "47:59:00";
        QTest::newRow("SecondDown at 12:00:00")
            << "pushButtonSecondDown" << QList<int>{12, 0, 0} << "12:00:59";
    }
    void keysStepTheFields() {
        QFETCH(QString, button);
        QFETCH(QList<int>, from);
        QFETCH(QString, time);
        SetupFixture f;
        f.dialog->setValues(0, from[0], from[1], from[2]);
        PressCounter counter;
        f.main.installEventFilter(&counter);
        auto* b = f.dialog->findChild<QPushButton*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(f.dialog->lineEditDurationTime->text(), time);
        const QStringList parts = time.split(QLatin1Char(':'));
        QCOMPARE(f.dialog->lineEditHour->text(), parts[0]);
        QCOMPARE(f.dialog->lineEditMinute->text(), parts[1]);
        QCOMPARE(f.dialog->lineEditSecond->text(), parts[2]);
        QCOMPARE(leqDurationText(f.dialog->chosenDuration()), time);
        // The key press reaches the main window as user activity.
        QVERIFY(counter.presses >= 1);
    }

    // Ok with 05:07:09 and C Weighting: "[Setup]" holds 3 and the two-digit texts, saved.
    void okStoresTheChoice() {
        SetupFixture f;
        f.dialog->setValues(0, 5, 7, 9);
        f.dialog->show();
        f.dialog->comboBoxWeighting->setCurrentIndex(3);
        QTest::mouseClick(f.dialog->pushButtonOk, Qt::LeftButton);
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(f.dialog->isAccepted());
        IniFile ini("Param/Leq_Setup.ini");
        QCOMPARE(ini.getString("Setup", "Weighting"), QStringLiteral("3"));
        QCOMPARE(ini.getString("Setup", "Duration_Hour"), QStringLiteral("05"));
        QCOMPARE(ini.getString("Setup", "Duration_Minute"), QStringLiteral("07"));
        QCOMPARE(ini.getString("Setup", "Duration_Second"), QStringLiteral("09"));
        // The next showing starts not accepted.
        f.dialog->show();
        QVERIFY(!f.dialog->isAccepted());
    }

    // Close and Escape after stepping: nothing written, not accepted, even after an earlier Ok.
    void closeAndEscapeStoreNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void closeAndEscapeStoreNothing() {
        QFETCH(bool, escape);
        SetupFixture f;
        f.dialog->setValues(1, 0, 5, 0);
        f.dialog->show();
        QTest::mouseClick(f.dialog->pushButtonOk, Qt::LeftButton);
        const QByteArray before = f.fileBytes();
        f.dialog->show();
        QTest::mouseClick(f.dialog->pushButtonHourUp, Qt::LeftButton);
        if (escape)
            QTest::keyClick(f.dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(f.dialog->pushButtonClose, Qt::LeftButton);
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(!f.dialog->isAccepted());
        QCOMPARE(f.fileBytes(), before);
    }

    // A file without the keys keeps its keys: none is added, and the dialog still closes as Ok.
    void okAddsNoKeys() {
        SetupFixture f;
        {
            QFile file(QStringLiteral("Param/Leq_Setup.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Setup]\nWeighting=0\n");
        }
        QCOMPARE(f.ini->reload(), 1);
        f.dialog->setValues(2, 1, 2, 3);
        f.dialog->show();
        QTest::mouseClick(f.dialog->pushButtonOk, Qt::LeftButton);
        QVERIFY(f.dialog->isAccepted());
        QCOMPARE(f.fileBytes(), QByteArray("[Setup]\nWeighting=2\n"));
    }
};

QTEST_MAIN(TstLeqSetup)
#include "tst_leqsetup.moc"

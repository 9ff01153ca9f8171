// The generator panel as its owners use it: the rows of each waveform and what Ok reports,
// the instrument's record with its range checks, the "[SG]" keys, Ok, Close and Escape, the
// Polarity lock, the factory-calibration mode and the input passed on to the main window.

#include "generator/ovkformsg.h"

#include "widgets/sharedstyles.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"

#include <QtTest>

namespace {

// Counts what reaches the widget that stands for the main window.
class EventCounter : public QObject {
  public:
    // Deliveries to the main window, counted per event type.
    QHash<int, int> counts;
    // Starts at (-1, -1), so a press at (0, 0) can be told apart from no press at all.
    QPoint lastMousePos{-1, -1};
    int count(QEvent::Type t) const { return counts.value(int(t)); }

  protected:
    // Only counts, and lets every event go on to the main window by returning false.
    bool eventFilter(QObject*, QEvent* e) override {
        ++counts[int(e->type())];
        // Keeps the position of the latest press; the tests expect (0, 0) for the presses the
        // panel sends by itself.
        if (e->type() == QEvent::MouseButtonPress)
            lastMousePos = static_cast<QMouseEvent*>(e)->position().toPoint();
        return false;
    }
};

// A main window with a mode window in it that owns a panel.
struct Fixture {
    // Owns the owner widget and, through it, the panel, so both are deleted with the fixture; the
    // panel's input is expected here, one level above its owner.
    QWidget mainWindow;
    QWidget* owner;
    ovkFormSG* panel;
    EventCounter input;
    // name is the settings file name handed to the panel, and store is its ini store or none. The
    // filter goes on only after the panel is built, so nothing its constructor sends is counted.
    explicit Fixture(const char* name = "Param/Rta_Setup.ini", IniFile* store = nullptr)
        : owner(new QWidget(&mainWindow)), panel(new ovkFormSG(owner, {}, name, store)) {
        mainWindow.installEventFilter(&input);
    }
};

// The stored rows of every waveform used by the table tests, each inside its lists.
const SgStoredRows kStored = {3,
                              4,
                              2,
                              5,
                              10,
                              50,
                              /* Sine */ 6,
                              40,
                              7,
                              /* Triangle */ 1,
                              20,
                              3,
                              /* Square */ 44,
                              40,
                              0,
                              /* Polarity */ 2,
                              20,
                              5,
                              /* Pink */ 40,
                              7,
                              1,
                              30,
                              /* White */ 44,
                              3,
                              2,
                              9};

// Builds a zero-filled record of kBytes with field i in the four bytes at 4 × i. Longer fields are
// cut to four bytes, shorter ones leave the rest zero, and fields past kFields are dropped.
// replace swaps equal lengths, so the size never changes.
QByteArray deviceRecord(const QList<QByteArray>& fields) {
    QByteArray r(SgDeviceSettings::kBytes, '\0');
    for (int i = 0; i < fields.size() && i < SgDeviceSettings::kFields; ++i)
        r.replace(4 * i, qMin<int>(4, fields[i].size()), fields[i].left(4));
    return r;
}

// Field 0 is the waveform and field 1 the status, followed by each value of rows in order.
QByteArray deviceRecord(int waveform, int status, const SgStoredRows& rows = kStored) {
    QList<QByteArray> f{QByteArray::number(waveform), QByteArray::number(status)};
    for (int v : rows)
        f << QByteArray::number(v);
    return deviceRecord(f);
}

// Presses Ok and returns, as ints, what setSettting carried: the waveform, the status and the six
// rows, with -1 for a hidden or empty row. The spy lives only for this call, so earlier emissions
// do not count, and any count other than one gives an empty list that fails the comparison.
QList<int> okValues(ovkFormSG* panel) {
    QSignalSpy spy(panel, &ovkFormSG::setSettting);
    panel->pushButtonOk->click();
    if (spy.size() != 1) return {};
    QList<int> v;
    for (const QVariant& a : spy.first())
        v << a.toInt();
    return v;
}

// Index r is row r + 1, matching the digits of shown and the ok columns.
QList<QComboBox*> rowBoxes(ovkFormSG* p) {
    return {p->comboBox1, p->comboBox2, p->comboBox3, p->comboBox4, p->comboBox5, p->comboBox6};
}
QList<QLabel*> rowLabels(ovkFormSG* p) {
    return {p->label1, p->label2, p->label3, p->label4, p->label5, p->label6};
}

// The active foreground colour. The tests expect gray for a shown row left empty and black
// otherwise.
QColor captionColour(QLabel* label) {
    return label->palette().color(QPalette::Active, label->foregroundRole());
}

// A settings file under dir/Param made of a file's start-up defaults.
QString writeDefaults(const QTemporaryDir& dir, SettingsFile file) {
    // Places the file at the table's relative path inside dir and creates its folders; an empty
    // result tells the caller that the file could not be opened.
    const SettingsFileTable& t = settingsFileTable(file);
    const QString path = dir.filePath(QString::fromLatin1(t.path));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    f.write(settingsFileContent(t.startup, t.count));
    return path;
}

// Reads every key of the Rta table's SG section from store, whatever file it holds, so maps from
// different files compare key by key. A key the store cannot give reads as <missing>, so a dropped
// key also shows as a difference.
QMap<QString, QString> sgKeys(const IniFile& store) {
    QMap<QString, QString> out;
    const SettingsFileTable& t = settingsFileTable(SettingsFile::Rta);
    for (int i = 0; i < t.count; ++i) {
        if (qstrcmp(t.startup[i].section, "SG") != 0) continue;
        char value[kIniTextSize] = {};
        out[t.startup[i].key] =
            store.getValue("SG", t.startup[i].key, value) == 1 ? QString(value) : "<missing>";
    }
    return out;
}

} // namespace

// Each test builds its own fixture, so no panel state carries over between tests.
class TestOvkFormSG : public QObject {
    Q_OBJECT

  private slots:
    // Debug output stays off; recordRangeChecks turns it on only around the one call whose
    // messages it expects.
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }

    void waveformRows_data();
    void waveformRows();
    void sweepSelectFollowsHighlight();
    void noiseFilterFollowsHighlight();
    void recordRangeChecks();
    void waveformChangesByCodeTellTheMainWindow();
    void okBeforeAnyRecord();

    void okCloseEscape();
    void acceptedClearedOnShow();
    void polarityLock_data();
    void polarityLock();
    void factoryMode();
    void ownerOperations();
    void controlStates();
    void keypadHighlight();

    void inputReachesMainWindow();

    void savedKeys_data();
    void savedKeys();
    void setLevelWritesOnlyTheShownRowKeys();
    void emptySineFrequencySaves61();
    void saveFailureReported();
    void startRowsFromTheFile();
    void keysExistInEverySettingsFile();
};

// ---- rows ---------------------------------------------------------------------------------

void TestOvkFormSG::waveformRows_data() {
    QTest::addColumn<int>("waveform");
    QTest::addColumn<QString>("shown"); // one digit per row: 1 shown, 0 hidden
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("sizes");
    // ok holds what Ok sends: the waveform, the status and rows 1 to 6, with -1 for each hidden
    // row.
    QTest::addColumn<QList<int>>("ok");

    // Sweep's row values are kStored's first six, so Ok sends them unchanged; with the stored
    // sweep frequency, both Start and Stop hold 61 entries.
    QTest::newRow("Sweep") << 0 << "111111"
                           << QStringList{"Level dBu",    "Sweep Frequency ", "Sweep Hold Time",
                                          "Sweep Repeat", "Sweep Start",      "Sweep Stop"}
                           << QList<int>{45, 5, 7, 11, 61, 61} << QList<int>{0, 0, 3, 4, 2, 5, 10, 50};
    // Captions are compared exactly, trailing blanks included, as in "Frequency ".
    QTest::newRow("Sine") << 1 << "111000" << QStringList{"Level dBu", "Frequency ", "Gate Time", "", "", ""}
                          << QList<int>{45, 61, 8, 0, 0, 0} << QList<int>{1, 1, 6, 40, 7, -1, -1, -1};
    QTest::newRow("Triangle") << 2 << "111000"
                              << QStringList{"Level dBu", "Frequency ", "Gate Time", "", "", ""}
                              << QList<int>{41, 41, 8, 0, 0, 0} << QList<int>{2, 0, 1, 20, 3, -1, -1, -1};
    QTest::newRow("Square") << 3 << "111000"
                            << QStringList{"Level dBu", "Frequency ", "Gate Time", "", "", ""}
                            << QList<int>{45, 41, 8, 0, 0, 0} << QList<int>{3, 1, 44, 40, 0, -1, -1, -1};
    QTest::newRow("Polarity") << 4 << "111000"
                              << QStringList{"Level dBu", "Frequency ", "Gate Time", "", "", ""}
                              << QList<int>{41, 21, 8, 0, 0, 0} << QList<int>{4, 0, 2, 20, 5, -1, -1, -1};
    // The noises show rows 1, 2, 4 and 5. The filter frequency list follows the stored filter
    // mode: 31 entries for Pink's mode 1 and 10 for White's mode 2.
    QTest::newRow("Pink Noise") << 5 << "110110" << QStringList{"Level dBu",   "Gate Time",        "",
                                                                "Filter Mode", "Filter Frequency", ""}
                                << QList<int>{41, 8, 0, 3, 31, 0} << QList<int>{5, 1, 40, 7, -1, 1, 30, -1};
    QTest::newRow("White Noise") << 6 << "110110" << QStringList{"Level dBu",   "Gate Time",        "",
                                                                 "Filter Mode", "Filter Frequency", ""}
                                 << QList<int>{45, 8, 0, 3, 10, 0} << QList<int>{6, 0, 44, 3, -1, 2, 9, -1};
}

void TestOvkFormSG::waveformRows() {
    QFETCH(int, waveform);
    QFETCH(QString, shown);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, ok);

    Fixture f;
    // The record carries the status Ok must return, so every row also checks that the status
    // passes through.
    f.panel->applyDeviceSettings(deviceRecord(waveform, ok[1]).constData());
    QCOMPARE(f.panel->comboBoxSG->currentText(), sgWaveformNames[waveform]);
    QCOMPARE(f.panel->comboBoxSG->count(), 7);
    QCOMPARE(f.panel->shownWaveform(), waveform);
    for (int r = 0; r < kSgRows; ++r) {
        // isHidden is used, not isVisible: the panel is never shown, so isVisible would be false
        // for every row.
        const bool visible = shown[r] == QLatin1Char('1');
        QComboBox* box = rowBoxes(f.panel)[r];
        QLabel* label = rowLabels(f.panel)[r];
        QCOMPARE(!box->isHidden(), visible);
        QCOMPARE(!label->isHidden(), visible);
        QCOMPARE(box->count(), sizes[r]);
        if (visible) QCOMPARE(label->text(), captions[r]);
        // Hidden rows have no entries yet keep a black caption; only shown rows that are left
        // empty turn gray.
        QCOMPARE(captionColour(label), QColor(Qt::black));
    }
    QCOMPARE(okValues(f.panel), ok);
}

void TestOvkFormSG::sweepSelectFollowsHighlight() {
    Fixture f;
    SgStoredRows rows = kStored;
    rows[1] = 2; // "2/3 Octave": no Start and Stop
    f.panel->applyDeviceSettings(deviceRecord(SgSweep, 0, rows).constData());
    // Row 2 holding 2 leaves Start and Stop empty and disabled, with gray captions, and Ok sends
    // -1 for both.
    QCOMPARE(f.panel->comboBox5->count(), 0);
    QVERIFY(!f.panel->comboBox5->isEnabled());
    QCOMPARE(captionColour(f.panel->label5), QColor(Qt::gray));
    QCOMPARE(captionColour(f.panel->label6), QColor(Qt::gray));
    QCOMPARE(okValues(f.panel), (QList<int>{0, 0, 3, 2, 2, 5, -1, -1}));

    // The record itself sent a press; clearing the counts leaves only what the highlight sends.
    f.input.counts.clear();
    // highlighted is emitted directly, as the open list would emit it while the user moves over
    // it.
    emit f.panel->comboBox2->highlighted(kSgSweepSelect);
    for (QComboBox* box : {f.panel->comboBox5, f.panel->comboBox6}) {
        QCOMPARE(box->count(), 61);
        QVERIFY(box->isEnabled());
        // Both lists open at their first entry, 20 Hz.
        QCOMPARE(box->currentText(), QString("20 Hz"));
    }
    QCOMPARE(captionColour(f.panel->label5), QColor(Qt::black));
    // The highlight is input the main window hears of.
    QCOMPARE(f.input.count(QEvent::MouseButtonPress), 1);
    QCOMPARE(f.input.lastMousePos, QPoint(0, 0));

    f.panel->comboBox6->setCurrentIndex(60); // the user picks a stop frequency
    // A second highlight of the same entry leaves lists that are already filled as they are, so
    // the user's stop index 60 survives.
    emit f.panel->comboBox2->highlighted(kSgSweepSelect);
    QCOMPARE(f.panel->comboBox6->count(), 61);
    QCOMPARE(f.panel->comboBox6->currentIndex(), 60);

    // The list closes with Escape after "1 Octave" was highlighted: Start and Stop go,
    // whatever row 2 shows.
    emit f.panel->comboBox2->highlighted(3);
    // Start and Stop lose their entries on this highlight, even though row 2's current value was
    // never changed.
    QCOMPARE(f.panel->comboBox5->count(), 0);
    QCOMPARE(f.panel->comboBox6->count(), 0);
    QVERIFY(!f.panel->comboBox6->isEnabled());
    QCOMPARE(captionColour(f.panel->label6), QColor(Qt::gray));
    // mid(6) takes rows 5 and 6 of what Ok sends.
    QCOMPARE(okValues(f.panel).mid(6), (QList<int>{-1, -1}));
}

void TestOvkFormSG::noiseFilterFollowsHighlight() {
    Fixture f;
    f.panel->applyDeviceSettings(deviceRecord(SgWhiteNoise, 0).constData());
    // White's stored filter mode 2 gives 10 filter frequencies.
    QCOMPARE(f.panel->comboBox5->count(), 10);
    emit f.panel->comboBox4->highlighted(SgFilterThirdOctave);
    QCOMPARE(f.panel->comboBox5->count(), 31);
    // Switching modes refills the list and selects its first entry.
    QCOMPARE(f.panel->comboBox5->currentIndex(), 0);
    emit f.panel->comboBox4->highlighted(SgFilterFlat);
    QCOMPARE(f.panel->comboBox5->count(), 0);
    QVERIFY(!f.panel->comboBox5->isEnabled());

    // Row 2 of Sine is its frequency: a highlight there changes nothing else.
    f.panel->applyDeviceSettings(deviceRecord(SgSine, 0).constData());
    emit f.panel->comboBox2->highlighted(kSgSweepSelect);
    // Sine hides row 5, and the highlight leaves it hidden and empty.
    QVERIFY(f.panel->comboBox5->isHidden());
    QCOMPARE(f.panel->comboBox5->count(), 0);
}

void TestOvkFormSG::recordRangeChecks() {
    Fixture f;
    f.panel->applyDeviceSettings(deviceRecord(SgTriangle, 1).constData());
    // Row 2 shows Triangle's stored frequency, kStored index 10, which is 20.
    QCOMPARE(f.panel->comboBox2->currentIndex(), 20);

    // The rows clamp where they clamp and are left empty elsewhere; nothing older stands in for
    // a value the instrument sent. A waveform outside 0..6 keeps the panel's; a status that is
    // neither On nor Off leaves the status list empty, which reads as Off and sends -1.
    SgStoredRows rows = kStored;
    rows[9] = 41;  // Triangle level: the list ends at 40
    rows[10] = 57; // Triangle frequency: clamped to 40
    rows[11] = 8;  // Triangle gate time: the list ends at 7
    // Debug output is on for this call only, so the expected messages can be matched, and it goes
    // off again right after.
    QLoggingCategory::setFilterRules("default.debug=true");
    QTest::ignoreMessage(QtDebugMsg, "generator waveform 9 out of range, keeping 2");
    QTest::ignoreMessage(QtDebugMsg, "generator status 7 out of range: no selection");
    // The slot numbers in these messages are indices of the stored rows, like rows[9] to rows[11]
    // above; ignoreMessage also fails the test if its message never comes.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("value 41 of slot 9 outside"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("value 57 of slot 10 outside"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("value 8 of slot 11 outside"));
    f.panel->applyDeviceSettings(deviceRecord(9, 7, rows).constData());
    QLoggingCategory::setFilterRules("default.debug=false");
    QCOMPARE(f.panel->comboBoxSG->currentText(), QString("Triangle"));
    // The status list ends with no selection, yet isStatusOff reports 1 and Ok sends -1 for the
    // status.
    QCOMPARE(f.panel->comboBoxStatus->currentIndex(), -1);
    QCOMPARE(f.panel->isStatusOff(), 1);
    QCOMPARE(f.panel->comboBox1->currentIndex(), -1);
    // 57 clamps to 40, the end of Triangle's frequency list, which reads 2.0 KHz, like Sine's
    // index 40 further down.
    QCOMPARE(f.panel->comboBox2->currentText(), QString("2.0 KHz"));
    QCOMPARE(f.panel->comboBox3->currentIndex(), -1);
    // Only the clamped frequency survives; the level and the gate time stay -1 instead of falling
    // back to earlier values.
    QCOMPARE(okValues(f.panel), (QList<int>{2, -1, -1, 40, -1, -1, -1, -1}));

    // A field without a number selects nothing: it is not read as 0, the loudest level.
    QList<QByteArray> fields{"3", "0", "abc", "x", ""};
    // Slots past the given fields stay zero-filled and, like "abc" and "x", select nothing.
    f.panel->applyDeviceSettings(deviceRecord(fields).constData());
    QCOMPARE(f.panel->comboBoxSG->currentText(), QString("Square"));
    QCOMPARE(f.panel->comboBoxStatus->currentIndex(), 0);
    // Stored rows 0 and 1 are Sweep's, and 12 is Square's level, which row 1 shows.
    QCOMPARE(f.panel->storedRows()[0], -1);
    QCOMPARE(f.panel->storedRows()[1], -1);
    QCOMPARE(f.panel->storedRows()[12], -1);
    QCOMPARE(f.panel->comboBox1->currentIndex(), -1);

    // The noise filter frequency clamps to its list; a sine frequency outside 0..60 is empty.
    rows = kStored;
    rows[21] = 40; // Pink Noise, filter 1 (third octaves, 0..30)
    rows[7] = 61;
    f.panel->applyDeviceSettings(deviceRecord(SgPinkNoise, 0, rows).constData());
    // 40 clamps to 30, the last third-octave entry.
    QCOMPARE(f.panel->comboBox5->currentText(), QString("20 KHz"));
    QCOMPARE(f.panel->comboBox5->currentIndex(), 30);
    f.panel->applyDeviceSettings(deviceRecord(SgSine, 0, rows).constData());
    // 61 is one past Sine's 0..60, so the row is left empty, not clamped.
    QCOMPARE(f.panel->comboBox2->currentIndex(), -1);

    // Sine's record is taken in full.
    f.panel->applyDeviceSettings(deviceRecord(SgSine, 0).constData());
    QCOMPARE(f.panel->comboBox2->currentText(), QString("2.0 KHz"));
    // A record replaces every stored row, not only those of the shown waveform, so all the rows
    // changed above are back to kStored.
    QCOMPARE(f.panel->storedRows(), kStored);
}

void TestOvkFormSG::waveformChangesByCodeTellTheMainWindow() {
    // The waveform list changes by code send the same activity press as a user's change.
    Fixture f;
    f.panel->applyDeviceSettings(deviceRecord(SgSine, 0).constData());
    // A record that changes the waveform counts as one press at (0, 0).
    QCOMPARE(f.input.count(QEvent::MouseButtonPress), 1);
    QCOMPARE(f.input.lastMousePos, QPoint(0, 0));
    f.panel->setWaveform(SgSquare);
    QCOMPARE(f.input.count(QEvent::MouseButtonPress), 2);
    f.panel->setWaveform(SgSquare); // no change: no press
    QCOMPARE(f.input.count(QEvent::MouseButtonPress), 2);
    f.panel->setControlState(0, 0); // the list emptied
    QCOMPARE(f.input.count(QEvent::MouseButtonPress), 3);
    // Adding an item to the emptied list makes it current, the same change a user's pick causes,
    // and it sends a press as well.
    f.panel->comboBoxSG->addItem(QStringLiteral("Sweep"));
    QCOMPARE(f.input.count(QEvent::MouseButtonPress), 4); // the user's road, for comparison
}

void TestOvkFormSG::okBeforeAnyRecord() {
    // Without any report the panel shows Sweep from its start values, never empty rows.
    Fixture f;
    // With no record and no store, the panel starts on Sweep.
    QCOMPARE(f.panel->comboBoxSG->currentText(), QString("Sweep"));
    const QList<int> ok = okValues(f.panel);
    QCOMPARE(ok.size(), 8);
    // The waveform, the status and rows 1 to 4 all hold a selection, while rows 5 and 6 send -1.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(ok[i] >= 0, qPrintable(QString::number(i)));
    QCOMPARE(ok.mid(6), (QList<int>{-1, -1}));
}

// ---- Ok, Close, Escape ------------------------------------------------------------------

void TestOvkFormSG::okCloseEscape() {
    Fixture f;
    // One spy covers the whole test: only the two Ok presses may emit.
    QSignalSpy spy(f.panel, &ovkFormSG::setSettting);

    f.panel->show();
    // Showing the panel grabs the keyboard, and every way of closing must release it.
    QCOMPARE(QWidget::keyboardGrabber(), f.panel);
    f.panel->pushButtonOk->click();
    QCOMPARE(spy.size(), 1);
    QVERIFY(f.panel->isAccepted());
    QVERIFY(f.panel->isHidden());
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    f.panel->show();
    f.panel->pushButtonClose->click();
    QCOMPARE(spy.size(), 1);
    QVERIFY(!f.panel->isAccepted());
    QVERIFY(f.panel->isHidden());
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    // Escape closes like Close and frees the keyboard as well.
    f.panel->show();
    // Ok comes first, so the Escape case also shows that the accepted flag is cleared.
    f.panel->pushButtonOk->click();
    QVERIFY(f.panel->isAccepted());
    f.panel->show();
    QTest::keyClick(f.panel, Qt::Key_Escape);
    QVERIFY(f.panel->isHidden());
    // Escape hides the panel without emitting and clears the flag set by the earlier Ok.
    QVERIFY(!f.panel->isAccepted());
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(spy.size(), 2);
}

void TestOvkFormSG::acceptedClearedOnShow() {
    // An owner that hides the panel itself must not read an earlier Ok as a new one.
    Fixture f;
    f.panel->show();
    f.panel->pushButtonOk->click();
    QVERIFY(f.panel->isAccepted());
    // Showing again clears the flag before any button is pressed.
    f.panel->show();
    QVERIFY(!f.panel->isAccepted());
    // A hide by the owner neither sets the flag nor keeps the keyboard.
    f.panel->hide();
    QVERIFY(!f.panel->isAccepted());
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

void TestOvkFormSG::polarityLock_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("locked");
    QTest::newRow("polarity file") << QByteArray("Param/Polarity_Setup.ini") << true;
    // Any name containing polarity, in any case, locks the list; it need not be a path.
    QTest::newRow("capitals") << QByteArray("POLARITY") << true;
    QTest::newRow("lower case") << QByteArray("x/polarity.ini") << true;
    QTest::newRow("leq file") << QByteArray("Param/Leq_Setup.ini") << false;
    QTest::newRow("no name") << QByteArray() << false;
}

void TestOvkFormSG::polarityLock() {
    QFETCH(QByteArray, name);
    QFETCH(bool, locked);
    // A null QByteArray becomes nullptr rather than an empty string, so the panel's own null case
    // is exercised.
    Fixture f(name.isNull() ? nullptr : name.constData());
    QCOMPARE(f.panel->comboBoxSG->isEnabled(), !locked);
    // Unlocked, the waveform list keeps the highlight style as its own look.
    QCOMPARE(f.panel->comboBoxSG->styleSheet(), locked ? comboLockedStyle : comboHighlightStyle);
    QCOMPARE(f.panel->comboBoxSG->currentText(), QString(locked ? "Polarity" : "Sweep"));
    // Locked on Polarity, row 2 is Polarity's 21-entry frequency list; Sweep's row 2 holds 5.
    QCOMPARE(f.panel->comboBox2->count(), locked ? 21 : 5);
    QCOMPARE(okValues(f.panel).value(0), locked ? 4 : 0);
}

void TestOvkFormSG::factoryMode() {
    Fixture f("Param/CalFactory_Setup.ini");
    // The mode is set before the waveform, so the short list of 3 applies.
    f.panel->setMode(kSgDialogModeFactory);
    f.panel->selectWaveform(SgPinkNoise, 0);
    QCOMPARE(f.panel->comboBoxSG->count(), 3);
    QCOMPARE(f.panel->comboBoxSG->currentText(), QString("Pink Noise"));
    QVERIFY(!f.panel->comboBox1->isEnabled());
    QCOMPARE(f.panel->comboBox1->styleSheet(), comboLockedStyle);
    // Ok sends the place in the 3-entry list, 1, not Pink's waveform number 5.
    QCOMPARE(okValues(f.panel).value(0), 1); // the place in the short list

    // A waveform the short list does not offer keeps the one shown.
    f.panel->selectWaveform(SgSweep, 1);
    QCOMPARE(f.panel->comboBoxSG->currentText(), QString("Pink Noise"));
    // The status of the refused call still applies: 1 leaves the status Off.
    QCOMPARE(f.panel->isStatusOff(), 1);

    // Sine from 1 KHz up; its frequency keeps counting in the full list.
    f.panel->setWaveform(SgSine);
    // The short Sine list starts at full index 34, which is 1 KHz (see ownerOperations), so it
    // holds 61 − 34 = 27 entries.
    QCOMPARE(f.panel->comboBox2->count(), 27);
    QVERIFY(f.panel->comboBox2->isEnabled());
    QCOMPARE(f.panel->comboBox2->styleSheet(), comboNormalStyle);
    f.panel->setFrequency(SgSine, 0, 40);
    // Full index 40 shows at place 40 − 34 = 6.
    QCOMPARE(f.panel->comboBox2->currentIndex(), 6);
    int mode = -5, index = -5;
    f.panel->getFrequency(&mode, &index);
    // getFrequency converts back to the full index and leaves mode untouched for Sine.
    QCOMPARE(index, 40);
    QCOMPARE(mode, -5);
}

void TestOvkFormSG::ownerOperations() {
    Fixture f;
    f.panel->setStatusOff(true);
    QCOMPARE(f.panel->isStatusOff(), 1);
    f.panel->setStatusOff(false);
    QCOMPARE(f.panel->isStatusOff(), 0);
    // Sweep has no single frequency, so the text is empty.
    QVERIFY(f.panel->frequencyText().isEmpty());

    // Sweep gives no frequency.
    int mode = -5, index = -5;
    // Both outputs keep their -5 in Sweep, so callers must set them beforehand.
    f.panel->getFrequency(&mode, &index);
    QCOMPARE(mode, -5);
    QCOMPARE(index, -5);
    // -1 means no filter mode outside the noises.
    QCOMPARE(f.panel->filterMode(), -1);

    f.panel->setWaveform(SgSine);
    f.panel->setFrequency(SgSine, 0, 34);
    QCOMPARE(f.panel->comboBox2->currentText(), QString("1 KHz"));
    f.panel->setFrequency(SgSine, 0, 61); // outside the table: ignored
    f.panel->setFrequency(SgSine, 0, -1);
    // -1 is ignored as well, so row 2 still shows 1 KHz.
    QCOMPARE(f.panel->comboBox2->currentText(), QString("1 KHz"));
    f.panel->setGateTime(SgSine, kSgGateContinuous);
    QCOMPARE(f.panel->comboBox3->currentText(), QString("Continuous"));
    f.panel->setLevel(44);
    // levelIndex reads back the row 1 index set by setLevel.
    QCOMPARE(f.panel->levelIndex(), 44);

    f.panel->setWaveform(SgPinkNoise);
    f.panel->setFrequency(SgPinkNoise, SgFilterFlat, 3); // "Flat": no filter frequency to set
    const int before = f.panel->comboBox5->currentIndex();
    QCOMPARE(f.panel->comboBox5->currentIndex(), before);
    f.panel->setGateTime(SgPinkNoise, 2);
    // For the noises, the gate time is row 2; index 2 reads 500 ms with a trailing blank.
    QCOMPARE(f.panel->comboBox2->currentText(), QString("500 ms "));
    f.panel->getFrequency(&mode, &index);
    // For a noise, mode is the filter mode in row 4, the same value filterMode gives.
    QCOMPARE(mode, f.panel->comboBox4->currentIndex());
    QCOMPARE(f.panel->filterMode(), mode);

    // A waveform outside 0..6 keeps the shown one; a status neither On nor Off selects none,
    // which reads as Off.
    f.panel->setWaveform(42);
    // -1 is no waveform, so only the status 3 applies, and it matches neither On nor Off.
    f.panel->selectWaveform(-1, 3);
    QCOMPARE(f.panel->waveform(), int(SgPinkNoise));
    QCOMPARE(f.panel->comboBoxStatus->currentIndex(), -1);
    QCOMPARE(f.panel->isStatusOff(), 1);
}

void TestOvkFormSG::controlStates() {
    Fixture f;
    f.panel->setWaveform(SgSine);
    // Control 4 is row 3 here. State 1 disables it and gives it the locked look, while it keeps
    // its 8 entries and its black caption.
    f.panel->setControlState(4, 1);
    QVERIFY(!f.panel->comboBox3->isEnabled());
    QCOMPARE(f.panel->comboBox3->styleSheet(), comboLockedStyle);
    QCOMPARE(captionColour(f.panel->label3), QColor(Qt::black));
    QCOMPARE(f.panel->comboBox3->count(), 8);

    // State 0 empties the row, grays its caption and restores the normal look.
    f.panel->setControlState(4, 0);
    QCOMPARE(f.panel->comboBox3->count(), 0);
    QCOMPARE(captionColour(f.panel->label3), QColor(Qt::gray));
    QCOMPARE(f.panel->comboBox3->styleSheet(), comboNormalStyle);

    // Control 1 is the status list; state 2 enables it again.
    f.panel->setControlState(1, 1);
    QVERIFY(!f.panel->comboBoxStatus->isEnabled());
    QCOMPARE(f.panel->comboBoxStatus->styleSheet(), comboLockedStyle);
    f.panel->setControlState(1, 2);
    QVERIFY(f.panel->comboBoxStatus->isEnabled());

    const SgSettings before = f.panel->currentSettings();
    // Ids outside the controls, 8 and -1, leave the settings unchanged.
    f.panel->setControlState(8, 0);
    f.panel->setControlState(-1, 0);
    QVERIFY(f.panel->currentSettings() == before);

    // An emptied waveform list reads as Sine.
    f.panel->setWaveform(SgWhiteNoise);
    f.panel->setControlState(0, 0);
    QCOMPARE(f.panel->comboBoxSG->count(), 0);
    // With no waveform entries the panel reads Sine, and row 2 gets Sine's 61 frequencies.
    QCOMPARE(f.panel->shownWaveform(), int(SgSine));
    QCOMPARE(f.panel->comboBox2->count(), 61);
}

void TestOvkFormSG::keypadHighlight() {
    // The highlight moves over the controls on show and gives each its own look back.
    Fixture f;
    f.panel->setWaveform(SgSine);
    // The first control, the waveform list, gets the focus look.
    f.panel->setInitialFocus();
    QCOMPARE(f.panel->comboBoxSG->styleSheet(), comboFocusStyle);
    // Key 1 moves the focus to the status list, and the waveform list goes back to its own
    // highlight look, not the normal one.
    f.panel->handleKey(1);
    QCOMPARE(f.panel->comboBoxSG->styleSheet(), comboHighlightStyle);
    QCOMPARE(f.panel->comboBoxStatus->styleSheet(), comboFocusStyle);
    for (int i = 0; i < 4; ++i)
        f.panel->handleKey(3); // rows 1 to 3 of Sine, then Ok
    // Row 3 gets its own normal look back. Ok's focus look is appended to its style sheet, so
    // endsWith is checked.
    QCOMPARE(f.panel->comboBox3->styleSheet(), comboNormalStyle);
    QVERIFY(f.panel->pushButtonOk->styleSheet().endsWith(buttonFocusStyle));
    // Key 0 takes the focus look off Ok.
    f.panel->handleKey(0);
    QVERIFY(!f.panel->pushButtonOk->styleSheet().contains(buttonFocusStyle));
    f.panel->handleKey(3);
    QSignalSpy spy(f.panel, &ovkFormSG::setSettting);
    // Key 8, after key 3, is expected to emit Ok's signal once.
    f.panel->handleKey(8);
    QCOMPARE(spy.size(), 1);
}

// ---- the main window hears the panel's input ---------------------------------------------

void TestOvkFormSG::inputReachesMainWindow() {
    Fixture f;
    QTest::keyClick(f.panel, Qt::Key_F1);
    // A key click is one press and one release, and both are passed on to the main window.
    QCOMPARE(f.input.count(QEvent::KeyPress), 1);
    QCOMPARE(f.input.count(QEvent::KeyRelease), 1);
    QTest::mouseClick(f.panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The mouse click at (5, 5) arrives as one press.
    QCOMPARE(f.input.count(QEvent::MouseButtonPress), 1);

    // Only input: nothing that would close, hide or resize the main window.
    f.input.counts.clear();
    QResizeEvent resize(QSize(10, 10), QSize(20, 20));
    QCoreApplication::sendEvent(f.panel, &resize);
    QCloseEvent close;
    QCoreApplication::sendEvent(f.panel, &close);
    // Showing and hiding the panel must not reach the main window either.
    f.panel->show();
    f.panel->hide();
    QCOMPARE(f.input.count(QEvent::Resize), 0);
    QCOMPARE(f.input.count(QEvent::Close), 0);
    QCOMPARE(f.input.count(QEvent::Show), 0);
    QCOMPARE(f.input.count(QEvent::Hide), 0);

    // A panel whose owner has no parent passes nothing on and still works.
    ovkFormSG lone(nullptr, {}, "Param/Leq_Setup.ini", nullptr);
    // Without an owner there is no window to pass input to and no store to save to, and the click
    // must still be handled; saveSettings then reports -1.
    QTest::keyClick(&lone, Qt::Key_F1);
    QCOMPARE(lone.saveSettings(), -1);
}

// ---- the "[SG]" keys ----------------------------------------------------------------------

void TestOvkFormSG::savedKeys_data() {
    QTest::addColumn<int>("waveform");
    QTest::addColumn<QStringList>("keys");
    // Pairs each of the eight shown keys with a value from a space-separated list; the values are
    // what Ok sends for that waveform.
    const auto shown = [](const char* values) {
        QStringList keys;
        const QStringList v = QString(values).split(' ');
        for (int i = 0; i < 8; ++i)
            keys << QString("%1=%2").arg(sgShownKeys[i], v[i]);
        return keys;
    };
    // Sweep adds its six SweepSetup keys and every other waveform one key per stored row, so the
    // total over all waveforms is 8 + 6 + 4 × 3 + 2 × 4 = 34.
    QTest::newRow("Sweep") << 0
                           << shown("0 0 3 4 2 5 10 50") + QStringList{"SweepSetup1=3",  "SweepSetup2=4",
                                                                       "SweepSetup3=2",  "SweepSetup4=5",
                                                                       "SweepSetup5=10", "SweepSetup6=50"};
    QTest::newRow("Sine") << 1
                          << shown("1 1 6 40 7 -1 -1 -1") +
                                 QStringList{"SineSetup1=6", "SineSetup2=40", "SineSetup3=7"};
    QTest::newRow("Triangle") << 2
                              << shown("2 0 1 20 3 -1 -1 -1") +
                                     QStringList{"TriangleSetup1=1", "TriangleSetup2=20", "TriangleSetup3=3"};
    QTest::newRow("Square") << 3
                            << shown("3 1 44 40 0 -1 -1 -1") +
                                   QStringList{"SqaureSetup1=44", "SqaureSetup2=40", "SqaureSetup3=0"};
    QTest::newRow("Polarity") << 4
                              << shown("4 0 2 20 5 -1 -1 -1") +
                                     QStringList{"PolaritySetup1=2", "PolaritySetup2=20", "PolaritySetup3=5"};
    // Pink has no key for its hidden row 3.
    QTest::newRow("Pink Noise") << 5
                                << shown("5 1 40 7 -1 1 30 -1") + QStringList{"PinkSetup1=40", "PinkSetup2=7",
                                                                              "PinkSetup4=1",
                                                                              "PinkSetup5=30"};
    QTest::newRow("White Noise") << 6
                                 << shown("6 0 44 3 -1 2 9 -1") +
                                        QStringList{"WhiteSetup1=44", "WhiteSetup2=3", "WhiteSetup4=2",
                                                    "WhiteSetup5=9"};
}

void TestOvkFormSG::savedKeys() {
    QFETCH(int, waveform);
    QFETCH(QStringList, keys);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Starts from a real file of Rta defaults, so the saved keys can be compared with the
    // untouched ones.
    const QString path = writeDefaults(dir, SettingsFile::Rta);
    QVERIFY(!path.isEmpty());
    IniFile store(QFile::encodeName(path).constData());
    const QMap<QString, QString> defaults = sgKeys(store);
    // 34 SG keys: the eight shown keys and the 26 per-waveform keys.
    QCOMPARE(defaults.size(), 34);

    Fixture f("Param/Rta_Setup.ini", &store);
    // The status follows the waveform's parity: 0 for even waveforms and 1 for odd ones, matching
    // the data column.
    f.panel->applyDeviceSettings(deviceRecord(waveform, waveform % 2).constData());
    QCOMPARE(f.panel->saveSettings(), 1);

    // A second store reads the file from disk, so only what saveSettings wrote is seen.
    IniFile readBack(QFile::encodeName(path).constData());
    QMap<QString, QString> expected = defaults;
    // Only the shown keys and this waveform's keys change. Other waveforms' keys keep their
    // defaults, even though the record carried all rows.
    for (const QString& k : keys)
        expected[k.section('=', 0, 0)] = k.section('=', 1);
    QCOMPARE(sgKeys(readBack), expected);
}

void TestOvkFormSG::setLevelWritesOnlyTheShownRowKeys() {
    QTemporaryDir dir;
    const QString path = writeDefaults(dir, SettingsFile::Leq);
    IniFile store(QFile::encodeName(path).constData());
    Fixture f("Param/Leq_Setup.ini", &store);
    f.panel->applyDeviceSettings(deviceRecord(SgPinkNoise, 0).constData());
    // Nothing is written by a record.
    QCOMPARE(sgKeys(store), sgKeys(IniFile(QFile::encodeName(path).constData())));

    // Marks every Pink key with -9 so that setLevel's writes stand out; null entries in keys are
    // skipped.
    for (const char* key : sgWaveformSlots[SgPinkNoise].keys) {
        if (key) store.setValue("SG", key, "-9");
    }
    const QMap<QString, QString> before = sgKeys(store);
    f.panel->setLevel(12);
    QMap<QString, QString> expected = before;
    // setLevel writes the new level and rewrites the other shown Pink rows from the stored values
    // 7, 1 and 30; none of the eight shown keys changes.
    expected["PinkSetup1"] = "12";
    expected["PinkSetup2"] = "7";
    expected["PinkSetup4"] = "1";
    expected["PinkSetup5"] = "30";
    QCOMPARE(sgKeys(store), expected);
    // Memory only: the file still holds its defaults.
    QCOMPARE(sgKeys(IniFile(QFile::encodeName(path).constData()))["PinkSetup1"], QString("0"));

    // setWaveform writes "SG" and nothing else.
    f.panel->setWaveform(SgSquare);
    expected["SG"] = "3";
    QCOMPARE(sgKeys(store), expected);
}

void TestOvkFormSG::emptySineFrequencySaves61() {
    QTemporaryDir dir;
    const QString path = writeDefaults(dir, SettingsFile::Cal);
    IniFile store(QFile::encodeName(path).constData());
    Fixture f("Param/Cal_Setup.ini", &store);
    f.panel->setWaveform(SgSine);
    f.panel->setControlState(3, 0); // frequency row emptied
    QCOMPARE(f.panel->saveSettings(), 1);
    const QMap<QString, QString> keys = sgKeys(IniFile(QFile::encodeName(path).constData()));
    // The emptied frequency is saved as 61, one past Sine's last index 60, while the shown key
    // Setup2 gets -1.
    QCOMPARE(keys["SineSetup2"], QString("61"));
    QCOMPARE(keys["Setup2"], QString("-1"));
}

void TestOvkFormSG::saveFailureReported() {
    QTemporaryDir dir;
    // The store points at a file inside a folder that does not exist.
    IniFile missing(QFile::encodeName(dir.filePath("Param/Rta_Setup.ini")).constData());
    Fixture f("Param/Rta_Setup.ini", &missing);
    // Saving there reports -1 and creates nothing.
    QCOMPARE(f.panel->saveSettings(), -1);
    QVERIFY(!QFile::exists(dir.filePath("Param/Rta_Setup.ini")));
}

void TestOvkFormSG::startRowsFromTheFile() {
    QTemporaryDir dir;
    const QString path = writeDefaults(dir, SettingsFile::Fft);
    {
        // The editing store is closed at the end of this block, before the panel's store reads the
        // file.
        IniFile edit(QFile::encodeName(path).constData());
        edit.setValue("SG", "SqaureSetup2", "12");
        edit.setValue("SG", "SqaureSetup1", "abc");  // not a number
        edit.setValue("SG", "TriangleSetup2", "57"); // outside the Triangle list
        edit.setValue("SG", "PinkSetup4", "2");
        edit.setValue("SG", "PinkSetup5", "25"); // no octave band 25
        QCOMPARE(edit.save(), 1);
    }
    IniFile store(QFile::encodeName(path).constData());
    Fixture f("Param/Fft_Setup.ini", &store);
    const SgStoredRows start = sgStartRows();
    // Square's frequency 12 is taken from the file. The unreadable level and Triangle's 57 fall
    // back to start values, unlike a record, which clamps 57 to 40.
    QCOMPARE(f.panel->storedRows()[13], 12);
    QCOMPARE(f.panel->storedRows()[12], start[12]);
    QCOMPARE(f.panel->storedRows()[10], start[10]);
    // Pink's filter mode 2 is taken, but 25 lies past that mode's 10 entries, so the frequency
    // keeps its start value.
    QCOMPARE(f.panel->storedRows()[20], 2);
    QCOMPARE(f.panel->storedRows()[21], start[21]);
    // The file's waveform is not taken: the instrument decides what plays.
    QCOMPARE(f.panel->comboBoxSG->currentText(), QString("Sweep"));
    f.panel->setWaveform(SgSquare);
    // Square's row 2 shows the frequency read from the file.
    QCOMPARE(f.panel->comboBox2->currentIndex(), 12);
}

void TestOvkFormSG::keysExistInEverySettingsFile() {
    // The store never adds a key: one the files lack could never be saved.
    for (int i = 0; i < kSettingsFileCount; ++i) {
        const SettingsFileTable& t = settingsFileTables()[i];
        // Sys is skipped; every other file's SG section must hold all 34 keys.
        if (t.id == SettingsFile::Sys) continue;
        QSet<QString> sg;
        for (int e = 0; e < t.count; ++e)
            if (qstrcmp(t.startup[e].section, kSgSection) == 0) sg << t.startup[e].key;
        QStringList ours;
        for (const char* k : sgShownKeys)
            ours << k;
        for (const SgWaveformSlots& s : sgWaveformSlots)
            for (int k = 0; k < s.count; ++k)
                ours << s.keys[k];
        // The same count as in savedKeys: 8 shown keys and 26 per-waveform keys.
        QCOMPARE(ours.size(), 34);
        // The failure message names the file and the key it lacks.
        for (const QString& k : ours)
            QVERIFY2(sg.contains(k), qPrintable(QString("%1 %2").arg(t.path, k)));
    }
}

QTEST_MAIN(TestOvkFormSG)
#include "tst_ovkformsg.moc"

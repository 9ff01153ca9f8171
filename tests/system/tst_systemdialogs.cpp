// The five system dialogs and the calculator on their own: how each closes (only Ok
// accepts), what each shows of a report, its arrows and their limits, what Ok writes to
// "Param/Sys.ini" and what Close leaves alone, the factory reset's files, and the input that
// reaches the main window.

#include "widgets/sharedstyles.h"
#include "calculator/ovkformcalculator.h"
#include "settings/settingsdefaults.h"
#include "system/ovkframesysbatt.h"
#include "system/ovkframesysdisplay.h"
#include "system/ovkframesysreset.h"
#include "system/ovkframesysstatus.h"
#include "system/ovkframesystime.h"
#include "systemfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Any kind other than the four named ones, "reset" included, yields the factory reset dialog. The
// parent given is the window the dialog hands its input to, so tests pass an InputProbe there to
// count what arrives.
std::unique_ptr<SystemDialog> makeDialog(const QString& kind, QWidget* parent) {
    if (kind == QLatin1String("time")) return std::make_unique<ovkFrameSysTime>(parent);
    if (kind == QLatin1String("battery")) return std::make_unique<ovkFrameSysBatt>(parent);
    if (kind == QLatin1String("display")) return std::make_unique<ovkFrameSysDisplay>(parent);
    if (kind == QLatin1String("status")) return std::make_unique<ovkFrameSysStatus>(parent);
    return std::make_unique<ovkFrameSysReset>(parent);
}

// Looks the button up by object name. A name with no such child gives null, which click then
// records as a failure.
QPushButton* button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// QVERIFY returns from this helper only. A null button records the failure and skips the click,
// while the calling test goes on to its next check.
void click(QPushButton* b) {
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// What the display dialog told the main window, in order.
QList<WindowCallbackData> notices;
// A plain function, so it fits setWindowCallback. It only appends, and init() empties the list
// before every test row.
void recordNotice(WindowCallbackData d) {
    notices << d;
}

// Lays out a status report's text block of kStatusTextsSize zero-filled bytes: the version in
// bytes 0 to 9, then up to ten DSP texts of ten bytes each, the i-th at 10 + 10 * i. Each text is
// cut to ten bytes, and a shorter one leaves zeros after it. So the 11-character "<b>V1.5</b>"
// arrives as "<b>V1.5</b", and a full ten-character text arrives with no zero behind it.
QByteArray statusBlock(const QByteArray& version, const QList<QByteArray>& dsp) {
    QByteArray block(kStatusTextsSize, '\0');
    block.replace(0, qMin(10, int(version.size())), version.left(10));
    for (int i = 0; i < dsp.size() && i < 10; ++i)
        block.replace(10 + 10 * i, qMin(10, int(dsp[i].size())), dsp[i].left(10));
    return block;
}

} // namespace

class TestSystemDialogs : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls init before each test function and each data row, so notices from one row never
    // count in the next.
    void init() { notices.clear(); }

    void onlyOkAccepts_data();
    void onlyOkAccepts();
    void inputReachesTheMainWindow();

    void clockShowsReportAndSteps();
    void clockActivityNotice();
    void clockReadsDateFile_data();
    void clockReadsDateFile();

    void batteryArrowsStopAtTheEnds();
    void batteryBadIndexes();
    void batteryOkStoresAutoPower();
    void batteryBar_data();
    void batteryBar();
    void batteryKeypadWalk();

    void displayReportAndNotices();
    void displayArrows();
    void displayShowsReportsAsTheyCame();
    void displayOkStoresBoth();

    void dialogsKeepEachOthersKeys();
    void vanishedSettingsFileIsNotRecreated();

    void statusShowsTexts();
    void statusMemoryBar_data();
    void statusMemoryBar();
    void statusSdCard();

    void resetWritesElevenFiles();
    void resetCloseWritesNothing();
    void resetNamesFilesNotWritten();

    void calculatorKeysDriveTheEngine();
    void calculatorIgnoresTheKeyboard();
    void calculatorKeepsItsStateWhenClosed();
};

// ---- the dialog convention ----------------------------------------------------------------

void TestSystemDialogs::onlyOkAccepts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("accepted");
    // Every dialog kind gets the same four ways out, and only the Ok row expects isAccepted to be
    // true.
    for (const char* kind : {"time", "battery", "display", "status", "reset"}) {
        QTest::addRow("%s ok", kind) << kind << "ok" << true;
        QTest::addRow("%s close", kind) << kind << "close" << false;
        QTest::addRow("%s escape", kind) << kind << "escape" << false;
        QTest::addRow("%s window closed", kind) << kind << "window" << false;
    }
}

void TestSystemDialogs::onlyOkAccepts() {
    QFETCH(QString, kind);
    QFETCH(QString, way);
    QFETCH(bool, accepted);
    WorkFolder folder;
    // Sys.ini starts at the defaults, so the dialogs that store on Ok have a file to update.
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    InputProbe main;
    auto d = makeDialog(kind, &main);
    // Masking with Qt::WindowType_Mask keeps only the window type, so this checks for a
    // splash-screen window whatever hint flags are also set.
    QCOMPARE(d->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);

    // An earlier Ok must not answer for this showing.
    d->show();
    // The first Ok sets the accepted flag. The second show must clear it, or the Close, Escape and
    // window-close rows would read as accepted.
    click(button(d.get(), "pushButtonOk"));
    QVERIFY(d->isAccepted());
    d->show();
    QVERIFY(!d->isAccepted());

    // Escape goes to the dialog itself as a key click, and the "window" row closes it with
    // QWidget::close, bypassing both buttons.
    if (way == QLatin1String("ok"))
        click(button(d.get(), "pushButtonOk"));
    else if (way == QLatin1String("close"))
        click(button(d.get(), "pushButtonClose"));
    else if (way == QLatin1String("escape"))
        QTest::keyClick(d.get(), Qt::Key_Escape);
    else
        d->close();
    // Every way out, Ok included, must leave the dialog hidden.
    QVERIFY(!d->isVisible());
    QCOMPARE(d->isAccepted(), accepted);
    QCOMPARE(main.others, 0); // the dialog's own close never reaches the main window
}

// The status dialog is parented to the probe, which counts what the dialog passes on: one F1 key
// code, plus one press and one release from the single click at (5, 5) inside the dialog.
void TestSystemDialogs::inputReachesTheMainWindow() {
    InputProbe main;
    ovkFrameSysStatus d(&main);
    d.show();
    QTest::keyClick(&d, Qt::Key_F1);
    QTest::mouseClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(main.keyCodes, QList<int>{Qt::Key_F1});
    QCOMPARE(main.presses, 1);
    QCOMPARE(main.releases, 1);
    d.hide();
    QCOMPARE(main.others, 0);
}

// ---- clock --------------------------------------------------------------------------------

void TestSystemDialogs::clockShowsReportAndSteps() {
    // Report bytes are year within the century, century, month, day, hour and minute, so {24, 20,
    // 2, 28, 23, 59} reads as 2024, February 28, 23:59.
    ovkFrameSysTime d;
    const char report[kDeviceTimeSize] = {24, 20, 2, 28, 23, 59};
    d.applyReport(report);
    auto shown = [&] {
        return QStringList{d.labelY->text(), d.labelM->text(), d.labelD->text(), d.labelH->text(),
                           d.labelMin->text()};
    };
    QCOMPARE(shown(), (QStringList{"2024", "2", "28", "23", "59"}));
    d.show();
    // Each arrow wraps its own field without carrying. The day goes from 28 to 29 because 2024 is
    // a leap year, hour 23 wraps to 0 and minute 59 wraps to 0, while the day stays at 29.
    click(d.pushButtonDUp);
    click(d.pushButtonHUp);
    click(d.pushButtonMinUp);
    QCOMPARE(shown(), (QStringList{"2024", "2", "29", "0", "0"}));
    click(d.pushButtonYUp); // 2025 has no 29 February
    QCOMPARE(shown(), (QStringList{"2025", "2", "28", "0", "0"}));
    // Month Down goes from 2 to 1, then wraps from 1 to 12. Day 28 fits both months, so it is
    // untouched.
    click(d.pushButtonMDown);
    click(d.pushButtonMDown);
    QCOMPARE(shown(), (QStringList{"2025", "12", "28", "0", "0"}));

    unsigned char out[kDeviceTimeSize];
    // Filling the buffer with 0xee makes any byte that getTime leaves alone stand out.
    std::memset(out, 0xee, sizeof out);
    d.getTime(out);
    // 2025-12-28 00:00 goes out as 0x19 (25), 0x14 (20), 0x0c (12), 0x1c (28), 0x00, 0x00.
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 6).toHex(), QByteArray("19140c1c0000"));
    QCOMPARE(out[6], 0xee); // the caller's zeroed buffer is not the dialog's business

    // Shown and sent back as reported; only the month and year arrows pull the day into the
    // month (a month outside 1..12 leaves it alone).
    const char odd[kDeviceTimeSize] = {23, 20, 2, 31, 30, 0};
    d.applyReport(odd);
    QCOMPARE(shown(), (QStringList{"2023", "2", "31", "30", "0"}));
    d.getTime(out);
    // These bytes decode as 23, 20, 2, 31, 30, 0, which is the report unchanged.
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 6).toHex(), QByteArray("1714021f1e00"));
    // Year Up to the leap year 2024 pulls day 31 down to 29, but leaves hour 30 as it was.
    click(d.pushButtonYUp);
    QCOMPARE(shown(), (QStringList{"2024", "2", "29", "30", "0"}));
    const char badMonth[kDeviceTimeSize] = {23, 20, 13, 31, 8, 0};
    d.applyReport(badMonth);
    QCOMPARE(shown(), (QStringList{"2023", "13", "31", "8", "0"}));
    d.getTime(out);
    // Month 13 goes back out as 0x0d, with day 31 as 0x1f.
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 6).toHex(), QByteArray("17140d1f0800"));
    // With month 13 no month length applies, so Year Up keeps day 31.
    click(d.pushButtonYUp);
    QCOMPARE(shown(), (QStringList{"2024", "13", "31", "8", "0"}));
    // Month Up wraps 13 to 1, where 31 fits. The next step to February 2024 pulls the day to 29.
    click(d.pushButtonMUp);
    QCOMPARE(shown(), (QStringList{"2024", "1", "31", "8", "0"}));
    click(d.pushButtonMUp);
    QCOMPARE(shown(), (QStringList{"2024", "2", "29", "8", "0"}));
}

void TestSystemDialogs::clockActivityNotice() {
    InputProbe main;
    ovkFrameSysTime d(&main);
    const char report[kDeviceTimeSize] = {1, 0, 6, 6, 6, 6}; // year 1: Year Down changes nothing
    d.applyReport(report);
    d.show();
    // Counting from here leaves out whatever came before. The Year Down press adds one even though
    // the year stays at 1, and Minute Up adds the second.
    const int before = main.presses;
    QTest::mousePress(d.pushButtonYDown, Qt::LeftButton);
    QTest::mouseRelease(d.pushButtonYDown, Qt::LeftButton);
    QCOMPARE(d.labelY->text(), QStringLiteral("1"));
    // The arrow keeps its own press; the dialog's notice is what the main window sees.
    QCOMPARE(main.presses, before + 1);
    click(d.pushButtonMinUp);
    QCOMPARE(main.presses, before + 2);
}

void TestSystemDialogs::clockReadsDateFile_data() {
    QTest::addColumn<QString>("under");   // "file", "link" (to a file) or a NotAFile kind
    QTest::addColumn<QByteArray>("file"); // empty: no file; a pipe's bait
    QTest::addColumn<QStringList>("shown");
    // Shown when no date is read: 2000-01-01 00:00, the values used when the file is missing or is
    // not a regular file.
    const QStringList none{"2000", "1", "1", "0", "0"};
    // Fields are separated by dashes, and only the first line counts, so the second line changes
    // nothing.
    QTest::newRow("five fields") << "file" << QByteArray("2022-11-30-7-45\nsecond line\n")
                                 << QStringList{"2022", "11", "30", "7", "45"};
    // Missing fields fall back to day 1, hour 0 and minute 0.
    QTest::newRow("two fields") << "file" << QByteArray("2023-7\n")
                                << QStringList{"2023", "7", "1", "0", "0"};
    QTest::newRow("no file") << "file" << QByteArray() << none;
    QTest::newRow("31 February as it stands")
        << "file" << QByteArray("2021-2-31-1-2") << QStringList{"2021", "2", "31", "1", "2"};
    QTest::newRow("link to a file") << "link" << QByteArray("2022-11-30-7-45\n")
                                    << QStringList{"2022", "11", "30", "7", "45"};
    // None of these is a file: the dialog is not held up by a pipe and reads no device.
    QTest::newRow("folder") << "folder" << QByteArray() << none;
    // The pipe offers a date that would show if the dialog ever read it, yet the expected row is
    // still the defaults.
    QTest::newRow("pipe") << "pipe" << QByteArray("2031-4-5-6-7\n") << none;
    QTest::newRow("link to /dev/zero") << "endless" << QByteArray() << none;
}

void TestSystemDialogs::clockReadsDateFile() {
    QFETCH(QString, under);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, shown);
    // Passing false leaves out the Param folder, and date.tmp sits at the folder's top.
    WorkFolder folder(false);
    const QString path = folder.path("date.tmp");
    std::unique_ptr<NotAFile> odd;
    // "link" makes date.tmp a symbolic link to real.txt. Other non-file kinds are built by
    // NotAFile, and "file" with empty bytes leaves no file at all.
    if (under == "link") {
        QVERIFY(writeBytes(folder.path("real.txt"), file));
        QVERIFY(QFile::link(folder.path("real.txt"), path));
    } else if (under != "file") {
        odd = std::make_unique<NotAFile>(path, under, file);
        QVERIFY(odd->made);
    } else if (!file.isEmpty()) {
        QVERIFY(writeBytes(path, file));
    }
    {
        // The dialog reads date.tmp while it is constructed, so building it inside this block puts
        // the whole read within the limit.
        TimeLimit limit(10000, "reading date.tmp");
        ovkFrameSysTime d;
        QCOMPARE((QStringList{d.labelY->text(), d.labelM->text(), d.labelD->text(), d.labelH->text(),
                              d.labelMin->text()}),
                 shown);
    }
    // NotAFile reports afterwards whether its entry survived and whether anything opened it. The
    // dialog must have removed nothing and opened nothing.
    if (odd) {
        QVERIFY(odd->stillThere());
        QVERIFY(!odd->opened());
    }
}

// ---- battery ------------------------------------------------------------------------------

void TestSystemDialogs::batteryArrowsStopAtTheEnds() {
    WorkFolder folder;
    ovkFrameSysBatt d;
    d.show();
    // Auto-power index 4 shows "50 min" and index 5 shows "Off", the top. Up at 5 stays at 5.
    d.applyReport(4);
    QCOMPARE(d.labelAutoPower->text(), QStringLiteral("50 min"));
    click(d.pushButtonPowerUp);
    QCOMPARE(d.labelAutoPower->text(), QStringLiteral("Off"));
    click(d.pushButtonPowerUp);
    QCOMPARE(d.autoPowerIndex, 5);
    click(d.pushButtonPowerDown);
    QCOMPARE(d.labelAutoPower->text(), QStringLiteral("50 min"));
    // A report sets the index directly, here to the bottom, index 0 ("10 min"), where Down stays
    // put.
    d.applyReport(0);
    click(d.pushButtonPowerDown);
    QCOMPARE(d.autoPowerIndex, 0);
    QCOMPARE(d.labelAutoPower->text(), QStringLiteral("10 min"));
}

void TestSystemDialogs::batteryBadIndexes() {
    WorkFolder folder;
    // AutoPower=9 in the file lies past index 5, so the constructor starts at 5 instead.
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), "[Sys]\nAutoPower=9\nBacklight=0\nBrightness=100\n"));
    ovkFrameSysBatt d;
    QCOMPARE(d.autoPowerIndex, 5); // the file's 9 indexes nothing
    QCOMPARE(d.labelAutoPower->text(), QStringLiteral("Off"));
    // The instrument's index stands as reported: Ok would send an older one in its place.
    d.applyReport(3);
    QCOMPARE(d.labelAutoPower->text(), QStringLiteral("40 min"));
    // Index 7 is kept as it came and has no label text. Up leaves it alone, and two Downs bring it
    // to 5, back in range.
    d.applyReport(7);
    QCOMPARE(d.autoPowerIndex, 7);
    QCOMPARE(d.labelAutoPower->text(), QString());
    d.show();
    click(d.pushButtonPowerUp);
    QCOMPARE(d.autoPowerIndex, 7);
    click(d.pushButtonPowerDown);
    click(d.pushButtonPowerDown);
    QCOMPARE(d.autoPowerIndex, 5);
    QCOMPARE(d.labelAutoPower->text(), QStringLiteral("Off"));

    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), "[Sys]\nAutoPower=1\nBacklight=0\nBrightness=100\n"));
    // A dialog made after the rewrite takes its start index from the file, so 1 reads as "20 min".
    ovkFrameSysBatt fromFile;
    QCOMPARE(fromFile.labelAutoPower->text(), QStringLiteral("20 min"));
}

void TestSystemDialogs::batteryOkStoresAutoPower() {
    WorkFolder folder;
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    ovkFrameSysBatt d;
    d.show();
    // Report 2, then Up to 3, then Close: the file must still hold the defaults.
    d.applyReport(2);
    click(d.pushButtonPowerUp);
    click(d.pushButtonClose);
    QCOMPARE(folder.sysIni(), kDefaultSysIni);

    // The report sets the index back to 2 before Ok, so Ok writes 2 and the other keys keep what
    // the file had.
    d.applyReport(2);
    d.show();
    click(d.pushButtonOk);
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=2\nBacklight=0\nBrightness=100\n"));
}

void TestSystemDialogs::batteryBar_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("textShown");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("white");
    // Columns: the state and percent given to setBattery, then the bar's expected format, text
    // visibility, value, and whether its text is white rather than blue.
    QTest::newRow("low") << 0 << 10 << "%p%" << true << 10 << false;
    QTest::newRow("charging") << 1 << 0 << "Battery Charging" << true << 0 << true;
    // State 2 hides the text, but keeps the "Battery Charging" format left by the start,
    // setBattery(1, 33).
    QTest::newRow("no battery keeps the format") << 2 << 0 << "Battery Charging" << false << 0 << false;
    QTest::newRow("on battery") << 3 << 52 << "%p%" << true << 52 << false;
    QTest::newRow("external") << 4 << 100 << "%p%" << true << 100 << false;
    // An unknown state 7 changes nothing, so the bar stays at the charging start: 33, white text,
    // charging format.
    QTest::newRow("unknown state") << 7 << 90 << "Battery Charging" << true << 33 << true;
    // A percent of 140 still switches to the "%p%" format and blue text, but the value stays at
    // 33.
    QTest::newRow("percent out of range") << 3 << 140 << "%p%" << true << 33 << false;
}

void TestSystemDialogs::batteryBar() {
    QFETCH(int, state);
    QFETCH(int, percent);
    QFETCH(QString, format);
    QFETCH(bool, textShown);
    QFETCH(int, value);
    QFETCH(bool, white);
    WorkFolder folder;
    ovkFrameSysBatt d;
    d.setBattery(1, 33); // a known start: charging at 33
    d.setBattery(state, percent);
    QCOMPARE(d.progressBarBatt->format(), format);
    QCOMPARE(d.progressBarBatt->isTextVisible(), textShown);
    QCOMPARE(d.progressBarBatt->value(), value);
    // White shows in both the style sheet and the palette's Text role. Otherwise the palette's
    // text is blue.
    QCOMPARE(d.progressBarBatt->styleSheet().contains(QLatin1String("color:white;")), white);
    QCOMPARE(d.progressBarBatt->palette().color(QPalette::Text),
             white ? QColor(Qt::white) : QColor(Qt::blue));
}

void TestSystemDialogs::batteryKeypadWalk() {
    WorkFolder folder;
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    ovkFrameSysBatt d;
    d.applyReport(1);
    d.show();
    // setInitialFocus highlights Close with buttonFocusStyle. Moving the highlight away puts that
    // button back to buttonRaisedStyle.
    d.setInitialFocus();
    QCOMPARE(d.keypad().highlighted(), d.pushButtonClose);
    QCOMPARE(d.pushButtonClose->styleSheet(), buttonFocusStyle);
    d.handleKey(KeypadUp);
    QCOMPARE(d.keypad().highlighted(), d.pushButtonPowerUp);
    QCOMPARE(d.pushButtonClose->styleSheet(), buttonRaisedStyle);
    // Enter on Power Up acts like a click and moves the index from 1 to 2.
    d.handleKey(KeypadEnter);
    QCOMPARE(d.autoPowerIndex, 2);
    d.handleKey(KeypadRight); // no neighbour there: stays
    QCOMPARE(d.keypad().highlighted(), d.pushButtonPowerUp);
    // Left then Down from Power Up lands on Ok.
    d.handleKey(KeypadLeft);
    d.handleKey(KeypadDown);
    QCOMPARE(d.keypad().highlighted(), d.pushButtonOk);
    d.handleKey(KeypadEnter); // Ok closes the dialog, which drops the highlight
    QVERIFY(d.isAccepted());
    QVERIFY(!d.isVisible());
    QCOMPARE(d.keypad().highlighted(), nullptr);
    QCOMPARE(d.pushButtonOk->styleSheet(), buttonRaisedStyle);
    // The keypad's Ok stores like a mouse click: AutoPower=2, with the other keys as the defaults
    // gave them.
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=2\nBacklight=0\nBrightness=100\n"));
}

// ---- display ------------------------------------------------------------------------------

void TestSystemDialogs::displayReportAndNotices() {
    WorkFolder folder;
    ovkFrameSysDisplay d;
    d.setWindowCallback(&recordNotice);
    // Backlight index 5 shows "Off". Brightness 0 shows "0" with the bar at 0.
    d.applyReport(5, 0);
    QCOMPARE(d.labelBacklight->text(), QStringLiteral("Off"));
    QCOMPARE(d.labelBrightness->text(), QStringLiteral("0"));
    QCOMPARE(d.progressBarBrightness->value(), 0);
    // Each in-range report sends one brightness notice to the callback: brightness 0 gives level
    // 0, and 100 gives 15.
    d.applyReport(0, 100);
    QCOMPARE(d.labelBacklight->text(), QStringLiteral("1 min"));
    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices[0].kind, int(NoticeBrightness));
    QCOMPARE(notices[0].level, 0);
    QCOMPARE(notices[1].level, 15);
}

void TestSystemDialogs::displayArrows() {
    WorkFolder folder;
    ovkFrameSysDisplay d;
    d.setWindowCallback(&recordNotice);
    d.applyReport(4, 100);
    d.show();
    // Cleared after the report, so only the arrows' notices count below.
    notices.clear();
    click(d.pushButtonBrightnessUp); // at 100: nothing, not even a notice
    QCOMPARE(notices.size(), 0);
    // One step down from 100 gives 99 in both the label and the bar, and a notice with level 14.
    click(d.pushButtonBrightnessDown);
    QCOMPARE(d.brightness, 99);
    QCOMPARE(d.labelBrightness->text(), QStringLiteral("99"));
    QCOMPARE(d.progressBarBrightness->value(), 99);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].level, 14);

    d.applyReport(4, 0);
    notices.clear();
    // At 0, Down changes nothing and sends no notice.
    click(d.pushButtonBrightnessDown);
    QCOMPARE(d.brightness, 0);
    QCOMPARE(notices.size(), 0);

    // Backlight Up from 4 reaches 5, "Off", and a second Up stays there.
    click(d.pushButtonBacklightUp);
    QCOMPARE(d.labelBacklight->text(), QStringLiteral("Off"));
    click(d.pushButtonBacklightUp);
    QCOMPARE(d.backlightIndex, 5);
    d.applyReport(0, 50);
    // From index 0, Down stays at 0, "1 min".
    click(d.pushButtonBacklightDown);
    QCOMPARE(d.backlightIndex, 0);
    QCOMPARE(d.labelBacklight->text(), QStringLiteral("1 min"));
}

void TestSystemDialogs::displayShowsReportsAsTheyCame() {
    // Nothing older stands in for a reported value: Ok would send it.
    WorkFolder folder;
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    ovkFrameSysDisplay d;
    d.setWindowCallback(&recordNotice);
    d.applyReport(2, 60);
    notices.clear();
    // Index 6 and brightness 150 are both past their ranges, yet both are kept. The bar shows 100
    // while the label reads "150".
    d.applyReport(6, 150);
    QCOMPARE(d.backlightIndex, 6);
    QCOMPARE(d.brightness, 150);
    QCOMPARE(d.labelBacklight->text(), QString()); // no text for index 6
    QCOMPARE(d.labelBrightness->text(), QStringLiteral("150"));
    QCOMPARE(d.progressBarBrightness->value(), 100);
    QCOMPARE(notices.size(), 0); // above 100: no notice
    d.show();
    // Neither Up arrow moves a value already past its top.
    click(d.pushButtonBrightnessUp); // nothing
    click(d.pushButtonBacklightUp);  // nothing
    QCOMPARE(d.brightness, 150);
    QCOMPARE(d.backlightIndex, 6);
    QCOMPARE(notices.size(), 0);
    // Down from 150 gives 149, whose notice carries level 15. Ok then stores 6 and 149 as they
    // stand, with AutoPower keeping the file's 5.
    click(d.pushButtonBrightnessDown);
    QCOMPARE(d.brightness, 149);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].level, 15);
    click(d.pushButtonOk);
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=5\nBacklight=6\nBrightness=149\n"));
    // Backlight 200 is kept as well. Brightness 30 is in range and gives level 4.
    d.applyReport(200, 30);
    QCOMPARE(d.backlightIndex, 200);
    QCOMPARE(d.brightness, 30);
    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices[1].level, 4);
}

void TestSystemDialogs::displayOkStoresBoth() {
    WorkFolder folder;
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    ovkFrameSysDisplay d;
    d.applyReport(1, 40);
    d.show();
    // Brightness goes from 40 to 41 and backlight from 1 to 2, then Close leaves the file
    // untouched.
    click(d.pushButtonBrightnessUp);
    click(d.pushButtonBacklightUp);
    click(d.pushButtonClose);
    QCOMPARE(folder.sysIni(), kDefaultSysIni);

    // No report came in between, so the second showing still holds 2 and 41, and Ok stores those.
    d.show();
    click(d.pushButtonOk);
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=5\nBacklight=2\nBrightness=41\n"));
}

void TestSystemDialogs::dialogsKeepEachOthersKeys() {
    WorkFolder folder;
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    // Both made first, so each holds the file as it was.
    ovkFrameSysBatt batt;
    ovkFrameSysDisplay display;
    display.applyReport(3, 40);
    display.show();
    // Display Ok writes Backlight=3 and Brightness=40, with AutoPower at the default 5.
    click(display.pushButtonOk);
    batt.applyReport(1);
    batt.show();
    // Battery Ok sets AutoPower to 1 and keeps the display's Backlight and Brightness, though the
    // battery dialog was made before they were written.
    click(batt.pushButtonOk);
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=1\nBacklight=3\nBrightness=40\n"));
    // The display dialog's Ok likewise keeps the battery's AutoPower=1.
    display.applyReport(0, 90);
    display.show();
    click(display.pushButtonOk);
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=1\nBacklight=0\nBrightness=90\n"));
}

void TestSystemDialogs::vanishedSettingsFileIsNotRecreated() {
    WorkFolder folder;
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    ovkFrameSysBatt d;
    // The file is removed after construction, so the dialog has already read it.
    QVERIFY(QFile::remove(folder.path("Param/Sys.ini")));
    d.applyReport(0);
    d.show();
    click(d.pushButtonOk);
    QVERIFY(d.isAccepted()); // the instrument still gets the choice
    // Ok writes nothing while the file is gone, and reloadSettings reports the missing file as -1.
    QVERIFY(!QFile::exists(folder.path("Param/Sys.ini")));
    QCOMPARE(d.reloadSettings(), -1);

    // Made while the file was missing, the dialog still finds it once it is there.
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), kDefaultSysIni));
    // Once the file is back, reloadSettings returns 1, and Ok writes the reported AutoPower=0 into
    // it.
    QCOMPARE(d.reloadSettings(), 1);
    d.show();
    click(d.pushButtonOk);
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=0\nBacklight=0\nBrightness=100\n"));
}

// ---- status -------------------------------------------------------------------------------

void TestSystemDialogs::statusShowsTexts() {
    ovkFrameSysStatus d;
    const QByteArray block =
        statusBlock("<b>V1.5</b>", {"1.0", "", "abcd", "", "", "", "", "", "", "0123456789"});
    // The 48 is the memory percent; this test looks only at the texts.
    d.applyReport(48, block.constData());
    // The 11-character version is cut to ten bytes. Plain text format shows the markup literally
    // instead of rendering it.
    QCOMPARE(d.labelVersion->text(), QStringLiteral("<b>V1.5</b"));
    QCOMPARE(d.labelVersion->textFormat(), Qt::PlainText);
    // dspVersionLabel counts from 1. Label 1 shows the block's first DSP text, and label 10 shows
    // a full ten-byte field with no zero after it.
    QCOMPARE(d.dspVersionLabel(1)->text(), QStringLiteral("1.0"));
    QCOMPARE(d.dspVersionLabel(2)->text(), QString());
    QCOMPARE(d.dspVersionLabel(3)->text(), QStringLiteral("abcd"));
    QCOMPARE(d.dspVersionLabel(10)->text(), QStringLiteral("0123456789"));
    QCOMPARE(d.dspVersionLabel(10)->textFormat(), Qt::PlainText);

    // A second report replaces every text.
    d.applyReport(48, statusBlock("V2", {}).constData());
    QCOMPARE(d.labelVersion->text(), QStringLiteral("V2"));
    QCOMPARE(d.dspVersionLabel(3)->text(), QString());
}

void TestSystemDialogs::statusMemoryBar_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("full") << 100 << 100;
    // A percent over 100 is ignored, leaving the bar at 48.
    QTest::newRow("out of range ignored") << 150 << 48;
}

void TestSystemDialogs::statusMemoryBar() {
    QFETCH(int, percent);
    QFETCH(int, value);
    ovkFrameSysStatus d;
    // The text is hidden first, so the check below shows the report turning it on.
    d.progressBarMem->setTextVisible(false);
    d.applyReport(percent, statusBlock("V", {}).constData());
    QCOMPARE(d.progressBarMem->value(), value);
    QVERIFY(d.progressBarMem->isTextVisible());
    // The bar's text follows its value, for example "48%" for 48.
    QCOMPARE(d.progressBarMem->text(), QStringLiteral("%1%").arg(value));
}

void TestSystemDialogs::statusSdCard() {
    ovkFrameSysStatus d;
    const QByteArray block = statusBlock("V", {});
    // With no probe set, the SD bar shows no text and a value of 0.
    d.applyReport(10, block.constData());
    QVERIFY(!d.progressBarSD->isTextVisible());
    QCOMPARE(d.progressBarSD->value(), 0);

    bool card = true;
    // The probe captures card by reference, so each later CheckStatus sees its current value.
    d.setSdCardProbe([&card] { return card; });
    d.progressBarSD->setValue(30);
    // With a card present, CheckStatus shows the text and keeps the value 30 set above.
    d.CheckStatus();
    QVERIFY(d.progressBarSD->isTextVisible());
    QCOMPARE(d.progressBarSD->value(), 30);
    card = false;
    // Without a card, the text is hidden and the value drops to 0.
    d.CheckStatus();
    QVERIFY(!d.progressBarSD->isTextVisible());
    QCOMPARE(d.progressBarSD->value(), 0);
}

// ---- factory reset ------------------------------------------------------------------------

void TestSystemDialogs::resetWritesElevenFiles() {
    WorkFolder folder;
    const QByteArray calFactory = "[CalFactory]\nMicRange0Ch1=12.34\n# the factory's own\n";
    // Every settings file starts as junk, except CalFactory with its own content, so any file left
    // unwritten would still differ.
    for (int i = 0; i < kSettingsFileCount; ++i) {
        const SettingsFileTable& t = settingsFileTables()[i];
        QVERIFY(writeBytes(folder.path(QLatin1String(t.path)),
                           t.id == SettingsFile::CalFactory ? calFactory : QByteArray("[Junk]\nx=1\n")));
    }
    ovkFrameSysReset d;
    d.show();
    // Ok itself writes the files before it returns.
    click(d.pushButtonOk);
    QVERIFY(d.isAccepted());
    QVERIFY(!d.isVisible());
    QVERIFY(d.filesNotWritten().isEmpty());
    QVERIFY(!d.failureMessage());
    int rewritten = 0;
    // Each file except CalFactory must hold settingsFileContent of its reset table, and eleven
    // such files are counted.
    for (int i = 0; i < kSettingsFileCount; ++i) {
        const SettingsFileTable& t = settingsFileTables()[i];
        const QByteArray bytes = readBytes(folder.path(QLatin1String(t.path)));
        if (t.id == SettingsFile::CalFactory) {
            QCOMPARE(bytes, calFactory);
        } else {
            QCOMPARE(bytes, settingsFileContent(t.reset, t.count));
            ++rewritten;
        }
    }
    QCOMPARE(rewritten, 11);
    QCOMPARE(folder.sysIni(), kDefaultSysIni);
    // Cal_Setup.ini's reset content opens with zero offsets for both channels.
    QVERIFY(readBytes(folder.path("Param/Cal_Setup.ini")).startsWith("[Cal]\nCh1Offset=0\nCh2Offset=0\n"));
}

void TestSystemDialogs::resetCloseWritesNothing() {
    WorkFolder folder;
    QVERIFY(writeBytes(folder.path("Param/Sys.ini"), "[Sys]\nAutoPower=1\n"));
    ovkFrameSysReset d;
    // Three showings are closed in turn: Close never writes and never creates another Param file.
    for (int i = 0; i < 3; ++i) {
        d.show();
        click(d.pushButtonClose);
        QVERIFY(!d.isAccepted());
    }
    QCOMPARE(folder.sysIni(), QByteArray("[Sys]\nAutoPower=1\n"));
    QCOMPARE(folderEntries(folder.path("Param")), QStringList{"Sys.ini"});
}

void TestSystemDialogs::resetNamesFilesNotWritten() {
    WorkFolder folder(false); // no Param folder: nothing can be written
    QWidget main;
    ovkFrameSysReset d(&main);
    d.show();
    click(d.pushButtonOk);
    QVERIFY(d.isAccepted()); // the instrument is still reset
    // All eleven files fail and are named. CalFactory is never written, so it is not among them.
    QCOMPARE(d.filesNotWritten().size(), 11);
    QVERIFY(!d.filesNotWritten().contains(QStringLiteral("Param/CalFactory_Setup.ini")));
    // The failure box is shown and names the paths, such as Sys.ini and Cal_Setup.ini.
    QMessageBox* box = d.failureMessage();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(box->text().contains(QStringLiteral("Param/Sys.ini")));
    QVERIFY(box->text().contains(QStringLiteral("Param/Cal_Setup.ini")));
    // The reset does not create the missing Param folder.
    QVERIFY(!QDir(folder.path("Param")).exists());
    // Closed here so the box does not outlive the test.
    box->close();
}

// ---- calculator ---------------------------------------------------------------------------

void TestSystemDialogs::calculatorKeysDriveTheEngine() {
    ovkFormCalculator c;
    // The calculator uses the same splash-screen window type as the system dialogs.
    QCOMPARE(c.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
    c.show();
    QCOMPARE(c.lineEditResult->text(), QString());
    QVERIFY(c.lineEditResult->isReadOnly());
    // The result field starts empty, is read-only and holds at most 15 characters.
    QCOMPARE(c.lineEditResult->maxLength(), 15);
    const QString labels[] = {CalculatorEngine::labelPoint,      CalculatorEngine::labelSign,
                              CalculatorEngine::labelBack,       CalculatorEngine::labelClearEntry,
                              CalculatorEngine::labelClearAll,   CalculatorEngine::labelDivide,
                              CalculatorEngine::labelTimes,      CalculatorEngine::labelMinus,
                              CalculatorEngine::labelPlus,       CalculatorEngine::labelSqrt,
                              CalculatorEngine::labelSquare,     CalculatorEngine::labelReciprocal,
                              CalculatorEngine::labelEquals,     CalculatorEngine::labelMemoryClear,
                              CalculatorEngine::labelMemoryRead, CalculatorEngine::labelMemorySet,
                              CalculatorEngine::labelMemoryAdd};
    // Each function label must name an existing key; a failure message names the missing label.
    for (const QString& label : labels)
        QVERIFY2(c.keyFor(label), qPrintable(label));

    // The keys act as the button goes down.
    QTest::mousePress(c.keyFor("7"), Qt::LeftButton);
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("7"));
    QTest::mouseRelease(c.keyFor("7"), Qt::LeftButton);
    // 7 + 3 × 4 = shows 19, so the multiplication is done before the addition: 7 + 12.
    for (const QString& key : {QStringLiteral("+"), QStringLiteral("3"), CalculatorEngine::labelTimes,
                               QStringLiteral("4"), CalculatorEngine::labelEquals})
        click(c.keyFor(key));
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("19"));
    // Clear All shows "0", not an empty field.
    click(c.keyFor(CalculatorEngine::labelClearAll));
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("0"));
    // Dividing by zero shows "####".
    for (const QString& key : {QStringLiteral("5"), CalculatorEngine::labelDivide, QStringLiteral("0"),
                               CalculatorEngine::labelEquals})
        click(c.keyFor(key));
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("####"));
}

void TestSystemDialogs::calculatorIgnoresTheKeyboard() {
    InputProbe main;
    ovkFormCalculator c(&main);
    c.show();
    click(c.keyFor("8"));
    // The 5, Return and Escape keys are all ignored: the calculator stays open and the result
    // stays at the clicked 8.
    QTest::keyClick(&c, Qt::Key_5);
    QTest::keyClick(&c, Qt::Key_Return);
    QTest::keyClick(&c, Qt::Key_Escape);
    QVERIFY(c.isVisible());
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("8"));
    QTest::keyClick(&c, Qt::Key_F1);
    QVERIFY(main.keyCodes.contains(Qt::Key_F1)); // the main window's screenshot key still works
}

void TestSystemDialogs::calculatorKeepsItsStateWhenClosed() {
    ovkFormCalculator c;
    c.show();
    // MS stores the 9. Then 2 + 3 leaves 3 shown, with the addition pending.
    for (const QString& key : {QStringLiteral("9"), CalculatorEngine::labelMemorySet, QStringLiteral("2"),
                               CalculatorEngine::labelPlus, QStringLiteral("3")})
        click(c.keyFor(key));
    // Close hides without accepting and keeps all of this state.
    click(c.pushButtonClose);
    QVERIFY(!c.isVisible());
    QVERIFY(!c.isAccepted());
    c.show();
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("3"));
    // = finishes the pending 2 + 3 as 5, and MR then recalls the stored 9.
    click(c.keyFor(CalculatorEngine::labelEquals));
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("5"));
    click(c.keyFor(CalculatorEngine::labelMemoryRead));
    QCOMPARE(c.lineEditResult->text(), QStringLiteral("9"));
}

QTEST_MAIN(TestSystemDialogs)
#include "tst_systemdialogs.moc"

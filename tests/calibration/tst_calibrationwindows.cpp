// The user and factory calibration windows opened through the main window's openers: the
// values they keep and store, their trims, the save question, their returns, the Ch2 key (also
// across a system dialog) and the calculator key's notice.

#include "calrig.h"

#include "app/systemmenu.h"
#include "calculator/ovkformcalculator.h"
#include "calibration/ovkframecal.h"
#include "generator/ovkformsg.h"
#include "germannumeric.h"
#include "settings/inifile.h"
#include "system/ovkframesysbatt.h"
#include "system/ovkframesystime.h"

#include <QKeyEvent>
#include <QLabel>
#include <QtTest>

namespace {

QString shown(CalWindow* w, int channel) {
    // A missing label gives an empty string, so the comparison fails instead of dereferencing
    // null.
    auto* label = w->findChild<QLabel*>(channel == 1 ? "labelCh1Factor" : "labelCh2Factor");
    return label ? label->text() : QString();
}

// This clicks the named key the given number of times; with times 0, as in the frequency rows, it
// clicks nothing. A missing key name fails the QVERIFY.
void press(CalWindow* w, const char* name, int times = 1) {
    auto* key = w->findChild<QPushButton*>(name);
    QVERIFY(key);
    for (int i = 0; i < times; ++i)
        key->click();
}

// The lines of a file's [CalFactory] section that differ between two versions of it.
QStringList changedLines(const QByteArray& before, const QByteArray& after) {
    // The two versions are compared line by line at the same positions across the whole file.
    // QList::value gives an empty array past the end, so lines only one version has still count.
    // The result holds the after version of each changed line.
    const QList<QByteArray> a = before.split('\n'), b = after.split('\n');
    QStringList out;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i)) out << QString::fromLatin1(b.value(i));
    return out;
}

} // namespace

// Each slot builds its own CalRig, with a fresh working folder and settings files, and tears it
// down at the end, so nothing written carries over between slots or rows.
class TestCalibrationWindows : public QObject {
    Q_OBJECT

  private slots:
    // A stored value is shown and asks nothing; a trim asks, and Ok writes exactly that key in
    // the C locale; a second Save asks nothing; Close writes nothing.
    void userStoreCycle() {
        CalRig rig;
        // The stored value goes to disk before the window opens, so the label can only show 1.25
        // if the window reads the file.
        rig.setLine(SettingsFile::Cal, "Ch1Offset", "1.25");
        const QByteArray original = rig.bytes(SettingsFile::Cal);
        ovkFormCal* cal = rig.openUser();
        QVERIFY(cal);
        QCOMPARE(shown(cal, 1), QStringLiteral("1.25"));
        QCOMPARE(shown(cal, 2), QStringLiteral("1.00")); // a fresh install's channel-2 default

        // The hand clicks Close. An unchanged value must not raise the question, so the count
        // stays at 0.
        PromptHand close(false);
        press(cal, "pushButtonSave");
        QCOMPARE(close.asked, 0);

        // One Up step adds 0.01: 1.25 becomes 1.26.
        press(cal, "pushButtonCh1Up");
        QCOMPARE(shown(cal, 1), QStringLiteral("1.26"));
        press(cal, "pushButtonSave");
        // The press returns only after the hand has answered, so the count and the title are
        // already set when read here.
        QCOMPARE(close.asked, 1);
        QCOMPARE(close.title, QStringLiteral("Calibration Mic"));
        // Close leaves the file byte for byte as it was.
        QCOMPARE(rig.bytes(SettingsFile::Cal), original);

        {
            // The comma locale holds only inside this scope, so the written value must still be
            // "1.26" with a point.
            GermanNumeric comma;
            QVERIFY2(comma.isActive(), "the German locale did not take effect: the test would prove nothing");
            // The hand reads this flag on every timer tick, so from the next question on it clicks
            // Ok.
            close.ok = true;
            press(cal, "pushButtonSave");
        }
        QCOMPARE(close.asked, 2);
        QCOMPARE(rig.bytes(SettingsFile::Cal), CalRig::withLine(original, "Ch1Offset", "1.26"));
        // Once Ok has stored the shown value, nothing differs, so a further Save asks nothing.
        press(cal, "pushButtonSave");
        QCOMPARE(close.asked, 2);
        QVERIFY(cal->savePromptWidget() == nullptr);
    }

    // Return asks as Save does; Close leaves the file, and the next opening shows the file again.
    void userReturnAsksAndCloseKeepsTheFile() {
        CalRig rig;
        const QByteArray original = rig.bytes(SettingsFile::Cal);
        ovkFormCal* cal = rig.openUser();
        // Three Down steps move channel 2 from its stored 1.00 to 0.97, so there is an unsaved
        // change when Return is pressed.
        press(cal, "pushButtonCh2Down", 3);
        PromptHand close(false);
        rig.w->on_pushButtonReturn_clicked();
        QCOMPARE(close.asked, 1);
        QCOMPARE(rig.w->stackedWidget->currentIndex(), int(PageCal));
        // Leaving saved the generator's status (Off, as it was), not the offsets.
        QCOMPARE(rig.bytes(SettingsFile::Cal), original);
        // Reopening discards the unsaved steps and shows the file's 1.00, not 0.97.
        rig.openUser();
        QCOMPARE(shown(cal, 2), QStringLiteral("1.00"));
    }

    void trimBounds_data() {
        QTest::addColumn<int>("kind"); // -1: the user window
        QTest::addColumn<QString>("top");
        QTest::newRow("user") << -1 << QStringLiteral("6.00");
        QTest::newRow("factory Line") << int(CalFactoryLine) << QStringLiteral("3.00");
    }
    void trimBounds() {
        QFETCH(int, kind);
        QFETCH(QString, top);
        CalRig rig;
        rig.setLine(SettingsFile::Cal, "Ch2Offset", "0");
        // The two openers return different types, so the cast gives the conditional operator a
        // common pointer type.
        CalWindow* w = kind < 0 ? static_cast<CalWindow*>(rig.openUser()) : rig.openFactory(kind);
        const int limit = kind < 0 ? ovkFormCal::kTrimLimit : ovkFormCalFactory::kTrimLimit;
        // The top is reached after limit presses, and one more press stays there. Channel 2 starts
        // at 0, so limit + 1 Down presses end at minus the top, and limit Up presses bring it back
        // to 0.00.
        press(w, "pushButtonCh1Up", limit);
        QCOMPARE(shown(w, 1), top);
        press(w, "pushButtonCh1Up");
        QCOMPARE(shown(w, 1), top);
        press(w, "pushButtonCh2Down", limit + 1);
        QCOMPARE(shown(w, 2), QLatin1Char('-') + top);
        // Steps in whole hundredths come back to exactly zero.
        press(w, "pushButtonCh2Up", limit);
        QCOMPARE(shown(w, 2), QStringLiteral("0.00"));
        // Twenty-five steps up and then down must come back to exactly 0.00, not a small
        // remainder; 25 more Down steps then show -0.25.
        press(w, "pushButtonCh2Up", 25);
        press(w, "pushButtonCh2Down", 25);
        QCOMPARE(shown(w, 2), QStringLiteral("0.00"));
        press(w, "pushButtonCh2Down", 25);
        QCOMPARE(shown(w, 2), QStringLiteral("-0.25"));
    }

    // A trim on range 1 of channel 1 writes MicRange1Ch1 alone; a Mic Ok also resets the user
    // offsets, which the user window then shows.
    void micWritesItsKeyAndResetsTheUserOffsets() {
        CalRig rig;
        const QByteArray original = rig.bytes(SettingsFile::CalFactory);
        ovkFormCalFactory* mic = rig.openFactory(CalFactoryMic);
        QVERIFY(mic);
        // The range slot is called directly. The check below shows that paint() applies the range
        // to channel 2 as well.
        mic->frame(1)->on_pushButtonMicRange1_clicked();
        mic->paint(); // the tick puts channel 2 on the same range
        QCOMPARE(mic->frame(2)->micRangeIndex(), 1);
        QCOMPARE(mic->syncedRangeValue(), 1);
        // Three Up steps on range 1 make 0.03, stored as MicRange1Ch1=0.03.
        press(mic, "pushButtonCh1Up", 3);
        PromptHand ok(true);
        {
            GermanNumeric comma;
            QVERIFY2(comma.isActive(), "the German locale did not take effect: the test would prove nothing");
            press(mic, "pushButtonSave");
        }
        QCOMPARE(ok.asked, 1);
        QCOMPARE(ok.title, QStringLiteral("Calibration Mic"));
        const QStringList changed = changedLines(original, rig.bytes(SettingsFile::CalFactory));
        // The window also keeps the generator rows it set on entering.
        QCOMPARE(changed.filter(QStringLiteral("Range")), QStringList{"MicRange1Ch1=0.03"});
        // The relative path lands in the rig's working folder, which is where the user window's
        // settings live.
        IniFile user("Param/Cal_Setup.ini");
        QCOMPARE(user.getString("Cal", "Ch1Offset"), QStringLiteral("0.00"));
        QCOMPARE(user.getString("Cal", "Ch2Offset"), QStringLiteral("0.00"));
        ovkFormCal* cal = rig.openUser();
        QCOMPARE(shown(cal, 2), QStringLiteral("0.00"));

        // Back on range 0 the shown offset is range 0's; range 1 keeps its value.
        rig.openFactory(CalFactoryMic);
        QCOMPARE(shown(mic, 1), QStringLiteral("0.03"));
        mic->frame(2)->on_pushButtonMicRange0_clicked();
        mic->paint();
        QCOMPARE(shown(mic, 1), QStringLiteral("0.00"));
    }

    // Each kind writes the key its frame is on; the stored value is shown on opening.
    void factoryTablesWritten_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("trim"); // the trim key pressed twice
        QTest::addColumn<int>("freqUps");  // frequency Up presses before it
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("Mic") << int(CalFactoryMic) << "pushButtonCh2Up" << 0 << "MicRange0Ch2"
                             << "Calibration Mic";
        QTest::newRow("Line") << int(CalFactoryLine) << "pushButtonCh1Down" << 0 << "LineRange0Ch1"
                              << "Calibration Line";
        // At "1 KHz" the SG window writes SineFreq35; one frequency step up moves the key to
        // SineFreq36.
        QTest::newRow("SG at 1 KHz") << int(CalFactorySG) << "pushButtonCh1Up" << 0 << "SineFreq35"
                                     << "Calibration SG";
        QTest::newRow("SG one step up") << int(CalFactorySG) << "pushButtonCh1Up" << 1 << "SineFreq36"
                                        << "Calibration SG";
    }
    void factoryTablesWritten() {
        QFETCH(int, kind);
        QFETCH(QString, trim);
        QFETCH(int, freqUps);
        QFETCH(QString, key);
        QFETCH(QString, title);
        CalRig rig;
        // Storing 0.5 first shows which key the frame reads on opening, through the 0.50 on the
        // label.
        rig.setLine(SettingsFile::CalFactory, key.toLatin1(), "0.5");
        const QByteArray original = rig.bytes(SettingsFile::CalFactory);
        ovkFormCalFactory* w = rig.openFactory(kind);
        press(w, "pushButtonSGFreqUp", freqUps);
        const int channel = trim.contains(QLatin1String("Ch1")) ? 1 : 2;
        QCOMPARE(shown(w, channel), QStringLiteral("0.50"));
        PromptHand ok(true);
        press(w, "pushButtonSave");
        QCOMPARE(ok.asked, 0);
        press(w, trim.toLatin1().constData(), 2);
        press(w, "pushButtonSave");
        QCOMPARE(ok.asked, 1);
        QCOMPARE(ok.title, title);
        // Two presses of 0.01 take 0.5 to 0.52 for Up or to 0.48 for Down.
        const QString expected = key + (trim.endsWith(QLatin1String("Up")) ? "=0.52" : "=0.48");
        const QStringList changed = changedLines(original, rig.bytes(SettingsFile::CalFactory));
        QVERIFY2(changed.contains(expected), qPrintable(changed.join(' ')));
        // The filter keeps only calibration-table keys, and exactly one of them may change; other
        // changed rows are ignored.
        QCOMPARE(changed.filter(QRegularExpression("Range|Freq|Noise")), QStringList{expected});
        press(w, "pushButtonSave");
        QCOMPARE(ok.asked, 1);
    }

    void savePromptPagesAndKeys() {
        QWidget owner;
        for (int page : {0, 1, 2}) {
            // Pages 0, 1 and 2 carry the Mic, Line and SG titles, with the same question on each.
            ovkFrameCalSave prompt(&owner, {}, page);
            const QString titles[] = {"Calibration Mic", "Calibration Line", "Calibration SG"};
            QCOMPARE(prompt.form().stackedWidget->currentWidget()->findChild<QLabel*>()->text(),
                     titles[page]);
            QCOMPARE(prompt.form().label_2->text(), QStringLiteral("Saving Calibration?"));
        }
        for (bool ok : {true, false}) {
            ovkFrameCalSave prompt(&owner, {}, 2);
            // ask() waits for an answer inside its own event loop, so this timer fires while it
            // waits. The three keys must not answer the prompt; only a click on Ok or Close does.
            QTimer::singleShot(20, &prompt, [&] {
                for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
                    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                    QApplication::sendEvent(&prompt, &press);
                }
                QVERIFY(prompt.isVisible());
                QTest::mouseClick(ok ? prompt.form().pushButtonOk : prompt.form().pushButtonClose,
                                  Qt::LeftButton);
            });
            // ask() returns 1 for Ok and 0 for Close, and the prompt sits at (88, 80) on its
            // owner.
            QCOMPARE(prompt.ask(), ok ? 1 : 0);
            QCOMPARE(prompt.pos(), QPoint(88, 80));
        }
    }

    // Return from each window shows its page; that page's Return reaches the system menu.
    void returnsReachTheSystemMenu_data() {
        QTest::addColumn<int>("kind"); // -1 the user window
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("pageReturn");
        QTest::newRow("user") << -1 << int(PageCal) << "pushButtonCalReturn";
        QTest::newRow("Mic") << int(CalFactoryMic) << int(PageCalFactory) << "pushButtonCalFactoryReturn";
        QTest::newRow("SG") << int(CalFactorySG) << int(PageCalFactory) << "pushButtonCalFactoryReturn";
    }
    void returnsReachTheSystemMenu() {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(QString, pageReturn);
        CalRig rig;
        CalWindow* w = kind < 0 ? static_cast<CalWindow*>(rig.openUser()) : rig.openFactory(kind);
        // The window's timer runs while the window is shown and must stop on Return.
        QVERIFY(w->isTimerActive());
        QCOMPARE(rig.w->stackedWidget->currentIndex(), int(PageMeasure));
        // Only the SG kind hides the Ch2 key of the main window.
        QCOMPARE(rig.w->pushButtonCh2->isHidden(), kind == CalFactorySG);
        QTest::mouseClick(rig.w->pushButtonReturn, Qt::LeftButton);
        QCOMPARE(rig.w->stackedWidget->currentIndex(), page);
        QVERIFY(!w->isTimerActive());
        QVERIFY(!rig.w->pushButtonCh2->isHidden());
        QTest::mouseClick(rig.w->findChild<QPushButton*>(pageReturn), Qt::LeftButton);
        QCOMPARE(rig.w->stackedWidget->currentIndex(), int(PageSystem));
        // Leaving saved the generator Off.
        const SettingsFile file = kind < 0 ? SettingsFile::Cal : SettingsFile::CalFactory;
        // The -1 default makes a missing key fail the check rather than pass it. settingsFileTable
        // picks the same file the window kind writes.
        QCOMPARE(IniFile(settingsFileTable(file).path).getInt("SG", "Status", -1), 1);
    }

    // A mode the instrument enters while the SG window is shown leaves Ch2 on the top bar.
    void sgWindowLeftByAModeLeavesCh2() {
        CalRig rig;
        rig.openFactory(CalFactorySG);
        QVERIFY(rig.w->pushButtonCh2->isHidden());
        QVERIFY(rig.inst.port() != 0);
        // The spy waits up to two seconds for the socket to report the instrument's packet. After
        // that packet, the active window must be WindowLeq, and the Ch2 key must be back.
        QSignalSpy spy(udpSocket, &UdpSocket::SocketEven);
        rig.inst.sendPacket(9, 2);
        QVERIFY(spy.wait(2000));
        QCOMPARE(activeWindowIndex, int(WindowLeq));
        QVERIFY(!rig.w->pushButtonCh2->isHidden());
    }

    // The SG window keeps the Ch2 key and the channel-2 trims hidden while it is shown: also when
    // the close of a system dialog stops it and starts it again.
    void sgKeepsChannelTwoHiddenAcrossADialog_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("calculator") << "calculator";
        QTest::newRow("clock") << "clock";
        QTest::newRow("battery") << "battery";
    }
    void sgKeepsChannelTwoHiddenAcrossADialog() {
        QFETCH(QString, dialog);
        CalRig rig;
        ovkFormCalFactory* sg = rig.openFactory(CalFactorySG);
        SystemMenu& menu = rig.w->systemMenu();
        QDialog* shown = nullptr;
        if (dialog == QLatin1String("calculator")) {
            QTest::mouseClick(rig.w->pushButtonCal, Qt::LeftButton);
            shown = menu.calculator();
        } else if (dialog == QLatin1String("clock")) {
            QTest::mouseClick(rig.w->pushButtonTime, Qt::LeftButton);
            // The time and battery reports are passed straight to the menu, and each dialog must
            // then be visible before its Close is clicked.
            const unsigned char time[32] = {24, 20, 3, 9, 21, 5};
            menu.onTimeReport(time, int(sizeof time));
            shown = menu.timeDialog();
        } else {
            QTest::mouseClick(rig.w->pushButtonBattery, Qt::LeftButton);
            const unsigned char index[4] = {1};
            menu.onBatteryReport(index, int(sizeof index));
            shown = menu.batteryDialog();
        }
        QVERIFY(shown && shown->isVisible());
        QTest::mouseClick(shown->findChild<QPushButton*>("pushButtonClose"), Qt::LeftButton);
        QVERIFY(!shown->isVisible());
        rig.w->serviceTick(); // the poll restarts the shown screen
        // After the tick, the SG window must be running again and must still hide both the Ch2 key
        // and its channel-2 frame.
        QVERIFY(sg->isTimerActive());
        QVERIFY(rig.w->pushButtonCh2->isHidden());
        QVERIFY(sg->form().frameCh2->isHidden());
        // Return still brings them back.
        QTest::mouseClick(rig.w->pushButtonReturn, Qt::LeftButton);
        QVERIFY(!rig.w->pushButtonCh2->isHidden());
        QVERIFY(!sg->form().frameCh2->isHidden());
    }

    // The calculator key gives the factory window its top-bar notice before the calculator
    // shows, in every kind; the user window gets none.
    void calculatorKeyNoticesTheFactoryWindowFirst_data() {
        QTest::addColumn<int>("kind"); // -1 the user window
        QTest::addColumn<QList<int>>("regions");
        QTest::newRow("user") << -1 << QList<int>{};
        QTest::newRow("Mic") << int(CalFactoryMic) << QList<int>{1};
        QTest::newRow("SG") << int(CalFactorySG) << QList<int>{1};
    }
    void calculatorKeyNoticesTheFactoryWindowFirst() {
        QFETCH(int, kind);
        CalRig rig;
        CalWindow* w = kind < 0 ? static_cast<CalWindow*>(rig.openUser()) : rig.openFactory(kind);
        // The callback captures nothing, so what it records lives in statics. These are reset here
        // on every row so one row's notices do not leak into the next.
        static QList<int> regions;
        static bool calculatorShown;
        regions.clear();
        calculatorShown = false;
        static SystemMenu* menu = nullptr;
        menu = &rig.w->systemMenu();
        w->setWindowCallback([](WindowCallbackData d) {
            if (d.kind != NoticeRegion) return;
            regions << d.region;
            // This records whether the calculator was already visible at any notice. It must stay
            // false, which shows the notice comes before the calculator appears.
            calculatorShown = calculatorShown || (menu->calculator() && menu->calculator()->isVisible());
        });
        QTest::mouseClick(rig.w->pushButtonCal, Qt::LeftButton);
        QVERIFY(menu->calculator() && menu->calculator()->isVisible());
        // QTEST compares against the row's "regions" column: region 1 for each factory kind and
        // nothing for the user window.
        QTEST(regions, "regions");
        QVERIFY(!calculatorShown);
        QTest::mouseClick(menu->calculator()->findChild<QPushButton*>("pushButtonClose"), Qt::LeftButton);
    }

    void openersCannotBePressed() {
        CalRig rig;
        for (QPushButton* b : {rig.w->pushButtonCali, rig.w->pushButtonCalMic, rig.w->pushButtonCalLine,
                               rig.w->pushButtonCalSG})
            QVERIFY(!b->isEnabled());
        rig.w->stackedWidget->setCurrentIndex(PageSystem);
        // The system page's calibration key must leave the page as it is and create no calibration
        // window.
        QTest::mouseClick(rig.w->pushButtonSysCali, Qt::LeftButton);
        QCOMPARE(rig.w->stackedWidget->currentIndex(), int(PageSystem));
        QCOMPARE(rig.w->windowAt(WindowCal), nullptr);
    }

    // Entering: the generator at Sine "1 KHz", the kind's level, both channels shown, stopped.
    void enteringSetsTheGenerator_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("level");
        QTest::newRow("user") << -1 << "4 dBu";
        QTest::newRow("Mic") << int(CalFactoryMic) << "4 dBu";
        QTest::newRow("Line") << int(CalFactoryLine) << "4 dBu";
        QTest::newRow("SG") << int(CalFactorySG) << "0 dBu";
    }
    void enteringSetsTheGenerator() {
        QFETCH(int, kind);
        CalRig rig;
        CalWindow* w = kind < 0 ? static_cast<CalWindow*>(rig.openUser()) : rig.openFactory(kind);
        QCOMPARE(w->findChild<QLineEdit*>("lineEditSGFreq")->text(), QStringLiteral("1 KHz"));
        QTEST(w->findChild<QLineEdit*>("lineEditSGdB")->text(), "level");
        // Every kind enters with the generator status at 1, not running, both channels enabled and
        // no dialog shown. Only the level differs: 0 dBu for SG and 4 dBu for the others.
        QCOMPARE(w->sgStatusValue(), 1);
        QVERIFY(!w->isRunning());
        QCOMPARE(int(w->isChannelEnabled(1)), 1);
        QCOMPARE(int(w->isChannelEnabled(2)), 1);
        QCOMPARE(w->isAnyDialogVisible(), 0);
    }

    void lineRangeMovesBothFramesAndTheLevel() {
        CalRig rig;
        ovkFormCalFactory* line = rig.openFactory(CalFactoryLine);
        // Range 2 chosen on frame 2 reaches frame 1 on the next paint. With it come the "-75"
        // minimum, the "-15 dBu" level and the stored Setup1 value of 19.
        line->frame(2)->on_pushButtonLineRange2_clicked();
        line->paint();
        QCOMPARE(line->frame(1)->lineRangeIndex(), 2);
        QCOMPARE(line->frame(1)->form().pushButtonLineRangeMin->text(), QStringLiteral("-75"));
        QCOMPARE(line->findChild<QLineEdit*>("lineEditSGdB")->text(), QStringLiteral("-15 dBu"));
        QCOMPARE(line->settingsStore()->getInt("SG", "Setup1", -1), 19);
        // Both moved before a tick: nothing until one is back.
        line->frame(1)->on_pushButtonLineRange0_clicked();
        line->frame(2)->on_pushButtonLineRange3_clicked();
        line->paint();
        // With the two frames on different ranges, the synced range stays at 2 and frame 2 keeps
        // 3.
        QCOMPARE(line->syncedRangeValue(), 2);
        QCOMPARE(line->frame(2)->lineRangeIndex(), 3);
    }

    void clipStates() {
        CalRig rig;
        ovkFormCal* cal = rig.openUser();
        // While the window is stopped, the indicator is ignored and frame 1 stays at 0.
        cal->setClipIndicator(1); // stopped: ignored
        QCOMPARE(cal->frame(1)->clipStateValue(), 0);
        cal->setRunning(true);
        // With the window running, 3 sets frame 1 to state 1 and frame 2 to state 2. Then 5 leaves
        // frame 2 at 2, and 4 returns it to 0.
        cal->setClipIndicator(3);
        QCOMPARE(cal->frame(1)->clipStateValue(), 1);
        QCOMPARE(cal->frame(2)->clipStateValue(), 2);
        cal->setClipIndicator(5); // remembered, nothing shown
        QCOMPARE(cal->frame(2)->clipStateValue(), 2);
        cal->setClipIndicator(4);
        QCOMPARE(cal->frame(2)->clipStateValue(), 0);
    }

    void channelLayouts() {
        CalRig rig;
        ovkFormCal* cal = rig.openUser();
        // Turning channel 1 off lets region 2 fill 350 by 232 from the origin, with frame 2's
        // content at y 50. Pressing Ch2 afterwards shows region 1 again and moves frame 2's
        // content back to y 0.
        rig.w->on_pushButtonCh1_clicked();
        QCOMPARE(int(cal->isChannelEnabled(1)), 0);
        QCOMPARE(cal->form().frameRegion2->geometry(), QRect(0, 0, 350, 232));
        QCOMPARE(cal->frame(2)->form().widget->y(), 50);
        QVERIFY(!cal->frame(1)->isActive());
        rig.w->on_pushButtonCh2_clicked();
        QVERIFY(!cal->form().frameRegion1->isHidden());
        QVERIFY(!cal->frame(2)->isActive());
        QCOMPARE(cal->frame(2)->form().widget->y(), 0);
    }

    void framesShowTheAbsentReading() {
        CalRig rig;
        ovkFormCal* cal = rig.openUser();
        QCOMPARE(cal->frame(1)->form().pushButtondBRangeUp->text(), QStringLiteral("130"));
        cal->paintFrames();
        // Without a reading, the level shows "- - -". The SG frequency label shows "1 KHz" on
        // entry, and waveform 5 with frequency 34 leaves it empty.
        QCOMPARE(cal->frame(1)->form().labeldB->text(), QStringLiteral("- - -"));
        ovkFormCalFactory* sg = rig.openFactory(CalFactorySG);
        sg->paintFrames();
        QCOMPARE(sg->frame(2)->form().labelLeveldB->text(), QStringLiteral("- - -"));
        QCOMPARE(sg->frame(1)->form().labelFreq->text(), QStringLiteral("1 KHz"));
        sg->frame(1)->setSGWaveform(5);
        sg->frame(1)->setSGFrequency(34);
        QCOMPARE(sg->frame(1)->form().labelFreq->text(), QString());
    }
};

// The windows are widgets, so this main creates a full QApplication.
QTEST_MAIN(TestCalibrationWindows)
#include "tst_calibrationwindows.moc"

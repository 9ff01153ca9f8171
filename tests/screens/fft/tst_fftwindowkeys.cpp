// The FFT window's keys against the fake instrument: the command each key sends (a table of
// key -> mode, code, data, graph presses included), the region it reports, and what the
// Y-range, range, page, Sub/Sum, channel and Return keys change on the screen.

#include "fftwindowfixture.h"

#include "generator/ovkformsg.h"
#include "screens/common/generatorstrip.h"
#include "screens/common/screenregions.h"
#include "screens/fft/ovkframefft.h"
#include "screens/fft/ovkframefftsubsum.h"

#include <QLineEdit>
#include <QStackedWidget>

namespace {

// Reads the captions of channel 1's five Y-axis keys, top to bottom, so a test can compare a whole
// scale in one step; ch2Keys does the same for channel 2.
QStringList ch1Keys(const Ui_FormFft& ui) {
    return keyTexts({ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3,
                     ui.pushButtonCh1Grid4, ui.pushButtonCh1YMin});
}
QStringList ch2Keys(const Ui_FormFft& ui) {
    return keyTexts({ui.pushButtonCh2YMax, ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3,
                     ui.pushButtonCh2Grid4, ui.pushButtonCh2YMin});
}
// The subtract/sum view has seven Y keys, two grid rows more than a channel column.
QStringList subSumKeys(const Ui_FormFft& ui) {
    return keyTexts({ui.pushButtonCh3YMax, ui.pushButtonCh3Grid2, ui.pushButtonCh3Grid3,
                     ui.pushButtonCh3Grid4, ui.pushButtonCh3Grid5, ui.pushButtonCh3Grid6,
                     ui.pushButtonCh3YMin});
}
// A key counts as lit when its style sheet holds the highlight colour; the page tests use this to
// tell which page key is marked.
bool lit(const QPushButton* key) {
    return key->styleSheet().contains(QStringLiteral("rgb(128,255,255)"));
}

} // namespace

// Each slot builds its own FftFixture, so no test depends on state left by another; the fake
// instrument's probe gathers the frames a key sends, and Notices gathers the regions the window
// reports.
class TstFftWindowKeys : public QObject {
    Q_OBJECT

  private slots:
    // Every key of the screen: what reaches the instrument, and the region reported (0: none).
    void keySendsItsCommand_data() {
        // Each row gives the key's object name, whether the window runs before the click, the
        // commands expected in order, and the region expected.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("runningFirst");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<int>("region");
        // Rows default to a held window; only the live Op row starts running, because Op from held
        // adds two group-1 commands after (2, 3) while Op from live sends (2, 3) alone.
        auto row = [](const char* name, const char* key, QList<Cmd> sent, int region, bool running = false) {
            QTest::newRow(name) << QString::fromLatin1(key) << running << sent << region;
        };
        row("Op from held: group 1 follows", "pushButtonOp", {cmd(2, 3), cmd(1, 4), cmd(1, 5)}, 6);
        row("Op from live", "pushButtonOp", {cmd(2, 3)}, 6, true);
        row("Ch1 Y max", "pushButtonCh1YMax", {cmd(2, 9)}, 2);
        row("Ch1 label acts as Y max", "pushButtonCh1YLabel", {cmd(2, 9)}, 2);
        row("Ch1 Y min", "pushButtonCh1YMin", {cmd(2, 16)}, 2);
        row("Ch1 unit acts as Y min", "pushButtonCh1YUnit", {cmd(2, 16)}, 2);
        row("Ch2 Y max", "pushButtonCh2YMax", {cmd(2, 17)}, 2);
        row("Ch2 label acts as Y max", "pushButtonCh2YLabel", {cmd(2, 17)}, 2);
        row("Ch2 Y min", "pushButtonCh2YMin", {cmd(2, 18)}, 2);
        row("Ch2 unit acts as Y min", "pushButtonCh2YUnit", {cmd(2, 18)}, 2);
        // A grid key carries no command: its press is only reported as region 2.
        row("grid key", "pushButtonCh1Grid3", {}, 2);
        row("page 1 key", "pushButtonXPage1", {cmd(2, 19)}, 3);
        row("page 2 key", "pushButtonXPage2", {cmd(2, 20)}, 3);
        row("subtract/sum page 1 key", "pushButtonXPage1_2", {cmd(2, 34)}, 3);
        row("subtract/sum page 2 key", "pushButtonXPage2_2", {cmd(2, 35)}, 3);
        row("range down", "pushButtonRangeDown", {cmd(2, 21)}, 5);
        row("range up", "pushButtonRangeUp", {cmd(2, 22)}, 5);
        row("SubSum", "pushButtonSubSum", {cmd(2, 23)}, 5);
        row("Mute", "pushButtonMute", {cmd(2, 10)}, 6);
        row("SG", "pushButtonSG", {cmd(2, 96)}, 7);
        row("level up", "pushButtonSGdBUp", {cmd(2, 28)}, 7);
        row("level down", "pushButtonSGdBDown", {cmd(2, 29)}, 7);
        row("frequency up", "pushButtonSGFreqUp", {cmd(2, 30)}, 7);
        row("frequency down", "pushButtonSGFreqDown", {cmd(2, 31)}, 7);
        // Set only opens its dialog and reports region 5; any command waits for the dialog's own
        // keys.
        row("Set opens the dialog, sends nothing yet", "pushButtonSet", {}, 5);
        // The File key asks for the lists; its new dialog, told there is no card, reports its
        // storage at once. The region comes with the dialog (tst_fftmemories).
        row("File", "pushButtonFile", {cmd(2, 33), cmdByte(2, 48, 0)}, 0);
        // Mem with no memory still sends (2, 26) but reports no region, unlike MemUp and MemDown.
        row("Mem without a memory", "pushButtonMem", {cmd(2, 26)}, 0);
        row("MemUp", "pushButtonMemUp", {cmd(2, 25)}, 5);
        row("MemDown at none still sends", "pushButtonMemDown", {cmd(2, 24)}, 5);
    }
    void keySendsItsCommand() {
        QFETCH(QString, key);
        QFETCH(bool, runningFirst);
        QFETCH(QList<Cmd>, sent);
        QFETCH(int, region);
        // The region list is cleared after the fixture is built, so only what the click reports is
        // checked.
        FftFixture f;
        if (runningFirst) f.w->setRunning(true);
        Notices::list.clear();
        QPushButton* button = f.key(key.toLatin1().constData());
        QVERIFY(button != nullptr);
        button->click();
        QCOMPARE(commandsOf(f.probe.take()), sent);
        // Region 0 means the click must report no region at all, not merely leave out a particular
        // one.
        if (region != 0)
            QVERIFY(Notices::regions().contains(region));
        else
            QVERIFY(Notices::regions().isEmpty());
    }

    // A press on a channel graph sends (2, 100): 24 bytes, the column the press gives and the
    // channel; x 0 gives -1 and x 321 gives 320, neither of them drawn nor read.
    void graphPressSendsItsColumn_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        // The column is x - 1: x 51 gives 50, x 0 gives -1 and x 321 gives 320.
        QTest::newRow("channel 1, x 51") << 1 << 51 << 50;
        QTest::newRow("channel 2, x 0") << 2 << 0 << -1;
        QTest::newRow("channel 1, x 321") << 1 << 321 << 320;
    }
    void graphPressSendsItsColumn() {
        QFETCH(int, channel);
        QFETCH(int, x);
        QFETCH(int, column);
        FftFixture f;
        ovkFrameFft* graph = f.w->channelGraph(channel);
        QTest::mousePress(graph, Qt::LeftButton, {}, QPoint(x, 40));
        const QList<SentFrame> frames = f.probe.take();
        // The data packs the column, then the channel, as two little-endian 32-bit values; x 51 on
        // channel 1 gives le32({50, 1}).
        QCOMPARE(commandsOf(frames), (QList<Cmd>{cmd(2, 100, le32({column, channel}))}));
        QCOMPARE(frames.first().length, 24);
        int reported = 0;
        double level = 0;
        graph->cursorReading(&reported, &level);
        QCOMPARE(reported, column);
        // For a column outside 0..319 no bin is read, and the level comes back as -256.0.
        if (column < 0 || column > 319) QCOMPARE(level, -256.0);
        QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(x, 40));
    }

    void opKeyShowsTheRunState() {
        FftFixture f;
        // Held shows 012.bmp and running shows 013.bmp; the second press must bring the held
        // picture back.
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
        f.ui().pushButtonOp->click();
        QVERIFY(f.w->isRunning());
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("013.bmp"));
        // Kind 0 notices carry the run state; the last one after starting must say 1.
        const WindowCallbackData* run = Notices::lastOfKind(0);
        QVERIFY(run != nullptr);
        QCOMPARE(run->runState, 1);
        f.ui().pushButtonOp->click();
        QVERIFY(!f.w->isRunning());
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
    }

    // Mic in, dB SPL: one shared range for both channels, stopping at its ends.
    void yRangeKeysStepTheSharedScale() {
        FftFixture f;
        // At index 0 the five keys read 120 down to 80, 10 apart.
        const QStringList top = {"120", "110", "100", "90", "80"};
        QCOMPARE(ch1Keys(f.ui()), top);
        // YMax at the top index is still sent as (2, 9), but the captions stay.
        f.ui().pushButtonCh1YMax->click(); // already the highest scale
        QCOMPARE(ch1Keys(f.ui()), top);
        for (int i = 0; i < 8; ++i)
            f.ui().pushButtonCh1YMin->click();
        // Each YMin press lowers the scale by 5: eight presses reach index 8, which reads 80 down
        // to 40, 40 below the start.
        QCOMPARE(f.w->yRangeIndex(), 8);
        QCOMPARE(ch1Keys(f.ui()), (QStringList{"80", "70", "60", "50", "40"}));
        QCOMPARE(ch2Keys(f.ui()), ch1Keys(f.ui()));
        // The input is the mic here, so the window's mic range follows the shared index.
        QCOMPARE(f.w->micRange(), 8);
        // Ch2's unit key acts as Y min; index 8 is the last, so (2, 18) is sent and the index
        // stays.
        f.ui().pushButtonCh2YUnit->click(); // past the end: sent, nothing changes
        QCOMPARE(f.w->yRangeIndex(), 8);
        QList<Cmd> expected{cmd(2, 9)};
        for (int i = 0; i < 8; ++i)
            expected << cmd(2, 16);
        expected << cmd(2, 18);
        QCOMPARE(commandsOf(f.probe.take()), expected);
        // In the channel view the Y keys stay raised; the subtract/sum test checks that they go
        // flat there.
        QVERIFY(!f.ui().pushButtonCh1YMax->isFlat());
    }

    void lineUnitsAtTheLastRange() {
        FftOpenerState s;
        // Line input with unit 2, at line range 10, the last one the scale reaches.
        s.settings[FftInputSource] = 1;
        s.settings[FftUnit] = 2; // dBV
        s.lineRange = 10;
        FftFixture f(s);
        QCOMPARE(ch2Keys(f.ui()), (QStringList{"-35", "-45", "-55", "-65", "-75"}));
        // The unit keys keep their dBu caption while both unit labels show the chosen dBV.
        QCOMPARE(f.ui().pushButtonCh1YUnit->text(), QStringLiteral("dBu")); // the unit keys read dBu
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("dBV"));
        QCOMPARE(f.ui().labelSubSumUnit->text(), QStringLiteral("dBV"));
        // One more Y min press at range 10 leaves both the index and the stored line range at 10.
        f.ui().pushButtonCh2YMin->click();
        QCOMPARE(f.w->yRangeIndex(), 10);
        QCOMPARE(f.w->lineRange(), 10);
    }

    // The FFT's channel columns put every key 4 above its grid row and the unit key 9 below
    // the last row, for two graphs and for one graph alone.
    void axisKeysStandOnTheirGridRows() {
        FftFixture f;
        // Collects each key's y position in the order given.
        auto ys = [](std::initializer_list<QPushButton*> keys) {
            QList<int> out;
            for (QPushButton* k : keys)
                out << k->y();
            return out;
        };
        const Ui_FormFft& ui = f.ui();
        // With two graphs the rows stand 19 apart from y 15, and the unit key sits at 104.
        QCOMPARE(ys({ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3,
                     ui.pushButtonCh1Grid4, ui.pushButtonCh1YMin, ui.pushButtonCh1YUnit}),
                 (QList<int>{15, 34, 53, 72, 91, 104}));
        QCOMPARE(ui.pushButtonCh1YMax->size(), QSize(26, 15));
        // With channel 2 hidden, channel 1 fills the height and the rows spread to 38 apart: YMax
        // at 33, YMin at 185 (33 + 4 × 38).
        f.w->toggleCh2();
        QCOMPARE(ys({ui.pushButtonCh1YMax, ui.pushButtonCh1YMin, ui.pushButtonCh1YUnit}),
                 (QList<int>{33, 185, 198}));
    }

    // Range keys step from the window's range, write "[Setup]" FreqRange and relabel.
    void rangeKeysStepTheRange() {
        FftFixture f;
        // Range 0 is the widest; RangeUp there is sent as (2, 22), but the range and its
        // 46.9~20.0KHz label stay.
        f.ui().pushButtonRangeUp->click(); // already the widest: sent, nothing else
        QCOMPARE(f.w->setupValues()[FftFreqRange], 0);
        QCOMPARE(f.ui().lineEditRange->text(), QStringLiteral("46.9~20.0KHz"));
        // One step down halves the band to 23.4~10.0KHz, and the page keys become 23.4Hz and
        // 7.5KHz.
        f.ui().pushButtonRangeDown->click();
        QCOMPARE(f.w->setupValues()[FftFreqRange], 1);
        // The change goes into the window's settings image at once.
        QCOMPARE(f.w->settings()->getInt("Setup", "FreqRange", -1), 1);
        QCOMPARE(f.ui().lineEditRange->text(), QStringLiteral("23.4~10.0KHz"));
        QCOMPARE(f.ui().pushButtonXPage1->text(), QStringLiteral("23.4Hz"));
        QCOMPARE(f.ui().pushButtonXPage2->text(), QStringLiteral("7.5KHz"));
        // Twelve more presses from range 1 would reach 13, but the range stops at 12 (0.2~78.2Hz);
        // the last press is sent with no change, so the probe holds 13 range-down commands.
        for (int i = 0; i < 12; ++i)
            f.ui().pushButtonRangeDown->click();
        QCOMPARE(f.w->setupValues()[FftFreqRange], 12);
        QCOMPARE(f.ui().lineEditRange->text(), QStringLiteral("0.2~78.2Hz"));
        QCOMPARE(f.w->channelGraph(1)->isActive(), true);
        QList<Cmd> expected{cmd(2, 22)};
        for (int i = 0; i < 13; ++i)
            expected << cmd(2, 21);
        QCOMPARE(commandsOf(f.probe.take()), expected);
        // Nothing reaches the file until the screen is left.
        IniFile onDisk("Param/Fft_Setup.ini");
        QCOMPARE(onDisk.getInt("Setup", "FreqRange", -1), 0);
    }

    void pageKeysShowTheEdgesOfThePageShown() {
        FftOpenerState s;
        // Range 5, with channel 1's cursor at column 10.
        s.settings[FftFreqRange] = 5;
        s.ch1Freq = 10;
        FftFixture f(s);
        const Ui_FormFft& ui = f.ui();
        QCOMPARE(ui.pushButtonXPage1->text(), QStringLiteral("7.8Hz"));
        QVERIFY(lit(ui.pushButtonXPage1));
        QVERIFY(!lit(ui.pushButtonXPage2));
        ui.pushButtonXPage2->click();
        QCOMPARE(f.w->page(), 1);
        // Page 2 starts at 843.75Hz, which is 108 steps of 7.8125 Hz, the step behind page 1's
        // 7.8Hz key; so column 10 there is bin 118.
        QCOMPARE(ui.pushButtonXPage1->text(), QStringLiteral("843.75Hz"));
        QCOMPARE(ui.pushButtonXPage2->text(), QStringLiteral("3.3KHz"));
        // Both page-2 keys, the channel view's and the subtract/sum view's, get the same caption,
        // but only the channel view's key is lit.
        QCOMPARE(ui.pushButtonXPage2_2->text(), QStringLiteral("3.3KHz"));
        QVERIFY(lit(ui.pushButtonXPage2));
        QVERIFY(!lit(ui.pushButtonXPage1_2));
        // The page reaches channel 1's graph and the subtract/sum graph alike, so both show the
        // same page.
        QVERIFY(f.w->channelGraph(1)->onPage2());
        QCOMPARE(f.w->subSumGraphView()->page(), 1);
        // Channel 1's cursor column 10 is bin 118 on page 2.
        QCOMPARE(ui.labelCh1Freq->text(), fftFrequencyText(1, 5, 10));
        // Channel 2's frequency readout is the single-space blank.
        QCOMPARE(ui.labelCh2Freq->text(), QStringLiteral(" "));
        ui.pushButtonXPage1->click();
        QCOMPARE(f.w->page(), 0);
        // Back on page 1, column 10 reads 85.9, that is 11 × 7.8125 Hz.
        QCOMPARE(ui.labelCh1Freq->text(), QStringLiteral("85.9"));
    }

    void pageKeyRegionFollowsTheChannelShown() {
        FftFixture f;
        // With channel 1 hidden, the page key reports region 4 instead of the region 3 the key
        // table expects with both channels shown.
        f.w->toggleCh1(); // channel 2 alone
        Notices::list.clear();
        f.ui().pushButtonXPage2->click();
        QCOMPARE(Notices::regions(), QList<int>{4});
    }

    // Sub/Sum shows the subtract/sum view; Return goes back to view 0, then leaves (-1).
    void subSumViewAndReturn() {
        FftOpenerState s;
        // Peak hold 2 makes the channel dB label red once the channel view returns.
        s.settings[FftPeakHold] = 2;
        FftFixture f(s);
        const Ui_FormFft& ui = f.ui();
        // One Sub/Sum press turns both stacks to index 1, titles the screen CH1-CH2 and moves
        // activity from channel 1's graph to the subtract/sum graph.
        f.ui().pushButtonSubSum->click();
        QCOMPARE(f.w->currentView(), 1);
        QCOMPARE(ui.stackedWidget->currentIndex(), 1);
        QCOMPARE(ui.stackedWidget_2->currentIndex(), 1);
        QCOMPARE(f.title->text(), QStringLiteral("CH1-CH2"));
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QVERIFY(f.w->subSumGraphView()->isActive());
        // In this view the channel Y keys go flat and Set and RangeUp hide, while Sub/Sum stays so
        // it can lead back.
        QVERIFY(ui.pushButtonCh1YMax->isFlat());
        QVERIFY(ui.pushButtonSet->isHidden());
        QVERIFY(ui.pushButtonRangeUp->isHidden());
        QVERIFY(!ui.pushButtonSubSum->isHidden());
        QCOMPARE(ui.labelCh1dB->styleSheet(), labelGreenStyle);
        // The subtract/sum scale runs from 130 down to 70 over seven keys, from y 23, with its
        // unit key at 209.
        QCOMPARE(subSumKeys(ui), (QStringList{"130", "120", "110", "100", "90", "80", "70"}));
        QCOMPARE(ui.pushButtonCh3YMax->y(), 23);
        QCOMPARE(ui.pushButtonCh3YUnit->y(), 209);
        QCOMPARE(pictureOf(ui.widgetCh3), qint64(0)); // solid black, no picture
        QCOMPARE(f.w->subSumGraphView()->geometry(), QRect(0, 0, 320, 228));

        // The Y keys and the channel keys change nothing here.
        f.ui().pushButtonCh1YMin->click();
        // The Y min press is still sent (the (2, 16) in the final list), but the index stays 0.
        QCOMPARE(f.w->yRangeIndex(), 0);
        // Toggling channel 1 in this view leaves it enabled.
        f.w->toggleCh1();
        QVERIFY(f.w->isChannelEnabled(1));

        // The first goBack leaves the subtract/sum view, returns 0 and clears the title.
        QCOMPARE(f.w->goBack(), 0);
        QCOMPARE(f.w->currentView(), 0);
        QCOMPARE(ui.stackedWidget_2->currentIndex(), 0);
        QCOMPARE(f.title->text(), QString());
        QVERIFY(f.w->channelGraph(1)->isActive());
        QVERIFY(!f.w->subSumGraphView()->isActive());
        // Back in the channel view the readouts restart as "- - -" and a blank.
        QCOMPARE(ui.labelCh1dB->styleSheet(), labelRedStyle); // peak hold is on
        QCOMPARE(ui.labelCh1dB->text(), QStringLiteral("- - -"));
        QCOMPARE(ui.labelCh1Freq->text(), QStringLiteral(" "));
        // From view 0, goBack returns -1, which leaves the screen.
        QCOMPARE(f.w->goBack(), -1);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 23), cmd(2, 16)}));
    }

    void subSumKeyInItsViewGoesBack() {
        FftFixture f;
        // A second Sub/Sum press in its own view returns to view 0, and each press sends (2, 23).
        f.ui().pushButtonSubSum->click();
        f.ui().pushButtonSubSum->click();
        QCOMPARE(f.w->currentView(), 0);
        QCOMPARE(f.w->goBack(), -1);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 23), cmd(2, 23)}));
    }

    // In the subtract/sum view the page keys use its cursor, which starts without a column.
    void subSumPageKeysBlankTheReadouts() {
        FftOpenerState s;
        // Both cursors start at column 40, so the subtract/sum graph's cursor takes that column.
        s.ch1Freq = s.ch2Freq = 40;
        FftFixture f(s);
        f.ui().pushButtonSubSum->click();
        QCOMPARE(f.w->subSumGraphView()->cursorColumn(), 40); // both cursors alike
        // Its own page-2 key blanks all three frequency readouts and sets page 1.
        f.ui().pushButtonXPage2_2->click();
        for (QLabel* l : {f.ui().labelCh1Freq, f.ui().labelCh2Freq, f.ui().labelSubSumFreq})
            QCOMPARE(l->text(), QStringLiteral(" "));
        QCOMPARE(f.w->page(), 1);
    }

    void channelKeysLayTheGraphsOut() {
        FftFixture f;
        const Ui_FormFft& ui = f.ui();
        // With both channels shown, each graph is 322x112.
        QCOMPARE(f.w->channelGraph(1)->geometry(), QRect(0, 0, 322, 112));
        // Hiding channel 2 hides its frame; channel 1 grows to 320x228 and its frame to 350x232,
        // with the x-axis frame just below at 232.
        f.w->toggleCh2();
        QVERIFY(!f.w->isChannelEnabled(2));
        QVERIFY(ui.frameRegion2->isHidden());
        QCOMPARE(f.w->channelGraph(1)->geometry(), QRect(0, 0, 320, 228));
        QCOMPARE(f.w->channelGraph(1)->plotHeight(), 228);
        QCOMPARE(ui.frameRegion1->geometry(), QRect(0, 0, 350, 232));
        QCOMPARE(ui.framex->y(), 232);
        QVERIFY(!f.w->channelGraph(2)->isActive());
        // Channel 2's region drops to a zero third value, and region 3 stretches to 251.
        QCOMPARE(regionRects[4][2], 0); // channel 2's region is gone
        QCOMPARE(regionRects[3][3], 251);
        f.w->toggleCh2();
        QCOMPARE(f.w->channelGraph(1)->geometry(), QRect(0, 0, 322, 112));
        QVERIFY(f.w->channelGraph(2)->isActive());
        // Each toggle reports region 5 once.
        QCOMPARE(Notices::regions(), (QList<int>{5, 5}));
    }

    // With neither channel shown both graphs stay in their frames and keep drawing (the RTA
    // screen hides its graphs there); only their active flags follow the keys.
    void bothChannelsHiddenKeepDrawing_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("opened with neither") << false;
        QTest::newRow("Ch1 and Ch2 keys") << true;
    }
    void bothChannelsHiddenKeepDrawing() {
        QFETCH(bool, byKeys);
        FftOpenerState s;
        // In the key row both channels open shown and the toggles hide them; the other row opens
        // with both hidden.
        s.ch1 = s.ch2 = byKeys; // the keys hide both after opening
        FftFixture f(s);
        if (byKeys) {
            f.w->toggleCh1();
            f.w->toggleCh2();
        }
        QVERIFY(!f.w->isChannelEnabled(1));
        QVERIFY(!f.w->isChannelEnabled(2));
        QVERIFY(f.ui().widgetCh1->isVisible());
        QVERIFY(f.ui().widgetCh2->isVisible());
        QVERIFY(f.w->channelGraph(1)->isVisible());
        QVERIFY(f.w->channelGraph(2)->isVisible());
        // Channel 2 keeps its two-graph size, and both channels' regions stay.
        QCOMPARE(f.w->channelGraph(2)->geometry(), QRect(0, 0, 322, 112));
        QCOMPARE(regionRects[4][3], 123); // the regions of both channels
        // Column packets still redraw the hidden graphs: each unit lifts a column top by one
        // pixel, so 30 gives 82 and 50 gives 62.
        f.columnsPacket(1, 30, "-3.0dB");
        QCOMPARE(f.w->channelGraph(1)->column(7).top, 82);
        f.columnsPacket(2, 50, "-5.0dB");
        QCOMPARE(f.w->channelGraph(2)->column(7).top, 62);
        // Channel 1 back: laid out alone, channel 2's graph goes with its frame.
        f.w->toggleCh1();
        QVERIFY(f.w->channelGraph(1)->isVisible());
        QVERIFY(!f.w->channelGraph(2)->isVisible());
        QVERIFY(f.w->channelGraph(1)->isActive());
    }

    void clipIndicatorFollowsRunStateAndRepeats() {
        FftFixture f;
        // While held, a clip report is dropped and the stored state stays 0.
        f.w->setClipIndicator(1); // held: ignored
        QCOMPARE(f.w->clipState(), 0);
        f.w->setRunning(true);
        // Once running, report 1 marks channel 1's graph only.
        f.w->setClipIndicator(1);
        QCOMPARE(f.w->channelGraph(1)->clipState(), 1);
        QCOMPARE(f.w->channelGraph(2)->clipState(), 0);
        // Report 4 clears the graph's mark, but the stored state keeps 1, so report 5 can show it
        // again.
        f.w->setClipIndicator(4); // clears, keeps 1
        QCOMPARE(f.w->channelGraph(1)->clipState(), 0);
        QCOMPARE(f.w->clipState(), 1);
        f.w->setClipIndicator(5); // shows 1 again
        QCOMPARE(f.w->channelGraph(1)->clipState(), 1);
        // Report 3 marks channel 2's graph with 2; after the switch the subtract/sum graph shows
        // 3, and report 2 then sets it to 2.
        f.w->setClipIndicator(3);
        QCOMPARE(f.w->channelGraph(2)->clipState(), 2);
        f.ui().pushButtonSubSum->click();
        QCOMPARE(f.w->subSumGraphView()->clipState(), 3);
        f.w->setClipIndicator(2);
        QCOMPARE(f.w->subSumGraphView()->clipState(), 2);
    }

    void screenRegionsOfBothViews() {
        FftFixture f;
        // The channel view's region 3 and the nav entry of region 6 are checked before the switch,
        // and the subtract/sum view's regions after it.
        QCOMPARE((QList<int>{regionRects[3][0], regionRects[3][1], regionRects[3][2], regionRects[3][3]}),
                 (QList<int>{25, 20, 326, 128}));
        QCOMPARE(regionNavTable[6].left, 4);
        f.ui().pushButtonSubSum->click();
        // The subtract/sum view stretches region 5 to 251, zeroes region 2's third value and sends
        // down from region 1 to region 3.
        QCOMPARE(regionRects[5][3], 251);
        QCOMPARE(regionRects[2][2], 0);
        QCOMPARE(regionNavTable[1].down, 3);
    }

    void generatorPanelOkAtTheNextTick() {
        FftFixture f;
        // The SG key opens the generator panel, which deactivates channel 1's graph and counts as
        // a visible dialog.
        f.ui().pushButtonSG->click();
        QVERIFY(f.w->generatorPanel()->isVisible());
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QVERIFY(f.w->isAnyDialogVisible());
        // The panel is centred in a 480x272 area offset by the main window's position.
        const QPoint centred((480 - f.w->generatorPanel()->width()) / 2 + f.main.x(),
                             (272 - f.w->generatorPanel()->height()) / 2 + f.main.y());
        QCOMPARE(f.w->generatorPanel()->pos(), centred);
        f.w->setSGSettting(2, 0, 3, 4, 0, 0, 1, 0);
        // Hidden without Ok, nothing is accepted: at the next tick the graph is active again, and
        // only the SG key's (2, 96) was sent.
        f.w->generatorPanel()->hide(); // hidden without Ok: not accepted
        f.tick();
        QVERIFY(f.w->channelGraph(1)->isActive());
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 96)}));

        f.ui().pushButtonSG->click();
        QPushButton* ok = f.w->generatorPanel()->findChild<QPushButton*>(QStringLiteral("pushButtonOk"));
        QVERIFY(ok != nullptr);
        // Ok hides the panel and sends nothing itself; the settings go out at the next tick as one
        // code-64 command with 32 data bytes.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!f.w->generatorPanel()->isVisible());
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 96)}));
        f.tick();
        const QList<Cmd> sent = commandsOf(f.probe.take());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].code, 64);
        QCOMPARE(sent[0].data.size(), 32);
        QVERIFY(f.w->channelGraph(2)->isActive());
    }

    // The FFT strip: level keys send at their ends too; the keys write "[SG]" Setup1, Setup2
    // and Status in the settings image.
    void generatorStripWritesItsKeys() {
        FftOpenerState s;
        // Level 44 and frequency 60 are the strip's ends.
        s.sg[4] = 44; // Sine at its lowest level
        s.sg[3] = 60; // and its highest frequency
        FftFixture f(s);
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-40 dBu"));
        // Down at level 44 is still sent, but the text stays -40 dBu; up moves to level 43, -39
        // dBu, written as Setup1=43.
        f.ui().pushButtonSGdBDown->click();
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-40 dBu"));
        f.ui().pushButtonSGdBUp->click();
        QCOMPARE(f.ui().lineEditSGdB->text(), QStringLiteral("-39 dBu"));
        QCOMPARE(f.w->settings()->getInt("SG", "Setup1", -1), 43);
        const int frequency = f.w->generatorStrip()->frequency();
        f.ui().pushButtonSGFreqUp->click();
        // Frequency up writes the next frequency, capped at 60.
        QCOMPARE(f.w->settings()->getInt("SG", "Setup2", -1), std::min(frequency + 1, 60));
        // Mute toggles the status: the first press gives 0, the second gives 1 with the 022.bmp
        // picture; each writes "[SG] Status" and sends (2, 10).
        f.ui().pushButtonMute->click();
        QCOMPARE(f.w->sgStatus(), 0);
        QCOMPARE(f.w->settings()->getInt("SG", "Status", -1), 0);
        f.ui().pushButtonMute->click();
        QCOMPARE(f.w->sgStatus(), 1);
        QCOMPARE(pictureOf(f.ui().pushButtonMute), picture("022.bmp"));
        QCOMPARE(commandsOf(f.probe.take()),
                 (QList<Cmd>{cmd(2, 29), cmd(2, 28), cmd(2, 30), cmd(2, 10), cmd(2, 10)}));
    }
};

// QTEST_MAIN builds the main function that creates the application and runs each private slot as a
// test, a data-driven slot once per row.
QTEST_MAIN(TstFftWindowKeys)
#include "tst_fftwindowkeys.moc"

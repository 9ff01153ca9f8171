// The RTA window's keys against the fake instrument: the command each key sends (a table of
// key -> mode, code, data), the region it reports, and what the Y-range, view, channel and
// Return keys change on the screen.

#include "rtawindowfixture.h"

#include "generator/ovkformsg.h"
#include "screens/rta/ovkformrtasetup.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/ovkframertasubsum.h"
#include "screens/common/screenregions.h"

#include <QStackedWidget>

namespace {

QStringList texts(std::initializer_list<QPushButton*> keys) {
    QStringList out;
    for (QPushButton* k : keys)
        out << k->text();
    return out;
}

// Returns channel 1's five Y keys from top to bottom: YMax, the three grid keys, then YMin. The
// YLabel and YUnit keys are left out, so each expected list below is five scale values.
QStringList ch1Keys(const Ui_FormRta& ui) {
    return texts({ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3, ui.pushButtonCh1Grid4,
                  ui.pushButtonCh1YMin});
}
QStringList ch2Keys(const Ui_FormRta& ui) {
    return texts({ui.pushButtonCh2YMax, ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4,
                  ui.pushButtonCh2YMin});
}

// Returns the cache key of the texture in the widget's background brush. If it equals
// picture(name), the widget shows the pixmap loaded from that image file.
qint64 pictureOf(QWidget* w) {
    return w->palette().brush(w->backgroundRole()).texture().cacheKey();
}
qint64 picture(const char* name) {
    return QPixmap(imagePath(QString::fromLatin1(name))).cacheKey();
}

} // namespace

// Each slot builds its own RtaFixture, so no window state, sent command or notice carries from one
// slot to the next.
class TstRtaWindowKeys : public QObject {
    Q_OBJECT

  private slots:
    // Every key of the screen: what reaches the instrument, and the region reported.
    void keySendsItsCommand_data() {
        // The key is the button's object name and is looked up through the fixture.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("runningFirst");
        // The exact list of commands the click must send, in order. An empty list means the key
        // sends nothing.
        QTest::addColumn<QList<Cmd>>("sent");
        // A region the click must report among the notices. Other regions may be reported as well.
        QTest::addColumn<int>("region");
        // Running defaults to false, so only the "Op from Run" row puts the window into the run
        // state before the click.
        auto row = [](const char* name, const char* key, QList<Cmd> sent, int region, bool running = false) {
            QTest::newRow(name) << QString::fromLatin1(key) << running << sent << region;
        };
        // From Hold, Op sends three commands in this order; from Run it sends only the first of
        // them.
        row("Op from Hold", "pushButtonOp", {cmd(1, 3), cmd(1, 4), cmd(1, 5)}, 6);
        row("Op from Run", "pushButtonOp", {cmd(1, 3)}, 6, true);
        row("Ch1 Y max", "pushButtonCh1YMax", {cmd(1, 9)}, 2);
        // The label and unit keys beside each scale send the same command as the YMax or YMin key
        // next to them.
        row("Ch1 label acts as Y max", "pushButtonCh1YLabel", {cmd(1, 9)}, 2);
        row("Ch1 Y min", "pushButtonCh1YMin", {cmd(1, 10)}, 2);
        row("Ch1 unit acts as Y min", "pushButtonCh1YUnit", {cmd(1, 10)}, 2);
        row("Ch2 Y max", "pushButtonCh2YMax", {cmd(1, 11)}, 2);
        row("Ch2 label acts as Y max", "pushButtonCh2YLabel", {cmd(1, 11)}, 2);
        row("Ch2 Y min", "pushButtonCh2YMin", {cmd(1, 12)}, 2);
        row("Ch2 unit acts as Y min", "pushButtonCh2YUnit", {cmd(1, 12)}, 2);
        // A grid key sends nothing but still reports its region.
        row("grid key", "pushButtonCh2Grid3", {}, 2);
        row("Mute", "pushButtonMute", {cmd(1, 13)}, 6);
        row("EQ", "pushButtonEQ", {cmd(1, 16)}, 5);
        row("SubSum", "pushButtonSubSum", {cmd(1, 17)}, 5);
        row("SG", "pushButtonSG", {cmd(1, 96)}, 7);
        // The generator step keys share a code per quantity: data byte 1 steps up and data byte 2
        // steps down.
        row("level up", "pushButtonSGdBUp", {cmdByte(1, 36, 1)}, 7);
        row("level down", "pushButtonSGdBDown", {cmdByte(1, 36, 2)}, 7);
        row("frequency up", "pushButtonSGFreqUp", {cmdByte(1, 37, 1)}, 7);
        row("frequency down", "pushButtonSGFreqDown", {cmdByte(1, 37, 2)}, 7);
        row("Set opens the dialog, sends nothing yet", "pushButtonSet", {}, 5);
    }
    void keySendsItsCommand() {
        QFETCH(QString, key);
        QFETCH(bool, runningFirst);
        QFETCH(QList<Cmd>, sent);
        QFETCH(int, region);
        RtaFixture f;
        if (runningFirst) f.w->setRunning(true);
        // The notice list is cleared after the fixture and any setRunning call, so only notices
        // caused by the click are checked.
        Notices::list.clear();
        QPushButton* button = f.key(key.toLatin1().constData());
        QVERIFY(button != nullptr);
        button->click();
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QVERIFY(Notices::regions().contains(region));
    }

    void opKeyShowsTheRunState() {
        RtaFixture f;
        // 012.bmp is the Hold picture and 013.bmp is the Run picture; each click on Op flips
        // between them.
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
        f.ui().pushButtonOp->click();
        QVERIFY(f.w->isRunning());
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("013.bmp"));
        QCOMPARE(f.w->channelGraph(1)->isActive(), true);
        // A notice of kind 0 carries the run state that has just been entered.
        const WindowCallbackData* run = Notices::lastOfKind(0);
        QVERIFY(run != nullptr);
        QCOMPARE(run->runState, 1);
        f.ui().pushButtonOp->click();
        QVERIFY(!f.w->isRunning());
        QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("012.bmp"));
    }

    // Mic in, dB SPL: one shared range for both channels, stopping at its ends.
    void yRangeKeysStepTheSharedScale() {
        RtaFixture f;
        // Mic range index 0: scale values run from 120 down to 80 in 10 dB grid steps.
        const QStringList top = {"120", "110", "100", "90", "80"};
        QCOMPARE(ch1Keys(f.ui()), top);
        // Even at the top range the key still sends its command; the expected list below starts
        // with it.
        f.ui().pushButtonCh1YMax->click(); // already the highest scale
        QCOMPARE(ch1Keys(f.ui()), top);
        QCOMPARE(f.w->yRangeIndex(), 0);
        for (int i = 0; i < 8; ++i)
            f.ui().pushButtonCh1YMin->click();
        // Each YMin step shifts the scale down by 5 dB. Eight steps take index 0 (top value 120)
        // to index 8 (top value 120 - 8*5 = 80), which is the last mic range.
        QCOMPARE(f.w->yRangeIndex(), 8);
        QCOMPARE(ch1Keys(f.ui()), (QStringList{"80", "70", "60", "50", "40"}));
        // Both channels show the same labels because they share one index, and micRange mirrors
        // it.
        QCOMPARE(ch2Keys(f.ui()), ch1Keys(f.ui()));
        QCOMPARE(f.w->micRange(), 8);
        f.ui().pushButtonCh2YMin->click(); // past the end: sent, nothing changes
        QCOMPARE(f.w->yRangeIndex(), 8);
        QCOMPARE(f.w->channelGraph(1)->isActive(), true);
        // The first cmd(1, 9) comes from the YMax click at the top.
        QList<Cmd> expected{cmd(1, 9)};
        for (int i = 0; i < 8; ++i)
            expected << cmd(1, 10);
        expected << cmd(1, 12);
        QCOMPARE(commandsOf(f.probe.take()), expected);
    }

    void lineInDbuAtTheLastRange() {
        OpenerState s;
        s.settings[0] = 1; // Line in
        s.settings[1] = 1; // dBu
        // Line range 10 is the last line range here: one more YMin click sends its command but
        // leaves both the index and the labels unchanged.
        s.lineRange = 10;
        RtaFixture f(s);
        QCOMPARE(ch2Keys(f.ui()), (QStringList{"-35", "-45", "-55", "-65", "-75"}));
        f.ui().pushButtonCh2YMin->click();
        QCOMPARE(f.w->yRangeIndex(), 10);
        QCOMPARE(ch2Keys(f.ui()), (QStringList{"-35", "-45", "-55", "-65", "-75"}));
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 12)}));
    }

    // The EQ view's scale is fixed: its Y keys only send; back in the normal view the kept
    // range shows again.
    void eqViewScaleIsFixed() {
        RtaFixture f;
        // This moves the normal view to range index 1 before the EQ view is entered.
        f.ui().pushButtonCh1YMin->click();
        f.ui().pushButtonEQ->click();
        QCOMPARE(f.w->currentView(), 1);
        // The EQ view's labels are fixed at 20 to -20 whatever the kept index, and its Y keys are
        // drawn flat.
        QCOMPARE(ch1Keys(f.ui()), (QStringList{"20", "10", "0", "-10", "-20"}));
        QVERIFY(f.ui().pushButtonCh1YMax->isFlat());
        QCOMPARE(f.ui().stackedWidget->currentIndex(), 2);
        QVERIFY(f.ui().pushButtonSet->isHidden());
        QCOMPARE(f.title->text(), QStringLiteral("EQ Setting"));
        Notices::list.clear();
        // In the EQ view a Y key still sends its command, but the index stays at 1 and no region
        // is reported.
        f.ui().pushButtonCh1YMin->click();
        QCOMPARE(f.w->yRangeIndex(), 1);
        QVERIFY(Notices::regions().isEmpty());
        // goBack returns 0 when it leaves a view for the normal one. It returns -1 when the normal
        // view is already shown.
        QCOMPARE(f.w->goBack(), 0);
        QCOMPARE(f.w->currentView(), 0);
        // Back in the normal view, index 1 shows again: 120 - 5 = 115 at the top.
        QCOMPARE(ch1Keys(f.ui()), (QStringList{"115", "105", "95", "85", "75"}));
        QVERIFY(!f.ui().pushButtonCh1YMax->isFlat());
        QCOMPARE(f.w->goBack(), -1);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 10), cmd(1, 16), cmd(1, 10)}));
    }

    void pressingTheShownViewsKeyGoesBack_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("view");
        QTest::newRow("EQ twice") << "pushButtonEQ" << 16 << 1;
        QTest::newRow("SubSum twice") << "pushButtonSubSum" << 17 << 2;
    }
    // Pressing the shown view's key a second time returns to view 0, sends the same command again,
    // and puts both stacked widgets back on page 0.
    void pressingTheShownViewsKeyGoesBack() {
        QFETCH(QString, key);
        QFETCH(int, code);
        QFETCH(int, view);
        RtaFixture f;
        f.key(key.toLatin1().constData())->click();
        QCOMPARE(f.w->currentView(), view);
        f.key(key.toLatin1().constData())->click();
        QCOMPARE(f.w->currentView(), 0);
        QCOMPARE(f.w->goBack(), -1);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, code), cmd(1, code)}));
        QCOMPARE(f.ui().stackedWidget_2->currentIndex(), 0);
        QCOMPARE(f.ui().stackedWidget->currentIndex(), 0);
    }

    // The subtract/sum view: its graph, its keys placed and labelled with the scale it draws,
    // its title by the SubSum setting.
    void subSumView() {
        OpenerState s;
        s.settings[7] = 2; // CH1+CH2
        RtaFixture f(s);
        f.ui().pushButtonSubSum->click();
        QCOMPARE(f.ui().stackedWidget_2->currentIndex(), 1);
        QCOMPARE(f.ui().stackedWidget->currentIndex(), 1);
        QVERIFY(f.w->subSumGraphView()->isActive());
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QCOMPARE(f.title->text(), QStringLiteral("CH1+CH2"));
        // The subtract/sum graph has seven Y keys, 130 down to 70 in steps of 10, instead of the
        // five of each channel graph.
        QCOMPARE(texts({f.ui().pushButtonCh3YMax, f.ui().pushButtonCh3Grid2, f.ui().pushButtonCh3Grid3,
                        f.ui().pushButtonCh3Grid4, f.ui().pushButtonCh3Grid5, f.ui().pushButtonCh3Grid6,
                        f.ui().pushButtonCh3YMin}),
                 (QStringList{"130", "120", "110", "100", "90", "80", "70"}));
        // The top and unit keys sit 186 pixels apart: 209 - 23.
        QCOMPARE(f.ui().pushButtonCh3YMax->geometry(), QRect(0, 23, 26, 15));
        QCOMPARE(f.ui().pushButtonCh3YUnit->geometry(), QRect(0, 209, 26, 15));
        // No channel to toggle in this view.
        f.w->toggleCh1();
        QVERIFY(f.w->isChannelEnabled(1));
    }

    // Hiding channel 1: channel 2 fills the plot area with the tall grid.
    void ch1KeyLeavesChannel2Alone() {
        RtaFixture f;
        f.w->toggleCh1();
        QVERIFY(!f.w->isChannelEnabled(1));
        ovkFrameRta* g2 = f.w->channelGraph(2);
        // With channel 1 hidden, graph 2 takes the whole 228-pixel plot height. Its Y keys spread
        // over it, from y 33 to y 186.
        QCOMPARE(g2->geometry(), QRect(0, 0, 320, 228));
        QCOMPARE(g2->plotHeight(), 228);
        QVERIFY(f.ui().frameRegion1->isHidden());
        QCOMPARE(f.ui().frameRegion2->geometry(), QRect(0, 0, 350, 232));
        QCOMPARE(f.ui().pushButtonCh2YMax->pos(), QPoint(0, 33));
        QCOMPARE(f.ui().pushButtonCh2YMin->pos(), QPoint(0, 186));
        QCOMPARE(pictureOf(f.ui().widgetCh2), picture("1002.bmp"));
        // Only region 5 is reported. Region 4's rectangle now starts at x 25 and is 251 high, the
        // height region 2 has in the normal view. A width of 0 marks region 3 as absent.
        QCOMPARE(Notices::regions(), QList<int>{5});
        QCOMPARE(regionRects[4][0], 25);
        QCOMPARE(regionRects[4][3], 251);
        QCOMPARE(regionRects[3][2], 0); // region 3 absent
        // Index 7 is compared with channel 2, so this checks that the two report the same enabled
        // state.
        QCOMPARE(f.w->isChannelEnabled(7), f.w->isChannelEnabled(2));
    }

    void bothChannelsHiddenKeepTheEmptyFrames() {
        RtaFixture f;
        f.w->toggleCh1();
        f.w->toggleCh2();
        // With both channels hidden, the frames stay visible but both graphs are hidden and
        // inactive, and each frame shows the empty 001.bmp picture.
        QVERIFY(!f.ui().frameRegion1->isHidden());
        QVERIFY(!f.ui().frameRegion2->isHidden());
        QVERIFY(f.w->channelGraph(1)->isHidden());
        QVERIFY(f.w->channelGraph(2)->isHidden());
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QCOMPARE(pictureOf(f.ui().widgetCh1), picture("001.bmp"));
        QCOMPARE(pictureOf(f.ui().widgetCh2), picture("001.bmp"));
    }

    void clipIndicatorFollowsRunStateAndRepeats() {
        RtaFixture f;
        // While the window is held, a clip indicator of 1 leaves the state at 0.
        f.w->setClipIndicator(1); // held: ignored
        QCOMPARE(f.w->clipState(), 0);
        f.w->setRunning(true);
        f.w->setClipIndicator(2);
        QCOMPARE(f.w->clipState(), 2);
        QCOMPARE(f.w->channelGraph(2)->clipState(), 2);
        f.w->channelGraph(2)->setClipIndicator(0);
        // When the state equals the window's kept one, nothing is pushed, so graph 2 keeps the 0
        // it was given by hand.
        f.w->setClipIndicator(2); // same state again: nothing
        QCOMPARE(f.w->channelGraph(2)->clipState(), 0);
        f.w->setRunning(false);
        f.w->channelGraph(2)->setClipIndicator(2);
        // A value of 4 clears graph 2 even while held, and the window keeps state 2. A value of 5
        // then puts the kept state back on graph 2.
        f.w->setClipIndicator(4); // clears even while held, keeps the state
        QCOMPARE(f.w->channelGraph(2)->clipState(), 0);
        QCOMPARE(f.w->clipState(), 2);
        f.w->setClipIndicator(5);
        QCOMPARE(f.w->channelGraph(2)->clipState(), 2);
    }

    void screenRegionsOfTheNormalView() {
        RtaFixture f;
        // Each rectangle is x, y, width, height for region ids 1 to 7. Entry 0 is all zero and the
        // loop skips it. Regions 3 and 4 stack: 20 + 128 = 148.
        const int expected[8][4] = {{0, 0, 0, 0},        {0, 0, 352, 22},     {0, 20, 25, 251},
                                    {25, 20, 326, 128},  {25, 148, 326, 123}, {352, 0, 126, 175},
                                    {352, 177, 126, 46}, {352, 223, 126, 44}};
        for (int id = 1; id < 8; ++id)
            for (int k = 0; k < 4; ++k)
                QCOMPARE(regionRects[id][k], expected[id][k]);
        // In the navigation entry for region 4, up leads to 3, left to 2, right to 6, and down
        // holds 0.
        const RegionNav nav = regionNavTable[4];
        QCOMPARE((QList<int>{nav.region, nav.up, nav.down, nav.left, nav.right}),
                 (QList<int>{4, 3, 0, 2, 6}));
    }

    // The generator panel's Ok reaches the instrument at the next tick; the graphs come back.
    void sgPanelOkAtTheNextTick() {
        RtaFixture f;
        f.ui().pushButtonSG->click();
        QVERIFY(f.w->generatorPanel()->isVisible());
        // While the generator panel is open the graphs are inactive and one dialog counts as
        // visible.
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QCOMPARE(f.w->isAnyDialogVisible(), 1);
        const SgSettings chosen = f.w->generatorPanel()->currentSettings();
        QTest::mouseClick(f.w->generatorPanel()->pushButtonOk, Qt::LeftButton);
        QCOMPARE(f.w->isAnyDialogVisible(), 0);
        // Ok hides the panel at once. The settings command and the reactivated graphs are checked
        // only after two ticks.
        f.tick();
        f.tick();
        QVERIFY(f.w->channelGraph(1)->isActive());
        // The panel's Ok sends the settings it shows as code 24 data, after the 96 sent by the SG
        // key.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 96), cmd(1, 24, chosen.toBytes())}));
    }

    void sgPanelCentredOverTheMainWindow() {
        RtaFixture f;
        f.ui().pushButtonSG->click();
        QWidget* panel = f.w->generatorPanel();
        // The panel is centred over a 480x272 main window at (100, 50). For example, a 200-wide
        // panel gets x = 100 + (480 - 200) / 2 = 240.
        QCOMPARE(panel->pos(), QPoint(100 + (480 - panel->width()) / 2, 50 + (272 - panel->height()) / 2));
        panel->hide();
    }
};

QTEST_MAIN(TstRtaWindowKeys)
#include "tst_rtawindowkeys.moc"

// The numbers behind the main window: watchdog and waiting dots, battery pictures, the
// service-timer counters, and the screen regions with the key-focus routine.

#include "app/batterylevel.h"
#include "app/keyfocus.h"
#include "app/linkwatch.h"
#include "app/modewindowtable.h"
#include "app/regiontables.h"
#include "app/servicetick.h"
#include "widgets/sharedstyles.h"

#include <QTest>

// Unit tests that feed the main window's plain helpers fixed inputs and compare the results
// against hand-worked tables. Most slots pass values in and check values out, while the
// service-timer slots step a ServiceTicker one tick at a time and record the tick numbers on which
// each flag is raised. The region and key-focus slots read shared global tables and state, so each
// starts by calling fillRegionTables or resetKeyFocus to get a known starting point. The
// window-table slot only reads constant data.
class TstMainLogic : public QObject {
    Q_OBJECT

  private slots:
    // ---- link watchdog ----
    void watchdogKeepsAliveFiveTimesThenHoldsLost() {
        // The counter is changed by tick through the reference. Five keep-alives are expected,
        // then Lost on every later tick, and after eight ticks the counter equals kLostCount.
        int watchdog = 0;
        QList<LinkWatch::Tick> ticks;
        for (int i = 0; i < 8; ++i)
            ticks << LinkWatch::tick(watchdog);
        const QList<LinkWatch::Tick> expected{LinkWatch::Tick::KeepAlive, LinkWatch::Tick::KeepAlive,
                                              LinkWatch::Tick::KeepAlive, LinkWatch::Tick::KeepAlive,
                                              LinkWatch::Tick::KeepAlive, LinkWatch::Tick::Lost,
                                              LinkWatch::Tick::Lost,      LinkWatch::Tick::Lost};
        QCOMPARE(ticks, expected);
        QCOMPARE(watchdog, LinkWatch::kLostCount);
    }

    void firstOpenGraceGivesTwentyOneSeconds() {
        int watchdog = LinkWatch::kFirstOpenGrace;
        int keepAlives = 0;
        // The cap of 100 ends the loop even if tick never reports Lost, so a broken grace value
        // fails the comparison instead of hanging.
        while (keepAlives < 100 && LinkWatch::tick(watchdog) == LinkWatch::Tick::KeepAlive)
            ++keepAlives;
        // Twenty keep-alives; the 21st silent second declares the link lost.
        QCOMPARE(keepAlives, 20);
    }

    void waitingDotsRunToTwelveAndStartOver() {
        // At a count of zero the text already shows one dot, so the text always shows one dot more
        // than the counter.
        QCOMPARE(LinkWatch::waitingText(0), QStringLiteral("Wait for connect ."));
        int dots = 0;
        QStringList seen;
        // Fourteen steps from zero: steps 1 to 12 raise the count to 12, which shows thirteen
        // dots. Step 13 wraps it to 0 and step 14 climbs again to one.
        for (int i = 0; i < 14; ++i) {
            dots = LinkWatch::nextDotCount(dots);
            seen << LinkWatch::waitingText(dots);
        }
        QCOMPARE(seen.first(), QStringLiteral("Wait for connect .."));
        QCOMPARE(seen.at(11), QStringLiteral("Wait for connect ............."));
        QCOMPARE(seen.at(12), QStringLiteral("Wait for connect ."));
        QCOMPARE(seen.at(13), QStringLiteral("Wait for connect .."));
        // A count from nowhere (negative, too large) starts over instead of growing the text.
        QCOMPARE(LinkWatch::nextDotCount(-7), 0);
        QCOMPARE(LinkWatch::nextDotCount(400), 0);
    }

    // ---- battery ----
    void batteryLevels_data() {
        // The first three columns are inputs. State, percent and picture are the expected outputs,
        // checked by name with QTEST.
        QTest::addColumn<int>("voltage");
        QTest::addColumn<int>("charging");
        QTest::addColumn<int>("external");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("picture");
        // Rows come in boundary pairs. On battery, picture 1 covers 11 to 26 %, 2 covers 27 to 42,
        // 3 covers 43 to 57, 4 covers 58 to 73, 5 covers 74 to 89 and 6 covers 90 and up. At 10 %
        // or below, including no reading, the state is low with percent 10 and picture 0.
        QTest::newRow("no report yet: low") << 0 << 0 << 0 << int(BatteryLow) << 10 << 0;
        QTest::newRow("696 low") << 696 << 0 << 0 << int(BatteryLow) << 10 << 0;
        QTest::newRow("707 is 10 %: low") << 707 << 0 << 0 << int(BatteryLow) << 10 << 0;
        QTest::newRow("708 is 11 %") << 708 << 0 << 0 << int(BatteryOnBattery) << 11 << 1;
        QTest::newRow("723 is 26 %") << 723 << 0 << 0 << int(BatteryOnBattery) << 26 << 1;
        QTest::newRow("724 is 27 %") << 724 << 0 << 0 << int(BatteryOnBattery) << 27 << 2;
        QTest::newRow("739 is 42 %") << 739 << 0 << 0 << int(BatteryOnBattery) << 42 << 2;
        QTest::newRow("740 is 43 %") << 740 << 0 << 0 << int(BatteryOnBattery) << 43 << 3;
        QTest::newRow("755 is 57 %") << 755 << 0 << 0 << int(BatteryOnBattery) << 57 << 3;
        QTest::newRow("756 is 58 %") << 756 << 0 << 0 << int(BatteryOnBattery) << 58 << 4;
        QTest::newRow("771 is 73 %") << 771 << 0 << 0 << int(BatteryOnBattery) << 73 << 4;
        QTest::newRow("772 is 74 %") << 772 << 0 << 0 << int(BatteryOnBattery) << 74 << 5;
        QTest::newRow("787 is 89 %") << 787 << 0 << 0 << int(BatteryOnBattery) << 89 << 5;
        QTest::newRow("788 is 90 %") << 788 << 0 << 0 << int(BatteryOnBattery) << 90 << 6;
        QTest::newRow("796 is 98 %") << 796 << 0 << 0 << int(BatteryOnBattery) << 98 << 6;
        QTest::newRow("797 is 99 %") << 797 << 0 << 0 << int(BatteryOnBattery) << 99 << 6;
        QTest::newRow("798 full") << 798 << 0 << 0 << int(BatteryOnBattery) << 100 << 6;
        // A reading far above 798 is capped at 100 %, not wrapped or overflowed.
        QTest::newRow("huge reading full") << 2000000000 << 0 << 0 << int(BatteryOnBattery) << 100 << 6;
        QTest::newRow("negative reading low") << -5 << 0 << 0 << int(BatteryLow) << 10 << 0;
        // Any nonzero charging byte gives Charging with percent 0 and picture 8, even when
        // external power is also set.
        QTest::newRow("charging wins") << 750 << 1 << 1 << int(BatteryCharging) << 0 << 8;
        QTest::newRow("any charging byte") << 750 << 2 << 0 << int(BatteryCharging) << 0 << 8;
        // With external power, 29 counts as no battery and shows picture 7, while 30 is a battery
        // clamped to 0 %. External rows keep their percent but show picture 8.
        QTest::newRow("external, 29: no battery") << 29 << 0 << 1 << int(BatteryAbsent) << 0 << 7;
        QTest::newRow("external, 30: clamped to 0 %") << 30 << 0 << 1 << int(BatteryExternal) << 0 << 8;
        QTest::newRow("external, 750") << 750 << 0 << 1 << int(BatteryExternal) << 52 << 8;
        QTest::newRow("external, 798") << 798 << 0 << 1 << int(BatteryExternal) << 100 << 8;
    }

    void batteryLevels() {
        QFETCH(int, voltage);
        QFETCH(int, charging);
        QFETCH(int, external);
        // Whatever the row, the final check also requires percent to stay within 0 to 100.
        const BatteryLevel level = batteryLevelFor({voltage, charging, external});
        QTEST(int(level.state), "state");
        QTEST(int(level.percent), "percent");
        QTEST(level.picture, "picture");
        QVERIFY(level.percent >= 0 && level.percent <= 100);
    }

    // ---- service timer ----
    void clockRefreshesEveryHundredTwentyTicks() {
        ServiceTicker t;
        QList<int> refreshes;
        // Ticks are counted from 1, so refreshes land on ticks 120, 240 and 360. A fresh ticker
        // waits a full period and does not refresh on its first tick.
        for (int i = 1; i <= 360; ++i)
            if (t.tick().refreshClock) refreshes << i;
        QCOMPARE(refreshes, (QList<int>{120, 240, 360}));
    }

    void batteryUpdatesEveryFifthTick() {
        ServiceTicker t;
        QList<int> updates;
        for (int i = 1; i <= 15; ++i)
            if (t.tick().updateBattery) updates << i;
        QCOMPARE(updates, (QList<int>{5, 10, 15}));
    }

    void autoSaveIntervals_data() {
        QTest::addColumn<int>("autoPower");
        QTest::addColumn<int>("ticks");
        // The row names imply 600 ticks per minute. Index n from 0 to 4 gives (n+1) times ten
        // minutes, for example 4 gives 50 minutes, or 30000 ticks.
        QTest::newRow("0: 10 min") << 0 << 6000;
        QTest::newRow("1: 20 min") << 1 << 12000;
        QTest::newRow("4: 50 min") << 4 << 30000;
        // Index 5 and above, and negative indexes, give 0, which means off.
        QTest::newRow("5: off") << 5 << 0;
        QTest::newRow("6: off") << 6 << 0;
        QTest::newRow("-1: off") << -1 << 0;
    }

    void autoSaveIntervals() {
        QFETCH(int, autoPower);
        QTEST(autoSaveIntervalTicks(autoPower), "ticks");
    }

    void autoSaveRepeatsWhileIdleAndActivityRestartsTheCount() {
        ServiceTicker t;
        // With an interval of 10, tick 1 arms the idle flag, and the save comes ten ticks later on
        // tick 11, then on tick 21.
        t.setAutoSaveInterval(10);
        QList<int> saves;
        for (int i = 1; i <= 25; ++i)
            if (t.tick().autoSave) saves << i;
        // The first tick only arms the idle flag; then one save per ten idle ticks.
        QCOMPARE(saves, (QList<int>{11, 21}));

        ServiceTicker u;
        u.setAutoSaveInterval(10);
        saves.clear();
        // Activity before tick 8 restarts the count, so tick 8 takes the arming role that tick 1
        // had. Saves then land on ticks 18 and 28 instead of 11 and 21.
        for (int i = 1; i <= 30; ++i) {
            if (i == 8) u.activity(); // between ticks 7 and 8
            if (u.tick().autoSave) saves << i;
        }
        QCOMPARE(saves, (QList<int>{18, 28}));
    }

    void autoSaveOffNeverSaves() {
        ServiceTicker t;
        // Index 5 gives an interval of 0, which autoSaveOn reports as off. The 100000 ticks run
        // well past the longest 30000-tick interval.
        t.setAutoSaveInterval(autoSaveIntervalTicks(5));
        QVERIFY(!t.autoSaveOn());
        for (int i = 0; i < 100000; ++i)
            QVERIFY(!t.tick().autoSave);
    }

    // ---- regions and key focus ----
    void regionTablesFollowTheShownChannels() {
        // The last two arguments say whether channel 1 (region 3) and channel 2 (region 4) are
        // shown.
        fillRegionTables(WindowThd, true, true);
        QCOMPARE(regionNavTable.size(), kRegionCount);
        // Direction 1 is down, as the comments below say. With both channels shown, down from the
        // top bar (region 1) stops at channel 1.
        QVERIFY(regionRects[3][3] > 0 && regionRects[4][3] > 0);
        QCOMPARE(regionNeighbour(3, 1), 4); // down from channel 1: channel 2
        QCOMPARE(regionNeighbour(1, 1), 3);

        // Hiding channel 1 zeroes its rectangle. Navigation then skips it, and up from region 4
        // leads back to region 1.
        fillRegionTables(WindowThd, false, true);
        QCOMPARE(regionRects[3][2], 0);     // channel 1 gone
        QCOMPARE(regionNeighbour(1, 1), 4); // down from the top bar now reaches channel 2
        QCOMPARE(regionNeighbour(4, 0), 1);
        QCOMPARE(regionNeighbour(3, 1), 0); // a hidden region has no neighbours

        // An unknown region or an unknown direction returns 0, the same answer a hidden region
        // gives.
        QCOMPARE(regionNeighbour(99, 0), 0);
        QCOMPARE(regionNeighbour(3, 7), 0);
    }

    void hitTestFindsEveryRegionHoldingThePoint() {
        fillRegionTables(WindowMeter, true, true);
        // In the meter window each tested point lies in exactly one region, and a negative point
        // lies in none.
        QCOMPARE(regionsAt(5, 5), QVector<int>{1});
        QCOMPARE(regionsAt(10, 30), QVector<int>{3});
        QCOMPARE(regionsAt(450, 100), QVector<int>{5});
        QVERIFY(regionsAt(-1, -1).isEmpty());
        // Overlapping rectangles are all reported, in id order.
        regionRects[2][0] = 0;
        regionRects[2][1] = 0;
        regionRects[2][2] = 100;
        regionRects[2][3] = 100;
        QCOMPARE(regionsAt(10, 30), (QVector<int>{2, 3}));
        QCOMPARE(regionsAt(10, 10), (QVector<int>{1, 2}));
    }

    void keyFocusActsOnlyWhenThereIsKeyFocus() {
        // After a reset the mode is none, and takeRegionFocus refuses the region without touching
        // either stored region.
        resetKeyFocus();
        QCOMPARE(keyFocusMode, int(KeyFocusNone));
        QVERIFY(!takeRegionFocus(5));
        QCOMPARE(keyFocusState.currentRegion, 0);
        QCOMPARE(keyFocusState.chosenRegion, 0);

        // In region mode the call succeeds and stores currentRegion. In choosing mode it stores
        // chosenRegion but returns false.
        keyFocusMode = KeyFocusInRegion;
        QVERIFY(takeRegionFocus(5));
        QCOMPARE(keyFocusState.currentRegion, 5);
        keyFocusMode = KeyFocusChoosing;
        QVERIFY(!takeRegionFocus(3));
        QCOMPARE(keyFocusState.chosenRegion, 3);
        // Out-of-range regions are refused in every mode.
        QVERIFY(!takeRegionFocus(0));
        QVERIFY(!takeRegionFocus(8));
        QCOMPARE(keyFocusState.chosenRegion, 3);

        resetKeyFocus();
        QCOMPARE(keyFocusMode, int(KeyFocusNone));
        QCOMPARE(keyFocusState.currentRegion, 0);
        QCOMPARE(keyFocusState.chosenRegion, 0);
    }

    void windowTableMatchesTheModes() {
        // Modes 1 to 9 map to window index mode minus 1 and back. The splash name is 2000 plus the
        // mode, so mode 3 gives 2003.bmp.
        for (int m = 1; m <= 9; ++m) {
            const int index = windowForMode(m);
            QCOMPARE(index, m - 1);
            QCOMPARE(kWindowInfo[index].commandMode, m);
            QCOMPARE(QString::fromLatin1(kWindowInfo[index].splash), QStringLiteral("%1.bmp").arg(2000 + m));
        }
        // Modes outside 1 to 9 give WindowNone.
        QCOMPARE(windowForMode(0), int(WindowNone));
        QCOMPARE(windowForMode(10), int(WindowNone));
        QVERIFY(!kWindowInfo[WindowPhase].hasChannelToggles);
        QVERIFY(!kWindowInfo[WindowMeter].clearClipOnReturn);
        QCOMPARE(kWindowInfo[WindowCal].returnPage, int(PageCal));
        QCOMPARE(kWindowInfo[WindowCalFactory].returnPage, int(PageCalFactory));
    }
};

// This runs the slots with no application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TstMainLogic)
#include "tst_mainlogic.moc"

// The RT60 window against the fake instrument: the measurement state machine as the packets
// drive it, the decay curves drawn, the time-scale and Y-range keys, the setup dialog and its
// poll, the channel layouts and regions, the clip indicator, leaving the screen and the idle save.

#include "rt60windowfixture.h"

#include "screens/common/generatorstrip.h"
#include "screens/common/screenregions.h"
#include "settings/filebytes.h"
#include "screens/rt60/rt60layout.h"
#include "widgets/formclip.h"

#include <QComboBox>

namespace {

// Collects the captions of the given keys in the order listed.
QStringList texts(std::initializer_list<const QAbstractButton*> keys) {
    QStringList out;
    for (const QAbstractButton* k : keys)
        out << k->text();
    return out;
}

// These are the five Y-axis keys of channel 1 from top to bottom: the maximum, three grid lines
// and the minimum. Their captions step down by 10, for example 120 to 80 at dB SPL range 0.
QStringList ch1YKeys(const Ui_FormRt60& ui) {
    return texts({ui.pushButtonCh1YMax, ui.pushButtonCh1Grid2, ui.pushButtonCh1Grid3, ui.pushButtonCh1Grid4,
                  ui.pushButtonCh1YMin});
}
QStringList ch2YKeys(const Ui_FormRt60& ui) {
    return texts({ui.pushButtonCh2YMax, ui.pushButtonCh2Grid2, ui.pushButtonCh2Grid3, ui.pushButtonCh2Grid4,
                  ui.pushButtonCh2YMin});
}

// Which of the six readout labels of a channel show: dB left, dB right, unit, time, "Rt60", "Sec".
QString shownReadouts(const Ui_FormRt60& ui, int channel) {
    // Visibility is asked relative to each label's parent, so the answer does not depend on the
    // window being shown. "111111" means all six show; "101000" means only the left dB value and
    // the unit show.
    const QLabel* labels[2][6] = {{ui.labelCh1dBL, ui.labelCh1dBR, ui.labelCh1Unit, ui.labelCh1Time,
                                   ui.labelCh1Rt60, ui.labelCh1TimeUnit},
                                  {ui.labelCh2dBL, ui.labelCh2dBR, ui.labelCh2Unit, ui.labelCh2Time,
                                   ui.labelCh2Rt60, ui.labelCh2TimeUnit}};
    QString out;
    for (const QLabel* l : labels[channel - 1])
        out += l->isVisibleTo(l->parentWidget()) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

QString colourOf(const QLabel* label) {
    // Checks the exact rgb() strings in the order red, yellow, white and takes the first one
    // found; a style with none of them gives "none".
    const QString style = label->styleSheet();
    if (style.contains(QLatin1String("rgb(255,0,0)"))) return QStringLiteral("red");
    if (style.contains(QLatin1String("rgb(255,255,0)"))) return QStringLiteral("yellow");
    if (style.contains(QLatin1String("rgb(255,255,255)"))) return QStringLiteral("white");
    return QStringLiteral("none");
}

} // namespace

class TstRt60Window : public QObject {
    Q_OBJECT

  private slots:
    // Notices recorded by earlier tests are dropped, since several tests count them or read the
    // last one.
    void init() { Notices::list.clear(); }

    // ---- measurement states -----------------------------------------------------------------

    void stateMachine_data() {
        // Each row moves to a state from a different one, so the change is real. Code 67 sets the
        // state and ticks; code 68 passes it as the device run state, whose call ticks at once.
        // States 1 to 3 count as running and show the 398 Op picture; state 3 hides every readout.
        // States 0 and 4 show all six readouts with red and yellow dB values.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("code"); // 67 or 68
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("readouts"); // per channel, see shownReadouts
        QTest::addColumn<QString>("colours");  // dB left, dB right
        QTest::addColumn<QString>("picture");  // both graphs, packet 67 only
        for (int code : {67, 68}) {
            const QByteArray c = QByteArray::number(code);
            QTest::addRow("%d: idle", code) << 3 << code << 0 << "397.bmp" << false << "111111"
                                            << "red,yellow"
                                            << "rt60.png";
            QTest::addRow("%d: background noise", code) << 4 << code << 1 << "398.bmp" << true << "101000"
                                                        << "white,white"
                                                        << "595.bmp";
            QTest::addRow("%d: waiting", code) << 4 << code << 2 << "398.bmp" << true << "101000"
                                               << "white,white"
                                               << "598.bmp";
            QTest::addRow("%d: calculating", code) << 2 << code << 3 << "398.bmp" << true << "000000"
                                                   << "white,white"
                                                   << "596.bmp";
            QTest::addRow("%d: finished", code) << 3 << code << 4 << "397.bmp" << false << "111111"
                                                << "red,yellow"
                                                << "rt60.png";
        }
    }
    void stateMachine() {
        QFETCH(int, from);
        QFETCH(int, code);
        QFETCH(int, state);
        Rt60Fixture f;
        // The starting state is applied and ticked first, then the notices it caused are cleared,
        // so the notice checked later comes from the tested change alone.
        f.w->setMeasurementState(from);
        f.tick();
        Notices::list.clear();
        if (code == 67) {
            f.w->setMeasurementState(state);
            QCOMPARE(f.graph(1)->measurementState(), state);
            QCOMPARE(f.graph(2)->measurementState(), state);
            f.tick();
        } else {
            // The third argument is true exactly for the running states 1 to 3.
            f.w->setDeviceRunState(state, 0, state >= 1 && state <= 3); // runs the tick at once
        }
        QCOMPARE(f.w->measurement(), state);
        QTEST(f.opPicture(), "op");
        QTEST(f.w->isRunning(), "running");
        QTEST(shownReadouts(f.ui(), 1), "readouts");
        QTEST(shownReadouts(f.ui(), 2), "readouts");
        QTEST(colourOf(f.ui().labelCh1dBL) + QLatin1Char(',') + colourOf(f.ui().labelCh1dBR), "colours");
        QTEST(colourOf(f.ui().labelCh2dBL) + QLatin1Char(',') + colourOf(f.ui().labelCh2dBR), "colours");
        const WindowCallbackData* notice = Notices::lastOfKind(0);
        QVERIFY(notice);
        // The main window's notice carries run state 1 exactly when the window reports running.
        QTEST(notice->runState == 1, "running");
        if (code == 67) {
            QTEST(f.picture(1), "picture");
            QTEST(f.picture(2), "picture");
        }
        QVERIFY(f.probe.take().isEmpty()); // the instrument moves the state; nothing is sent
    }

    // A state sent twice changes the Op key and tells the main window once.
    void sameStateTwiceAppliesOnce() {
        Rt60Fixture f;
        f.w->setMeasurementState(2);
        f.tick();
        QCOMPARE(Notices::list.size(), 1);
        f.w->setMeasurementState(2);
        f.tick();
        f.tick();
        QCOMPARE(Notices::list.size(), 1);
    }

    // State 1 drops the drawn curve; states 2 and 3 show their message over a curve still drawn.
    void backgroundNoiseDropsTheCurve() {
        Rt60Fixture f;
        // In state 3, the fixture's curve for the first channel, given one level, leaves a line
        // drawn in all 320 columns; state 1 then removes them all.
        f.curve(0, {100}, 0, 0);
        f.w->setMeasurementState(3);
        f.tick();
        QCOMPARE(f.graph(1)->drawnLines(), 320);
        f.w->setMeasurementState(1);
        f.tick();
        QCOMPARE(f.graph(1)->drawnLines(), 0);
    }

    // An impulse of one channel: its graph shows the done message until the state moves on.
    void impulseDone() {
        Rt60Fixture f;
        f.w->setMeasurementState(2);
        f.tick();
        // A trigger report of 1 for channel 2 changes only graph 2's picture. Graph 1 keeps the
        // waiting picture of state 2, and a tick in the same state does not clear graph 2's.
        f.w->setTrigger(1, 2);
        QCOMPARE(f.picture(2), QStringLiteral("615.bmp"));
        QCOMPARE(f.picture(1), QStringLiteral("598.bmp"));
        f.tick();
        QCOMPARE(f.picture(2), QStringLiteral("615.bmp")); // still state 2
        f.w->setMeasurementState(3);
        f.tick();
        QCOMPARE(f.picture(2), QStringLiteral("596.bmp"));
        // A trigger number outside the known ones leaves graph 1's trigger at 0.
        f.w->setTrigger(7, 1); // no such trigger
        QCOMPARE(f.graph(1)->trigger(), 0);
    }

    // ---- curves -----------------------------------------------------------------------------

    // Known levels become the lines drawn: green columns of the mapped heights over the grid.
    void curvesAreDrawn() {
        Rt60Fixture f;
        f.w->setMeasurementState(3);
        f.tick();
        QList<double> levels;
        // The first 100 columns fall from 130 by 0.5 dB, the next 100 sit at 70, and the rest are
        // -256, the absent level.
        for (int i = 0; i < 320; ++i)
            levels << (i < 100 ? 130.0 - 0.5 * i : (i < 200 ? 70.0 : -256.0));
        f.curve(0, levels, 0, 0);
        // A curve arriving while calculating finishes the measurement: state 4, the Op picture of
        // a stopped run, and graph 1 back at state 0.
        QCOMPARE(f.w->measurement(), 4);
        QCOMPARE(f.opPicture(), QStringLiteral("397.bmp"));
        QCOMPARE(f.graph(1)->measurementState(), 0);
        // Each line is a top and bottom row of a plot whose 112 rows span 70 to 130 dB here.
        // Column 40 holds 110 dB, which maps to 74.7 rows and is cut to 74 above the bottom, so
        // its line starts at row 38. Levels at the floor and absent levels both give an empty line
        // at 112.
        QCOMPARE(f.graph(1)->line(0), (Rt60Line{0, 112}));         // 130: the top
        QCOMPARE(f.graph(1)->line(40), (Rt60Line{112 - 74, 112})); // 110: (110 - 70) x 112 / 60
        QCOMPARE(f.graph(1)->line(150), (Rt60Line{112, 112}));     // the bottom
        QCOMPARE(f.graph(1)->line(250), (Rt60Line{112, 112}));     // absent
        QCOMPARE(f.graph(2)->drawnLines(), 0);
        f.tick();
        QCOMPARE(f.picture(1), QStringLiteral("rt60.png"));

        // The green checks read the graph's own pixels. Column 40 is green from row 40 down to 111
        // but not at row 36, above its line's top at 38. Column 250, an absent level, has no green
        // at row 60.
        const QImage shot = f.graph(1)->grab().toImage();
        auto green = [&](int x, int y) {
            const QColor c = shot.pixelColor(x, y);
            return c.green() > 200 && c.red() < 80 && c.blue() < 80;
        };
        QVERIFY(green(40, 40));
        QVERIFY(green(40, 111));
        QVERIFY(!green(40, 36));
        QVERIFY(green(0, 1));
        QVERIFY(!green(250, 60));
    }

    // ---- time scale -------------------------------------------------------------------------

    void timeScaleKeys_data() {
        // Indexes run from 0 to 12. Up sends code 21 and down sends code 20, even at an end where
        // the index stays. The axis unit is Sec from index 9 up and mS below. With a stored view
        // the key still sends, but neither the index nor the unit moves.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("unit");
        QTest::newRow("8 up to 9: seconds") << 8 << true << 0 << 9 << 21 << "Sec";
        QTest::newRow("9 down to 8: milliseconds") << 9 << false << 0 << 8 << 20 << "mS";
        QTest::newRow("12 up stays") << 12 << true << 0 << 12 << 21 << "Sec";
        QTest::newRow("0 down stays") << 0 << false << 0 << 0 << 20 << "mS";
        QTest::newRow("a stored view sends and stays") << 5 << true << 1 << 5 << 21 << "mS";
    }
    void timeScaleKeys() {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, view);
        Rt60OpenerState s;
        s.timeScale = start;
        s.view = view;
        Rt60Fixture f(s);
        QTest::mouseClick(up ? f.ui().pushButtonTimeSUp : f.ui().pushButtonTimeSDown, Qt::LeftButton);
        QTEST(f.w->timeScaleIndex(), "index");
        QTEST(f.graph(1)->timeScale(), "index");
        QTEST(f.ui().labelSec->text(), "unit");
        QFETCH(int, code);
        // Each press sends one command of group 3 and reports region 3, because channel 1 is
        // shown; with channel 2 alone, region 4 is reported, as the next test shows.
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(3, code)});
        QCOMPARE(Notices::regions(), QList<int>{3});
    }

    // A time scale from the opener outside the thirteen leaves the scale, the graphs and the
    // axis as they were; the last one, 12, is taken.
    void timeScaleFromTheOpener_data() {
        // The fixture is reopened from scale 5, and only 12 of the reported values is applied. For
        // 13, -1 and 99, the up key keeps the caption it had at scale 5.
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("lastKey");
        QTest::newRow("12: the last") << 12 << 12 << "4.50";
        QTest::newRow("13: one past the last, kept out") << 13 << 5 << "630";
        QTest::newRow("-1 kept out") << -1 << 5 << "630";
        QTest::newRow("99 kept out") << 99 << 5 << "630";
    }
    void timeScaleFromTheOpener() {
        QFETCH(int, reported);
        Rt60OpenerState s;
        s.timeScale = 5;
        Rt60Fixture f(s);
        s.timeScale = reported;
        f.open(s);
        QTEST(f.w->timeScaleIndex(), "index");
        QTEST(f.graph(1)->timeScale(), "index");
        QTEST(f.ui().pushButtonTimeSUp->text(), "lastKey");
    }

    void timeScaleKeyReportsRegion4ForChannel2Alone() {
        Rt60OpenerState s;
        s.ch1 = false;
        Rt60Fixture f(s);
        QTest::mouseClick(f.ui().pushButtonTimeSUp, Qt::LeftButton);
        QCOMPARE(Notices::regions(), QList<int>{4});
    }

    // ---- Y range ----------------------------------------------------------------------------

    void yRangeKeys_data() {
        // Input 0 is the microphone, stepping the mic index; input 1 is the line input, stepping
        // the line index, and the other index stays 0. One range serves both channels, so rows
        // press either channel's keys. The min key steps the range up by one, stopping at 8 for dB
        // SPL and 10 for the line input, and the max key stays at 0. The label and unit keys step
        // as the rows show, and the captions drop by 10 per key.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("ranges"); // mic, line
        QTest::newRow("dB SPL down") << 0 << 0 << 0 << "pushButtonCh1YMin" << 16 << 1
                                     << QStringList{"115", "105", "95", "85", "75"} << "1,0";
        QTest::newRow("dB SPL down at 8") << 0 << 0 << 8 << "pushButtonCh2YMin" << 18 << 8
                                          << QStringList{"80", "70", "60", "50", "40"} << "8,0";
        QTest::newRow("up at 0 rewrites the same") << 0 << 0 << 0 << "pushButtonCh2YMax" << 17 << 0
                                                   << QStringList{"120", "110", "100", "90", "80"} << "0,0";
        QTest::newRow("the label key steps up") << 1 << 1 << 4 << "pushButtonCh1YLabel" << 9 << 3
                                                << QStringList{"0", "-10", "-20", "-30", "-40"} << "0,3";
        QTest::newRow("the unit key steps down") << 1 << 2 << 9 << "pushButtonCh2YUnit" << 18 << 10
                                                 << QStringList{"-35", "-45", "-55", "-65", "-75"} << "0,10";
        QTest::newRow("dBV down at 10") << 1 << 2 << 10 << "pushButtonCh1YMin" << 16 << 10
                                        << QStringList{"-35", "-45", "-55", "-65", "-75"} << "0,10";
    }
    void yRangeKeys() {
        QFETCH(int, input);
        QFETCH(int, unit);
        QFETCH(int, range);
        QFETCH(QString, key);
        QFETCH(QStringList, labels);
        Rt60OpenerState s;
        s.setup[0] = input;
        s.setup[1] = unit;
        (input == 0 ? s.micRange : s.lineRange) = range;
        Rt60Fixture f(s);
        QTest::mouseClick(f.key(key.toLatin1().constData()), Qt::LeftButton);
        QTEST(f.w->yRange(), "after");
        QCOMPARE(ch1YKeys(f.ui()), labels);
        QCOMPARE(ch2YKeys(f.ui()), labels); // one range for both channels
        QTEST(QStringLiteral("%1,%2").arg(f.w->micRangeIndex()).arg(f.w->lineRangeIndex()), "ranges");
        Rt60Scale scale;
        QFETCH(int, after);
        // The expected scale is built from the unit and the range after the press, and both graphs
        // must hold it.
        QVERIFY(rt60ScaleFor(unit, after, &scale));
        QCOMPARE(f.graph(1)->scale(), scale);
        QCOMPARE(f.graph(2)->scale(), scale);
        QFETCH(int, code);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(3, code)});
        QCOMPARE(Notices::regions(), QList<int>{2});
    }

    // The three grid keys between max and min only report region 2; they send no command.
    void innerYKeysOnlyReportTheirRegion() {
        Rt60Fixture f;
        QTest::mouseClick(f.ui().pushButtonCh2Grid3, Qt::LeftButton);
        QCOMPARE(Notices::regions(), QList<int>{2});
        QVERIFY(f.probe.take().isEmpty());
    }

    // ---- Op and setup labels ----------------------------------------------------------------

    void opKeyOnlySends() {
        // The key sends command 4 of group 3 and reports region 6. Any state change waits for the
        // instrument's packets, as in stateMachine.
        Rt60Fixture f;
        QTest::mouseClick(f.ui().pushButtonOp, Qt::LeftButton);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(3, 4)});
        QCOMPARE(f.w->measurement(), 4);
        QCOMPARE(Notices::regions(), QList<int>{6});
    }

    void setupLabels_data() {
        // The five values are input, unit, filter mode, band and trigger. Mode 2 shows no band
        // even with band 5; mode 4 names the band, showing 5 as 1.0 KHz and 9 as 16.0 KHz. The
        // unit caption follows input and unit: the mic gives dB SPL, and the line input gives dBu
        // for unit 1 and Volt for unit 3.
        QTest::addColumn<QList<int>>("setup");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("unit");
        QTest::newRow("B weighting with band 5: no band") << QList<int>{0, 0, 2, 5, 0} << "B-Wtd"
                                                          << ""
                                                          << "dB SPL";
        QTest::newRow("one octave with band 5") << QList<int>{1, 1, 4, 5, 1} << "1 Ocatve"
                                                << "1.0 KHz"
                                                << "dBu";
        QTest::newRow("one octave, band 9") << QList<int>{1, 3, 4, 9, 0} << "1 Ocatve"
                                            << "16.0 KHz"
                                            << "Volt";
    }
    void setupLabels() {
        QFETCH(QList<int>, setup);
        Rt60OpenerState s;
        for (int i = 0; i < 5; ++i)
            s.setup[i] = setup[i];
        Rt60Fixture f(s);
        QTEST(f.ui().labelFilterMode->text(), "mode");
        QTEST(f.ui().labelFreq->text(), "band");
        QTEST(f.ui().labelCh1Unit->text(), "unit");
        QTEST(f.ui().labelCh2Unit->text(), "unit");
        // The trigger setting is handed to graph 1 as its trigger.
        QCOMPARE(f.graph(1)->trigger(), setup[4]);
    }

    // ---- setup dialog -----------------------------------------------------------------------

    void setupDialogLoads_data() {
        // Rows load values into the dialog and read back what it would send. The line input lists
        // three units, numbered 1 to 3; the microphone lists only dB SPL, so a mic unit of 2 comes
        // back as 0, while a line unit of 0 is kept. Mode 4 lists ten bands and turns band -1 into
        // the first; other modes list none and send -1.
        QTest::addColumn<QList<int>>("loaded");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<int>("bands");
        QTest::addColumn<QList<int>>("chosen");
        QTest::newRow("Line in, Volt") << QList<int>{1, 3, 0, -1, 0} << QStringList{"dBu", "dBV", "Volt"} << 0
                                       << QList<int>{1, 3, 0, -1, 0};
        QTest::newRow("Mic in: dB SPL alone")
            << QList<int>{0, 2, 1, -1, 1} << QStringList{"dB SPL"} << 0 << QList<int>{0, 0, 1, -1, 1};
        QTest::newRow("Line in with unit 0: no unit, sent as 0")
            << QList<int>{1, 0, 0, -1, 0} << QStringList{"dBu", "dBV", "Volt"} << 0
            << QList<int>{1, 0, 0, -1, 0};
        QTest::newRow("one octave keeps its band")
            << QList<int>{0, 0, 4, 7, 0} << QStringList{"dB SPL"} << 10 << QList<int>{0, 0, 4, 7, 0};
        QTest::newRow("one octave without a band: the first")
            << QList<int>{0, 0, 4, -1, 0} << QStringList{"dB SPL"} << 10 << QList<int>{0, 0, 4, 0, 0};
        QTest::newRow("A weighting with a band: none is sent")
            << QList<int>{0, 0, 1, 6, 0} << QStringList{"dB SPL"} << 0 << QList<int>{0, 0, 1, -1, 0};
    }
    void setupDialogLoads() {
        QFETCH(QList<int>, loaded);
        Rt60Fixture f;
        ovkFormRt60Setup* d = f.w->setupDialogView();
        d->setValues(loaded[0], loaded[1], loaded[2], loaded[3], loaded[4]);
        QStringList units;
        for (int i = 0; i < d->comboBoxUnit->count(); ++i)
            units << d->comboBoxUnit->itemText(i);
        QTEST(units, "units");
        QTEST(d->comboBoxFilterFreq->count(), "bands");
        QFETCH(QList<int>, chosen);
        const Rt60Setup v = d->chosenValues();
        QCOMPARE(QList<int>(std::begin(v.value), std::end(v.value)), chosen);
    }

    // After a highlight emptied the band list, loading the one-octave mode builds it again.
    void octaveAfterTheListWasEmptied() {
        // Highlighting mode 1 empties the band list, and highlighting mode 4 twice still lists ten
        // bands, not twenty. After a highlight of mode 2, loading mode 4 with band 3 rebuilds the
        // list and selects band 3.
        Rt60Fixture f;
        ovkFormRt60Setup* d = f.w->setupDialogView();
        emit d->comboBoxFilterMode->highlighted(1);
        QCOMPARE(d->comboBoxFilterFreq->count(), 0);
        emit d->comboBoxFilterMode->highlighted(4);
        emit d->comboBoxFilterMode->highlighted(4);
        QCOMPARE(d->comboBoxFilterFreq->count(), 10);
        emit d->comboBoxFilterMode->highlighted(2);
        d->setValues(0, 0, 4, 3, 0);
        QCOMPARE(d->comboBoxFilterFreq->currentIndex(), 3);
    }

    // Only Ok sends; Close and Escape hide the dialog with nothing sent or saved.
    void setupEndings_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("sent");
        QTest::newRow("Ok") << "ok" << true;
        QTest::newRow("Close") << "close" << false;
        QTest::newRow("Escape") << "escape" << false;
    }
    void setupEndings() {
        QFETCH(QString, how);
        QFETCH(bool, sent);
        Rt60Fixture f;
        // The Set key only opens the dialog: graph 1 stops being active, nothing is sent, and
        // region 5 is reported.
        QTest::mouseClick(f.ui().pushButtonSet, Qt::LeftButton);
        ovkFormRt60Setup* d = f.w->setupDialogView();
        QVERIFY(d->isVisible());
        QVERIFY(!f.graph(1)->isActive());
        QVERIFY(f.probe.take().isEmpty()); // Set sends nothing
        QCOMPARE(Notices::regions(), QList<int>{5});
        d->comboBoxInputSource->setCurrentIndex(1);
        // Setting a combo box index does not emit activated or highlighted, so the signals are
        // emitted here to make the dialog react as to a user's choice before the next indexes are
        // set.
        emit d->comboBoxInputSource->activated(1);
        d->comboBoxUnit->setCurrentIndex(2);
        d->comboBoxFilterMode->setCurrentIndex(4);
        emit d->comboBoxFilterMode->highlighted(4);
        d->comboBoxFilterFreq->setCurrentIndex(8);
        const QByteArray fileBefore = readBytes(QStringLiteral("Param/Rt60_Setup.ini"));
        if (how == "ok")
            QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        else if (how == "close")
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        else
            QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        // The result is applied on the tick after the dialog closes, and only once: the second
        // tick below sends nothing.
        f.tick();
        QVERIFY(f.graph(1)->isActive());
        if (sent) {
            // Unit index 2 is sent as 3 (Volt), and band index 8 is sent as 8 and shown as 8.0
            // KHz. Ok also writes the five values to the setup file.
            QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(3, 6, le32({1, 3, 4, 8, 0}))});
            QCOMPARE(f.ui().labelFreq->text(), QStringLiteral("8.0 KHz"));
            QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("Volt"));
            const QByteArray file = readBytes(QStringLiteral("Param/Rt60_Setup.ini"));
            QVERIFY(file.contains("[Setup]\nInputSource=1\nUnit=3\nFilterMode=4\nFilterFreq=8\nTrigger=0\n"));
        } else {
            QVERIFY(f.probe.take().isEmpty());
            QCOMPARE(readBytes(QStringLiteral("Param/Rt60_Setup.ini")), fileBefore);
            // The fixture's setup shows no band, and Close or Escape leaves it so.
            QCOMPARE(f.ui().labelFreq->text(), QString());
        }
        f.tick();
        QVERIFY(f.probe.take().isEmpty()); // one result per showing
    }

    // A flat filter sends no band.
    void flatFilterSendsNoBand() {
        // The setup starts at mode 4 with band 2; choosing mode 0 makes Ok send band -1.
        Rt60OpenerState s;
        s.setup[2] = 4;
        s.setup[3] = 2;
        Rt60Fixture f(s);
        QTest::mouseClick(f.ui().pushButtonSet, Qt::LeftButton);
        ovkFormRt60Setup* d = f.w->setupDialogView();
        d->comboBoxFilterMode->setCurrentIndex(0);
        emit d->comboBoxFilterMode->highlighted(0);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(3, 6, le32({0, 0, 0, -1, 0}))});
    }

    // ---- channels and regions ---------------------------------------------------------------

    void channelLayouts_data() {
        // Each row hides channels through the toggles, then checks where the regions sit, the time
        // axis's y, each plot's height and which graphs are active. One shown channel fills 233
        // rows with a 224-row plot. Two channels get 116 rows each, the second starting at 126,
        // with 112-row plots. With neither shown, the two-channel layout stays but both graphs are
        // inactive.
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        QTest::addColumn<QRect>("region1"); // empty: hidden
        QTest::addColumn<QRect>("region2");
        QTest::addColumn<int>("time");
        QTest::addColumn<QList<int>>("heights"); // plot heights of graphs 1 and 2
        QTest::addColumn<QString>("active");
        QTest::newRow("both") << true << true << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116) << 116
                              << QList<int>{112, 112} << "11";
        QTest::newRow("channel 1 alone")
            << true << false << QRect(0, 0, 350, 233) << QRect() << 233 << QList<int>{224, 112} << "10";
        QTest::newRow("channel 2 alone")
            << false << true << QRect() << QRect(0, 0, 350, 233) << 233 << QList<int>{112, 224} << "01";
        QTest::newRow("neither") << false << false << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116) << 116
                                 << QList<int>{112, 112} << "00";
    }
    void channelLayouts() {
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(QRect, region1);
        QFETCH(QRect, region2);
        QFETCH(QList<int>, heights);
        Rt60Fixture f;
        if (!ch1) f.w->toggleCh1();
        if (!ch2) f.w->toggleCh2();
        auto placed = [](const QWidget* w) {
            return w->isVisibleTo(w->parentWidget()) ? w->geometry() : QRect();
        };
        QCOMPARE(placed(f.ui().frameRegion1), region1);
        QCOMPARE(placed(f.ui().frameRegion2), region2);
        QTEST(f.ui().framex->y(), "time");
        QCOMPARE(f.graph(1)->plotHeight(), heights[0]);
        QCOMPARE(f.graph(2)->plotHeight(), heights[1]);
        QTEST(QStringLiteral("%1%2").arg(f.graph(1)->isActive()).arg(f.graph(2)->isActive()), "active");
        // The global region table must match the layout computed for the same pair of channels,
        // for all seven regions, each entry holding x, y, width and height.
        const ScreenLayout& expected = rt60RegionLayout(ch1, ch2);
        for (int id = 1; id <= 7; ++id) {
            const ScreenRegion& r = expected.region[id - 1];
            QCOMPARE(QList<int>(std::begin(regionRects[id]), std::end(regionRects[id])),
                     (QList<int>{r.x, r.y, r.w, r.h}));
        }
        QCOMPARE(f.w->isChannelEnabled(1), ch1 ? 1 : 0);
        QCOMPARE(f.w->isChannelEnabled(2), ch2 ? 1 : 0);
        QVERIFY(f.probe.take().isEmpty()); // the main window sent (0, 2) or (0, 3)
    }

    void channelTwiceRestoresTheLayout() {
        Rt60Fixture f;
        const QRect before = f.ui().frameRegion1->geometry();
        // Hiding channel 2 sets region 3's height to 251 and region 4's width to 0, and moves
        // channel 1's Y keys to their tall places. Showing it again restores the frame and keys.
        // Each toggle reports region 5.
        f.w->toggleCh2();
        QCOMPARE(regionRects[3][3], 251);
        QCOMPARE(regionRects[4][2], 0);
        QCOMPARE(f.ui().pushButtonCh1YMin->y(), 186 - 4); // the tall Y keys
        f.w->toggleCh2();
        QCOMPARE(f.ui().frameRegion1->geometry(), before);
        QCOMPARE(f.ui().pushButtonCh1YMin->y(), 95 - 4);
        QCOMPARE(f.ui().pushButtonCh1YUnit->y(), 95 + 9);
        QCOMPARE(Notices::regions(), (QList<int>{5, 5}));
    }

    // Entering with channel 2 alone after a visit that hid channel 2: the shown channel's own
    // area comes back, alone and tall.
    void entryLaysTheChannelsOutAgain() {
        // The fixture hid channel 2 before being reopened with channel 2 alone. The reopen must
        // show channel 2's region, graph and Y keys again at the top at full height, move region 4
        // to y 20, and give region 3 width 0.
        Rt60Fixture f;
        f.w->toggleCh2();
        QVERIFY(!f.ui().frameRegion2->isVisible());
        Rt60OpenerState s;
        s.ch1 = false;
        s.ch2 = true;
        f.open(s);
        QVERIFY(f.ui().frameRegion2->isVisible());
        QVERIFY(f.ui().widgetCh2->isVisible());
        QVERIFY(f.ui().frameCh2Y->isVisible());
        QVERIFY(!f.ui().frameRegion1->isVisible());
        QCOMPARE(f.ui().frameRegion2->geometry(), QRect(0, 0, 350, 233));
        QCOMPARE(f.graph(2)->plotHeight(), 224);
        QVERIFY(f.graph(2)->isActive());
        QVERIFY(!f.graph(1)->isActive());
        QCOMPARE(regionRects[4][1], 20);
        QCOMPARE(regionRects[3][2], 0);
    }

    // ---- clip indicator ---------------------------------------------------------------------

    void clipIndicatorIsAChildOfItsGraph() {
        Rt60Fixture f;
        for (int c = 1; c <= 2; ++c) {
            // Each indicator is a hidden child of its graph, centred on it within one pixel. After
            // channel 2 is hidden, the taller graph 1 must have its indicator centred again.
            FormClip* clip = f.graph(c)->clipIndicator();
            QCOMPARE(clip->parentWidget(), f.graph(c));
            QVERIFY(!clip->isWindow());
            QVERIFY(!clip->isVisible());
            QVERIFY((clip->geometry().center() - f.graph(c)->rect().center()).manhattanLength() <= 1);
        }
        f.w->toggleCh2(); // channel 1 alone: a taller graph, the indicator centred again
        const QPoint off = f.graph(1)->clipIndicator()->geometry().center() - f.graph(1)->rect().center();
        QVERIFY2(off.manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    void clipReports_data() {
        // While running, report 3 sets graph 1 to state 1 and graph 2 to state 2, report 2 sets
        // only graph 2, and report 1 only graph 1. Report 4 clears both, even when not running,
        // and report 5 brings back the states from before the 4. Other reports are ignored while
        // not running.
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<QString>("graphs"); // clip states of graphs 1 and 2 after the reports
        QTest::newRow("both while running") << true << QList<int>{3} << "1,2";
        QTest::newRow("channel 2 while running") << true << QList<int>{2} << "0,2";
        QTest::newRow("not running: ignored") << false << QList<int>{2} << "0,0";
        QTest::newRow("4 clears, 5 shows the last again") << true << QList<int>{1, 4} << "0,0";
        QTest::newRow("5 after 4") << true << QList<int>{1, 4, 5} << "1,0";
        QTest::newRow("4 also while not running") << false << QList<int>{4} << "0,0";
    }
    void clipReports() {
        QFETCH(bool, running);
        QFETCH(QList<int>, reports);
        Rt60Fixture f;
        // Running means state 2 was applied and ticked first.
        if (running) {
            f.w->setMeasurementState(2);
            f.tick();
        }
        for (int r : reports)
            f.w->setClipIndicator(r);
        QTEST(QStringLiteral("%1,%2").arg(f.graph(1)->clipState()).arg(f.graph(2)->clipState()), "graphs");
        // Each refresh tick shows the indicator of a clipping channel.
        f.tick();
        // After the tick, graph 2's indicator is visible exactly when its clip state is 2.
        QCOMPARE(f.graph(2)->clipIndicator()->isVisible(), f.graph(2)->clipState() == 2);
    }

    // ---- leaving ----------------------------------------------------------------------------

    // Leaving and the idle save take the same steps: the screen's keys and the generator's Off
    // are stored. Leaving then clears the curves; the idle save keeps the screen shown, so the
    // finished curves stay drawn and stay the data a SAVE writes.
    void leavingAndIdleSaveStoreTheScreenKeys_data() {
        QTest::addColumn<bool>("leave"); // Return, else the idle save
        QTest::newRow("Return") << true;
        QTest::newRow("idle save") << false;
    }
    void leavingAndIdleSaveStoreTheScreenKeys() {
        QFETCH(bool, leave);
        // The generator starts on, the line input uses range 6 and the time scale is 7. Both
        // channels get a two-level curve before channel 1 is hidden, so the stored keys show
        // Ch1Enable=0 and Ch2Enable=1.
        Rt60OpenerState s;
        s.setup[0] = 1;
        s.setup[1] = 1;
        s.lineRange = 6;
        s.timeScale = 7;
        s.sg[1] = 0; // the generator is on
        Rt60Fixture f(s);
        f.curve(0, {-10, -40}, 0, 0);
        f.curve(1, {-20, -50}, 0, 0);
        f.w->toggleCh1();
        f.tick();
        const int drawn1 = f.graph(1)->drawnLines();
        const int drawn2 = f.graph(2)->drawnLines();
        QVERIFY(drawn1 > 0 && drawn2 > 0);

        // The fixture's Return answers -1. Both paths store the [Rt60] keys and the generator
        // status 1, and set the window's own status to 1.
        if (leave)
            QCOMPARE(f.pressReturn(), -1);
        else
            f.w->idleSave();
        const QByteArray file = readBytes(QStringLiteral("Param/Rt60_Setup.ini"));
        QVERIFY2(file.contains("[Rt60]\nTimeScale=7\nMicRange=0\nLineRange=6\nCh1Enable=0\nCh2Enable=1\n"),
                 file.constData());
        QVERIFY(file.contains("Status=1\n"));
        QCOMPARE(f.w->sgStatus(), 1);
        QVERIFY(f.probe.take().isEmpty()); // on Return the main window sends (0, 1)

        f.tick();
        QVERIFY(f.probe.take().isEmpty()); // nor after the tick that follows
        double levels1[320], levels2[320];
        f.graph(1)->getCurveLevels(levels1);
        f.graph(2)->getCurveLevels(levels2);
        // After Return, both curve buffers hold -256 in column 0 and channel 2 draws nothing; the
        // last notice gives run state 0 with generator status 1. After the idle save, the same
        // lines stay drawn and the levels read back unchanged.
        if (leave) {
            QCOMPARE(f.graph(2)->drawnLines(), 0);
            QCOMPARE(levels1[0], -256.0);
            QCOMPARE(levels2[0], -256.0);
            const WindowCallbackData* notice = Notices::lastOfKind(0);
            QVERIFY(notice && notice->sgStatus == 1 && notice->runState == 0);
        } else {
            QCOMPARE(f.graph(1)->drawnLines(), drawn1);
            QCOMPARE(f.graph(2)->drawnLines(), drawn2);
            QCOMPARE(levels1[0], -10.0);
            QCOMPARE(levels2[1], -50.0);
        }
    }
};

QTEST_MAIN(TstRt60Window)
#include "tst_rt60window.moc"

// The RTA setup dialog and the setup road: the lists and the Unit list that follows the input
// source, what Ok emits (never -1), Close and Escape, and the road through the window: Set,
// Ok, (1,6) with the eight values at the next tick, the labels and axes relabelled.

#include "rtawindowfixture.h"

#include "screens/rta/ovkformrtasetup.h"
#include "screens/rta/ovkframerta.h"

#include <QComboBox>
#include <QSignalSpy>

namespace {

QStringList itemsOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QList<int> emitted(const QSignalSpy& spy) {
    QList<int> out;
    for (const QVariant& v : spy.last())
        out << v.toInt();
    return out;
}

// Counts the input events that reach a widget.
struct InputCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

} // namespace

class TstRtaWindowSetup : public QObject {
    Q_OBJECT

    // A dialog over a window over a main window, as the RTA window holds it.
    struct DialogFixture {
        DialogFixture() {
            initSharedResources();
            window = new QWidget(&main);
            dialog = new ovkFormRtaSetup(window);
        }
        QWidget main;
        QWidget* window;
        ovkFormRtaSetup* dialog;
    };

  private slots:
    void listsHoldTheChoicesInValueOrder() {
        DialogFixture f;
        QCOMPARE(itemsOf(f.dialog->comboBoxResTime),
                 (QStringList{"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"}));
        QCOMPARE(itemsOf(f.dialog->comboBoxPeakHold),
                 (QStringList{"Off", "0.5 sec", "1 sec", "2 sec", "4 sec", "continue"}));
        QCOMPARE(itemsOf(f.dialog->comboBoxSubSum), (QStringList{"CH1-CH2", "CH2-CH1", "CH1+CH2"}));
        QCOMPARE(f.dialog->labelSubSum->text(), QStringLiteral("Subtract /Sum"));
        QCOMPARE(f.dialog->comboBoxUnit->count(), 0); // filled when values are loaded
    }

    // Each row: the values loaded, then what Ok emits; a list without a row keeps its value.
    void okEmitsTheChoices_data() {
        QTest::addColumn<QList<int>>("loaded");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("Line in, dBV")
            << QList<int>{1, 2, 1, 3, 2, 4, 1, 2} << QStringList{"dBu", "dBV", "Volt"}
            << QList<int>{1, 2, 1, 3, 2, 4, 1, 2};
        QTest::newRow("Mic in: dB SPL only") << QList<int>{0, 0, 0, 1, 1, 0, 0, 0} << QStringList{"dB SPL"}
                                             << QList<int>{0, 0, 0, 1, 1, 0, 0, 0};
        QTest::newRow("Mic in with a line unit: dB SPL shown and sent")
            << QList<int>{0, 3, 0, 1, 1, 0, 0, 0} << QStringList{"dB SPL"}
            << QList<int>{0, 0, 0, 1, 1, 0, 0, 0};
        QTest::newRow("Line in with dB SPL: no Unit row, kept")
            << QList<int>{1, 0, 0, 0, 0, 0, 0, 0} << QStringList{"dBu", "dBV", "Volt"}
            << QList<int>{1, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("values outside their lists are kept, never -1")
            << QList<int>{1, 3, 7, 9, 8, 6, 2, 3} << QStringList{"dBu", "dBV", "Volt"}
            << QList<int>{1, 3, 7, 9, 8, 6, 2, 3};
    }
    void okEmitsTheChoices() {
        QFETCH(QList<int>, loaded);
        QFETCH(QStringList, units);
        QFETCH(QList<int>, sent);
        DialogFixture f;
        QSignalSpy spy(f.dialog, &ovkFormRtaSetup::setSettting);
        f.dialog->loadValues(loaded[0], loaded[1], loaded[2], loaded[3], loaded[4], loaded[5], loaded[6],
                             loaded[7]);
        QCOMPARE(itemsOf(f.dialog->comboBoxUnit), units);
        f.dialog->show();
        QTest::mouseClick(f.dialog->pushButtonOk, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(emitted(spy), sent);
        QVERIFY(f.dialog->isAccepted());
        QVERIFY(!f.dialog->isVisible());
    }

    void lineInShowsItsUnit() {
        DialogFixture f;
        f.dialog->loadValues(1, 2, 0, 0, 0, 0, 0, 0);
        QCOMPARE(f.dialog->comboBoxInputSource->currentText(), QStringLiteral("Line in"));
        QCOMPARE(f.dialog->comboBoxUnit->currentText(), QStringLiteral("dBV"));
    }

    // Choosing another input source (or only moving through its open list) rebuilds the Unit
    // list for the row shown and selects its first unit; the main window hears of it.
    void inputSourceRebuildsTheUnits_data() {
        QTest::addColumn<bool>("highlightOnly");
        QTest::newRow("activated") << false;
        QTest::newRow("highlighted") << true;
    }
    void inputSourceRebuildsTheUnits() {
        QFETCH(bool, highlightOnly);
        DialogFixture f;
        InputCounter counter;
        f.main.installEventFilter(&counter);
        QSignalSpy spy(f.dialog, &ovkFormRtaSetup::setSettting);
        f.dialog->loadValues(0, 0, 0, 0, 0, 0, 0, 0);
        f.dialog->show();
        f.dialog->comboBoxInputSource->setCurrentIndex(1);
        if (highlightOnly)
            emit f.dialog->comboBoxInputSource->highlighted(0);
        else
            emit f.dialog->comboBoxInputSource->activated(1);
        QCOMPARE(itemsOf(f.dialog->comboBoxUnit), (QStringList{"dBu", "dBV", "Volt"}));
        QCOMPARE(f.dialog->comboBoxUnit->currentIndex(), 0);
        QCOMPARE(counter.presses, 1);
        QTest::mouseClick(f.dialog->pushButtonOk, Qt::LeftButton);
        QCOMPARE(emitted(spy).mid(0, 2), (QList<int>{1, 1}));
    }

    void closedAnyOtherWayIsNotAccepted_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Close") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("hidden by its owner") << 2;
    }
    void closedAnyOtherWayIsNotAccepted() {
        QFETCH(int, how);
        DialogFixture f;
        QSignalSpy spy(f.dialog, &ovkFormRtaSetup::setSettting);
        f.dialog->loadValues(0, 0, 0, 0, 0, 0, 0, 0);
        f.dialog->show();
        QTest::mouseClick(f.dialog->pushButtonOk, Qt::LeftButton); // an earlier Ok must not count
        f.dialog->show();
        QVERIFY(!f.dialog->isAccepted());
        if (how == 0)
            QTest::mouseClick(f.dialog->pushButtonClose, Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(f.dialog, Qt::Key_Escape);
        else
            f.dialog->hide();
        QVERIFY(!f.dialog->isVisible());
        QVERIFY(!f.dialog->isAccepted());
        QCOMPARE(spy.size(), 1);
    }

    void combosCanBeLocked() {
        DialogFixture f;
        f.dialog->setCombosEnabled(false);
        for (int s = 0; s < kRtaSettingCount; ++s)
            QVERIFY(!f.dialog->comboFor(s)->isEnabled());
        f.dialog->setCombosEnabled(true);
        QVERIFY(f.dialog->comboBoxSubSum->isEnabled());
    }

    // ---- the road through the window ----

    // Set, new choices, Ok: (1,6) with the eight values at the next tick, and the screen
    // relabelled: units, weighting, band labels, Y keys.
    void okSendsAndRelabelsAtTheNextTick() {
        RtaFixture f;
        f.ui().pushButtonSet->click();
        ovkFormRtaSetup* d = f.w->setupDialogView();
        QVERIFY(d->isVisible());
        QCOMPARE(d->pos(), QPoint(100 + (480 - d->width()) / 2, 50 + (272 - d->height()) / 2));
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QCOMPARE(d->comboBoxWeighting->currentIndex(), 1); // the window's values, loaded
        QCOMPARE(Notices::regions(), QList<int>{5});

        d->comboBoxInputSource->setCurrentIndex(1);
        emit d->comboBoxInputSource->activated(1);
        d->comboBoxUnit->setCurrentIndex(2); // Volt
        d->comboBoxWeighting->setCurrentIndex(3);
        d->comboBoxOctave->setCurrentIndex(2);
        d->comboBoxPeakHold->setCurrentIndex(2);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(f.w->isSetupPending());
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{}); // not before the tick

        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 6, le32({1, 3, 0, 3, 2, 2, 0, 0}))}));
        QVERIFY(!f.w->isSetupPending());
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("Volt"));
        QCOMPARE(f.ui().labelSubSumUnit->text(), QStringLiteral("Volt"));
        QCOMPARE(f.ui().pushButtonCh2YUnit->text(), QStringLiteral("dBu"));
        QCOMPARE(f.ui().labelCh1Weighting->text(), QStringLiteral("C-Wtd"));
        QCOMPARE(f.ui().pushButtonCh1YMax->text(), QStringLiteral("15")); // Line in, first line range
        QCOMPARE(f.ui().pushButtonCh1YMin->text(), QStringLiteral("-25"));
        QCOMPARE(f.ui().labelXGrid3->text(), QStringLiteral("63")); // 2/3 octave row
        QVERIFY(f.ui().labelXGrid2->isHidden());
        QCOMPARE(f.w->channelGraph(2)->octave(), 2);
        QVERIFY(f.w->channelGraph(1)->isActive());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{}); // once only
    }

    // Close (or Escape): nothing sent, nothing changed; the next opening shows the window's
    // values again, and the graphs are active again with their bars cleared.
    void closeSendsNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void closeSendsNothing() {
        QFETCH(bool, escape);
        RtaFixture f;
        f.barsPacket(1, QList<int>(62, 30), "", 1);
        f.ui().pushButtonSet->click();
        ovkFormRtaSetup* d = f.w->setupDialogView();
        d->comboBoxOctave->setCurrentIndex(3);
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        QCOMPARE(f.w->setupValues()[RtaOctave], 1);
        QVERIFY(f.w->channelGraph(1)->isActive());
        QCOMPARE(f.w->channelGraph(1)->bar(0).top, 0); // cleared
        QCOMPARE(f.w->channelGraph(1)->bar(0).bottom, 0);
        f.ui().pushButtonSet->click();
        QCOMPARE(d->comboBoxOctave->currentIndex(), 1);
        d->hide();
    }
};

QTEST_MAIN(TstRtaWindowSetup)
#include "tst_rtawindowsetup.moc"

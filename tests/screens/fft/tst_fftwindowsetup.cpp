// The FFT setup dialog and the setup road: the lists (the range list from the narrowest span
// to the widest), the rows it opens on, what Ok leaves behind (never a value outside its list),
// Close and Escape, and the road through the window: Set, Ok, (2, 6) with the eight values at
// the next tick, the labels and axes relabelled, and the range keys stepping from the new range.

#include "fftwindowfixture.h"

#include "screens/fft/ovkformfftsetup.h"
#include "screens/fft/ovkframefft.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QStringList itemsOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

class TstFftWindowSetup : public QObject {
    Q_OBJECT

  private slots:
    void listsHoldTheChoices() {
        initSharedResources();
        QWidget main;
        auto* window = new QWidget(&main);
        ovkFormFftSetup dialog(window);
        QCOMPARE(itemsOf(dialog.comboBoxFreqRange).first(), QStringLiteral("0.2~78.2Hz"));
        QCOMPARE(itemsOf(dialog.comboBoxFreqRange).last(), QStringLiteral("46.9~20.0KHz"));
        QCOMPARE(dialog.comboBoxFreqRange->count(), 13);
        QCOMPARE(itemsOf(dialog.comboBoxResTime),
                 (QStringList{"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"}));
        QCOMPARE(itemsOf(dialog.comboBoxWeighting),
                 (QStringList{"Flat", "A Weighting", "B Weighting", "C Weighting"}));
        QCOMPARE(dialog.labelUnit->text(), QStringLiteral("Unit (Peak)"));
        QCOMPARE(dialog.labelFreqRange->text(), QStringLiteral("Frequency Range"));
        QCOMPARE(dialog.label->text(), QStringLiteral("FFT SETUP"));
        QCOMPARE(dialog.comboBoxUnit->count(), 0); // filled when values are loaded
        QCOMPARE(dialog.size(), QSize(382, 146));
    }

    // The road opens on row 12 - FreqRange and on the window's unit; Ok sends at the next tick.
    void okSendsAndAppliesAtTheNextTick() {
        FftOpenerState s;
        s.settings[FftInputSource] = 1;
        s.settings[FftUnit] = 3;
        FftFixture f(s);
        // The file's [Setup] Unit is not what the window shows; the list follows the window.
        QVERIFY(f.w->settings()->setInt("Setup", "Unit", 1) == 1);
        f.ui().pushButtonSet->click();
        ovkFormFftSetup* d = f.w->setupDialogView();
        QVERIFY(d->isVisible());
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QCOMPARE(d->comboBoxFreqRange->currentIndex(), 12);
        QCOMPARE(d->comboBoxFreqRange->currentText(), QStringLiteral("46.9~20.0KHz"));
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("Volt"));
        QCOMPARE(Notices::regions(), QList<int>{5});

        d->comboBoxFreqRange->setCurrentIndex(0); // "0.2~78.2Hz"
        d->comboBoxResTime->setCurrentIndex(2);
        d->comboBoxWeighting->setCurrentIndex(3);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>()); // nothing before the tick
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 6, le32({1, 3, 12, 3, 2, 0, 0, 0}))}));
        QCOMPARE(f.w->setupValues()[FftFreqRange], 12);
        QCOMPARE(f.ui().lineEditRange->text(), QStringLiteral("0.2~78.2Hz"));
        QCOMPARE(f.ui().labelSubSumWeighting->text(), QStringLiteral("C-Wtd"));
        QCOMPARE(f.ui().pushButtonXPage2->text(), QStringLiteral("58.6Hz"));
        QVERIFY(f.w->channelGraph(1)->isActive());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>()); // each showing is handled once

        // The range keys step from the range the dialog chose, not from a stale "[Setup]" key.
        f.ui().pushButtonRangeUp->click();
        QCOMPARE(f.w->setupValues()[FftFreqRange], 11);
        QCOMPARE(f.w->settings()->getInt("Setup", "FreqRange", -1), 11);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 22)}));
    }

    // The Line-in unit row follows the window's Unit also where the file's key cannot be read.
    void unitRowFollowsTheWindowWithoutAReadableKey() {
        FftOpenerState s;
        s.settings[FftInputSource] = 1;
        s.settings[FftUnit] = 2;
        FftFixture f(s);
        QCOMPARE(f.w->settings()->setValue("Setup", "Unit", "abc"), 1);
        f.ui().pushButtonSet->click();
        ovkFormFftSetup* d = f.w->setupDialogView();
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBV"));
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 6, le32({1, 2, 0, 1, 0, 0, 0, 0}))}));
    }

    // Mic in offers dB SPL alone, whether the user picks it in the dialog (the Unit list is
    // rebuilt) or the dialog opens on it whatever Unit the window held (settings and result
    // files check each value on its own, so Mic in with Volt can reach the window): Ok sends
    // Unit 0.
    void micInSendsDbSpl_data() {
        QTest::addColumn<int>("source"); // the window's input source and unit
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("pickMicIn");
        QTest::newRow("Mic in picked in the dialog") << 1 << 2 << true;
        QTest::newRow("opens on Mic in with Volt") << 0 << 3 << false;
    }
    void micInSendsDbSpl() {
        QFETCH(int, source);
        QFETCH(int, unit);
        QFETCH(bool, pickMicIn);
        FftOpenerState s;
        s.settings[FftInputSource] = source;
        s.settings[FftUnit] = unit;
        FftFixture f(s);
        f.ui().pushButtonSet->click();
        ovkFormFftSetup* d = f.w->setupDialogView();
        if (pickMicIn) {
            d->comboBoxInputSource->setCurrentIndex(0);
            emit d->comboBoxInputSource->activated(0);
        }
        QCOMPARE(itemsOf(d->comboBoxUnit), QStringList{"dB SPL"});
        QCOMPARE(d->comboBoxUnit->currentIndex(), 0);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 6, le32({0, 0, 0, 1, 0, 0, 0, 0}))}));
        QCOMPARE(f.w->setupValues()[FftUnit], 0);
        QCOMPARE(f.ui().pushButtonCh1YUnit->text(), QStringLiteral("dBS"));
    }

    // A list without a selection keeps the window's value: every value sent is in range.
    void aListWithoutSelectionKeepsTheWindowsValue() {
        FftOpenerState s;
        s.settings[FftFreqRange] = 4;
        s.settings[FftPeakHold] = 3;
        FftFixture f(s);
        f.ui().pushButtonSet->click();
        ovkFormFftSetup* d = f.w->setupDialogView();
        d->comboBoxFreqRange->setCurrentIndex(-1);
        d->comboBoxPeakHold->setCurrentIndex(-1);
        d->comboBoxUnit->setCurrentIndex(-1);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 6, le32({0, 0, 4, 1, 0, 3, 0, 0}))}));
    }

    void closeAndEscapeSendNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void closeAndEscapeSendNothing() {
        QFETCH(bool, escape);
        FftFixture f;
        // A previous Ok must not count for this showing.
        f.ui().pushButtonSet->click();
        QTest::mouseClick(f.w->setupDialogView()->pushButtonOk, Qt::LeftButton);
        f.tick();
        f.probe.take();

        f.ui().pushButtonSet->click();
        ovkFormFftSetup* d = f.w->setupDialogView();
        d->comboBoxWeighting->setCurrentIndex(0);
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QVERIFY(!d->isAccepted());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>());
        QCOMPARE(f.w->setupValues()[FftWeighting], 1);
        QVERIFY(f.w->channelGraph(1)->isActive());
        QVERIFY(f.w->channelGraph(2)->isActive());
    }

    // Confirming applies, writes no file and sets no key of the settings image.
    void okWritesNoSetupKey() {
        FftFixture f;
        f.ui().pushButtonSet->click();
        f.w->setupDialogView()->comboBoxSubSum->setCurrentIndex(1);
        QTest::mouseClick(f.w->setupDialogView()->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(f.w->settings()->getInt("Setup", "SubSum", -1), 0);
        QCOMPARE(pictureOf(f.ui().pushButtonSubSum), picture("077.bmp"));
        f.ui().pushButtonSubSum->click();
        QCOMPARE(f.title->text(), QStringLiteral("CH2-CH1"));
    }
};

QTEST_MAIN(TstFftWindowSetup)
#include "tst_fftwindowsetup.moc"

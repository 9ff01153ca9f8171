// The level meter window on the measurement frame: every key's command against the fake
// instrument, the setup dialog's round trip through the settings file, the channel layouts, the
// clip indicator, what leaving the screen writes, and the values the opener hands over.

#include "meterwindowfixture.h"
#include "savecounter.h"

#include "generator/sgtables.h"
#include "screens/common/generatorstrip.h"
#include "widgets/formclip.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {

// True when the widget's background shows the picture (compared by pixels).
bool shows(const QWidget* w, const char* name) {
    // QImage equality compares size, format and every pixel, so this holds even when the window
    // loaded its own copy of the same file. A widget with no textured brush yields a null image
    // and does not match a picture that loads.
    return w->palette().brush(w->backgroundRole()).texture().toImage() ==
           QPixmap(imagePath(QString::fromLatin1(name))).toImage();
}

// Names the keys a data row can press. The trailing digit on the last four is the channel whose
// readout owns the key, as keyOf resolves it.
enum Key { Set, Op, Mute, Sg, LevelUp, LevelDown, FreqUp, FreqDown, RangeUp1, RangeDown2, Max1, Unit2 };

// The first eight keys come from the window's own form. The last four are looked up on readout 1
// or readout 2 each time, so they follow whatever readouts the fixture built.
QPushButton* keyOf(MeterFixture& f, Key k) {
    const Ui_FormMeter& u = f.ui();
    switch (k) {
    case Set:
        return u.pushButtonSet;
    case Op:
        return u.pushButtonOp;
    case Mute:
        return u.pushButtonMute;
    case Sg:
        return u.pushButtonSG;
    case LevelUp:
        return u.pushButtonSGdBUp;
    case LevelDown:
        return u.pushButtonSGdBDown;
    case FreqUp:
        return u.pushButtonSGFreqUp;
    case FreqDown:
        return u.pushButtonSGFreqDown;
    case RangeUp1:
        return f.readout(1)->form().pushButtondBRangeUp;
    case RangeDown2:
        return f.readout(2)->form().pushButtondBRangeDown;
    case Max1:
        return f.readout(1)->form().pushButtonRmsMax;
    case Unit2:
        return f.readout(2)->form().pushButtonUnit;
    }
    // Reached only when k is none of the enumerators.
    return nullptr;
}

// Builds the command a readout key is expected to send: 5 and the key's code as for the other
// keys, the channel packed by le32 as the payload, and 16 as the fourth field. For example,
// lengthSixteen(68, 2) is channel 2's range-down.
Cmd lengthSixteen(int code, int channel) {
    return Cmd{5, code, le32({channel}), 16};
}

} // namespace

// QTest stores every column value in a QVariant, so Key must be a registered metatype before
// addColumn<Key> and QFETCH can use it.
Q_DECLARE_METATYPE(Key)

class TstMeterWindow : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls initTestCase once before the first test function, so initSharedResources runs a
    // single time for the whole class.
    void initTestCase() { initSharedResources(); }

    // ---- keys ----

    void keys_data() {
        // The columns are: the key to press, the level index placed in the opening's sg[4], the
        // commands the probe must hold afterwards, and the regions Notices must have recorded.
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("level"); // the generator level before the key
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::addColumn<QList<int>>("regions");
        // Set only opens the setup dialog. The expected command list is empty, and region 5 is the
        // one notice.
        QTest::newRow("Set sends nothing") << Set << 2 << QList<Cmd>{} << QList<int>{5};
        QTest::newRow("Op") << Op << 2 << QList<Cmd>{cmd(5, 3)} << QList<int>{6};
        QTest::newRow("Mute") << Mute << 2 << QList<Cmd>{cmd(5, 8)} << QList<int>{6};
        QTest::newRow("SG") << Sg << 2 << QList<Cmd>{cmd(5, 96)} << QList<int>{7};
        QTest::newRow("level up") << LevelUp << 2 << QList<Cmd>{cmd(5, 36)} << QList<int>{7};
        // Index 0 is the top of the level list (see levelKeysStopAtTheEndsOfTheirList), yet the
        // key still sends its command.
        QTest::newRow("level up at the top still sends")
            << LevelUp << 0 << QList<Cmd>{cmd(5, 36)} << QList<int>{7};
        QTest::newRow("level down") << LevelDown << 2 << QList<Cmd>{cmd(5, 37)} << QList<int>{7};
        // For the default waveform, index 44 shows "-40 dBu", the bottom of the list.
        QTest::newRow("level down at -40 dBu still sends")
            << LevelDown << 44 << QList<Cmd>{cmd(5, 37)} << QList<int>{7};
        QTest::newRow("frequency up") << FreqUp << 2 << QList<Cmd>{cmd(5, 38)} << QList<int>{7};
        QTest::newRow("frequency down") << FreqDown << 2 << QList<Cmd>{cmd(5, 39)} << QList<int>{7};
        // The readout keys carry their channel under a header length of 16.
        QTest::newRow("channel 1 range up")
            << RangeUp1 << 2 << QList<Cmd>{lengthSixteen(67, 1)} << QList<int>{};
        // The readout keys report no notice regions, unlike the window's keys above.
        QTest::newRow("channel 2 range down")
            << RangeDown2 << 2 << QList<Cmd>{lengthSixteen(68, 2)} << QList<int>{};
        // Max and unit keys follow the same pattern, with codes 69 and 70 and their readout's
        // channel.
        QTest::newRow("channel 1 Max") << Max1 << 2 << QList<Cmd>{lengthSixteen(69, 1)} << QList<int>{};
        QTest::newRow("channel 2 unit") << Unit2 << 2 << QList<Cmd>{lengthSixteen(70, 2)} << QList<int>{};
    }
    // Each row builds a fresh fixture, so commands and notices from earlier rows cannot leak in.
    // probe.take() is used elsewhere to drop earlier traffic, so here it returns only what the
    // click and the fixture's start produced.
    void keys() {
        QFETCH(Key, key);
        QFETCH(int, level);
        QFETCH(QList<Cmd>, sent);
        QFETCH(QList<int>, regions);
        MeterOpening opening;
        // sg[4] is the level index the generator strip starts from.
        // levelKeysStopAtTheEndsOfTheirList reads it back through generatorStrip()->level().
        opening.sg[4] = level;
        MeterFixture f(opening);
        // click() emits the button's signals directly. This works although formsAsBuilt shows
        // every button has Qt::NoFocus.
        keyOf(f, key)->click();
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(Notices::regions(), regions);
    }

    // Lower indexes are louder. For sine, index 2 moves up to 1 and shows "3 dBu", and index 0 is
    // the top at "4 dBu". The bottom depends on the waveform: 44 for waveform 1, but 40 for
    // waveforms 2 and 5.
    void levelKeysStopAtTheEndsOfTheirList_data() {
        QTest::addColumn<int>("waveform");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("text");
        QTest::newRow("sine up from 2") << 1 << 2 << false << 1 << "3 dBu";
        QTest::newRow("sine up at 0") << 1 << 0 << false << 0 << "4 dBu";
        QTest::newRow("sine down at 44") << 1 << 44 << true << 44 << "-40 dBu";
        QTest::newRow("triangle down at 40") << 2 << 40 << true << 40 << "-40 dBu";
        // Pink starts one step above its bottom, so the key moves it from 39 to 40, the same "-40
        // dBu" that sine reaches only at 44.
        QTest::newRow("pink down from 39") << 5 << 39 << true << 40 << "-40 dBu";
    }
    void levelKeysStopAtTheEndsOfTheirList() {
        QFETCH(int, waveform);
        QFETCH(int, level);
        QFETCH(bool, down);
        QFETCH(int, after);
        QFETCH(QString, text);
        MeterOpening opening;
        opening.sg[0] = waveform;
        opening.sg[4] = level;
        MeterFixture f(opening);
        // The expected command is the same whether or not the level moves, matching the "still
        // sends" rows of keys_data.
        keyOf(f, down ? LevelDown : LevelUp)->click();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(5, down ? 37 : 36)});
        QCOMPARE(f.w->generatorStrip()->level(), after);
        QCOMPARE(f.ui().lineEditSGdB->text(), text);
        // The store's Setup1 changes only when the level actually moved. "sine up from 2" writes
        // 1. "sine up at 0" leaves the 2 the store already held, because the opening's sg[4] is
        // not written into the store.
        QCOMPARE(f.w->settings()->getInt("SG", "Setup1", -1), after != level ? after : 2);
    }

    // The Mute key turns the generator on. The picture, the window flag, the in-memory [SG] Status
    // and the panel all change together, and two notices follow: kind 0 carrying the status, then
    // kind 1 for region 6.
    void muteShowsTheNewStatusAndReportsTwice() {
        MeterFixture f;
        QVERIFY(shows(f.ui().pushButtonMute, "399.bmp")); // entering shows the generator Off
        f.ui().pushButtonMute->click();
        QVERIFY(shows(f.ui().pushButtonMute, "400.bmp"));
        QVERIFY(f.w->isSGOn());
        QCOMPARE(f.w->settings()->getInt("SG", "Status", -1), 0);
        QCOMPARE(f.w->generatorPanel()->isStatusOff(), 0);
        QCOMPARE(Notices::kinds(), (QList<int>{0, 1}));
        QCOMPARE(Notices::list.first().sgStatus, 0);
        QCOMPARE(Notices::list.last().region, 6);
        // fileKey reads the file on disk, while settings() reads the store. The still-1 value on
        // disk shows that the click touched only the store.
        QCOMPARE(f.fileKey("SG", "Status"), 1); // in memory only
    }

    // While stopped, both readouts keep their range keys locked. Starting the run unlocks both and
    // reports runState 1 in the first notice; stopping locks them again and restores the stopped
    // picture.
    void opLocksTheRangeKeysWhileStopped() {
        MeterFixture f;
        QVERIFY(shows(f.ui().pushButtonOp, "397.bmp"));
        QCOMPARE(f.readout(1)->isRangeLocked(), 1);
        f.ui().pushButtonOp->click();
        QVERIFY(f.w->isRunning());
        QVERIFY(shows(f.ui().pushButtonOp, "398.bmp"));
        QCOMPARE(f.readout(1)->isRangeLocked(), 0);
        QCOMPARE(f.readout(2)->isRangeLocked(), 0);
        QCOMPARE(Notices::list.first().kind, 0);
        QCOMPARE(Notices::list.first().runState, 1);
        f.ui().pushButtonOp->click();
        QCOMPARE(f.readout(2)->isRangeLocked(), 1);
        QVERIFY(shows(f.ui().pushButtonOp, "397.bmp"));
    }

    // Opening the generator panel deactivates both readouts. The panel's Ok does not send at once:
    // the values go out on the next tick, the readouts come back, and a second tick sends nothing,
    // so the send happens only once.
    void generatorPanelOkSendsItsValuesOnTheNextTick() {
        MeterFixture f;
        f.ui().pushButtonSG->click();
        ovkFormSG* panel = f.w->generatorPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(!f.readout(1)->isActive());
        QVERIFY(!f.readout(2)->isActive());
        // Drops the command the SG key itself sent (code 96 in keys_data), so only the Ok's
        // command is compared.
        f.probe.take();
        // Taken before Ok so the expected payload is exactly what the panel held when it was
        // accepted.
        const SgSettings chosen = panel->currentSettings();
        QTest::mouseClick(panel->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(5, 41, chosen.toBytes())}));
        QVERIFY(f.readout(1)->isActive());
        QVERIFY(f.readout(2)->isActive());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
    }

    // ---- the setup dialog ----

    void setupOkSendsAndWritesTheChoices() {
        // f.setup() returns the dialog object before Set is clicked. The same object is shown
        // again on each later Set, as the reopen steps below rely on.
        MeterFixture f;
        ovkFormMeterSetup* d = f.setup();
        f.ui().pushButtonSet->click();
        QVERIFY(d->isVisible());
        QVERIFY(f.w->isAnyDialogVisible());
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the
        // dialog rebuild the unit list for Line in. That list has three items.
        d->comboBoxInputSource->setCurrentIndex(1);
        emit d->comboBoxInputSource->activated(1);
        QCOMPARE(d->comboBoxUnit->count(), 3);
        // Volt is item 2 of the Line in list but is written and sent as 3. Line in units are
        // stored from 1 (dBu=1, dBV=2, Volt=3), as setupListsFromTheFile also shows.
        d->comboBoxUnit->setCurrentIndex(d->comboBoxUnit->findText(QStringLiteral("Volt")));
        // "1 sec(S)", "C Weighting" and "4 sec" are each the fourth item (index 3) of their lists,
        // which is why the file check below expects 3 for all but InputSource.
        d->comboBoxResTime->setCurrentIndex(d->comboBoxResTime->findText(QStringLiteral("1 sec(S)")));
        d->comboBoxWeighting->setCurrentIndex(d->comboBoxWeighting->findText(QStringLiteral("C Weighting")));
        d->comboBoxPeakHoldTime->setCurrentIndex(d->comboBoxPeakHoldTime->findText(QStringLiteral("4 sec")));
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        // The dialog saved at its Ok; the window sends at its next tick.
        for (const char* key : {"InputSource", "ResTime", "Weighting", "PeakHoldTime"})
            QCOMPARE(f.fileKey("Setup", key), key == QByteArray("InputSource") ? 1 : 3);
        // The stored unit is 3, the Line in numbering of Volt, not its list index 2.
        QCOMPARE(f.fileKey("Setup", "Unit"), 3);
        f.tick();
        // The payload order is input source, unit, response time, weighting, peak hold time. Here
        // that gives {1, 3, 3, 3, 3}.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(5, 6, le32({1, 3, 3, 3, 3}))}));
        QCOMPARE(f.w->unitValue(), 3);
        // Only after the tick does the window take the new values: the weighting label, the unit
        // label, and the unit key, which is shown under Line in
        // (setupOkClampsTheRangeToTheNewInput shows it hidden under Mic in).
        QCOMPARE(f.ui().labelCh1Weighting->text(), QStringLiteral("C-Wtd"));
        QCOMPARE(f.readout(1)->form().labelUnit->text(), QStringLiteral("Volt"));
        QVERIFY(!f.readout(1)->form().pushButtonUnit->isHidden());
        QVERIFY(f.readout(2)->isActive());
    }

    void setupEndedWithoutOkSendsAndWritesNothing_data() {
        // The columns are whether an Ok completed in an earlier showing, and whether this showing
        // ends with Escape instead of Close.
        QTest::addColumn<bool>("okBefore"); // an Ok in an earlier showing
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false << false;
        QTest::newRow("Escape") << false << true;
        QTest::newRow("Escape after an earlier Ok") << true << true;
        QTest::newRow("Close after an earlier Ok") << true << false;
    }
    void setupEndedWithoutOkSendsAndWritesNothing() {
        QFETCH(bool, okBefore);
        QFETCH(bool, escape);
        MeterFixture f;
        ovkFormMeterSetup* d = f.setup();
        // With okBefore, a full round (Ok, tick, drain) happens first. Its default choices are
        // written, so the snapshot below already holds them.
        if (okBefore) {
            f.ui().pushButtonSet->click();
            QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
            f.tick();
            f.probe.take();
        }
        // Taken after any earlier round, so the comparison below covers only this showing.
        const QByteArray before = f.fileBytes();
        f.ui().pushButtonSet->click();
        // Edits made in the dialog but never accepted, including the unit list rebuild that
        // activated triggers.
        d->comboBoxWeighting->setCurrentIndex(2);
        d->comboBoxInputSource->setCurrentIndex(1);
        emit d->comboBoxInputSource->activated(1);
        // Escape goes to the dialog itself, Close through its button. Both must end the showing
        // the same way.
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QVERIFY(!d->isAccepted());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        // The file must match byte for byte, not just key for key.
        QCOMPARE(f.fileBytes(), before);
        // Nothing may be queued for a later tick either.
        QVERIFY(!f.w->isSetupPending());
        // The readouts of the shown channels are active again and Set lost its focus.
        QVERIFY(f.readout(1)->isActive());
        QVERIFY(!f.ui().pushButtonSet->hasFocus());
        // The next showing starts from the file again.
        f.ui().pushButtonSet->click();
        QCOMPARE(d->comboBoxWeighting->currentIndex(), 0);
        QCOMPARE(d->comboBoxInputSource->currentIndex(), 0);
        QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
    }

    // The unit list follows the input source; a hand-edited value outside its list shows the
    // list's first item, and Ok then sends that item, never -1.
    void setupListsFromTheFile_data() {
        // key and value are written into the file before Set. units is the unit list the dialog
        // must show. sent and written are the five values, in payload order, that Ok must send and
        // store.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<QList<int>>("written");
        const QStringList mic{"dB SPL"};
        const QStringList line{"dBu", "dBV", "Volt"};
        // Weighting=0 is written unchanged, so this row checks the untouched file: Mic in, unit 0,
        // "125 ms(F)" as 1, Flat, "0.5 sec".
        QTest::newRow("defaults") << QByteArray("Weighting") << QByteArray("0") << mic
                                  << QList<int>{0, 0, 1, 0, 0} << QList<int>{0, 0, 1, 0, 0};
        // Under Mic in, the list has only "dB SPL", so a stored unit of 2 is replaced by 0 in both
        // the command and the file.
        QTest::newRow("Mic in ignores a stored unit")
            << QByteArray("Unit") << QByteArray("2") << mic << QList<int>{0, 0, 1, 0, 0}
            << QList<int>{0, 0, 1, 0, 0};
        // An input source outside {0, 1} falls back to Mic in, and that 0 is written back on Ok.
        QTest::newRow("input source 7 shows Mic in")
            << QByteArray("InputSource") << QByteArray("7") << mic << QList<int>{0, 0, 1, 0, 0}
            << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("input source -1 shows Mic in")
            << QByteArray("InputSource") << QByteArray("-1") << mic << QList<int>{0, 0, 1, 0, 0}
            << QList<int>{0, 0, 1, 0, 0};
        // An out-of-list response time shows the list's first item, "35 ms", so Ok sends and
        // writes 0 rather than the default 1.
        QTest::newRow("response time 9 shows 35 ms")
            << QByteArray("ResTime") << QByteArray("9") << mic << QList<int>{0, 0, 0, 0, 0}
            << QList<int>{0, 0, 0, 0, 0};
        // Non-numeric text in the file reads as the first weighting, Flat.
        QTest::newRow("weighting text shows Flat") << QByteArray("Weighting") << QByteArray("abc") << mic
                                                   << QList<int>{0, 0, 1, 0, 0} << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("peak hold -3 shows 0.5 sec") << QByteArray("PeakHoldTime") << QByteArray("-3") << mic
                                                    << QList<int>{0, 0, 1, 0, 0} << QList<int>{0, 0, 1, 0, 0};
        // Two file edits in one row. The newline splits them in the loop below, and the unit is
        // set before Line in is chosen.
        QTest::newRow("Line in, unit 2") << QByteArray("Unit=2\nInputSource") << QByteArray("1") << line
                                         << QList<int>{1, 2, 1, 0, 0} << QList<int>{1, 2, 1, 0, 0};
        // Line in units run from 1 to 3, so both 0 and 4 show the first item, dBu, and Ok sends
        // and writes 1.
        QTest::newRow("Line in, unit 0 shows dBu")
            << QByteArray("Unit=0\nInputSource") << QByteArray("1") << line << QList<int>{1, 1, 1, 0, 0}
            << QList<int>{1, 1, 1, 0, 0};
        QTest::newRow("Line in, unit 4 shows dBu")
            << QByteArray("Unit=4\nInputSource") << QByteArray("1") << line << QList<int>{1, 1, 1, 0, 0}
            << QList<int>{1, 1, 1, 0, 0};
    }
    void setupListsFromTheFile() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QStringList, units);
        QFETCH(QList<int>, sent);
        QFETCH(QList<int>, written);
        MeterFixture f;
        // "Unit=2\nInputSource" edits two lines: the unit first, then the input source.
        const QList<QByteArray> lines = (key + "=" + value).split('\n');
        for (const QByteArray& line : lines) {
            const int eq = int(line.indexOf('='));
            f.editFile(line.left(eq), line.mid(eq + 1));
        }
        // The window must reread the edited file before Set, or the dialog would start from the
        // fixture's original values.
        QCOMPARE(f.w->reloadSettings(), 1);
        f.ui().pushButtonSet->click();
        ovkFormMeterSetup* d = f.setup();
        QStringList shown;
        for (int i = 0; i < d->comboBoxUnit->count(); ++i)
            shown << d->comboBoxUnit->itemText(i);
        QCOMPARE(shown, units);
        for (QComboBox* box : {d->comboBoxInputSource, d->comboBoxUnit, d->comboBoxResTime,
                               d->comboBoxWeighting, d->comboBoxPeakHoldTime})
            QVERIFY(box->currentIndex() >= 0);
        QTest::mouseClick(d->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()),
                 (QList<Cmd>{cmd(5, 6, le32({sent[0], sent[1], sent[2], sent[3], sent[4]}))}));
        // The key order matches the payload order, so written[i] lines up with sent[i].
        const char* keys[] = {"InputSource", "Unit", "ResTime", "Weighting", "PeakHoldTime"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.fileKey("Setup", keys[i]), written[i]);
    }

    // Moving over the open input list rebuilds the unit list from the source still chosen.
    void highlightingTheInputListRebuildsTheUnits() {
        MeterFixture f;
        ovkFormMeterSetup* d = f.setup();
        f.ui().pushButtonSet->click();
        d->comboBoxInputSource->setCurrentIndex(1);
        emit d->comboBoxInputSource->activated(1);
        d->comboBoxUnit->setCurrentIndex(2);
        emit d->comboBoxInputSource->highlighted(0);
        QCOMPARE(d->comboBoxUnit->count(), 3);
        QCOMPARE(d->comboBoxUnit->currentText(), QStringLiteral("dBu"));
        QTest::mouseClick(d->pushButtonClose, Qt::LeftButton);
    }

    void setupOkClampsTheRangeToTheNewInput() {
        MeterOpening o;
        // settings[] follows the payload order. Here the input source and unit are both 1: Line
        // in, dBu.
        o.settings[0] = 1;
        o.settings[1] = 1;
        o.range = 3;
        MeterFixture f(o);
        QCOMPARE(f.readout(1)->range(), 3);
        f.ui().pushButtonSet->click();
        // Mic in's highest range is 2, so the range of 3 opened under Line in cannot stay.
        f.setup()->comboBoxInputSource->setCurrentIndex(0);
        emit f.setup()->comboBoxInputSource->activated(0);
        QTest::mouseClick(f.setup()->pushButtonOk, Qt::LeftButton);
        f.tick();
        // Choosing Mic in also resets the unit to 0, as the Mic in list has one item.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(5, 6, le32({0, 0, 1, 0, 0}))}));
        // The clamp reaches the window's value and both readouts. The unit key hides because Mic
        // in has a single unit.
        QCOMPARE(f.w->rangeValue(), 2);
        QCOMPARE(f.readout(1)->range(), 2);
        QCOMPARE(f.readout(2)->range(), 2);
        QVERIFY(f.readout(1)->form().pushButtonUnit->isHidden());
    }

    // ---- the opener's values ----

    void rangeIsClampedToTheInput_data() {
        // The highest range is 2 under Mic in and 3 under Line in. For example, 5 under Line in
        // shows 3, and a negative value shows 0.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("shown");
        QTest::newRow("5 under Mic in") << 0 << 5 << 2;
        QTest::newRow("5 under Line in") << 1 << 5 << 3;
        QTest::newRow("255 under Line in") << 1 << 255 << 3;
        QTest::newRow("2 under Mic in") << 0 << 2 << 2;
        QTest::newRow("negative") << 1 << -1 << 0;
    }
    void rangeIsClampedToTheInput() {
        QFETCH(int, input);
        QFETCH(int, range);
        QFETCH(int, shown);
        MeterOpening o;
        o.settings[0] = input;
        o.settings[1] = input;
        o.range = range;
        MeterFixture f(o);
        QCOMPARE(f.w->rangeValue(), shown);
        QCOMPARE(f.readout(1)->range(), shown);
        QCOMPARE(f.readout(2)->range(), shown);
    }

    // The opening's weighting 2 shows as "B-Wtd". setDeviceSettings then passes 2 for the input
    // source and 4 for everything else, all outside their lists, so the values and labels keep
    // what was shown before.
    void settingsOutsideTheirListsKeepWhatIsShown() {
        MeterOpening o;
        o.settings[3] = 2;
        MeterFixture f(o);
        QCOMPARE(f.ui().labelCh2Weighting->text(), QStringLiteral("B-Wtd"));
        f.w->setDeviceSettings(2, 4, 4, 4, 4);
        QCOMPARE(f.w->inputSourceValue(), 0);
        QCOMPARE(f.w->unitValue(), 0);
        QCOMPARE(f.w->weightingValue(), 2);
        QCOMPARE(f.ui().labelCh1Weighting->text(), QStringLiteral("B-Wtd"));
        // Unit 7 is in neither unit list, so the unit stays 0 and readout 1 keeps "dB SPL".
        f.w->setUnit(7);
        QCOMPARE(f.w->unitValue(), 0);
        QCOMPARE(f.readout(1)->form().labelUnit->text(), QStringLiteral("dB SPL"));
    }

    // Texts that come from packets are set on labels in PlainText format, so markup shows
    // literally.
    void textsFromPacketsStayPlainAndInTheirField() {
        MeterFixture f;
        f.w->setCh1PdBText(QStringLiteral("<b>-3</b>"));
        f.w->setPhaseText(QStringLiteral("<i>45"));
        // Twelve bytes with no terminating NUL. Every field fed from it shows only the first ten
        // characters, "ABCDEFGHIJ", so reading stops at the field width, not at a NUL.
        const char noNul[12] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
        // The first text lands on readout 1's range-down key and the second on readout 2's
        // range-up key, as the checks below show.
        f.w->setRangeButtonTexts(noNul, "+10");
        f.w->setCh2Rms(noNul, 1);
        for (QLabel* l : {f.ui().labelCh1PdB, f.ui().labelCh2PdB, f.ui().labelCh1P2PdB, f.ui().labelCh2P2PdB,
                          f.ui().labelPhase, f.readout(1)->form().labelRms, f.readout(1)->form().labelMaxRms})
            QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(f.ui().labelCh1PdB->text(), QStringLiteral("<b>-3</b>"));
        QCOMPARE(f.readout(1)->form().pushButtondBRangeDown->text(), QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(f.readout(2)->form().pushButtondBRangeUp->text(), QStringLiteral("+10"));
        QCOMPARE(f.readout(2)->form().labelRms->text(), QStringLiteral("ABCDEFGHIJ"));
    }

    // ---- layouts ----

    void channelLayouts_data() {
        // The visible string holds four digits per channel (region, host, tag, readout), with a
        // space between the channels. The active string holds one digit per readout. pictures
        // names each host's background, and "-" skips the check.
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        QTest::addColumn<QRect>("region1");
        QTest::addColumn<QRect>("region2");
        QTest::addColumn<QRect>("gap");
        QTest::addColumn<QString>("visible"); // region1, host1, tag1, readout1, the same for 2
        QTest::addColumn<QString>("active");  // readouts
        QTest::addColumn<QString>("pictures");
        // With both channels shown, each region is 116 pixels tall and the 10-pixel gap sits
        // between them at y 116.
        QTest::newRow("both") << true << true << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116)
                              << QRect(0, 116, 324, 10) << "1111 1111"
                              << "11"
                              << "001.bmp 001.bmp";
        // A channel shown alone takes a 230-pixel region. The gap moves to y 234, and the other
        // channel's four widgets are all hidden.
        QTest::newRow("channel 1 alone")
            << true << false << QRect(0, 0, 350, 230) << QRect() << QRect(0, 234, 324, 10) << "1111 0000"
            << "10"
            << "1002.bmp -";
        QTest::newRow("channel 2 alone")
            << false << true << QRect() << QRect(0, 0, 350, 230) << QRect(0, 234, 324, 10) << "0000 1111"
            << "01"
            << "- 1002.bmp";
        // With neither channel chosen, the two-region layout stays, but both readouts are hidden
        // and inactive, and their regions still show their hosts and tags.
        QTest::newRow("neither") << false << false << QRect(0, 0, 350, 116) << QRect(0, 126, 350, 116)
                                 << QRect(0, 116, 324, 10) << "1110 1110"
                                 << "00"
                                 << "001.bmp 001.bmp";
    }
    void channelLayouts() {
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(QRect, region1);
        QFETCH(QRect, region2);
        QFETCH(QRect, gap);
        QFETCH(QString, visible);
        QFETCH(QString, active);
        QFETCH(QString, pictures);
        MeterOpening o;
        o.ch1 = ch1;
        o.ch2 = ch2;
        MeterFixture f(o);
        const Ui_FormMeter& u = f.ui();
        // isVisibleTo(window()) checks visibility against the top-level widget, so the result
        // holds whether or not the window is on screen.
        auto bit = [](const QWidget* w) {
            return w->isVisibleTo(w->window()) ? QLatin1Char('1') : QLatin1Char('0');
        };
        QString v;
        for (const QWidget* w : {static_cast<QWidget*>(u.frameRegion1), u.widgetCh1,
                                 static_cast<QWidget*>(u.frameCh1Y), static_cast<QWidget*>(f.readout(1))})
            v += bit(w);
        v += QLatin1Char(' ');
        for (const QWidget* w : {static_cast<QWidget*>(u.frameRegion2), u.widgetCh2,
                                 static_cast<QWidget*>(u.frameCh2Y), static_cast<QWidget*>(f.readout(2))})
            v += bit(w);
        QCOMPARE(v, visible);
        QCOMPARE(QStringLiteral("%1%2").arg(f.readout(1)->isActive()).arg(f.readout(2)->isActive()), active);
        // A null rectangle marks a hidden region whose geometry is not compared.
        if (!region1.isNull()) QCOMPARE(u.frameRegion1->geometry(), region1);
        if (!region2.isNull()) QCOMPARE(u.frameRegion2->geometry(), region2);
        QCOMPARE(u.framex->pos(), gap.topLeft()); // its width stays the form's fixed 350
        const QStringList pics = pictures.split(QLatin1Char(' '));
        QWidget* hosts[2] = {u.widgetCh1, u.widgetCh2};
        for (int i = 0; i < 2; ++i)
            if (pics[i] != QLatin1String("-"))
                QVERIFY2(shows(hosts[i], qPrintable(pics[i])), qPrintable(pics[i]));
        // isChannelEnabled returns unsigned char, so the bool is cast for QCOMPARE to compare
        // values of the same type.
        QCOMPARE(f.w->isChannelEnabled(1), (unsigned char)ch1);
        QCOMPARE(f.w->isChannelEnabled(0), (unsigned char)ch2); // any channel but 1 is channel 2
    }

    // The three forms as built, before any window code ran: the texts the window later
    // replaces, the sizes the layouts rely on, the keys that repeat while held.
    void formsAsBuilt() {
        // Only setupUi runs here, so what is checked is the form itself, before any window code
        // changes it.
        QWidget window;
        Ui_FormMeter u;
        u.setupUi(&window);
        QCOMPARE(window.objectName(), QStringLiteral("FormMeter"));
        QCOMPARE(window.minimumSize(), QSize(480, 249));
        QCOMPARE(window.maximumSize(), QSize(484, 249));
        // The "1" placeholders are the texts the window replaces on entry.
        for (QLabel* l : {u.labelCh1PdB, u.labelCh2PdB, u.labelCh1P2PdB, u.labelCh2P2PdB, u.labelCh1Weighting,
                          u.labelCh2Weighting})
            QCOMPARE(l->text(), QStringLiteral("1"));
        QCOMPARE(u.labelPhase->text(), QString());
        QCOMPARE(u.lineEditSGFreq->text(), QStringLiteral("1234"));
        QCOMPARE(u.lineEditSGdB->text(), QString());
        QVERIFY(!u.lineEditSGFreq->isEnabled() && !u.lineEditSGdB->isEnabled());
        QCOMPARE(u.labelCh1Weight_2->text(), QStringLiteral("CH1"));
        QCOMPARE(u.labelCh1Weight_3->text(), QStringLiteral("CH2"));
        // The four generator arrows repeat every 200 ms while held and are 17 by 17 pixels.
        for (QPushButton* b :
             {u.pushButtonSGFreqDown, u.pushButtonSGFreqUp, u.pushButtonSGdBDown, u.pushButtonSGdBUp}) {
            QVERIFY(b->autoRepeat());
            QCOMPARE(b->autoRepeatInterval(), 200);
            QCOMPARE(b->size(), QSize(17, 17));
        }
        for (QPushButton* b : {u.pushButtonOp, u.pushButtonMute})
            QCOMPARE(b->minimumSize(), QSize(45, 45));
        QCOMPARE(u.pushButtonSG->minimumSize(), QSize(33, 40));
        QCOMPARE(u.pushButtonSet->minimumSize(), QSize(120, 17));
        // findChildren reaches every button in the form, so any new button must also take no
        // focus.
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(u.stackedWidget->currentIndex(), 0);
        // 480 fits between the form's minimum of 480 and maximum of 484, so the layouts run at the
        // page's width.
        window.resize(480, 249); // the width of the main window's page
        window.show();
        QCOMPARE(u.widget->geometry(), QRect(0, 0, 350, 242));
        QCOMPARE(u.frameRegion1->geometry(), QRect(0, 0, 350, 116));
        // As built, the gap spans the full 350 width. channelLayouts compares only its position.
        QCOMPARE(u.framex->geometry(), QRect(0, 116, 350, 10));
        QCOMPARE(u.frameRegion2->geometry(), QRect(0, 126, 350, 116));
        QCOMPARE(u.frame->size(), QSize(120, 138));
        QCOMPARE(u.stackedWidget->size(), QSize(120, 105));

        // A readout after its construction: "Max", "- - -", "20.0", "1.00KHz", "TextLabel",
        // "down", "up", an empty bar; its four keys repeat while held and take no focus.
        QWidget host;
        // The last two arguments, 320 and 112, are the frame size aReadoutShownAloneSitsLower
        // reports when both channels show.
        auto* readout = new ovkFrameMeter(&host, {}, 1, 2, 0, 320, 112);
        const Ui_FrameMeter& r = readout->form();
        QCOMPARE(r.pushButtonRmsMax->text(), QStringLiteral("Max"));
        QCOMPARE(r.labelUnit->text(), QStringLiteral("TextLabel"));
        QCOMPARE(r.pushButtondBRangeUp->text(), QStringLiteral("up"));
        QCOMPARE(r.progressBar->minimum(), 0);
        // The bar runs from 0 to 200 and draws no percentage text.
        QCOMPARE(r.progressBar->maximum(), 200);
        QVERIFY(!r.progressBar->isTextVisible());
        QVERIFY(!r.pushButtonUnit->isHidden()); // until the window gives the input source
        for (QPushButton* b :
             {r.pushButtondBRangeDown, r.pushButtondBRangeUp, r.pushButtonRmsMax, r.pushButtonUnit}) {
            QVERIFY(b->autoRepeat());
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }

        // The setup dialog: its form's sizes, then the texts and lists its construction fills in.
        QDialog plain;
        Ui_FormMeterSetup s;
        s.setupUi(&plain);
        QCOMPARE(plain.size(), QSize(380, 128));
        QCOMPARE(plain.minimumWidth(), 380);
        QCOMPARE(plain.maximumSize(), QSize(380, 144));
        MeterFixture f;
        ovkFormMeterSetup* d = f.setup();
        QCOMPARE(d->labelSetup->text(), QStringLiteral("METER SETUP"));
        QStringList rows;
        for (QLabel* l :
             {d->labelInputSource, d->labelUnit, d->labelResTime, d->labelWeighting, d->labelPeakHoldTime})
            rows << l->text();
        QCOMPARE(rows, (QStringList{"Input Source", "Unit", "Response Time", "Weighting", "Peak Hold Time"}));
        auto items = [](const QComboBox* box) {
            QStringList out;
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
            return out;
        };
        QCOMPARE(items(d->comboBoxInputSource), (QStringList{"Mic in", "Line in"}));
        QCOMPARE(items(d->comboBoxResTime), (QStringList{"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"}));
        QCOMPARE(items(d->comboBoxWeighting),
                 (QStringList{"Flat", "A Weighting", "B Weighting", "C Weighting"}));
        QCOMPARE(items(d->comboBoxPeakHoldTime), (QStringList{"0.5 sec", "1 sec", "2 sec", "4 sec"}));
        // The dialog starts at (40, 64), its position until Set first moves it.
        QCOMPARE(d->pos(), QPoint(40, 64)); // until Set centres it over the main window
        // Built as a splash-screen window, which Qt shows without a frame.
        QVERIFY(d->windowFlags().testFlag(Qt::SplashScreen));
        QVERIFY(shows(d->pushButtonOk, "278.bmp"));
        QVERIFY(shows(d->pushButtonClose, "279.bmp"));
    }

    void aReadoutShownAloneSitsLower() {
        MeterOpening o;
        o.ch2 = false;
        MeterFixture f(o);
        // Shown alone, readout 1 is 228 pixels tall and starts 50 pixels down. Its clip popup sits
        // at (88, 141), and when channel 2 returns it moves to (88, 30), with the frame back at y
        // 0 and height 112.
        QCOMPARE(f.readout(1)->frameRect(), QRect(2, 50, 320, 228));
        QCOMPARE(f.readout(1)->form().widget->geometry(), QRect(0, 50, 320, 228));
        QCOMPARE(f.readout(1)->clipPopup()->pos(), QPoint(88, 141));
        f.w->toggleCh2();
        QCOMPARE(f.readout(1)->frameRect(), QRect(2, 0, 320, 112));
        QCOMPARE(f.readout(1)->form().widget->geometry(), QRect(0, 0, 320, 112));
        QCOMPARE(f.readout(1)->clipPopup()->pos(), QPoint(88, 30));
        QCOMPARE(f.ui().frameRegion1->size(), QSize(350, 116));
        QVERIFY(shows(f.ui().widgetCh1, "001.bmp"));
        // Turning channel 2 on reports region 5, as Set does in keys_data.
        QCOMPARE(Notices::regions(), QList<int>{5});
    }

    void channelKeysSetTheTopBarPictures() {
        MeterOpening o;
        o.settings[0] = 1;
        o.settings[1] = 1;
        MeterFixture f(o);
        // Icons are compared as images at a fixed 58 by 17, so two icons from the same file match.
        auto icon = [](QPushButton* b) { return b->icon().pixmap(58, 17).toImage(); };
        auto expected = [](const QString& path) { return QIcon(path).pixmap(58, 17).toImage(); };
        // Under Line in, channel 1 on uses entry 1 and off uses entry 0, while channel 2 on uses
        // entry 3.
        QCOMPARE(icon(f.topBar.ch1), expected(lineChannelIcons[1]));
        f.w->toggleCh1();
        QCOMPARE(icon(f.topBar.ch1), expected(lineChannelIcons[0]));
        QCOMPARE(icon(f.topBar.ch2), expected(lineChannelIcons[3]));
    }

    // ---- clip indicator ----

    void clipIndicator_data() {
        // shown lists, after each state, readout 1's and readout 2's clip states as two digits,
        // with a space between steps.
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("shown"); // the readouts' clip states after each state
        // While stopped, states 1 and 3 change nothing. 4 is taken but also leaves both readouts
        // at 0.
        QTest::newRow("stopped: 1 to 3 ignored, 4 taken") << false << QList<int>{1, 3, 4} << "00 00 00";
        // State 3 marks both readouts, giving readout 1 a 1 and readout 2 a 2. State 1 marks only
        // channel 1, and state 2 only channel 2.
        QTest::newRow("running: the first state is taken") << true << QList<int>{3} << "12";
        QTest::newRow("running: a repeated state changes nothing")
            << true << QList<int>{1, 0, 1, 1} << "10 00 10 10";
        QTest::newRow("running: 2 then 4 clears") << true << QList<int>{2, 4} << "02 00";
        // 6 is taken but changes neither readout. Because it replaced 3 as the last state, the
        // next 3 is not a repeat, and it still shows "12".
        QTest::newRow("running: 6 is kept but shows nothing") << true << QList<int>{3, 6, 3} << "12 12 12";
    }
    void clipIndicator() {
        QFETCH(bool, running);
        QFETCH(QList<int>, states);
        QFETCH(QString, shown);
        MeterFixture f;
        f.w->setRunning(running);
        QStringList after;
        for (int s : states) {
            f.w->setClipIndicator(s);
            after << QStringLiteral("%1%2")
                         .arg(f.readout(1)->clipStateValue())
                         .arg(f.readout(2)->clipStateValue());
        }
        QCOMPARE(after.join(QLatin1Char(' ')), shown);
    }

    // State 2 shows only channel 2's popup. State 0 does not hide it at once; the popup closes by
    // itself, and QTRY polls the event loop for up to 2000 ms until it has.
    void clipPopupShowsForItsChannelAndRunsOut() {
        MeterFixture f;
        f.w->setRunning(true);
        f.w->setClipIndicator(2);
        FormClip* popup = f.readout(2)->clipPopup();
        QVERIFY(popup->isVisible());
        QVERIFY(!f.readout(1)->clipPopup()->isVisible());
        f.w->setClipIndicator(0);
        QVERIFY(popup->isVisible()); // 0 lets it run out
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 2000);
    }

    // ---- activation and leaving ----

    void activationRunsTheTimerAndTheShownReadouts() {
        // Channel 2 is hidden. Deactivating stops the timer and readout 1 but leaves the hidden
        // readout 2's flag as it was set by hand.
        MeterOpening o;
        o.ch2 = false;
        MeterFixture f(o);
        QVERIFY(f.w->isTimerActive());
        f.w->setActive(false);
        QVERIFY(!f.w->isTimerActive());
        QVERIFY(!f.readout(1)->isActive());
        f.readout(2)->setActive(true);
        f.w->setActive(false);
        QVERIFY(f.readout(2)->isActive()); // a hidden channel keeps its flag
        // goBack returns -1 here.
        QCOMPARE(f.w->goBack(), -1);
    }

    // The Ok is accepted, but the window goes inactive before any tick. With the timer stopped,
    // 100 ms pass with no command, and the setup stays pending.
    void aDialogWaitsForTheWindowToBeActive() {
        MeterFixture f;
        f.ui().pushButtonSet->click();
        QTest::mouseClick(f.setup()->pushButtonOk, Qt::LeftButton);
        f.w->setActive(false);
        QTest::qWait(100); // the timer is stopped: nothing is collected
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{});
        QVERIFY(f.w->isSetupPending());
        // Reactivating restarts the timer. QTRY then waits for the pending setup to go out, and
        // exactly one command is sent.
        f.w->setActive(true);
        QTRY_VERIFY(!f.w->isSetupPending());
        QCOMPARE(commandsOf(f.probe.take()).size(), 1);
    }

    // Leaving with Line in: one save; LineRange, Ch1Enable, Ch2Enable, [SG] Status=1 and the
    // strip's rows written; every other byte and the key order as they were.
    void leavingWritesItsKeysInOneSave() {
        // The screen opens under Line in with unit 2, range 3 and channel 1 off, so leaving has
        // LineRange and Ch1Enable to write.
        MeterOpening o;
        o.settings[0] = 1;
        o.settings[1] = 2;
        o.range = 3;
        o.ch1 = false;
        MeterFixture f(o);
        const QList<QByteArray> before = f.fileBytes().split('\n');
        f.ui().pushButtonMute->click();     // On, in memory only
        // The level moves from the opening's default index 2 down to 3, which Setup1 must hold
        // after leaving.
        f.ui().pushButtonSGdBDown->click(); // level 3
        f.ui().pushButtonSGFreqUp->click();
        // Read after the frequency key, so it is the value leaving must write to Setup2.
        const QByteArray frequency = QByteArray::number(f.w->generatorStrip()->frequency());
        // Counts saves of Param/Meter_Setup.ini under the fixture's directory. ready() confirms
        // the watch is in place before leaving.
        SaveCounter saves(f.dir.path() + QStringLiteral("/Param"), QStringLiteral("Meter_Setup.ini"));
        QVERIFY(saves.ready());

        f.w->leaveScreen();

        // All keys go out in a single save, not one per key.
        QCOMPARE(saves.saves(), 1);
        const QList<QByteArray> after = f.fileBytes().split('\n');
        // Same line count, and every line keeps its key at the same position, so nothing was
        // added, removed or reordered.
        QCOMPARE(after.size(), before.size());
        QList<QByteArray> changed;
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].left(after[i].indexOf('=')), before[i].left(before[i].indexOf('=')));
            if (after[i] != before[i]) changed << after[i];
        }
        for (const QByteArray& line : {QByteArray("LineRange=3"), QByteArray("Ch1Enable=0"),
                                       QByteArray("Setup1=3"), "Setup2=" + frequency})
            QVERIFY2(changed.contains(line), line.constData());
        // Besides those, only the rows the panel keeps of the waveform it shows.
        const SgWaveformSlots& panelRows = sgWaveformSlots[f.w->generatorPanel()->shownWaveform()];
        for (const QByteArray& line : changed) {
            const QByteArray key = line.left(line.indexOf('='));
            bool allowed = key == "LineRange" || key == "Ch1Enable" || key == "Setup1" || key == "Setup2";
            for (int k = 0; k < panelRows.count; ++k)
                allowed = allowed || key == panelRows.keys[k];
            QVERIFY2(allowed, line.constData());
        }
        // Under Line in, MicRange keeps 0 and only LineRange takes the range.
        QCOMPARE(f.fileKey("Meter", "MicRange"), 0);
        QCOMPARE(f.fileKey("Meter", "Ch2Enable"), 1);
        // Status is written as 1 although Mute had turned the generator on in memory, and leaving
        // also switches it off on screen and in the panel.
        QCOMPARE(f.fileKey("SG", "Status"), 1);
        QVERIFY(!f.w->isRunning());
        QVERIFY(!f.w->isSGOn());
        QVERIFY(shows(f.ui().pushButtonMute, "399.bmp"));
        QCOMPARE(f.w->generatorPanel()->isStatusOff(), 1);
        // Leaving sets readout 2's frequency reading to -256.0.
        QCOMPARE(f.readout(2)->frequencyReading(), -256.0);
    }

    void aFailedSaveKeepsTheValuesInMemory() {
        MeterFixture f;
        // A folder where the file was: the store still reads, the save cannot replace it.
        QVERIFY(QFile::remove(f.path()));
        QVERIFY(QDir().mkdir(f.path()));
        const char* trace = "settings file Param/Meter_Setup.ini not saved: its values stay in memory";

        // The setup dialog's Ok: traced, no message box; the choice is still sent and shown.
        f.ui().pushButtonSet->click();
        f.setup()->comboBoxWeighting->setCurrentIndex(3);
        // ignoreMessage also fails the test if the trace never appears, so the Ok must emit it
        // exactly here.
        QTest::ignoreMessage(QtDebugMsg, trace);
        QTest::mouseClick(f.setup()->pushButtonOk, Qt::LeftButton);
        QVERIFY(!f.setup()->isVisible());
        // Only the trace reports the failure. No modal message box is left open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        f.tick();
        // The choice still reaches the device on the next tick: weighting 3 in the fourth slot.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(5, 6, le32({0, 0, 1, 3, 0}))}));
        QCOMPARE(f.w->settings()->getInt("Setup", "Weighting", -1), 3);

        // Leaving.
        f.w->setDeviceStatus(2, true, false);
        QTest::ignoreMessage(QtDebugMsg, trace);
        f.w->leaveScreen();
        QCOMPARE(f.w->settings()->getInt("Meter", "MicRange", -1), 2);
        QCOMPARE(f.w->settings()->getInt("Meter", "Ch2Enable", -1), 0);
        QCOMPARE(f.w->settings()->getInt("Setup", "Weighting", -1), 3);
        // The directory is left in place, so the values live only in the store.
        QVERIFY(QFileInfo(f.path()).isDir());
    }

    // The dialogs and the strip go before the settings store they hold.
    void closingWithDialogsOpenFreesThemFirst() {
        // The three true entries are each holder's check that the settings store still existed
        // when that holder went.
        QCOMPARE(storeStoodAsHoldersWent(new MeterFixture), (QList<bool>{true, true, true}));
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs each private slot in
// order. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstMeterWindow)
#include "tst_meterwindow.moc"

// Every packet code the instrument sends, fed as a whole frame through the real receiver into
// the main window: what it keeps (device state, program-wide buffers, system state) and what
// reaches the windows (the windows' and the main window's visible state). Malformed packets
// (too short, a value out of range, a text cut off without its NUL) keep nothing and reach no
// window.

#include "tst_dispatchrig.h"

#include <QtTest>

#include <cmath>

using namespace dispatchtest;

namespace {

// A packet with the code that enters `mode` and no data; the row names call it code 2, an opening
// of that mode's window.
Packet open(int mode) {
    return Packet{mode, kCodeModeEntered, {}};
}
// `length` is the header's length field; kLengthOfData is passed through unchanged, and only the
// Phase 6/255 rows give a number of their own (16 + data, below 16 or negative).
Packet P(int mode, int code, const QByteArray& data = QByteArray(), int length = kLengthOfData) {
    return Packet{mode, code, data, length};
}

// The four 10-byte readout texts of a readout packet.
QByteArray readouts4() {
    // Forty bytes, each text padded with NULs to its 10-byte field; kKeptReadouts4 is what the
    // kept state then lists for them in slots 0 to 3.
    return field("-10.0", 10) + field("-20.0", 10) + field("1.00k", 10) + field("2.00k", 10);
}
const QStringList kKeptReadouts4 = {"readoutTexts[0]=-10.0", "readoutTexts[1]=-20.0", "readoutTexts[2]=1.00k",
                                    "readoutTexts[3]=2.00k"};

// A file list: count, kind, then the names of 12 bytes.
QByteArray fileList(int count, int kind, std::initializer_list<const char*> names) {
    // Count and kind are one byte each, so the first 12-byte name starts at offset 2; three names
    // make 2 + 36 = 38 bytes.
    QByteArray out = bytes({count, kind});
    for (const char* n : names)
        out += field(n, 12);
    return out;
}

// `count` names "F000", "F001", ... and what fileNameList then holds (at most 100 of them).
QByteArray manyNames(int count) {
    // Each name is "F" plus the number padded to three digits (7 gives "F007"), then NUL-padded to
    // 12 bytes, so 101 names take 1212 bytes.
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += field(QByteArray("F").append(QByteArray::number(i).rightJustified(3, '0')).constData(), 12);
    return out;
}
// The kept line for the first `count` names joined by '|'; keptNames(2) is
// "fileNameList=F000|F001", padded the same way as manyNames.
QString keptNames(int count) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0'));
    return QStringLiteral("fileNameList=") + out.join(QLatin1Char('|'));
}

// 320 bytes counting up from 0; char() keeps the low 8 bits, so bytes 256 to 319 repeat 0 to 63.
QByteArray traceBytes() {
    QByteArray out;
    for (int i = 0; i < 320; ++i)
        out += char(i);
    return out;
}

// A decay curve of 320 equal levels, pixel values 0.
QByteArray curve(double level, int unit, int range) {
    QByteArray levels;
    for (int i = 0; i < 320; ++i)
        levels += f64({level});
    // The 320 levels take 2560 bytes, zeros pad them to 3840, and unit and range add two 32-bit
    // values: 3848 bytes, so left(3847) is one byte short.
    return levels + zeros(3840 - 2560) + le32({unit, range});
}

// Eleven doubles first, first + 1, ... first + 10; bands11(1.5) gives 1.5 to 11.5, and band 5 is
// 6.5, the value the 9/101 row expects in the maximum box.
QByteArray bands11(double first) {
    QByteArray out;
    for (int i = 0; i < 11; ++i)
        out += f64({first + i});
    return out;
}

// One table row: `before` is sent first, then `packet`; `kept` and `effects` list only the state
// lines that `packet` changes, so an empty list means it changed nothing.
void row(const char* name, const QList<Packet>& before, const Packet& packet, const QStringList& kept,
         const QStringList& effects) {
    QTest::newRow(name) << before << packet << kept << effects;
}

} // namespace

// A single data-driven test: packets_data builds one row per case and packets runs each.
class TstDispatch : public QObject {
    Q_OBJECT

  private slots:
    // Pictures must be registered before any window loads one, and the windows the rig opens load
    // pictures.
    void initTestCase() { initSharedResources(); }

    void packets_data();
    void packets();
};

// Rows are grouped by mode and named "mode/code"; kept is the program's stored state, effects what
// the windows and the main window show.
void TstDispatch::packets_data() {
    QTest::addColumn<QList<Packet>>("before");
    QTest::addColumn<Packet>("packet");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("effects");
    // No packets before: the packet under test meets a main window with no mode entered and no
    // mode window yet opened.
    const QList<Packet> none;

    // ---- system reports (17), mode 16 and modes nobody handles ----
    row("17/1 battery report is kept", none, P(17, 1, le32({700, 1, 1})), {"battery=700,1,1"}, {});
    // 17/1 carries three 32-bit values; one value alone is too short and nothing is kept.
    row("17/1 too short", none, P(17, 1, le32({790})), {}, {});
    // Eight characters "12:34:56" arrive; only the first five are kept and shown.
    row("17/2 clock text, five characters", none, P(17, 2, "12:34:56"), {"clockText=12:34"},
        {"Main.time=12:34"});
    // Each of the three windows opened before takes the state 2.
    row("17/3 SD-card state to the RTA, FFT and RT60 windows", {open(1), open(2), open(3)},
        P(17, 3, bytes({2})), {"sdCardState=2"}, {"FFT.sd=2", "RT60.sd=2", "RTA.sd=2"});
    // The 17/3 in `before` already delivered state 2, so the same state again changes nothing.
    row("17/3 the same state again is not forwarded", {open(2), P(17, 3, bytes({2}))}, P(17, 3, bytes({2})),
        {}, {});
    // State 4 is neither kept nor forwarded.
    row("17/3 state 4 out of range", {open(2)}, P(17, 3, bytes({4})), {}, {});
    // Leq is the shown window after open(9), and P(9, 15) has set it running first; byte 3 reaches
    // it as clip1 1 and clip2 2.
    row("17/112 clip state to the shown window", {open(7), open(9), P(9, 15, le32({1}))},
        P(17, 112, bytes({3})), {}, {"Leq.clip1=1", "Leq.clip2=2"});
    // With no mode entered there is no window to take the clip state, and nothing is kept.
    row("17/112 before any mode was entered", none, P(17, 112, bytes({1})), {}, {});
    row("17/112 clip state 6 out of range", {open(7)}, P(17, 112, bytes({6})), {}, {});
    // Six bytes then 26 zeros, 32 bytes in all; the same six bytes less one open nothing.
    row("17/4 opens the clock dialog", none, P(17, 4, bytes({24, 20, 3, 9, 21, 5}) + zeros(26)), {},
        {"Main.timeDialog=shown"});
    row("17/4 too short", none, P(17, 4, bytes({24, 20, 3, 9, 21})), {}, {});
    row("17/81 opens the battery dialog", none, P(17, 81, le32({2})), {},
        {"Main.batteryDialog=shown", "Main.autoPower=2"});
    // The second 17/81 finds the dialog already shown, so only autoPower changes, from 2 to 4.
    row("17/81 while the dialog is open refills it", {P(17, 81, le32({2}))}, P(17, 81, le32({4})), {},
        {"Main.autoPower=4"});
    // Index 6 reaches the dialog unchecked, as do backlight 6 and brightness 101 for 17/85.
    row("17/81 index 6 stands as reported", none, P(17, 81, le32({6})), {},
        {"Main.batteryDialog=shown", "Main.autoPower=6"});
    row("17/81 without data", none, P(17, 81), {}, {});
    // Two 32-bit values, backlight then brightness; a single byte is too short.
    row("17/85 opens the display dialog", none, P(17, 85, le32({3, 80})), {},
        {"Main.displayDialog=shown", "Main.display=3,80"});
    row("17/85 backlight 6 and brightness 101 stand as reported", none, P(17, 85, le32({6, 101})), {},
        {"Main.displayDialog=shown", "Main.display=6,101"});
    row("17/85 too short", none, P(17, 85, bytes({3})), {}, {});
    // The memory use as a 32-bit 40, two 10-byte texts, 80 zero bytes (eight empty texts) and a
    // last 10-character text without NUL: 114 bytes, twelve '|'-separated fields on the dialog.
    row("17/89 opens the status dialog", none,
        P(17, 89, le32({40}) + field("1.0", 10) + field("2.1", 10) + zeros(80) + "ABCDEFGHIJ"), {},
        {"Main.statusDialog=shown", "Main.status=40|1.0|2.1|||||||||ABCDEFGHIJ"});
    // The report stops two bytes into the third text; the dialog still opens, shows "3." as it
    // arrived and leaves the rest empty.
    row("17/89 a short report opens with what arrived", none,
        P(17, 89, le32({40}) + field("1.0", 10) + field("2.1", 10) + "3."), {},
        {"Main.statusDialog=shown", "Main.status=40|1.0|2.1|3.||||||||"});
    // One byte is enough to open the dialog: 55 is the memory use and every text is empty.
    row("17/89 the memory use alone", none, P(17, 89, bytes({55})), {},
        {"Main.statusDialog=shown", "Main.status=55|||||||||||"});
    // With no data the status dialog does not open.
    row("17/89 without data", none, P(17, 89), {}, {});
    row("17/99 unknown code", none, P(17, 99, le32({1})), {}, {});
    // Unlike a 2/2 opening (the FFT row below), 16/2 leaves the caption "old" in place.
    row("16/2 enters FFT without starting the captions over",
        {open(2), P(2, 4, heights(320, 1) + field("old", 20))}, P(16, 2), {}, {});
    row("16/3 other codes of mode 16", {open(2)}, P(16, 3), {}, {});
    // Mode 10 is one past Leq's 9 and 18 one past the system reports' 17; twelve data bytes under
    // any of the four modes change nothing.
    for (int mode : {0, 10, 18, -1})
        QTest::addRow("mode %d is nobody's", mode)
            << none << P(mode, 2, le32({1, 2, 3})) << QStringList() << QStringList();

    // Entering Phase while THD+N is shown: THD+N turns inactive, Main.active becomes 5, and Phase
    // shows its start state (generator waveform 1, Off, frequency and level -1).
    row("a code 2 while another mode is shown: that window steps back", {open(4)}, open(6), {},
        {"THD+N.active=0", "Main.active=5", "Phase.panelWaveform=0", "Phase.phase=- - -",
         "Phase.points=0 first (0,0)", "Phase.range=", "Phase.readouts=- - -|- - -|- - -|- - -",
         "Phase.running=0", "Phase.setup=0,0 dB SPL", "Phase.sg=1,1,0,-1,-1",
         "Phase.sgFreqText=", "Phase.status=0,0,0 pages 0,0"});

    // ---- RTA (1) ----
    const QList<Packet> rta = {open(1)};
    // The device state starts with both channels hidden: these show them.
    const QList<Packet> rtaShown = {P(1, 8, zeros(8) + bytes({1, 1}) + zeros(10) + le32({255})), open(1)};
    // A second opening resets caption1 from "old" to the placeholder.
    row("1/2 again: the captions start over",
        {open(1), P(1, 4, heights(62, 10) + field("old", 20) + le32({1}))}, open(1), {},
        {"RTA.caption1=- - -  / - - -"});
    // Sixty-two heights from 10 are 10..71, whose sum is 62 x 81 / 2 = 2511; the trailing 32-bit 0
    // is the peak-hold flag.
    row("1/4 channel-1 bars, caption, peak-hold flag", rtaShown,
        P(1, 4, heights(62, 10) + field("Ch1 cap", 20) + le32({0})), {"rtaCh1Bars=10..71 sum 2511"},
        {"RTA.bar1=102", "RTA.caption1=Ch1 cap", "RTA.peakHold=0,0"});
    // Sixty-two values from 250 keep their low byte: 250..255 (1515) then 0..55 (1540), 3055 in
    // all.
    row("1/5 channel-2 bars take the low byte", rtaShown,
        P(1, 5, heights(62, 250) + field("Ch2 cap", 20) + le32({1})), {"rtaCh2Bars=250..55 sum 3055"},
        {"RTA.bar2=-138", "RTA.caption2=Ch2 cap"});
    // Twenty characters fill the caption field with no NUL; the caption stops there and the next
    // four bytes still give the peak-hold flag.
    row("1/4 a caption of 20 characters ends at its field", rtaShown,
        P(1, 4, heights(62, 0) + "ABCDEFGHIJKLMNOPQRST" + le32({1})), {"rtaCh1Bars=0..61 sum 1891"},
        {"RTA.bar1=112", "RTA.caption1=ABCDEFGHIJKLMNOPQRST"});
    // No RTA window yet: the bars go to the program buffer and nothing is shown.
    row("1/4 without the window only the bars", none, P(1, 4, heights(62, 10) + field("x", 20) + le32({0})),
        {"rtaCh1Bars=10..71 sum 2511"}, {});
    // Sixty-two heights plus 20 caption bytes are 82 bytes with no room for the flag; the whole
    // packet is refused, bars included.
    row("1/4 too short: no peak-hold byte", rta, P(1, 4, heights(62, 10) + field("x", 20)), {}, {});
    // Ten 32-bit values into slots 0 to 9; 255 is stored as -1, and the screen takes them only at
    // the next opening.
    row("1/6 settings wait for the next opening", rta, P(1, 6, le32({1, 2, 3, 2, 3, 5, 1, 2, 17, 255})),
        {"rta.settingsReceived=1", "rta.setupValues[0]=1", "rta.setupValues[1]=2", "rta.setupValues[2]=3",
         "rta.setupValues[3]=2", "rta.setupValues[4]=3", "rta.setupValues[5]=5", "rta.setupValues[6]=1",
         "rta.setupValues[7]=2", "rta.setupValues[8]=17", "rta.setupValues[9]=-1"},
        {});
    // The screen decides on a setting without a choice; the cursor bands are checked here.
    row("1/6 settings without a choice are kept as they came; cursor bands 62 and 254 are not", rta,
        P(1, 6, le32({2, 9, 1, 1, 4, 6, 2, 3, 62, 254})),
        {"rta.settingsReceived=1", "rta.setupValues[0]=2", "rta.setupValues[1]=9", "rta.setupValues[2]=1",
         "rta.setupValues[3]=1", "rta.setupValues[4]=4", "rta.setupValues[5]=6", "rta.setupValues[6]=2",
         "rta.setupValues[7]=3"},
        {});
    // Before any opening the settings are still kept, with 5 and 6 as the two bands in slots 8 and
    // 9.
    row("1/6 before the window exists: kept", none, P(1, 6, le32({1, 0, 0, 0, 0, 0, 0, 0, 5, 6})),
        {"rta.settingsReceived=1", "rta.setupValues[0]=1", "rta.setupValues[8]=5", "rta.setupValues[9]=6"},
        {});
    // 1/6 needs ten 32-bit values, 40 bytes; only 12 arrive, and the 112 bytes of 1 that the 1/97
    // left behind must not make up the rest, so nothing changes.
    row("1/6 too short: the bytes of the last packet are not read",
        {open(1), P(1, 97, QByteArray(112, '\1'))}, P(1, 6, zeros(12)), {}, {});
    // Two texts, two 32-bit bands and two texts: 48 bytes; band 255 makes the channel-1 frequency
    // read ALL.
    row("1/7 readouts", rta,
        P(1, 7,
          field("-12.5", 10) + field("-30.0", 10) + le32({255, 7}) + field("3.5", 10) + field("1.2k", 10)),
        {"readoutTexts[0]=-12.5", "readoutTexts[1]=-30.0", "readoutTexts[2]=3.5", "readoutTexts[3]=1.2k",
         "rtaReadoutBands=255,7"},
        {"RTA.ch1Freq=ALL", "RTA.ch1dB=-12.5", "RTA.ch2dB=-30.0"});
    // Band 0 shows as 20Hz; band 62 is refused and the second band stays 255, its earlier value,
    // while the texts are still taken.
    row("1/7 a band out of range keeps the old band", rta,
        P(1, 7, field("a", 10) + field("b", 10) + le32({0, 62}) + field("c", 10) + field("d", 10)),
        {"readoutTexts[0]=a", "readoutTexts[1]=b", "readoutTexts[2]=c", "readoutTexts[3]=d",
         "rtaReadoutBands=0,255"},
        {"RTA.ch1Freq=20Hz", "RTA.ch1dB=a", "RTA.ch2dB=b"});
    // The fourth text starts at offset 38 and only "12" follows, with no NUL; the whole packet is
    // refused.
    row("1/7 the last text cut off", rta, P(1, 7, zeros(38) + "12"), {}, {});
    // Two ranges, two channel flags, ten memory-used flags and the memory index: 24 bytes; the
    // flags read as the string 1010000001.
    row("1/8 status waits for the next opening", rta,
        P(1, 8, le32({3, 7}) + bytes({1, 0}) + bytes({1, 0, 1, 0, 0, 0, 0, 0, 0, 1}) + le32({4})),
        {"rta.micRange=3", "rta.lineRange=7", "rta.ch1Enabled=1", "rtaMemoryUsed=1010000001",
         "memoryIndex=4"},
        {});
    // Mic range 9 and line range 11 are not kept, but the channel flags are, and memory 255 is
    // stored as -1.
    row("1/8 memory 255 is none; ranges out of range are kept out", rta,
        P(1, 8, le32({9, 11}) + bytes({0, 1}) + zeros(10) + le32({255})),
        {"rta.ch2Enabled=1", "memoryIndex=-1"}, {});
    // Memory 10 is one past the ten flags; the whole packet is refused.
    row("1/8 memory 10 out of range", rta, P(1, 8, zeros(20) + le32({10})), {}, {});
    // Twenty bytes of the 24 needed: refused.
    row("1/8 too short", rta, P(1, 8, le32({3, 7}) + zeros(12)), {}, {});
    row("1/14 generator frequency text", rta, P(1, 14, field("1.25 KHz", 20)), {},
        {"RTA.sgFreqText=1.25 KHz"});
    // Twenty-five characters with no NUL; the shown text is the first 20.
    row("1/14 a text without NUL ends at 20 characters", rta, P(1, 14, "ABCDEFGHIJKLMNOPQRSTUVWXY"), {},
        {"RTA.sgFreqText=ABCDEFGHIJKLMNOPQRST"});
    // Four bytes with no NUL fall short of the 20-byte field: refused.
    row("1/14 a text cut off", rta, P(1, 14, "1.25"), {}, {});
    // Five values: waveform, status, filter, frequency, level; level 10 of waveform 3 reads "-6
    // dBu".
    row("1/15 generator state", rta, P(1, 15, le32({3, 0, 0, 20, 10})), {"sgState=3,0,0,20,10"},
        {"RTA.sg=3,0,0,20,10", "RTA.sgLevelText=-6 dBu"});
    // Each value on its own: a bad one is unknown (-1) and never costs the others.
    row("1/15 On with a level outside the waveform's list: On is shown, the level is not", rta,
        P(1, 15, le32({2, 0, 0, 10, 41})), {"sgState=2,0,0,10,-1"},
        {"RTA.sg=2,0,0,10,-1", "RTA.sgLevelText="});
    // Frequency 57 of waveform 2 is clamped to 40, and level 5 reads "-5 dBu".
    row("1/15 a Triangle frequency past its list is clamped", rta, P(1, 15, le32({2, 0, 0, 57, 5})),
        {"sgState=2,0,0,40,5"}, {"RTA.sg=2,0,0,40,5", "RTA.sgLevelText=-5 dBu"});
    // Waveform 5 with filter 2: frequency 10 is clamped to 9.
    row("1/15 a noise frequency past its filter's list is clamped", rta, P(1, 15, le32({5, 1, 2, 10, 3})),
        {"sgState=5,1,2,9,3"}, {"RTA.sg=5,1,2,9,3", "RTA.sgLevelText=-3 dBu"});
    // For waveform 1 the frequency 61 is not clamped but becomes -1; the level 2 is still taken.
    row("1/15 a Sine frequency outside its list is unknown", rta, P(1, 15, le32({1, 0, 0, 61, 2})),
        {"sgState=1,0,0,-1,2"}, {"RTA.sg=1,0,0,-1,2"});
    // Status 3 is stored as 1 (Off), and level 5 reads "-1 dBu".
    row("1/15 status 3 is Off", rta, P(1, 15, le32({1, 3, 0, 34, 5})), {"sgState=1,1,0,34,5"},
        {"RTA.sg=1,1,0,34,5", "RTA.sgLevelText=-1 dBu"});
    // Seven waveforms exist (kSgWaveformCount), so 7 is one past them: the kept waveform 1 stays
    // while frequency and level become -1.
    row("1/15 waveform 7 keeps the waveform; its level and frequency are unknown",
        {open(1), P(1, 15, le32({1, 0, 0, 34, 5}))}, P(1, 15, le32({7, 0, 0, 0, 0})),
        {"sgState=1,0,0,-1,-1"}, {"RTA.sg=1,0,0,-1,-1", "RTA.sgLevelText="});
    // Nothing kept names a waveform yet: the strip keeps its start state.
    row("1/15 waveform 7 in the first report: nothing is taken", rta, P(1, 15, le32({7, 0, 0, 0, 0})), {},
        {});
    // With the window not yet open and no waveform kept, even status, frequency and level are
    // dropped.
    row("1/15 waveform 7 in the first report, the window not yet open: nothing is kept", none,
        P(1, 15, le32({7, 1, 0, 20, 10})), {}, {});
    // Four values, 16 of the 20 bytes: refused.
    row("1/15 too short", rta, P(1, 15, le32({3, 0, 0, 20})), {}, {});
    // The second caption starts four bytes into the first: "ABCDEFGH" then NULs gives caption1
    // "ABCDEFGH" and caption2 "EFGH".
    row("1/23 subtract/sum bars and both captions", rtaShown,
        P(1, 23, heights(62, 20) + "ABCDEFGH" + zeros(16)), {"rtaCh1Bars=20..81 sum 3131"},
        {"RTA.bar1=92", "RTA.bar2=112", "RTA.caption1=ABCDEFGH", "RTA.caption2=EFGH"});
    // Twenty-four characters: caption1 stops at 20, caption2 runs from offset 4 to the end, 20
    // characters.
    row("1/23 the channel-1 caption runs to its NUL or 20 characters", rta,
        P(1, 23, heights(62, 20) + "ABCDEFGHIJKLMNOPQRSTUVWX"), {"rtaCh1Bars=20..81 sum 3131"},
        {"RTA.caption1=ABCDEFGHIJKLMNOPQRST", "RTA.caption2=EFGHIJKLMNOPQRSTUVWX"});
    // Six bytes after the bars: caption1 "ABCDEF", caption2 from offset 4 "EF".
    row("1/23 the captions end with the bytes that arrived", rta, P(1, 23, heights(62, 20) + "ABCDEF"),
        {"rtaCh1Bars=20..81 sum 3131"}, {"RTA.caption1=ABCDEF", "RTA.caption2=EF"});
    row("1/23 without the window only the bars", none, P(1, 23, heights(62, 20)),
        {"rtaCh1Bars=20..81 sum 3131"}, {});
    // Sixty-one heights, one short of the bars: refused.
    row("1/23 too short", rta, P(1, 23, heights(61, 20)), {}, {});
    // Only the status field of the strip changes, to 0 (On); the other four stay as the window
    // showed them.
    row("1/25 generator on", rta, P(1, 25, le32({1})), {}, {"RTA.sg=1,0,0,34,2"});
    row("1/35 running", rta, P(1, 35, le32({1})), {}, {"RTA.running=1"});
    // Running needs its 32-bit value; without data nothing changes.
    row("1/35 without data", rta, P(1, 35), {}, {});
    // Kind 2; "ABCDEFGHIJKL" fills its 12-byte field without NUL and is kept whole.
    row("1/40 the instrument's list: the names are kept", rta,
        P(1, 40, fileList(3, 2, {"A_RTA.txt", "B_RTA.txt", "ABCDEFGHIJKL"})),
        {"fileNameList=A_RTA.txt|B_RTA.txt|ABCDEFGHIJKL"}, {});
    // The count says 120, but only two whole names and three bytes of a third arrived; the partial
    // name is dropped.
    row("1/40 only the names that arrived", rta, P(1, 40, fileList(120, 0, {"A", "B"}) + "CDE"),
        {"fileNameList=A|B"}, {});
    // Kind 3 empties the list of "OLD" and fills nothing, though a name follows.
    row("1/40 kind 3 empties the list and fills no table", {open(1), P(1, 40, fileList(1, 1, {"OLD"}))},
        P(1, 40, fileList(1, 3, {"A"})), {"fileNameList="}, {});
    // One byte gives the count without the kind: refused.
    row("1/40 too short for its kind", rta, P(1, 40, bytes({1})), {}, {});
    row("1/40 without the window: the names are kept", none, P(1, 40, fileList(1, 0, {"A"})),
        {"fileNameList=A"}, {});
    // Count 0 empties the list of "OLD".
    row("1/40 count 0 empties the list", {open(1), P(1, 40, fileList(1, 1, {"OLD"}))},
        P(1, 40, fileList(0, 1, {})), {"fileNameList="}, {});
    row("1/97 generator record to the panel", rta, P(1, 97, sgRecord("3")), {}, {"RTA.panelWaveform=3"});
    // One byte short of the record: refused.
    row("1/97 too short", rta, P(1, 97, sgRecord("3").left(111)), {}, {});
    row("1/98 unknown code", rta, P(1, 98, le32({1, 2, 3})), {}, {});

    // ---- FFT (2) ----
    const QList<Packet> fft = {open(2)};
    // Ranges 4 and 9, channel flags 0 and 1, frequency page 1, cursor columns 300 and -1: 22
    // bytes.
    const QByteArray fftStatus = le32({4, 9}) + bytes({0, 1}) + le32({1, 300, -1});
    row("2/2 again: the captions start over", {open(2), P(2, 4, heights(320, 1) + field("old", 20))}, open(2),
        {}, {"FFT.caption1=- - -  / - - -"});
    // Three hundred twenty heights from 1 keep the low byte: 1..255 (32640) then 0..64 (2080),
    // 34720 in all.
    row("2/4 channel-1 columns and caption", fft, P(2, 4, heights(320, 1) + field("FFT 1", 20)),
        {"fftCh1Columns=1..64 sum 34720"}, {"FFT.caption1=FFT 1", "FFT.col1=111"});
    row("2/5 channel-2 columns and caption", fft, P(2, 5, heights(320, 1) + field("FFT 2", 20)),
        {"fftCh2Columns=1..64 sum 34720"}, {"FFT.caption2=FFT 2", "FFT.col2=111"});
    // From 0: 0..255 (32640) then 0..63 (2016), 34656 in all.
    row("2/4 a caption of 20 characters ends at its field", fft,
        P(2, 4, heights(320, 0) + "ABCDEFGHIJKLMNOPQRST"), {"fftCh1Columns=0..63 sum 34656"},
        {"FFT.caption1=ABCDEFGHIJKLMNOPQRST", "FFT.col1=112"});
    // Without the window the columns are kept, and no caption or column is shown.
    row("2/4 without the window only the columns", none, P(2, 4, heights(320, 1) + field("FFT 1", 20)),
        {"fftCh1Columns=1..64 sum 34720"}, {});
    // "FFT" with no NUL falls short of the 20-byte caption field: refused.
    row("2/4 the caption cut off", fft, P(2, 4, heights(320, 1) + "FFT"), {}, {});
    // With page 1 of the graph view selected, a channel-2 packet also repaints the subtract/sum
    // graph.
    row("2/5 while the subtract/sum graph is shown: it takes channel 1's columns",
        {open(2), P(2, 32, le32({1}))}, P(2, 5, heights(320, 1) + field("x", 20)),
        {"fftCh2Columns=1..64 sum 34720"}, {"FFT.caption2=x", "FFT.subSumCol=228"});
    // Eight values; slot 2 is kept as freqRange, and nothing shows until the next opening.
    row("2/6 settings wait for the next opening", fft, P(2, 6, le32({1, 3, 12, 2, 3, 4, 1, 2})),
        {"fft.setupValues[0]=1", "fft.setupValues[1]=3", "fft.freqRange=12", "fft.setupValues[3]=2",
         "fft.setupValues[4]=3", "fft.setupValues[5]=4", "fft.setupValues[6]=1", "fft.setupValues[7]=2",
         "fft.settingsReceived=1"},
        {});
    row("2/6 reaches the screen at the next opening", {open(2), P(2, 6, le32({1, 3, 12, 2, 3, 4, 1, 2}))},
        open(2), {}, {"FFT.setup=1,3,12,2,3,4,1,2"});
    // FreqRange 13 is stored unchecked.
    row("2/6 FreqRange 13 is kept as it came", fft, P(2, 6, le32({0, 0, 13, 0, 0, 0, 0, 0})),
        {"fft.freqRange=13", "fft.settingsReceived=1"}, {});
    // Six 10-byte texts, 60 bytes; the fifth and sixth go to the subtract/sum readouts.
    row("2/7 six readouts", fft,
        P(2, 7,
          field("a1", 10) + field("a2", 10) + field("a3", 10) + field("a4", 10) + field("a5", 10) +
              field("a6", 10)),
        {"readoutTexts[0]=a1", "readoutTexts[1]=a2", "readoutTexts[2]=a3", "readoutTexts[3]=a4",
         "readoutTexts[4]=a5", "readoutTexts[5]=a6"},
        {"FFT.ch1dB=a1", "FFT.ch2dB=a2", "FFT.ch1Freq=a3", "FFT.ch2Freq=a4", "FFT.subSumdB=a5",
         "FFT.subSumFreq=a6"});
    // The sixth text starts at offset 50 and holds only "12" with no NUL: refused.
    row("2/7 the last text cut off", fft, P(2, 7, zeros(50) + "12"), {}, {});
    row("2/8 status with whole cursor columns", fft, P(2, 8, fftStatus),
        {"fft.micRange=4", "fft.lineRange=9", "fft.ch2Enabled=1", "fft.freqPage=1", "fft.cursors=300,-1",
         "fft.statusReceived=1"},
        {});
    // At the opening the window takes ranges, page and channels, and derives the channel-1
    // frequency from cursor column 300.
    row("2/8 reaches the screen at the next opening", {open(2), P(2, 8, fftStatus)}, open(2), {},
        {"FFT.cursors=300,-1", "FFT.page=1", "FFT.ranges=4,9", "FFT.yRange=4", "FFT.channels=0,1",
         "FFT.ch1Freq=19125.0"});
    // Page 2 is refused and the page stays as it was; column 320 becomes -1 while 319 is kept, so
    // the columns run 0 to 319.
    row("2/8 page 2 and column 320 out of range", fft,
        P(2, 8, le32({0, 0}) + bytes({0, 0}) + le32({2, 320, 319})),
        {"fft.cursors=-1,319", "fft.statusReceived=1"}, {});
    // Twenty-one of the 22 bytes: refused.
    row("2/8 too short", fft, P(2, 8, fftStatus.left(21)), {}, {});
    // Frequency 40 of waveform 3 reads "2.0 KHz".
    row("2/15 generator state", fft, P(2, 15, le32({3, 0, 0, 40, 40})), {"sgState=3,0,0,40,40"},
        {"FFT.sg=3,0,0,40,40", "FFT.sgFreqText=2.0 KHz"});
    row("2/15 without the window: kept", none, P(2, 15, le32({1, 0, 0, 60, 44})), {"sgState=1,0,0,60,44"},
        {});
    row("2/32 view page", fft, P(2, 32, le32({1})), {}, {"FFT.graphPage=1"});
    // Page 2 is refused.
    row("2/32 page 2 out of range", fft, P(2, 32, le32({2})), {}, {});
    // Memory index 3, the second value 1 and ten used flags.
    row("2/38 memory state", fft, P(2, 38, le32({3, 1}) + bytes({1, 0, 1, 0, 0, 0, 0, 0, 0, 0})), {},
        {"FFT.memory=3,1,1010000000"});
    // Index -1 leaves the earlier flags 1000000000 although this packet sends nine 1s.
    row("2/38 memory -1 keeps the used flags",
        {open(2), P(2, 38, le32({3, 0}) + bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}))},
        P(2, 38, le32({-1, 1}) + bytes({0, 1, 1, 1, 1, 1, 1, 1, 1, 1})), {}, {"FFT.memory=-1,1,1000000000"});
    // Memory 10 is one past the ten flags: refused.
    row("2/38 memory 10 out of range", fft, P(2, 38, le32({10, 0}) + zeros(10)), {}, {});
    // Without the FFT window the memory state is dropped, not kept.
    row("2/38 without the window dropped", none, P(2, 38, le32({3, 1}) + zeros(10)), {}, {});
    row("2/43 the SD card's list: the names are kept", fft,
        P(2, 43, fileList(2, 0, {"X_FFT.txt", "Y_FFT.txt"})), {"fileNameList=X_FFT.txt|Y_FFT.txt"}, {});
    // The count byte says 200 and 101 names arrive; the kept list stops at 100.
    row("2/43 at most 100 names are kept", fft, P(2, 43, bytes({200, 0}) + manyNames(101)), {keptNames(100)},
        {});
    row("2/53 generator record to the panel", fft, P(2, 53, sgRecord("3")), {}, {"FFT.panelWaveform=3"});
    row("2/65 generator frequency text", fft, P(2, 65, field("2 KHz", 20)), {}, {"FFT.sgFreqText=2 KHz"});
    // 66 needs no data: the status field of the 2/15 state becomes 1, Off.
    row("2/66 generator off", {open(2), P(2, 15, le32({1, 0, 0, 34, 2}))}, P(2, 66), {},
        {"FFT.sg=1,1,0,34,2"});
    // One 320-height packet fills the channel-1 buffer and repaints both channel graphs.
    row("2/99 subtract/sum columns: both channel graphs repaint", fft, P(2, 99, heights(320, 1)),
        {"fftCh1Columns=1..64 sum 34720"}, {"FFT.col1=111", "FFT.col2=112"});
    // Three hundred nineteen heights: refused.
    row("2/99 too short", fft, P(2, 99, heights(319, 1)), {}, {});

    // ---- RT60 (3) ----
    const QList<Packet> rt60 = {open(3)};
    // The kept RT60 line as keptState prints it, with five fields filled in by arg() in order.
    const QString rt60Kept = QStringLiteral("rt60.state=state %1 view %2 running %3 decimals %4 byte10 %5");
    // An opening of the already-shown RT60 changes no kept or shown line.
    row("3/2 again: the same kept state changes nothing", rt60, open(3), {}, {});
    // Five values: the first two go to setupValues, the other three to extraValues.
    row("3/6 settings wait for the next opening", rt60, P(3, 6, le32({1, 2, 4, 9, 1})),
        {"rt60.setupValues[0]=1", "rt60.setupValues[1]=2", "rt60.extraValues[0]=4", "rt60.extraValues[1]=9",
         "rt60.extraValues[2]=1", "rt60.settingsReceived=1"},
        {});
    // Phase's response time and Scope's trigger are theirs: RT60 opens with its own packet 6.
    row("3/6 reaches RT60 after Phase and Scope reported theirs",
        {open(3), P(3, 6, le32({1, 3, 4, 6, 1})), open(6), P(6, 6, le32({0, 2, 3})), open(7),
         P(7, 6, le32({0, 1, 1, 2, 1}))},
        open(3), {},
        {"Main.active=2", "RT60.setup=1,3,4,6,1", "RT60.triggers=1,1",
         "RT60.curve1=scale 25..-35 drawn 0 first 0", "RT60.curve2=scale 25..-35 drawn 0 first 0"});
    // Filter mode 5 and trigger 2 are stored unchecked, while band 10 becomes -1.
    row("3/6 FilterMode 5 and Trigger 2 are kept as they came; band 10 is none",
        {open(3), P(3, 6, le32({0, 0, 4, 3, 0}))}, P(3, 6, le32({0, 0, 5, 10, 2})),
        {"rt60.extraValues[0]=5", "rt60.extraValues[1]=-1", "rt60.extraValues[2]=2"}, {});
    // Band 255 becomes -1 and never keeps the earlier band 3.
    row("3/6 band 255 is none, never the older band", {open(3), P(3, 6, le32({0, 0, 4, 3, 0}))},
        P(3, 6, le32({1, 0, 0, 255, 1})),
        {"rt60.setupValues[0]=1", "rt60.extraValues[0]=0", "rt60.extraValues[1]=-1", "rt60.extraValues[2]=1"},
        {});
    // Two 10-byte level texts; the window shows each with fields 1 and 1 beside it.
    row("3/7 level texts", rt60, P(3, 7, field("-20.1", 10) + field("-25.3", 10)),
        {"readoutTexts[0]=-20.1", "readoutTexts[1]=-25.3"}, {"RT60.levels=-20.1|1|1|-25.3|1|1"});
    // Ranges take bytes 0 to 7 and the flags bytes 8 and 9, so the 32-bit 255 lands at byte 10,
    // and 12 follows as the time scale.
    row("3/8 status; byte 10 is the RT60's own", rt60,
        P(3, 8, le32({2, 5}) + bytes({1, 1}) + le32({255, 12})),
        {"rt60.micRange=2", "rt60.lineRange=5", "rt60.ch1Enabled=1", "rt60.ch2Enabled=1", "rt60.timeScale=12",
         rt60Kept.arg(4).arg(0).arg(0).arg(0).arg(255)},
        {});
    // Time scale 13 is not kept, yet byte 10 still takes 3.
    row("3/8 TimeScale 13 out of range", rt60, P(3, 8, le32({0, 0}) + bytes({0, 0}) + le32({3, 13})),
        {rt60Kept.arg(4).arg(0).arg(0).arg(0).arg(3)}, {});
    // Frequency 20 of waveform 4 reads "200 Hz".
    row("3/15 generator state", rt60, P(3, 15, le32({4, 1, 0, 20, 40})), {"sgState=4,1,0,20,40"},
        {"RT60.sg=4,1,0,20,40", "RT60.sgFreqText=200 Hz"});
    // Frequency 21 is one past the 21 entries 0 to 20, so it becomes -1 and the text empties.
    row("3/15 a Polarity frequency outside its 21 is unknown, never the older one",
        {open(3), P(3, 15, le32({4, 1, 0, 20, 40}))}, P(3, 15, le32({4, 1, 0, 21, 0})),
        {"sgState=4,1,0,-1,0"}, {"RT60.sg=4,1,0,-1,0", "RT60.sgFreqText="});
    // Decimals 2, five 8-byte texts, then "ABCDEFGH" as a sixth 8-byte text without NUL; "IJ" is
    // never read, and the window shows the texts as L1, R1, time, L2, R2, sixth.
    row("3/19 result texts, right level first", rt60,
        P(3, 19,
          le32({2}) + field("L1", 8) + field("R1", 8) + field("L2", 8) + field("R2", 8) + field("0.52s", 8) +
              "ABCDEFGH" + "IJ"),
        {rt60Kept.arg(4).arg(0).arg(0).arg(2).arg(0)},
        {"RT60.levels=L1|R1|0.52s|L2|R2|ABCDEFGH", "RT60.decimals=2"});
    // After 44 bytes only five of the sixth text's eight arrive: refused.
    row("3/19 the last text cut off", rt60, P(3, 19, le32({2}) + zeros(40) + "ABCDE"), {}, {});
    row("3/41 setup dialog values", rt60, P(3, 41, le32({1, 3, 4, 5, 1})), {}, {"RT60.dialog=1,3,4,5,1"});
    // In octave mode 1 a band of 255 still selects band 0.
    row("3/41 band 255 in the octave mode: a band is still selected", rt60, P(3, 41, le32({1, 1, 4, 255, 1})),
        {}, {"RT60.dialog=1,1,4,0,1"});
    // Band 10 leaves the band box at -1.
    row("3/41 band 10 out of range; the rest is taken", rt60, P(3, 41, le32({1, 2, 2, 10, 1})), {},
        {"RT60.dialog=1,2,2,-1,1"});
    // Each value on its own: one without a row leaves its box empty and costs no other.
    row("3/41 trigger 2 has no row; the rest is taken", rt60, P(3, 41, le32({1, 3, 4, 5, 2})), {},
        {"RT60.dialog=1,3,4,5,-1"});
    // Filter mode 5 leaves both the filter box and the band box at -1; source, mode and trigger
    // are taken.
    row("3/41 filter mode 5 has no row; the rest is taken", rt60, P(3, 41, le32({1, 3, 5, 5, 1})), {},
        {"RT60.dialog=1,3,-1,-1,1"});
    row("3/54 the memory store's list: the names are kept", rt60, P(3, 54, fileList(1, 1, {"Z_RT60.txt"})),
        {"fileNameList=Z_RT60.txt"}, {});
    row("3/57 trigger of both graphs", rt60, P(3, 57, le32({1})), {}, {"RT60.triggers=1,1"});
    // Any source but 0 is External: the graphs take it as it came.
    row("3/57 source 2 is External", rt60, P(3, 57, le32({2})), {}, {"RT60.triggers=2,2"});
    row("3/65 generator frequency text", rt60, P(3, 65, field("63 Hz", 20)), {}, {"RT60.sgFreqText=63 Hz"});
    row("3/66 generator off", {open(3), P(3, 15, le32({1, 0, 0, 34, 2}))}, P(3, 66), {},
        {"RT60.sg=1,1,0,34,2"});
    // State 3 reaches the window and both graphs.
    row("3/67 measurement state", rt60, P(3, 67, le32({3})), {},
        {"RT60.state=3 view 0 running 0", "RT60.graphStates=3,3"});
    // State 5 is refused.
    row("3/67 state 5 out of range", rt60, P(3, 67, le32({5})), {}, {});
    // State 2, view 1, running 1 are kept and shown at once.
    row("3/68 run state: the Op picture follows at once", rt60, P(3, 68, le32({2, 1, 1})),
        {rt60Kept.arg(2).arg(1).arg(1).arg(0).arg(0)}, {"RT60.state=2 view 1 running 1"});
    // View 2 is refused.
    row("3/68 stored view 2 out of range", rt60, P(3, 68, le32({2, 2, 1})), {}, {});
    row("3/68 before the window exists: kept", none, P(3, 68, le32({1, 0, 1})),
        {rt60Kept.arg(1).arg(0).arg(1).arg(0).arg(0)}, {});
    // Three hundred twenty equal levels all drawn; unit 1 and range 10 give the scale -25..-85.
    row("3/69 channel-1 decay curve", rt60, P(3, 69, curve(-40.5, 1, 10)), {},
        {"RT60.curve1=scale -25..-85 drawn 320 first 29", "RT60.graphStates=0,4"});
    row("3/70 channel-2 decay curve", rt60, P(3, 70, curve(80.25, 0, 8)), {},
        {"RT60.curve2=scale 90..30 drawn 320 first 19", "RT60.graphStates=4,0"});
    row("3/69 range 9 with dB SPL: the old scale, drawn", rt60, P(3, 69, curve(100, 0, 9)), {},
        {"RT60.curve1=scale 130..70 drawn 320 first 56", "RT60.graphStates=0,4"});
    row("3/69 unit 4: the old scale, drawn", rt60, P(3, 69, curve(100, 4, 0)), {},
        {"RT60.curve1=scale 130..70 drawn 320 first 56", "RT60.graphStates=0,4"});
    // With a NaN level on the same scale as level 100, the first drawn point is 112 rather than
    // 56.
    row("3/69 a NaN level counts as absent", rt60, P(3, 69, curve(std::nan(""), 0, 0)), {},
        {"RT60.curve1=scale 130..70 drawn 320 first 112", "RT60.graphStates=0,4"});
    // 3847 of the 3848 bytes: refused.
    row("3/69 too short", rt60, P(3, 69, curve(1, 1, 1).left(3847)), {}, {});
    row("3/96 generator record", rt60, P(3, 96, sgRecord("5")), {}, {"RT60.panelWaveform=5"});
    // Source 1 for channel 2: only the channel-2 trigger changes, with a pair of pictures.
    row("3/101 trigger and impulse of one channel", rt60, P(3, 101, le32({1, 2})), {},
        {"RT60.triggers=0,1", "RT60.graphStates=4,2", "RT60.pictures=rt60.png,615.bmp"});
    // Channel 0 gives the source to both graphs, with no picture.
    row("3/101 channel 0: both take the source, no picture", rt60, P(3, 101, le32({1, 0})), {},
        {"RT60.triggers=1,1"});
    // Unlike 3/57, 3/101 refuses source 2.
    row("3/101 source 2 out of range", rt60, P(3, 101, le32({2, 1})), {}, {});
    // 3/57 set both triggers to 1; 102 sets only channel 1's, back to 0.
    row("3/102 channel-1 trigger", {open(3), P(3, 57, le32({1}))}, P(3, 102, le32({0})), {},
        {"RT60.triggers=0,1"});
    row("3/103 channel-2 trigger", rt60, P(3, 103, le32({1})), {}, {"RT60.triggers=0,1"});
    row("3/103 without the window", none, P(3, 103, le32({1})), {}, {});
    // Sources 7 and 255 are stored as they came.
    row("3/102 source 7 is External", rt60, P(3, 102, le32({7})), {}, {"RT60.triggers=7,0"});
    row("3/103 source 255 is External", rt60, P(3, 103, le32({255})), {}, {"RT60.triggers=0,255"});

    // ---- THD+N (4) ----
    const QList<Packet> thd = {open(4)};
    // 4/8 and 4/9 arrive before any window; the opening shows them (setup 1,2,3 in dBV, status
    // 3,1,0).
    row("4/2 opens the window with the kept state",
        {P(4, 8, le32({1, 2, 3})), P(4, 9, le32({3}) + bytes({1, 0}))}, open(4), {},
        {"Main.active=3", "THD+N.active=1", "THD+N.panelWaveform=0", "THD+N.readouts=- - -|- - -|- - -|- - -",
         "THD+N.running=0", "THD+N.setup=1,2,3 dBV", "THD+N.sg=1,1,0,34,2", "THD+N.sgFreqText=1 KHz",
         "THD+N.status=3,1,0", "THD+N.thd=0.0038 %|0.0038 %"});
    // 0.012 reads "0.012%", and channel 2 keeps its "0.0038 %".
    row("4/5 channel-1 THD+N", thd, P(4, 5, f64({0.012})), {}, {"THD+N.thd=0.012%|0.0038 %"});
    // -256 stands for absent and shows "- - -".
    row("4/6 channel-2 THD+N absent", thd, P(4, 6, f64({-256})), {}, {"THD+N.thd=0.0038 %|- - -"});
    row("4/5 before the window exists", none, P(4, 5, f64({0.012})), {}, {});
    // Seven of the eight bytes of the double: refused.
    row("4/5 too short", thd, P(4, 5, f64({0.012}).left(7)), {}, {});
    // THD+N shows the texts in the order 0, 2, 1, 3.
    row("4/7 readouts", thd, P(4, 7, readouts4()), kKeptReadouts4,
        {"THD+N.readouts=-10.0|1.00k|-20.0|2.00k"});
    // Each text fills its 10 bytes without NUL and is shown as plain text, "<b>" included.
    row("4/7 texts without NUL show 10 characters", thd,
        P(4, 7,
          field("ABCDEFGHIJ", 10) + field("0123456789", 10) + field("KLMNOPQRST", 10) +
              field("<b>4567890", 10)),
        {"readoutTexts[0]=ABCDEFGHIJ", "readoutTexts[1]=0123456789", "readoutTexts[2]=KLMNOPQRST",
         "readoutTexts[3]=<b>4567890"},
        {"THD+N.readouts=ABCDEFGHIJ|KLMNOPQRST|0123456789|<b>4567890"});
    row("4/7 before the window exists: kept, not replayed", none, P(4, 7, readouts4()), kKeptReadouts4, {});
    row("4/8 settings wait for the next opening", thd, P(4, 8, le32({1, 3, 2})),
        {"thd.setupValues[0]=1", "thd.setupValues[1]=3", "thd.setupValues[2]=2"}, {});
    // Unit 2 reads Volt in THD+N's setup line.
    row("4/8 then 4/2: Line in, Volt", {open(4), P(4, 8, le32({1, 3, 2}))}, open(4), {},
        {"THD+N.setup=1,3,2 Volt"});
    row("4/9 status: the THD+N range", thd, P(4, 9, le32({3}) + bytes({1, 0})),
        {"thd.micRange=3", "thd.ch1Enabled=1"}, {});
    // Range 4 is stored unchecked.
    row("4/9 range 4 is kept as it came: the window clamps it", thd, P(4, 9, le32({4}) + bytes({0, 0})),
        {"thd.micRange=4"}, {});
    // With input 0 (Mic in) range 4 opens as 2.
    row("4/9 range 4 under Mic in shows 2 at the next opening", {open(4), P(4, 9, le32({4}) + bytes({1, 1}))},
        open(4), {}, {"THD+N.status=2,1,1"});
    // Waveform 6 reads "Flat" as its frequency text.
    row("4/33 generator state", thd, P(4, 33, le32({6, 0, 0, 50, 44})), {"sgState=6,0,0,50,44"},
        {"THD+N.sg=6,0,0,50,44", "THD+N.sgFreqText=Flat"});
    row("4/34 generator frequency text", thd, P(4, 34, field("2.0 KHz", 20)), {},
        {"THD+N.sgFreqText=2.0 KHz"});
    // 35 needs no data: the status of the 4/33 state becomes 1, Off.
    row("4/35 generator off", {open(4), P(4, 33, le32({1, 0, 0, 34, 2}))}, P(4, 35), {},
        {"THD+N.sg=1,1,0,34,2"});
    row("4/97 generator record", thd, P(4, 97, sgRecord("6")), {}, {"THD+N.panelWaveform=6"});
    row("4/99 unknown code", thd, P(4, 99, le32({1})), {}, {});

    // ---- Meter (5) ----
    // The window's visible state: peaks, phase, setup, status (range, channels), each channel's
    // "RMS/decimals unit frequency max bar keys", the generator strip.
    const QList<Packet> meter = {open(5)};
    // Meter is opened, then Scope, so the Meter window exists without being shown.
    const QList<Packet> meterHidden = {open(5), open(7)};
    const QString idle1 = QStringLiteral("Meter.ch1=- - -/0 dB SPL 1.00KHz max - - - bar 0 keys |");
    const QString idle2 = QStringLiteral("Meter.ch2=- - -/0 dB SPL 1.00KHz max - - - bar 0 keys |");
    // Main.active is 4 for Meter; the other lines are the start state, with nothing reported.
    row("5/2 first opening: the window shows what was kept", none, open(5), {},
        {"Meter.peaks=1|1|1|1", "Meter.phase=", "Meter.setup=0,0,0,0,0", "Meter.status=0,0,0", idle1, idle2,
         "Meter.sg=1,1,0,-1,-1", "Meter.sgFreqText=", "Meter.panelWaveform=0", "Meter.running=0",
         "Main.active=4"});
    // A second opening resets the channel-1 maximum from "94.0" to "- - -".
    row("5/2 again: the maximum texts start over", {open(5), P(5, 99, field("94.0", 10))}, open(5), {},
        {idle1});
    // Five values; the fifth goes to extraValues[3].
    row("5/6 settings", meter, P(5, 6, le32({1, 1, 3, 2, 3})),
        {"meter.setupValues[0]=1", "meter.setupValues[1]=1", "meter.setupValues[2]=3",
         "meter.setupValues[3]=2", "meter.extraValues[3]=3"},
        {});
    // Unit 2 changes both channel lines to dBV.
    row("5/6 settings reach the window at its next opening", {open(5), P(5, 6, le32({1, 2, 3, 2, 3}))},
        open(5), {},
        {"Meter.setup=1,2,3,2,3", "Meter.ch1=- - -/0 dBV 1.00KHz max - - - bar 0 keys |",
         "Meter.ch2=- - -/0 dBV 1.00KHz max - - - bar 0 keys |"});
    // Peak-hold time 4 is refused.
    row("5/6 PeakHoldTime 4 out of range", meter, P(5, 6, le32({0, 0, 0, 0, 4})), {}, {});
    row("5/7 readouts", meter, P(5, 7, readouts4()), kKeptReadouts4, {"Meter.peaks=-10.0|-20.0|1.00k|2.00k"});
    // A 32-bit range and two channel flags, six bytes.
    row("5/9 status", meter, P(5, 9, le32({2}) + bytes({1, 1})),
        {"meter.rangeIndex=2", "meter.ch1Enabled=1", "meter.ch2Enabled=1"}, {});
    row("5/9 range 5 is kept as it came", meter, P(5, 9, le32({5}) + bytes({0, 1})),
        {"meter.rangeIndex=5", "meter.ch2Enabled=1"}, {});
    // Range 5 under input 0 opens clamped to 2.
    row("range 5 under Mic in opens as 2", {open(5), P(5, 9, le32({5}) + bytes({1, 1}))}, open(5), {},
        {"Meter.status=2,1,1"});
    // Input 1 (Line in) clamps range 5 to 3, and unit 1 shows dBu.
    row("range 5 under Line in opens as 3",
        {open(5), P(5, 6, le32({1, 1, 0, 0, 0})), P(5, 9, le32({5}) + bytes({1, 1}))}, open(5), {},
        {"Meter.setup=1,1,0,0,0", "Meter.status=3,1,1",
         "Meter.ch1=- - -/0 dBu 1.00KHz max - - - bar 0 keys |",
         "Meter.ch2=- - -/0 dBu 1.00KHz max - - - bar 0 keys |"});
    row("5/32 phase text", meter, P(5, 32, field("-12.3", 10)), {"meter.extraText=-12.3"},
        {"Meter.phase=-12.3"});
    // Each mode keeps its own texts: another mode's never reaches the Meter at its opening.
    row("the Leq elapsed time is not the Meter's phase at its next opening",
        {open(5), P(9, 7, readouts4() + field("00:01:02", 10))}, open(5), {}, {});
    // A 20-character Phase range text does not reach the Meter's range keys at its opening.
    row("a Phase range text is not on the Meter's range keys", {open(5), P(6, 9, "ABCDEFGHIJKLMNOPQRST")},
        open(5), {}, {});
    // Frequency 5 of waveform 3 reads "35.5 Hz".
    row("5/40 generator state", meter, P(5, 40, le32({3, 1, 0, 5, 2})), {"sgState=3,1,0,5,2"},
        {"Meter.sg=3,1,0,5,2", "Meter.sgFreqText=35.5 Hz"});
    row("5/42 generator frequency text", meter, P(5, 42, field("1 KHz", 20)), {}, {"Meter.sgFreqText=1 KHz"});
    row("5/66 generator off", {open(5), P(5, 40, le32({3, 0, 0, 5, 2}))}, P(5, 66), {},
        {"Meter.sg=3,1,0,5,2"});
    row("5/97 generator record", meter, P(5, 97, sgRecord("3")), {}, {"Meter.panelWaveform=3"});
    // The channel-1 maximum text shows in its line.
    row("5/99 channel-1 maximum", meter, P(5, 99, field("94.0", 10)), {},
        {"Meter.ch1=- - -/0 dB SPL 1.00KHz max 94.0 bar 0 keys |"});
    row("5/100 a text without NUL ends at 10 characters", meter, P(5, 100, "ABCDEFGHIJXYZ"), {},
        {"Meter.ch2=- - -/0 dB SPL 1.00KHz max ABCDEFGHIJ bar 0 keys |"});
    // While Meter is hidden the maximum is dropped.
    row("5/99 while another mode is shown", meterHidden, P(5, 99, field("94.0", 10)), {}, {});
    // Two 10-byte texts; the second fills its field without NUL and is kept whole.
    row("5/101 range key texts", meter, P(5, 101, field("-10dB", 10) + "0123456789"),
        {"meter.rangeText=-10dB", "meter.triggerText=0123456789"},
        {"Meter.ch1=- - -/0 dB SPL 1.00KHz max - - - bar 0 keys -10dB|0123456789",
         "Meter.ch2=- - -/0 dB SPL 1.00KHz max - - - bar 0 keys -10dB|0123456789"});
    // Unlike the readings, the key texts reach the hidden window.
    row("5/101 reaches the hidden window", meterHidden, P(5, 101, field("A", 10) + field("B", 10)),
        {"meter.rangeText=A", "meter.triggerText=B"},
        {"Meter.ch1=- - -/0 dB SPL 1.00KHz max - - - bar 0 keys A|B",
         "Meter.ch2=- - -/0 dB SPL 1.00KHz max - - - bar 0 keys A|B"});
    // The second text has three bytes and no NUL: refused.
    row("5/101 the second text cut off", meter, P(5, 101, field("A", 10) + "BCD"), {}, {});
    // Unit 3 shows Volt; with the rows above, units 0, 1, 2 and 3 read dB SPL, dBu, dBV and Volt.
    row("5/102 unit", meter, P(5, 102, le32({3})), {},
        {"Meter.setup=0,3,0,0,0", "Meter.ch1=- - -/0 Volt 1.00KHz max - - - bar 0 keys |",
         "Meter.ch2=- - -/0 Volt 1.00KHz max - - - bar 0 keys |"});
    row("5/102 reaches the hidden window", meterHidden, P(5, 102, le32({1})), {},
        {"Meter.setup=0,1,0,0,0", "Meter.ch1=- - -/0 dBu 1.00KHz max - - - bar 0 keys |",
         "Meter.ch2=- - -/0 dBu 1.00KHz max - - - bar 0 keys |"});
    // Unit 4 is refused.
    row("5/102 unit 4 out of range", meter, P(5, 102, le32({4})), {}, {});
    row("5/250 channel-2 bar", meter, P(5, 250, le32({150})), {},
        {"Meter.ch2=- - -/0 dB SPL 1.00KHz max - - - bar 150 keys |"});
    row("5/251 channel-1 bar", meter, P(5, 251, le32({200})), {},
        {"Meter.ch1=- - -/0 dB SPL 1.00KHz max - - - bar 200 keys |"});
    // Bars 150 and 200 are taken but 201 is refused.
    row("5/251 bar 201 out of range", meter, P(5, 251, le32({201})), {}, {});
    // Bars, frequencies and RMS readings are dropped while Meter is hidden.
    row("5/250 while another mode is shown", meterHidden, P(5, 250, le32({150})), {}, {});
    // 1000.5 reads "1000.5Hz".
    row("5/252 channel-2 frequency", meter, P(5, 252, f64({1000.5})), {},
        {"Meter.ch2=- - -/0 dB SPL 1000.5Hz max - - - bar 0 keys |"});
    // -256 means absent and shows "- - -".
    row("5/253 channel-1 frequency absent", meter, P(5, 253, f64({-256})), {},
        {"Meter.ch1=- - -/0 dB SPL - - - max - - - bar 0 keys |"});
    // A NaN frequency is shown as absent, like -256.
    row("5/253 a frequency that is no number", meter, P(5, 253, f64({std::nan("")})), {},
        {"Meter.ch1=- - -/0 dB SPL - - - max - - - bar 0 keys |"});
    row("5/252 while another mode is shown", meterHidden, P(5, 252, f64({1})), {}, {});
    // The decimals double starts at offset 10, not on an 8-byte boundary.
    row("5/254 channel-2 RMS with unaligned decimals", meter, P(5, 254, field("0.775", 10) + f64({3})), {},
        {"Meter.ch2=0.775/3 dB SPL 1.00KHz max - - - bar 0 keys |"});
    row("5/255 channel-1 RMS", meter, P(5, 255, "1234567890" + f64({2})), {},
        {"Meter.ch1=1234567890/2 dB SPL 1.00KHz max - - - bar 0 keys |"});
    // NaN decimals keep the earlier count 2 while the text changes.
    row("5/255 decimals NaN keep the count", {open(5), P(5, 255, field("1.0", 10) + f64({2}))},
        P(5, 255, field("2.0", 10) + f64({std::nan("")})), {},
        {"Meter.ch1=2.0/2 dB SPL 1.00KHz max - - - bar 0 keys |"});
    // 1e300 decimals likewise keep the earlier 4.
    row("5/254 decimals 1e300 keep the count", {open(5), P(5, 254, field("1.0", 10) + f64({4}))},
        P(5, 254, field("2.0", 10) + f64({1e300})), {},
        {"Meter.ch2=2.0/4 dB SPL 1.00KHz max - - - bar 0 keys |"});
    // The decimals double is one byte short: refused.
    row("5/255 too short", meter, P(5, 255, field("1", 10) + f64({2}).left(7)), {}, {});
    row("5/254 while another mode is shown", meterHidden, P(5, 254, field("1", 10) + f64({2})), {}, {});

    // ---- Phase (6) ----
    // The window's visible state: the four readout texts, the phase and range texts, the setup
    // (input source, unit and its name), the status (range, zoom steps, gauge pages), the
    // plot's point count and first point, the generator strip.
    const QList<Packet> phase = {open(6)};
    // Six zero bytes have already plotted three points.
    const QList<Packet> phasePoints = {open(6), P(6, 255, zeros(6))};
    // A 6/23 status sent after the opening reaches the window at the next one.
    row("6/2 again: the kept status reaches the window", {open(6), P(6, 23, le32({1, 3, 4}))}, open(6), {},
        {"Phase.status=1,3,4 pages 3,4"});
    // The third value, ResTime, goes to extraValues[0].
    row("6/6 settings, ResTime in its own slot", phase, P(6, 6, le32({1, 2, 3})),
        {"phase.setupValues[0]=1", "phase.setupValues[1]=2", "phase.extraValues[0]=3"}, {});
    // Unit 3 shows Volt.
    row("6/6 settings reach the window at its next opening", {open(6), P(6, 6, le32({1, 3, 0}))}, open(6), {},
        {"Phase.setup=1,3 Volt"});
    row("6/7 readouts", phase, P(6, 7, readouts4()), kKeptReadouts4,
        {"Phase.readouts=-10.0|-20.0|1.00k|2.00k"});
    row("6/7 before the window exists is kept only", none, P(6, 7, readouts4()), kKeptReadouts4, {});
    row("6/8 phase text", phase, P(6, 8, field("-45.0", 10)), {}, {"Phase.phase=-45.0"});
    // Thirteen characters with no NUL; the first 10 are shown.
    row("6/8 a text without NUL ends at 10 characters", phase, P(6, 8, "ABCDEFGHIJXYZ"), {},
        {"Phase.phase=ABCDEFGHIJ"});
    row("6/9 a range text of 20 characters", phase, P(6, 9, "ABCDEFGHIJKLMNOPQRST"),
        {"phase.rangeText=ABCDEFGHIJKLMNOPQRST"}, {"Phase.range=ABCDEFGHIJKLMNOPQRST"});
    // Range, then zoom steps and gauge pages in extraValues 4 and 5.
    row("6/23 status", phase, P(6, 23, le32({3, 9, 4})),
        {"phase.rangeIndex=3", "phase.extraValues[4]=9", "phase.extraValues[5]=4"}, {});
    row("6/23 zoom 12 is kept as it came: the window clamps it", phase, P(6, 23, le32({0, 12, 4})),
        {"phase.extraValues[4]=12", "phase.extraValues[5]=4"}, {});
    // Zoom 12 opens as page 9, and range 3 under input 0 as 2.
    row("zoom steps 12 and 4 open as pages 9 and 4, range 3 under Mic in as 2",
        {open(6), P(6, 23, le32({3, 12, 4}))}, open(6), {}, {"Phase.status=2,9,4 pages 9,4"});
    row("6/40 generator state", phase, P(6, 40, le32({3, 1, 0, 5, 2})), {"sgState=3,1,0,5,2"},
        {"Phase.sg=3,1,0,5,2", "Phase.sgFreqText=35.5 Hz"});
    row("6/42 generator frequency text", phase, P(6, 42, field("40 Hz", 20)), {}, {"Phase.sgFreqText=40 Hz"});
    row("6/66 generator off", {open(6), P(6, 40, le32({3, 0, 0, 5, 2}))}, P(6, 66), {},
        {"Phase.sg=3,1,0,5,2"});
    row("6/97 generator record", phase, P(6, 97, sgRecord("2")), {}, {"Phase.panelWaveform=2"});
    // Length 22 is the 16-byte header plus 6 data bytes: three points of two signed bytes each,
    // the other four unread; zero bytes plot first at (110,114), so -10 and 10 move it to
    // (120,124).
    row("6/255 length 22: three points, the bytes signed", phase,
        P(6, 255, bytes({0xF6, 0x0A, 0x80, 0x7F, 1, 2, 3, 4, 5, 6}), 16 + 6), {},
        {"Phase.points=3 first (120,124)"});
    // The length claims 100 data bytes but four arrived: two points.
    row("6/255 no more points than arrived", phase, P(6, 255, zeros(4), 16 + 100), {},
        {"Phase.points=2 first (110,114)"});
    // Five bytes give two whole points; the fifth is dropped.
    row("6/255 an odd count: the plot drops the last byte", phase, P(6, 255, zeros(5)), {},
        {"Phase.points=2 first (110,114)"});
    // Lengths of exactly the header, below it or negative all clear the three points.
    row("6/255 length 16 clears the plot", phasePoints, P(6, 255, zeros(4), 16), {},
        {"Phase.points=0 first (0,0)"});
    row("6/255 a length below 16 clears the plot", phasePoints, P(6, 255, zeros(4), 3), {},
        {"Phase.points=0 first (0,0)"});
    row("6/255 a negative length clears the plot", phasePoints, P(6, 255, zeros(4), -5), {},
        {"Phase.points=0 first (0,0)"});
    // Without the Phase window the points are dropped.
    row("6/255 before the window exists", none, P(6, 255, zeros(6)), {}, {});

    // ---- Scope (7) ----
    // The window's visible state: setup, status (range, time base, channels, vertical steps), the
    // range, trigger and time-base texts, the readouts, each graph's trace, the generator strip.
    const QList<Packet> scope = {open(7)};
    // Main.active is 6 for Scope; the rest is the start state, with time base 0 named 0.33mS/Div.
    row("7/2 first opening: the window shows what was kept", none, open(7), {},
        {"Scope.setup=0,0,0,0,0", "Scope.status=0,0,0,0,0,0", "Scope.texts=||0.33mS/Div",
         "Scope.readouts=- - -|- - -|- - -|- - -", "Scope.unit=dB SPL", "Scope.trace1=none",
         "Scope.trace2=none", "Scope.sg=1,1,0,-1,-1", "Scope.sgFreqText=", "Scope.panelWaveform=0",
         "Scope.running=0", "Main.active=6"});
    // Five values: three to setupValues, the last two to extraValues 2 and 3.
    row("7/6 settings", scope, P(7, 6, le32({1, 1, 2, 2, 1})),
        {"scope.setupValues[0]=1", "scope.setupValues[1]=1", "scope.setupValues[2]=2",
         "scope.extraValues[2]=2", "scope.extraValues[3]=1"},
        {});
    row("7/6 settings reach the window at its next opening", {open(7), P(7, 6, le32({1, 2, 3, 1, 1}))},
        open(7), {}, {"Scope.setup=1,2,3,1,1", "Scope.unit=dBV"});
    // Trigger 3 is refused.
    row("7/6 trigger 3 out of range", scope, P(7, 6, le32({0, 0, 0, 3, 0})), {}, {});
    // Range and time base at 0 and 4, flags at 8 and 9, steps as 32-bit values at 10 and 14: 18
    // bytes.
    row("7/8 status: flags at 8 and 9, vertical steps at 10 and 14", scope,
        P(7, 8, le32({3, 13}) + bytes({1, 0}) + le32({9, 5})),
        {"scope.rangeIndex=3", "scope.scaleValues[0]=13", "scope.ch1Enabled=1", "scope.scaleValues[1]=9",
         "scope.scaleValues[2]=5"},
        {});
    // At the opening time base 13 is named 500mS/Div, and unit 1 shows dBu.
    row("7/8 status reaches the window at its next opening",
        {open(7), P(7, 6, le32({1, 1, 1, 2, 0})), P(7, 8, le32({3, 13}) + bytes({1, 0}) + le32({9, 5}))},
        open(7), {},
        {"Scope.setup=1,1,1,2,0", "Scope.status=3,13,1,0,9,5", "Scope.texts=||500mS/Div", "Scope.unit=dBu"});
    row("7/8 vertical step 12 is kept as it came: the window clamps it", scope,
        P(7, 8, le32({0, 0}) + bytes({0, 0}) + le32({12, 200})),
        {"scope.scaleValues[1]=12", "scope.scaleValues[2]=200"}, {});
    // Steps 12 and 200 both open clamped to 9.
    row("vertical steps 12 and 200 open as 9",
        {open(7), P(7, 8, le32({0, 0}) + bytes({1, 1}) + le32({12, 200}))}, open(7), {},
        {"Scope.status=0,0,1,1,9,9"});
    row("7/8 time base 14 is kept as it came: the window shows no name", scope,
        P(7, 8, le32({0, 14}) + bytes({0, 0}) + le32({0, 0})), {"scope.scaleValues[0]=14"}, {});
    // Time base 14 has no name, so only "/Div" shows.
    row("time base 14 opens as /Div alone", {open(7), P(7, 8, le32({0, 14}) + bytes({1, 1}) + le32({0, 0}))},
        open(7), {}, {"Scope.status=0,14,1,1,0,0", "Scope.texts=||/Div"});
    // The 7/24 text "5ms" sent before the status stands, so the texts line is not among the
    // changes.
    row("a kept time-base text replaces the index's name at the opening",
        {open(7), P(7, 24, field("5ms", 20)), P(7, 8, le32({0, 13}) + bytes({1, 1}) + le32({0, 0}))}, open(7),
        {}, {"Scope.status=0,13,1,1,0,0"});
    row("7/8 before the window exists: kept", none, P(7, 8, le32({1, 2}) + bytes({0, 0}) + le32({0, 0})),
        {"scope.rangeIndex=1", "scope.scaleValues[0]=2"}, {});
    // The second step has two of its four bytes: 16 of 18, refused.
    row("7/8 too short", scope, P(7, 8, le32({1, 2}) + bytes({0, 0}) + le32({0}).left(2)), {}, {});
    row("7/9 range text", scope, P(7, 9, field("500mV", 20)), {"scope.rangeText=500mV"},
        {"Scope.texts=500mV||0.33mS/Div"});
    row("7/10 readouts", scope, P(7, 10, readouts4()), kKeptReadouts4,
        {"Scope.readouts=-10.0|-20.0|1.00k|2.00k"});
    // The first text fills its 10 bytes with no NUL and is kept whole.
    row("7/10 a text of 10 characters without its NUL", scope,
        P(7, 10, "ABCDEFGHIJ" + field("-20.0", 10) + field("1.00k", 10) + field("2.00k", 10)),
        {"readoutTexts[0]=ABCDEFGHIJ", "readoutTexts[1]=-20.0", "readoutTexts[2]=1.00k",
         "readoutTexts[3]=2.00k"},
        {"Scope.readouts=ABCDEFGHIJ|-20.0|1.00k|2.00k"});
    row("7/10 before the window exists: kept", none, P(7, 10, readouts4()), kKeptReadouts4, {});
    // Scope takes its readouts from code 10, so 7/7 changes nothing.
    row("7/7 is not the Scope's readout", scope, P(7, 7, readouts4()), {}, {});
    row("7/23 trigger text", scope, P(7, 23, field("CH1 ^", 20)), {"scope.triggerText=CH1 ^"},
        {"Scope.texts=|CH1 ^|0.33mS/Div"});
    row("7/24 time-base text", scope, P(7, 24, field("1ms", 20)), {"scope.horizonText=1ms"},
        {"Scope.texts=||1ms"});
    // "1ms" with no NUL falls short of the 20-byte field: refused.
    row("7/24 a text cut off", scope, P(7, 24, "1ms"), {}, {});
    row("7/40 generator state", scope, P(7, 40, le32({1, 1, 0, 34, 2})), {"sgState=1,1,0,34,2"},
        {"Scope.sg=1,1,0,34,2", "Scope.sgFreqText=1 KHz"});
    row("7/42 generator frequency text", scope, P(7, 42, field("1 KHz", 20)), {}, {"Scope.sgFreqText=1 KHz"});
    // Status 0 switches only the status field of the kept state to On.
    row("7/67 status 0 switches on", {open(7), P(7, 40, le32({1, 1, 0, 34, 2}))}, P(7, 67, le32({0})),
        {"sgState=1,0,0,34,2"}, {"Scope.sg=1,0,0,34,2"});
    // Status 1 resets the whole kept state to 0,1,0,0,0, and the strip to unknown frequency and
    // level.
    row("7/67 status 1 switches off", {open(7), P(7, 67, le32({0}))}, P(7, 67, le32({1})),
        {"sgState=0,1,0,0,0"}, {"Scope.sg=1,1,0,-1,-1"});
    row("7/67 any other status is Off", {open(7), P(7, 67, le32({0}))}, P(7, 67, le32({2})),
        {"sgState=0,1,0,0,0"}, {"Scope.sg=1,1,0,-1,-1"});
    row("7/67 before the window exists: kept", none, P(7, 67, le32({1})), {"sgState=0,1,0,0,0"}, {});
    row("7/97 generator record", scope, P(7, 97, sgRecord("4")), {}, {"Scope.panelWaveform=4"});
    // Three hundred twenty trace bytes draw 319 segments.
    row("7/254 channel-2 trace", scope, P(7, 254, traceBytes()), {}, {"Scope.trace2=319:110..47"});
    row("7/255 channel-1 trace", scope, P(7, 255, traceBytes()), {}, {"Scope.trace1=319:110..47"});
    // With only channel 1 shown the graph uses the tall gauge, so the same trace draws as
    // 318:1..63.
    row("7/255 one channel shown: the tall rule",
        {open(7), P(7, 8, le32({0, 0}) + bytes({1, 0}) + le32({0, 0})), open(7)}, P(7, 255, traceBytes()), {},
        {"Scope.trace1=318:1..63"});
    // Bytes past the 320th are not read.
    row("7/255 bytes beyond 320 are not read", scope, P(7, 255, traceBytes() + "xyz"), {},
        {"Scope.trace1=319:110..47"});
    // Three hundred nineteen bytes: refused.
    row("7/255 too short", scope, P(7, 255, traceBytes().left(319)), {}, {});
    row("7/255 before the window exists", none, P(7, 255, traceBytes()), {}, {});
    // Unlike Meter's readings, a Scope trace reaches the hidden window.
    row("7/254 while another mode is shown", {open(7), open(5)}, P(7, 254, traceBytes()), {},
        {"Scope.trace2=319:110..47"});

    // ---- Polarity (8) ----
    // The window's visible state: readout texts, setup (with the unit name), status (range,
    // channels, range text), each panel's verdict pictures, the generator strip.
    const QList<Packet> polarity = {open(8)};
    // Polarity is opened, then Meter, so the Polarity window exists without being shown.
    const QList<Packet> polarityHidden = {open(8), open(5)};
    // Main.active is 7 for Polarity, and its strip starts on waveform 4.
    row("8/2 first opening: no verdicts, the strip on the Polarity waveform, level and frequency unknown",
        none, open(8), {},
        {"Polarity.readouts=- - -|- - -|- - -|- - -", "Polarity.setup=0,0,0 dB SPL", "Polarity.status=0,0,0 ",
         "Polarity.verdicts=-|-", "Polarity.sg=4,1,0,-1,-1", "Polarity.sgFreqText=", "Polarity.panelRecord=1",
         "Polarity.running=0", "Main.active=7"});
    // A mode-5 report of waveform 4 shows in the strip with status 1, frequency 0, level 3 and the
    // text "20 Hz".
    row("8/2 after a generator report of any mode: the strip shows it, switched Off",
        {P(5, 40, le32({4, 0, 0, 5, 3}))}, open(8), {},
        {"Polarity.readouts=- - -|- - -|- - -|- - -", "Polarity.setup=0,0,0 dB SPL", "Polarity.status=0,0,0 ",
         "Polarity.verdicts=-|-", "Polarity.sg=4,1,0,0,3", "Polarity.sgFreqText=20 Hz",
         "Polarity.panelRecord=1", "Polarity.running=0", "Main.active=7"});
    row("8/6 settings", polarity, P(8, 6, le32({1, 3, 1})),
        {"polarity.setupValues[0]=1", "polarity.setupValues[1]=3", "polarity.setupValues[2]=1"}, {});
    row("8/6 settings reach the window at its next opening", {open(8), P(8, 6, le32({1, 3, 2}))}, open(8), {},
        {"Polarity.setup=1,3,2 Volt"});
    // Unit 4 is stored unchecked.
    row("8/6 unit 4 is kept as it came", polarity, P(8, 6, le32({1, 4, 1})),
        {"polarity.setupValues[0]=1", "polarity.setupValues[1]=4", "polarity.setupValues[2]=1"}, {});
    row("8/7 readouts", polarity, P(8, 7, readouts4()), kKeptReadouts4,
        {"Polarity.readouts=-10.0|-20.0|1.00k|2.00k"});
    // "ABCDEFGHIJKL": the first text stops at 10, and the second starts at offset 10 with "KL".
    row("8/7 a text without NUL ends at 10 characters", polarity, P(8, 7, "ABCDEFGHIJKL" + zeros(28)),
        {"readoutTexts[0]=ABCDEFGHIJ", "readoutTexts[1]=KL"}, {"Polarity.readouts=ABCDEFGHIJ|KL||"});
    row("8/8 status", polarity, P(8, 8, le32({1}) + bytes({0, 1})),
        {"polarity.rangeIndex=1", "polarity.ch2Enabled=1"}, {});
    // The range byte as it came: the window clamps it, as Meter, Phase and Scope do.
    row("8/8 range 5 is kept as it came", polarity, P(8, 8, le32({5}) + bytes({1, 1})),
        {"polarity.rangeIndex=5", "polarity.ch1Enabled=1", "polarity.ch2Enabled=1"}, {});
    // Range 7 opens clamped to 2.
    row("8/8 range 7 opens clamped",
        {open(8), P(8, 8, le32({1}) + bytes({1, 1})), open(8), P(8, 8, le32({7}) + bytes({1, 1}))}, open(8),
        {}, {"Polarity.status=2,1,1 "});
    // Range 3 under input 0 opens as 2.
    row("8/8 status reaches the window at its next opening", {open(8), P(8, 8, le32({3}) + bytes({1, 0}))},
        open(8), {}, {"Polarity.status=2,1,0 "});
    row("8/9 range text", polarity, P(8, 9, field("+10 dBu", 20)), {"polarity.rangeText=+10 dBu"},
        {"Polarity.status=0,0,0 +10 dBu"});
    // A range text that arrived before the first opening shows in the status line at that opening.
    row("8/9 before the first opening shows at it", {P(8, 9, field("-20 dBu", 20))}, open(8), {},
        {"Polarity.readouts=- - -|- - -|- - -|- - -", "Polarity.setup=0,0,0 dB SPL",
         "Polarity.status=0,0,0 -20 dBu", "Polarity.verdicts=-|-", "Polarity.sg=4,1,0,-1,-1",
         "Polarity.sgFreqText=", "Polarity.panelRecord=1", "Polarity.running=0", "Main.active=7"});
    // The strip shows frequency 5 as 0 while the kept state holds 5.
    row("8/40 generator state", polarity, P(8, 40, le32({4, 0, 0, 5, 3})), {"sgState=4,0,0,5,3"},
        {"Polarity.sg=4,0,0,0,3", "Polarity.sgFreqText=20 Hz"});
    row("8/42 generator frequency text", polarity, P(8, 42, field("100 Hz", 20)), {},
        {"Polarity.sgFreqText=100 Hz"});
    row("8/66 generator off", {open(8), P(8, 40, le32({4, 0, 0, 5, 3}))}, P(8, 66), {},
        {"Polarity.sg=4,1,0,0,3"});
    row("8/68 channel-1 result", polarity, P(8, 68, le32({3})), {}, {"Polarity.verdicts=079.bmp 0821.bmp|-"});
    row("8/69 channel-2 result", polarity, P(8, 69, le32({6})), {}, {"Polarity.verdicts=-|082.bmp 0811.bmp"});
    // A result reaches the Polarity window while it is hidden.
    row("8/68 reaches the hidden window", polarityHidden, P(8, 68, le32({2})), {},
        {"Polarity.verdicts=081.bmp 0822.bmp|-"});
    // After result 1, result 0 changes nothing.
    row("8/68 result 0 changes nothing", {open(8), P(8, 68, le32({1}))}, P(8, 68, le32({0})), {}, {});
    // Result 7 is refused.
    row("8/69 result 7 out of range", polarity, P(8, 69, le32({7})), {}, {});
    // Bytes 4 to 7 of the record become "0" and three NULs, so panelRecord reads 0.
    row("8/97 generator record", polarity, P(8, 97, sgRecord("4").replace(4, 4, field("0", 4))), {},
        {"Polarity.panelRecord=0"});

    // ---- Leq (9) ----
    const QList<Packet> leq = {open(9)};
    // NaN levels below count as absent, stored as -256.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Hours, minutes, seconds and weighting 1,2,3,2 show as "B-Wtd,01:02:03".
    row("9/2 again: the Leq setup and status kept since reach the window",
        {open(9), P(9, 6, le32({1, 2, 3, 2})), P(9, 14, le32({3}) + bytes({1, 0}))}, open(9), {},
        {"Leq.setup=B-Wtd,01:02:03", "Leq.range=3", "Leq.channels=1,0"});
    // Main.active is 8 for Leq; with nothing reported, levels and maxima start at -256 and the
    // range at 7.
    row("9/2 first: nothing reported yet, the window's own start values", none, open(9), {},
        {"Leq.bars1=-256,-256", "Leq.bars2=-256,-256", "Leq.max1=-256,-256", "Leq.max2=-256,-256",
         "Leq.maxText1=<font color=yellow>- - -", "Leq.maxText2=<font color=yellow>- - -", "Leq.clip1=0",
         "Leq.clip2=0", "Leq.readouts=1234|12.34|1|1", "Leq.elapsed=00:00:00", "Leq.setup=Flat,00:00:00",
         "Leq.range=7", "Leq.channels=1,1", "Leq.running=0", "Leq.sg=1,1,-1",
         "Leq.sgFreqText=", "Leq.panelWaveform=0", "Main.active=8"});
    // Four values give the five-field kept setup line.
    row("9/6 duration and weighting wait for the next opening", leq, P(9, 6, le32({48, 30, 59, 1})),
        {"leq.setup=48,30,59,1,1"}, {});
    // The duration indexes no table: kept and shown as reported, never mixed with older fields.
    row("9/6 minute 60 is kept as reported", leq, P(9, 6, le32({1, 60, 0, 0})), {"leq.setup=1,60,0,0,1"}, {});
    // Weighting 0 reads Flat, and minute 60 shows as "01:60:00".
    row("9/6 minute 60 reaches the window as reported",
        {open(9), P(9, 6, le32({2, 3, 4, 1})), P(9, 6, le32({1, 60, 0, 0}))}, open(9), {},
        {"Leq.setup=Flat,01:60:00"});
    // The window's own rule decides on a weighting or range it has no entry for: it keeps its own.
    row("9/6 weighting 4 reaches the window, which keeps its own", {open(9), P(9, 6, le32({0, 1, 0, 2}))},
        P(9, 6, le32({0, 2, 0, 4})), {"leq.setup=0,2,0,4,1"}, {});
    row("9/6 leaves the slots of other modes alone", leq, P(9, 6, le32({2, 3, 4, 3})),
        {"leq.setup=2,3,4,3,1"}, {});
    // After the four readouts a fifth 10-byte text is the elapsed time, and only it is shown.
    row("9/7 only the elapsed time reaches the screen", leq, P(9, 7, readouts4() + field("00:01:02", 10)),
        kKeptReadouts4 + QStringList{"leq.extraText=00:01:02"}, {"Leq.elapsed=00:01:02"});
    // The elapsed time has five bytes and no NUL: refused.
    row("9/7 the elapsed time cut off", leq, P(9, 7, readouts4() + "00:01"), {}, {});
    row("9/7 an elapsed time of 10 characters without its NUL", leq, P(9, 7, readouts4() + "0123456789"),
        kKeptReadouts4 + QStringList{"leq.extraText=0123456789"}, {"Leq.elapsed=0123456789"});
    // The kept status line reads range, channel flags and a fourth field.
    row("9/14 status waits for the next opening", leq, P(9, 14, le32({8}) + bytes({0, 1})),
        {"leq.status=8,0,1,1"}, {});
    row("9/14 range 9 is kept as reported with the flags", leq, P(9, 14, le32({9}) + bytes({0, 0})),
        {"leq.status=9,0,0,1"}, {});
    row("9/15 running", leq, P(9, 15, le32({1})), {}, {"Leq.running=1"});
    row("9/15 before the window exists", none, P(9, 15, le32({1})), {}, {});
    // Leq's strip holds three fields; the frequency 30 of waveform 5 reads "20 KHz".
    row("9/40 generator state", leq, P(9, 40, le32({5, 0, 1, 30, 40})), {"sgState=5,0,1,30,40"},
        {"Leq.sg=5,0,40", "Leq.sgFreqText=20 KHz"});
    row("9/42 generator frequency text", leq, P(9, 42, field("Flat", 20)), {}, {"Leq.sgFreqText=Flat"});
    row("9/67 status 0 switches on", leq, P(9, 67, le32({0})), {}, {"Leq.sg=1,0,-1"});
    row("9/67 status 1 switches off", {open(9), P(9, 67, le32({0}))}, P(9, 67, le32({1})),
        {"sgState=0,1,0,0,0"}, {"Leq.sg=1,1,-1"});
    row("9/67 any other status is Off too", {open(9), P(9, 67, le32({0}))}, P(9, 67, le32({9})),
        {"sgState=0,1,0,0,0"}, {"Leq.sg=1,1,-1"});
    // 67 needs its 32-bit status: refused.
    row("9/67 too short", {open(9), P(9, 67, le32({0}))}, P(9, 67), {}, {});
    row("9/97 generator record to the panel", leq, P(9, 97, sgRecord("5")), {}, {"Leq.panelWaveform=5"});
    // The bars line shows the first and last of the 11 bands, 10 and 20.
    row("9/99 channel-1 bars", leq, P(9, 99, bands11(10)), {}, {"Leq.bars1=10,20"});
    row("9/100 channel-2 bars", leq, P(9, 100, bands11(-5)), {}, {"Leq.bars2=-5,5"});
    // The maximum box shows band 5: 1.5 + 5 = 6.5.
    row("9/101 channel-1 maxima, the box shows bar 5", leq, P(9, 101, bands11(1.5)), {},
        {"Leq.max1=1.5,11.5", "Leq.maxText1=<font color=yellow>6.5"});
    row("9/102 channel-2 maxima", leq, P(9, 102, bands11(2)), {},
        {"Leq.max2=2,12", "Leq.maxText2=<font color=yellow>7.0"});
    // The first band is NaN and stored as -256; the last stays 20.
    row("9/99 a level that is not a number counts as none", leq, P(9, 99, f64({nan}) + bands11(10).mid(8)),
        {}, {"Leq.bars1=-256,20"});
    // Band 5, the one the box shows, is NaN, so the box reads "- - -".
    row("9/101 a maximum that is not a number shows none", {open(9), P(9, 101, bands11(1))},
        P(9, 101, bands11(1).left(40) + f64({nan}) + bands11(1).mid(48)), {},
        {"Leq.maxText1=<font color=yellow>- - -"});
    // Eighty-seven of the 88 bytes: refused.
    row("9/99 too short", leq, P(9, 99, bands11(10).left(87)), {}, {});
    row("9/99 before the window exists", none, P(9, 99, bands11(10)), {}, {});
}

void TstDispatch::packets() {
    QFETCH(QList<Packet>, before);
    QFETCH(Packet, packet);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, effects);

    // A rig made for each row; the row's `before` packets build all the state it starts from.
    DispatchRig r;
    for (const Packet& p : before)
        r.send(p);
    // Both snapshots are taken after `before`, so only what the packet under test changes is
    // compared.
    const State keptBefore = keptState(*r.w);
    const State shownBefore = dispatchtest::effects(*r.w);

    r.send(packet);

    // A row may list its lines in any order; both expected lists are sorted before the comparison.
    QStringList expectedShown = effects;
    expectedShown.sort();
    kept.sort();
    // Compared as joined lines, so that a failure shows both lists whole.
    const QString nl = QStringLiteral("\n");
    QCOMPARE(changes(keptBefore, keptState(*r.w)).join(nl), kept.join(nl));
    QCOMPARE(changes(shownBefore, dispatchtest::effects(*r.w)).join(nl), expectedShown.join(nl));
}

// QTEST_MAIN makes the application object that the windows need and runs the test.
QTEST_MAIN(TstDispatch)
#include "tst_dispatch.moc"

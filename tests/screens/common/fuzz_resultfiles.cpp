// Random files through the readers of what the PC keeps: the RTA, FFT and RT60 result files,
// the shape test that decides whether a result may be replaced, the number readers, and the
// settings store IniFile with a change saved and read back.
//
// An input is the whole file. Besides the address and undefined-behaviour checks, a read
// result must hold every value in its range (settings, ranges, cursors) and no level that is
// no finite number, and a value the store changed and saved must read back as set.
//
// KMO8_FUZZ_SEEDS=<dir> writes a starting corpus (what the writers make of an empty and of a
// filled result of each screen, and every settings file as the start-up completion writes it)
// and stops; scripts/fuzz.sh builds, seeds and runs it.

#include "screens/common/resultfile.h"
#include "screens/common/spectrumscale.h"
#include "screens/fft/fftresultfile.h"
#include "screens/rt60/rt60axes.h"
#include "screens/rt60/rt60resultfile.h"
#include "screens/rt60/rt60setupoptions.h"
#include "screens/rta/rtaresultfile.h"
#include "settings/filebytes.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* workDir = nullptr;
QString inputPath;
QString savedPath;
QByteArray savedName;
QList<QPair<QByteArray, QByteArray>> storeKeys; // (section, key) pairs the store is asked for

// The traces of refused values would cost more than the reading itself.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", qPrintable(message));
        abort();
    }
}

[[noreturn]] void fail(const char* what, int index, double value) {
    fprintf(stderr, "broken rule: %s [%d] = %g\n", what, index, value);
    abort();
}

void expect(bool holds, const char* what, int index, double value) {
    if (!holds) fail(what, index, value);
}

// A level is a number or the absent value: never an infinity or a NaN.
void expectLevels(const double* levels, int count, const char* what) {
    for (int i = 0; i < count; ++i)
        expect(std::isfinite(levels[i]), what, i, levels[i]);
}

// What the RTA and FFT readers share: every setting one of its choices, the ranges inside
// their tables, the cursors on one of `cursorCount` bands or columns or none, finite levels.
template <class Snapshot>
void checkSpectrum(const Snapshot& r, const char* screen, bool (*optionValid)(int, int), int settingCount,
                   int cursorCount, int levelCount) {
    const auto what = [screen](const char* item) { return QByteArray(screen) + ' ' + item; };
    for (int s = 0; s < settingCount; ++s)
        expect(optionValid(s, r.setup[s]), what("setting").constData(), s, r.setup[s]);
    expect(r.MicRange >= 0 && r.MicRange <= rangeIndexLimit(0), what("MicRange").constData(), 0, r.MicRange);
    expect(r.LineRange >= 0 && r.LineRange <= rangeIndexLimit(1), what("LineRange").constData(), 0,
           r.LineRange);
    for (int cursor : {r.ch1Cursor, r.ch2Cursor})
        expect(cursor >= -1 && cursor < cursorCount, what("cursor").constData(), 0, cursor);
    for (int c = 0; c < 2; ++c) {
        expect(std::isfinite(r.detectedLevel[c]), what("detected level").constData(), c, r.detectedLevel[c]);
        expectLevels(r.levels[c], levelCount, what("level").constData());
        expectLevels(r.peakLevels[c], levelCount, what("peak level").constData());
    }
}

void checkRta(const QString& path) {
    RtaSnapshot r;
    if (readRtaResultFile(path, &r))
        checkSpectrum(r, "RTA", rtaOptionValid, kRtaSettingCount, kRtaBandCount, kRtaBandCount);
}

void checkFft(const QString& path) {
    FftSnapshot r;
    if (!readFftResultFile(path, &r)) return;
    checkSpectrum(r, "FFT", fftOptionValid, kFftSettingCount, kFftColumnCount, kFftBinCount);
    expect(r.xPage == 0 || r.xPage == 1, "FFT page", 0, r.xPage);
}

void checkRt60(const QString& path) {
    Rt60Result r{};
    if (!readRt60ResultFile(path, &r)) return;
    for (int s = 0; s < kRt60SettingCount; ++s)
        expect(s == Rt60FilterFreq ? rt60Band(r.setup[s]) == r.setup[s] : rt60OptionValid(s, r.setup[s]),
               "RT60 setting", s, r.setup[s]);
    expect(rt60TimeScaleValid(r.setup[Rt60ResTimeScale]), "RT60 time scale", 0, r.setup[Rt60ResTimeScale]);
    expect(r.setup[Rt60ResMicRange] >= 0 && r.setup[Rt60ResMicRange] <= rangeIndexLimit(0), "RT60 MicRange",
           0, r.setup[Rt60ResMicRange]);
    expect(r.setup[Rt60ResLineRange] >= 0 && r.setup[Rt60ResLineRange] <= rangeIndexLimit(1),
           "RT60 LineRange", 0, r.setup[Rt60ResLineRange]);
    for (int c = 0; c < 2; ++c)
        expectLevels(r.levels[c], kRt60Columns, "RT60 level");
}

// A value the store changed and saved reads back as set; the keys it did not hold stay
// missing.
void checkStore(const QByteArray& bytes) {
    if (!writeBytes(savedPath, bytes)) abort();
    IniFile ini(savedName.constData());
    QList<int> changed;
    char value[kIniTextSize];
    for (int i = 0; i < storeKeys.size(); ++i) {
        const auto& [section, key] = storeKeys[i];
        if (ini.getValue(section.constData(), key.constData(), value) != 1) continue;
        ini.getInt(section.constData(), key.constData(), 0);
        ini.getDouble(section.constData(), key.constData(), 0);
        expect(ini.setValue(section.constData(), key.constData(), "7") == 1,
               "store: a held key takes a value", i, 0);
        changed << i;
    }
    if (changed.isEmpty()) return;
    expect(ini.save() == 1, "store: saved", 0, 0);
    IniFile again(savedName.constData());
    for (int i = 0; i < storeKeys.size(); ++i) {
        const auto& [section, key] = storeKeys[i];
        const bool found = again.getValue(section.constData(), key.constData(), value) == 1;
        const bool holds = changed.contains(i) ? found && QByteArray(value) == "7" : !found;
        if (!holds) {
            fprintf(stderr, "[%s] %s: %s\n", section.constData(), key.constData(),
                    changed.contains(i) ? "a saved value does not read back"
                                        : "a key it did not hold appears");
            abort();
        }
    }
}

void writeSeed(const QString& dir, const QString& name, const QByteArray& bytes) {
    if (!writeBytes(dir + QLatin1Char('/') + name, bytes)) std::exit(1);
}

// What the writers make of an empty result and of one with a value in every field.
int writeSeeds(const QString& dir) {
    QDir().mkpath(dir);
    RtaSnapshot rta;
    FftSnapshot fft;
    Rt60Result rt60{};
    writeSeed(dir, QStringLiteral("rta_empty"), rtaResultText(rta));
    writeSeed(dir, QStringLiteral("fft_empty"), fftResultText(fft));
    writeSeed(dir, QStringLiteral("rt60_empty"), rt60ResultText(rt60));
    for (int s = 0; s < kRtaSettingCount; ++s)
        rta.setup[s] = rtaSettings[s].count - 1;
    rta.MicRange = 3;
    rta.ch1Cursor = 61;
    rta.detectedBand[0] = 30;
    rta.detectedLevel[1] = -12.5;
    for (int s = 0; s < kFftSettingCount; ++s)
        fft.setup[s] = fftSettings[s].count - 1;
    fft.LineRange = 10;
    fft.ch2Cursor = 319;
    fft.xPage = 1;
    fft.detectedBin[1] = 426;
    fft.detectedLevel[0] = 87.25;
    const int rt60Setup[kRt60ResultSettings] = {1, 3, 4, 9, 1, kRt60TimeScales - 1, 8, 10};
    std::copy(std::begin(rt60Setup), std::end(rt60Setup), rt60.setup);
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kRtaBandCount; ++i) {
            rta.levels[c][i] = 20.0 + i * 0.125 - c;
            rta.peakLevels[c][i] = 30.5 + i;
            rta.sValues[c][i] = int16_t(i * 37 - 1000);
        }
        for (int i = 0; i < kFftBinCount; ++i) {
            fft.levels[c][i] = -40.0 + i * 0.5 + c;
            fft.peakLevels[c][i] = 100.0 - i * 0.25;
        }
        rt60.cursors[c][Rt60Selected] = 10 + c;
        rt60.cursors[c][Rt60CursorA] = 250;
        rt60.cursors[c][Rt60CursorB] = -5;
        rt60.timeValues[c][3] = 1234;
        for (int i = 0; i < kRt60Columns; ++i) {
            rt60.levels[c][i] = -60.125 + 0.25 * i;
            rt60.pixels[c][i] = int16_t(i);
        }
    }
    writeSeed(dir, QStringLiteral("rta_filled"), rtaResultText(rta));
    writeSeed(dir, QStringLiteral("fft_filled"), fftResultText(fft));
    writeSeed(dir, QStringLiteral("rt60_filled"), rt60ResultText(rt60));
    const SettingsFileTable* tables = settingsFileTables();
    for (int t = 0; t < kSettingsFileCount; ++t)
        writeSeed(dir, QStringLiteral("settings_%1").arg(t),
                  settingsFileContent(tables[t].startup, tables[t].count));
    fprintf(stderr, "%d seeds written to %s\n", 6 + kSettingsFileCount, qPrintable(dir));
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // KMO8_FUZZ_SEEDS=<dir>: write the starting corpus there and stop.
    if (const QByteArray seeds = qgetenv("KMO8_FUZZ_SEEDS"); !seeds.isEmpty())
        std::exit(writeSeeds(QString::fromLocal8Bit(seeds)));
    qInstallMessageHandler(quiet);
    // Every input is written and the store's save syncs: a memory file system keeps that cheap.
    workDir = QDir(QStringLiteral("/dev/shm")).exists()
                  ? new QTemporaryDir(QStringLiteral("/dev/shm/kmo8-fuzz-XXXXXX"))
                  : new QTemporaryDir();
    if (!workDir->isValid() || !QDir::setCurrent(workDir->path())) abort();
    std::atexit([] { delete workDir; });
    // Relative names: the store holds paths of at most 99 bytes.
    inputPath = QStringLiteral("input");
    savedPath = QStringLiteral("store");
    savedName = savedPath.toLatin1();
    const SettingsFileTable* tables = settingsFileTables();
    for (int t = 0; t < kSettingsFileCount; ++t)
        for (int e = 0; e < tables[t].count; ++e)
            storeKeys << qMakePair(QByteArray(tables[t].startup[e].section),
                                   QByteArray(tables[t].startup[e].key));
    for (const char* section : {"Ch1", "sCh2", "Ch2PeakHold"})
        for (const char* key : {"0", "61", "319", "426"})
            storeKeys << qMakePair(QByteArray(section), QByteArray(key));
    for (const char* key : {"DetectFreqCh1", "DetectFreqLevelCh2"})
        storeKeys << qMakePair(QByteArray("FreqDetect"), QByteArray(key));
    storeKeys << qMakePair(QByteArray("Time"), QByteArray("UserTimeCh2"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A stored value holds at most 99 bytes; the number readers see no more.
    const QByteArray number = bytes.left(kIniMaxText);
    resultIntValue(number);
    const double real = resultRealValue(number);
    expect(std::isfinite(real), "a real value", 0, real);
    for (const ResultShape* shape : {&kRtaResultShape, &kFftResultShape, &kRt60ResultShape})
        hasResultShape(bytes, *shape);

    if (!writeBytes(inputPath, bytes)) abort();
    for (const ResultShape* shape : {&kRtaResultShape, &kFftResultShape, &kRt60ResultShape})
        mayReplaceResult(inputPath, *shape);
    checkRta(inputPath);
    checkFft(inputPath);
    checkRt60(inputPath);
    checkStore(bytes);
    return 0;
}

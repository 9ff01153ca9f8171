/*
 * Turns the RT60 tables into the texts and looks the window shows. The time-axis keys come from
 * the step of a time scale, and the Y labels count down in 10 dB steps from the top of a range.
 * Band labels are built from fixed stems. Each measurement state picks the Op key picture and
 * which readouts show in which colour.
 */
#include "screens/rt60/rt60axes.h"

#include "screens/common/spectrumscale.h"
#include "screens/rt60/rt60decay.h"

namespace {

// The label stems of the ten octave bands; the label appends "Hz".
constexpr const char* kBandStems[10] = {"31.5 ", "63 ",   "125 ",  "250 ",  "500 ",
                                        "1.0 K", "2.0 K", "4.0 K", "8.0 K", "16.0 K"};

} // namespace

Rt60TimeAxis rt60TimeAxis(int index) {
    Rt60TimeAxis axis;
    const double step = timeScaleSteps[rt60TimeScaleValid(index) ? index : 0];
    // Index 9 (150 ms) gives "Sec" keys of 0.15 up to 1.35. Index 0 (20 ms) gives "mS" keys of 20
    // up to 180.
    const bool seconds = index > 8;
    axis.unit = seconds ? QStringLiteral("Sec") : QStringLiteral("mS");
    axis.keys[0] = QStringLiteral("0");
    for (int k = 1; k < kRt60TimeKeys; ++k)
        axis.keys[k] = seconds ? QString::number(k * step / 1000, 'f', 2) : QString::number(k * step, 'g', 6);
    return axis;
}

bool rt60YAxisLabels(int unit, int range, std::array<int, kRt60YKeys>* labels) {
    if (!rt60RangeValid(unit, range)) return false;
    // Unit 0 uses the SPL table lowered by 10; every other unit uses the dBu table as it is. A top
    // of 100 gives 100, 90, 80, 70, 60.
    const int top = unit == 0 ? int(splRangeTops[range]) - 10 : int(dbuRangeTops[range]);
    for (int k = 0; k < kRt60YKeys; ++k)
        (*labels)[k] = top - 10 * k;
    return true;
}

QString rt60BandLabel(int band) {
    if (band < 0 || band >= 10) return QString();
    // Band 5 gives "1.0 K" + "Hz" = "1.0 KHz".
    return QLatin1String(kBandStems[band]) + QLatin1String("Hz");
}

Rt60OpLook rt60OpLook(int state) {
    switch (state) {
    case 0:
    case 4:
        return {"397.bmp", false};
    case 1:
    case 2:
    case 3:
        return {"398.bmp", true};
    default:
        return {nullptr, false};
    }
}

Rt60ReadoutLook rt60ReadoutLook(int state) {
    switch (state) {
    case 0:
    case 4:
        // Idle and finished show every readout, with the left level red and the right level
        // yellow.
        return {true, Rt60Red, Rt60Yellow, true, true, true, true, true};
    case 1:
    case 2:
        return {true, Rt60White, Rt60White, true, false, true, false, false};
    case 3:
        // While calculating, the look still applies but hides every readout.
        return {true, Rt60White, Rt60White, false, false, false, false, false};
    default:
        return {false, Rt60White, Rt60White, false, false, false, false, false};
    }
}

QString rt60ReadoutStyle(int colour) {
    static const QString styles[3] = {
        QStringLiteral("QLabel{font-size:16px;font-weight:Bold;color:rgb(255,0,0)}"),
        QStringLiteral("QLabel{font-size:16px;font-weight:Bold;color:rgb(255,255,0)}"),
        QStringLiteral("QLabel{font-size:16px;font-weight:Bold;color:rgb(255,255,255)}"),
    };
    // Any colour outside 0..2 falls back to white.
    return styles[colour >= 0 && colour < 3 ? colour : Rt60White];
}

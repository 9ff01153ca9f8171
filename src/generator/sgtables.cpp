/*
 * Each lookup is a linear, exact-match search that returns a fallback instead of failing: one past
 * the list for frequencies, Sine for waveforms.
 */
#include "generator/sgtables.h"

#include "widgets/sharedstyles.h"

int sgSineFrequencyIndex(const QString& text) {
    for (int i = 0; i < sgSixthOctaveList.count; ++i)
        if (text == QLatin1String(sgSixthOctaveNames[i])) return i;
    return sgSixthOctaveList.count;
}

int sgWaveformIndexOf(const QString& text) {
    for (int i = 0; i < kSgWaveforms; ++i)
        if (text == sgWaveformNames[i]) return i;
    return SgSine;
}

/*
 * The readout's two plain rules: formatting a THD+N value as percent text, and deciding whether a
 * label needs rewriting.
 */
#include "screens/thd/thdtables.h"

#include "screens/common/spectrumscale.h"

#include <cmath>

QString thdPercentText(double value, int decimals) {
    if (value == kAbsentValue || !std::isfinite(value)) return QStringLiteral("- - -");
    return QString::number(value, 'f', decimals) + QLatin1Char('%');
}

bool thdSameValue(double value, double shown) {
    return value == shown || (std::isnan(value) && std::isnan(shown));
}

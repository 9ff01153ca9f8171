/*
 * Plain rules of the Scope screen, built on its header tables: time-base names and their label
 * markup, the vertical step kept within 0..9, the gauge picture chosen by the channels shown, and
 * a trace's bytes turned into the graph's line segments. Nothing here keeps state.
 */
#include "screens/scope/scopetables.h"

#include "widgets/sharedstyles.h"

#include <algorithm>

QString scopeTimeBaseText(int horizon) {
    if (horizon < 0 || horizon >= kScopeTimeBaseCount) return QString();
    return QString::fromLatin1(scopeTimeBaseNames[horizon]);
}

QString scopeHorizonRichText(const QString& timeText) {
    QString html = QStringLiteral("<html><body><center><font size=10px color=white>text</font>"
                                  "<font size=8px color=white>/Div</font></center> </body></html>");
    // The one placeholder "text" is replaced by the name, so "2.0mS" reads as 2.0mS followed by
    // the smaller "/Div".
    return html.replace(QStringLiteral("text"), timeText);
}

int scopeClampVertical(int step) {
    return std::clamp(step, 0, kScopeVerticalSteps - 1);
}

int scopeStepVertical(int step, bool up, bool running) {
    if (!running) return step;
    if (up) return step < kScopeVerticalSteps - 1 ? step + 1 : step;
    return step > 0 ? step - 1 : step;
}

QString scopeGaugePicture(int step, bool ch1Shown, bool ch2Shown) {
    const int s = scopeClampVertical(step);
    // Equal flags mean both channels or neither are shown, and both of those use the short
    // pictures.
    return ch1Shown == ch2Shown ? scopeGaugeShortImages[s] : scopeGaugeTallImages[s];
}

int scopeTraceSegments(const unsigned char* d, int plotHeight, ScopeSegments& out) {
    if (d == nullptr) return 0;
    int n = 0;
    if (plotHeight == kScopeShortPlotHeight) {
        // Heights above the bottom row; larger bytes fall above the graph and are clipped.
        constexpr int kBottom = 110;
        // k stops at 318 so that each segment joins byte k to byte k + 1; byte 10 gives row 100,
        // and byte 120 gives row -10, above the graph.
        for (int k = 0; k + 1 < kScopeTraceBytes; ++k)
            out[n++] = {k, kBottom - d[k], k + 1, kBottom - d[k + 1]};
    } else {
        for (int k = 1; k + 1 < kScopeTraceBytes; ++k)
            out[n++] = {k, d[k], k + 1, d[k + 1]};
    }
    return n;
}

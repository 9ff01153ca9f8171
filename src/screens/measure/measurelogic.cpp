/*
 * Implements the two out-of-line rules of the measurement frame: a choice index accepted or
 * replaced by a kept one with a trace, and the two channels' shown flags turned into a layout plan
 * of geometries, pictures and activity changes that the window then applies widget by widget.
 */
#include "screens/measure/measurelogic.h"

#include <QDebug>

int measureChoice(const char* screen, const char* what, int value, int count, int kept) {
    if (value >= 0 && value < count) return value;
    qDebug("%s %s %d out of range: keeping %d", screen, what, value, kept);
    return kept;
}

ChannelLayoutPlan measureLayoutPlan(const MeasureLayoutGeometry& g, bool ch1Shown, bool ch2Shown) {
    ChannelLayoutPlan plan;
    ChannelPlacement& one = plan.channel[0];
    ChannelPlacement& two = plan.channel[1];
    // Exactly one channel shown: it takes the alone geometries, and the other is hidden and
    // switched off. Only channel 1 alone gets a host geometry, and an empty host1Alone leaves the
    // host as it is.
    if (ch1Shown != ch2Shown) {
        ChannelPlacement& alone = ch1Shown ? one : two;
        ChannelPlacement& other = ch1Shown ? two : one;
        alone.frame = g.readoutAlone;
        alone.region = g.regionAlone;
        alone.background = g.backgroundAlone;
        if (ch1Shown) alone.host = g.host1Alone;
        other.shown = false;
        other.active = ActiveChange::Off;
        plan.gap = g.gapAlone;
        return plan;
    }
    one.region = g.region1Both;
    two.region = g.region2Both;
    // Both shown or neither: both channels share the two-channel background and readout geometry,
    // and differ only in their region.
    for (ChannelPlacement* c : {&one, &two}) {
        c->background = g.backgroundBoth;
        if (ch1Shown) {
            c->frame = g.readoutBoth;
            c->active = ActiveChange::On;
        } else {
            // Neither channel: both empty areas stand as in the two-channel view, no readout.
            (g.hiddenFramed ? c->frame : c->plain) = g.readoutBoth;
            c->active = ActiveChange::Off;
        }
    }
    plan.gap = g.gapBoth;
    return plan;
}

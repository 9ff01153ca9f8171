#pragma once
// The frame's widgets taken by name from a screen's form: every measurement form names its
// channel areas, Set, Op and generator strip alike, so one function reads them from any of them.

#include "screens/measure/measurewindow.h"

template <typename Form> MeasureFrameWidgets measureFrameWidgets(const Form& ui) {
    MeasureFrameWidgets w;
    w.widgetCh1 = ui.widgetCh1;
    w.widgetCh2 = ui.widgetCh2;
    w.frameRegion1 = ui.frameRegion1;
    w.frameRegion2 = ui.frameRegion2;
    w.framex = ui.framex;
    w.frameCh1Y = ui.frameCh1Y;
    w.frameCh2Y = ui.frameCh2Y;
    w.set = ui.pushButtonSet;
    w.op = ui.pushButtonOp;
    w.strip = {ui.pushButtonSG,       ui.pushButtonMute,       ui.pushButtonSGdBUp, ui.pushButtonSGdBDown,
               ui.pushButtonSGFreqUp, ui.pushButtonSGFreqDown, ui.lineEditSGdB,     ui.lineEditSGFreq};
    return w;
}

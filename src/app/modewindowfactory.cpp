/*
 * Maps a window index to a new window of its class, parented to the caller's widget and given the
 * shared top-bar buttons. Only RTA, FFT and RT60 also take a title label, and only the factory
 * calibration window takes its kind and settings file. createWindow in the main window installs
 * and initializes what comes back.
 */
#include "app/modewindowfactory.h"

#include "app/modewindowtable.h"
#include "calibration/ovkformcal.h"
#include "calibration/ovkformcalfactory.h"
#include "screens/fft/ovkformfft.h"
#include "screens/leq/ovkformleq.h"
#include "screens/meter/ovkformmeter.h"
#include "screens/phase/ovkformphase.h"
#include "screens/polarity/ovkformpolarity.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rta/ovkformrta.h"
#include "screens/scope/ovkformscope.h"
#include "screens/thd/ovkformthd.h"

ModeWindow* createModeWindow(int index, const ModeWindowParts& p) {
    // Empty flags, so each window is built as a plain child widget of the parent.
    const Qt::WindowFlags none;
    switch (index) {
    case WindowRta:
        return new ovkFormRta(p.parent, none, p.topBar, p.rtaTitle);
    case WindowFft:
        return new ovkFormFft(p.parent, none, p.topBar, p.fftTitle);
    case WindowRt60:
        return new ovkFormRt60(p.parent, none, p.topBar, p.rt60Title);
    case WindowThd:
        return new ovkFormThd(p.parent, none, p.topBar);
    case WindowMeter:
        return new ovkFormMeter(p.parent, none, p.topBar);
    case WindowPhase:
        return new ovkFormPhase(p.parent, none, p.topBar);
    case WindowScope:
        return new ovkFormScope(p.parent, none, p.topBar);
    case WindowPolarity:
        return new ovkFormPolarity(p.parent, none, p.topBar);
    case WindowLeq:
        return new ovkFormLeq(p.parent, none, p.topBar);
    case WindowCal:
        return new ovkFormCal(p.parent, none, p.topBar);
    case WindowCalFactory:
        return new ovkFormCalFactory(p.parent, none, p.calFactoryKind, p.topBar, p.calFactorySettings);
    default:
        return nullptr;
    }
}

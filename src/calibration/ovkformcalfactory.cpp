#include "calibration/ovkformcalfactory.h"

namespace {

const char* titleOf(int kind) {
    switch (kind) {
    case CalFactoryMic:
        return "Factory calibration: Mic";
    case CalFactoryLine:
        return "Factory calibration: Line";
    default:
        return "Factory calibration: SG";
    }
}

} // namespace

ovkFormCalFactory::ovkFormCalFactory(QWidget* parent, Qt::WindowFlags flags, int kind,
                                     const TopBarWidgets& topBar, IniFile* sharedSettings)
    : ModeWindowStub(parent, flags, topBar, {titleOf(kind), nullptr, 30, false, false}), calKind(kind),
      sharedSettings(sharedSettings) {}

void ovkFormCalFactory::paintFrames() {
    record(QStringLiteral("paintFrames"));
}

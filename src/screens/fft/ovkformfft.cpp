#include "screens/fft/ovkformfft.h"

#include "link/packetbuffers.h"

#include <QLabel>

#include <algorithm>

int fftCh1Columns[kFftColumnCount] = {};
int fftCh2Columns[kFftColumnCount] = {};

ovkFormFft::ovkFormFft(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                       QLabel* titleLabel)
    : ModeWindowStub(parent, flags, topBar, {"FFT", "Param/Fft_Setup.ini", 80, false, true}),
      titleLabel(titleLabel) {}

void ovkFormFft::setSDStatus(int state) {
    record(QStringLiteral("setSDStatus(%1)").arg(state));
    sdState = state;
}

void ovkFormFft::setDeviceSettings(int InputSource, int Unit, int FreqRange, int Weighting, int ResTime,
                                   int PeakHold, int FreqDetect, int SubSum) {
    recordCall("setDeviceSettings", InputSource, Unit, FreqRange, Weighting, ResTime, PeakHold, FreqDetect,
               SubSum);
}

void ovkFormFft::setDeviceStatus(int MicRange, int LineRange, int ch1, int ch2, int page, int ch1Column,
                                 int ch2Column) {
    recordCall("setDeviceStatus", MicRange, LineRange, ch1, ch2, page, ch1Column, ch2Column);
}

void ovkFormFft::setMemoryState(int index, int recallMode) {
    recordCall("setMemoryState", index, recallMode);
    memoryNumber = index;
    recall = recallMode;
}

void ovkFormFft::setMemoryUsed(const bool flags[kMemoryCount]) {
    QString bits;
    for (int i = 0; i < kMemoryCount; ++i)
        bits += flags[i] ? QLatin1Char('1') : QLatin1Char('0');
    recordCall("setMemoryUsed", bits);
    if (memoryNumber == -1) return;
    std::copy(flags, flags + kMemoryCount, memoryUsed);
}

QString ovkFormFft::captionText(const char* text) {
    return fieldText(text, kCaptionLength);
}

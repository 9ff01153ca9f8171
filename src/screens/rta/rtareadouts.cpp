/*
 * Copies the RTA readout texts and band names from the shared readout buffers onto the form's
 * labels. A band label is rewritten only when its band has changed since the last call. The cached
 * bands are reset when the octave changes, so each name is rebuilt for the new layout.
 */
#include "screens/rta/rtareadouts.h"

#include "screens/rta/rtaaxes.h"
#include "screens/rta/rtabands.h"

#include "link/packetbuffers.h"

#include "ui_formrta.h"

#include <QDebug>

int rtaReadoutBands[2] = {255, 255};

QString rtaReadoutBandName(int octave, int value) {
    // 255 and -1 both mean no band, and get the octave's name for -1.
    if (value == 255 || value == -1) return rtaBandName(octave, -1);
    if (value < 0 || value >= kRtaBandCount) {
        qDebug("RTA readout band %d out of range: ignored", value);
        return QString();
    }
    return rtaBandName(octave, value);
}

void RtaReadouts::show(int view, int octave) {
    auto text = [](int slot) { return fieldText(readoutTexts[slot], kReadoutTextSize); };
    if (octave != lastOctave) {
        // A band name belongs to the layout it was made for.
        lastOctave = octave;
        // -2 never equals a received band, so the next call rewrites both names.
        lastBand1 = lastBand2 = -2;
    }
    if (view == 0 || view == 1) {
        ui.labelCh1dB->setText(text(0));
        showBand(ui.labelCh1Freq, octave, rtaReadoutBands[0], &lastBand1);
        ui.labelCh2dB->setText(text(1));
        showBand(ui.labelCh2Freq, octave, rtaReadoutBands[1], &lastBand2);
    } else if (view == 2) {
        ui.labelCh1dB->setText(text(0));
        ui.labelCh2dB->setText(text(1));
        ui.labelSubSumdB->setText(text(2));
        // In the subtract/sum view, channel 1's band names both frequency labels. The third
        // readout's text is refreshed only when that band changes.
        if (rtaReadoutBands[0] != lastBand1) {
            lastBand1 = rtaReadoutBands[0];
            const QString name = rtaReadoutBandName(octave, lastBand1);
            if (!name.isEmpty()) {
                ui.labelCh1Freq->setText(name);
                ui.labelCh2Freq->setText(name);
            }
            ui.labelSubSumFreq->setText(text(3));
        }
    }
}

void RtaReadouts::showBand(QLabel* label, int octave, int value, int* last) {
    if (value == *last) return;
    *last = value;
    const QString name = rtaReadoutBandName(octave, value);
    // An out-of-range band gives an empty name, which keeps the old text, while last still records
    // the new value.
    if (!name.isEmpty()) label->setText(name);
}

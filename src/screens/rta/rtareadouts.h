#pragma once
// The readout boxes of the RTA window: the level texts the instrument sends with its readout
// packet and the names of the bands they belong to. The band names are rewritten only when a
// band (or the octave layout that names it) changes.

#include <QString>

class QLabel;
class Ui_FormRta;

// The bands of the channel-1 and channel-2 readouts of the last readout packet (255: none).
extern int rtaReadoutBands[2];

// The name of a band byte of the instrument in an octave layout: 255 (or -1) is "ALL", a band
// of the layout its name; an empty string, traced, for anything else.
QString rtaReadoutBandName(int octave, int value);

class RtaReadouts {
  public:
    explicit RtaReadouts(Ui_FormRta& form) : ui(form) {}

    // Shows readoutTexts slots 0..3 and the bands of rtaReadoutBands for view 0 or 1 (each
    // channel its own band) or view 2 (channel 1's band on both, with the subtract/sum box).
    void show(int view, int octave);

  private:
    void showBand(QLabel* label, int octave, int value, int* last);

    Ui_FormRta& ui;
    int lastBand1 = -2;
    int lastBand2 = -2;
    int lastOctave = -1;
};

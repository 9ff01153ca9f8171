/*
 * Builds the texts and places around the RTA graphs from fixed per-octave tables. rtaXLabels lays
 * out the band labels along a row from a start, a step and offsets. rtaBandName maps a layout band
 * through rtaBandSource into the sixth-octave name table. rtaTitleText builds the title from the
 * view, the subtract/sum kind and the recalled name. Bad input is logged or yields false or an
 * empty string.
 */
#include "screens/rta/rtaaxes.h"

#include "screens/rta/rtabands.h"

#include <QDebug>

namespace {

// Sixth-octave band names by value index; the coarser layouts take theirs through
// rtaBandSource.
const char* const kSixthOctaveNames[kRtaBandCount] = {
    "20Hz",    "22.5Hz",  "25Hz",    "28Hz",   "31.5Hz", "35.5Hz",  "40Hz",   "45Hz",   "50Hz",
    "56Hz",    "63Hz",    "71Hz",    "80Hz",   "90Hz",   "100Hz",   "112Hz",  "125Hz",  "140Hz",
    "160Hz",   "180Hz",   "200Hz",   "224Hz",  "250Hz",  "280Hz",   "315Hz",  "355Hz",  "400Hz",
    "450Hz",   "500Hz",   "560Hz",   "630Hz",  "710Hz",  "800Hz",   "900Hz",  "1KHz",   "1.12KHz",
    "1.25KHz", "1.4KHz",  "1.6KHz",  "1.8KHz", "2KHz",   "2.24KHz", "2.5KHz", "2.8KHz", "3.15KHz",
    "3.55KHz", "4KHz",    "4.5KHz",  "5KHz",   "5.6KHz", "6.3KHz",  "7.1KHz", "8KHz",   "9KHz",
    "10KHz",   "11.2KHz", "12.5KHz", "14KHz",  "16KHz",  "18KHz",   "20KHz",  "ALLHz"};

// Texts of labels 1..10 and ALL (octaves 0, 1, 3), spaces as the row shows them.
const char* const kLabelSetA[11] = {"31.5", " 63 ", "125 ", "250 ",  "500 ", " 1K ",
                                    " 2K ", " 4K ", " 8K ", " 16K ", "  A "};
// Texts of labels 1..15 and ALL (octave 2); the even labels are hidden.
const char* const kLabelSetB[16] = {"25", "40",   "63",   "100", "160",  "250", "400", "630",
                                    "1K", "1.6K", "2.5K", "4K",  "6.3K", "10K", "16K", "A"};

// Per octave: labels used, centre of label 1 and step, left and right of a label around its
// centre, and the ALL label's left and right.
struct XRow {
    int used;
    int centre;
    int step;
    int left;
    int right;
    int allLeft;
    int allRight;
};
// Indexed by octave 0..3, one row per layout.
constexpr XRow kXRows[kRtaOctaveCount] = {
    {10, 53, 30, -11, 12, 325, 348},
    {10, 51, 30, -10, 13, 329, 352},
    {15, 33, 20, -5, 18, 328, 351},
    {10, 33, 29, -2, 21, 319, 342},
};

// Both ends are inclusive: left 72 and right 95 give a width of 24, at a fixed height of 10.
QRect span(int left, int right) {
    return QRect(left, 0, right - left + 1, 10);
}

} // namespace

bool rtaXLabels(int octave, std::array<RtaXLabel, kRtaXLabelCount>* labels) {
    if (!rtaValidOctave(octave)) {
        qDebug() << "rtaXLabels: octave" << octave << "ignored";
        return false;
    }
    const XRow& row = kXRows[octave];
    const bool setB = octave == 2;
    // Fills labels 1..15. Those past row.used are reset to hidden and empty. For octave 0, label 2
    // is centred at 53 + 30 = 83 and spans 72..95.
    for (int k = 1; k < kRtaXLabelCount; ++k) {
        RtaXLabel& label = (*labels)[k - 1];
        label = RtaXLabel{};
        if (k > row.used) continue;
        const int c = row.centre + row.step * (k - 1);
        label.geometry = span(c + row.left, c + row.right);
        label.text = QString::fromLatin1(setB ? kLabelSetB[k - 1] : kLabelSetA[k - 1]);
        // In octave 2, only the odd labels (1, 3 … 15) are visible.
        label.visible = !setB || k % 2 == 1;
    }
    // The ALL label is always visible at its fixed span, such as 325..348 in octave 0.
    RtaXLabel& all = (*labels)[kRtaXLabelAll];
    all.visible = true;
    all.geometry = span(row.allLeft, row.allRight);
    all.text = QString::fromLatin1(setB ? kLabelSetB[15] : kLabelSetA[10]);
    return true;
}

QString rtaBandName(int octave, int band) {
    // Checked before the octave, so -1 gives "ALL" even for an invalid octave.
    if (band == -1) return QStringLiteral("ALL");
    if (!rtaValidOctave(octave) || band < 0 || band >= rtaBandCounts[octave]) {
        qDebug() << "rtaBandName: band" << band << "of octave" << octave << "has no name";
        return QString();
    }
    return QString::fromLatin1(kSixthOctaveNames[rtaBandSource(octave, band)]);
}

QString rtaTitleText(int view, int subSum, bool recallMode, const QString& name) {
    // A name is added only in recall mode and only when it is not empty.
    const bool named = recallMode && !name.isEmpty();
    switch (view) {
    case 0:
        return named ? QStringLiteral("file:") + name : QString();
    case 1:
        return QStringLiteral("EQ Setting") + (named ? QStringLiteral(":") + name : QString());
    case 2: {
        static const char* const kinds[3] = {"CH1-CH2", "CH2-CH1", "CH1+CH2"};
        // A SubSum outside 0..2 gives an empty title even when a name is present.
        if (subSum < 0 || subSum > 2) return QString();
        return QString::fromLatin1(kinds[subSum]) + (named ? QStringLiteral(":") + name : QString());
    }
    default:
        return QString();
    }
}

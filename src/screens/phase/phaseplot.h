#pragma once
// The phase screen's plain rules, free of widgets so that they are tested as tables: where a
// point byte pair of the instrument lands on the 226x226 plot, how many points a packet holds,
// the zoom steps, and where the clip indicators stand. (The gauge of each step is a page of
// the form's own.)

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

// The plot's centre: a pair (0, 0) lands here.
inline constexpr int kPhaseCentreX = 110;
inline constexpr int kPhaseCentreY = 114;
inline constexpr int kPhasePlotSize = 226;
// The most points the plot keeps; a packet's data area holds at most half as many pairs.
inline constexpr int kPhaseMaxPoints = 51200;

// One pair of point bytes: each is a signed 8-bit deflection, whatever the platform's char.
// The horizontal one is mirrored (positive moves left), the vertical one moves down.
constexpr QPoint phasePoint(uint8_t xByte, uint8_t yByte) {
    return QPoint(kPhaseCentreX - int(int8_t(xByte)), kPhaseCentreY + int(int8_t(yByte)));
}

// Whole pairs in `length` bytes: none for 0 or less, an odd last byte dropped, at most
// kPhaseMaxPoints.
constexpr int phasePointCount(int length) {
    return length <= 0 ? 0 : length / 2 > kPhaseMaxPoints ? kPhaseMaxPoints : length / 2;
}

// Fills `out` (room for kPhaseMaxPoints) from `length` point bytes; returns the count.
int phaseFillPoints(const char* bytes, int length, QPoint* out);

// The point bytes of packet 255: its length field counts the 16-byte header, and never more
// bytes are taken than arrived. 0 for a length field below 16.
int phasePacketBytes(int64_t lengthField, int arrived);

// ---- zoom ----

inline constexpr int kPhaseZoomSteps = 10;
// A reported zoom step brought into 0..9.
constexpr int phaseClampZoom(int step) {
    return step < 0 ? 0 : step >= kPhaseZoomSteps ? kPhaseZoomSteps - 1 : step;
}
// The step after a zoom key: Up raises it below 9, Down lowers it above 0.
constexpr int phaseZoomStep(int step, bool up) {
    return up ? (step < kPhaseZoomSteps - 1 ? step + 1 : step) : (step > 0 ? step - 1 : step);
}

// ---- clip indicators ----

// Where the indicators of `w` x `h` stand in the plot for the screen region the plot was
// given: one channel alone, or both (channel 1 above channel 2).
struct PhaseClipPlaces {
    QPoint alone;
    QPoint ch1Both;
    QPoint ch2Both;
};
PhaseClipPlaces phaseClipPlaces(const QRect& region, int w, int h);

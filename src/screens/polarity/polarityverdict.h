#pragma once
// The verdict pictures of a polarity result panel, free of widgets so that they are tested as a
// table. The instrument reports a state per channel: 1 and 2 positive, 3 and 4 negative, 5 and 6
// no lock, the odd ones at the large size, the even ones at the small; 0 and 7 to 255 name no
// verdict. A panel keeps the verdict and redraws it at the size its height calls for.

#include <QRect>

enum class PolarityVerdict { None, Positive, Negative, NoLock };

// Where the two pictures go and which they are.
struct PolarityPictures {
    QRect people;       // the figure (labelPeople)
    const char* figure; // its picture
    QRect sign;         // the sign with its word (labelPolarity)
    const char* mark;   // its picture
};

// The verdict a reported state names, and whether it is the large set. None for 0 and 7..255.
struct PolarityStateView {
    PolarityVerdict verdict;
    bool large;
};
PolarityStateView polarityStateView(int state);

// A panel this tall or taller shows the large set.
inline constexpr int kPolarityLargeHeight = 228;
constexpr bool polarityLargeFor(int height) {
    return height >= kPolarityLargeHeight;
}

// The pictures of a verdict at one size; a verdict of None gives no pictures (null names).
PolarityPictures polarityPictures(PolarityVerdict verdict, bool large);

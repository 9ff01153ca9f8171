/*
 * Maps a polarity state reported by the instrument to a verdict and a size, and maps a verdict at
 * one size to where its figure and sign go and which pictures they use. Both functions are plain
 * lookups. A panel calls the first on each report and the second whenever it redraws.
 */
#include "screens/polarity/polarityverdict.h"

namespace {

constexpr QRect kPeopleLarge(160, 3, 130, 225);
constexpr QRect kPeopleSmall(205, 1, 65, 112);
constexpr QRect kSignLarge(45, 60, 115, 105);
constexpr QRect kSignSmall(45, 3, 115, 105);

} // namespace

PolarityStateView polarityStateView(int state) {
    switch (state) {
    case 1:
    case 2:
        // Each pair shares a verdict, and the odd state of the pair is the large set. For example,
        // state 1 gives Positive large, state 2 gives Positive small, and state 6 gives NoLock
        // small.
        return {PolarityVerdict::Positive, state == 1};
    case 3:
    case 4:
        return {PolarityVerdict::Negative, state == 3};
    case 5:
    case 6:
        return {PolarityVerdict::NoLock, state == 5};
    default:
        return {PolarityVerdict::None, false};
    }
}

PolarityPictures polarityPictures(PolarityVerdict verdict, bool large) {
    const QRect people = large ? kPeopleLarge : kPeopleSmall;
    const QRect sign = large ? kSignLarge : kSignSmall;
    // Only a positive verdict smiles; negative and no lock share the frowning figure.
    const char* smiling = large ? "080.bmp" : "081.bmp";
    const char* frowning = large ? "079.bmp" : "082.bmp";
    switch (verdict) {
    case PolarityVerdict::Positive:
        return {people, smiling, sign, "0822.bmp"};
    case PolarityVerdict::Negative:
        return {people, frowning, sign, "0821.bmp"};
    case PolarityVerdict::NoLock:
        return {people, frowning, sign, "0811.bmp"};
    case PolarityVerdict::None:
        break;
    }
    return {QRect(), nullptr, QRect(), nullptr};
}

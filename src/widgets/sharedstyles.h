#pragma once
// The look every window shares: style sheets, the compiled-in pictures of the common keys,
// and the name tables of the generator and the RT60 filter.
// All constants are made once at start and never change; read them by name.
// They are ordinary globals, so do not read them from another global's initializer.

#include <QString>

#include <cstddef>
#include <cstdint>

// ---- style sheets -------------------------------------------------------------------------

extern const QString comboNormalStyle;    // idle combo box
extern const QString comboEditStyle;      // combo box being changed with the keypad (red)
extern const QString comboFocusStyle;     // key-highlighted combo box (yellow border)
extern const QString comboHighlightStyle; // the generator's waveform combo box (yellow)
extern const QString comboLockedStyle;    // a generator combo box that cannot change (grey)
extern const QString buttonFocusStyle;    // appended to a highlighted button's sheet, removed again
extern const QString buttonRaisedStyle;
extern const QString buttonOutsetStyle;
extern const QString buttonKeyFocusStyle;
extern const QString buttonPlainStyle;
extern const QString scrollBarStyle;
extern const QString scrollBarUpFocusStyle;   // scrollBarStyle with the up arrow highlighted
extern const QString scrollBarDownFocusStyle; // scrollBarStyle with the down arrow highlighted
extern const QString tableStyle;
extern const QString labelGreenStyle; // memory slot free
extern const QString labelRedStyle;   // memory slot used

// ---- pictures -----------------------------------------------------------------------------

// Where the compiled-in pictures live.
inline constexpr char kImagePrefix[] = ":/new/prefix1/image/";

// The resource path of a picture: imagePath("021.bmp") is ":/new/prefix1/image/021.bmp".
// A name that is already a resource path (starts with ":/") is returned unchanged.
QString imagePath(const QString& name);

// Registers the compiled-in pictures; the first call does the work, later calls nothing.
// Call it before any picture is loaded (main does; widgets that load pictures call it too).
void initSharedResources();

// The tables hold full resource paths, ready for QPixmap or QIcon.
inline constexpr int kSgWaveformCount = 7;
extern const QString sgWaveformIcons[kSgWaveformCount]; // by waveform 0 Sweep .. 6 White Noise
extern const QString sgMuteSmallIcons[2];               // 30x30, by generator status: 0 On, 1 Off
extern const QString sgMuteIcons[2];                    // 45x45, by generator status: 0 On, 1 Off
// By 2 x (channel - 1) + shown: ch1 hidden, ch1 shown, ch2 hidden, ch2 shown.
extern const QString micChannelIcons[4];
extern const QString lineChannelIcons[4];
// 0 low, 1..6 charge levels, 7 no battery, 8 charging or external power.
inline constexpr int kBatteryIconCount = 9;
extern const QString batteryIcons[kBatteryIconCount];
inline constexpr int kScopeGaugeCount = 10;
extern const QString scopeGaugeShortImages[kScopeGaugeCount]; // 20x60, by vertical step
extern const QString scopeGaugeTallImages[kScopeGaugeCount];  // 20x130, by vertical step

// The index of a channel picture in micChannelIcons and lineChannelIcons; any channel but 1
// counts as channel 2, as everywhere else in the program.
constexpr int channelIconIndex(int channel, bool shown) {
    return 2 * (channel == 1 ? 0 : 1) + (shown ? 1 : 0);
}

// ---- name tables --------------------------------------------------------------------------

extern const QString sgWaveformNames[kSgWaveformCount];
inline constexpr int kFilterModeCount = 5;
extern const QString filterModeNames[kFilterModeCount];

// Range-checked table read for indexes that come from a packet or a file: an index outside
// the table gives an empty string and a debug trace instead of reading past the end.
const QString& tableEntry(const QString* table, std::size_t count, int index);
template <std::size_t N> const QString& tableEntry(const QString (&table)[N], int index) {
    return tableEntry(table, N, index);
}

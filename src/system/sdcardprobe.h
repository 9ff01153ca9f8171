#pragma once
// Whether the instrument's own SD card can be reached from here. The status dialog asks on
// every report and every 5 s. On a PC the card sits in the instrument, out of reach, so the
// answer is always "no card"; no host device is ever opened to find out.

#include <functional>

using SdCardProbe = std::function<bool()>;

// The probe of this program: always false.
bool pcSdCardProbe();

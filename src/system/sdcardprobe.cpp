/*
 * Answers without any device access: the card is never reachable here.
 */
#include "system/sdcardprobe.h"

bool pcSdCardProbe() {
    return false;
}

/*
 * Forwards to the standard region writer, marking only the Phase window.
 */
#include "app/regiontables.h"

#include "app/modewindowtable.h"

void fillRegionTables(int index, bool ch1Shown, bool ch2Shown) {
    writeStandardRegions(index == WindowPhase, ch1Shown, ch2Shown);
}

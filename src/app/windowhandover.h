#pragma once
// What an opener hands a mode window every time the instrument enters its mode: the values
// kept from the settings, status and generator packets, in the order each window takes them.

class ModeWindow;
struct DeviceState;

// `index`: the window index (0 RTA .. 8 Leq); other windows and indexes take nothing.
// The RTA memory number 255 becomes -1 in the state too. The RTA window is handed its device
// settings only once an RTA settings packet has arrived; the Leq window its setup and its
// status only once Leq packets 6 and 14 have.
void handOverDeviceState(int index, ModeWindow* window, DeviceState& state);

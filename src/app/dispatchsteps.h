#pragma once
// Window-side steps that the handlers of several modes share (dispatch_*.cpp only).

#include "app/packetdispatch.h"

#include <cstdint>

// The kept generator state, handed to the mode's window when it exists.
template <typename Window> void applySgState(Window* w, const int32_t* s) {
    if (w) w->setSGState(s[0], s[1], s[2], s[3], s[4]);
}

// A filled file list: its kind picks the table of the window's memory dialog, and any of the
// three ends a File key that waits for a list (the window's file road keeps that wait).
template <typename Window> void showFileList(Window* w, int count, int kind) {
    if (kind == 0) w->showSdFileList(count);
    if (kind == 1) w->showMemFileList(count);
    if (kind == 2) w->showKmo8FileList(count);
}

template <typename Window> void PacketDispatch::passSgDeviceSettings(const PacketReader& p, Window* w) {
    char values[kSgDeviceSettingsSize];
    if (copySgDeviceSettings(p, values) && w) w->applySGDeviceSettings(values);
}

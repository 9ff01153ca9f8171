#pragma once
// Routes every good packet by its mode to the handler of that mode. The main window owns one
// and calls it from its SocketEven slot; the handlers keep what a window opened later needs
// in the main window's DeviceState and buffers and hand the rest to the mode's window when it
// exists. They never read past the data bytes that arrived, and refuse (trace and ignore)
// values that would index a table out of range.

#include "app/reportcodes.h"
#include "link/streamdata.h"

class PacketReader;
class ovkFormMain;
struct DeviceState;

class PacketDispatch {
  public:
    explicit PacketDispatch(ovkFormMain& window);

    // `dataBytes`: how many data bytes arrived with the packet; reads stay inside them.
    void dispatchPacket(const _StreamData& packet, int dataBytes);

  private:
    // RTA, FFT and RT60 (dispatch_spectrum.cpp).
    void handleRtaPacket(const PacketReader& p);
    void handleFftPacket(const PacketReader& p);
    void handleRt60Packet(const PacketReader& p);
    // THD+N, Meter, Phase, Scope, Polarity and Leq (dispatch_readouts.cpp).
    void handleThdPacket(const PacketReader& p);
    void handleMeterPacket(const PacketReader& p);
    void handlePhasePacket(const PacketReader& p);
    void handleScopePacket(const PacketReader& p);
    void handlePolarityPacket(const PacketReader& p);
    void handleLeqPacket(const PacketReader& p);
    // Mode 16 and the system reports of mode 17.
    void handleFftEntryPacket(const PacketReader& p);
    void handleSystemPacket(const PacketReader& p);

    // ---- steps the handlers share ----
    // The five generator values at 0, 4, .., 16 into sgState, each checked on its own.
    bool keepSgState(const PacketReader& p);
    // The generator's 112 stored bytes, copied out of the receive record.
    bool copySgDeviceSettings(const PacketReader& p, char* out);
    // ...and handed to the mode's window when it exists (app/dispatchsteps.h).
    template <typename Window> void passSgDeviceSettings(const PacketReader& p, Window* w);
    // Fills fileNameList from a file-list packet; false when it is short (nothing changed) or
    // its kind names no table (the list emptied, no name taken). `count` is what the fillers
    // get: at most 100, and only the names that arrived whole.
    bool fillFileList(const PacketReader& p, int* count, int* kind);

    ovkFormMain& main;
    DeviceState& state;
};

// Sizes of the fields the handlers copy.
inline constexpr int kSgDeviceSettingsSize = 112; // 28 four-byte ASCII numbers
inline constexpr int kCaptionSize = 20;           // RTA and FFT graph captions
inline constexpr int kSgFreqTextSize = 20;        // generator frequency texts
inline constexpr char kNoCaption[] = "- - -  / - - -";

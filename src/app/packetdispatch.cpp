/*
 * Each received packet is wrapped in a PacketReader that is bounded by the bytes that arrived, and
 * its mode selects one handler. The spectrum and readout handlers live in their own files. This
 * file holds the FFT opener, the system reports and the steps the handlers share. Those steps
 * check lengths and ranges before they change any kept state. Generator state is taken only once a
 * first report names a waveform, and a file list is capped by the announced count, the table size
 * and the whole names that arrived.
 */
#include "app/packetdispatch.h"

#include "app/devicestate.h"
#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "link/packetbuffers.h"
#include "app/packetreader.h"
#include "app/systemmenu.h"
#include "generator/sgtables.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFileListHeader = 2; // count, kind

} // namespace

// `state` is bound to the window's deviceState, so the handlers write straight into what later
// openers hand to new windows; the window must outlive this object.
PacketDispatch::PacketDispatch(ovkFormMain& window) : main(window), state(window.deviceState) {}

void PacketDispatch::dispatchPacket(const _StreamData& packet, int dataBytes) {
    // The reader clamps dataBytes to 0..kStreamDataSize, so no handler reads outside the arrived
    // part of the shared record.
    const PacketReader p(packet, dataBytes);
    // Compared unsigned, so a negative mode is ignored like any unknown one.
    switch (static_cast<uint32_t>(packet.mode)) {
    case ModeRta:
        handleRtaPacket(p);
        break;
    case ModeFft:
        handleFftPacket(p);
        break;
    case ModeRt60:
        handleRt60Packet(p);
        break;
    case ModeThd:
        handleThdPacket(p);
        break;
    case ModeMeter:
        handleMeterPacket(p);
        break;
    case ModePhase:
        handlePhasePacket(p);
        break;
    case ModeScope:
        handleScopePacket(p);
        break;
    case ModePolarity:
        handlePolarityPacket(p);
        break;
    case ModeLeq:
        handleLeqPacket(p);
        break;
    case ModeSysMenu:
        handleFftEntryPacket(p);
        break;
    case ModeSysReport:
        handleSystemPacket(p);
        break;
    default:
        break;
    }
}

void PacketDispatch::handleFftEntryPacket(const PacketReader& p) {
    // Only the mode-entered code opens the FFT window; any other code of this mode is dropped.
    if (p.code() == kCodeModeEntered) main.on_pushButtonFft1_released();
}

// ---- shared steps -------------------------------------------------------------------------

bool PacketDispatch::keepSgState(const PacketReader& p) {
    // Each value has its own 4-byte field and only its low byte is read, so all 4 * kSgStateCount
    // bytes must have arrived.
    if (!p.need(4 * kSgStateCount)) return false;
    int32_t values[kSgStateCount];
    for (int i = 0; i < kSgStateCount; ++i)
        values[i] = p.byteAt(4 * i);
    // Before the first report the kept zeros are no waveform the instrument named: a refused
    // waveform then has none to stand for it, and the strips keep their start state.
    if (!state.sgStateReceived && !sgIsWaveform(values[SgStateWaveform])) {
        p.refuse("first generator waveform", values[SgStateWaveform]);
        return false;
    }
    // When takeSgState does not take the five values as they came, the received and the kept
    // values are traced side by side; the packet still counts as received.
    if (!takeSgState(values, state.sgState))
        qDebug("packet (%d, %d): generator state %d %d %d %d %d taken as %d %d %d %d %d", p.mode(), p.code(),
               values[0], values[1], values[2], values[3], values[4], state.sgState[0], state.sgState[1],
               state.sgState[2], state.sgState[3], state.sgState[4]);
    // Set even when some values were adjusted, so from now on a report is no longer refused for
    // lacking a waveform.
    state.sgStateReceived = true;
    return true;
}

bool PacketDispatch::copySgDeviceSettings(const PacketReader& p, char* out) {
    // A short packet leaves `out` as it was; otherwise all 112 bytes are present and copied.
    if (!p.need(kSgDeviceSettingsSize)) return false;
    p.copyField(0, kSgDeviceSettingsSize, out);
    return true;
}

bool PacketDispatch::fillFileList(const PacketReader& p, int* count, int* kind) {
    if (!p.need(kFileListHeader)) return false;
    const int announced = p.byteAt(0);
    *kind = p.byteAt(1);
    if (!inCount(*kind, 3)) {
        // The list is emptied first whatever the kind; a kind that names no table fills nothing.
        std::memset(fileNameList, 0, sizeof(fileNameList));
        p.refuse("file-list kind", *kind);
        return false;
    }
    // Only whole names count: for example, an announced 5 with bytes for three complete names
    // gives count 3, which is traced because 3 is below min(5, kFileNameCount).
    const int whole = (p.size() - kFileListHeader) / kFileNameSize;
    *count = std::min({announced, kFileNameCount, whole});
    if (*count < std::min(announced, kFileNameCount))
        qDebug("packet (%d, %d): %d of %d names arrived", p.mode(), p.code(), *count, announced);
    // The list is emptied before copying, so names from an earlier, longer list do not linger past
    // `count`.
    std::memset(fileNameList, 0, sizeof(fileNameList));
    for (int i = 0; i < *count; ++i)
        p.copyField(kFileListHeader + kFileNameSize * i, kFileNameSize, fileNameList[i]);
    return true;
}

// ---- system reports -----------------------------------------------------------------------

void PacketDispatch::handleSystemPacket(const PacketReader& p) {
    using namespace reportlimits;
    switch (p.code()) {
    case ReportBattery:
        // Nine bytes cover the voltage at 0..3, the charging byte at 4 and the external byte at 8.
        if (!p.need(9)) return;
        main.batteryReport.voltage = p.int32At(0);
        main.batteryReport.charging = p.byteAt(4);
        main.batteryReport.external = p.byteAt(8);
        break;
    case ReportClockText: {
        // The five characters that arrived, ending at a NUL.
        constexpr int kClockBytes = 5;
        // Zeroing first keeps clockText NUL-terminated, because copyField writes at most 5 of its
        // 10 bytes; with no data the clock shows empty text.
        std::memset(main.clockText, 0, sizeof(main.clockText));
        p.copyField(0, kClockBytes, main.clockText);
        main.showClockText();
        break;
    }
    case ReportSdCard: {
        if (!p.need(1)) return;
        const int sd = p.byteAt(0);
        if (sd < kSdStateFirst || sd > kSdStateLast) return p.refuse("SD-card state", sd);
        main.sdCardState = sd;
        main.forwardSdCardState();
        break;
    }
    // The system menu opens and fills the dialog of each of these; it checks their fields.
    case ReportDeviceTime:
        // The raw bytes and the arrived size are passed on; at(0) is nullptr when no data arrived.
        main.systemMenu().onTimeReport(p.at(0), p.size());
        break;
    case ReportAutoPower:
        main.systemMenu().onBatteryReport(p.at(0), p.size());
        break;
    case ReportDisplay:
        main.systemMenu().onDisplayReport(p.at(0), p.size());
        break;
    case ReportStatus:
        main.systemMenu().onStatusReport(p.at(0), p.size());
        break;
    case ReportClip: {
        if (!p.need(1)) return;
        const int clip = p.byteAt(0);
        if (!inCount(clip, kClipStates)) return p.refuse("clip state", clip);
        main.forwardClipState(clip);
        break;
    }
    default:
        break;
    }
}

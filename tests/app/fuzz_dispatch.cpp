// Random datagrams through the receiver (UdpSocket's frame parser) and the whole packet
// dispatch into a real main window, offscreen, with the windows that the packets open.
//
// An input is a run of records, each a control byte, a 16-bit little-endian body size and the
// body:
//   control bit 7 set:   the body is one raw datagram for the frame parser;
//   control bit 7 clear: the body is one packet {code byte, [int32 length field], data} that
//                        the harness frames with a correct check byte, so that most inputs
//                        get past the frame check. Bits 0..4 give the mode (31 stands for
//                        -1); bit 5 takes the header's length field from the body instead
//                        of 16 + the data bytes; bit 6 splits the frame over two datagrams.
// While a packet is dispatched, the part of the receive record that it did not fill is
// poisoned for the address checker: a handler that reads past the bytes that arrived (into
// what older packets left there) stops the run.
// After each input the event loop runs once, so that the windows repaint what they were
// given. The main window and its windows live for the whole run, as in the program: the
// state one input leaves is where the next one starts.
//
// KMO8_FUZZ_SEEDS=<dir> writes a starting corpus (every code of every mode) and stops;
// scripts/fuzz.sh builds, seeds and runs it.

#include "app/ovkformmain.h"
#include "widgets/sharedstyles.h"
#include "fakeinstrument.h"
#include "link/linkframe.h"
#include "link/udpsocket.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QApplication* app = nullptr;
QTemporaryDir* workDir = nullptr;
ovkFormMain* mainWindow = nullptr;

// The traces of refused packets would cost more than the packets themselves.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", qPrintable(message));
        abort();
    }
}

// Between the receiver and the main window: only the data bytes that arrived stay readable.
void dispatchGuarded(_StreamData* packet) {
    const int arrived = std::clamp(receivedDataBytes, 0, kStreamDataSize);
    ASAN_POISON_MEMORY_REGION(packet->data + arrived, size_t(kStreamDataSize - arrived));
    mainWindow->SocketEven(packet);
    ASAN_UNPOISON_MEMORY_REGION(packet->data, sizeof packet->data);
}

void feed(const unsigned char* bytes, int size) {
    if (size > 0) udpSocket->parseFrames(bytes, size);
}

void feedPacket(unsigned control, const uint8_t* body, size_t size) {
    if (size == 0) return;
    int32_t mode = int32_t(control & 0x1f);
    if (mode == 31) mode = -1;
    const int32_t code = body[0];
    ++body;
    --size;
    int32_t length = 0;
    const bool lengthGiven = (control & 0x20) != 0 && size >= 4;
    if (lengthGiven) {
        std::memcpy(&length, body, 4);
        body += 4;
        size -= 4;
    }
    size = std::min<size_t>(size, size_t(kStreamDataSize));
    if (!lengthGiven) length = int32_t(kStreamHeaderSize + size);

    QByteArray payload = FakeInstrument::le32({kStreamHead, mode, code, length});
    payload.append(reinterpret_cast<const char*>(body), qsizetype(size));
    const QByteArray frame =
        LinkFrame::build(reinterpret_cast<const unsigned char*>(payload.constData()), int(payload.size()));
    const auto* f = reinterpret_cast<const unsigned char*>(frame.constData());
    const int n = int(frame.size());
    if (control & 0x40) {
        // Two datagrams: the receiver keeps its place between them.
        const int cut = n / 2;
        feed(f, cut);
        feed(f + cut, n - cut);
    } else {
        feed(f, n);
    }
}

// One record of an input: a packet of `mode` and `code` with `size` data bytes.
QByteArray packetRecord(int mode, int code, const QByteArray& data) {
    QByteArray body(1, char(code));
    body += data;
    QByteArray out(1, char(mode < 0 ? 31 : mode));
    out += char(body.size() & 0xff);
    out += char(body.size() >> 8);
    return out + body;
}

// The codes each mode sends and the data bytes they usually carry.
struct SeedPacket {
    int mode;
    int code;
    int size;
};
constexpr SeedPacket kSeedPackets[] = {
    {1, 4, 272},   {1, 5, 272},  {1, 6, 40},    {1, 7, 48},    {1, 8, 24},   {1, 14, 20},  {1, 15, 20},
    {1, 23, 272},  {1, 25, 4},   {1, 35, 4},    {1, 40, 38},   {1, 97, 112}, {2, 4, 1300}, {2, 5, 1300},
    {2, 6, 32},    {2, 7, 60},   {2, 8, 22},    {2, 15, 20},   {2, 32, 4},   {2, 38, 18},  {2, 43, 38},
    {2, 53, 112},  {2, 65, 20},  {2, 66, 0},    {2, 99, 1280}, {3, 6, 20},   {3, 7, 20},   {3, 8, 18},
    {3, 15, 20},   {3, 19, 52},  {3, 41, 20},   {3, 54, 38},   {3, 57, 4},   {3, 65, 20},  {3, 66, 0},
    {3, 67, 4},    {3, 68, 12},  {3, 69, 3848}, {3, 70, 3848}, {3, 96, 112}, {3, 101, 8},  {3, 102, 4},
    {3, 103, 4},   {4, 5, 8},    {4, 6, 8},     {4, 7, 40},    {4, 8, 12},   {4, 9, 8},    {4, 33, 20},
    {4, 34, 20},   {4, 35, 0},   {4, 97, 112},  {5, 6, 20},    {5, 7, 40},   {5, 9, 8},    {5, 32, 10},
    {5, 40, 20},   {5, 42, 20},  {5, 66, 0},    {5, 97, 112},  {5, 99, 10},  {5, 100, 10}, {5, 101, 20},
    {5, 102, 4},   {5, 250, 4},  {5, 251, 4},   {5, 252, 8},   {5, 253, 8},  {5, 254, 18}, {5, 255, 18},
    {6, 6, 12},    {6, 7, 40},   {6, 8, 10},    {6, 9, 20},    {6, 23, 12},  {6, 40, 20},  {6, 42, 20},
    {6, 66, 0},    {6, 97, 112}, {6, 255, 64},  {7, 6, 20},    {7, 8, 18},   {7, 9, 20},   {7, 10, 40},
    {7, 23, 20},   {7, 24, 20},  {7, 40, 20},   {7, 42, 20},   {7, 67, 4},   {7, 97, 112}, {7, 254, 320},
    {7, 255, 320}, {8, 6, 12},   {8, 7, 40},    {8, 8, 8},     {8, 9, 20},   {8, 40, 20},  {8, 42, 20},
    {8, 66, 0},    {8, 68, 4},   {8, 69, 4},    {8, 97, 112},  {9, 6, 16},   {9, 7, 50},   {9, 14, 8},
    {9, 15, 4},    {9, 40, 20},  {9, 42, 20},   {9, 67, 4},    {9, 97, 112}, {9, 99, 88},  {9, 100, 88},
    {9, 101, 88},  {9, 102, 88}, {16, 2, 0},    {17, 1, 12},   {17, 2, 5},   {17, 3, 4},   {17, 4, 32},
    {17, 81, 4},   {17, 85, 8},  {17, 89, 114}, {17, 112, 4},
};

// Writes a starting corpus into `dir`: every code of every mode after the mode's opening,
// once with zeros and once with small numbers and letters in every byte.
int writeSeeds(const QString& dir) {
    QDir().mkpath(dir);
    int n = 0;
    for (const SeedPacket& s : kSeedPackets) {
        for (int variant = 0; variant < 2; ++variant) {
            QByteArray data(s.size, '\0');
            if (variant == 1)
                for (int i = 0; i < s.size; ++i)
                    data[i] = char(i % 4 == 0 ? 1 + (i / 4) % 3 : 'A' + i % 26);
            QByteArray input;
            if (s.mode >= 1 && s.mode <= 9) input += packetRecord(s.mode, 2, QByteArray());
            input += packetRecord(s.mode, s.code, data);
            QFile f(QStringLiteral("%1/seed_%2_%3_%4").arg(dir).arg(s.mode).arg(s.code).arg(variant));
            if (!f.open(QIODevice::WriteOnly) || f.write(input) != input.size()) return 1;
            ++n;
        }
    }
    fprintf(stderr, "%d seeds written to %s\n", n, qPrintable(dir));
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // KMO8_FUZZ_SEEDS=<dir>: write the starting corpus there and stop.
    if (const QByteArray seeds = qgetenv("KMO8_FUZZ_SEEDS"); !seeds.isEmpty())
        std::exit(writeSeeds(QString::fromLocal8Bit(seeds)));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    app = new QApplication(*argc, *argv);
    // The settings files and quick-memory lists go to a folder of the run's own.
    workDir = new QTemporaryDir();
    QDir::setCurrent(workDir->path());
    QDir().mkdir(QStringLiteral("Param"));
    initSharedResources();
    mainWindow =
        new ovkFormMain(LinkConfig::loopback(FakeInstrument::freeUdpPort(), FakeInstrument::freeUdpPort()));
    if (mainWindow->startRefused()) abort();
    mainWindow->stopTimers();
    QObject::disconnect(udpSocket, &UdpSocket::SocketEven, mainWindow, &ovkFormMain::SocketEven);
    QObject::connect(udpSocket, &UdpSocket::SocketEven, mainWindow, &dispatchGuarded);
    // Shown, so that what only a visible window takes (the Meter's live readings) is taken.
    mainWindow->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    while (size >= 3) {
        const unsigned control = data[0];
        size_t n = size_t(data[1]) | (size_t(data[2]) << 8);
        data += 3;
        size -= 3;
        n = std::min(n, size);
        if (control & 0x80)
            feed(data, int(n));
        else
            feedPacket(control, data, n);
        data += n;
        size -= n;
    }
    QCoreApplication::processEvents();
    return 0;
}

/*
 * Plays the instrument side of the UDP link in tests. The constructor binds a socket, and
 * readAll() decodes each incoming datagram into a SentFrame stamped with milliseconds since
 * construction. Good frames and undecodable datagrams go into separate lists. frame() builds a
 * little-endian header {head, mode, code, length} plus data and wraps it with LinkFrame::build.
 * sendPacket() and sendRaw() send to the address and port stored by setProgram(), and that port
 * starts at 0, so setProgram() must be called first.
 */
#include "fakeinstrument.h"

#include "link/linkframe.h"

#include <QDateTime>
#include <QTest>

FakeInstrument::FakeInstrument(QObject* parent, quint16 port, const QHostAddress& address) : QObject(parent)
{
    startMs = QDateTime::currentMSecsSinceEpoch();
    socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    connect(&socket, &QUdpSocket::readyRead, this, &FakeInstrument::readAll);
}

void FakeInstrument::setProgram(const QHostAddress& address, quint16 port)
{
    programAddress = address;
    programPort = port;
}

QByteArray FakeInstrument::frame(int mode, int code, const QByteArray& data, int head, int length)
{
    // With a negative length, the field covers header plus data; for example, 4 data bytes give
    // kStreamHeaderSize + 4.
    QByteArray payload = le32({head, mode, code, length < 0 ? int(kStreamHeaderSize + data.size()) : length});
    payload += data;
    return LinkFrame::build(reinterpret_cast<const unsigned char*>(payload.constData()), int(payload.size()));
}

void FakeInstrument::sendPacket(int mode, int code, const QByteArray& data)
{
    sendRaw(frame(mode, code, data));
}

void FakeInstrument::sendRaw(const QByteArray& bytes)
{
    socket.writeDatagram(bytes, programAddress, programPort);
}

bool FakeInstrument::decode(const QByteArray& datagram, SentFrame& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(datagram.constData());
    const int size = int(datagram.size());
    // The size is checked before any byte is read, so short datagrams never cause out-of-range
    // reads.
    if (size < LinkFrame::kOverhead + kStreamHeaderSize || p[0] != LinkFrame::kStartByte)
        return false;
    const int n = readLe32(p + 1);
    // The declared payload length must match the datagram exactly, so trailing bytes or two frames
    // in one datagram are rejected. The check byte sits right after the payload.
    if (n != size - LinkFrame::kOverhead || LinkFrame::checkByte(p + 5, n) != p[5 + n])
        return false;
    out.head = readLe32(p + 5);
    out.mode = readLe32(p + 9);
    out.code = readLe32(p + 13);
    out.length = readLe32(p + 17);
    // The data skips the four 4-byte header fields read above.
    out.data = datagram.mid(5 + kStreamHeaderSize, n - kStreamHeaderSize);
    out.raw = datagram;
    return true;
}

void FakeInstrument::readAll()
{
    while (socket.hasPendingDatagrams()) {
        // Allocates the announced size, then truncates to the count actually read; a failed read
        // (negative) is skipped.
        QByteArray d(int(socket.pendingDatagramSize()), Qt::Uninitialized);
        const qint64 got = socket.readDatagram(d.data(), d.size());
        if (got < 0)
            continue;
        d.truncate(int(got));
        SentFrame f;
        if (!decode(d, f)) {
            malformed << d;
            continue;
        }
        // The time is relative to construction, not wall-clock epoch.
        f.atMs = QDateTime::currentMSecsSinceEpoch() - startMs;
        frames << f;
        emit frameArrived(f);
    }
}

bool FakeInstrument::waitForFrames(int count, int timeoutMs)
{
    // qWaitFor runs the event loop, which lets readyRead reach readAll. The count is of all frames
    // received so far, not only new ones.
    return QTest::qWaitFor([&] { return frames.size() >= count; }, timeoutMs);
}

QList<SentFrame> FakeInstrument::framesOf(int mode, int code) const
{
    QList<SentFrame> out;
    for (const SentFrame& f : frames)
        if (f.is(mode, code))
            out << f;
    return out;
}

quint16 FakeInstrument::freeUdpPort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose. The probe closes on return, releasing the port for the
    // caller.
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

QByteArray FakeInstrument::le32(std::initializer_list<int32_t> values)
{
    QByteArray out;
    for (int32_t v : values) {
        unsigned char b[4];
        writeLe32(b, v);
        out.append(reinterpret_cast<const char*>(b), 4);
    }
    return out;
}

#include "link/udpsocket.h"

#include "link/linkframe.h"

#include <QDebug>
#include <QNetworkDatagram>

#include <algorithm>
#include <cstring>

_StreamData receivedPacket;
int receivedDataBytes = 0;
UdpSocket* udpSocket = nullptr;

// The header fields are little-endian on the wire; the record keeps host integers.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the record is framed as it lies in memory");

LinkConfig LinkConfig::instrument() {
    LinkConfig c;
    c.target = QHostAddress(QStringLiteral("192.168.7.255"));
    c.targetPort = 44444;
    c.localPort = 44445;
    c.acceptSubnet = QHostAddress(QStringLiteral("192.168.7.0"));
    c.acceptPrefix = 24;
    return c;
}

LinkConfig LinkConfig::loopback(quint16 localPort, quint16 targetPort) {
    LinkConfig c;
    c.target = QHostAddress(QHostAddress::LocalHost);
    c.targetPort = targetPort;
    c.localPort = localPort;
    c.acceptSubnet = QHostAddress(QStringLiteral("127.0.0.0"));
    c.acceptPrefix = 8;
    return c;
}

UdpSocket::UdpSocket(QObject* parent, const LinkConfig& config) : QUdpSocket(parent), linkConfig(config) {
    bindOk = 1;
    // Exclusive: a second copy of the program must fail here.
    if (!bind(QHostAddress(QHostAddress::AnyIPv4), linkConfig.localPort, QUdpSocket::DontShareAddress))
        bindOk = 0;
    qDebug("bind[%d][%d] !!!!!\n", int(linkConfig.localPort), int(bindOk));
    resetReceiver();
    connect(this, &QUdpSocket::readyRead, this, &UdpSocket::readPendingDatagrams);
}

void UdpSocket::resetReceiver() {
    saveIndex = 0;
    inFrame = 0;
    allSize = 0;
    lengthBytesSeen = 0;
    checkSum = 0;
}

void UdpSocket::sendMessage(unsigned char* pSendBuffer, int size) {
    if (size <= 0 || !pSendBuffer) return;
    if (size > kStreamRecordSize) size = kStreamRecordSize;
    const QByteArray frame = LinkFrame::build(pSendBuffer, size);
    writeDatagram(frame, linkConfig.target, linkConfig.targetPort);
}

void UdpSocket::readPendingDatagrams() {
    while (hasPendingDatagrams()) {
        const qint64 size = pendingDatagramSize();
        if (size < 0) break;
        if (datagram.size() < size) datagram.resize(size);
        QHostAddress sender;
        const qint64 got = readDatagram(datagram.data(), size, &sender);
        if (got < 0) continue;
        // Only the instrument's subnet may talk to us.
        if (sender.protocol() == QAbstractSocket::IPv6Protocol) {
            bool ok = false;
            const quint32 v4 = sender.toIPv4Address(&ok);
            if (ok) sender = QHostAddress(v4);
        }
        if (!sender.isInSubnet(linkConfig.acceptSubnet, linkConfig.acceptPrefix)) {
            qDebug("datagram from %s dropped: not in the instrument subnet", qPrintable(sender.toString()));
            continue;
        }
        parseFrames(reinterpret_cast<const unsigned char*>(datagram.constData()), int(got));
    }
}

// The bytes of a datagram are taken in spans, not one by one: outside a frame the next start
// byte is searched for, and the payload is copied and checked as far as this datagram holds
// it. A frame may still end at any byte of any datagram (inside its length bytes too): the
// state between calls is the same as a byte-by-byte reader keeps.
void UdpSocket::parseFrames(const unsigned char* data, int size) {
    if (size <= 0) return;
    const unsigned char* p = data;
    const unsigned char* const end = data + size;
    while (p < end) {
        if (!inFrame) {
            const void* found = std::memchr(p, LinkFrame::kStartByte, size_t(end - p));
            const auto* start = found ? static_cast<const unsigned char*>(found) : end;
            for (; p < start; ++p)
                qDebug("last error [%x][%c]!!\n", unsigned(*p), (*p >= 0x20 && *p < 0x7f) ? char(*p) : '.');
            if (p == end) break;
            ++p;
            inFrame = 1;
            allSize = 0;
            saveIndex = 0;
            lengthBytesSeen = 0;
            continue;
        }
        if (allSize == 0) {
            checkSum = 0;
            lengthBytes[lengthBytesSeen++] = *p++;
            if (lengthBytesSeen < 4) continue;
            const int32_t n = readLe32(lengthBytes);
            // A payload must hold the header, fit the record, and fit our buffer with its
            // check byte; anything else can never be delivered, so drop it before reading on.
            if (n < kStreamHeaderSize || n > kStreamRecordSize || n + 1 > kReceiveBufferSize) {
                qDebug("frame length %d refused", int(n));
                resetReceiver();
                continue;
            }
            allSize = n;
            continue;
        }
        if (saveIndex < allSize) {
            const int span = std::min(allSize - saveIndex, int(end - p));
            std::memcpy(receiveBuffer + saveIndex, p, size_t(span));
            checkSum ^= LinkFrame::checkByte(p, span);
            saveIndex += span;
            p += span;
            continue;
        }
        const unsigned char check = *p++;
        receiveBuffer[saveIndex] = check;
        inFrame = 0;
        deliver(check);
        allSize = 0;
    }
}

void UdpSocket::deliver(unsigned char check) {
    if (check != checkSum) {
        qDebug("checkSum error !![%d]check sum[%x][%x]allSize,[%d],saveIndex[%d] !!\n ", saveIndex,
               unsigned(check), unsigned(checkSum), allSize, saveIndex);
        return;
    }
    receivedPacket.head = readLe32(receiveBuffer);
    receivedPacket.mode = readLe32(receiveBuffer + 4);
    receivedPacket.code = readLe32(receiveBuffer + 8);
    receivedPacket.length = readLe32(receiveBuffer + 12);
    receivedDataBytes = allSize - kStreamHeaderSize;
    if (receivedDataBytes > 0)
        std::memcpy(receivedPacket.data, receiveBuffer + kStreamHeaderSize, size_t(receivedDataBytes));
    emit SocketEven(&receivedPacket);
}

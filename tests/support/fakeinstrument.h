#pragma once
// A stand-in for the instrument on loopback: records the frames the program sends and
// sends framed packets back, through a plain QUdpSocket.

#include "link/streamdata.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>

struct SentFrame {
    int32_t head = 0;
    int32_t mode = 0;
    int32_t code = 0;
    int32_t length = 0;
    QByteArray data;  // payload bytes after the header
    QByteArray raw;   // the whole datagram as it came
    qint64 atMs = 0;  // arrival, from the instrument's own clock

    bool is(int m, int c) const { return mode == m && code == c; }
};

class FakeInstrument : public QObject {
    Q_OBJECT
public:
    // Binds `address`:`port` (0: a free port on 127.0.0.1).
    explicit FakeInstrument(QObject* parent = nullptr, quint16 port = 0,
                            const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));

    quint16 port() const { return socket.localAddress().isNull() ? 0 : socket.localPort(); }
    bool isBound() const { return socket.state() == QAbstractSocket::BoundState; }

    // Where packets go: the program's address and local port.
    void setProgram(const QHostAddress& address, quint16 port);

    // One framed packet {head, mode, code, length} + data; length defaults to 16 + data.
    static QByteArray frame(int mode, int code, const QByteArray& data = {}, int head = kStreamHead,
                            int length = -1);
    void sendPacket(int mode, int code, const QByteArray& data = {});
    void sendRaw(const QByteArray& bytes);

    // Decodes one datagram holding one frame; false when it is not a well-formed frame.
    static bool decode(const QByteArray& datagram, SentFrame& out);

    // Waits (bounded) until at least `count` frames have arrived in total.
    bool waitForFrames(int count, int timeoutMs = 3000);
    QList<SentFrame> framesOf(int mode, int code) const;

    QList<SentFrame> frames;      // well-formed frames, in order
    QList<QByteArray> malformed;  // datagrams that did not decode

    static quint16 freeUdpPort();
    // Little-endian 32-bit fields, the way the instrument packs its data areas.
    static QByteArray le32(std::initializer_list<int32_t> values);

signals:
    void frameArrived(const SentFrame& frame);

private:
    void readAll();

    QUdpSocket socket;
    QHostAddress programAddress = QHostAddress(QHostAddress::LocalHost);
    quint16 programPort = 0;
    qint64 startMs = 0;
};

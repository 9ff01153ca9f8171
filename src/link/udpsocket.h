#pragma once
// The one UDP socket of the program: frames and sends commands, reassembles and checks
// incoming frames and hands every good packet on through SocketEven.

#include "link/streamdata.h"

#include <QHostAddress>
#include <QUdpSocket>

// Where the link goes. The program passes the instrument's values; tests pass loopback.
struct LinkConfig {
    QHostAddress target; // every datagram goes here
    quint16 targetPort = 44444;
    quint16 localPort = 44445; // bound exclusively on every local IPv4 address
    QHostAddress acceptSubnet; // datagrams from senders outside it are dropped
    int acceptPrefix = 24;

    // The instrument's USB network link: directed broadcast of 192.168.7.0/24.
    static LinkConfig instrument();
    // Loopback peer for tests: the program on localPort, the fake instrument on targetPort.
    static LinkConfig loopback(quint16 localPort, quint16 targetPort);
};

// Receive record shared by the whole program; overwritten by every good frame.
extern _StreamData receivedPacket;
// Number of payload data bytes (after the 16-byte header) that actually arrived with the
// packet now in receivedPacket; handlers bound their reads by it, not by `length`.
extern int receivedDataBytes;

class UdpSocket : public QUdpSocket {
    Q_OBJECT
  public:
    static constexpr int kReceiveBufferSize = 64000;

    explicit UdpSocket(QObject* parent, const LinkConfig& config = LinkConfig::instrument());

    // Feeds the bytes of one datagram to the receiver.
    void parseFrames(const unsigned char* data, int size);

    const LinkConfig& config() const { return linkConfig; }

    unsigned char bindOk = 0;

  signals:
    void SocketEven(_StreamData* Buffer);

  public slots:
    void sendMessage(unsigned char* pSendBuffer, int size);

  private slots:
    void readPendingDatagrams();

  private:
    void resetReceiver();
    void deliver(unsigned char check);

    LinkConfig linkConfig;
    int saveIndex = 0;
    unsigned char inFrame = 0;
    int allSize = 0;
    int lengthBytesSeen = 0;
    unsigned char lengthBytes[4] = {};
    unsigned char checkSum = 0;
    unsigned char receiveBuffer[kReceiveBufferSize];
    QByteArray datagram; // reused for every read
};

// Program-wide pointer to the one socket; set by the main window.
extern UdpSocket* udpSocket;

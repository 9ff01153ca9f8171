#pragma once
// The screens' tests talk to the fake instrument through the real UdpSocket on loopback.
// take() returns what was sent since its last call: it sends a marker command after the
// frames under test and waits for it, so "nothing sent" needs no timed wait.

#include "fakeinstrument.h"

#include "link/udpsocket.h"
#include "screens/common/linkcommand.h"

#include <QTest>

class LinkProbe {
  public:
    static constexpr int kMarkerMode = 0x55;
    static constexpr int kMarkerCode = 0x7ead;

    LinkProbe() : link(nullptr, LinkConfig::loopback(FakeInstrument::freeUdpPort(), inst.port())) {
        inst.setProgram(QHostAddress(QHostAddress::LocalHost), link.config().localPort);
        udpSocket = &link;
    }
    ~LinkProbe() { udpSocket = nullptr; }

    // Frames sent since the last call, in order. Empty (and a failed check) on a timeout.
    QList<SentFrame> take() {
        sendLinkCommand(kMarkerMode, kMarkerCode);
        auto markerAt = [this] {
            for (int i = consumed; i < inst.frames.size(); ++i)
                if (inst.frames[i].is(kMarkerMode, kMarkerCode)) return i;
            return -1;
        };
        if (!QTest::qWaitFor([&] { return markerAt() >= 0; }, 3000)) {
            qWarning("marker frame did not arrive");
            return {};
        }
        const int at = markerAt();
        const QList<SentFrame> out = inst.frames.mid(consumed, at - consumed);
        consumed = at + 1;
        return out;
    }

    FakeInstrument inst;
    UdpSocket link;

  private:
    int consumed = 0;
};

// (mode, code, data) of a command and the length its header gives.
struct Cmd {
    int mode = 0;
    int code = 0;
    QByteArray data;
    int length = 16;
    bool operator==(const Cmd& o) const {
        return mode == o.mode && code == o.code && data == o.data && length == o.length;
    }
};
// A command as it must be sent: the header's length is 16 plus the data bytes.
inline Cmd cmd(int mode, int code, const QByteArray& data = {}) {
    return Cmd{mode, code, data, 16 + int(data.size())};
}
inline Cmd cmdByte(int mode, int code, int byte) {
    return cmd(mode, code, QByteArray(1, char(byte)));
}
inline QList<Cmd> commandsOf(const QList<SentFrame>& frames) {
    QList<Cmd> out;
    for (const SentFrame& f : frames)
        out << Cmd{f.mode, f.code, f.data, f.length};
    return out;
}
inline char* toString(const Cmd& c) {
    return QTest::toString(QStringLiteral("(%1,%2,%3,len %4)")
                               .arg(c.mode)
                               .arg(c.code)
                               .arg(QString::fromLatin1(c.data.toHex()))
                               .arg(c.length));
}
// Data bytes of little-endian int32 values.
inline QByteArray le32(std::initializer_list<int32_t> values) {
    return FakeInstrument::le32(values);
}
Q_DECLARE_METATYPE(Cmd)

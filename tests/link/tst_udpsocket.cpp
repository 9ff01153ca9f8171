// The link: exact bytes of what we send, and a receiver that takes every good frame and
// nothing else, however the bytes are cut into datagrams.

#include "fakeinstrument.h"
#include "link/linkframe.h"
#include "link/udpsocket.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Holds one delivered record as the handler saw it. Comparing whole records checks header fields
// and data together, not only how many frames arrived.
struct Delivered {
    int head, mode, code, length;
    QByteArray data;
    bool operator==(const Delivered& o) const
    {
        return head == o.head && mode == o.mode && code == o.code && length == o.length && data == o.data;
    }
};

// Collects what the receiver hands on, copying the shared record as a handler must.
struct Collector : QObject {
    QList<Delivered> got;
    void attach(UdpSocket& s)
    {
        // The signal carries a pointer to the single receivedPacket record, which the next frame
        // overwrites. So the handler copies the header fields and the first receivedDataBytes data
        // bytes at once. The QCOMPARE checks that no other record is ever passed.
        QObject::connect(&s, &UdpSocket::SocketEven, this, [this](_StreamData* p) {
            QCOMPARE(p, &receivedPacket);
            got.push_back({p->head, p->mode, p->code, p->length,
                           QByteArray(reinterpret_cast<const char*>(p->data), receivedDataBytes)});
        });
    }
};

QByteArray fromHex(const char* hex) { return QByteArray::fromHex(hex); }

void feed(UdpSocket& s, const QByteArray& bytes)
{
    s.parseFrames(reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
}

// Builds just the start byte 0xFF and four length bytes from writeLe32, with no header, data or
// check byte. The receiver must judge the length alone and then find the frame fed behind it.
QByteArray lengthOnlyFrame(quint32 n)
{
    QByteArray f(1, char(0xff));
    unsigned char b[4];
    writeLe32(b, int32_t(n));
    f.append(reinterpret_cast<const char*>(b), 4);
    return f;
}

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class TstUdpSocket : public QObject {
    Q_OBJECT

    LinkConfig loop()
    {
        return LinkConfig::loopback(FakeInstrument::freeUdpPort(), 0);
    }

private slots:
    void sentDatagramsAreExact_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("start (0,1)") << 0 << 1 << QByteArray()
                                     << fromHex("ff1000000063000000000000000100000010000000" "72");
        QTest::newRow("keep-alive (0,4)") << 0 << 4 << QByteArray()
                                          << fromHex("ff1000000063000000000000000400000010000000" "77");
        QTest::newRow("4 data bytes") << 1 << 6 << fromHex("01020304")
                                      << fromHex("ff14000000630000000100000006000000140000000102030474");
    }
    void sentDatagramsAreExact()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, expected);
        FakeInstrument inst;
        LinkConfig cfg = LinkConfig::loopback(FakeInstrument::freeUdpPort(), inst.port());
        UdpSocket s(nullptr, cfg);
        QCOMPARE(int(s.bindOk), 1);

        _StreamData record;
        // Filling the record with 0xAA before fillCommand makes any byte sent beyond what
        // fillCommand sets show up in the compared hex.
        std::memset(&record, 0xAA, sizeof record); // what is not sent must not matter
        const int size = fillCommand(record, mode, code, data.constData(), int(data.size()));
        // fillCommand returns the 16-byte header plus the data length, for example 20 for the
        // 4-byte row.
        QCOMPARE(size, 16 + int(data.size()));
        s.sendMessage(reinterpret_cast<unsigned char*>(&record), size);

        QVERIFY(inst.waitForFrames(1));
        QCOMPARE(inst.frames.first().raw.toHex(), expected.toHex());
        // What goes on the wire is the record plus six bytes of framing: 22 for a header-only
        // command, 26 with 4 data bytes.
        QCOMPARE(inst.frames.first().raw.size(), 22 + data.size());
    }

    void emptyMessageSendsNothing()
    {
        FakeInstrument inst;
        UdpSocket s(nullptr, LinkConfig::loopback(FakeInstrument::freeUdpPort(), inst.port()));
        _StreamData record;
        fillCommand(record, 0, 4);
        // A size of 0 must send no datagram. The 16-byte send behind it gives waitForFrames
        // something to see. The 50 ms wait lets any extra datagram arrive before the count is
        // taken.
        s.sendMessage(reinterpret_cast<unsigned char*>(&record), 0);
        s.sendMessage(reinterpret_cast<unsigned char*>(&record), 16); // a marker behind it
        QVERIFY(inst.waitForFrames(1));
        QTest::qWait(50);
        QCOMPARE(inst.frames.size(), 1);
        QVERIFY(inst.malformed.isEmpty());
    }

    void receiver_data()
    {
        QTest::addColumn<QList<QByteArray>>("datagrams");
        QTest::addColumn<QList<int>>("codes"); // the codes delivered, in order

        const QByteArray a = FakeInstrument::frame(1, 4, QByteArray(62, 'a'));
        const QByteArray b = FakeInstrument::frame(2, 5, QByteArray("xyz"));
        QByteArray bad = a;
        // Flipping the lowest bit of the last byte, the check byte, keeps the frame's length
        // intact but makes its check fail.
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x01);

        QTest::newRow("junk before start") << QList<QByteArray>{QByteArray("\x01\x02garbage") + a}
                                           << QList<int>{4};
        QTest::newRow("two frames, one datagram") << QList<QByteArray>{a + b} << QList<int>{4, 5};
        QTest::newRow("junk between frames")
            << QList<QByteArray>{a + QByteArray("\x00junk\x7f", 6) + b + QByteArray("\x01") + a}
            << QList<int>{4, 5, 4};
        QTest::newRow("junk at a datagram's end, frame in the next")
            << QList<QByteArray>{a + QByteArray("tail"), QByteArray("\x02") + b} << QList<int>{4, 5};
        QTest::newRow("bad check then good") << QList<QByteArray>{bad + b} << QList<int>{5};
        QTest::newRow("bad check, good in next datagram") << QList<QByteArray>{bad, b} << QList<int>{5};
        // After each of these lengths the receiver must drop that frame start and still find frame
        // b in the same datagram.
        for (quint32 n : {0u, 15u, 51217u, 0x80000000u, 0xFFFFFFFFu})
            QTest::newRow(qPrintable(QString("length %1 then good").arg(n)))
                << QList<QByteArray>{lengthOnlyFrame(n) + b} << QList<int>{5};
        // Here the refused length ends its datagram, so the good frame must be found from the
        // start of the next one.
        QTest::newRow("refused length, good in next datagram")
            << QList<QByteArray>{lengthOnlyFrame(60000), b} << QList<int>{5};
        // 0xFF inside a frame is data, not a new start.
        QTest::newRow("0xff in payload")
            << QList<QByteArray>{FakeInstrument::frame(1, 7, QByteArray(5, char(0xff)))} << QList<int>{7};
        QTest::newRow("largest record") << QList<QByteArray>{FakeInstrument::frame(2, 9, QByteArray(51200, 'z'))}
                                        << QList<int>{9};
    }
    void receiver()
    {
        QFETCH(QList<QByteArray>, datagrams);
        QFETCH(QList<int>, codes);
        UdpSocket s(nullptr, loop());
        Collector c;
        c.attach(s);
        // All datagrams go to one socket in order, so any partial frame kept from one call is
        // carried into the next.
        for (const QByteArray& d : datagrams)
            feed(s, d);
        QList<int> got;
        for (const Delivered& d : c.got)
            got << d.code;
        QCOMPARE(got, codes);
    }

    // Every cut of a frame into two datagrams delivers it once, whole.
    void frameSplitAnywhere()
    {
        const QByteArray data("\x00\xff\x10payload", 10);
        const QByteArray f = FakeInstrument::frame(3, 12, data);
        // Cuts run from 0 to the full size, so an empty first datagram and an empty second
        // datagram are also tried.
        for (int cut = 0; cut <= f.size(); ++cut) {
            UdpSocket s(nullptr, loop());
            Collector c;
            c.attach(s);
            feed(s, f.left(cut));
            // Nothing may be delivered before the last byte of the frame has arrived.
            QCOMPARE(c.got.size(), cut == f.size() ? 1 : 0);
            feed(s, f.mid(cut));
            QCOMPARE(c.got.size(), 1);
            // Without explicit header values, the fake instrument's frame arrives with head 99 and
            // a length of 16 plus the data size, here 26.
            QCOMPARE(c.got.first(), (Delivered{99, 3, 12, 16 + int(data.size()), data}));
        }
    }

    // Two frames (one long enough to be checked in whole words, with a tail) cut into three
    // datagrams at every pair of places: inside the length bytes, inside the payload at every
    // alignment, at the check byte, and between the frames.
    void framesSplitInThree() {
        QByteArray longData(45, '\0');
        // Every fifth byte is shifted by 0xFF, so values equal to the start byte appear inside the
        // payload.
        for (int i = 0; i < longData.size(); ++i)
            longData[i] = char(i * 37 + (i % 5 == 0 ? 0xff : 1));
        const QByteArray shortData("\xff\x00z", 3);
        const QByteArray stream =
            FakeInstrument::frame(4, 21, longData) + FakeInstrument::frame(6, 22, shortData);
        const QList<Delivered> expected{{99, 4, 21, 16 + int(longData.size()), longData},
                                        {99, 6, 22, 16 + int(shortData.size()), shortData}};
        // One socket serves every pair of cuts, so receiver state left over by one case would
        // spoil the next. Clearing got only resets what is collected.
        UdpSocket s(nullptr, loop());
        Collector c;
        c.attach(s);
        // Both cut points include 0 and the full size, so one or two of the three datagrams can be
        // empty.
        for (int first = 0; first <= stream.size(); ++first) {
            for (int second = first; second <= stream.size(); ++second) {
                c.got.clear();
                feed(s, stream.left(first));
                feed(s, stream.mid(first, second - first));
                feed(s, stream.mid(second));
                QCOMPARE(c.got, expected);
            }
        }
    }

    // The check must catch a wrong byte wherever it lies in the payload, whichever word and
    // lane it falls in; the receiver then takes the next good frame.
    void everyCorruptPayloadByteIsRefused() {
        QByteArray data(70, '\0');
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 11 + 3);
        const QByteArray good = FakeInstrument::frame(2, 30, data);
        UdpSocket s(nullptr, loop());
        Collector c;
        c.attach(s);
        // The payload begins after the start byte and the four length bytes, as lengthOnlyFrame
        // shows. The loop runs through the check byte itself.
        const int payloadStart = 5;
        const int checkAt = int(good.size()) - 1;
        for (int at = payloadStart; at <= checkAt; ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray bad = good;
                bad[at] = char(bad.at(at) ^ (1 << bit));
                c.got.clear();
                // The corrupted frame and a good copy go in one datagram. Exactly one record, with
                // the good data, must come out.
                feed(s, bad + good);
                QCOMPARE(c.got.size(), 1);
                QCOMPARE(c.got.first().data, data);
            }
        }
    }

    // The check byte of any span, at any alignment, is the XOR of its bytes.
    void checkByteOfEverySpan() {
        unsigned char bytes[160];
        for (int i = 0; i < int(sizeof bytes); ++i)
            bytes[i] = static_cast<unsigned char>(i * 73 + 19 + (i >> 3));
        // Offsets 0 to 7 start the span at every position within an 8-byte word. A size of 0
        // checks that an empty span gives 0.
        for (int offset = 0; offset < 8; ++offset) {
            for (int size = 0; offset + size <= int(sizeof bytes); ++size) {
                unsigned char x = 0;
                for (int i = 0; i < size; ++i)
                    x ^= bytes[offset + i];
                QCOMPARE(LinkFrame::checkByte(bytes + offset, size), x);
            }
        }
    }

    void headerFieldsPassAsTheyCame()
    {
        UdpSocket s(nullptr, loop());
        Collector c;
        c.attach(s);
        // The header claims head 42 and length 1234, which does not match 3 data bytes. The
        // receiver hands both on as sent.
        feed(s, FakeInstrument::frame(5, 3, QByteArray("abc"), 42, 1234));
        QCOMPARE(c.got.size(), 1);
        QCOMPARE(c.got.first(), (Delivered{42, 5, 3, 1234, QByteArray("abc")}));
    }

    // A header-only packet delivers no data bytes; the record keeps what was there.
    void headerOnlyKeepsEarlierData()
    {
        UdpSocket s(nullptr, loop());
        Collector c;
        c.attach(s);
        feed(s, FakeInstrument::frame(1, 4, QByteArray("hello")));
        feed(s, FakeInstrument::frame(1, 2));
        QCOMPARE(c.got.size(), 2);
        // A header-only frame delivers no data bytes, and its length field reads 16, the header
        // alone.
        QCOMPARE(c.got.at(1).data, QByteArray());
        QCOMPARE(c.got.at(1).length, 16);
        // The shared record's data area still holds the earlier frame's bytes, since nothing was
        // written over it.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(receivedPacket.data), 5), QByteArray("hello"));
    }

    void senderSubnetIsChecked_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<int>("delivered");
        QTest::newRow("loopback accepted") << "127.0.0.0" << 8 << 1;
        QTest::newRow("outside dropped") << "192.168.7.0" << 24 << 0;
    }
    void senderSubnetIsChecked()
    {
        QFETCH(QString, subnet);
        QFETCH(int, prefix);
        QFETCH(int, delivered);
        LinkConfig cfg = loop();
        cfg.acceptSubnet = QHostAddress(subnet);
        cfg.acceptPrefix = prefix;
        UdpSocket s(nullptr, cfg);
        QCOMPARE(int(s.bindOk), 1);
        Collector c;
        c.attach(s);
        FakeInstrument inst;
        inst.setProgram(QHostAddress(QHostAddress::LocalHost), cfg.localPort);
        inst.sendPacket(1, 4, "x");
        inst.sendPacket(1, 5, "y"); // a marker so the drop case can wait for something
        // In the drop case nothing arrives, so this waits the full 500 ms and the count stays 0.
        QTest::qWaitFor([&] { return c.got.size() >= 2; }, 500);
        QCOMPARE(c.got.size(), 2 * delivered);
    }

    void secondCopyFailsToBind()
    {
        const LinkConfig cfg = loop();
        UdpSocket first(nullptr, cfg);
        QCOMPARE(int(first.bindOk), 1);
        UdpSocket second(nullptr, cfg);
        // A second socket on the same local port fails to bind and reports bindOk as 0.
        QCOMPARE(int(second.bindOk), 0);
    }

    void instrumentDefaults()
    {
        const LinkConfig c = LinkConfig::instrument();
        QCOMPARE(c.target, QHostAddress("192.168.7.255"));
        QCOMPARE(int(c.targetPort), 44444);
        QCOMPARE(int(c.localPort), 44445);
        // The accepted subnet takes a 192.168.7.x sender and refuses one from 192.168.8.x.
        QVERIFY(QHostAddress("192.168.7.1").isInSubnet(c.acceptSubnet, c.acceptPrefix));
        QVERIFY(!QHostAddress("192.168.8.1").isInSubnet(c.acceptSubnet, c.acceptPrefix));
    }
};

QTEST_MAIN(TstUdpSocket)
#include "tst_udpsocket.moc"

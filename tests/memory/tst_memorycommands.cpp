// The file dialog's choices as the instrument receives them: the owner's commands, as bytes,
// through the real socket to the fake instrument on loopback.

// The forms' headers are generated inside the core library's build; naming them here lets
// this program generate its own copies.
#include "ui_framemem.h"

#include "fakeinstrument.h"
#include "link/udpsocket.h"
#include "memory/memorycommands.h"
#include "memory/ovkframemem.h"

#include <QTest>

namespace {

QString describe(const SentFrame& f) {
    return QStringLiteral("%1,%2:%3").arg(f.mode).arg(f.code).arg(QString::fromLatin1(f.data.toHex()));
}

QStringList describeAll(const QList<SentFrame>& frames) {
    QStringList out;
    for (const SentFrame& f : frames)
        out << describe(f);
    return out;
}

// The instrument, the program's socket on loopback, and an owner's dialog with its relay.
struct Link {
    FakeInstrument inst;
    UdpSocket socket{nullptr, LinkConfig::loopback(FakeInstrument::freeUdpPort(), inst.port())};
    QWidget stack;
    QWidget* owner = new QWidget(&stack);
    ovkFrameMem* dlg;
    MemoryCommands relay;

    explicit Link(int fileType)
        : dlg(new ovkFrameMem(owner, {}, fileType)), relay(*memoryFileType(fileType)) {
        udpSocket = &socket;
    }
    ~Link() { udpSocket = nullptr; }

    // Everything sent up to and including the first frame of (mode, code).
    QStringList framesUntil(int mode, int code) {
        const bool arrived = QTest::qWaitFor([&] { return !inst.framesOf(mode, code).isEmpty(); }, 3000);
        if (!arrived) return {QStringLiteral("timeout")};
        return describeAll(inst.frames);
    }
};

} // namespace

class TstMemoryCommands : public QObject {
    Q_OBJECT

  private slots:
    void nameField_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("5 characters") << "meas1" << QByteArray("meas1\0\0\0\0\0\0\0", 12);
        QTest::newRow("12 characters, no terminator") << "abcdefghijkl" << QByteArray("abcdefghijkl");
        QTest::newRow("empty") << "" << QByteArray(12, '\0');
        QTest::newRow("longer is cut") << "abcdefghijklmn" << QByteArray("abcdefghijkl");
        QTest::newRow("an instrument's name with a blank")
            << "MY FILE" << QByteArray("MY FILE\0\0\0\0\0", 12);
    }
    void nameField() {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QCOMPARE(fileNameField(name), field);
    }

    // One use of the dialog, from the File key to the poll that sees it closed, per owner.
    void oneUse_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QStringList>("expected");
        const QString name = QStringLiteral("616200000000000000000000"); // "ab" and 10 zero bytes
        QTest::newRow("RTA") << 0 << QStringList{"1,32:",   "1,26:00",      "1,26:00", "1,27:00",
                                                 "1,27:01", "1,28:" + name, "1,33:"};
        QTest::newRow("FFT") << 1 << QStringList{"2,33:",   "2,48:00",      "2,48:00", "2,49:00",
                                                 "2,49:01", "2,50:" + name, "2,51:"};
        QTest::newRow("RT60") << 2 << QStringList{"3,33:",   "3,49:00",      "3,49:00", "3,50:00",
                                                  "3,50:01", "3,51:" + name, "3,53:"};
    }
    void oneUse() {
        QFETCH(int, fileType);
        QFETCH(QStringList, expected);
        Link l(fileType);
        const int mode = fileType + 1;
        const int okCode = memoryFileType(fileType)->okCode;

        l.relay.requestFileList();
        l.relay.connectDialog(l.dlg);
        l.relay.connectDialog(l.dlg); // a second call makes no second connection
        l.dlg->setSDStatus(1);        // drops "SD CARD": the choice moves to index 0
        l.dlg->refresh();
        l.dlg->show();
        l.dlg->comboBoxMode->setCurrentIndex(1); // LOAD, still on the instrument
        l.dlg->lineEditFileName->setText(QStringLiteral("ab"));
        QTest::mouseClick(l.dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(!l.dlg->isVisible());
        l.relay.sendResult(l.dlg->isAccepted());
        l.relay.disconnectDialog();

        QCOMPARE(l.framesUntil(mode, okCode), expected);
    }

    void closedUnconfirmedSendsCloseAndNothingAfterDisconnect_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("close");
        QTest::newRow("RTA") << 0 << "1,34:";
        QTest::newRow("FFT") << 1 << "2,52:";
        QTest::newRow("RT60") << 2 << "3,52:";
    }
    void closedUnconfirmedSendsCloseAndNothingAfterDisconnect() {
        QFETCH(int, fileType);
        QFETCH(QString, close);
        Link l(fileType);
        l.dlg->setSDStatus(2);
        l.dlg->refresh();
        l.dlg->show();
        l.relay.connectDialog(l.dlg);
        l.dlg->lineEditFileName->setText(QStringLiteral("../x")); // refused: nothing goes out
        QTest::mouseClick(l.dlg->pushButtonOk, Qt::LeftButton);
        QTest::keyClick(l.dlg, Qt::Key_Escape);
        l.relay.sendResult(l.dlg->isAccepted());
        l.relay.disconnectDialog();
        l.dlg->refresh(); // no longer connected
        const int mode = fileType + 1;
        l.relay.sendResult(false);
        QVERIFY(QTest::qWaitFor([&] { return l.inst.frames.size() >= 2; }, 3000));
        QTest::qWait(20);
        QCOMPARE(describeAll(l.inst.frames), (QStringList{close, close}));
        QCOMPARE(l.inst.frames.first().mode, mode);
    }

    void exactDatagramOfTheName() {
        Link l(0);
        l.relay.StorageName(QStringLiteral("abcdefghijkl"));
        QVERIFY(l.inst.waitForFrames(1));
        const SentFrame& f = l.inst.frames.first();
        QCOMPARE(f.head, 99);
        QCOMPARE(f.length, 28);
        QByteArray payload = FakeInstrument::le32({99, 1, 28, 28}) + QByteArray("abcdefghijkl");
        unsigned char x = 0;
        for (const char c : payload)
            x ^= static_cast<unsigned char>(c);
        const QByteArray expected =
            QByteArray(1, char(0xff)) + FakeInstrument::le32({28}) + payload + QByteArray(1, char(x));
        QCOMPARE(f.raw.toHex(), expected.toHex());
    }

    void noSocketSendsNothingAndDoesNotCrash() {
        udpSocket = nullptr;
        MemoryCommands relay(*memoryFileType(0));
        relay.requestFileList();
        relay.StorageName(QStringLiteral("x"));
        relay.sendResult(true);
    }
};

QTEST_MAIN(TstMemoryCommands)
#include "tst_memorycommands.moc"

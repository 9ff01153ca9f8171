// The FFT screen of the real program: entered from the menu and by the instrument (16, 2),
// both channels' spectra streamed (a caption with markup shown as text), both channels hidden
// with their graphs still drawing, the range and page keys, the subtract/sum view and back,
// the setup dialog opened and closed, the quick memories (packet 38 marking them, MemUp, MemDown
// and Mem with their commands, files and overwrite question), the File key with its list, the
// memory dialog's storage, operation and name commands, a SAVE, a LOAD shown until Return and a
// Close, and the settings file written when the screen is left.

#include "realrun/dialogkeys.h"
#include "realrun/memorydialogplaces.h"
#include "realrunharness.h"

#include "settings/filebytes.h"
#include "settings/inifile.h"

#include "ui_formfft.h"
#include "ui_formmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QPoint kFftButton(146, 68);
const QPoint kReturn(341, 11);
const QPoint kCh1Key(385, 11), kCh2Key(447, 11);
const QPoint kSetup(384, 107), kSubSum(446, 127), kRangeDown(364, 147), kPage2(325, 144);
const QPoint kSetupClose(320, 194);
const QRect kSetupTitle(60, 66, 60, 6); // left of the dialog's title text
const QRect kCh1Graph(27, 24, 320, 112), kCh2Graph(27, 150, 320, 112), kTallGraph(27, 24, 320, 228);
const QRect kCh2Caption(27, 150, 320, 20); // the caption's row at the top of channel 2's graph
const char* const kCh2Text = "-25.0dB / 3000.0Hz";

// A spectrum of 320 columns: a noise floor and a few peaks, `scale` pixels at the highest.
QByteArray spectrum(int phase, int scale, const char* caption) {
    QByteArray data(1300, '\0');
    for (int i = 0; i < 320; ++i) {
        double h = 8 + 6 * std::sin((i * 13 + phase * 7) % 97);
        for (int peak : {21, 64, 150, 233})
            h += (scale - 20) * std::exp(-std::pow((i - peak - (phase % 3)) / 3.0, 2)) *
                 (peak == 21 ? 1 : 0.6);
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i, int(std::max(0.0, h)));
    }
    qstrncpy(data.data() + 1280, caption, 20);
    return data;
}

using namespace memoryplaces;

const QRect kTitle(60, 0, 120, 22);

// Where a key of the FFT form lands on the main window.
QRect fftKeyOnWindow(const char* name) {
    QWidget main;
    Ui_FormMain m;
    m.setupUi(&main);
    main.setAttribute(Qt::WA_DontShowOnScreen);
    main.resize(dialogkeys::kMainClient);
    main.show();
    m.stackedWidget->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QPoint origin = m.stackedWidget_2->mapTo(&main, QPoint(0, 0));
    QWidget form;
    Ui_FormFft ui;
    ui.setupUi(&form);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QCoreApplication::processEvents();
    const QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(name));
    return w ? QRect(origin + w->mapTo(&form, QPoint(0, 0)), w->size()) : QRect();
}

// The width of the yellow text in `area`: from its leftmost to its rightmost yellow column.
int yellowWidth(const QImage& image, const QRect& area) {
    int left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return right >= left ? right - left + 1 : 0;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray readouts() {
    QByteArray data(60, '\0');
    const char* texts[6] = {"-12.3", "-25.0", "1000.0", "3000.0", "12.7", "1000.0"};
    for (int i = 0; i < 6; ++i)
        qstrncpy(data.data() + 10 * i, texts[i], 10);
    return data;
}

} // namespace

class DriveFft : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;

    void stream(int packets, int ch1Scale = 100, const char* ch2Caption = kCh2Text) {
        for (int i = 0; i < packets; ++i) {
            inst->sendPacket(2, 4, spectrum(i, ch1Scale, "-12.3dB / 1000.0Hz"));
            inst->sendPacket(2, 5, spectrum(i + 5, 70, ch2Caption));
            if (i % 10 == 0) inst->sendPacket(2, 7, readouts());
            QTest::qWait(10);
        }
        QTest::qWait(300);
    }
    bool clickAndSee(const QString& win, const QPoint& at, int mode, int code) {
        inst->frames.clear();
        return Xdo::click(win, at.x(), at.y()) && waitFor(mode, code);
    }
    bool waitFor(int mode, int code) {
        return QTest::qWaitFor([&] { return !inst->framesOf(mode, code).isEmpty(); }, 3000);
    }
    // The window as the user sees it, dialogs on top included.
    static QImage screen(const QString& win) {
        return Xdo::grab(QString::number(0)).copy(Xdo::geometry(win));
    }
    // File, then the instrument's lists: the dialog opens and reports storage and operation.
    void openDialog(const QString& win, const QPoint& file, const QList<QByteArray>& names) {
        QVERIFY(clickAndSee(win, file, 2, 33));
        inst->sendPacket(2, 43, fileList(2, names)); // the first list ends the wait
        inst->sendPacket(2, 43, fileList(0, {}));
        QVERIFY(waitFor(2, 49));
        QVERIFY(!inst->framesOf(2, 48).isEmpty());
        QTest::qWait(400);
    }
    // The dialog's end: the name (when one was confirmed) and then (2, 51), or (2, 52).
    void expectEnd(int code, const QByteArray& name) {
        QVERIFY(waitFor(2, code));
        QTest::qWait(300);
        QList<int> codes;
        for (const SentFrame& f : inst->frames)
            if (f.mode == 2 && (f.code == 50 || f.code == 51 || f.code == 52)) codes << f.code;
        QCOMPARE(codes, (name.isEmpty() ? QList<int>{code} : QList<int>{50, code}));
        if (!name.isEmpty()) QCOMPARE(inst->framesOf(2, 50).first().data, nameField(name.constData()));
    }

    // The quick memories and the memory dialog, on the live screen.
    void memoriesAndFiles(const QString& win, const QString& dir) {
        const QRect memKey = fftKeyOnWindow("pushButtonMem");
        const QPoint mem = memKey.center(), file = fftKeyOnWindow("pushButtonFile").center();
        const QPoint memUp = fftKeyOnWindow("pushButtonMemUp").center();
        const QPoint memDown = fftKeyOnWindow("pushButtonMemDown").center();
        QVERIFY(memKey.isValid());
        const QRect memText = memKey.adjusted(4, 4, -4, -4);

        // Packet 38 marks memory 2 and chooses it: the key turns red.
        inst->sendPacket(2, 38, FakeInstrument::le32({2, 0}) + QByteArray("\0\0\1\0\0\0\0\0\0\0", 10));
        QTest::qWait(400);
        QVERIFY2(pixelsWhere(screen(win), memText, isRed) > 20, "memory 2 is marked by the instrument");

        // MemUp: memory 3, free (green); Mem stores it, sending only (2, 26).
        QVERIFY(clickAndSee(win, memUp, 2, 25));
        QTest::qWait(300);
        QVERIFY2(pixelsWhere(screen(win), memText, isGreen) > 20, "memory 3 is free");
        const QString mem3 = QDir(dir).filePath("mem/Mem3_FFT.txt");
        QVERIFY(clickAndSee(win, mem, 2, 26));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(mem3); }, 3000));
        const QByteArray stored = readAll(mem3);
        QCOMPARE(stored.count('\n'), 1731);
        QVERIFY(stored.startsWith("[Setup]\nInputSource=0\n"));
        QTest::qWait(300);
        QVERIFY2(pixelsWhere(screen(win), memText, isRed) > 20, "a stored memory's key is red");

        // MemDown: memory 2, marked: Mem asks first; Ok writes it and answers (2, 36).
        QVERIFY(clickAndSee(win, memDown, 2, 24));
        const QImage before = screen(win);
        QVERIFY(clickAndSee(win, mem, 2, 26));
        QTest::qWait(500);
        Xdo::grab(QString::number(0))
            .copy(Xdo::geometry(win))
            .save(QDir::current().filePath("realrun-fft-overwrite.png"));
        QVERIFY2(dialogkeys::difference(screen(win), before, kMemQuestion) > 0.3, "the question is shown");
        QVERIFY(!QFile::exists(QDir(dir).filePath("mem/Mem2_FFT.txt")));
        QVERIFY(Xdo::click(win, kMemQuestionOk.x(), kMemQuestionOk.y()));
        QVERIFY(waitFor(2, 36));
        QVERIFY(QFile::exists(QDir(dir).filePath("mem/Mem2_FFT.txt")));

        // File: the list ends the wait; a typed name is saved on the instrument and on the PC.
        inst->frames.clear();
        const QImage closedLook = screen(win);
        openDialog(win, file, {"AB_FFT.txt", "hall"});
        Xdo::grab(QString::number(0))
            .copy(Xdo::geometry(win))
            .save(QDir::current().filePath("realrun-fft-file.png"));
        QVERIFY2(dialogkeys::difference(screen(win), closedLook, kDialog) > 0.3, "the dialog is up");
        QCOMPARE(inst->framesOf(2, 49).first().data, QByteArray(1, '\0')); // SAVE
        QVERIFY(Xdo::click(win, kKeyboardButton.x(), kKeyboardButton.y()));
        QTest::qWait(300);
        for (QPoint key : {kKeyA, kKeyB, kKey1}) {
            QVERIFY(Xdo::click(win, key.x(), key.y()));
            QTest::qWait(150);
        }
        QVERIFY(Xdo::click(win, kOk.x(), kOk.y()));
        expectEnd(51, "ab1");
        QCOMPARE(readAll(QDir(dir).filePath("ab1")).count('\n'), 1731);

        // SAVE under the name of the user's own text file: the instrument is answered as ever,
        // the text file is left byte for byte, and the user is told so.
        const QString notes = QDir(dir).filePath("ba");
        const QByteArray noteText("my own notes, not a result\n");
        QVERIFY(writeBytes(notes, noteText));
        inst->frames.clear();
        openDialog(win, file, {"hall"});
        QVERIFY(Xdo::click(win, kKeyboardButton.x(), kKeyboardButton.y()));
        QTest::qWait(300);
        for (QPoint key : {kKeyB, kKeyA}) {
            QVERIFY(Xdo::click(win, key.x(), key.y()));
            QTest::qWait(150);
        }
        QVERIFY(Xdo::click(win, kOk.x(), kOk.y()));
        expectEnd(51, "ba");
        QCOMPARE(readAll(notes), noteText);
        const QString told = PanelRun::findWindow("KMO8 client", 3000);
        QVERIFY2(!told.isEmpty(), "a message says the PC copy was not written");
        Xdo::grab(QString::number(0))
            .copy(Xdo::geometry(win))
            .save(QDir::current().filePath("realrun-fft-notwritten.png"));
        QVERIFY(Xdo::key(told, "Return"));
        QVERIFY2(QTest::qWaitFor([] { return PanelRun::findWindow("KMO8 client", 100).isEmpty(); }, 3000),
                 "Return closes the message");

        // LOAD of a name the PC holds: the result is shown, titled, until Return.
        inst->frames.clear();
        openDialog(win, file, {"ab1", "hall"});
        QVERIFY(Xdo::run(
            {"mousemove", "--window", win, QString::number(kModeBox.x()), QString::number(kModeBox.y())}));
        QVERIFY(Xdo::run({"click", "5"})); // the wheel steps SAVE -> LOAD
        QVERIFY(QTest::qWaitFor([&] { return inst->framesOf(2, 49).size() == 2; }, 3000));
        QCOMPARE(inst->framesOf(2, 49).last().data, QByteArray(1, '\1'));
        QTest::qWait(300);
        QVERIFY(Xdo::click(win, tableCell(0, 0).x(), tableCell(0, 0).y()));
        QTest::qWait(300);
        QVERIFY(Xdo::click(win, kOk.x(), kOk.y()));
        expectEnd(51, "ab1");
        QTest::qWait(300);
        const QImage recalled = screen(win);
        recalled.save(QDir::current().filePath("realrun-fft-load.png"));
        QVERIFY2(dialogkeys::difference(recalled, closedLook, kTitle) > 0.02, "the title names the file");
        QVERIFY(clickAndSee(win, kReturn, 0, 1));
        QTest::qWait(500);
        QVERIFY2(dialogkeys::difference(screen(win), closedLook, kTitle) < 0.01,
                 "Return shows the live title");

        // Close ends the dialog with (2, 52).
        inst->frames.clear();
        openDialog(win, file, {"hall"});
        QVERIFY(Xdo::click(win, kClose.x(), kClose.y()));
        expectEnd(52, {});
    }

  private slots:
    void liveScreen() {
        inst = makeNamespaceInstrument(this);
        PanelRun panel;
        QTemporaryDir work; // the program keeps its settings files in "Param" there
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("Param")));
        const QString win = panel.startConnected(inst, work.path());
        QVERIFY(!win.isEmpty());
        // The instrument never falls silent for long: the program takes six silent seconds for a
        // lost link, and the screen grabs that wait for the setup dialog may take that long.
        QTimer talk;
        connect(&talk, &QTimer::timeout, this, [this] { inst->sendPacket(2, 7, readouts()); });
        talk.start(500);

        // From the menu: the program asks for FFT, the instrument reports and enters it.
        QVERIFY(clickAndSee(win, kFftButton, 2, 1));
        inst->sendPacket(2, 6, FakeInstrument::le32({0, 0, 0, 1, 1, 5, 0, 0})); // peak hold "continue"
        inst->sendPacket(
            2, 8, FakeInstrument::le32({0, 0}) + QByteArray("\1\1", 2) + FakeInstrument::le32({0, 21, 64}));
        inst->sendPacket(2, 2);
        QTest::qWait(500);

        stream(150);
        QImage normal = Xdo::grab(win);
        normal.save(QDir::current().filePath("realrun-fft-normal.png"));
        QVERIFY2(greenPixels(normal, kCh1Graph) > 800, "channel-1 spectrum");
        QVERIFY2(greenPixels(normal, kCh2Graph) > 800, "channel-2 spectrum");

        // A caption is the instrument's text, shown as it stands: with markup in it, the tags
        // are shown too and the caption runs about twice as wide as the text between them.
        stream(20, 100, "-25.0dB");
        const int bare = yellowWidth(Xdo::grab(win), kCh2Caption);
        stream(20, 100, "<b>-25.0dB</b>");
        const QImage marked = Xdo::grab(win);
        marked.save(QDir::current().filePath("realrun-fft-markup.png"));
        QVERIFY2(bare > 20 && yellowWidth(marked, kCh2Caption) > bare * 3 / 2, "the tags are shown as text");

        // Both channels hidden: the two frames stay and both graphs keep drawing.
        QVERIFY(clickAndSee(win, kCh1Key, 0, 2));
        QVERIFY(clickAndSee(win, kCh2Key, 0, 3));
        stream(30);
        const QImage hidden = Xdo::grab(win);
        hidden.save(QDir::current().filePath("realrun-fft-hidden.png"));
        QVERIFY2(greenPixels(hidden, kCh1Graph) > 800, "channel 1 drawn with both channels hidden");
        QVERIFY2(greenPixels(hidden, kCh2Graph) > 800, "channel 2 drawn with both channels hidden");
        stream(30, 40);
        QVERIFY2(dialogkeys::difference(Xdo::grab(win), hidden, kCh1Graph) > 0.01,
                 "channel 1 follows its packets with both channels hidden");
        QVERIFY(clickAndSee(win, kCh1Key, 0, 2));
        QVERIFY(clickAndSee(win, kCh2Key, 0, 3));
        stream(30);
        QVERIFY2(greenPixels(Xdo::grab(win), kCh2Graph) > 800, "both channels back");

        // A narrower range and the second page: each key sends its command at once.
        QVERIFY(clickAndSee(win, kRangeDown, 2, 21));
        QVERIFY(clickAndSee(win, kPage2, 2, 20));
        stream(30);
        Xdo::grab(win).save(QDir::current().filePath("realrun-fft-range.png"));

        // The subtract/sum view, fed by packet 99; Return comes back to the two graphs.
        QVERIFY(clickAndSee(win, kSubSum, 2, 23));
        for (int i = 0; i < 50; ++i) {
            inst->sendPacket(2, 99, spectrum(i, 200, "").left(1280));
            QTest::qWait(10);
        }
        QTest::qWait(300);
        QImage subSum = Xdo::grab(win);
        subSum.save(QDir::current().filePath("realrun-fft-subsum.png"));
        QVERIFY2(greenPixels(subSum, kTallGraph) > 1500, "subtract/sum spectrum");
        QVERIFY(clickAndSee(win, kReturn, 0, 1));
        QTest::qWait(300);

        // The setup dialog opens over the screen; Close sends nothing. Its light grey title strip
        // stands where the screen behind it is mostly dark.
        auto dialogShown = [&] {
            const QImage screen = Xdo::grab(QString::number(0)).copy(Xdo::geometry(win));
            return lightPixels(screen, kSetupTitle) > kSetupTitle.width() * kSetupTitle.height() / 2;
        };
        QVERIFY(Xdo::click(win, kSetup.x(), kSetup.y()));
        QVERIFY(QTest::qWaitFor(dialogShown, 5000));
        QTest::qWait(200);
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-fft-setup.png"));
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kSetupClose.x(), kSetupClose.y()));
        QVERIFY(QTest::qWaitFor([&] { return !dialogShown(); }, 5000));
        QTest::qWait(300); // a tick of the window's poll
        QVERIFY(inst->framesOf(2, 6).isEmpty());

        memoriesAndFiles(win, panel.workDir());
        if (QTest::currentTestFailed()) return;

        // Return leaves the screen: its keys reach the settings file.
        QVERIFY(clickAndSee(win, kReturn, 0, 1));
        QTest::qWait(300);
        {
            IniFile file(QDir(panel.workDir()).filePath("Param/Fft_Setup.ini").toLocal8Bit().constData());
            QCOMPARE(file.getInt("Fft", "FreqPage", -9), 1);
            QCOMPARE(file.getInt("Fft", "Ch1Freq", -9), 21);
            QCOMPARE(file.getInt("Fft", "Ch2Freq", -9), 64);
            QCOMPARE(file.getInt("Setup", "FreqRange", -9), 1);
            QCOMPARE(file.getInt("SG", "Status", -9), 1);
        }

        // The instrument enters FFT by itself (mode 16): the same screen comes back.
        inst->sendPacket(16, 2);
        QTest::qWait(500);
        stream(50);
        const QImage again = Xdo::grab(win);
        QVERIFY2(greenPixels(again, kCh1Graph) > 800, "channel-1 spectrum after (16, 2)");
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveFft)
#include "drive_fft.moc"

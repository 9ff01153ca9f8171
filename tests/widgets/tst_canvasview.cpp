// CanvasView: the background picture it paints (scaled, changed, removed) and the painter it
// lends to the graph through paintEven, checked on the pixels of an offscreen grab.

#include "widgets/sharedstyles.h"
#include "widgets/canvasview.h"

#include <QPainter>
#include <QtTest>

namespace {

const QColor kPaletteColour(255, 0, 255); // what shows where the canvas paints nothing
const QColor kGaugeGreen(0, 192, 0);      // lit cell of the scale pictures

// A canvas as a graph uses it: its slot runs on every paint and draws with the lent painter.
struct Graph {
    CanvasView view{nullptr, "graph"};
    int paints = 0;
    bool painterActive = false;
    QColor mark; // drawn at (0, 0) by the slot when valid

    Graph() {
        QPalette pal = view.palette();
        pal.setColor(QPalette::Window, kPaletteColour);
        view.setPalette(pal);
        view.setAutoFillBackground(true);
        view.resize(60, 120);
        QObject::connect(&view, &CanvasView::paintEven, &view, [this](QPainter* painter) {
            ++paints;
            painterActive = painter && painter->isActive();
            if (painter && mark.isValid()) painter->fillRect(QRect(0, 0, 4, 4), mark);
        });
    }
    QImage grab() { return view.grab().toImage(); }
};

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

} // namespace

class TstCanvasView : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { initSharedResources(); }

    void constructorNamesTheWidget();
    void emptyBackgroundStillLendsThePainter();
    void backgroundIsScaledOverTheWholeWidget();
    void backgroundChangeShowsAtNextPaint();
    void clearedBackgroundPaintsNothing();
    void unknownPictureDrawsNothing();
    void resizedCanvasRescalesTheBackground();
    void graphDrawsOverTheBackground();
};

void TstCanvasView::constructorNamesTheWidget() {
    QWidget parent;
    CanvasView named(&parent, "frameCh1");
    QCOMPARE(named.objectName(), QStringLiteral("frameCh1"));
    QCOMPARE(named.parentWidget(), &parent);
    QCOMPARE(named.backgroundPath(), QString());
    CanvasView unnamed(&parent);
    QCOMPARE(unnamed.objectName(), QString());
}

void TstCanvasView::emptyBackgroundStillLendsThePainter() {
    Graph g;
    const QImage image = g.grab();
    QCOMPARE(g.paints, 1);
    QVERIFY(g.painterActive);
    QCOMPARE(pixel(image, 30, 60), kPaletteColour);
    QCOMPARE(pixel(image, 59, 119), kPaletteColour);
}

void TstCanvasView::backgroundIsScaledOverTheWholeWidget() {
    Graph g;
    // 567.bmp is 20x60: black outline, bottom cell green, the others white.
    g.view.setBackground(imagePath("567.bmp"));
    const QImage image = g.grab();
    QCOMPARE(pixel(image, 0, 0), QColor(Qt::black));
    QCOMPARE(pixel(image, 59, 119), QColor(Qt::black)); // the far corner: stretched, not placed
    QCOMPARE(pixel(image, 30, 20), QColor(Qt::white));
    QCOMPARE(pixel(image, 30, 112), kGaugeGreen); // beyond the picture's own 60 rows
    QCOMPARE(g.paints, 1);
    QVERIFY(g.painterActive);
}

void TstCanvasView::backgroundChangeShowsAtNextPaint() {
    Graph g;
    g.view.setBackground(imagePath("567.bmp"));
    QCOMPARE(pixel(g.grab(), 30, 20), QColor(Qt::white));
    // 576.bmp has every cell lit.
    g.view.setBackground(imagePath("576.bmp"));
    QCOMPARE(g.view.backgroundPath(), imagePath("576.bmp"));
    QCOMPARE(pixel(g.grab(), 30, 20), kGaugeGreen);
    QCOMPARE(g.paints, 2);
}

void TstCanvasView::clearedBackgroundPaintsNothing() {
    Graph g;
    g.view.setBackground(imagePath("576.bmp"));
    QCOMPARE(pixel(g.grab(), 30, 64), kGaugeGreen);
    g.view.setBackground(QString());
    QCOMPARE(pixel(g.grab(), 30, 60), kPaletteColour);
    QCOMPARE(g.paints, 2);
}

void TstCanvasView::unknownPictureDrawsNothing() {
    Graph g;
    g.view.setBackground(imagePath("no-such-picture.png"));
    const QImage image = g.grab();
    QCOMPARE(pixel(image, 30, 60), kPaletteColour);
    QCOMPARE(g.paints, 1);
    QVERIFY(g.painterActive);
}

void TstCanvasView::resizedCanvasRescalesTheBackground() {
    Graph g;
    g.view.setBackground(imagePath("567.bmp"));
    QCOMPARE(pixel(g.grab(), 59, 119), QColor(Qt::black));
    g.view.resize(100, 200);
    const QImage image = g.grab();
    QCOMPARE(image.size(), QSize(100, 200));
    QCOMPARE(pixel(image, 99, 199), QColor(Qt::black));
    QCOMPARE(pixel(image, 50, 190), kGaugeGreen);
}

void TstCanvasView::graphDrawsOverTheBackground() {
    Graph g;
    g.mark = QColor(0, 0, 255);
    g.view.setBackground(imagePath("576.bmp"));
    const QImage image = g.grab();
    QCOMPARE(pixel(image, 1, 1), g.mark);        // the slot's drawing lies on top
    QCOMPARE(pixel(image, 30, 64), kGaugeGreen); // and the background under the rest
}

QTEST_MAIN(TstCanvasView)
#include "tst_canvasview.moc"

// Draws the program's compiled-in pictures from the *.list files of this folder and writes
// the resource file that lists them. Run by the build; nothing here is copied from elsewhere.
//
// A list line, one picture each ('#' starts a comment line):
//
//   <file name> <width> <height> <shape> <background> <foreground> [label words...]
//
// Colours are anything QColor understands ("#202020", "red"). In a label "_" stands for a
// blank and "|" starts a new line. A shape may carry parameters after colons ("wave:sine").
// Where two lines name the same file the later one wins (with a warning).
//
// Shapes (the label is drawn in the foreground colour unless said otherwise):
//   box                      background only; label centred
//   frame                    box with a 1-pixel border in the foreground colour
//   bevel                    raised key: light top and left edge, dark bottom and right edge
//   clip                     warning: a foreground triangle with "!" at each end, label between
//   wave:<kind>              generator waveform trace; kind is sweep, sine, triangle, square,
//                            pulse, pink or white; a label goes below the trace
//   speaker:<on|off>         loudspeaker, with sound waves (on) or crossed out (off);
//                            a label goes below it
//   channel:<mic|line>:<shown|hidden>
//                            channel key: microphone or plug, then the label; shown is lit
//                            (filled with the foreground), hidden only outlined
//   battery:<0..6|low|none|charge>
//                            battery outline in the foreground colour with its charge level;
//                            low is red, none crossed out, charge carries a bolt
//   arrow:<up|down|left|right>    filled triangle
//   chevron:<up|down|left|right>  open "V" stroke
//   magnifier:<plus|minus>   magnifying glass: a lens ring with a plus or minus in it, a handle
//   gauge:<lit>[:<cells>]    vertical bar of cells (10 by default) outlined in black, <lit>
//                            cells from the bottom in the foreground colour, the rest background
//   grid:<cols>:<rows>[:axes][:thick][:ink=<colour>]
//                            plot background: foreground border (2 pixels with thick), dotted
//                            lines between the divisions, solid centre axes with ticks (axes);
//                            a label in the ink colour (default: the foreground) over the grid
//   ramp[:<middle colour>]   horizontal colour ramp from background (left) to foreground (right)
//   levels:<dashed rows>:<solid rows>:<tick x>:<tick step>:<ticks>
//                            level-scale background: 1-pixel lines from x = 2 to the right edge
//                            in the comma-separated rows, dashed (2 on, 2 off) or solid, and
//                            tick marks under the plot at tick x + i * tick step (rows h-8, h-7
//                            and h-4, h-3; the middle tick also h-6, h-5)
//   mascot:<smile|frown>     a standing figure in the foreground colour: round head with eyes and
//                            a smiling or frowning mouth, body, arms and legs; no label
//   sign:<plus|minus|question>
//                            a large plus, minus bar or question mark above the label
//
// Labels are ignored by battery, mascot, arrow, chevron, gauge and ramp.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

struct Picture {
    QString name;
    int width = 0;
    int height = 0;
    QString shape;      // the shape's name, without parameters
    QStringList params; // the parameters after the colons
    QColor background;
    QColor foreground;
    QString label;
};

constexpr double kPi = 3.14159265358979323846;

// ---- labels ----

// Draws the label lines in `area`, as large as fits (6 to 16 pixels), bold, centred.
void drawText(QPainter& p, const QString& label, const QRectF& area, const QColor& colour) {
    if (label.isEmpty() || area.width() < 2 || area.height() < 2) return;
    const QStringList lines = label.split(QLatin1Char('|'));
    QFont font("DejaVu Sans");
    font.setBold(true);
    int px = qBound(6, int(area.height() * 0.6 / lines.size()), 16);
    auto fits = [&]() {
        const QFontMetrics fm(font);
        if (fm.height() * lines.size() > area.height() + 2) return false;
        for (const QString& l : lines)
            if (fm.horizontalAdvance(l) > area.width() - 2) return false;
        return true;
    };
    font.setPixelSize(px);
    while (px > 6 && !fits())
        font.setPixelSize(--px);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
    p.restore();
}

// Splits the picture into the glyph area and, when there is a label, a strip below it.
QRectF glyphArea(const Picture& pic, QRectF* labelArea) {
    const QRectF all(0, 0, pic.width, pic.height);
    if (pic.label.isEmpty()) {
        *labelArea = QRectF();
        return all;
    }
    const double strip = qMax(8.0, pic.height * 0.3);
    *labelArea = QRectF(0, pic.height - strip - 1, pic.width, strip);
    return QRectF(0, 0, pic.width, pic.height - strip - 1);
}

// A square of the largest size that fits in `r`, centred in it.
QRectF centredSquare(const QRectF& r, double fraction) {
    const double side = qMin(r.width(), r.height()) * fraction;
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

// ---- shapes ----

bool drawBox(QPainter& p, const Picture& pic) {
    drawText(p, pic.label, QRectF(0, 0, pic.width, pic.height), pic.foreground);
    return pic.params.isEmpty();
}

bool drawFrame(QPainter& p, const Picture& pic) {
    p.setPen(pic.foreground);
    p.drawRect(0, 0, pic.width - 1, pic.height - 1);
    return drawBox(p, pic);
}

bool drawBevel(QPainter& p, const Picture& pic) {
    const int r = pic.width - 1, b = pic.height - 1;
    p.setPen(pic.background.lighter(170));
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    p.setPen(pic.background.darker(220));
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
    drawText(p, pic.label, QRectF(2, 2, pic.width - 4, pic.height - 4), pic.foreground);
    return pic.params.isEmpty();
}

void drawWarningTriangle(QPainter& p, const QRectF& r, const QColor& fill, const QColor& mark) {
    QPainterPath tri;
    tri.moveTo(r.center().x(), r.top());
    tri.lineTo(r.right(), r.bottom());
    tri.lineTo(r.left(), r.bottom());
    tri.closeSubpath();
    p.fillPath(tri, fill);
    const double cx = r.center().x();
    const double stroke = qMax(1.5, r.width() * 0.11);
    p.setPen(QPen(mark, stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, r.top() + r.height() * 0.38), QPointF(cx, r.top() + r.height() * 0.70));
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QPointF(cx, r.top() + r.height() * 0.84), stroke * 0.6, stroke * 0.6);
}

bool drawClip(QPainter& p, const Picture& pic) {
    // Keep a margin at top and bottom: a label a few pixels shorter than the picture crops it.
    const double th = qMin(pic.height - 16.0, pic.width / 4.0);
    const double tw = th * 1.12;
    const double top = (pic.height - th) / 2;
    drawWarningTriangle(p, QRectF(3, top, tw, th), pic.foreground, pic.background);
    drawWarningTriangle(p, QRectF(pic.width - 3 - tw, top, tw, th), pic.foreground, pic.background);
    drawText(p, pic.label, QRectF(tw + 4, 4, pic.width - 2 * tw - 8, pic.height - 8), pic.foreground);
    return pic.params.isEmpty();
}

// A small deterministic random source, so that every build draws the same noise.
struct Lcg {
    quint32 state;
    double next() // -1 .. 1
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24) * 2.0 - 1.0;
    }
};

bool waveSamples(const QString& kind, int count, QVector<double>& y) {
    y.resize(count);
    Lcg rnd{kind == QLatin1String("pink") ? 12345u : 67890u};
    double octaves[5] = {};
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? double(i) / (count - 1) : 0.0;
        if (kind == QLatin1String("sine")) {
            y[i] = std::sin(2 * kPi * 2 * t);
        } else if (kind == QLatin1String("sweep")) {
            // Rising frequency: from 0.6 to 3.6 cycles per width.
            y[i] = std::sin(2 * kPi * (0.6 * t + (3.6 - 0.6) * t * t / 2));
        } else if (kind == QLatin1String("triangle")) {
            const double u = std::fmod(2 * t + 0.25, 1.0);
            y[i] = u < 0.5 ? 4 * u - 1 : 3 - 4 * u;
        } else if (kind == QLatin1String("square")) {
            y[i] = std::fmod(2 * t, 1.0) < 0.5 ? 0.8 : -0.8;
        } else if (kind == QLatin1String("pulse")) {
            // One-sided pulses with a steep rise: their direction is the point of the signal.
            const double u = std::fmod(2 * t, 1.0);
            const double v = u < 0.2 ? 0.0 : u < 0.26 ? (u - 0.2) / 0.06 : std::exp(-(u - 0.26) * 9);
            y[i] = -0.8 + 1.7 * v;
        } else if (kind == QLatin1String("white")) {
            y[i] = rnd.next();
        } else if (kind == QLatin1String("pink")) {
            // Voss: octave sources held for 1, 2, 4, ... samples; slow ones dominate.
            for (int o = 0; o < 5; ++o)
                if (i % (1 << o) == 0) octaves[o] = rnd.next();
            y[i] = (octaves[0] * 0.4 + octaves[1] * 0.6 + octaves[2] + octaves[3] + octaves[4]) / 2.5;
        } else {
            return false;
        }
    }
    if (kind == QLatin1String("white") || kind == QLatin1String("pink")) {
        double mean = 0, peak = 0;
        for (double v : y)
            mean += v / count;
        for (double& v : y)
            peak = qMax(peak, std::abs(v -= mean));
        for (double& v : y)
            v = peak > 0 ? v / peak * 0.95 : 0;
    }
    return true;
}

bool drawWave(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1) return false;
    const QString& kind = pic.params[0];
    const bool noise = kind == QLatin1String("white") || kind == QLatin1String("pink");
    QRectF labelArea;
    const QRectF area = glyphArea(pic, &labelArea).adjusted(3, 3, -3, -3);
    // Noise is drawn one sample per pixel (white) or two (pink); tones finely sampled.
    const int count = noise ? qMax(2, int(area.width() / (kind == QLatin1String("white") ? 1.2 : 1.0)))
                            : qMax(2, int(area.width() * 4));
    QVector<double> y;
    if (!waveSamples(kind, count, y)) return false;
    const double mid = area.center().y();
    QColor axis = pic.foreground;
    axis.setAlpha(90);
    p.setPen(QPen(axis, 1));
    p.drawLine(QPointF(area.left(), mid), QPointF(area.right(), mid));
    QPainterPath trace;
    for (int i = 0; i < count; ++i) {
        const QPointF pt(area.left() + area.width() * i / (count - 1), mid - y[i] * area.height() / 2);
        if (i == 0)
            trace.moveTo(pt);
        else
            trace.lineTo(pt);
    }
    const double width = noise ? 1.0 : qMax(1.2, pic.height / 26.0);
    p.setPen(QPen(pic.foreground, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    drawText(p, pic.label, labelArea, pic.foreground);
    return true;
}

bool drawSpeaker(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1 ||
        (pic.params[0] != QLatin1String("on") && pic.params[0] != QLatin1String("off")))
        return false;
    QRectF labelArea;
    const QRectF s = centredSquare(glyphArea(pic, &labelArea), 0.86);
    auto at = [&](double x, double y) { return QPointF(s.left() + s.width() * x, s.top() + s.height() * y); };
    QPainterPath body;
    body.moveTo(at(0.08, 0.36));
    body.lineTo(at(0.28, 0.36));
    body.lineTo(at(0.52, 0.14));
    body.lineTo(at(0.52, 0.86));
    body.lineTo(at(0.28, 0.64));
    body.lineTo(at(0.08, 0.64));
    body.closeSubpath();
    p.fillPath(body, pic.foreground);
    const double stroke = qMax(1.5, s.width() * 0.08);
    p.setPen(QPen(pic.foreground, stroke, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (pic.params[0] == QLatin1String("on")) {
        for (double r : {0.16, 0.31}) {
            const QRectF arc(at(0.52 - r, 0.5 - r), at(0.52 + r, 0.5 + r));
            p.drawArc(arc, -50 * 16, 100 * 16);
        }
    } else {
        p.drawLine(at(0.64, 0.34), at(0.94, 0.66));
        p.drawLine(at(0.64, 0.66), at(0.94, 0.34));
    }
    drawText(p, pic.label, labelArea, pic.foreground);
    return true;
}

void drawMicrophone(QPainter& p, const QRectF& g, const QColor& c) {
    const double cx = g.center().x();
    const double capW = g.width() * 0.40;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(cx - capW / 2, g.top(), capW, g.height() * 0.58), capW / 2, capW / 2);
    p.setPen(QPen(c, qMax(1.0, g.width() / 11.0)));
    p.setBrush(Qt::NoBrush);
    const double r = g.width() * 0.33;
    const double cy = g.top() + g.height() * 0.36;
    p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
    p.drawLine(QPointF(cx, cy + r), QPointF(cx, g.bottom() - 0.5));
    p.drawLine(QPointF(cx - r * 0.8, g.bottom() - 0.5), QPointF(cx + r * 0.8, g.bottom() - 0.5));
}

void drawPlug(QPainter& p, const QRectF& g, const QColor& c) {
    // A jack plug pointing right, its cable leaving to the left.
    const double cy = g.center().y();
    const double h = g.height();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(g.left() + g.width() * 0.15, cy - h * 0.24, g.width() * 0.38, h * 0.48));
    p.drawRect(QRectF(g.left() + g.width() * 0.53, cy - h * 0.10, g.width() * 0.32, h * 0.20));
    p.drawEllipse(QPointF(g.left() + g.width() * 0.88, cy), h * 0.12, h * 0.12);
    p.setPen(QPen(c, qMax(1.0, h / 9.0)));
    p.drawLine(QPointF(g.left(), cy), QPointF(g.left() + g.width() * 0.15, cy));
}

bool drawChannel(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 2) return false;
    const bool mic = pic.params[0] == QLatin1String("mic");
    const bool shown = pic.params[1] == QLatin1String("shown");
    if ((!mic && pic.params[0] != QLatin1String("line")) ||
        (!shown && pic.params[1] != QLatin1String("hidden")))
        return false;
    const QRectF key(0.5, 0.5, pic.width - 1, pic.height - 1);
    const QColor ink = shown ? pic.background : pic.foreground;
    p.setPen(QPen(pic.foreground, 1));
    p.setBrush(shown ? QBrush(pic.foreground) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(key, 3, 3);
    const double side = pic.height - 5;
    const QRectF glyph(4, (pic.height - side) / 2, mic ? side * 0.8 : side * 1.3, side);
    if (mic)
        drawMicrophone(p, glyph, ink);
    else
        drawPlug(p, glyph, ink);
    drawText(p, pic.label, QRectF(glyph.right() + 2, 1, pic.width - glyph.right() - 4, pic.height - 2), ink);
    return true;
}

bool drawBattery(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1) return false;
    const QString& state = pic.params[0];
    bool isNumber = false;
    const int level = state.toInt(&isNumber);
    if (isNumber ? (level < 0 || level > 6)
                 : (state != QLatin1String("low") && state != QLatin1String("none") &&
                    state != QLatin1String("charge")))
        return false;
    const int nub = qMax(2, pic.width / 10);
    const QRect body(0, 0, pic.width - nub - 1, pic.height);
    const QColor outline = state == QLatin1String("low") ? QColor(255, 48, 48) : pic.foreground;
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(body.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(body.right() + 1, pic.height / 3, nub, pic.height - 2 * (pic.height / 3)), outline);
    const QRect inside = body.adjusted(2, 2, -2, -2);
    if (isNumber) {
        const QColor fill = level >= 3   ? QColor(48, 208, 48)
                            : level == 2 ? QColor(224, 208, 0)
                                         : QColor(255, 96, 0);
        p.fillRect(QRect(inside.left(), inside.top(), (inside.width() * level + 3) / 6, inside.height()),
                   fill);
    } else if (state == QLatin1String("low")) {
        p.fillRect(QRect(inside.left(), inside.top(), qMax(1, inside.width() / 8), inside.height()), outline);
    } else if (state == QLatin1String("none")) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(255, 48, 48), 1.3));
        const QRectF cross = QRectF(inside).adjusted(1.5, 0.5, -1.5, -0.5);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.bottomLeft(), cross.topRight());
    } else {
        const double cx = body.center().x() + 0.5, h = pic.height;
        QPolygonF bolt;
        bolt << QPointF(cx + 1.5, 0) << QPointF(cx - 3, h * 0.58) << QPointF(cx - 0.2, h * 0.58)
             << QPointF(cx - 1.5, h) << QPointF(cx + 3, h * 0.42) << QPointF(cx + 0.2, h * 0.42);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 224, 0));
        p.drawPolygon(bolt);
    }
    return true;
}

// Corner points of a direction glyph in `r`: tip, then the two ends of the base.
bool directionPoints(const QString& dir, const QRectF& r, QPointF pts[3]) {
    const QPointF c = r.center();
    if (dir == QLatin1String("up")) {
        pts[0] = QPointF(c.x(), r.top());
        pts[1] = r.bottomLeft();
        pts[2] = r.bottomRight();
    } else if (dir == QLatin1String("down")) {
        pts[0] = QPointF(c.x(), r.bottom());
        pts[1] = r.topLeft();
        pts[2] = r.topRight();
    } else if (dir == QLatin1String("left")) {
        pts[0] = QPointF(r.left(), c.y());
        pts[1] = r.topRight();
        pts[2] = r.bottomRight();
    } else if (dir == QLatin1String("right")) {
        pts[0] = QPointF(r.right(), c.y());
        pts[1] = r.topLeft();
        pts[2] = r.bottomLeft();
    } else {
        return false;
    }
    return true;
}

bool drawArrow(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1) return false;
    const QString& dir = pic.params[0];
    const bool vertical = dir == QLatin1String("up") || dir == QLatin1String("down");
    if (!vertical && dir != QLatin1String("left") && dir != QLatin1String("right")) return false;
    // Drawn row by row so that even a 10-pixel arrow stays sharp: rows 1, 3, 5, ... wide.
    const int across = vertical ? pic.width : pic.height;
    const int along = vertical ? pic.height : pic.width;
    const int base = qMax(1, (qMin(across, along * 2) * 7 / 10 - 1) | 1);
    const int depth = (base + 1) / 2;
    const int centre = (across - 1) / 2;
    const int start = (along - depth) / 2;
    const bool tipFirst = dir == QLatin1String("up") || dir == QLatin1String("left");
    p.setPen(pic.foreground);
    for (int k = 0; k < depth; ++k) {
        const int pos = start + (tipFirst ? k : depth - 1 - k);
        if (vertical)
            p.drawLine(centre - k, pos, centre + k, pos);
        else
            p.drawLine(pos, centre - k, pos, centre + k);
    }
    return true;
}

bool drawChevron(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1) return false;
    const bool vertical = pic.params[0] == QLatin1String("up") || pic.params[0] == QLatin1String("down");
    const double side = qMin(pic.width, pic.height) * 0.6;
    const QSizeF size = vertical ? QSizeF(side, side * 0.5) : QSizeF(side * 0.5, side);
    const QPointF c(pic.width / 2.0, pic.height / 2.0);
    const QRectF r(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height());
    QPointF pts[3];
    if (!directionPoints(pic.params[0], r, pts)) return false;
    p.setPen(QPen(pic.foreground, qMax(1.5, side / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF line[3] = {pts[1], pts[0], pts[2]};
    p.drawPolyline(line, 3);
    return true;
}

bool drawMagnifier(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1) return false;
    const bool plus = pic.params[0] == QLatin1String("plus");
    if (!plus && pic.params[0] != QLatin1String("minus")) return false;
    const double side = qMin(pic.width, pic.height);
    const double r = side * 0.3;
    const QPointF c(pic.width / 2.0 - r * 0.3, pic.height / 2.0 - r * 0.3);
    const double pen = qMax(1.5, side / 10);
    p.setPen(QPen(pic.foreground, pen, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    const double d = r * 0.7071;
    p.drawLine(c + QPointF(d, d), c + QPointF(d + r * 0.8, d + r * 0.8));
    const double arm = r * 0.5;
    p.setPen(QPen(pic.foreground, qMax(1.0, pen * 0.7)));
    p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    if (plus) p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    return true;
}

bool intParam(const Picture& pic, int index, int low, int high, int& value) {
    if (index >= pic.params.size()) return false;
    bool ok = false;
    value = pic.params[index].toInt(&ok);
    return ok && value >= low && value <= high;
}

bool drawGauge(QPainter& p, const Picture& pic) {
    int cells = 10, lit = 0;
    if (pic.params.size() > 2 || (pic.params.size() == 2 && !intParam(pic, 1, 1, pic.height / 2, cells)))
        return false;
    if (!intParam(pic, 0, 0, cells, lit)) return false;
    auto edge = [&](int i) {
        return int(std::lround(pic.height - 1 - double(i) * (pic.height - 1) / cells));
    };
    for (int i = 0; i < cells; ++i) {
        const QRect cell(0, edge(i + 1), pic.width, edge(i) - edge(i + 1));
        p.fillRect(cell, i < lit ? pic.foreground : pic.background);
    }
    p.setPen(Qt::black);
    p.drawRect(0, 0, pic.width - 1, pic.height - 1);
    for (int i = 1; i < cells; ++i)
        p.drawLine(0, edge(i), pic.width - 1, edge(i));
    return true;
}

bool drawGrid(QPainter& p, const Picture& pic) {
    int cols = 0, rows = 0;
    if (!intParam(pic, 0, 1, pic.width / 2, cols) || !intParam(pic, 1, 1, pic.height / 2, rows)) return false;
    bool axes = false, thick = false;
    QColor ink = pic.foreground;
    for (int i = 2; i < pic.params.size(); ++i) {
        if (pic.params[i] == QLatin1String("axes"))
            axes = true;
        else if (pic.params[i] == QLatin1String("thick"))
            thick = true;
        else if (pic.params[i].startsWith(QLatin1String("ink=")))
            ink = QColor(pic.params[i].mid(4));
        else
            return false;
    }
    if (!ink.isValid()) return false;
    const int border = thick ? 2 : 1;
    const QRect inner(border, border, pic.width - 2 * border, pic.height - 2 * border);
    auto xAt = [&](int i) { return inner.left() + int(std::lround(double(i) * inner.width() / cols)); };
    auto yAt = [&](int i) { return inner.top() + int(std::lround(double(i) * inner.height() / rows)); };
    p.setPen(pic.foreground);
    for (int i = 1; i < cols; ++i)
        for (int y = inner.top() + 1; y < inner.bottom(); y += 3)
            p.drawPoint(xAt(i), y);
    for (int i = 1; i < rows; ++i)
        for (int x = inner.left() + 1; x < inner.right(); x += 3)
            p.drawPoint(x, yAt(i));
    if (axes) {
        const int ax = inner.left() + inner.width() / 2, ay = inner.top() + inner.height() / 2;
        p.drawLine(ax, inner.top(), ax, inner.bottom());
        p.drawLine(inner.left(), ay, inner.right(), ay);
        for (int i = 1; i < cols * 5; ++i) {
            const int x = inner.left() + int(std::lround(double(i) * inner.width() / (cols * 5)));
            p.drawLine(x, ay - 2, x, ay + 2);
            p.drawLine(x, inner.top(), x, inner.top() + 2);
            p.drawLine(x, inner.bottom() - 2, x, inner.bottom());
        }
        for (int i = 1; i < rows * 5; ++i) {
            const int y = inner.top() + int(std::lround(double(i) * inner.height() / (rows * 5)));
            p.drawLine(ax - 2, y, ax + 2, y);
            p.drawLine(inner.left(), y, inner.left() + 2, y);
            p.drawLine(inner.right() - 2, y, inner.right(), y);
        }
    }
    for (int b = 0; b < border; ++b)
        p.drawRect(b, b, pic.width - 1 - 2 * b, pic.height - 1 - 2 * b);
    drawText(p, pic.label, QRectF(inner), ink);
    return true;
}

// Comma-separated rows inside the picture; false for anything else ("-" for none).
bool rowList(const Picture& pic, int index, QList<int>& rows) {
    if (index >= pic.params.size()) return false;
    if (pic.params[index] == QLatin1String("-")) return true;
    for (const QString& r : pic.params[index].split(QLatin1Char(','))) {
        bool ok = false;
        const int row = r.toInt(&ok);
        if (!ok || row < 0 || row >= pic.height) return false;
        rows << row;
    }
    return true;
}

bool drawLevels(QPainter& p, const Picture& pic) {
    QList<int> dashed, solid;
    int tickX = 0, tickStep = 0, ticks = 0;
    if (pic.params.size() != 5 || !rowList(pic, 0, dashed) || !rowList(pic, 1, solid) ||
        !intParam(pic, 2, 0, pic.width - 1, tickX) || !intParam(pic, 3, 1, pic.width, tickStep) ||
        !intParam(pic, 4, 0, pic.width, ticks) || pic.height < 9)
        return false;
    p.setPen(pic.foreground);
    for (int y : dashed)
        for (int x = 2; x < pic.width; x += 4)
            p.drawLine(x, y, qMin(x + 1, pic.width - 1), y);
    for (int y : solid)
        p.drawLine(2, y, pic.width - 1, y);
    const int h = pic.height;
    for (int i = 0; i < ticks; ++i) {
        const int x = tickX + i * tickStep;
        p.drawLine(x, h - 8, x, h - 7);
        p.drawLine(x, h - 4, x, h - 3);
        if (i == ticks / 2) p.drawLine(x, h - 6, x, h - 5);
    }
    return true;
}

bool drawRamp(QPainter& p, const Picture& pic) {
    if (pic.params.size() > 1) return false;
    QLinearGradient ramp(0, 0, pic.width, 0);
    ramp.setColorAt(0, pic.background);
    if (pic.params.size() == 1) {
        const QColor middle(pic.params[0]);
        if (!middle.isValid()) return false;
        ramp.setColorAt(0.5, middle);
    }
    ramp.setColorAt(1, pic.foreground);
    p.fillRect(QRect(0, 0, pic.width, pic.height), ramp);
    return true;
}

bool drawMascot(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1) return false;
    const bool smile = pic.params[0] == QLatin1String("smile");
    if (!smile && pic.params[0] != QLatin1String("frown")) return false;
    const double w = pic.width, h = pic.height;
    auto at = [&](double x, double y) { return QPointF(w * x, h * y); };
    const double stroke = qMax(2.0, w * 0.07);
    p.setPen(QPen(pic.foreground, stroke, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Legs and arms: the arms up when glad, hanging when not.
    p.drawLine(at(0.42, 0.68), at(0.32, 0.96));
    p.drawLine(at(0.58, 0.68), at(0.68, 0.96));
    p.drawLine(at(0.36, 0.44), smile ? at(0.12, 0.30) : at(0.16, 0.62));
    p.drawLine(at(0.64, 0.44), smile ? at(0.88, 0.30) : at(0.84, 0.62));
    p.setPen(Qt::NoPen);
    p.setBrush(pic.foreground);
    p.drawRoundedRect(QRectF(at(0.34, 0.38), at(0.66, 0.72)), w * 0.08, w * 0.08);
    const double r = w * 0.26;
    const QPointF head = at(0.5, 0.2);
    p.drawEllipse(head, r, r);
    // The face in the background colour.
    p.setBrush(pic.background);
    p.drawEllipse(head + QPointF(-r * 0.38, -r * 0.2), r * 0.12, r * 0.14);
    p.drawEllipse(head + QPointF(r * 0.38, -r * 0.2), r * 0.12, r * 0.14);
    p.setPen(QPen(pic.background, qMax(1.5, r * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF mouth(head.x() - r * 0.5, head.y() + (smile ? -r * 0.1 : r * 0.3), r, r * 0.6);
    if (smile)
        p.drawArc(mouth, 200 * 16, 140 * 16);
    else
        p.drawArc(mouth, 20 * 16, 140 * 16);
    return true;
}

bool drawSign(QPainter& p, const Picture& pic) {
    if (pic.params.size() != 1) return false;
    const QString& kind = pic.params[0];
    QRectF labelArea;
    const QRectF s = centredSquare(glyphArea(pic, &labelArea), 0.86);
    const double bar = s.width() * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(pic.foreground);
    if (kind == QLatin1String("plus")) {
        p.drawRect(QRectF(s.left(), s.center().y() - bar / 2, s.width(), bar));
        p.drawRect(QRectF(s.center().x() - bar / 2, s.top(), bar, s.height()));
    } else if (kind == QLatin1String("minus")) {
        p.drawRect(QRectF(s.left(), s.center().y() - bar / 2, s.width(), bar));
    } else if (kind == QLatin1String("question")) {
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(int(s.height() * 1.1));
        p.setFont(font);
        p.setPen(pic.foreground);
        p.drawText(s, Qt::AlignCenter, QStringLiteral("?"));
    } else {
        return false;
    }
    drawText(p, pic.label, labelArea, pic.foreground);
    return true;
}

struct Shape {
    const char* name;
    bool (*draw)(QPainter&, const Picture&); // false: bad parameters
    bool smooth;                             // antialiased; pixel-exact shapes are not
};

const Shape kShapes[] = {
    {"box", drawBox, true},         {"frame", drawFrame, false},     {"bevel", drawBevel, false},
    {"clip", drawClip, true},       {"wave", drawWave, true},        {"speaker", drawSpeaker, true},
    {"channel", drawChannel, true}, {"battery", drawBattery, false}, {"arrow", drawArrow, false},
    {"chevron", drawChevron, true}, {"gauge", drawGauge, false},     {"grid", drawGrid, false},
    {"ramp", drawRamp, false},      {"levels", drawLevels, false},   {"magnifier", drawMagnifier, true},
    {"mascot", drawMascot, true},   {"sign", drawSign, true},
};

const Shape* findShape(const QString& name) {
    for (const Shape& s : kShapes)
        if (name == QLatin1String(s.name)) return &s;
    return nullptr;
}

bool parseLine(const QString& line, Picture& pic) {
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.size() < 6) return false;
    pic.name = f[0];
    pic.width = f[1].toInt();
    pic.height = f[2].toInt();
    pic.params = f[3].split(QLatin1Char(':'));
    pic.shape = pic.params.takeFirst();
    pic.background = QColor(f[4]);
    pic.foreground = QColor(f[5]);
    pic.label = f.mid(6).join(QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    return pic.width > 0 && pic.height > 0 && pic.background.isValid() && pic.foreground.isValid();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: kmo8-imagegen OUTDIR LIST...\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    QStringList names;
    QHash<QString, QString> drawnAt; // picture name -> "list:line" that drew it
    for (int i = 2; i < argc; ++i) {
        QFile list(QString::fromLocal8Bit(argv[i]));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        QTextStream in(&list);
        int lineNo = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            ++lineNo;
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            Picture pic;
            if (!parseLine(line, pic)) {
                fprintf(stderr, "%s:%d: bad picture line\n", argv[i], lineNo);
                return 1;
            }
            const Shape* shape = findShape(pic.shape);
            if (!shape) {
                fprintf(stderr, "%s:%d: unknown shape '%s'\n", argv[i], lineNo, qPrintable(pic.shape));
                return 1;
            }
            const QString where = QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(argv[i])).arg(lineNo);
            if (drawnAt.contains(pic.name))
                fprintf(stderr, "%s: warning: %s drawn again (first at %s); this one wins\n",
                        qPrintable(where), qPrintable(pic.name), qPrintable(drawnAt.value(pic.name)));
            drawnAt.insert(pic.name, where);
            QImage image(pic.width, pic.height, QImage::Format_RGB32);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, shape->smooth);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.fillRect(QRect(0, 0, pic.width, pic.height), pic.background);
            const bool ok = shape->draw(p, pic);
            p.end();
            if (!ok) {
                fprintf(stderr, "%s:%d: bad parameters for shape '%s'\n", argv[i], lineNo,
                        qPrintable(pic.shape));
                return 1;
            }
            if (!image.save(outDir + QLatin1Char('/') + pic.name)) {
                fprintf(stderr, "cannot write %s\n", qPrintable(pic.name));
                return 1;
            }
            names << pic.name;
        }
    }
    names.removeDuplicates();
    QFile qrc(outDir + "/images.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return 1;
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/new/prefix1/image\">\n";
    for (const QString& n : names)
        out << "    <file>" << n << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}

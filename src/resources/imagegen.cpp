// Draws the program's compiled-in pictures from the *.list files of this folder and writes
// the resource file that lists them. Run by the build; nothing here is copied from elsewhere.
//
// A list line: <file name> <width> <height> <shape> <background> <foreground> [label words...]
// Colours are anything QColor understands ("#202020", "red"); "_" in a label stands for a blank.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

struct Picture {
    QString name;
    int width = 0;
    int height = 0;
    QString shape;
    QColor background;
    QColor foreground;
    QString label;
};

void drawLabel(QPainter& p, const Picture& pic, const QRect& area)
{
    if (pic.label.isEmpty())
        return;
    QFont font("DejaVu Sans");
    int px = qMax(6, qMin(area.height() * 6 / 10, 16));
    font.setPixelSize(px);
    font.setBold(true);
    p.setFont(font);
    while (px > 6 && p.fontMetrics().horizontalAdvance(pic.label) > area.width() - 2) {
        font.setPixelSize(--px);
        p.setFont(font);
    }
    p.setPen(pic.foreground);
    p.drawText(area, Qt::AlignCenter, pic.label);
}

void draw(QPainter& p, const Picture& pic)
{
    const QRect all(0, 0, pic.width, pic.height);
    p.fillRect(all, pic.background);
    if (pic.shape == "frame") {
        p.setPen(pic.foreground);
        p.drawRect(all.adjusted(0, 0, -1, -1));
    }
    drawLabel(p, pic, all);
}

bool parseLine(const QString& line, Picture& pic)
{
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.size() < 6)
        return false;
    pic.name = f[0];
    pic.width = f[1].toInt();
    pic.height = f[2].toInt();
    pic.shape = f[3];
    pic.background = QColor(f[4]);
    pic.foreground = QColor(f[5]);
    pic.label = f.mid(6).join(QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    return pic.width > 0 && pic.height > 0 && pic.background.isValid() && pic.foreground.isValid();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: kmo8-imagegen OUTDIR LIST...\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    QStringList names;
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
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            Picture pic;
            if (!parseLine(line, pic)) {
                fprintf(stderr, "%s:%d: bad picture line\n", argv[i], lineNo);
                return 1;
            }
            QImage image(pic.width, pic.height, QImage::Format_RGB32);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            draw(p, pic);
            p.end();
            if (!image.save(outDir + QLatin1Char('/') + pic.name)) {
                fprintf(stderr, "cannot write %s\n", qPrintable(pic.name));
                return 1;
            }
            names << pic.name;
        }
    }
    names.removeDuplicates();
    QFile qrc(outDir + "/images.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return 1;
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/new/prefix1/image\">\n";
    for (const QString& n : names)
        out << "    <file>" << n << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}

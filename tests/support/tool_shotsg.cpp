// Draws the generator panel offscreen for the README: one picture with Sine and one
// with Sweep (Sweep Frequency on "Select"), in the program's own font.
//
//   QT_QPA_PLATFORM=offscreen kmo8-shotsg [output folder, default "docs"]
//
// writes generator-sine.png and generator-sweep.png into the folder.

#include "generator/ovkformsg.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPixmap>

#include <cstdio>

namespace {

// Builds a settings record of SgDeviceSettings::kBytes zero bytes, with the waveform, the status
// and then each stored row written as decimal text, one field per 4-byte slot; for example, status
// 0 lands at offset 4 and the first row's 4 lands at offset 8.
QByteArray record(int waveform, int status, const SgStoredRows& rows) {
    QByteArray r(SgDeviceSettings::kBytes, '\0');
    QList<int> fields{waveform, status};
    for (int v : rows)
        fields << v;
    for (int i = 0; i < fields.size(); ++i) {
        const QByteArray text = QByteArray::number(fields[i]);
        // Exactly text.size() bytes are replaced, so the record keeps its length and the rest of
        // each slot stays zero after the digits.
        r.replace(4 * i, text.size(), text);
    }
    return r;
}

bool shoot(ovkFormSG& panel, int waveform, const QString& path) {
    // Both pictures use these rows, so only the waveform differs between them; kSgSweepSelect in
    // the second row is what puts Sweep Frequency on "Select".
    const SgStoredRows rows = {4,
                               kSgSweepSelect,
                               3,
                               10,
                               0,
                               60,
                               /* Sine */ 4,
                               kSgSineOneKilohertz,
                               7,
                               /* Triangle */ 0,
                               20,
                               7,
                               /* Square */ 0,
                               20,
                               7,
                               /* Polarity */ 0,
                               10,
                               7,
                               /* Pink */ 0,
                               7,
                               1,
                               17,
                               /* White */ 0,
                               7,
                               2,
                               5};
    panel.applyDeviceSettings(record(waveform, 0, rows).constData());
    panel.show();
    // Pending events are processed so that layout and painting finish before the grab.
    QApplication::processEvents();
    const bool ok = panel.grab().save(path);
    // Hiding the panel again starts the second picture from the same state.
    panel.hide();
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's font: "Vera" at 10 points, drawn with DejaVu Sans.
    QFont::insertSubstitution(QStringLiteral("Vera"), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(QFont(QStringLiteral("Vera"), 10));
    // A missing font only gives a warning; the pictures are still written.
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        std::fprintf(stderr, "DejaVu Sans is not installed; the pictures use another font\n");

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!QDir().mkpath(folder)) return 1;
    // The panel is declared after owner, so it is destroyed before its parent.
    QWidget owner;
    ovkFormSG panel(&owner, {}, "Param/Rta_Setup.ini", nullptr);
    // Both pictures are attempted even if the first fails, and the exit code is 0 only if both
    // were saved.
    const bool sine = shoot(panel, SgSine, QDir(folder).filePath(QStringLiteral("generator-sine.png")));
    const bool sweep = shoot(panel, SgSweep, QDir(folder).filePath(QStringLiteral("generator-sweep.png")));
    return sine && sweep ? 0 : 1;
}

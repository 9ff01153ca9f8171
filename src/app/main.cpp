/*
 * Starts Qt, maps Vera onto DejaVu Sans as the default font, then builds and shows the main
 * window; a refused start warns and exits with 1.
 */
#include "app/ovkformmain.h"
#include "widgets/sharedstyles.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initSharedResources();

    QFont::insertSubstitution(QStringLiteral("Vera"), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(QFont(QStringLiteral("Vera"), 10));

    ovkFormMain window(LinkConfig::instrument());
    if (window.startRefused()) return ovkFormMain::showAlreadyRunning(&window);
    window.show();
    return app.exec();
}

#include "screens/common/resultnotice.h"

#include <QDebug>
#include <QDir>
#include <QMessageBox>

namespace {

// %1 the name, %2 the working folder.
constexpr char kCopyRefusedText[] = "The PC copy of %1 was not written: the file or folder of that name "
                                    "in %2 is kept as it is";
constexpr char kCopyFailedText[] = "The PC copy of %1 could not be written in %2";

} // namespace

void showResultNotice(QMessageBox*& box, QWidget* parent, const char* screen, const QString& text) {
    if (box == nullptr) {
        box = new QMessageBox(QMessageBox::Warning, QStringLiteral("KMO8 client"), QString(), QMessageBox::Ok,
                              parent);
        box->setTextFormat(Qt::PlainText);
    }
    qDebug() << screen << text;
    box->setText(text);
    box->show();
}

QString savedCopyNotWrittenText(ResultWrite outcome, const QString& name) {
    const char* text = outcome == ResultWrite::Refused ? kCopyRefusedText : kCopyFailedText;
    return QString::fromLatin1(text).arg(name, QDir::currentPath());
}

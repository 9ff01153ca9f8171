#include "screens/common/resultnotice.h"

#include "memory/safefilename.h"

#include <QDebug>
#include <QDir>
#include <QMessageBox>

namespace {

// %1 the name, %2 the working folder.
constexpr char kCopyRefusedText[] = "The PC copy of %1 was not written: the file or folder of that name "
                                    "in %2 is kept as it is";
constexpr char kCopyFailedText[] = "The PC copy of %1 could not be written in %2";
// %1 the name.
constexpr char kProgramNameText[] = "The PC copy of %1 was not written: the program keeps that name for "
                                    "a file of its own";
constexpr char kNameCharacterText[] = "The PC copy of %1 was not written: the name has a character a PC "
                                      "copy does not take";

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

void saveResultCopy(QMessageBox*& box, QWidget* parent, const char* screen, const QString& name,
                    const std::function<ResultWrite(const QString&)>& write) {
    // The name came from the keyboard or the instrument's list. The memory dialog lets no name
    // past that is empty, longer than the name field or starts with ".": what else makes a
    // name unsafe is a character.
    if (!isPcCopyName(name)) {
        qDebug() << screen << "no PC copy of" << name << "is written: not a safe file name";
        const char* text = isProgramFileName(name) ? kProgramNameText : kNameCharacterText;
        showResultNotice(box, parent, screen, QString::fromLatin1(text).arg(name));
        return;
    }
    const ResultWrite outcome = write(name);
    if (outcome == ResultWrite::Written) return;
    const char* text = outcome == ResultWrite::Refused ? kCopyRefusedText : kCopyFailedText;
    showResultNotice(box, parent, screen, QString::fromLatin1(text).arg(name, QDir::currentPath()));
}

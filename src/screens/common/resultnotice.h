#pragma once
// What the screens with stored results tell the user about a PC copy: one warning box per
// screen, shown without a nested event loop so that the poll and the packets go on while it
// is up, and the texts a SAVE whose PC copy was not written shows (FFT and RT60 alike).

#include "screens/common/resultfile.h"

#include <QString>

class QMessageBox;
class QWidget;

// Shows `text` in *box, made on first use as a warning over `parent`, and traces it under
// `screen`.
void showResultNotice(QMessageBox*& box, QWidget* parent, const char* screen, const QString& text);

// The text for a SAVE's PC copy of `name` in the working folder that was Refused or Failed.
QString savedCopyNotWrittenText(ResultWrite outcome, const QString& name);
// The text for a SAVE whose name can have no PC copy (isPcCopyName is false): one of the
// program's own files, or a character a PC file name does not take.
QString savedCopyNameRefusedText(const QString& name);

#pragma once
// What the screens with stored results tell the user about a PC copy: one warning box per
// screen, shown without a nested event loop so that the poll and the packets go on while it
// is up, and the PC copy a SAVE writes, told when it is not written (FFT and RT60 alike).

#include "screens/common/resultfile.h"

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// Shows `text` in *box, made on first use as a warning over `parent`, and traces it under
// `screen`.
void showResultNotice(QMessageBox*& box, QWidget* parent, const char* screen, const QString& text);

// The PC copy of a result a SAVE confirmed under `name`, in the working folder: written through
// `write` when the name can be a PC path (isPcCopyName). A name that cannot, a copy refused
// (something else stands under the name) or one that failed is told in *box as
// showResultNotice does. The instrument's answer never depends on it.
void saveResultCopy(QMessageBox*& box, QWidget* parent, const char* screen, const QString& name,
                    const std::function<ResultWrite(const QString&)>& write);

#include "system/ovkframesysreset.h"

#include "widgets/sharedstyles.h"
#include "settings/settingsdefaults.h"

#include <QMessageBox>

ovkFrameSysReset::ovkFrameSysReset(QWidget* parent, Qt::WindowFlags, const char*)
    : SystemDialog(parent, {buttonOutsetStyle, buttonRaisedStyle, true}) {
    setupUi(this);
    setHighlightStart(pushButtonClose);
    keypad().setTable({
        {pushButtonClose, nullptr, nullptr, pushButtonOk, nullptr},
        {pushButtonOk, nullptr, nullptr, nullptr, pushButtonClose},
    });
    clearFocusOnRelease({pushButtonClose, pushButtonOk});
    setButtonPicture(pushButtonOk, "531.bmp");
    setButtonPicture(pushButtonClose, "279.bmp");
    move(93, 87);
}

void ovkFrameSysReset::on_pushButtonOk_released() {
    // Sys, Leq, Polarity, Scope, Phase, Meter, Thd, Rt60, Fft, Rta, Cal; one that cannot be
    // written does not stop the others, and the reset still counts as done.
    notWritten = writeAllFactoryDefaults(baseDir);
    if (!notWritten.isEmpty()) reportNotWritten();
    acceptAndHide();
}

void ovkFrameSysReset::reportNotWritten() {
    // Not awaited: the main window goes on with the command and the reloads.
    if (failureBox) failureBox->close();
    auto* box = new QMessageBox(QMessageBox::Warning, tr("KMO8 Reset"),
                                tr("These settings files could not be written:") + QLatin1Char('\n') +
                                    notWritten.join(QLatin1Char('\n')),
                                QMessageBox::Ok, parentWidget());
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    failureBox = box;
    box->show();
}

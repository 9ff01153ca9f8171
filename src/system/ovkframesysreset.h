#pragma once
// The factory reset dialog: Ok puts eleven settings files back to their defaults at once
// ("Param/CalFactory_Setup.ini" is kept); the main window then tells the instrument and makes
// every settings holder re-read its file.

#include "system/systemdialog.h"

#include "ui_framesysreset.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>


class ovkFrameSysReset : public SystemDialog, public Ui_FrameSysReset {
    Q_OBJECT
  public:
    // The flags are replaced by the frameless dialog's; the path is not used.
    ovkFrameSysReset(QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                     const char* settingsPath = nullptr);

    // Where the Param folder is looked for; empty (the default) is the working folder.
    void setBaseDir(const QString& dir) { baseDir = dir; }
    // The files the last Ok could not write (relative paths); empty when all were written.
    const QStringList& filesNotWritten() const { return notWritten; }
    // The message naming them, while it is shown.
    QMessageBox* failureMessage() const { return failureBox; }

  public slots:
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonClose_released() { rejectAndHide(); }
    void on_pushButtonOk_released();

  private:
    void reportNotWritten();

    QString baseDir;
    QStringList notWritten;
    QPointer<QMessageBox> failureBox;
};

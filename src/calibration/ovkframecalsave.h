#pragma once
// "Saving Calibration?": the question a calibration window asks before it stores changed
// calibration values. Made for one question, run with exec() (1 after Ok, 0 however else it
// closes) and deleted by the window. Its title line names the kind: 0 Mic, 1 Line, 2 SG.
// Escape and Enter do nothing here; the user's input goes on to the main window.

#include "widgets/inputrelay.h"

#include "ui_framecalsave.h"

#include <QDialog>

class ovkFrameCalSave : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kScreenX = 88;
    static constexpr int kScreenY = 80;

    // The flags are not used: the prompt is always a frameless top-level window.
    ovkFrameCalSave(QWidget* parent, Qt::WindowFlags flags, int page);

    // Shows the question modal and waits in an event loop of its own until it is answered:
    // 1 after Ok, 0 after Close or any other way of closing. (QDialog::exec() can miss the end
    // of its loop when the dialog window is closed through the platform's close request.)
    int ask();

    const Ui_FrameCalSave& form() const { return ui; }

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private slots:
    void on_pushButtonOk_clicked() { accept(); }
    void on_pushButtonClose_clicked() { reject(); }

  private:
    Ui_FrameCalSave ui;
    InputRelay inputRelay;
};

#pragma once
// The small Ok/Close prompt that asks before a stored result is overwritten. It answers only
// through its accepted flag; the owner reads isAccepted() once the prompt is hidden.

#include "widgets/inputrelay.h"
#include "ui_framememwarn.h"

#include <QDialog>

class ovkFrameMemWarn : public QDialog, public Ui_FrameMemWarn {
    Q_OBJECT

  public:
    // parent: the owner, over which the prompt is shown; text: the question. The flags are
    // not used: the prompt is always a frameless top-level window.
    ovkFrameMemWarn(QWidget* parent, Qt::WindowFlags flags, const char* text);

    // Replaces the question; shown as plain text.
    void setMessage(const char* text);
    void setMessage(const QString& text);
    QString message() const;

    // True after Ok; false after Close, Escape, any other close and each time it is shown.
    bool isAccepted() const { return acceptedFlag; }

    // Keypad walk between Ok and Close (0..3 arrows, 8 presses the highlighted button). Only
    // the instrument's keypad mode uses them, which this program never enters.
    void setInitialFocus();
    void handleKey(int key);

  public slots:
    void on_pushButtonOk_pressed();
    void on_pushButtonClose_pressed();
    void on_pushButtonClose_released();
    void on_pushButtonOk_released();

  protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    bool acceptedFlag = false;
    bool closingWithOk = false;
    InputRelay inputRelay;
    QPushButton* keyHighlighted = nullptr;
    int keyFocusState = 1;
};

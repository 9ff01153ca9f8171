#pragma once
// What the setup dialogs and the generator panel of the measurement windows share: a
// frameless top-level window shown modal and polled by its owner through isAccepted(); it holds
// the keyboard while it is up and passes the user's input on to the main window, whose idle
// detection and screenshot key must keep working while a dialog is open.

#include "widgets/inputrelay.h"

#include <QDialog>

class ScreenDialog : public QDialog {
    Q_OBJECT
  public:
    // parent: the owning window, itself a child of the widget that holds the main window's
    // pages; that grandparent receives the forwarded input.
    explicit ScreenDialog(QWidget* parent);

    // True after Ok; false after Close, Escape, any other way of hiding, and while shown.
    bool isAccepted() const { return acceptedFlag; }

  public slots:
    // Close and Escape: hidden without a result.
    void reject() override;

  protected:
    // Ok: accepted, then hidden (never through close(), which would reject).
    void acceptAndHide();
    // Tells the main window that the user did something (a synthetic left press at (0, 0),
    // passed on like real input).
    void activityNotice();

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    bool acceptedFlag = false;
    InputRelay inputRelay;
};

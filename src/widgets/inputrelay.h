#pragma once
// Dialogs over the main window pass the user's input on to the window behind them, so that its
// idle detection and screenshot key keep working while a dialog is up. Only input goes on: a
// close, hide, move or resize meant for the dialog must never act on that window.

#include <QEvent>

class QWidget;

bool isRelayedInput(QEvent::Type type);

class InputRelay {
  public:
    // Sends `target` a copy of `e` when `e` is input (a copy: the target's accept or ignore
    // does not decide for the dialog). An event that comes back to the dialog while it is being
    // relayed goes no further.
    void relay(QWidget* target, QEvent* e);

  private:
    bool busy = false;
};

// A left press at (0, 0) of `widget`, no buttons held, no modifiers, sent to `widget`: through
// its relay it tells the main window that the user did something a control kept to itself.
void sendActivityPress(QWidget* widget);

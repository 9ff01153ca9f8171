#pragma once
// The measurement windows show their dialogs modal but never wait for them: the window raises
// a pending flag when it shows one, and its poll timer takes the result once the dialog is
// hidden again. Dialogs are centred over the main window before every showing.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Top-left corner that centres a dialog of size `dialog` over the rectangle `owner`: the
// owner's x plus half the difference of the widths, likewise y; halves round toward zero.
constexpr QPoint centredPosition(int ownerX, int ownerY, QSize owner, QSize dialog) {
    return QPoint(ownerX + (owner.width() - dialog.width()) / 2,
                  ownerY + (owner.height() - dialog.height()) / 2);
}

// Moves `dialog` (a top-level window) so that it is centred over `owner`; the owner may be a
// top-level window or a widget inside one. Nothing happens when either is missing.
void centreOver(QWidget* dialog, const QWidget* owner);

// Makes `dialog` modal, centres it over `owner`, shows, raises and activates it. Returns at
// once; the caller raises its pending flag and polls.
void showCentred(QWidget* dialog, const QWidget* owner);

// One dialog result waiting for the owner's poll.
class PendingDialog {
  public:
    void raise() { pending = true; }
    bool isPending() const { return pending; }
    // True exactly once after raise(): at the first call that finds the dialog hidden (or
    // gone); the flag falls then. False while the flag is down or the dialog is still shown.
    bool takeClosed(const QWidget* dialog);

  private:
    bool pending = false;
};

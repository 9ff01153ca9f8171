#pragma once
// What the system dialogs and the calculator share: a frameless top-level dialog that is shown,
// never awaited; the main window polls it and reads whether its last showing ended with Ok.
// Ok hides it as accepted; Close, Escape and any other way of closing hide it as not accepted,
// and every showing starts unanswered. Input made in the dialog reaches the main window first,
// so its F1 screenshot and its idle detection keep working while a dialog is open.

#include "system/keypadnav.h"

#include "widgets/inputrelay.h"

#include <QDialog>

#include <initializer_list>

class QAbstractButton;
class QPushButton;

// Qt::SplashScreen: a frameless top-level window.
inline constexpr Qt::WindowFlags kDialogWindowFlags = Qt::WindowFlags(15);

class SystemDialog : public QDialog {
    Q_OBJECT
  public:
    struct Look {
        QString keyNormalStyle;   // a button the keypad highlight leaves
        QString closeNormalStyle; // the highlighted button when the dialog closes
        bool holdsKeyboard = true;
    };

    // The window flags are always kDialogWindowFlags, whatever the caller has.
    SystemDialog(QWidget* parent, const Look& look);

    // True only when the last showing ended with the dialog's Ok.
    bool isAccepted() const { return acceptedFlag; }

    // Keypad highlight (the instrument's keys; the PC never enters that mode).
    void setInitialFocus();
    void handleKey(int code);
    KeypadHighlight& keypad() { return highlight; }

  public slots:
    // Escape and every close but Ok.
    void reject() override;
    void ClearFocus();

  protected:
    // Ok: accepted, then hidden.
    void acceptAndHide();
    // Close: not accepted, hidden.
    void rejectAndHide();
    // A left press at (0, 0) sent to the dialog: through the relay it tells the main window
    // that the user did something the arrow buttons kept to themselves.
    void activityNotice();
    // The button shows `file` from the compiled-in pictures as its background.
    static void setButtonPicture(QAbstractButton* button, const char* file);
    // released() of these buttons clears their focus, as on the instrument.
    void clearFocusOnRelease(std::initializer_list<QPushButton*> buttons);
    // The button the keypad highlight starts on.
    void setHighlightStart(QWidget* widget) { highlightStart = widget; }

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    KeypadHighlight highlight;
    QString closeStyle;
    QWidget* highlightStart = nullptr;
    bool holdsKeyboard;
    bool acceptedFlag = false;
    InputRelay inputRelay;
};

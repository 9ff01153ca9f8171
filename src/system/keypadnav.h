#pragma once
// The instrument's keypad highlight, shared by the system dialogs and the calculator: a table
// of arrow-key neighbours and one highlighted button. The PC never drives it (the keypad
// mode is never entered), but the dialogs keep it so their behaviour matches the instrument.

#include <QString>

#include <vector>

class QWidget;

struct NavEntry {
    QWidget* widget = nullptr;
    QWidget* up = nullptr;
    QWidget* down = nullptr;
    QWidget* left = nullptr;
    QWidget* right = nullptr;
    int kind = 0; // 0 push button, 1 combo box, 2 table
};

enum KeypadCode { KeypadUp = 0, KeypadDown = 1, KeypadLeft = 2, KeypadRight = 3, KeypadEnter = 8 };

class KeypadHighlight {
  public:
    // focusStyle: the sheet of the highlighted button; normalStyle: the sheet a button gets back.
    KeypadHighlight(const QString& focusStyle, const QString& normalStyle)
        : focusStyle(focusStyle), normalStyle(normalStyle) {}

    void setTable(std::vector<NavEntry> entries) { table = std::move(entries); }
    const std::vector<NavEntry>& entries() const { return table; }

    // Highlights `widget` (the dialogs start on their Close button).
    void start(QWidget* widget);
    // Arrow codes move to a neighbour, Enter clicks the highlighted button; a highlighted
    // widget that is not in the table ignores every code.
    void handleKey(int code);
    // Moves the highlight to `widget` when a highlight is on (a pressed key takes it).
    void follow(QWidget* widget);
    // The dialog closes: the highlighted button gets `sheet` back and nothing stays highlighted.
    void drop(const QString& sheet);

    QWidget* highlighted() const { return current; }

  private:
    const NavEntry* find(QWidget* widget) const;
    void setSheet(QWidget* widget, const QString& sheet);

    std::vector<NavEntry> table;
    QWidget* current = nullptr;
    QString focusStyle;
    QString normalStyle;
};

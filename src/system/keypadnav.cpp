/*
 * Implements KeypadHighlight, which keeps one pointer to the highlighted widget. handleKey moves
 * that pointer through the neighbour table, and start, follow and drop set or clear it. Each move
 * gives the previous widget normalStyle before the new one gets focusStyle.
 */
#include "system/keypadnav.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

// The search is linear, and with a repeated widget the first entry wins; a null widget matches
// nothing.
const NavEntry* KeypadHighlight::find(QWidget* widget) const {
    if (!widget) return nullptr;
    for (const NavEntry& e : table)
        if (e.widget == widget) return &e;
    return nullptr;
}

void KeypadHighlight::setSheet(QWidget* widget, const QString& sheet) {
    if (widget) widget->setStyleSheet(sheet);
}

void KeypadHighlight::start(QWidget* widget) {
    // Restarting on the same widget only applies focusStyle again.
    if (current && current != widget) setSheet(current, normalStyle);
    current = widget;
    setSheet(current, focusStyle);
}

void KeypadHighlight::handleKey(int code) {
    const NavEntry* entry = find(current);
    // With no highlight, or a highlighted widget not in the table, the key is ignored and the
    // widget keeps its focus sheet.
    if (!entry) return;
    setSheet(current, normalStyle);
    QWidget* next = nullptr;
    switch (code) {
    case KeypadUp:
        next = entry->up;
        break;
    case KeypadDown:
        next = entry->down;
        break;
    case KeypadLeft:
        next = entry->left;
        break;
    case KeypadRight:
        next = entry->right;
        break;
    case KeypadEnter:
        if (auto* button = qobject_cast<QAbstractButton*>(current)) {
            const QPointer<QAbstractButton> guard(button);
            button->click();
            // The click may have closed the dialog, which drops the highlight.
            if (!guard || !current) return;
        }
        break;
    default:
        break;
    }
    if (next) current = next;
    // A neighbour that has no entry of its own still becomes current but gets no focus sheet.
    if (find(current)) setSheet(current, focusStyle);
}

void KeypadHighlight::follow(QWidget* widget) {
    // Follow never starts a highlight; it only moves one that is on.
    if (!current || !widget || widget == current) return;
    setSheet(current, normalStyle);
    current = widget;
    setSheet(current, focusStyle);
}

void KeypadHighlight::drop(const QString& sheet) {
    if (!current) return;
    setSheet(current, sheet);
    current = nullptr;
}

#pragma once
// Counts the mouse presses that reach a widget, e.g. the ones a dialog passes on to its parent.

#include <QEvent>
#include <QObject>

struct PressCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

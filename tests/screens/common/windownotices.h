#pragma once
// Every notice a screen window gives the main window, oldest first: the window tests set
// Notices::record as the window's notice function.

#include "widgets/windowcallback.h"

#include <QList>

struct Notices {
    static inline QList<WindowCallbackData> list;
    static void record(WindowCallbackData d) { list << d; }
    static QList<int> regions() {
        QList<int> out;
        for (const WindowCallbackData& d : list)
            if (d.kind == 1) out << d.region;
        return out;
    }
    static QList<int> kinds() {
        QList<int> out;
        for (const WindowCallbackData& d : list)
            out << d.kind;
        return out;
    }
    static const WindowCallbackData* lastOfKind(int kind) {
        for (int i = int(list.size()) - 1; i >= 0; --i)
            if (list[i].kind == kind) return &list[i];
        return nullptr;
    }
};

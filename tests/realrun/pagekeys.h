#pragma once
// Where the widgets of a mode window's form land on the main window, taken from the form
// itself: the window fills the measurement page under the 23-pixel top bar.

#include "widgets/sharedstyles.h"

#include <QCoreApplication>
#include <QHash>
#include <QPoint>
#include <QWidget>

#include <initializer_list>

namespace pagekeys {

inline const QPoint kPage(0, 23);

// Centres of the named widgets of form `Ui` (built at 480 x 249), in main-window coordinates.
template <class Ui> QHash<QByteArray, QPoint> keysOnPage(std::initializer_list<const char*> names) {
    initSharedResources();
    QWidget window;
    Ui form;
    form.setupUi(&window);
    window.resize(480, 249);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QCoreApplication::processEvents();
    QHash<QByteArray, QPoint> keys;
    for (const char* name : names)
        if (auto* w = window.findChild<QWidget*>(QString::fromLatin1(name)))
            keys.insert(name, kPage + w->mapTo(&window, w->rect().center()));
    window.hide();
    return keys;
}

} // namespace pagekeys

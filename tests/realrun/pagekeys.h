#pragma once
// Where the widgets of a mode window's form land on the main window, taken from the form
// itself: the window fills the measurement page under the 23-pixel top bar.

#include "widgets/sharedstyles.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <initializer_list>

namespace pagekeys {

inline const QPoint kPage(0, 23);

// Areas of the named widgets of form `Ui` (built at 480 x 249), in main-window coordinates.
template <class Ui> QHash<QByteArray, QRect> areasOnPage(std::initializer_list<const char*> names) {
    initSharedResources();
    QWidget window;
    Ui form;
    form.setupUi(&window);
    window.resize(480, 249);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QCoreApplication::processEvents();
    QHash<QByteArray, QRect> areas;
    for (const char* name : names)
        if (auto* w = window.findChild<QWidget*>(QString::fromLatin1(name)))
            areas.insert(name, QRect(kPage + w->mapTo(&window, QPoint(0, 0)), w->size()));
    window.hide();
    return areas;
}

// Centres of the named widgets of form `Ui`, in main-window coordinates.
template <class Ui> QHash<QByteArray, QPoint> keysOnPage(std::initializer_list<const char*> names) {
    QHash<QByteArray, QPoint> keys;
    const QHash<QByteArray, QRect> areas = areasOnPage<Ui>(names);
    for (auto it = areas.cbegin(); it != areas.cend(); ++it)
        keys.insert(it.key(), it.value().center());
    return keys;
}

// Centres of the named widgets of a channel readout's form `Frame` that fills each host from
// its top-left corner (`origins`, channel 1 first), named with the channel appended ("labelRms1").
template <class Frame>
void addReadoutKeys(QHash<QByteArray, QPoint>* keys, const QList<QPoint>& origins,
                    std::initializer_list<const char*> names) {
    QWidget readout;
    Frame frame;
    frame.setupUi(&readout);
    readout.setAttribute(Qt::WA_DontShowOnScreen);
    readout.show(); // lays the readout's own layouts out
    QCoreApplication::processEvents();
    for (int ch = 0; ch < origins.size(); ++ch)
        for (const char* name : names)
            if (auto* w = readout.findChild<QWidget*>(QString::fromLatin1(name)))
                keys->insert(QByteArray(name) + char('1' + ch),
                             origins[ch] + w->mapTo(&readout, w->rect().center()));
    readout.hide();
}

} // namespace pagekeys

#pragma once
// Widget chores the file dialog and its prompt share.

#include <QEvent>
#include <QString>

class QWidget;

// In a namespace of their own: other folders keep helpers of the same names.
namespace memoryui {

// Puts the compiled-in picture `file` ("278.bmp") on the widget's background role, for all
// colour groups, as the dialog keys show their faces.
void setBackgroundPicture(QWidget* widget, const QString& file);

// The events a dialog hands to the window behind it first: input only, so that a close, move
// or resize of the dialog never acts on that window.
bool isForwardedInput(QEvent::Type type);

// Sends `target` a copy of the input event `e` (not spontaneous); the copy's answer does not
// decide for `e`.
void forwardInput(QWidget* target, QEvent* e);

// A left-button press at (0, 0), no buttons held, no modifiers, sent to `widget`: through the
// forwarding it reaches the main window, which counts it as user activity.
void sendActivityPress(QWidget* widget);

} // namespace memoryui

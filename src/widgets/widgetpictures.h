#pragma once
// Pictures on keys and graph containers: set as the brush of the widget's background role in
// every colour group, so that they show whatever state the widget is in.

#include <QString>

class QAbstractButton;
class QColor;
class QWidget;

// `picture` is a file name under the picture prefix ("012.bmp") or a full resource path.
void setBackgroundPicture(QWidget* widget, const QString& picture);
// A solid colour in place of a picture (the graph containers turn black on entry).
void setBackgroundColour(QWidget* widget, const QColor& colour);
// The few keys that carry their picture as an icon.
void setIconPicture(QAbstractButton* button, const QString& picture);

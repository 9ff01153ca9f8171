/*
 * Puts a picture or a solid colour behind a widget by setting one brush on the widget's background
 * role in the active, inactive and disabled colour groups, and sets a picture as a button's icon.
 * The picture functions register the compiled-in resources first, so they work even when called
 * before main has done so.
 */
#include "widgets/widgetpictures.h"

#include "widgets/sharedstyles.h"

#include <QAbstractButton>
#include <QBrush>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {

void setBackgroundBrush(QWidget* widget, const QBrush& brush) {
    if (widget == nullptr) return;
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, widget->backgroundRole(), brush);
    widget->setPalette(palette);
}

} // namespace

void setBackgroundPicture(QWidget* widget, const QString& picture) {
    initSharedResources();
    setBackgroundBrush(widget, QBrush(QPixmap(imagePath(picture))));
}

void setBackgroundColour(QWidget* widget, const QColor& colour) {
    setBackgroundBrush(widget, QBrush(colour));
}

void setIconPicture(QAbstractButton* button, const QString& picture) {
    if (button == nullptr) return;
    initSharedResources();
    button->setIcon(QIcon(imagePath(picture)));
}

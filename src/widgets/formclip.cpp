/*
 * Shows one channel's clip picture and hides it on the first tick of a timer. The timer's id also
 * records whether a hold is running.
 */
#include "widgets/formclip.h"

#include "widgets/sharedstyles.h"
#include "ui_formclip.h"

#include <QTimerEvent>

FormClip::FormClip(QWidget* parent) : QWidget(parent), form(new Ui::FormClip) {
    // The form loads its picture from the resources, which must be registered first.
    initSharedResources();
    form->setupUi(this);
}

FormClip::~FormClip() {
    delete form;
}

void FormClip::setChannel(int channel) {
    form->label->setPixmap(
        QPixmap(imagePath(channel == 1 ? QStringLiteral("cllip2.png") : QStringLiteral("cllip1.png"))));
}

void FormClip::showClip() {
    // During a running hold the timer is restarted instead of the widget being shown again, so
    // calls within 190 ms only push the hide later.
    if (timerId == -1)
        show();
    else
        killTimer(timerId);
    timerId = startTimer(kHoldMs);
}

void FormClip::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerId) {
        QWidget::timerEvent(event);
        return;
    }
    hide();
    killTimer(event->timerId());
    timerId = -1;
}

/*
 * Builds a spectrum graph's caption form, a 320-wide inner widget with one yellow label centred at
 * its top, and keeps the instrument's caption text for it. GraphCaption::set cleans the raw bytes
 * into a NUL-terminated buffer, and show puts text() on a label only when it differs from what was
 * last put there.
 */
#include "screens/common/graphcaption.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cstring>

void Ui_CaptionFrame::setupUi(QWidget* frame, const char* defaultName) {
    if (frame->objectName().isEmpty()) frame->setObjectName(QString::fromLatin1(defaultName));
    frame->resize(320, 112);
    frame->setMinimumSize(320, 112);
    hboxLayout = new QHBoxLayout(frame);
    hboxLayout->setSpacing(0);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    widget = new QWidget(frame);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumSize(320, 112);
    widget->setMaximumSize(320, 300);
    QFont font = widget->font();
    font.setPointSize(10);
    widget->setFont(font);
    hboxLayout1 = new QHBoxLayout(widget);
    hboxLayout1->setSpacing(0);
    hboxLayout1->setContentsMargins(0, 0, 0, 0);
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The caption comes from the instrument: shown as plain text, never as markup; its yellow
    // comes from the palette.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    // The colour goes into all three groups so the caption stays yellow while the window is
    // inactive or disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(255, 255, 0));
    label->setPalette(palette);
    hboxLayout1->addWidget(label);
    hboxLayout->addWidget(widget);
    retranslateUi(frame);
    QMetaObject::connectSlotsByName(frame);
}

void Ui_CaptionFrame::retranslateUi(QWidget* frame) {
    frame->setWindowTitle(QStringLiteral("Form"));
    label->setText(QStringLiteral("TextLabel"));
}

void GraphCaption::set(const char* text) {
    // Clearing first means a shorter caption leaves no bytes of the previous one, and
    // chars[kLength] stays the terminator because the loop writes at most indices 0..19.
    std::memset(chars, 0, sizeof chars);
    if (!text) return;
    for (int i = 0; i < kLength && text[i]; ++i) {
        // Read unsigned, so bytes 0x80..0xff are kept as Latin-1 letters rather than taken as
        // negative and blanked; "A\tB" becomes "A B".
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A control byte would break the caption line; it shows as a blank.
        chars[i] = c < 0x20 || c == 0x7f ? ' ' : char(c);
    }
}

void GraphCaption::show(QLabel* label) {
    const QString now = text();
    // Skips setText when the caption is unchanged, so a repeated report leaves the label alone.
    if (now == shown) return;
    shown = now;
    label->setText(now);
}

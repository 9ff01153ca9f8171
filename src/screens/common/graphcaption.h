#pragma once
// The caption line at the top of a spectrum channel graph (RTA, FFT): the graph's own small
// form with its yellow label, and the caption text the instrument sends, kept in its 20-byte
// field and shown as plain text.

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

// The graph's form: `widget` (320 x 112 .. 320 x 300) across the graph, the caption label
// centred at its top.
class Ui_CaptionFrame {
  public:
    QHBoxLayout* hboxLayout = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QLabel* label = nullptr;

    // `defaultName` names a graph that has no object name yet.
    void setupUi(QWidget* frame, const char* defaultName);
    void retranslateUi(QWidget* frame);
};

class GraphCaption {
  public:
    static constexpr int kLength = 20;

    // Up to its first NUL, at most kLength characters; a control byte shows as a blank.
    void set(const char* text);
    QString text() const { return QString::fromLatin1(chars); }
    // Puts the text on the label when it changed since it was last shown there.
    void show(QLabel* label);

  private:
    char chars[kLength + 1] = {};
    QString shown;
};

#pragma once
// One channel's panel of a factory calibration window. Its kind picks the page: Mic and Line
// show the level, the input ranges and the level bar; SG shows the generator frequency on
// channel 1 and the output level on channel 2. The value the frame is on is the key of the
// factory table that its kind, channel and range (or waveform and frequency) name.

#include "calibration/calframe.h"

#include "ui_framecalfactory.h"

class QPushButton;

class ovkFrameCalFactory : public CalFrameBase {
    Q_OBJECT
  public:
    static constexpr int kBarColumns = 110;
    static constexpr int kMicRanges = 3;
    static constexpr int kLineRanges = 4;

    ovkFrameCalFactory(QWidget* parent, Qt::WindowFlags flags, int channel, int x, int y, int width,
                       int height);

    // 0 Mic, 1 Line, 2 SG; Mic and Line start on range 0.
    void setKind(int kind);
    int kindValue() const { return kind; }
    // An index outside the kind's list is kept but leaves the limits and keys as they are.
    void setMicRange(int index);
    void setLineRange(int index);
    int micRangeIndex() const { return micRange; }
    int lineRangeIndex() const { return lineRange; }
    void setSGWaveform(int waveform) { sgWaveform = waveform; }
    void setSGFrequency(int index);

    // The hooks of the factory table: the value of the key that (range, frequency) names for
    // this frame's kind, channel and waveform; *out keeps its value where they name none.
    void readCalibration(int rangeIndex, int frequencyIndex, double* out) const;
    // Measuring a microphone needs nothing prepared on the PC.
    void prepareMicCalibration() {}

    const Ui_FrameCalFactory& form() const { return ui; }

  public slots:
    void on_pushButtonMicRange0_clicked() { setRange(0, 0); }
    void on_pushButtonMicRange1_clicked() { setRange(0, 1); }
    void on_pushButtonMicRange2_clicked() { setRange(0, 2); }
    void on_pushButtonLineRange0_clicked() { setRange(1, 0); }
    void on_pushButtonLineRange1_clicked() { setRange(1, 1); }
    void on_pushButtonLineRange2_clicked() { setRange(1, 2); }
    void on_pushButtonLineRange3_clicked() { setRange(1, 3); }
    void paint() override;
    void ClearFocus() override;

  protected:
    QByteArray offsetKey() const override;

  private:
    // The key a (range, frequency) names on this frame, by its kind and waveform.
    QByteArray tableKey(int rangeIndex, int frequencyIndex) const;
    void setRange(int page, int index);
    void showLimits(int page);
    QPushButton* rangeButton(int page, int index) const;

    Ui_FrameCalFactory ui;
    double rangeMax = 130.0;
    double rangeMin = 60.0;
    int micRange = 0;
    int lineRange = 0;
    int kind = -1;
    int sgFrequency = 34;
    int sgWaveform = 1;
};

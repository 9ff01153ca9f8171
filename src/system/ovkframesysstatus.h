#pragma once
// The status dialog: the instrument's memory use, its package version and the versions of its
// ten DSP programs, as its report gives them. Ok and Close both only close it.

#include "system/sdcardprobe.h"
#include "system/systemdialog.h"
#include "system/systemtables.h"

#include "ui_framesysstatus.h"

class QLabel;
class QTimer;

class ovkFrameSysStatus : public SystemDialog, public Ui_FrameSysStatus {
    Q_OBJECT
  public:
    // The flags are replaced by the frameless dialog's; the path is not used.
    ovkFrameSysStatus(QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                      const char* settingsPath = nullptr);

    // memoryPercent 0..100 (another is traced and ignored); texts: kStatusTextsSize bytes,
    // the package version then the DSP versions F1..F10, 10 bytes each.
    void applyReport(int memoryPercent, const char* texts);
    // Where the SD card's presence is asked; the PC's probe always says "no card".
    void setSdCardProbe(SdCardProbe probe);

    QLabel* dspVersionLabel(int n) const; // n 1..10

  public slots:
    void CheckMem() {}
    // Shows the SD bar's text while the card is reachable; else hides it and shows 0.
    void CheckStatus();
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonClose_released() { rejectAndHide(); }
    void on_pushButtonOk_released() { acceptAndHide(); }

  private:
    QTimer* statusTimer;
    SdCardProbe sdCardProbe = &pcSdCardProbe;
};

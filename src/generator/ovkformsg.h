#pragma once
// The signal generator panel: a small frameless dialog in which the user picks the
// generator's waveform, its status and the rows of that waveform. Every measurement and
// calibration window owns one on its own settings store. The rows' logic is SgRowModel;
// this class mirrors it into the form and talks to the owner and the store.

#include "widgets/screendialog.h"
#include "generator/sgrowmodel.h"
#include "generator/sgsettings.h"

#include "ui_formsg.h"

#include <QDialog>

class IniFile;
class QComboBox;
class QLabel;

class ovkFormSG : public ScreenDialog, public Ui_FormSG {
    Q_OBJECT

  public:
    // parent: the owning window; name: its settings path ("Param/Leq_Setup.ini"), only
    // looked at for "Polarity", which fixes the panel to the Polarity waveform; settings:
    // the owner's store, which the panel writes its "[SG]" keys into and never deletes.
    // The flags are not used: the panel is always a frameless top-level window.
    ovkFormSG(QWidget* parent, Qt::WindowFlags flags, const char* name, IniFile* settings);

    // Takes over the instrument's generator record (SgDeviceSettings::kBytes bytes) and
    // shows the reported waveform and status. A row value outside its list is clamped where
    // the row clamps (Triangle and Square frequency, noise filter frequency) and otherwise
    // leaves the row without a selection (-1 on Ok); nothing older stands in for it.
    void applyDeviceSettings(const char* data);
    void applyDeviceSettings(const SgDeviceSettings& record);
    // Refills the waveform list, selects the waveform (kept when out of range) and the status
    // (none when it is neither On nor Off) and shows the waveform's stored rows.
    void selectWaveform(int waveform, int status);

    void setStatusOff(bool off);
    int isStatusOff() const;
    // The level row (row 1) of every waveform; then stores the shown waveform's row keys.
    void setLevel(int index);
    int levelIndex() const;
    // Sine: the entry of the 61 sixth-octave names (index 0..60); Triangle, Square, Polarity:
    // row 2 by index; noise: row 5 by index with filter mode 1 or 2; then stores the keys.
    void setFrequency(int waveform, int filterMode, int index);
    // By the shown waveform: Sine writes its frequency's index among the 61 names (61: none),
    // Triangle/Square/Polarity row 2, noise rows 4 and 5; Sweep writes nothing.
    void getFrequency(int* filterMode, int* index) const;
    QString frequencyText() const { return QString(); }
    int filterMode() const;
    // Waveforms 1 to 4: row 3; noise: row 2; then stores the keys.
    void setGateTime(int waveform, int index);

    // Writes "SG", "Status", "Setup1".."Setup6" and the shown waveform's row keys into the
    // store, then saves the file: 1 written, -1 not.
    int saveSettings();

    // 12: factory calibration (only Sine, Pink and White Noise; level and gate fixed), taking
    // effect at the next selectWaveform.
    void setMode(int mode) { dialogMode = mode; }
    int mode() const { return dialogMode; }
    // Shows the waveform (0..6) and writes "SG"; a waveform the list does not offer is ignored.
    void setWaveform(int waveform);
    // Waveform number of the list's current text, 1 when it is none of the seven names.
    int waveform() const;
    int shownWaveform() const { return currentWaveform; }
    // control 0 comboBoxSG, 1 comboBoxStatus, 2..7 comboBox1..6 with their captions;
    // state 0 empties and disables, 1 locks, any other frees.
    void setControlState(int control, int state);

    // The row keys of the shown waveform; a waveform outside 0..6 writes nothing.
    void storeCurrentRow();
    void storeSweepRow() { storeRows(SgSweep); }
    void storeSineRow() { storeRows(SgSine); }
    void storeTriangleRow() { storeRows(SgTriangle); }
    void storeSquareRow() { storeRows(SgSquare); }
    void storePolarityRow() { storeRows(SgPolarity); }
    void storePinkRow() { storeRows(SgPinkNoise); }
    void storeWhiteRow() { storeRows(SgWhiteNoise); }

    const SgStoredRows& storedRows() const { return sgStoredRows; }
    const SgRowModel& rowModel() const { return rows; }
    SgSettings currentSettings() const; // what Ok would report now

    static int sineFrequencyIndex(const QString& text) { return sgSineFrequencyIndex(text); }
    static int waveformIndexOf(const QString& text) { return sgWaveformIndexOf(text); }

    // Keypad navigation; the owners call these only while the keypad drives the program.
    void setInitialFocus();
    void handleKey(int key);

  signals:
    void setSettting(int SG, int Status, int Setup1, int Setup2, int Setup3, int Setup4, int Setup5,
                     int Setup6);

  public slots:
    virtual void ClearFocus();

  private slots:
    void on_pushButtonClose_pressed();
    void on_pushButtonOk_pressed();
    // Qt 6 has no currentIndexChanged(QString); the text is looked up from the index.
    void on_comboBoxSG_currentIndexChanged(int index);
    void on_comboBox2_highlighted(int index);
    void on_comboBox4_highlighted(int index);
    void on_comboBoxSG_activated(int) { activityNotice(); }
    void on_comboBoxStatus_activated(int) { activityNotice(); }
    void on_comboBox1_activated(int) { activityNotice(); }
    void on_comboBox2_activated(int) { activityNotice(); }
    void on_comboBox3_activated(int) { activityNotice(); }
    void on_comboBox4_activated(int) { activityNotice(); }
    void on_comboBox5_activated(int) { activityNotice(); }
    void on_comboBox6_activated(int) { activityNotice(); }
    void on_comboBoxStatus_highlighted(int) { activityNotice(); }
    void on_comboBox1_highlighted(int) { activityNotice(); }
    void on_comboBox3_highlighted(int) { activityNotice(); }
    void on_comboBox5_highlighted(int) { activityNotice(); }
    void on_comboBox6_highlighted(int) { activityNotice(); }

  private:
    void fillWaveformList();
    void showRows(int waveform); // builder and applier of the waveform, then the widgets
    void syncRows();             // the row model into the boxes and captions
    void storeRows(int waveform);
    void setKey(const char* key, int value);
    void loadStoredRows(); // start values from the store's "[SG]" keys, each range-checked
    void activityNotice(); // tells the main window, through event(), that the user acted
    QComboBox* rowBox(int row) const { return rowBoxes[row]; }
    static void setCaptionGray(QLabel* label, bool gray);

    IniFile* settingsStore;
    int32_t currentWaveform = SgSweep;
    int32_t dialogMode = 0;
    SgStoredRows sgStoredRows;

    SgRowModel rows;
    QComboBox* rowBoxes[kSgRows] = {};
    QLabel* rowLabels[kSgRows] = {};
    SgNameList shownLists[kSgRows]; // what each box holds now
    SgRowStyle shownStyles[kSgRows] = {};
    int shownGray[kSgRows] = {-1, -1, -1, -1, -1, -1};
    bool syncing = false;
    QWidget* keyHighlight = nullptr;
    QString keyHighlightStyle; // the highlighted widget's own sheet, given back when it moves on
};

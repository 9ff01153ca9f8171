#pragma once
// What the setup dialogs of the measurement screens share: the input source with the unit list
// that follows it, rows of plain choices, "[Setup]" loaded from the window's settings store
// before each showing and written and saved on Ok. The window polls the dialog (isAccepted)
// once it is hidden and reads the choices through inputSource(), unit() and rowValue().
// A value that the file holds outside its list selects the list's first item, so no choice
// read from the dialog is ever -1.

#include "screens/measure/measureoptions.h"
#include "widgets/screendialog.h"

#include <QList>

class IniFile;
class QComboBox;
class QLabel;
class QPushButton;

// One row of plain choices: the value stored and sent is the index of the item.
struct MeasureSetupRow {
    QComboBox* box = nullptr;
    QLabel* label = nullptr;
    const char* caption = nullptr; // the row's label text
    const char* key = nullptr;     // its key in "[Setup]"
    MeasureChoiceList choices{};
};

// The widgets a setup form gives the shared part.
struct MeasureSetupForm {
    QLabel* title = nullptr;
    const char* titleText = nullptr; // "METER SETUP"
    QLabel* inputLabel = nullptr;
    QComboBox* inputSource = nullptr;
    QLabel* unitLabel = nullptr;
    QComboBox* unit = nullptr;
    QList<MeasureSetupRow> rows; // the remaining rows, in the order of the setup command
    QPushButton* ok = nullptr;
    QPushButton* close = nullptr;
    // Moving over the open Unit list counts as the user's activity (not on the level meter).
    bool unitHighlightIsActivity = true;
    // The unit list is rebuilt only when the input source changes, not each time its list is
    // touched, so that moving over the list keeps the unit (Polarity).
    bool unitFollowsChangesOnly = false;
};

class MeasureSetupDialog : public ScreenDialog {
    Q_OBJECT
  public:
    // parent: the owning window; settings: its store on `settingsPath`, shared, never deleted
    // here. The dialog is a frameless top-level window placed at (40, 64) until its owner
    // centres it.
    MeasureSetupDialog(QWidget* parent, IniFile* settings, const char* settingsPath);

    // Selects what "[Setup]" holds: a missing key leaves its list as it is; a value outside its
    // list selects the first item. With the microphone the stored unit is not read.
    void loadSettings();
    // Selects the given choices instead (what the screen shows), by the same rules: a value
    // outside its list selects the first item; `rows` in the order of the further rows.
    void showChoices(int inputSource, int unit, const QList<int>& rows);
    // Writes the choices into "[Setup]" and saves the whole file; a failed save is traced and
    // the values stay in the store. 1 or -1.
    int saveSettings();

    // The choices shown: the input source's index, the unit's value (0 with the microphone,
    // 1..3 with line input) and the index of each further row.
    int inputSource() const;
    int unit() const;
    int rowValue(int row) const;
    int rowCount() const { return int(form.rows.size()); }
    QComboBox* rowBox(int row) const;

  public slots:
    virtual void ClearFocus();

  protected:
    // Called once by the derived dialog after its form is built.
    void attachForm(const MeasureSetupForm& widgets);
    void showEvent(QShowEvent* e) override;

  private:
    // The unit list of the input source the list shows now, its first item selected.
    void fillUnitList();
    void okReleased();
    // Selects `value` in `box`, or its first item when `value` is not one of its rows.
    static void selectOrFirst(QComboBox* box, int value, const char* key);
    // The value of `key` in "[Setup]": false when the key is missing; a text that is no
    // number gives -1 (outside every list).
    bool storedValue(const char* key, int* value) const;

    IniFile* settings;
    const char* settingsPath;
    MeasureSetupForm form;
    int unitListSource = -1; // the input source the unit list was filled for
};

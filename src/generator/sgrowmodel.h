#pragma once
// The logic of the generator panel's six rows without widgets: which rows a waveform shows,
// their captions and lists, the values selected in them, the dependencies between them and
// the locks of the factory-calibration mode. The panel mirrors this state into its boxes.

#include "generator/sgtables.h"

#include <array>

enum class SgRowStyle { Normal, Locked };

// The state of one row: comboBoxN and its caption labelN.
struct SgRow {
    SgNameList list;     // entries the box holds; empty: the box is empty
    int current = -1;    // current entry, -1 for none
    bool visible = true; // box and caption shown
    bool enabled = true; // box enabled
    SgRowStyle style = SgRowStyle::Normal;
    bool captionGray = false;      // caption text gray rather than black
    const char* caption = nullptr; // nullptr: the caption keeps its text

    bool isEmpty() const { return list.count == 0; }
    const char* currentText() const { return list.at(current); }
};

class SgRowModel {
  public:
    // Rows by index 0 to 5 (comboBox1 to comboBox6).
    const SgRow& row(int index) const { return rows[index]; }
    // The waveform whose rows were built last; -1 before the first build.
    int waveform() const { return shown; }
    // Current entry of every row, -1 for empty rows: what Ok reports as Setup1 to Setup6.
    std::array<int, kSgRows> values() const;

    // Lays out the rows of a waveform and selects its values (values[k]: row k), as the
    // panel does on every waveform change. `dialogMode` 12 applies the factory locks.
    void show(int waveform, const std::array<int, kSgRows>& values, int dialogMode);

    // The two steps of show(), kept apart for the tests of each.
    void build(int waveform);
    void apply(const std::array<int, kSgRows>& values, int dialogMode);

    // A Sweep Frequency entry highlighted in row 2's open list (Sweep only; false otherwise).
    bool highlightSweepFrequency(int index);
    // A Filter Mode entry highlighted in row 4's open list (noise only; false otherwise).
    bool highlightFilterMode(int mode);

    // Makes entry `index` current; an index outside the list leaves the row without one.
    void select(int row, int index);
    // Makes the first entry with this text current, none when no entry has it.
    void selectText(int row, const char* text);
    // The user's choice in a box.
    void setCurrent(int row, int index) { select(row, index); }
    // 0 empties and disables (caption gray), 1 locks (disabled, locked style), any other
    // value frees the row (enabled, normal style); captions black but with 0.
    void setControlState(int row, int state);

  private:
    void fill(int row, SgNameList list); // first entry current
    void empty(int row);
    void lock(int row);
    void setSweepRange(bool active, bool refill);

    std::array<SgRow, kSgRows> rows;
    int shown = -1;
};

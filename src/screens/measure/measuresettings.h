#pragma once
// Saving a measurement screen's settings file. The save runs from the idle power-off and
// inside the setup dialog's Ok, where no message box may stop the user: a failure is traced
// with the file's name and the values stay in memory.

class IniFile;

// 1 when saved, -1 when not (traced with `path`, the file the store was opened on).
int saveMeasureSettings(IniFile& settings, const char* path);

#pragma once
// "Param/Sys.ini" as the battery and display dialogs write it. Each dialog keeps its own image
// of the file, and the two share the file's one [Sys] section: each re-reads the file just
// before it sets its own keys, so neither writes back the other's older values.

#include <QByteArray>

#include <initializer_list>
#include <memory>
#include <utility>

class IniFile;

inline constexpr char kSysSection[] = "Sys";

// A fresh image of the file; when `store` was made while the file was missing it is made anew.
// False when the file cannot be read now.
bool refreshSysStore(std::unique_ptr<IniFile>& store, const QByteArray& path);

// Re-reads the file, sets each [Sys] key to its number ("%d") and saves. Keys are never added:
// a missing key is traced and the rest still saved. -1 when the file could not be read (then
// nothing is written, so an image that was never read cannot replace the file) or saved.
int saveSysKeys(std::unique_ptr<IniFile>& store, const QByteArray& path,
                std::initializer_list<std::pair<const char*, int>> keys);

#pragma once
// A file written through a rename is on the disk only once its folder's entry is: this flushes
// the folder that holds a path (open it, fsync, close; no shell).

#include <QString>

// Syncs the folder of `filePath` (the working directory for a bare name). False, traced, when
// the folder cannot be opened or synced.
bool syncFolderOf(const QString& filePath);

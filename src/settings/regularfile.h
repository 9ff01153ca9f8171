#pragma once
// Whether a name the program reads by itself names a plain file. Opening a pipe for reading
// waits for a writer that may never come, a device such as /dev/zero never ends, and a folder
// holds no text: none of them is opened.

#include <QString>

// True when path names a regular file, directly or through symbolic links.
bool isRegularFile(const QString& path);

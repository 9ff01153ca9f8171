#pragma once
// Whether a name the program reads or writes by itself names a plain file. Opening a pipe for
// reading waits for a writer that may never come, a device such as /dev/zero never ends, and a
// folder holds no text: none of them is opened. A whole-file save renames its new file over
// what a name leads to, so it goes only where a file may stand.

#include <QString>

// True when path names a regular file, directly or through symbolic links.
bool isRegularFile(const QString& path);
// True when a whole-file save may go to path: nothing stands under it (not even a link that
// leads nowhere, whose target a save would make), or a regular file, directly or through links.
bool mayWriteFileAt(const QString& path);

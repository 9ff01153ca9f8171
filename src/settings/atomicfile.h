#pragma once
// Whole-file writes through a temporary file in the same folder and a rename, so a crash or
// a full disk never leaves a half-written file behind.

#include <QByteArray>
#include <QString>

// Replaces (or creates) the file at path with content. The folder must exist; it is never
// created. Returns false, leaving any old file as it was, when anything fails. textMode
// writes the platform's text line ends.
bool writeWholeFile(const QString& path, const QByteArray& content, bool textMode = false);

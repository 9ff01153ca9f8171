#pragma once
// The one test a name must pass before it becomes the name of a file on the PC. Names come
// from the on-screen keyboard and from the instrument's file lists, so they are untrusted.

#include <QString>

inline constexpr int kMaxFileNameLength = 12;
// What the user is told when a name fails the test.
inline constexpr char kInvalidFileNameText[] = "Invalid file name!";

// True for 1 to 12 characters of ASCII letters, digits, "(", ")", "_", "-" and ".", the first
// not ".": no folder, no hidden file, nothing the instrument's 12-byte name field cannot carry.
bool isSafeFileName(const QString& name);
// The names of the program's own files in the working folder, which never become results.
bool isProgramFileName(const QString& name);
// True when a confirmed name may be the path of a result's PC copy, written or read: a safe
// name that names none of the program's own files.
bool isPcCopyName(const QString& name);

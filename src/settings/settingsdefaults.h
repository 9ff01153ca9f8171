#pragma once
// Keys and default values of every settings file under Param/, the start-up completion
// that makes each file hold all of its keys, and the writers of the factory reset.

#include <QByteArray>
#include <QString>
#include <QStringList>

// One default line of a settings file: "[section]" opens a run, then key=value.
struct SettingDefault {
    const char* section; // without brackets
    const char* key;
    const char* value; // written as it stands: "00", "05", "-1"
};

// The twelve files, in the order the start-up completion visits them; the factory reset
// visits the same order without CalFactory.
enum class SettingsFile { Sys, Leq, Polarity, Scope, Phase, Meter, Thd, Rt60, Fft, Rta, Cal, CalFactory };
constexpr int kSettingsFileCount = 12;

struct SettingsFileTable {
    SettingsFile id;
    const char* path;              // relative to the base folder, forward slashes
    const SettingDefault* startup; // fills in missing keys at start
    const SettingDefault* reset;   // written on a factory reset; nullptr: never reset
    int count;                     // entries in either table
};

// Table of one file; every file is in the list once.
const SettingsFileTable& settingsFileTable(SettingsFile file);
// All twelve in completion order.
const SettingsFileTable* settingsFileTables();

// The bytes of a file made of the given entries: a section line before each run of one
// section, one "key=value" line per entry, each ended by a single line feed.
QByteArray settingsFileContent(const SettingDefault* entries, int count);

// Full path of a file under baseDir; an empty baseDir means the working directory.
QString settingsFilePath(SettingsFile file, const QString& baseDir = QString());

enum class CompletionResult {
    Complete,   // every key was there; the file was not touched
    Rewritten,  // written anew from the defaults and the values it held
    NotWritten, // keys were missing but the file could not be written
    Unreadable, // something stands under the name that could not be read, or that is no
                // regular file (a link to none or to nothing included): left as it is
};

// Makes one file hold every key of its table, keeping the values it already has.
CompletionResult completeSettingsFile(SettingsFile file, const QString& baseDir = QString());
// Runs the completion over all twelve files in order. Returns the relative paths that
// lacked keys but could not be written (no Param folder, a read-only file); a file that could
// not be read is not among them, as nobody knows what it lacks.
QStringList completeSettingsFiles(const QString& baseDir = QString());

// Writes one file anew from its factory-reset defaults; false when it could not be written,
// something that is no regular file stands under its name (left as it is), or the file is not
// one the reset writes (CalFactory).
bool writeFactoryDefaults(SettingsFile file, const QString& baseDir = QString());
// The eleven reset writers in order. Returns the relative paths that could not be written.
QStringList writeAllFactoryDefaults(const QString& baseDir = QString());

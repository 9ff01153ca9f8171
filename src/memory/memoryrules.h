#pragma once
// The rules of the memory and file dialog, apart from its widgets: which storage places the
// list offers, what each key of the on-screen keyboard does, the name a table cell gives and
// what Ok does with a name. ovkFrameMem only mirrors these into its form.

#include <QString>
#include <QStringList>

// ---- owners -------------------------------------------------------------------------------

// What differs between the owners of a file dialog: the kind of result, its file suffix and
// the commands that carry the dialog's choices to the instrument (all in the owner's mode).
struct MemoryFileType {
    int fileType;            // 0 RTA, 1 FFT, 2 RT60
    const char* suffix;      // of the instrument's file names, stripped from a picked name
    const char* typeLabel;   // shown after "File Type :"
    bool memoryInLoadDelete; // the memory store is offered in LOAD and DELETE
    int linkMode;            // _StreamData mode of the owner's commands and packets
    int listRequestCode;     // the File key: asks for the file lists
    int storageCode;         // StorageChanged: 1 byte, the storage list's index
    int operationCode;       // StorageTypeChanged: 1 byte, 0 SAVE, 1 LOAD, 2 DELETE
    int nameCode;            // StorageName: 12 bytes, ASCII, zero-padded
    int okCode;              // the dialog closed with a confirmed name
    int closeCode;           // the dialog closed any other way
    int fileListPacketCode;  // the instrument's file-list packet
};

inline constexpr MemoryFileType kMemoryFileTypes[] = {
    {0, "_RTA.txt", "RTA.txt", true, 1, 32, 26, 27, 28, 33, 34, 40},
    {1, "_FFT.txt", "FFT.txt", true, 2, 33, 48, 49, 50, 51, 52, 43},
    {2, "_RT60.txt", "RT60.txt", false, 3, 33, 49, 50, 51, 53, 52, 54},
};

// The entry of a file type; null for any other value.
const MemoryFileType* memoryFileType(int fileType);

// ---- operations and storage places --------------------------------------------------------

enum MemOperation : int { MemSave = 0, MemLoad = 1, MemDelete = 2 };
inline constexpr const char* kMemOperationNames[] = {"SAVE", "LOAD", "DELETE"};

enum SdStatus : int { SdUnknown = 0, SdNoCard = 1, SdPresent = 2, SdRemoved = 3 };

// Pages of the dialog's stacked widget.
enum MemPage : int { PageKeyboard = 0, PageSD = 1, PageMem = 2, PageKmo8 = 3 };

struct StoragePlace {
    const char* text; // the entry of the storage list
    int code;         // what fileInfo reports: 0 SD card, 1 the instrument, 2 memory store
    int page;         // the page of its file table
};
// In the order the list shows them.
inline constexpr StoragePlace kStoragePlaces[] = {
    {"SD CARD", 0, PageSD},
    {"KMO8", 1, PageKmo8},
    {"MEMORY", 2, PageMem},
};
inline constexpr const char* kSdCardEntry = "SD CARD";
inline constexpr const char* kKmo8Entry = "KMO8";
inline constexpr const char* kMemoryEntry = "MEMORY";

// The place named by a list entry; null for any other text.
const StoragePlace* storagePlaceOf(const QString& text);
// The table page of a list entry, `otherwise` for a text that names no place.
int storagePageOf(const QString& text, int otherwise);

// The optional entries of the storage list; "KMO8" is always listed and the order is fixed,
// so these two flags are the whole list.
struct StorageSet {
    bool sdCard = false;
    bool memory = false;
    bool operator==(const StorageSet& o) const { return sdCard == o.sdCard && memory == o.memory; }
};
QStringList storageEntries(StorageSet set);
StorageSet storageSetOf(const QStringList& entries);

// The list after the operation `operation` is chosen (any other value changes nothing).
StorageSet storageForOperation(StorageSet current, int operation, const MemoryFileType* type, int sdStatus);
// The list after the owner reports a new SD status.
StorageSet storageForSdStatus(StorageSet current, int sdStatus);
// The SD entry as each showing starts: listed exactly while a card is present.
StorageSet storageForShowing(StorageSet current, int sdStatus);

// ---- the on-screen keyboard ---------------------------------------------------------------

enum class MemKeyAction { Insert, Letter, Cap, Back };

struct MemKey {
    const char* objectName;
    const char* text;
    MemKeyAction action;
};

// The 43 keys with a sign; the three blank keys of the form are disabled and not listed.
inline constexpr MemKey kMemKeys[] = {
    {"pushButton1", "1", MemKeyAction::Insert},      {"pushButton2", "2", MemKeyAction::Insert},
    {"pushButton3", "3", MemKeyAction::Insert},      {"pushButton4", "4", MemKeyAction::Insert},
    {"pushButton5", "5", MemKeyAction::Insert},      {"pushButton6", "6", MemKeyAction::Insert},
    {"pushButton7", "7", MemKeyAction::Insert},      {"pushButton8", "8", MemKeyAction::Insert},
    {"pushButton9", "9", MemKeyAction::Insert},      {"pushButton0", "0", MemKeyAction::Insert},
    {"pushButtonBack", "Back", MemKeyAction::Back},  {"pushButtonA", "A", MemKeyAction::Letter},
    {"pushButtonB", "B", MemKeyAction::Letter},      {"pushButtonC", "C", MemKeyAction::Letter},
    {"pushButtonD", "D", MemKeyAction::Letter},      {"pushButtonE", "E", MemKeyAction::Letter},
    {"pushButtonF", "F", MemKeyAction::Letter},      {"pushButtonG", "G", MemKeyAction::Letter},
    {"pushButtonH", "H", MemKeyAction::Letter},      {"pushButtonI", "I", MemKeyAction::Letter},
    {"pushButtonJ", "J", MemKeyAction::Letter},      {"pushButtonLeftB", "(", MemKeyAction::Insert},
    {"pushButtonRightB", ")", MemKeyAction::Insert}, {"pushButtonCap", "Cap", MemKeyAction::Cap},
    {"pushButtonK", "K", MemKeyAction::Letter},      {"pushButtonL", "L", MemKeyAction::Letter},
    {"pushButtonM", "M", MemKeyAction::Letter},      {"pushButtonN", "N", MemKeyAction::Letter},
    {"pushButtonO", "O", MemKeyAction::Letter},      {"pushButtonP", "P", MemKeyAction::Letter},
    {"pushButtonQ", "Q", MemKeyAction::Letter},      {"pushButtonR", "R", MemKeyAction::Letter},
    {"pushButtonS", "S", MemKeyAction::Letter},      {"pushButtonT", "T", MemKeyAction::Letter},
    {"pushButtonDash", "-", MemKeyAction::Insert},   {"pushButtonHyphen", "_", MemKeyAction::Insert},
    {"pushButtonU", "U", MemKeyAction::Letter},      {"pushButtonV", "V", MemKeyAction::Letter},
    {"pushButtonW", "W", MemKeyAction::Letter},      {"pushButtonX", "X", MemKeyAction::Letter},
    {"pushButtonY", "Y", MemKeyAction::Letter},      {"pushButtonZ", "Z", MemKeyAction::Letter},
    {"pushButtonDot", ".", MemKeyAction::Insert},
};
inline constexpr int kMemKeyCount = int(sizeof(kMemKeys) / sizeof(kMemKeys[0]));
static_assert(kMemKeyCount == 43, "10 digits, 26 letters, 5 signs, Cap and Back");

// The key of that object name; null for any other name.
const MemKey* memKeyOf(const QString& objectName);

// The name field and the letter case after one key press.
struct KeyResult {
    QString field;
    int upperCase;
};
// Digits, letters and signs drop one leading white-space character (left by an empty table
// cell) and append their text, letters in the case `upperCase` gives (1 upper, 0 lower);
// a full field takes nothing. Cap toggles the case; Back removes the last character.
KeyResult applyKey(const QString& field, int upperCase, const MemKey& key);

// The Cap key's style once it has been pressed: white text while letters are capitals.
QString capKeyStyle(int upperCase);

// ---- file tables --------------------------------------------------------------------------

inline constexpr int kFileTableColumns = 4;
inline constexpr int kFileTableRowHeight = 23;
inline constexpr int kFileTableColumnWidth = 92;
inline constexpr int kSdTableEmptyRows = 5;

struct TableCell {
    int row;
    int column;
};
// Names fill a table row by row, four to a row.
constexpr TableCell fileListCell(int index) {
    return {index / kFileTableColumns, index % kFileTableColumns};
}
// Rows of a table after a list of `count` names; a list without names keeps the rows it had.
constexpr int fileListRows(int count, int rowsBefore) {
    return count > 0 ? (count - 1) / kFileTableColumns + 1 : rowsBefore;
}
// The count of a file-list packet limited to the list's slots (traced when it is not).
int fileListCount(int count);

// The name a pressed cell gives. An empty cell gives "" in the SD table and a single space in
// the other two (so the next key replaces it); every copy of `suffix` is removed.
QString nameFromCell(bool hasItem, const QString& itemText, bool isSdTable, const QString& suffix);

// ---- Ok -----------------------------------------------------------------------------------

inline constexpr char kOverwriteQuestion[] = "Overwritting ?";

enum class OkVerdict {
    Ignore,          // empty name in SAVE or LOAD: the dialog stays as it is
    CloseUnaccepted, // empty name in DELETE: the dialog closes, not accepted
    InvalidName,     // starts with ".": "Invalid file name!", the dialog stays open
    SdCardMissing,   // "SD CARD" chosen without a card: the entry goes, the dialog stays open
    AskOverwrite,    // SAVE onto a listed name: ask first
    Confirm,         // the name is confirmed
};

struct OkDecision {
    OkVerdict verdict;
    QString name; // the field less a dropped leading white-space character
};

// What Ok does with the name field. `listed` are the names of the table of the chosen place
// (SD card, otherwise the instrument), searched in SAVE only.
OkDecision decideOk(const QString& field, int operation, const QString& storageText, int sdStatus,
                    const QStringList& listed, const QString& suffix);

// True when `name` is among `listed`, exactly or with the file suffix added, case-sensitive.
bool isListedName(const QString& name, const QStringList& listed, const QString& suffix);

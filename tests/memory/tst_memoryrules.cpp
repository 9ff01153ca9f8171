// The file dialog's rules without widgets: safe names, the storage list, the keyboard, the
// name a cell gives, what Ok does with a name, and where listed names land.

#include "memory/memoryrules.h"
#include "memory/safefilename.h"

#include <QTest>

namespace {

// Builds a StorageSet from comma-separated entry texts, so "SD CARD,KMO8" becomes the two entries
// "SD CARD" and "KMO8". SkipEmptyParts turns "" into an empty list instead of one empty entry.
StorageSet set(const char* entries) {
    return storageSetOf(QString::fromLatin1(entries).split(QLatin1Char(','), Qt::SkipEmptyParts));
}

// The reverse of set() for comparisons. The entries are joined in the order storageEntries gives
// them, so the expected strings below check the order of the entries as well as which ones are
// present.
QString joined(StorageSet s) {
    return storageEntries(s).join(QLatin1Char(','));
}

} // namespace

// Data-driven checks of the dialog's pure rule functions. Each slot pair feeds rows from its _data
// function into one QCOMPARE chain, and no widget is created anywhere.
class TstMemoryRules : public QObject {
    Q_OBJECT

  private slots:
    void safeFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "abc" << true;
        // Every non-alphanumeric sign in this name is also one the keyboard rows in keys_data can
        // type, and all of them must be accepted.
        QTest::newRow("every allowed sign") << "Ab9()_-.x" << true;
        QTest::newRow("12 characters") << "abcdefghijkl" << true;
        QTest::newRow("one character") << "a" << true;
        // Inner dots pass, but a leading dot is refused (see "hidden" and "dot alone"), so the dot
        // rule looks only at the first character.
        QTest::newRow("dots inside") << "a..b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("13 characters") << "abcdefghijklm" << false;
        QTest::newRow("parent folder") << "../x" << false;
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("space") << "a b" << false;
        QTest::newRow("hidden") << ".hidden" << false;
        QTest::newRow("dot alone") << "." << false;
        QTest::newRow("leading space") << " abc" << false;
        QTest::newRow("tilde") << "~x" << false;
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("m\xc3\xa9m") << false;
        // The explicit length of 3 keeps the embedded NUL. Without it, fromLatin1 would stop at
        // the NUL and the row would test plain "a".
        QTest::newRow("NUL inside") << QString::fromLatin1("a\0b", 3) << false;
        QTest::newRow("newline") << "a\nb" << false;
    }
    void safeFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafeFileName(name), safe);
    }

    // One row for each file type index from 0 to 2. The codes column holds eight command numbers
    // in the order of the column's comment, and fileTypes compares them as one list, so two fields
    // with swapped values fail the row. RT60's false memoryInLoad matches the storage rows below,
    // where LOAD and DELETE never list MEMORY for RT60.
    void fileTypes_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("memoryInLoad");
        QTest::addColumn<QList<int>>("codes"); // mode, list, storage, operation, name, ok, close, packet
        QTest::newRow("RTA") << 0 << "_RTA.txt"
                             << "RTA.txt" << true << QList<int>{1, 32, 26, 27, 28, 33, 34, 40};
        QTest::newRow("FFT") << 1 << "_FFT.txt"
                             << "FFT.txt" << true << QList<int>{2, 33, 48, 49, 50, 51, 52, 43};
        QTest::newRow("RT60") << 2 << "_RT60.txt"
                              << "RT60.txt" << false << QList<int>{3, 33, 49, 50, 51, 53, 52, 54};
    }
    void fileTypes() {
        QFETCH(int, fileType);
        QFETCH(QString, suffix);
        QFETCH(QString, label);
        QFETCH(bool, memoryInLoad);
        QFETCH(QList<int>, codes);
        // memoryFileType returns a pointer. QVERIFY ends the row before t is dereferenced when no
        // entry exists.
        const MemoryFileType* t = memoryFileType(fileType);
        QVERIFY(t);
        QCOMPARE(QString::fromLatin1(t->suffix), suffix);
        QCOMPARE(QString::fromLatin1(t->typeLabel), label);
        QCOMPARE(t->memoryInLoadDelete, memoryInLoad);
        // The fields are gathered in exactly the order of the codes column so the whole list can
        // be compared at once.
        QCOMPARE((QList<int>{t->linkMode, t->listRequestCode, t->storageCode, t->operationCode, t->nameCode,
                             t->okCode, t->closeCode, t->fileListPacketCode}),
                 codes);
    }
    // Indices just outside 0..2 on each side give null, so any caller must check the pointer
    // before using it.
    void otherFileTypesHaveNoEntry() {
        QVERIFY(!memoryFileType(-1));
        QVERIFY(!memoryFileType(3));
    }

    // Lookup by text is exact. "kmo8" differs from "KMO8" only in case yet matches no place, and
    // both code and page then come out as -1.
    void storagePlaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("page");
        QTest::newRow("SD CARD") << "SD CARD" << 0 << 1;
        QTest::newRow("KMO8") << "KMO8" << 1 << 3;
        QTest::newRow("MEMORY") << "MEMORY" << 2 << 2;
        QTest::newRow("lower case is no place") << "kmo8" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
    }
    void storagePlaces() {
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, page);
        const StoragePlace* p = storagePlaceOf(text);
        // A null place is mapped to -1 so that rows without a place compare against the same -1 as
        // the page column.
        QCOMPARE(p ? p->code : -1, code);
        QCOMPARE(storagePageOf(text, -1), page);
    }

    // Each showing: what the list holds after the operation is applied with the SD state
    // given. SD state 0 is "never reported".
    void storageListByOperationTypeAndSd_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<int>("sd");
        QTest::addColumn<QString>("expected");
        // SAVE never offers the memory store.
        QTest::newRow("SAVE RTA card") << 0 << 0 << 2 << "SD CARD,KMO8";
        QTest::newRow("SAVE RTA no card") << 0 << 0 << 1 << "KMO8";
        QTest::newRow("SAVE RTA removed") << 0 << 0 << 3 << "KMO8";
        QTest::newRow("SAVE RTA unknown") << 0 << 0 << 0 << "KMO8";
        QTest::newRow("SAVE FFT card") << 0 << 1 << 2 << "SD CARD,KMO8";
        QTest::newRow("SAVE RT60 card") << 0 << 2 << 2 << "SD CARD,KMO8";
        QTest::newRow("SAVE RT60 no card") << 0 << 2 << 1 << "KMO8";
        // LOAD and DELETE offer it, except to RT60.
        QTest::newRow("LOAD RTA card") << 1 << 0 << 2 << "SD CARD,KMO8,MEMORY";
        QTest::newRow("LOAD RTA no card") << 1 << 0 << 1 << "KMO8,MEMORY";
        QTest::newRow("LOAD RTA removed") << 1 << 0 << 3 << "KMO8,MEMORY";
        QTest::newRow("LOAD RTA unknown") << 1 << 0 << 0 << "KMO8,MEMORY";
        QTest::newRow("LOAD FFT card") << 1 << 1 << 2 << "SD CARD,KMO8,MEMORY";
        QTest::newRow("LOAD RT60 card") << 1 << 2 << 2 << "SD CARD,KMO8";
        QTest::newRow("LOAD RT60 no card") << 1 << 2 << 1 << "KMO8";
        QTest::newRow("DELETE RTA card") << 2 << 0 << 2 << "SD CARD,KMO8,MEMORY";
        QTest::newRow("DELETE RTA removed") << 2 << 0 << 3 << "KMO8,MEMORY";
        QTest::newRow("DELETE FFT no card") << 2 << 1 << 1 << "KMO8,MEMORY";
        QTest::newRow("DELETE RT60 card") << 2 << 2 << 2 << "SD CARD,KMO8";
        QTest::newRow("DELETE RT60 unknown") << 2 << 2 << 0 << "KMO8";
    }
    // Replays the two steps of a showing in order: storageForShowing with the SD state, then
    // storageForOperation for the chosen operation and file type.
    void storageListByOperationTypeAndSd() {
        QFETCH(int, operation);
        QFETCH(int, fileType);
        QFETCH(int, sd);
        QFETCH(QString, expected);
        // Whatever the list held before, a showing ends the same way.
        for (const char* before : {"KMO8", "SD CARD,KMO8", "KMO8,MEMORY", "SD CARD,KMO8,MEMORY"}) {
            const StorageSet shown = storageForShowing(set(before), sd);
            QCOMPARE(joined(storageForOperation(shown, operation, memoryFileType(fileType), sd)), expected);
        }
    }

    // Choosing an operation without a new showing: the SD entry only goes where the card is
    // known to be missing, except LOAD, which lists it only with a card present.
    void storageListOnOperationChange_data() {
        // The starting list is given per row, and only storageForOperation runs. For "LOAD drops
        // SD with unknown state", "SD CARD,KMO8" loses SD CARD and gains MEMORY at the end.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("sd");
        QTest::addColumn<QString>("expected");
        QTest::newRow("SAVE keeps SD with unknown state")
            << "SD CARD,KMO8,MEMORY" << 0 << 0 << "SD CARD,KMO8";
        QTest::newRow("SAVE drops SD without card") << "SD CARD,KMO8" << 0 << 1 << "KMO8";
        QTest::newRow("LOAD drops SD with unknown state") << "SD CARD,KMO8" << 1 << 0 << "KMO8,MEMORY";
        QTest::newRow("LOAD adds SD with card") << "KMO8" << 1 << 2 << "SD CARD,KMO8,MEMORY";
        QTest::newRow("DELETE keeps SD with unknown state")
            << "SD CARD,KMO8" << 2 << 0 << "SD CARD,KMO8,MEMORY";
        QTest::newRow("DELETE does not add SD") << "KMO8" << 2 << 2 << "KMO8,MEMORY";
        // Operation 7 is none of SAVE, LOAD or DELETE. The list comes back unchanged even though
        // SD state 1 would drop SD CARD for SAVE.
        QTest::newRow("other operation changes nothing") << "SD CARD,KMO8" << 7 << 1 << "SD CARD,KMO8";
    }
    void storageListOnOperationChange() {
        QFETCH(QString, before);
        QFETCH(int, operation);
        QFETCH(int, sd);
        QFETCH(QString, expected);
        // The temporary QByteArray from toLatin1 lives until the end of the full expression, so
        // the pointer set() reads stays valid. Every row uses file type 0, whose
        // memoryInLoadDelete is true.
        QCOMPARE(joined(storageForOperation(set(before.toLatin1()), operation, memoryFileType(0), sd)),
                 expected);
    }

    // A report of state 2 puts SD CARD at the front and never adds it twice. States 1 and 3 remove
    // it, and any other state, such as 9, leaves the list as it is.
    void storageListOnSdReport_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("sd");
        QTest::addColumn<QString>("expected");
        QTest::newRow("card present adds at the front") << "KMO8,MEMORY" << 2 << "SD CARD,KMO8,MEMORY";
        QTest::newRow("card present twice") << "SD CARD,KMO8" << 2 << "SD CARD,KMO8";
        QTest::newRow("no card") << "SD CARD,KMO8,MEMORY" << 1 << "KMO8,MEMORY";
        QTest::newRow("removed") << "SD CARD,KMO8" << 3 << "KMO8";
        QTest::newRow("other state") << "SD CARD,KMO8" << 9 << "SD CARD,KMO8";
    }
    void storageListOnSdReport() {
        QFETCH(QString, before);
        QFETCH(int, sd);
        QFETCH(QString, expected);
        QCOMPARE(joined(storageForSdStatus(set(before.toLatin1()), sd)), expected);
    }

    // The keys: a sequence of key object names typed into a field, with the letter case.
    void keys_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("upperCase");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("upperAfter");
        QTest::newRow("letter in lower case") << "" << 0 << QStringList{"pushButtonA"} << "a" << 0;
        QTest::newRow("Cap then letter")
            << "" << 0 << QStringList{"pushButtonCap", "pushButtonA"} << "A" << 1;
        QTest::newRow("Cap twice") << "" << 0 << QStringList{"pushButtonCap", "pushButtonCap", "pushButtonZ"}
                                   << "z" << 0;
        // Cap only flips the case state: the text stays "ab" while upperCase goes from 0 to 1.
        // Pressing it twice returns to lower case, as in the row above.
        QTest::newRow("Cap leaves the field") << "ab" << 0 << QStringList{"pushButtonCap"} << "ab" << 1;
        QTest::newRow("digits and signs ignore case")
            << "" << 1
            << QStringList{"pushButton1",    "pushButton0",      "pushButtonLeftB", "pushButtonRightB",
                           "pushButtonDash", "pushButtonHyphen", "pushButtonDot"}
            << "10()-_." << 1;
        QTest::newRow("Back removes the last") << "abc" << 0 << QStringList{"pushButtonBack"} << "ab" << 0;
        QTest::newRow("Back on empty") << "" << 0 << QStringList{"pushButtonBack"} << "" << 0;
        // At 12 characters, the length limit that isSafeFileName also keeps, a letter key adds
        // nothing. Back still removes one character, giving 11.
        QTest::newRow("full field takes nothing")
            << "abcdefghijkl" << 0 << QStringList{"pushButtonM"} << "abcdefghijkl" << 0;
        QTest::newRow("Back on full field")
            << "abcdefghijkl" << 0 << QStringList{"pushButtonBack"} << "abcdefghijk" << 0;
        // A single space stands for an empty cell (see cellPress). The first key replaces it, yet
        // from "  x" only one of the two spaces goes, giving " x5". Back on " " gives "".
        QTest::newRow("key replaces the space of an empty cell")
            << " " << 0 << QStringList{"pushButtonB"} << "b" << 0;
        QTest::newRow("only one leading space goes")
            << "  x" << 0 << QStringList{"pushButton5"} << " x5" << 0;
        QTest::newRow("Back keeps a leading space") << " " << 0 << QStringList{"pushButtonBack"} << "" << 0;
    }
    // Chains applyKey. Each call gets the field and case state that the previous call returned,
    // starting from the row's values.
    void keys() {
        QFETCH(QString, field);
        QFETCH(int, upperCase);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        QFETCH(int, upperAfter);
        KeyResult r{field, upperCase};
        for (const QString& name : keys) {
            // QVERIFY2 puts the missing key's name in the failure message and stops before the
            // null pointer is dereferenced.
            const MemKey* key = memKeyOf(name);
            QVERIFY2(key, qPrintable(name));
            r = applyKey(r.field, r.upperCase, *key);
        }
        QCOMPARE(r.field, expected);
        QCOMPARE(r.upperCase, upperAfter);
    }

    // Object names go into a set, so the first count is of distinct names. typed collects the text
    // of every Insert and Letter key, which must total 41 characters.
    void keyTableHoldsEveryKeyOnce() {
        QSet<QString> names;
        QString typed;
        for (const MemKey& k : kMemKeys) {
            names.insert(QLatin1String(k.objectName));
            if (k.action == MemKeyAction::Insert || k.action == MemKeyAction::Letter)
                typed += QLatin1String(k.text);
        }
        QCOMPARE(names.size(), 43);
        QCOMPARE(typed.size(), 41);
        // Everything the keyboard can type is allowed in a file name.
        for (const QChar c : typed)
            QVERIFY2(isSafeFileName(QStringLiteral("a") + c), qPrintable(QString(c)));
        // A name that no key carries gives a null pointer rather than a default key.
        QVERIFY(!memKeyOf(QStringLiteral("pushButton_37")));
    }

    // The global qualifier reaches the free function, which the slot of the same name hides inside
    // the class.
    void capKeyStyle() {
        QVERIFY(::capKeyStyle(1).contains(QLatin1String("color:white")));
        QVERIFY(::capKeyStyle(0).contains(QLatin1String("color:black")));
    }

    // The owner's suffix is stripped case-sensitively and at every occurrence, so
    // "a_RTA.txtb_RTA.txt" becomes "ab". An empty cell gives " " for the instrument table but ""
    // for the SD table, and that space is the placeholder the keys and okDecision rows handle.
    // With an empty suffix the text stays whole.
    void cellPress_data() {
        QTest::addColumn<bool>("hasItem");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sdTable");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("suffix stripped") << true << "abc_RTA.txt" << false << "_RTA.txt"
                                         << "abc";
        QTest::newRow("no suffix kept whole") << true << "abc" << false << "_RTA.txt"
                                              << "abc";
        QTest::newRow("other owner's suffix kept") << true << "abc_FFT.txt" << false << "_RTA.txt"
                                                   << "abc_FFT.txt";
        QTest::newRow("case-sensitive") << true << "abc_rta.txt" << false << "_RTA.txt"
                                        << "abc_rta.txt";
        QTest::newRow("every copy removed") << true << "a_RTA.txtb_RTA.txt" << true << "_RTA.txt"
                                            << "ab";
        QTest::newRow("RT60 suffix") << true << "hall_RT60.txt" << false << "_RT60.txt"
                                     << "hall";
        QTest::newRow("empty cell, instrument table") << false << "" << false << "_RTA.txt"
                                                      << " ";
        QTest::newRow("empty cell, SD table") << false << "" << true << "_RTA.txt"
                                              << "";
        QTest::newRow("no suffix configured") << true << "abc_RTA.txt" << false << ""
                                              << "abc_RTA.txt";
    }
    void cellPress() {
        QFETCH(bool, hasItem);
        QFETCH(QString, text);
        QFETCH(bool, sdTable);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        QCOMPARE(nameFromCell(hasItem, text, sdTable, suffix), expected);
    }

    void okDecision_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<int>("sd");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("name");
        const QStringList none;
        const QStringList listed{"old", "kept_RTA.txt"};
        // The verdicts are stored as ints so the rows carry plain QVariant ints, and okDecision
        // casts the result the same way before comparing.
        const int ignore = int(OkVerdict::Ignore), closes = int(OkVerdict::CloseUnaccepted),
                  invalid = int(OkVerdict::InvalidName), sdMissing = int(OkVerdict::SdCardMissing),
                  ask = int(OkVerdict::AskOverwrite), confirm = int(OkVerdict::Confirm);
        QTest::newRow("save new name") << "new" << 0 << "KMO8" << 1 << listed << confirm << "new";
        QTest::newRow("load") << "old" << 1 << "KMO8" << 1 << listed << confirm << "old";
        QTest::newRow("delete") << "old" << 2 << "MEMORY" << 1 << listed << confirm << "old";
        // An empty field, or the single space of an empty cell, makes SAVE and LOAD do nothing
        // (Ignore), while DELETE closes the dialog unaccepted. In every such row the name comes
        // back empty.
        QTest::newRow("empty in SAVE") << "" << 0 << "KMO8" << 1 << none << ignore << "";
        QTest::newRow("empty in LOAD") << "" << 1 << "KMO8" << 1 << none << ignore << "";
        QTest::newRow("empty in DELETE") << "" << 2 << "KMO8" << 1 << none << closes << "";
        QTest::newRow("empty cell's space in SAVE") << " " << 0 << "KMO8" << 1 << none << ignore << "";
        QTest::newRow("empty cell's space in DELETE") << " " << 2 << "KMO8" << 1 << none << closes << "";
        // The leading space is dropped before any other check, so " .ab" turns into ".ab" and is
        // then refused for its leading dot.
        QTest::newRow("leading space dropped") << " abc" << 1 << "KMO8" << 1 << none << confirm << "abc";
        // Only a leading "." is refused; any other name goes to the instrument as it stands
        // (the owner keeps no PC copy of a name unsafe for a PC path).
        QTest::newRow("parent folder") << "../x" << 1 << "KMO8" << 1 << none << invalid << "../x";
        QTest::newRow("hidden") << ".hidden" << 0 << "KMO8" << 1 << none << invalid << ".hidden";
        QTest::newRow("space, dot, letters") << " .ab" << 0 << "KMO8" << 1 << none << invalid << ".ab";
        // Unlike isSafeFileName, the Ok decision accepts slashes, spaces and 13 characters and
        // passes the name on unchanged.
        QTest::newRow("absolute path")
            << "/etc/passwd" << 1 << "KMO8" << 1 << none << confirm << "/etc/passwd";
        QTest::newRow("inner space in SAVE") << "a b" << 0 << "KMO8" << 1 << none << confirm << "a b";
        QTest::newRow("the instrument's MY FILE in DELETE")
            << "MY FILE" << 2 << "KMO8" << 1 << listed << confirm << "MY FILE";
        QTest::newRow("13 characters")
            << "abcdefghijklm" << 1 << "KMO8" << 1 << none << confirm << "abcdefghijklm";
        QTest::newRow("a folder sign in DELETE") << "a/b" << 2 << "KMO8" << 1 << none << confirm << "a/b";
        // The SD CARD storage is refused unless the SD state is 2, including the never-reported
        // state 0. Row 493 shows the dot check runs before this one.
        QTest::newRow("SD without card") << "abc" << 0 << "SD CARD" << 3 << none << sdMissing << "abc";
        QTest::newRow("SD with unknown state") << "abc" << 1 << "SD CARD" << 0 << none << sdMissing << "abc";
        QTest::newRow("SD with card") << "abc" << 1 << "SD CARD" << 2 << none << confirm << "abc";
        QTest::newRow("leading dot before SD test") << ".a" << 0 << "SD CARD" << 3 << none << invalid << ".a";
        // Only SAVE asks about overwriting. It asks when the name equals a listed entry exactly
        // ("old") or equals a listed entry minus the "_RTA.txt" suffix ("kept" against
        // "kept_RTA.txt"). Matching is case-sensitive, so "OLD" is simply confirmed.
        QTest::newRow("save onto listed name") << "old" << 0 << "KMO8" << 1 << listed << ask << "old";
        QTest::newRow("save onto listed name with suffix")
            << "kept" << 0 << "KMO8" << 1 << listed << ask << "kept";
        QTest::newRow("save, other letter case") << "OLD" << 0 << "KMO8" << 1 << listed << confirm << "OLD";
        QTest::newRow("load of listed name asks nothing")
            << "old" << 1 << "KMO8" << 1 << listed << confirm << "old";
        QTest::newRow("delete of listed name asks nothing")
            << "old" << 2 << "KMO8" << 1 << listed << confirm << "old";
    }
    void okDecision() {
        QFETCH(QString, field);
        QFETCH(int, operation);
        QFETCH(QString, storage);
        QFETCH(int, sd);
        QFETCH(QStringList, listed);
        QFETCH(int, verdict);
        QFETCH(QString, name);
        const OkDecision d = decideOk(field, operation, storage, sd, listed, QStringLiteral("_RTA.txt"));
        QCOMPARE(int(d.verdict), verdict);
        QCOMPARE(d.name, name);
    }

    // The rows place cells four to a row. Item n-1 lands at row (n-1)/4 and column (n-1)%4, so 100
    // items fill 25 rows ending at (24,3), and 5 items fill 2 rows ending at (1,0). "one" with 5
    // rows before gives 1, so the row count is recomputed rather than only grown.
    void fileListPlacement_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("one") << 1 << 5 << 1 << 0 << 0;
        QTest::newRow("four") << 4 << 0 << 1 << 0 << 3;
        QTest::newRow("five") << 5 << 0 << 2 << 1 << 0;
        QTest::newRow("hundred") << 100 << 0 << 25 << 24 << 3;
        QTest::newRow("none keeps rows") << 0 << 5 << 5 << -1 << -1;
        QTest::newRow("negative keeps rows") << -3 << 2 << 2 << -1 << -1;
    }
    void fileListPlacement() {
        QFETCH(int, count);
        QFETCH(int, rowsBefore);
        QFETCH(int, rows);
        QFETCH(int, lastRow);
        QFETCH(int, lastColumn);
        // The count is clamped first, so placement is only checked for counts that fileListCount
        // lets through.
        const int n = fileListCount(count);
        QCOMPARE(fileListRows(n, rowsBefore), rows);
        // Skipped for an empty list, where n - 1 would be -1. In that case the row count must
        // equal rowsBefore.
        if (n > 0) {
            QCOMPARE(fileListCell(n - 1).row, lastRow);
            QCOMPARE(fileListCell(n - 1).column, lastColumn);
        }
    }

    // The count is clamped to the range 0..100. Over-large reports such as 101 or 255 give 100,
    // and negative ones give 0.
    void fileListCountStaysInTheList() {
        QCOMPARE(fileListCount(100), 100);
        QCOMPARE(fileListCount(101), 100);
        QCOMPARE(fileListCount(255), 100);
        QCOMPARE(fileListCount(-1), 0);
    }
};

// No application object is created, which suits tests that build no widgets.
QTEST_APPLESS_MAIN(TstMemoryRules)
#include "tst_memoryrules.moc"

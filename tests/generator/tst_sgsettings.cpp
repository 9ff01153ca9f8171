// The generator records: reading the instrument's 4-byte ASCII fields, taking its row values
// over as they came, taking the settings file's start values only where they fit their lists,
// and the 32 bytes of the settings command.

#include "generator/sgsettings.h"

#include <QtTest>

namespace {

// A record whose field i holds texts[i] (at most 4 bytes, the rest NUL).
QByteArray record(const QList<QByteArray>& texts) {
    QByteArray r(SgDeviceSettings::kBytes, '\0');
    for (int i = 0; i < texts.size(); ++i)
        r.replace(4 * i, texts[i].size(), texts[i]);
    return r;
}

SgStoredRows rowsWith(std::initializer_list<std::pair<int, int>> changes) {
    SgStoredRows r = sgStartRows();
    for (const auto& c : changes)
        r[c.first] = c.second;
    return r;
}

} // namespace

class TestSgSettings : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=true"); }
    void readField_data();
    void readField();
    void fieldsStayInsideTheirFourBytes();
    void wholeRecord();

    void startRowsFitTheirLists();
    void rowValuesByWaveform();
    void merge_data();
    void merge();
    void mergeUnreadableKeepsOld();
    void recordRowsAreTakenAsTheyCame();

    void commandBytes();
    void commandCodes();
};

void TestSgSettings::readField_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("60 NUL") << QByteArray("60\0\0", 4) << true << 60;
    QTest::newRow("-1 NUL") << QByteArray("-1\0\0", 4) << true << -1;
    QTest::newRow("7 blanks") << QByteArray("7   ", 4) << true << 7;
    QTest::newRow("leading blank") << QByteArray(" 12\0", 4) << true << 12;
    QTest::newRow("leading tab") << QByteArray("\t\t9\0", 4) << true << 9;
    QTest::newRow("plus") << QByteArray("+5\0\0", 4) << true << 5;
    QTest::newRow("four digits, no NUL") << QByteArray("1234", 4) << true << 1234;
    QTest::newRow("-999") << QByteArray("-999", 4) << true << -999;
    QTest::newRow("digits then letters") << QByteArray("12ab", 4) << true << 12;
    QTest::newRow("letters") << QByteArray("ab\0\0", 4) << false << 0;
    QTest::newRow("all NUL") << QByteArray(4, '\0') << false << 0;
    QTest::newRow("sign only") << QByteArray("-\0\0\0", 4) << false << 0;
    QTest::newRow("blanks only") << QByteArray("    ", 4) << false << 0;
    QTest::newRow("two signs") << QByteArray("--1\0", 4) << false << 0;
    QTest::newRow("NUL before digit") << QByteArray("\0"
                                                    "5\0\0",
                                                    4)
                                      << false << 0;
    QTest::newRow("high bytes") << QByteArray("\xff\xfe"
                                              "1\0",
                                              4)
                                << false << 0;
}

void TestSgSettings::readField() {
    QFETCH(QByteArray, field);
    QFETCH(bool, ok);
    QFETCH(int, value);
    int32_t v = 77;
    QCOMPARE(SgDeviceSettings::readField(field.constData(), &v), ok);
    QCOMPARE(v, value);
}

void TestSgSettings::fieldsStayInsideTheirFourBytes() {
    // Digits that run on into the next field are not read as one number.
    const SgDeviceSettings r =
        SgDeviceSettings::fromBytes(record({"9999", "8\0\0\0", "  12", "-1-1"}).constData());
    QCOMPARE(r.fields[0], 9999);
    QCOMPARE(r.fields[1], 8);
    QCOMPARE(r.fields[2], 12);
    QCOMPARE(r.fields[3], -1);
    // A field of blanks followed by a number in the next field reads as nothing.
    const SgDeviceSettings b = SgDeviceSettings::fromBytes(record({"    ", "5"}).constData());
    QVERIFY(!b.readable[0]);
    QCOMPARE(b.fields[0], 0);
    QVERIFY(b.readable[1]);
}

void TestSgSettings::wholeRecord() {
    QList<QByteArray> texts;
    for (int i = 0; i < SgDeviceSettings::kFields; ++i)
        texts << QByteArray::number(i % 10);
    texts[27] = "42";
    texts[13] = "x";
    const QByteArray bytes = record(texts);
    const SgDeviceSettings r = SgDeviceSettings::fromBytes(bytes.constData());
    QCOMPARE(r.waveform(), 0);
    QCOMPARE(r.status(), 1);
    QCOMPARE(r.rowValues()[0], 2);
    QCOMPARE(r.rowValues()[25], 42);
    QVERIFY(!r.rowsReadable()[11]);
    QVERIFY(r.rowsReadable()[12]);
}

void TestSgSettings::startRowsFitTheirLists() {
    const SgStoredRows start = sgStartRows();
    for (int slot = 0; slot < kSgStoredRows; ++slot) {
        const int limit = sgStoredRowLimit(slot, start);
        // The filter frequencies of a "Flat" filter have no list.
        if (limit == 0) continue;
        QVERIFY2(start[slot] >= 0 && start[slot] < limit, qPrintable(QString::number(slot)));
    }
    QCOMPARE(start[7], kSgSineOneKilohertz);
}

void TestSgSettings::rowValuesByWaveform() {
    SgStoredRows rows;
    for (int i = 0; i < kSgStoredRows; ++i)
        rows[i] = 100 + i;
    using V = std::array<int, kSgRows>;
    QCOMPARE(sgRowValues(rows, SgSweep), (V{100, 101, 102, 103, 104, 105}));
    QCOMPARE(sgRowValues(rows, SgSine), (V{106, 107, 108, -1, -1, -1}));
    QCOMPARE(sgRowValues(rows, SgPolarity), (V{115, 116, 117, -1, -1, -1}));
    QCOMPARE(sgRowValues(rows, SgPinkNoise), (V{118, 119, -1, 120, 121, -1}));
    QCOMPARE(sgRowValues(rows, SgWhiteNoise), (V{122, 123, -1, 124, 125, -1}));
    QCOMPARE(sgRowValues(rows, 7), (V{-1, -1, -1, -1, -1, -1}));
}

void TestSgSettings::merge_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("sweep level 44") << 0 << 44 << true;
    QTest::newRow("sweep level 45") << 0 << 45 << false;
    QTest::newRow("sweep frequency Select") << 1 << 4 << true;
    QTest::newRow("sweep frequency 5") << 1 << 5 << false;
    QTest::newRow("sweep hold 7") << 2 << 7 << false;
    QTest::newRow("sweep repeat 10") << 3 << 10 << true;
    QTest::newRow("sweep stop 60") << 5 << 60 << true;
    QTest::newRow("sweep stop -1") << 5 << -1 << false;
    QTest::newRow("sine frequency 60") << 7 << 60 << true;
    QTest::newRow("sine frequency 61") << 7 << 61 << false;
    QTest::newRow("sine gate 7") << 8 << 7 << true;
    QTest::newRow("triangle level 41") << 9 << 41 << false;
    QTest::newRow("triangle frequency 40") << 10 << 40 << true;
    QTest::newRow("triangle frequency 57") << 10 << 57 << false;
    QTest::newRow("square level 44") << 12 << 44 << true;
    QTest::newRow("polarity frequency 20") << 16 << 20 << true;
    QTest::newRow("polarity frequency 21") << 16 << 21 << false;
    QTest::newRow("pink level 41") << 18 << 41 << false;
    QTest::newRow("pink filter mode 3") << 20 << 3 << false;
    QTest::newRow("white level 44") << 22 << 44 << true;
    QTest::newRow("white gate -2") << 23 << -2 << false;
}

void TestSgSettings::merge() {
    QFETCH(int, slot);
    QFETCH(int, value);
    QFETCH(bool, taken);
    const SgStoredRows current = sgStartRows();
    SgStoredRows incoming = current;
    incoming[slot] = value;
    // A value left out is traced.
    if (!taken)
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QString("value %1 of slot %2 ignored").arg(value).arg(slot)));
    const SgStoredRows merged = sgMergeStoredRows(current, incoming.data(), nullptr);
    QCOMPARE(merged[slot], taken ? value : current[slot]);
    for (int s = 0; s < kSgStoredRows; ++s)
        if (s != slot) QCOMPARE(merged[s], current[s]);
}

void TestSgSettings::mergeUnreadableKeepsOld() {
    // The filter frequency is checked against the filter mode of the same record.
    const SgStoredRows current = rowsWith({{20, 1}, {21, 25}});
    SgStoredRows incoming = rowsWith({{20, 2}, {21, 25}});
    SgStoredRows merged = sgMergeStoredRows(current, incoming.data(), nullptr);
    QCOMPARE(merged[20], 2);
    QCOMPARE(merged[21], 25); // 25 fits no octave band: the old value stays
    incoming[21] = 9;
    merged = sgMergeStoredRows(current, incoming.data(), nullptr);
    QCOMPARE(merged[21], 9);
    // An unreadable filter mode keeps the old one, and the frequency is checked against it.
    bool readable[kSgStoredRows];
    std::fill(std::begin(readable), std::end(readable), true);
    readable[20] = false;
    incoming[21] = 30;
    merged = sgMergeStoredRows(current, incoming.data(), readable);
    QCOMPARE(merged[20], 1);
    QCOMPARE(merged[21], 30);
    // A field without a number is never read as 0.
    readable[0] = false;
    SgStoredRows levels = rowsWith({{0, 12}});
    incoming[0] = 0;
    QCOMPARE(sgMergeStoredRows(levels, incoming.data(), readable)[0], 12);
}

void TestSgSettings::recordRowsAreTakenAsTheyCame() {
    // Out of range or not: the record's values stand (the rows clamp or stay empty), so no
    // older value is kept in place of one the instrument sent; a field without a number is -1.
    int32_t values[kSgStoredRows];
    bool readable[kSgStoredRows];
    for (int i = 0; i < kSgStoredRows; ++i) {
        values[i] = 1;
        readable[i] = true;
    }
    values[9] = 41;  // Triangle level past its list
    values[10] = 57; // Triangle frequency past its list
    values[21] = 25; // a Pink filter frequency no octave list holds (filter mode 1 here)
    values[20] = 1;
    values[0] = 0;
    readable[0] = false; // "abc": no number, not 0
    QTest::ignoreMessage(QtDebugMsg, "generator row value of slot 0 holds no number: no selection");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("value 41 of slot 9 outside its list of 41"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("value 57 of slot 10 outside its list of 41"));
    const SgStoredRows rows = sgRowsFromRecord(values, readable);
    QCOMPARE(rows[0], -1);
    QCOMPARE(rows[9], 41);
    QCOMPARE(rows[10], 57);
    QCOMPARE(rows[21], 25); // inside the third-octave list of filter mode 1
    QCOMPARE(rows[1], 1);
    QCOMPARE(sgRowsFromRecord(values, nullptr)[0], 0);
}

void TestSgSettings::commandBytes() {
    const SgSettings s = SgSettings::fromValues(5, 1, 40, 7, -1, 1, 30, -1);
    const QByteArray b = s.toBytes();
    QCOMPARE(b.size(), SgSettings::kBytes);
    QCOMPARE(b.left(12), QByteArray("\x05\0\0\0\x01\0\0\0\x28\0\0\0", 12));
    QCOMPARE(b.mid(16, 4), QByteArray("\xff\xff\xff\xff"));
    QCOMPARE(b.mid(24, 4), QByteArray("\x1e\0\0\0", 4));
    QVERIFY(s == SgSettings::fromValues(5, 1, 40, 7, -1, 1, 30, -1));
    QVERIFY(!(s == SgSettings::fromValues(5, 1, 40, 7, -1, 1, 30, 0)));
}

void TestSgSettings::commandCodes() {
    const int codes[] = {-1, 24, 64, 64, 32, 41, 41, 41, 41, 41, -1};
    for (int mode = 0; mode <= 10; ++mode)
        QCOMPARE(sgSettingsCommandCode(mode), codes[mode]);
}

QTEST_APPLESS_MAIN(TestSgSettings)
#include "tst_sgsettings.moc"

// The clock dialog's arithmetic: the arrow steps with their wraps and leap years, the
// DeviceTime bytes and the "date.tmp" line.

#include "system/clockmath.h"

#include <QTest>

#include <climits>

// Registering these types lets them serve as data columns and QFETCH values.
Q_DECLARE_METATYPE(ClockStep)
Q_DECLARE_METATYPE(ClockValues)

namespace {

// Default hour 12 and minute 30 keep the date-only rows short; date steps must leave both
// unchanged.
ClockValues date(int year, int month, int day, int hour = 12, int minute = 30) {
    ClockValues c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    return c;
}

QByteArray bytesOf(const ClockValues& c) {
    // The buffer starts zeroed, so the encoding tests can check that the bytes past
    // kDeviceTimeUsedBytes stay zero.
    QByteArray out(kDeviceTimeSize, '\0');
    encodeDeviceTime(c, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

} // namespace

namespace QTest {
// Lets QCOMPARE print a failing ClockValues as year-month-day hour:minute; QTest frees the string
// made by qstrdup.
template <> char* toString(const ClockValues& c) {
    return qstrdup(QByteArray::number(c.year) + '-' + QByteArray::number(c.month) + '-' +
                   QByteArray::number(c.day) + ' ' + QByteArray::number(c.hour) + ':' +
                   QByteArray::number(c.minute));
}
} // namespace QTest

class TestClockMath : public QObject {
    Q_OBJECT
  private slots:
    void leapYears_data();
    void leapYears();
    void steps_data();
    void steps();
    void encoding_data();
    void encoding();
    void encodingLeavesTheRestAlone();
    void decoding_data();
    void decoding();
    void dateLine_data();
    void dateLine();
    void leadingInt_data();
    void leadingInt();
};

void TestClockMath::leapYears_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("february");
    // The rows cover the Gregorian rules: 1900 and 2100 are divisible by 100 but not 400 and are
    // common years, 2000 is divisible by 400 and leap, and 2024 is leap by 4.
    QTest::newRow("1900") << 1900 << 28;
    QTest::newRow("2000") << 2000 << 29;
    QTest::newRow("2023") << 2023 << 28;
    QTest::newRow("2024") << 2024 << 29;
    QTest::newRow("2100") << 2100 << 28;
}

void TestClockMath::leapYears() {
    QFETCH(int, year);
    QFETCH(int, february);
    QCOMPARE(monthLength(year, 2), february);
    // April and December are checked too, so a leap rule that leaks into other months is caught.
    QCOMPARE(monthLength(year, 4), 30);
    QCOMPARE(monthLength(year, 12), 31);
    QCOMPARE(monthLength(year, 0), 31); // outside the table: January's length, never a wild read
    QCOMPARE(monthLength(year, 13), 31);
}

void TestClockMath::steps_data() {
    QTest::addColumn<ClockValues>("from");
    QTest::addColumn<ClockStep>("step");
    QTest::addColumn<ClockValues>("to");
    using S = ClockStep;

    // The day arrow wraps inside the month: past the last day it goes to 1, not into the next
    // month, and February's last day depends on the year.
    QTest::newRow("day up 28 Feb 2024") << date(2024, 2, 28) << S::DayUp << date(2024, 2, 29);
    QTest::newRow("day up 28 Feb 2000") << date(2000, 2, 28) << S::DayUp << date(2000, 2, 29);
    QTest::newRow("day up 28 Feb 2023") << date(2023, 2, 28) << S::DayUp << date(2023, 2, 1);
    QTest::newRow("day up 28 Feb 1900") << date(1900, 2, 28) << S::DayUp << date(1900, 2, 1);
    QTest::newRow("day up 29 Feb 2024") << date(2024, 2, 29) << S::DayUp << date(2024, 2, 1);
    QTest::newRow("day up 30 Apr") << date(2024, 4, 30) << S::DayUp << date(2024, 4, 1);
    QTest::newRow("day down 1 Feb 2024") << date(2024, 2, 1) << S::DayDown << date(2024, 2, 29);
    QTest::newRow("day down 1 Feb 2023") << date(2023, 2, 1) << S::DayDown << date(2023, 2, 28);
    QTest::newRow("day down 1 Apr") << date(2024, 4, 1) << S::DayDown << date(2024, 4, 30);
    QTest::newRow("day down 1 Jan") << date(2024, 1, 1) << S::DayDown << date(2024, 1, 31);
    // Day 0 is out of range; up gives 1 and down gives the month's last day, 31 for May.
    QTest::newRow("day up from 0") << date(2024, 5, 0) << S::DayUp << date(2024, 5, 1);
    QTest::newRow("day down from 0") << date(2024, 5, 0) << S::DayDown << date(2024, 5, 31);

    // The month wraps 12 to 1 and 1 to 12, and month 0 wraps both ways like any month below 1.
    QTest::newRow("month up 12") << date(2024, 12, 5) << S::MonthUp << date(2024, 1, 5);
    QTest::newRow("month down 1") << date(2024, 1, 5) << S::MonthDown << date(2024, 12, 5);
    QTest::newRow("month up 0") << date(2024, 0, 5) << S::MonthUp << date(2024, 1, 5);
    QTest::newRow("month down 0") << date(2024, 0, 5) << S::MonthDown << date(2024, 12, 5);
    // The day follows the month into range: Ok never sends 31 February.
    QTest::newRow("31 Jan up to Feb 2024") << date(2024, 1, 31) << S::MonthUp << date(2024, 2, 29);
    QTest::newRow("31 Jan up to Feb 2023") << date(2023, 1, 31) << S::MonthUp << date(2023, 2, 28);
    QTest::newRow("31 Mar down to Feb 1900") << date(1900, 3, 31) << S::MonthDown << date(1900, 2, 28);
    QTest::newRow("31 May down to Apr") << date(2024, 5, 31) << S::MonthDown << date(2024, 4, 30);
    // The year arrows on 29 February pull the day to 28 whenever the new year is common, 1999
    // included.
    QTest::newRow("29 Feb 2024 year up") << date(2024, 2, 29) << S::YearUp << date(2025, 2, 28);
    QTest::newRow("29 Feb 2024 year down") << date(2024, 2, 29) << S::YearDown << date(2023, 2, 28);
    QTest::newRow("29 Feb 2000 year down") << date(2000, 2, 29) << S::YearDown << date(1999, 2, 28);
    // A month the instrument reported outside 1..12 is left as it is by the year arrows; the
    // month arrows wrap it into range and then pull the day in.
    QTest::newRow("month 13 year up") << date(2024, 13, 31) << S::YearUp << date(2025, 13, 31);
    QTest::newRow("month 13 up, day 31") << date(2024, 13, 31) << S::MonthUp << date(2024, 1, 31);
    QTest::newRow("month 0 down, day 40") << date(2024, 0, 40) << S::MonthDown << date(2024, 12, 31);
    // In month 13 the day arrow uses monthLength's fallback of 31, so day 31 wraps to 1.
    QTest::newRow("day up in month 13") << date(2024, 13, 31) << S::DayUp << date(2024, 13, 1);

    // Year 1 is the floor going down, while year 0 does not move at all; going up there is no
    // limit except INT_MAX, which stays put instead of overflowing.
    QTest::newRow("year down at 1") << date(1, 6, 6) << S::YearDown << date(1, 6, 6);
    // Only a change of month or year pulls the day in: an arrow that changes nothing keeps it.
    QTest::newRow("31 Feb year down at 1 keeps the day") << date(1, 2, 31) << S::YearDown << date(1, 2, 31);
    QTest::newRow("31 Feb year up at int max keeps the day")
        << date(INT_MAX, 2, 31) << S::YearUp << date(INT_MAX, 2, 31);
    // From year 1 to 2 the year changes, so day 31 in February is pulled to 28, since year 2 is
    // common.
    QTest::newRow("31 Feb year up from 1 pulls it in") << date(1, 2, 31) << S::YearUp << date(2, 2, 28);
    QTest::newRow("year down at 0") << date(0, 6, 6) << S::YearDown << date(0, 6, 6);
    QTest::newRow("year up, no limit") << date(9999, 6, 6) << S::YearUp << date(10000, 6, 6);
    QTest::newRow("year up at int max") << date(INT_MAX, 6, 6) << S::YearUp << date(INT_MAX, 6, 6);

    // Hours wrap 23 to 0 and 0 to 23; an out-of-range 30 goes to 0 going up but only to 29 going
    // down.
    QTest::newRow("hour up 23") << date(2024, 1, 1, 23) << S::HourUp << date(2024, 1, 1, 0);
    QTest::newRow("hour down 0") << date(2024, 1, 1, 0) << S::HourDown << date(2024, 1, 1, 23);
    QTest::newRow("hour up 30") << date(2024, 1, 1, 30) << S::HourUp << date(2024, 1, 1, 0);
    QTest::newRow("hour down 30") << date(2024, 1, 1, 30) << S::HourDown << date(2024, 1, 1, 29);
    // Minutes wrap the same way, 59 to 0 and 0 to 59, and otherwise step by one.
    QTest::newRow("minute up 59") << date(2024, 1, 1, 5, 59) << S::MinuteUp << date(2024, 1, 1, 5, 0);
    QTest::newRow("minute down 0") << date(2024, 1, 1, 5, 0) << S::MinuteDown << date(2024, 1, 1, 5, 59);
    QTest::newRow("minute up 7") << date(2024, 1, 1, 5, 7) << S::MinuteUp << date(2024, 1, 1, 5, 8);
}

void TestClockMath::steps() {
    QFETCH(ClockValues, from);
    QFETCH(ClockStep, step);
    QFETCH(ClockValues, to);
    // stepClock returns the new value, and the toString above prints both sides when they differ.
    QCOMPARE(stepClock(from, step), to);
}

void TestClockMath::encoding_data() {
    QTest::addColumn<ClockValues>("clock");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("2024-03-09 21:05") << date(2024, 3, 9, 21, 5) << QByteArray::fromHex("181403091505");
    QTest::newRow("1999-12-31 23:59") << date(1999, 12, 31, 23, 59) << QByteArray::fromHex("63130c1f173b");
    QTest::newRow("year 5") << date(5, 1, 1, 0, 0) << QByteArray::fromHex("050001010000");
    QTest::newRow("year -150") << date(-150, 1, 1, 0, 0) << QByteArray::fromHex("ceff01010000");
    // Cut to 8 bits: 30000 is 300 centuries, 300 & 0xff = 44.
    QTest::newRow("year 30000") << date(30000, 1, 1, 0, 0) << QByteArray::fromHex("002c01010000");
}

void TestClockMath::encoding() {
    QFETCH(ClockValues, clock);
    QFETCH(QByteArray, bytes);
    const QByteArray out = bytesOf(clock);
    // The bytes are compared as hex strings, so a failure shows them readably.
    QCOMPARE(out.left(kDeviceTimeUsedBytes).toHex(), bytes.toHex());
    QCOMPARE(out.mid(kDeviceTimeUsedBytes), QByteArray(kDeviceTimeSize - kDeviceTimeUsedBytes, '\0'));
    // The round trip is checked only where the year survives the encoding; the 30000 row checks
    // the bytes alone.
    if (clock.year > -12800 && clock.year < 12800) // inside what two signed bytes carry
        QCOMPARE(decodeDeviceTime(reinterpret_cast<const unsigned char*>(out.constData())), clock);
}

void TestClockMath::encodingLeavesTheRestAlone() {
    // The buffer is filled with 0xaa rather than zero, so any write past the used bytes would show
    // up as a change.
    QByteArray out(kDeviceTimeSize, char(0xaa));
    encodeDeviceTime(date(2024, 3, 9, 21, 5), reinterpret_cast<unsigned char*>(out.data()));
    QCOMPARE(out.mid(kDeviceTimeUsedBytes), QByteArray(kDeviceTimeSize - kDeviceTimeUsedBytes, char(0xaa)));
}

void TestClockMath::decoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ClockValues>("clock");
    QTest::newRow("2024-03-09") << QByteArray::fromHex("181403091505") << date(2024, 3, 9, 21, 5);
    // Every value is shown as it comes; the arrows bring them into range.
    QTest::newRow("month 13 kept") << QByteArray::fromHex("18140d091505") << date(2024, 13, 9, 21, 5);
    QTest::newRow("month 0 kept") << QByteArray::fromHex("181400091505") << date(2024, 0, 9, 21, 5);
    QTest::newRow("month -1 kept") << QByteArray::fromHex("1814ff091505") << date(2024, -1, 9, 21, 5);
    QTest::newRow("31 Feb 2023 kept") << QByteArray::fromHex("1714021f0000") << date(2023, 2, 31, 0, 0);
    QTest::newRow("hour 30 kept") << QByteArray::fromHex("181403091e05") << date(2024, 3, 9, 30, 5);
}

void TestClockMath::decoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(ClockValues, clock);
    // Decoding clamps nothing: each value comes back exactly as the bytes report it.
    QCOMPARE(decodeDeviceTime(reinterpret_cast<const unsigned char*>(bytes.constData())), clock);
    // What was reported goes back unchanged when nothing was stepped.
    QCOMPARE(bytesOf(clock).left(kDeviceTimeUsedBytes).toHex(), bytes.toHex());
}

void TestClockMath::dateLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<ClockValues>("clock");
    const ClockValues d; // 2000-01-01 00:00
    // Fields are split on '-', and a trailing newline is accepted.
    QTest::newRow("five fields") << QByteArray("2024-03-09-21-05\n") << date(2024, 3, 9, 21, 5);
    // Fields that are missing keep the default's values.
    QTest::newRow("two fields keep the rest")
        << QByteArray("2023-7") << date(2023, 7, d.day, d.hour, d.minute);
    QTest::newRow("empty line") << QByteArray() << d;
    QTest::newRow("extra fields ignored") << QByteArray("2024-1-2-3-4-5-6") << date(2024, 1, 2, 3, 4);
    // A field with no leading digits reads 0, while out-of-range numbers such as 13 and 40 are
    // kept as they stand.
    QTest::newRow("no digits give 0") << QByteArray("abc-13-40-x-7") << date(0, 13, 40, 0, 7);
    QTest::newRow("31 Feb as it stands") << QByteArray("2024-2-31-1-1") << date(2024, 2, 31, 1, 1);
    // A number beyond int saturates to INT_MAX rather than wrapping.
    QTest::newRow("huge year saturates") << QByteArray("99999999999-1-1-1-1") << date(INT_MAX, 1, 1, 1, 1);
}

void TestClockMath::dateLine() {
    QFETCH(QByteArray, line);
    QFETCH(ClockValues, clock);
    QCOMPARE(parseDateLine(line), clock);
}

void TestClockMath::leadingInt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("42") << 42;
    // leadingInt skips leading blanks, takes an optional sign and reads digits up to the first
    // non-digit.
    QTest::newRow("blanks and sign") << QByteArray("  +7x") << 7;
    QTest::newRow("negative") << QByteArray("-7x") << -7;
    QTest::newRow("none") << QByteArray("x1") << 0;
    // 2147483648 is INT_MAX + 1 and clamps to INT_MAX; INT_MIN itself is read exactly, and
    // anything smaller clamps to it.
    QTest::newRow("too big") << QByteArray("2147483648") << INT_MAX;
    QTest::newRow("int min") << QByteArray("-2147483648") << INT_MIN;
    QTest::newRow("too small") << QByteArray("-99999999999999999999") << INT_MIN;
}

void TestClockMath::leadingInt() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    // The global scope qualifier calls the function under test rather than this slot of the same
    // name.
    QCOMPARE(::leadingInt(text), value);
}

// Only a QCoreApplication is made, since nothing in these tests needs widgets.
QTEST_GUILESS_MAIN(TestClockMath)
#include "tst_clockmath.moc"

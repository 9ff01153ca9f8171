// The calculator's rules as key sequences: precedence, the unary keys, the memory, the
// display limit and every way to reach "####" and leave it again.

#include "calculator/calculatorengine.h"

#include <QLocale>
#include <QTest>

namespace {

// Keys separated by blanks; a run of digits ("1000") is pressed digit by digit.
QStringList keysOf(const QString& sequence) {
    QStringList keys;
    for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A token counts as digits only when every character is a digit. For example, "12 Back 3"
        // becomes 1, 2, Back, 3, while "1/x", "x²" and "MS" stay whole keys.
        bool digits = true;
        for (QChar c : token)
            digits = digits && c.isDigit();
        if (digits) {
            for (QChar c : token)
                keys << QString(c);
        } else {
            keys << token;
        }
    }
    return keys;
}

// Runs the keys on a fresh engine; fails the test on a label that is no key.
QString run(CalculatorEngine& e, const QString& sequence) {
    // This works on the engine it is given and keeps that engine's state, which is how later calls
    // continue a sequence. It stops at the first label press() refuses, and the marker it returns
    // matches no expected display, so the comparison fails and names the key.
    for (const QString& key : keysOf(sequence))
        if (!e.press(key)) return QStringLiteral("<no key %1>").arg(key);
    return e.display();
}

} // namespace

// Each row or slot builds its own CalculatorEngine. The only state shared is the default QLocale,
// which commaLocaleChangesNothing changes and then restores.
class TestCalculatorEngine : public QObject {
    Q_OBJECT
  private slots:
    void sequences_data();
    void sequences();
    void freshEngineShowsNothing();
    void memorySurvivesClearAndErrors();
    void operatorsAfterResultUseIt();
    void formatting_data();
    void formatting();
    void parsing_data();
    void parsing();
    void commaLocaleChangesNothing();
};

void TestCalculatorEngine::sequences_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    // Precedence: products fold first; each level runs left to right and shows its results.
    QTest::newRow("2+3x4=") << "2 + 3 × 4 ="
                            << "14";
    // Pressing + folds the pending product, so the display shows 2 × 3 = 6 before the next entry.
    QTest::newRow("2x3+ shows 6") << "2 × 3 +"
                                  << "6";
    QTest::newRow("2x3+4=") << "2 × 3 + 4 ="
                            << "10";
    QTest::newRow("8/2/ shows 4") << "8 ÷ 2 ÷"
                                  << "4";
    QTest::newRow("8/2/2=") << "8 ÷ 2 ÷ 2 ="
                            << "2";
    QTest::newRow("1-2- shows -1") << "1 - 2 -"
                                   << "-1";
    QTest::newRow("1-2-3=") << "1 - 2 - 3 ="
                            << "-4";
    // The second + has no new entry, so it adds the shown 2 to the pending 2, giving 4.
    QTest::newRow("2++ adds the display again") << "2 + +"
                                                << "4";
    // A second = finds nothing pending and leaves 5 unchanged instead of repeating + 3.
    QTest::newRow("= repeats nothing") << "2 + 3 = ="
                                       << "5";
    QTest::newRow("digit after = starts anew") << "2 + 3 = 7"
                                               << "7";
    QTest::newRow("operator after = takes the result") << "2 + 3 = + 1 ="
                                                       << "6";
    // The chain keeps full double precision: 1 ÷ 3 is not cut to the six digits shown, so × 3
    // gives exactly 1.
    QTest::newRow("full precision within a chain") << "1 ÷ 3 × 3 ="
                                                   << "1";

    // Formatting of results.
    QTest::newRow("a million") << "1000 × 1000 ="
                               << "1e+06";
    QTest::newRow("= formats the entry") << "3 . 14159265 ="
                                         << "3.14159";
    QTest::newRow("05 =") << "05 ="
                          << "5";
    // Entry text stays as typed until it is evaluated, so "05" is shown, while "05 =" shows 5.
    QTest::newRow("0 then 5 shows 05") << "0 5"
                                       << "05";
    // 1 negated times 0 gives minus zero, which must show as 0.
    QTest::newRow("minus zero shows 0") << "1 ± × 0 ="
                                        << "0";

    // Entry.
    QTest::newRow("16 digits keep 15") << "1234567890123456"
                                       << "123456789012345";
    QTest::newRow("point starts 0.") << ". 5"
                                     << "0.5";
    QTest::newRow("second point ignored") << "1 . . 5"
                                          << "1.5";
    QTest::newRow("0 0 stays 0") << "0 0 0"
                                 << "0";
    QTest::newRow("back on one digit") << "5 Back"
                                       << "0";
    QTest::newRow("back on a result does nothing") << "2 + 3 = Back"
                                                   << "5";
    QTest::newRow("back then digit") << "12 Back 3"
                                     << "13";
    QTest::newRow("CE keeps the pending addition") << "7 + 5 CE 2 ="
                                                   << "9";
    QTest::newRow("CE after an operator does nothing") << "7 + CE"
                                                       << "7";

    // Sign.
    QTest::newRow("sign on 0 does nothing") << "0 ±"
                                            << "0";
    QTest::newRow("sign keeps the point") << "5 . ±"
                                          << "-5.";
    QTest::newRow("sign twice") << "5 ± ±"
                                << "5";
    QTest::newRow("sign on a result") << "2 + 3 = ±"
                                      << "-5";
    QTest::newRow("digit after signed result replaces it") << "2 + 3 = ± 7"
                                                           << "7";
    // The signed text "-12345678901234" is 15 characters and is accepted. For the next row,
    // signing 15 digits would need 16 characters, so the sign key is refused and the number stays
    // as it was.
    QTest::newRow("sign on 14 digits fits") << "12345678901234 ±"
                                            << "-12345678901234";
    QTest::newRow("sign on 15 digits drops none") << "123456789012345 ±"
                                                  << "123456789012345";

    // Unary keys.
    QTest::newRow("sqrt 0") << "0 Sqrt"
                            << "0";
    QTest::newRow("sqrt 9") << "9 Sqrt"
                            << "3";
    QTest::newRow("sqrt negative") << "4 ± Sqrt"
                                   << "####";
    QTest::newRow("square") << "12 x²"
                            << "144";
    QTest::newRow("reciprocal") << "4 1/x"
                                << "0.25";
    QTest::newRow("reciprocal of 0") << "0 1/x"
                                     << "####";
    // Sqrt acts on the entry alone, so 9 becomes 3 and the pending 2 + gives 5.
    QTest::newRow("unary keeps pending") << "2 + 9 Sqrt ="
                                         << "5";

    // Errors and what follows them.
    QTest::newRow("5/0=") << "5 ÷ 0 ="
                          << "####";
    QTest::newRow("5/0+") << "5 ÷ 0 +"
                          << "####";
    QTest::newRow("5/0x") << "5 ÷ 0 ×"
                          << "####";
    QTest::newRow("5/0 MS") << "5 ÷ 0 MS"
                            << "####";
    // The division is only pending here, so the display still shows the entered 0.
    QTest::newRow("division by 0 shows on evaluation") << "5 ÷ 0"
                                                       << "0";
    // The rows from here record what each key does in the error state. Digits, the point, =,
    // operators, Sqrt and x² start again from 0. The rows for 1/x, ±, Back and CE leave "####".
    // Only C among the clearing keys shows 0.
    QTest::newRow("after error 3+4=") << "5 ÷ 0 = 3 + 4 ="
                                      << "7";
    QTest::newRow("after error digit") << "5 ÷ 0 = 7"
                                       << "7";
    QTest::newRow("after error point") << "5 ÷ 0 = ."
                                       << "0.";
    QTest::newRow("after error =") << "5 ÷ 0 = ="
                                   << "0";
    QTest::newRow("after error +") << "5 ÷ 0 = + 2 ="
                                   << "2";
    QTest::newRow("after error sqrt") << "5 ÷ 0 = Sqrt"
                                      << "0";
    QTest::newRow("after error square") << "5 ÷ 0 = x²"
                                        << "0";
    QTest::newRow("after error reciprocal") << "5 ÷ 0 = 1/x"
                                            << "####";
    QTest::newRow("after error sign") << "5 ÷ 0 = ±"
                                      << "####";
    QTest::newRow("after error back") << "5 ÷ 0 = Back"
                                      << "####";
    QTest::newRow("after error CE") << "5 ÷ 0 = CE"
                                    << "####";
    QTest::newRow("after error C") << "5 ÷ 0 = C"
                                   << "0";
    // The error drops the pending 2 +, so the next 3 = shows just 3.
    QTest::newRow("error clears pending ops") << "2 + 5 ÷ 0 = 3 ="
                                              << "3";
    QTest::newRow("divide by 0 after error") << "5 ÷ 0 = ÷ +"
                                             << "####";
    // 999999999999999 is about 1e15. Five squarings take it to 1e30, 1e60, 1e120, 1e240 and then
    // about 1e480, which is past the double range, so the display shows "####".
    QTest::newRow("overflow") << "999999999999999 x² x² x² x² x²"
                              << "####";
    // Four squarings give about 1e240 on each side, and the product of the two, about 1e480,
    // overflows only when = evaluates it.
    QTest::newRow("overflow in a product") << "999999999999999 x² x² x² x² × 999999999999999 x² x² x² x² ="
                                           << "####";

    // Memory.
    QTest::newRow("MS after 1/3") << "1 ÷ 3 = MS C MR"
                                  << "0.333333";
    QTest::newRow("MP adds the display") << "1 ÷ 3 = MS 2 MP MR"
                                         << "2.33333";
    // MS first evaluates what is pending, as = does, so 5 is both shown and stored.
    QTest::newRow("MS runs =") << "2 + 3 MS"
                               << "5";
    QTest::newRow("MS runs = into memory") << "2 + 3 MS C MR"
                                           << "5";
    QTest::newRow("MC clears") << "5 MS MC MR"
                               << "0";
    QTest::newRow("C keeps memory") << "5 MS C MR"
                                    << "5";
    // The error stores 0, replacing the 7 saved earlier.
    QTest::newRow("MS after error stores 0") << "7 MS 5 ÷ 0 MS MR"
                                             << "0";
}

void TestCalculatorEngine::sequences() {
    QFETCH(QString, keys);
    QFETCH(QString, display);
    CalculatorEngine e;
    QCOMPARE(run(e, keys), display);
    // The length limit must hold for every row, including the error rows.
    QVERIFY(e.display().size() <= CalculatorEngine::kDisplayLimit);
}

void TestCalculatorEngine::freshEngineShowsNothing() {
    CalculatorEngine e;
    // A new engine shows an empty string, not "0", and needs a new entry.
    QCOMPARE(e.display(), QString());
    QVERIFY(e.startsNewEntry());
    // "%" is not a key: press() returns false and leaves the display unchanged.
    QVERIFY(!e.press(QStringLiteral("%")));
    QCOMPARE(e.display(), QString());
}

void TestCalculatorEngine::memorySurvivesClearAndErrors() {
    CalculatorEngine e;
    run(e, QStringLiteral("9 MS"));
    QCOMPARE(run(e, QStringLiteral("5 ÷ 0 =")), QStringLiteral("####"));
    QCOMPARE(e.memory(), 9.0);
    QCOMPARE(run(e, QStringLiteral("MR")), QStringLiteral("9"));
    // An overflowing MP keeps the old memory rather than storing infinity.
    run(e, QStringLiteral("C 999999999999999 x² x² x² x² × 999999999999999 x² x² × 100000000 MS"));
    const double big = e.memory();
    QVERIFY(big > 1e307);
    // MR shows that value and MP adds it to itself, about 2e308. That is beyond the largest
    // double, so the memory must keep the old value.
    run(e, QStringLiteral("MR MP"));
    QCOMPARE(e.memory(), big);
}

void TestCalculatorEngine::operatorsAfterResultUseIt() {
    CalculatorEngine e;
    run(e, QStringLiteral("6 × 7 ="));
    QVERIFY(e.startsNewEntry());
    QCOMPARE(e.pendingAdditive(), CalculatorEngine::AddOp::None);
    QCOMPARE(e.pendingMultiplicative(), CalculatorEngine::MulOp::None);
    // After =, no operation is pending, so "- 2 =" works on the shown 42 and gives 40.
    QCOMPARE(run(e, QStringLiteral("- 2 =")), QStringLiteral("40"));
}

void TestCalculatorEngine::formatting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("million") << 1e6 << "1e+06";
    QTest::newRow("small") << 0.0000123456 << "1.23456e-05";
    QTest::newRow("2.5") << 2.5 << "2.5";
    QTest::newRow("negative") << -0.125 << "-0.125";
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("infinity") << qInf() << "####";
    // Both infinity and NaN format as the error text.
    QTest::newRow("nan") << qQNaN() << "####";
}

void TestCalculatorEngine::formatting() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(CalculatorEngine::formatNumber(value), text);
}

void TestCalculatorEngine::parsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12.5" << 12.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1.5e+06" << 1.5e6;
    QTest::newRow("negative") << "-3" << -3.0;
    // Any text that is not a plain number, including a lone minus, "inf" or a leading blank,
    // parses as 0. A trailing point and an exponent are both accepted.
    QTest::newRow("error text") << "####" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("blanks are no number") << " 5" << 0.0;
}

void TestCalculatorEngine::parsing() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(CalculatorEngine::parseDisplay(text), value);
}

void TestCalculatorEngine::commaLocaleChangesNothing() {
    const QLocale old;
    // The German locale uses a decimal comma, so this checks that the engine neither shows nor
    // reads the locale's separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CalculatorEngine e;
    const QString shown = run(e, QStringLiteral("1 ÷ 4 ="));
    // This continues on the same engine: the shown 0.25 times 1.5 gives 0.375.
    const QString doubled = run(e, QStringLiteral("× 1 . 5 ="));
    // The old default is restored before the comparisons, because a failing QCOMPARE returns at
    // once and would otherwise leave the German locale in place for later slots.
    QLocale::setDefault(old);
    QCOMPARE(shown, QStringLiteral("0.25"));
    QCOMPARE(doubled, QStringLiteral("0.375"));
}

// The engine is tested without any widgets, so no GUI application is created.
QTEST_GUILESS_MAIN(TestCalculatorEngine)
#include "tst_calculatorengine.moc"

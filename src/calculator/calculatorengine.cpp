/*
 * A four-function calculator with memory, driven by key labels. The display text is the current
 * entry. A pending + or - waits in runningSum and a pending × or ÷ in runningProduct, so
 * multiplication binds tighter: a + or = first folds any pending product into the sum.
 * startNewEntry marks a shown result or operand, which the next digit replaces. press maps a label
 * to its action; a non-finite result, a negative square root or a division by zero clears all
 * pending state and shows the error text, while the memory register survives.
 */
#include "calculator/calculatorengine.h"

#include <QDebug>
#include <QRegularExpression>

#include <cmath>

// press matches keys by these exact strings, so a button's text must equal one of them.
const QString CalculatorEngine::labelSign = QStringLiteral("\u00b1");
const QString CalculatorEngine::labelBack = QStringLiteral("Back");
const QString CalculatorEngine::labelClearEntry = QStringLiteral("CE");
const QString CalculatorEngine::labelClearAll = QStringLiteral("C");
const QString CalculatorEngine::labelDivide = QStringLiteral("\u00f7");
const QString CalculatorEngine::labelTimes = QStringLiteral("\u00d7");
const QString CalculatorEngine::labelMinus = QStringLiteral("-");
const QString CalculatorEngine::labelPlus = QStringLiteral("+");
const QString CalculatorEngine::labelSqrt = QStringLiteral("Sqrt");
const QString CalculatorEngine::labelSquare = QStringLiteral("x\u00b2");
const QString CalculatorEngine::labelReciprocal = QStringLiteral("1/x");
const QString CalculatorEngine::labelEquals = QStringLiteral("=");
const QString CalculatorEngine::labelMemoryClear = QStringLiteral("MC");
const QString CalculatorEngine::labelMemoryRead = QStringLiteral("MR");
const QString CalculatorEngine::labelMemorySet = QStringLiteral("MS");
const QString CalculatorEngine::labelMemoryAdd = QStringLiteral("MP");
const QString CalculatorEngine::labelPoint = QStringLiteral(".");

namespace {

// parseDisplay rejects this text and reads it as 0.
const QString kErrorText = QStringLiteral("####");

} // namespace

QString CalculatorEngine::formatNumber(double v) {
    if (!std::isfinite(v)) return kErrorText;
    if (v == 0) return QStringLiteral("0"); // also -0, which would read "-0"
    // Six significant digits: 1/3 shows 0.333333 and 1234567 shows 1.23457e+06.
    return QString::number(v, 'g', 6);
}

double CalculatorEngine::parseDisplay(const QString& s) {
    // Strict: toDouble alone would also take blanks, "inf" and "nan".
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(s).hasMatch()) return 0;
    bool ok = false;
    const double v = s.toDouble(&ok);
    // A matching text whose conversion fails or is not finite, such as 1e999, still reads 0.
    return ok && std::isfinite(v) ? v : 0;
}

void CalculatorEngine::setDisplay(const QString& s) {
    // Keeps the first kDisplayLimit characters; a longer text loses its tail.
    text = s.left(kDisplayLimit);
}

bool CalculatorEngine::showNumber(double v) {
    if (!std::isfinite(v)) {
        showError();
        return false;
    }
    setDisplay(formatNumber(v));
    return true;
}

void CalculatorEngine::showError() {
    // Clears both pending operations and the running values; memoryValue is not touched.
    clearAll();
    text = kErrorText;
}

// With no pending operation the sum is left as it is; the result is always true.
bool CalculatorEngine::applyAdditive(double operand, AddOp op) {
    if (op == AddOp::Plus) runningSum += operand;
    if (op == AddOp::Minus) runningSum -= operand;
    return true;
}

bool CalculatorEngine::applyMultiplicative(double operand, MulOp op) {
    if (op == MulOp::Times) runningProduct *= operand;
    if (op == MulOp::Divide) {
        // Division by zero leaves the product unchanged and reports failure, which the callers
        // turn into the error display.
        if (operand == 0) return false;
        runningProduct /= operand;
    }
    return true;
}

void CalculatorEngine::digit(int d) {
    if (d < 0 || d > 9) return;
    // A zero typed on a lone 0 is dropped, so no leading zeros build up.
    if (text == QLatin1String("0") && d == 0) return;
    if (startNewEntry) {
        text.clear();
        startNewEntry = false;
    }
    setDisplay(text + QString::number(d));
}

void CalculatorEngine::point() {
    // After an operator or a result, the point starts a fresh 0. entry.
    if (startNewEntry) setDisplay(QStringLiteral("0"));
    if (!text.contains(QLatin1Char('.'))) setDisplay(text + QLatin1Char('.'));
    startNewEntry = false;
}

void CalculatorEngine::changeSign() {
    const double v = value();
    // Zero keeps its text, so no -0 appears.
    if (v > 0) {
        // A full display has no room for the sign; cutting the last digit would change the number.
        if (text.size() >= kDisplayLimit) {
            qDebug("calculator: no room for the sign");
            return;
        }
        setDisplay(QLatin1Char('-') + text);
    } else if (v < 0) {
        // Dropping the first character removes the minus sign.
        setDisplay(text.mid(1));
    }
}

void CalculatorEngine::backspace() {
    // A shown result cannot be edited; emptying the entry leaves 0 and starts a new one.
    if (startNewEntry) return;
    text.chop(1);
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        startNewEntry = true;
    }
}

void CalculatorEngine::clearEntry() {
    // Only an entry being typed is cleared; pending operations stay.
    if (startNewEntry) return;
    text = QStringLiteral("0");
    startNewEntry = true;
}

void CalculatorEngine::clearAll() {
    runningSum = 0;
    runningProduct = 0;
    pendingAddOp = AddOp::None;
    pendingMulOp = MulOp::None;
    text = QStringLiteral("0");
    startNewEntry = true;
}

void CalculatorEngine::unary(Unary op) {
    const double v = value();
    double result = 0;
    switch (op) {
    case Unary::Sqrt:
        if (v < 0) {
            showError();
            return;
        }
        result = std::sqrt(v);
        break;
    case Unary::Square:
        result = v * v;
        break;
    case Unary::Reciprocal:
        if (v == 0) {
            showError();
            return;
        }
        result = 1.0 / v;
        break;
    }
    if (!showNumber(result)) return;
    startNewEntry = true;
}

// Example 2 + 3 × 4 +: at the second +, the pending × gives 3 × 4 = 12, which is shown. The
// pending + then gives 2 + 12 = 14, which is shown, and + waits again.
void CalculatorEngine::additive(AddOp op) {
    double v = value();
    if (pendingMulOp != MulOp::None) {
        if (!applyMultiplicative(v, pendingMulOp)) {
            showError();
            return;
        }
        if (!showNumber(runningProduct)) return;
        v = runningProduct;
        runningProduct = 0;
        pendingMulOp = MulOp::None;
    }
    if (pendingAddOp != AddOp::None) {
        applyAdditive(v, pendingAddOp);
        if (!showNumber(runningSum)) return;
    } else {
        // With no + or - pending, the entry, or the product just folded, becomes the sum.
        runningSum = v;
    }
    pendingAddOp = op;
    startNewEntry = true;
}

// The pending sum is left alone here, so in 2 + 3 × the 2 still waits for the product.
void CalculatorEngine::multiplicative(MulOp op) {
    const double v = value();
    if (pendingMulOp != MulOp::None) {
        if (!applyMultiplicative(v, pendingMulOp)) {
            showError();
            return;
        }
        // Chained products show as they go: 3 × 4 × shows 12.
        if (!showNumber(runningProduct)) return;
    } else {
        runningProduct = v;
    }
    pendingMulOp = op;
    startNewEntry = true;
}

// 2 + 3 × 4 = folds the product 12 into the sum and shows 14; both running values end at 0.
void CalculatorEngine::equals() {
    double v = value();
    if (pendingMulOp != MulOp::None) {
        if (!applyMultiplicative(v, pendingMulOp)) {
            showError();
            return;
        }
        v = runningProduct;
        runningProduct = 0;
        pendingMulOp = MulOp::None;
    }
    if (pendingAddOp != AddOp::None) {
        applyAdditive(v, pendingAddOp);
        pendingAddOp = AddOp::None;
        v = runningSum;
    } else {
        runningSum = v;
    }
    if (!showNumber(v)) return;
    runningSum = 0;
    startNewEntry = true;
}

void CalculatorEngine::clearMemory() {
    memoryValue = 0;
}

void CalculatorEngine::readMemory() {
    if (!showNumber(memoryValue)) return;
    startNewEntry = true;
}

void CalculatorEngine::setMemory() {
    // equals runs first, so pending operations finish and memory takes the final result.
    equals();
    memoryValue = value();
}

void CalculatorEngine::addToMemory() {
    equals();
    const double sum = memoryValue + value();
    // The register stays a number: an overflowing sum keeps the old memory.
    if (std::isfinite(sum))
        memoryValue = sum;
    else
        qDebug("calculator: memory overflow, memory kept");
}

bool CalculatorEngine::press(const QString& label) {
    // Only ASCII digits are typed here; digits of other scripts fall through to the table and,
    // matching no label, return false.
    if (label.size() == 1 && label[0].isDigit() && label[0].unicode() < 128) {
        digit(label[0].unicode() - '0');
        return true;
    }
    struct Key {
        const QString* label;
        void (*act)(CalculatorEngine&);
    };
    // Built once; each row points at a static label, compared by value.
    static const Key keys[] = {
        {&labelPoint, [](CalculatorEngine& e) { e.point(); }},
        {&labelSign, [](CalculatorEngine& e) { e.changeSign(); }},
        {&labelBack, [](CalculatorEngine& e) { e.backspace(); }},
        {&labelClearEntry, [](CalculatorEngine& e) { e.clearEntry(); }},
        {&labelClearAll, [](CalculatorEngine& e) { e.clearAll(); }},
        {&labelDivide, [](CalculatorEngine& e) { e.multiplicative(MulOp::Divide); }},
        {&labelTimes, [](CalculatorEngine& e) { e.multiplicative(MulOp::Times); }},
        {&labelMinus, [](CalculatorEngine& e) { e.additive(AddOp::Minus); }},
        {&labelPlus, [](CalculatorEngine& e) { e.additive(AddOp::Plus); }},
        {&labelSqrt, [](CalculatorEngine& e) { e.unary(Unary::Sqrt); }},
        {&labelSquare, [](CalculatorEngine& e) { e.unary(Unary::Square); }},
        {&labelReciprocal, [](CalculatorEngine& e) { e.unary(Unary::Reciprocal); }},
        {&labelEquals, [](CalculatorEngine& e) { e.equals(); }},
        {&labelMemoryClear, [](CalculatorEngine& e) { e.clearMemory(); }},
        {&labelMemoryRead, [](CalculatorEngine& e) { e.readMemory(); }},
        {&labelMemorySet, [](CalculatorEngine& e) { e.setMemory(); }},
        {&labelMemoryAdd, [](CalculatorEngine& e) { e.addToMemory(); }},
    };
    for (const Key& k : keys) {
        if (*k.label == label) {
            k.act(*this);
            return true;
        }
    }
    // An unknown label changes nothing.
    return false;
}

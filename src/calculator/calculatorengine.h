#pragma once
// The calculator's arithmetic and display text, free of widgets: two precedence levels
// (multiply and divide before add and subtract, each folded left to right as the operator
// keys are pressed), the unary keys, the memory register and the error display "####".
// The dialog only maps its keys onto these calls and copies display() to its line edit.

#include <QString>

class CalculatorEngine {
  public:
    enum class AddOp { None, Plus, Minus };
    enum class MulOp { None, Times, Divide };
    enum class Unary { Sqrt, Square, Reciprocal };

    static constexpr int kDisplayLimit = 15;

    // Keys by what they do.
    void digit(int d);
    void point();
    void changeSign();
    void backspace();
    void clearEntry();
    void clearAll();
    void additive(AddOp op);
    void multiplicative(MulOp op);
    void unary(Unary op);
    void equals();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();

    // Keys by their labels ("7", ".", "±", "Back", "CE", "C", "÷", "×", "-", "+", "Sqrt", "x²",
    // "1/x", "=", "MC", "MR", "MS", "MP"); false for a label that is no key.
    bool press(const QString& label);

    const QString& display() const { return text; }
    bool startsNewEntry() const { return startNewEntry; }
    double memory() const { return memoryValue; }
    AddOp pendingAdditive() const { return pendingAddOp; }
    MulOp pendingMultiplicative() const { return pendingMulOp; }

    // The display form of a number: 6 significant digits, shortest of fixed and exponent
    // notation, "." whatever the locale; "0" for either zero; "####" when not finite.
    static QString formatNumber(double value);
    // The number a display text stands for: optional "-", digits, optional point, optional
    // exponent, C locale; anything else (empty, "-", "####") is 0.
    static double parseDisplay(const QString& text);

    // The key labels.
    static const QString labelSign, labelBack, labelClearEntry, labelClearAll, labelDivide, labelTimes,
        labelMinus, labelPlus, labelSqrt, labelSquare, labelReciprocal, labelEquals, labelMemoryClear,
        labelMemoryRead, labelMemorySet, labelMemoryAdd, labelPoint;

  private:
    double value() const { return parseDisplay(text); }
    void setDisplay(const QString& s);
    // Shows a result; a value that is not finite is an error instead. False on error.
    bool showNumber(double v);
    void showError();
    bool applyAdditive(double operand, AddOp op);
    bool applyMultiplicative(double operand, MulOp op);

    QString text;              // empty until the first key
    bool startNewEntry = true; // the next digit or point begins a new number
    double memoryValue = 0;
    double runningSum = 0;
    double runningProduct = 0;
    AddOp pendingAddOp = AddOp::None;
    MulOp pendingMulOp = MulOp::None;
};

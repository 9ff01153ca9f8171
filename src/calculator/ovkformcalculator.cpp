/*
 * Builds the calculator dialog around a CalculatorEngine and passes each key press on to it. The
 * constructor labels the buttons with the engine's label constants, connects the pressed signal of
 * each listed key to its slot, and builds the keypad's neighbour table for moving between keys.
 * Digit and operator keys go through pressSender, which hands the button's text to the engine's
 * press, so those buttons must show exactly the engine labels. The other keys call their engine
 * method directly. After every key except MC, the engine's display text is copied into the
 * read-only line edit.
 */
#include "calculator/ovkformcalculator.h"

#include "widgets/sharedstyles.h"

#include <QKeyEvent>

namespace {

using Slot = void (ovkFormCalculator::*)();

} // namespace

ovkFormCalculator::ovkFormCalculator(QWidget* parent, Qt::WindowFlags)
    : SystemDialog(parent, {buttonOutsetStyle, buttonOutsetStyle, false}) {
    // setupUi creates the pushButton and lineEdit members that the rest of the constructor uses,
    // so it has to come first.
    setupUi(this);
    resultDisplay = lineEditResult;
    resultDisplay->setReadOnly(true);
    resultDisplay->setAlignment(Qt::AlignRight);
    // The line edit then refuses text longer than kDisplayLimit (15) characters.
    resultDisplay->setMaxLength(CalculatorEngine::kDisplayLimit);

    using E = CalculatorEngine;
    // Each row pairs an engine key's button with the label to put on it and the slot its press
    // runs.
    struct Key {
        QPushButton* button;
        const QString* label; // null: the digit the form shows
        Slot slot;
    };
    // Close has no row here, so it gets neither a label nor a pressed connection from this loop.
    const Key keys[] = {
        {pushButtonD0, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD1, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD2, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD3, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD4, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD5, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD6, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD7, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD8, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonD9, nullptr, &ovkFormCalculator::digitClicked},
        {pushButtonPoint, &E::labelPoint, &ovkFormCalculator::pointClicked},
        {pushButtonSign, &E::labelSign, &ovkFormCalculator::changeSignClicked},
        {pushButtonBack, &E::labelBack, &ovkFormCalculator::backspaceClicked},
        {pushButtonCE, &E::labelClearEntry, &ovkFormCalculator::clear},
        {pushButtonC, &E::labelClearAll, &ovkFormCalculator::on_pushButtonC_clicked},
        {pushButtonDiv, &E::labelDivide, &ovkFormCalculator::multiplicativeOperatorClicked},
        {pushButtonMul, &E::labelTimes, &ovkFormCalculator::multiplicativeOperatorClicked},
        {pushButtonMinus, &E::labelMinus, &ovkFormCalculator::additiveOperatorClicked},
        {pushButtonPlus, &E::labelPlus, &ovkFormCalculator::additiveOperatorClicked},
        {pushButtonSqrt, &E::labelSqrt, &ovkFormCalculator::unaryOperatorClicked},
        {pushButtonPower, &E::labelSquare, &ovkFormCalculator::unaryOperatorClicked},
        {pushButtonReciprocal, &E::labelReciprocal, &ovkFormCalculator::unaryOperatorClicked},
        {pushButtonEqual, &E::labelEquals, &ovkFormCalculator::equalClicked},
        {pushButtonMC, &E::labelMemoryClear, &ovkFormCalculator::clearMemory},
        {pushButtonMR, &E::labelMemoryRead, &ovkFormCalculator::readMemory},
        {pushButtonMS, &E::labelMemorySet, &ovkFormCalculator::setMemory},
        {pushButtonMP, &E::labelMemoryAdd, &ovkFormCalculator::addToMemory},
    };
    for (const Key& k : keys) {
        // Digits keep the text set in the form. Every other key takes the engine's label, and that
        // text is what pressSender later hands to CalculatorEngine::press.
        if (k.label) k.button->setText(*k.label);
        // The keys act when the button goes down, as the instrument's do.
        connect(k.button, &QPushButton::pressed, this, k.slot);
    }
    setButtonPicture(pushButtonClose, "279.bmp");
    move(62, 38);

    // Keypad neighbours: the top row, the four six-key rows and Close.
    QPushButton* const top[3] = {pushButtonBack, pushButtonCE, pushButtonC};
    // The grid's rows and columns match the keypad's layout, so the neighbours of grid[r][c] are
    // grid[r±1][c] and grid[r][c±1].
    QPushButton* const grid[4][6] = {
        {pushButtonMC, pushButtonD7, pushButtonD8, pushButtonD9, pushButtonDiv, pushButtonSqrt},
        {pushButtonMR, pushButtonD4, pushButtonD5, pushButtonD6, pushButtonMul, pushButtonPower},
        {pushButtonMS, pushButtonD1, pushButtonD2, pushButtonD3, pushButtonMinus, pushButtonReciprocal},
        {pushButtonMP, pushButtonD0, pushButtonSign, pushButtonPoint, pushButtonPlus, pushButtonEqual},
    };
    // Each entry lists the key, then its neighbours above, below, left and right, with null where
    // there is none.
    std::vector<NavEntry> nav;
    // The top row has nothing above it and MC below all three keys; for example, CE has Back on
    // its left and C on its right.
    for (int c = 0; c < 3; ++c)
        nav.push_back(
            {top[c], nullptr, pushButtonMC, c > 0 ? top[c - 1] : nullptr, c < 2 ? top[c + 1] : nullptr});
    // Nothing wraps around: row 0 looks up to Back and row 3 looks down to Close. For example, D5
    // (grid[1][2]) gets D8 above, D2 below, D4 on the left and D6 on the right.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            nav.push_back({grid[r][c], r == 0 ? pushButtonBack : grid[r - 1][c],
                           r == 3 ? pushButtonClose : grid[r + 1][c], c > 0 ? grid[r][c - 1] : nullptr,
                           c < 5 ? grid[r][c + 1] : nullptr});
    // Close links only upward, to Equal, and has nothing below or beside it.
    nav.push_back({pushButtonClose, pushButtonEqual, nullptr, nullptr, nullptr});
    keypad().setTable(std::move(nav));
    setHighlightStart(pushButtonClose);
}

// Searches the child buttons by their current text and returns the first match in findChildren
// order. Close is skipped, so a label equal to its text never yields Close.
QPushButton* ovkFormCalculator::keyFor(const QString& label) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b != pushButtonClose && b->text() == label) return b;
    return nullptr;
}

void ovkFormCalculator::showText(const QString& text) {
    resultDisplay->setText(text);
}

void ovkFormCalculator::pressSender() {
    // sender() is null when the slot is called directly rather than by a signal, and the cast is
    // null when the sender is not a QPushButton; in either case nothing happens.
    auto* key = qobject_cast<QPushButton*>(sender());
    if (!key) return;
    keypad().follow(key);
    // The bool that press returns is ignored, and the display is refreshed either way.
    calc.press(key->text());
    showText(calc.display());
}

// These four slots share one body, and the engine tells the keys apart only by the button's text.
void ovkFormCalculator::digitClicked() {
    pressSender();
}
void ovkFormCalculator::unaryOperatorClicked() {
    pressSender();
}
void ovkFormCalculator::additiveOperatorClicked() {
    pressSender();
}
void ovkFormCalculator::multiplicativeOperatorClicked() {
    pressSender();
}
void ovkFormCalculator::equalClicked() {
    // Keys with their own slot follow their fixed button and call the engine method directly,
    // without going through the label.
    keypad().follow(pushButtonEqual);
    calc.equals();
    showText(calc.display());
}
void ovkFormCalculator::pointClicked() {
    keypad().follow(pushButtonPoint);
    calc.point();
    showText(calc.display());
}
void ovkFormCalculator::changeSignClicked() {
    keypad().follow(pushButtonSign);
    calc.changeSign();
    showText(calc.display());
}
void ovkFormCalculator::backspaceClicked() {
    keypad().follow(pushButtonBack);
    calc.backspace();
    showText(calc.display());
}
void ovkFormCalculator::clear() {
    keypad().follow(pushButtonCE);
    calc.clearEntry();
    showText(calc.display());
}
void ovkFormCalculator::clearAll() {
    keypad().follow(pushButtonC);
    calc.clearAll();
    showText(calc.display());
}
void ovkFormCalculator::clearMemory() {
    keypad().follow(pushButtonMC);
    // The memory register is not shown on the display, so nothing is redrawn here.
    calc.clearMemory();
}
void ovkFormCalculator::readMemory() {
    keypad().follow(pushButtonMR);
    calc.readMemory();
    showText(calc.display());
}
void ovkFormCalculator::setMemory() {
    keypad().follow(pushButtonMS);
    calc.setMemory();
    showText(calc.display());
}
void ovkFormCalculator::addToMemory() {
    keypad().follow(pushButtonMP);
    calc.addToMemory();
    showText(calc.display());
}

void ovkFormCalculator::on_pushButtonClose_clicked() {
    close(); // a close is never an acceptance
}

void ovkFormCalculator::keyPressEvent(QKeyEvent* e) {
    // No keyboard key works here (Escape included); the main window already saw the press.
    e->accept();
}

#pragma once
// The calculator dialog of the measurement page's top bar. A thin shell over CalculatorEngine:
// each key calls the engine and the display shows its text. It sends nothing, stores nothing,
// has no Ok (so it is never accepted) and answers no keyboard key. One instance lives from its
// first opening to the end, so its display, pending operations and memory survive closing.

#include "calculator/calculatorengine.h"
#include "system/systemdialog.h"

#include "ui_formcalculator.h"

class QPushButton;

class ovkFormCalculator : public SystemDialog, public Ui_FormCalculator {
    Q_OBJECT
  public:
    // The flags are replaced by the frameless dialog's.
    ovkFormCalculator(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    const CalculatorEngine& engine() const { return calc; }
    // The key showing `label`, or null.
    QPushButton* keyFor(const QString& label) const;

  private slots:
    void digitClicked();
    void unaryOperatorClicked();
    void additiveOperatorClicked();
    void multiplicativeOperatorClicked();
    void equalClicked();
    void pointClicked();
    void changeSignClicked();
    void backspaceClicked();
    void clear();
    void clearAll();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();
    void on_pushButtonClose_clicked();
    void on_pushButtonC_clicked() { clearAll(); }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // Runs the key's label through the engine and shows the result.
    void pressSender();
    void showText(const QString& text);

    CalculatorEngine calc;
    QLineEdit* resultDisplay;
};

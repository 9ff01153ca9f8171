#pragma once
// A German LC_NUMERIC (decimal comma) for the tests that make sure numbers in files stay in
// the C locale. Machines without one installed get one built with localedef into a folder of
// its own; the locale in force before comes back when the object goes.

#include <QByteArray>
#include <QTemporaryDir>

class GermanNumericLocale {
  public:
    GermanNumericLocale();
    ~GermanNumericLocale();
    GermanNumericLocale(const GermanNumericLocale&) = delete;
    GermanNumericLocale& operator=(const GermanNumericLocale&) = delete;

    // True when the locale took effect: printf really writes 1.5 as "1,5".
    bool active() const { return inForce; }

  private:
    QByteArray before;
    QTemporaryDir built;
    bool inForce = false;
    bool setLocPath = false;
};

// SPDX-License-Identifier: MIT
// Number formatting (NumberFormat.h) at Qt's edge: QStrings, the user's decimal
// separator as Qt finds it, and the program's Exception for a pattern that does not fit.
#pragma once

#include <QString>

// The decimal separator of the user's settings (LC_ALL, LC_NUMERIC, LANG).
QString DecimalSeparator();

// Formats with the user's decimal separator.
QString Format(const QString &pattern, int value);
QString Format(const QString &pattern, long double value);

// The same with a given separator, for callers that know their locale.
QString Format(const QString &pattern, long double value, const QString &decimalSeparator);

// SPDX-License-Identifier: MIT
// printf-like patterns ("%d K", "%1.2f", "%1.0f ") with the rounding and decimal
// separator the readouts need: a value is first cut to 18 significant digits (rounded
// to nearest), then to the digits shown, rounding halves away from zero. So 3.625
// reads 3.63, where printf, rounding the binary value half-to-even, writes 3.62.
#pragma once

#include <QString>
#include <string>

// The decimal separator of the user's settings (LC_ALL, LC_NUMERIC, LANG).
QString DecimalSeparator();

// Formats with the user's decimal separator. A pattern holds one conversion, "%d" for
// the int overload or "%[width][.precision]f" for the long double one, among literal
// text ("%%" is a percent sign). A pattern that does not fit raises Exception.
QString Format(const QString &pattern, int value);
QString Format(const QString &pattern, long double value);

// The same with a given separator, for callers that know their locale.
QString Format(const QString &pattern, long double value, const QString &decimalSeparator);

// The rounding rule alone: fixed-point text with '.' and the given number of decimals.
std::string FixedPoint(long double value, int decimals);

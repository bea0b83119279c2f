// SPDX-License-Identifier: MIT
// printf-like patterns ("%d K", "%1.2f", "%1.0f ") with the rounding and decimal
// separator the readouts need: a value is first cut to 18 significant digits (rounded
// to nearest), then to the digits shown, rounding halves away from zero. So 3.625
// reads 3.63, where printf, rounding the binary value half-to-even, writes 3.62.
// Texts are UTF-8, as every toolkit takes them at its edge; the user's decimal separator
// is the toolkit's to find.
#pragma once

#include <stdexcept>
#include <string>

// A pattern that does not fit its argument; the message names the pattern.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A pattern holds one conversion, "%d" for the int overload or "%[width][.precision]f"
// for the long double one, among literal text ("%%" is a percent sign). A pattern that
// does not fit raises FormatError.
std::string Format(const std::string &pattern, int value);
std::string Format(const std::string &pattern, long double value, const std::string &decimalSeparator);

// The rounding rule alone: fixed-point text with '.' and the given number of decimals.
std::string FixedPoint(long double value, int decimals);

// SPDX-License-Identifier: MIT
#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Turns numbers into text by patterns with a single conversion. Both Format overloads have Parse
// split the pattern into literal text, width, precision and type, check the type letter
// themselves, and let Assemble pad the number on the left and join the parts. The long double
// overload takes its digits from FixedPoint, which rounds on a string of decimal digits.
const int SignificantDigits = 18;

struct Conversion
{
    std::string prefix;
    std::string suffix;
    int width = 0;
    int precision = -1;
    char type = 0;
};

[[noreturn]] void ThrowBadPattern(const std::string &pattern)
{
    throw FormatError("Formát '" + pattern + "' je neplatný nebo neodpovídá argumentu");
}

// Copies the range with each "%%" as one '%'. The range must come from SkipLiteral, which passes a
// '%' only as half of a pair.
std::string Literal(const std::string &pattern, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += pattern[i];
        if (pattern[i] == '%')
            ++i; // "%%"
    }
    return text;
}

std::size_t SkipLiteral(const std::string &pattern, std::size_t i)
{
    while (i < pattern.size()) {
        if (pattern[i] == '%') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
                i += 2;
                continue;
            }
            break;
        }
        ++i;
    }
    return i;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives 0 where there are no digits, so "%.f" means no decimals. Reading stops once n reaches
// 1000, which rules out overflow: "%12345d" reads 1234, then '5' becomes the type and Format
// rejects it.
int ReadNumber(const std::string &pattern, std::size_t &i)
{
    int n = 0;
    while (i < pattern.size() && IsDigit(pattern[i]) && n < 1000)
        n = n * 10 + (pattern[i++] - '0');
    return n;
}

Conversion Parse(const std::string &pattern)
{
    Conversion c;
    std::size_t i = SkipLiteral(pattern, 0);
    if (i >= pattern.size())
        ThrowBadPattern(pattern);
    c.prefix = Literal(pattern, 0, i);
    ++i;
    c.width = ReadNumber(pattern, i);
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        c.precision = ReadNumber(pattern, i);
    }
    if (i >= pattern.size())
        ThrowBadPattern(pattern);
    c.type = pattern[i++];
    const std::size_t end = SkipLiteral(pattern, i);
    if (end != pattern.size())
        ThrowBadPattern(pattern); // a second conversion has no argument
    c.suffix = Literal(pattern, i, end);
    return c;
}

// The width counts characters as the toolkits do, in UTF-16 units: a character beyond
// the Basic Multilingual Plane (four bytes in UTF-8) takes two.
int Utf16Length(const std::string &text)
{
    int length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xc0) != 0x80)
            length += byte >= 0xf0 ? 2 : 1;
    }
    return length;
}

std::string Assemble(const Conversion &c, const std::string &number)
{
    const int padding = c.width - Utf16Length(number);
    return c.prefix + std::string(static_cast<std::size_t>(padding > 0 ? padding : 0), ' ') + number + c.suffix;
}

} // namespace
// Takes 18 significant digits in scientific form, cuts them at the last decimal shown and rounds
// by the first digit dropped. For 3.625 with 2 decimals, keep is 3 and the digit there is '5', so
// "362" becomes "363" and the text 3.63.
std::string FixedPoint(long double value, int decimals)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    char buf[64];
    const auto [end, ec]
        = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, SignificantDigits - 1);
    (void)ec; // 64 bytes hold any long double at this precision
    *end = '\0';
    // buf is "d.ddddddddddddddddde[+-]xx": pull out the digits and the exponent.
    std::string digits;
    const char *p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    // p stands on the 'e'; atoi reads the signed exponent up to the '\0' written at end.
    const int exponent = std::atoi(p + 1);

    // Zero or negative for values below 1: 0.05 has exponent -2, so integerDigits is -1, one zero
    // between the point and the first digit.
    int integerDigits = exponent + 1;
    const int keep = integerDigits + decimals;
    // The first significant digit lies beyond even the rounding digit, so the result is zero:
    // 0.001 with 1 decimal gives keep -1.
    if (keep < 0) {
        digits.assign(1, '0');
        integerDigits = 1;
    } else if (keep < static_cast<int>(digits.size())) {
        // keep may be 0, leaving no digits but still rounding: 0.07 with 1 decimal drops the '7',
        // and the carry below makes it 0.1.
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // The carry ran through all nines: 9.996 with 2 decimals goes from "999" to "000"
                // to "1000", and the extra integer digit makes it 10.00.
                digits.insert(digits.begin(), '1');
                ++integerDigits;
            }
        }
    }
    // Shift the digit string so that it holds exactly integerDigits + decimals digits.
    if (integerDigits <= 0) {
        digits.insert(0, 1 - integerDigits, '0');
        integerDigits = 1;
    }
    // Places past the 18 significant digits are filled with zeros, not with digits of the binary
    // value.
    digits.resize(integerDigits + decimals, '0');

    std::string text = digits.substr(0, integerDigits);
    const std::size_t firstNonZero = text.find_first_not_of('0');
    text = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
    if (decimals > 0)
        text += '.' + digits.substr(integerDigits);

    // Tested after rounding, so that -0.004 with 2 decimals reads 0.00, without a sign.
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (negative && !allZero)
        text.insert(text.begin(), '-');
    return text;
}

std::string Format(const std::string &pattern, long double value, const std::string &decimalSeparator)
{
    const Conversion c = Parse(pattern);
    if (c.type != 'f')
        ThrowBadPattern(pattern);
    // A pattern without a precision shows two decimals, unlike printf's six.
    std::string number = FixedPoint(value, c.precision < 0 ? 2 : c.precision);
    const std::size_t point = number.find('.');
    if (point != std::string::npos)
        number.replace(point, 1, decimalSeparator);
    return Assemble(c, number);
}

std::string Format(const std::string &pattern, int value)
{
    const Conversion c = Parse(pattern);
    if (c.type != 'd')
        ThrowBadPattern(pattern);
    return Assemble(c, std::to_string(value));
}

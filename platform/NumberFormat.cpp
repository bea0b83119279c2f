// SPDX-License-Identifier: MIT
#include "NumberFormat.h"

#include "Exception.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

const int SignificantDigits = 18;

struct Conversion
{
    QString prefix;
    QString suffix;
    int width = 0;
    int precision = -1;
    QChar type;
};

[[noreturn]] void ThrowBadPattern(const QString &pattern)
{
    throw Exception(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(pattern));
}

QString Literal(const QString &pattern, int from, int to)
{
    QString text = pattern.mid(from, to - from);
    text.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return text;
}

int SkipLiteral(const QString &pattern, int i)
{
    while (i < pattern.size()) {
        if (pattern[i] == QLatin1Char('%')) {
            if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('%')) {
                i += 2;
                continue;
            }
            break;
        }
        ++i;
    }
    return i;
}

int ReadNumber(const QString &pattern, int &i)
{
    int n = 0;
    while (i < pattern.size() && pattern[i].isDigit() && n < 1000)
        n = n * 10 + pattern[i++].digitValue();
    return n;
}

Conversion Parse(const QString &pattern)
{
    Conversion c;
    int i = SkipLiteral(pattern, 0);
    if (i >= pattern.size())
        ThrowBadPattern(pattern);
    c.prefix = Literal(pattern, 0, i);
    ++i;
    c.width = ReadNumber(pattern, i);
    if (i < pattern.size() && pattern[i] == QLatin1Char('.')) {
        ++i;
        c.precision = ReadNumber(pattern, i);
    }
    if (i >= pattern.size())
        ThrowBadPattern(pattern);
    c.type = pattern[i++];
    const int end = SkipLiteral(pattern, i);
    if (end != pattern.size())
        ThrowBadPattern(pattern); // a second conversion has no argument
    c.suffix = Literal(pattern, i, end);
    return c;
}

QString Assemble(const Conversion &c, const QString &number)
{
    return c.prefix + number.rightJustified(c.width, QLatin1Char(' ')) + c.suffix;
}

} // namespace

QString DecimalSeparator()
{
    static const QString separator = QLocale::system().decimalPoint();
    return separator;
}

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
    const int exponent = std::atoi(p + 1);

    int integerDigits = exponent + 1;
    const int keep = integerDigits + decimals;
    if (keep < 0) {
        digits.assign(1, '0');
        integerDigits = 1;
    } else if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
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
    digits.resize(integerDigits + decimals, '0');

    std::string text = digits.substr(0, integerDigits);
    const std::size_t firstNonZero = text.find_first_not_of('0');
    text = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
    if (decimals > 0)
        text += '.' + digits.substr(integerDigits);

    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (negative && !allZero)
        text.insert(text.begin(), '-');
    return text;
}

QString Format(const QString &pattern, long double value, const QString &decimalSeparator)
{
    const Conversion c = Parse(pattern);
    if (c.type != QLatin1Char('f'))
        ThrowBadPattern(pattern);
    QString number = QString::fromStdString(FixedPoint(value, c.precision < 0 ? 2 : c.precision));
    number.replace(QLatin1Char('.'), decimalSeparator);
    return Assemble(c, number);
}

QString Format(const QString &pattern, long double value)
{
    return Format(pattern, value, DecimalSeparator());
}

QString Format(const QString &pattern, int value)
{
    const Conversion c = Parse(pattern);
    if (c.type != QLatin1Char('d'))
        ThrowBadPattern(pattern);
    return Assemble(c, QString::number(value));
}

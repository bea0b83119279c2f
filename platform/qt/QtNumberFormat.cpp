// SPDX-License-Identifier: MIT
#include "QtNumberFormat.h"

#include "Exception.h"
#include "NumberFormat.h"
#include "UserNumberFormat.h"

#include <QLocale>

namespace {

// Whatever escapes a handler is shown by the error display, which knows the program's
// own Exception.
template <typename Formatting> std::string Formatted(Formatting formatting)
{
    try {
        return formatting();
    } catch (const FormatError &error) {
        throw Exception(error.what());
    }
}

} // namespace

QString DecimalSeparator()
{
    static const QString separator = QLocale::system().decimalPoint();
    return separator;
}

QString Format(const QString &pattern, long double value, const QString &decimalSeparator)
{
    return QString::fromStdString(
        Formatted([&] { return Format(pattern.toStdString(), value, decimalSeparator.toStdString()); }));
}

QString Format(const QString &pattern, long double value)
{
    return Format(pattern, value, DecimalSeparator());
}

QString Format(const QString &pattern, int value)
{
    return QString::fromStdString(Formatted([&] { return Format(pattern.toStdString(), value); }));
}

std::string FormatForUser(const std::string &pattern, int value)
{
    return Formatted([&] { return Format(pattern, value); });
}

std::string FormatForUser(const std::string &pattern, long double value)
{
    static const std::string separator = DecimalSeparator().toStdString();
    return Formatted([&] { return Format(pattern, value, separator); });
}

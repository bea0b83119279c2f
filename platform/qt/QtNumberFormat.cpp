// SPDX-License-Identifier: MIT
#include "QtNumberFormat.h"

#include "FormatForUser.h"
#include "UserNumberFormat.h"

#include <QLocale>

// Wraps the std::string Format in FormattedForUser, converting QString patterns and results on the
// way; the decimal separator is read from the system locale once, at first use, so a later locale
// change has no effect.
QString DecimalSeparator()
{
    static const QString separator = QLocale::system().decimalPoint();
    return separator;
}

QString Format(const QString &pattern, long double value, const QString &decimalSeparator)
{
    // The std::string arguments pick the other Format overload, so this does not call itself.
    return QString::fromStdString(
        FormattedForUser([&] { return Format(pattern.toStdString(), value, decimalSeparator.toStdString()); }));
}

QString Format(const QString &pattern, long double value)
{
    return Format(pattern, value, DecimalSeparator());
}

QString Format(const QString &pattern, int value)
{
    return QString::fromStdString(FormattedForUser([&] { return Format(pattern.toStdString(), value); }));
}

std::string FormatForUser(const std::string &pattern, int value)
{
    return FormattedForUser([&] { return Format(pattern, value); });
}

std::string FormatForUser(const std::string &pattern, long double value)
{
    // Converted to std::string once, not on each call.
    static const std::string separator = DecimalSeparator().toStdString();
    return FormattedForUser([&] { return Format(pattern, value, separator); });
}

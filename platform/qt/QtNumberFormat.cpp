// SPDX-License-Identifier: MIT
#include "QtNumberFormat.h"

#include "Exception.h"
#include "NumberFormat.h"

#include <QLocale>

namespace {

// Whatever escapes a handler is shown by the error display, which knows the program's
// own Exception.
template <typename Formatting> QString Formatted(Formatting formatting)
{
    try {
        return QString::fromStdString(formatting());
    } catch (const FormatError &error) {
        throw Exception(QString::fromUtf8(error.what()));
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
    return Formatted([&] { return Format(pattern.toStdString(), value, decimalSeparator.toStdString()); });
}

QString Format(const QString &pattern, long double value)
{
    return Format(pattern, value, DecimalSeparator());
}

QString Format(const QString &pattern, int value)
{
    return Formatted([&] { return Format(pattern.toStdString(), value); });
}

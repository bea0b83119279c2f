// SPDX-License-Identifier: MIT
#include "DesktopScale.h"

#include "DesktopDpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

double FittingScale(double desktopScale, QSize designed, QSize workArea)
{
    // QSize counts as empty when either side is zero or negative, so the whole-scale rule only
    // gets sizes with an area.
    if (designed.isEmpty() || workArea.isEmpty())
        return 1;
    return FittingWholeScale(desktopScale, designed.width(), designed.height(), workArea.width(), workArea.height());
}

double ShrinkingScale(QSize designed, QSize workArea)
{
    return qMin(1.0, WindowScale(1, designed.width(), designed.height(), workArea.width(), workArea.height()));
}

double WindowScale(double desktopScale, QSize designed, QSize workArea)
{
    return WindowScale(desktopScale, designed.width(), designed.height(), workArea.width(), workArea.height());
}

namespace {

std::optional<double> PositiveNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value > 0 && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

ScaleVariables ReadScaleVariables(
    const QByteArray &scaleFactor, const QByteArray &screenFactors, const QByteArray &enableHighDpiScaling)
{
    ScaleVariables variables;
    variables.globalFactor = PositiveNumber(QString::fromLatin1(scaleFactor)).value_or(1.0);
    variables.screenFactors = QString::fromLocal8Bit(screenFactors);
    // Only "0" switches the dots per inch off; an unset variable reads as empty and leaves them
    // counting.
    variables.dotsPerInchCount = enableHighDpiScaling.trimmed() != "0";
    return variables;
}

// Only entries without a name advance the index: in "DP-1=2;1;3" the screen at index 1 gets 3,
// unless it is called DP-1. The first match decides, even when its number is unusable and the
// result is none.
std::optional<double> ScreenFactor(const QString &list, const QString &screenName, int screenIndex)
{
    const QStringList entries = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    int index = 0;
    for (const QString &entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            if (entry.left(equals).trimmed() == screenName)
                return PositiveNumber(entry.mid(equals + 1));
        } else if (index++ == screenIndex) {
            return PositiveNumber(entry);
        }
    }
    return std::nullopt;
}

double DesktopScale(const ScaleVariables &variables, double dotsPerInch, const QString &screenName, int screenIndex)
{
    const std::optional<double> own = ScreenFactor(variables.screenFactors, screenName, screenIndex);
    // With a global factor of 2 and 144 dots per inch, a screen without its own factor gets 2 *
    // 1.5 = 3; one listed with 1 gets 2.
    const double screenFactor = own ? *own : variables.dotsPerInchCount ? dotsPerInch / 96 : 1.0;
    return variables.globalFactor * screenFactor;
}

namespace {

// Empty until TakeOverDesktopScale has run; while it is, scales read as 1 and nothing is watched.
std::optional<ScaleVariables> takenOver;

} // namespace

void TakeOverDesktopScale()
{
    // Read before the lines below overwrite these variables; a second call would find the
    // session's values gone.
    takenOver = ReadScaleVariables(
        qgetenv("QT_SCALE_FACTOR"), qgetenv("QT_SCREEN_SCALE_FACTORS"), qgetenv("QT_ENABLE_HIGHDPI_SCALING"));
    // Qt's documented switches: no factor of its own from the screens, none from the
    // session. Qt rounds the factors it takes from the screens by another rule than the
    // ones from the variables, and cannot change them once it runs.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

double DesktopScaleOf(QScreen *screen)
{
    if (!takenOver || !screen || QGuiApplication::platformName() != QLatin1String("xcb"))
        return 1;
    return DesktopScale(*takenOver, DesktopDpi(), screen->name(), int(QGuiApplication::screens().indexOf(screen)));
}

void WatchDesktopScale(QObject *context, const std::function<void()> &changed)
{
    if (takenOver)
        WatchDesktopDpi(context, changed);
}

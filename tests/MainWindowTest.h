// SPDX-License-Identifier: MIT
// What the tests of the main window share: a fresh window for every test function, built
// (and shown, unless a test asks otherwise) as the program builds it, with the colour
// cycle at its start; the curve colours as the plot's raster holds them; the window's size,
// colour and the plot's place as the program has them; the decimal separator the
// environment should give; and the distance between a number and its unit.
// The window's widgets are reached through WidgetOf (the Qt headers below).
#pragma once

#include "ButtonWidget.h"
#include "CurveColors.h"
#include "FormWidget.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "Main.h"
#include "QtColors.h"
#include "QtRaster.h"
#include "ShapeWidget.h"
#include "StoredMainWindow.h"
#include "TrackBarWidget.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

const QRgb White = qRgb(255, 255, 255);
const QRgb Blue = ToQColor(CurveBlue).rgb();
const QRgb Red = ToQColor(CurveRed).rgb();
const QRgb Pink = ToQColor(CurvePink).rgb();
const QRgb Orange = ToQColor(CurveOrange).rgb();
const QRgb Green = ToQColor(CurveGreen).rgb();
const QColor WindowColor = ToQColor(MainWindowColor);

// From the stored layout (StoredMainWindow.h): call them in the tests' functions.
inline QRect PlotArea()
{
    return ToQRect(StoredPlot());
}
inline QSize WindowSize()
{
    return ToQRect(StoredWindow()).size();
}

// BB_DECIMAL_SEPARATOR, set by CTest to what the test's locale should give; else ".".
QString ExpectedDecimalSeparator();

// Pixels from the end of a label's text (trailing spaces left out) to where the next
// label begins: what the user sees between a number and its unit.
int GapBehindText(const TLabel *label, const TLabel *next);

class MainWindowTest : public QObject
{
    Q_OBJECT

protected:
    enum Showing { Shown, NotShown };
    explicit MainWindowTest(Showing showing = Shown) : showing_(showing) { }

    TForm1 *form = nullptr;

private slots:
    void init();
    void cleanup();

private:
    Showing showing_;
};

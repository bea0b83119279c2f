// SPDX-License-Identifier: MIT
// The spectrum plot: what "Start" and "Reset" leave on the raster and on screen.
#include "ButtonWidget.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "MainWindowTest.h"
#include "Spectrum.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QSet>
#include <QTest>

namespace {

// Pixels of the raster that are not white, with their colours.
QHash<QPoint, QRgb> CurvePixels(const QImage &raster)
{
    QHash<QPoint, QRgb> pixels;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if ((raster.pixel(x, y) & 0xffffff) != (White & 0xffffff))
                pixels.insert(QPoint(x, y), raster.pixel(x, y) | 0xff000000u);
    return pixels;
}

} // namespace

class PlotTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void preparedAtCreation();
    void curveFollowsTheSampling_data();
    void curveFollowsTheSampling();
    void onlyCurvesShowOnScreen();
    void colourCycle();
    void sameTemperatureTwice();
    void resetWipesOnlyThePlot();

private:
    QImage raster() { return WidgetOf(form->IMG)->Picture(); }
    void start(int kelvin);
};

void PlotTest::start(int kelvin)
{
    form->TrackBar1->SetPosition(kelvin);
    QTest::mouseClick(WidgetOf(form->Button1), Qt::LeftButton);
}

void PlotTest::preparedAtCreation()
{
    const QImage image = raster();
    QCOMPARE(image.size(), PlotArea().size());
    QVERIFY(CurvePixels(image).isEmpty());
    QVERIFY(form->IMG->Transparent());
    QCOMPARE(CurveColorIndex, 0);
}

void PlotTest::curveFollowsTheSampling_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("highestRow");
    QTest::newRow("300 K hugs the bottom") << 300 << 495;
    QTest::newRow("1500 K") << 1500 << 318;
    QTest::newRow("2000 K") << 2000 << 73;
}

void PlotTest::curveFollowsTheSampling()
{
    QFETCH(int, kelvin);
    QFETCH(int, highestRow);
    start(kelvin);
    const QHash<QPoint, QRgb> pixels = CurvePixels(raster());
    // Aliased: nothing but the pen's colour, no blended edges.
    for (const QRgb colour : pixels)
        QCOMPARE(colour, Blue);
    // Every point of the polyline lies on the curve (those below the raster are clipped).
    const QSize plot = PlotArea().size();
    const std::vector<PlotPoint> points = SpectrumPolyline(float(kelvin), plot.height());
    for (const PlotPoint &p : points)
        if (p.y() < plot.height())
            QVERIFY2(
                pixels.contains(QPoint(p.x(), p.y())), qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
    // The 3-pixel pen reaches one row above the highest point; the curve runs from x 5 to
    // 696, its round ends reaching at most one pixel further.
    int top = plot.height();
    int left = plot.width();
    int right = 0;
    for (auto it = pixels.cbegin(); it != pixels.cend(); ++it) {
        top = qMin(top, it.key().y());
        left = qMin(left, it.key().x());
        right = qMax(right, it.key().x());
    }
    QCOMPARE(top, highestRow - 1);
    QVERIFY2(left == 4 || left == 5, qPrintable(QString::number(left)));
    QVERIFY2(right == 696 || right == 697, qPrintable(QString::number(right)));
}

void PlotTest::onlyCurvesShowOnScreen()
{
    start(1500);
    const QImage shot = WidgetOf(form)->grab().toImage();
    const QImage plot = raster();
    const QPoint origin = PlotArea().topLeft();
    int curve = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            const QPoint on = origin + QPoint(x, y);
            // Captions and axis lines created after the plot paint over it.
            if (WidgetOf(form)->childAt(on) != WidgetOf(form->IMG))
                continue;
            if ((plot.pixel(x, y) & 0xffffff) == (White & 0xffffff)) {
                QCOMPARE(shot.pixelColor(on), WindowColor); // the white raster is see-through
            } else {
                QCOMPARE(shot.pixel(on) | 0xff000000u, Blue);
                ++curve;
            }
        }
    }
    QVERIFY(curve > 500);
}

void PlotTest::colourCycle()
{
    const QRgb expected[] = {Blue, Red, Pink, Orange, Green, Blue, Red};
    const QPoint peak1500(122, 318);
    for (int i = 0; i < 7; ++i) {
        if (i == 2 || i == 5)
            QTest::mouseClick(WidgetOf(form->Button4), Qt::LeftButton); // Reset does not restart the cycle
        start(1500);
        QCOMPARE(raster().pixel(peak1500) | 0xff000000u, expected[i]);
        QCOMPARE(CurveColorIndex, (i + 1) % 5);
    }
}

void PlotTest::sameTemperatureTwice()
{
    start(1200);
    const QHash<QPoint, QRgb> first = CurvePixels(raster());
    start(1200);
    const QHash<QPoint, QRgb> second = CurvePixels(raster());
    QCOMPARE(QSet<QPoint>(second.keyBegin(), second.keyEnd()), QSet<QPoint>(first.keyBegin(), first.keyEnd()));
    for (const QRgb colour : second)
        QCOMPARE(colour, Red);
}

void PlotTest::resetWipesOnlyThePlot()
{
    start(900);
    const QHash<QPoint, QRgb> onEmptyPlot = CurvePixels(raster());
    start(1700);
    const QString peak = WidgetOf(form->lblLm)->text();
    const QString emittance = WidgetOf(form->lblEc)->text();
    const QString temperature = WidgetOf(form->lblT)->text();
    QTest::mouseClick(WidgetOf(form->Button4), Qt::LeftButton);
    QVERIFY(CurvePixels(raster()).isEmpty());
    QCOMPARE(WidgetOf(form->lblLm)->text(), peak);
    QCOMPARE(WidgetOf(form->lblEc)->text(), emittance);
    QCOMPARE(WidgetOf(form->lblT)->text(), temperature);
    QCOMPARE(CurveColorIndex, 2);
    const QImage shot = WidgetOf(form)->grab().toImage();
    QCOMPARE(shot.pixelColor(PlotArea().topLeft() + QPoint(300, 300)), WindowColor);
    // The next curve comes out as on a plot that was never drawn on.
    start(900);
    const QHash<QPoint, QRgb> afterReset = CurvePixels(raster());
    QCOMPARE(QSet<QPoint>(afterReset.keyBegin(), afterReset.keyEnd()),
        QSet<QPoint>(onEmptyPlot.keyBegin(), onEmptyPlot.keyEnd()));
}

BB_WIDGET_TEST_MAIN(PlotTest)
#include "tst_plot.moc"

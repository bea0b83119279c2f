// SPDX-License-Identifier: MIT
// The canvas draws exactly what QPainter draws line by line, however it gets there, and
// the image control gets what was drawn onto the screen.
#include "ImageWidget.h"
#include "MainWindowTest.h"
#include "QtCanvas.h"
#include "Spectrum.h"
#include "WidgetTest.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>

namespace {

// One drawing call, replayed on the canvas and on a QPainter.
struct Step
{
    enum Kind { MoveTo, LineTo, FillRect, SetPen } kind;
    QRect rect; // MoveTo and LineTo: the point in topLeft(); SetPen: colour in x, width in y
};

Step MoveTo(int x, int y)
{
    return {Step::MoveTo, QRect(x, y, 1, 1)};
}
Step LineTo(int x, int y)
{
    return {Step::LineTo, QRect(x, y, 1, 1)};
}
Step FillRect(const QRect &rect)
{
    return {Step::FillRect, rect};
}
Step SetPen(QRgb color, int width)
{
    return {Step::SetPen, QRect(int(color & 0xffffff), width, 1, 1)};
}

TColor ToTColor(QRgb rgb)
{
    return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

// What the canvas makes of the steps.
QImage OnCanvas(QSize size, const QList<Step> &steps, QList<QRect> *changed = nullptr)
{
    QImage image = Blank(size);
    TCanvas canvas(CanvasOn([&]() -> QImage & { return image; },
        [&](const QRect &rect) {
            if (changed)
                *changed << rect;
        }));
    canvas.Brush.Color = clWhite;
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::MoveTo:
            canvas.MoveTo(step.rect.x(), step.rect.y());
            break;
        case Step::LineTo:
            canvas.LineTo(step.rect.x(), step.rect.y());
            break;
        case Step::FillRect:
            canvas.FillRect(TRect{step.rect.x(), step.rect.y(), step.rect.width(), step.rect.height()});
            break;
        case Step::SetPen:
            canvas.Pen.Color = ToTColor(QRgb(step.rect.x()));
            canvas.Pen.Width = step.rect.y();
            break;
        }
    }
    canvas.Flush();
    return image;
}

// The same steps, each line drawn on its own by QPainter: round ends for wide pens,
// a thin line without its end point.
QImage ByQPainter(QSize size, const QList<Step> &steps)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor color = Qt::black;
    int width = 1;
    QPoint pen;
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::MoveTo:
            pen = step.rect.topLeft();
            break;
        case Step::LineTo:
            painter.setPen(QPen(color, width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
            painter.drawLine(pen, step.rect.topLeft());
            pen = step.rect.topLeft();
            break;
        case Step::FillRect:
            painter.fillRect(step.rect, Qt::white);
            break;
        case Step::SetPen:
            color = QColor::fromRgb(QRgb(step.rect.x()));
            width = step.rect.y();
            break;
        }
    }
    painter.end();
    return image;
}

// "" when equal, else the first pixel that differs.
QString FirstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1,%2) is #%3, QPainter has #%4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'));
    return QString();
}

// The regions of the paint events a widget gets.
class PaintWatcher : public QObject
{
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

QList<Step> Curve(int kelvin, QRgb color)
{
    const std::vector<PlotPoint> points = SpectrumPolyline(float(kelvin), PlotArea().height());
    QList<Step> steps{SetPen(color, 3), MoveTo(points.front().x(), points.front().y())};
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        steps << LineTo(it->x(), it->y());
    return steps;
}

} // namespace

Q_DECLARE_METATYPE(Step)

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void everySpectrum_data();
    void everySpectrum();
    void curvesOverCurves();
    void lines_data();
    void lines();
    void changedCoversTheLines();
    void curveReachesTheScreen();
};

// Every temperature the slider offers, so every curve the program can draw. Under an
// emulator the sweep takes minutes: BB_SHARD=k/n deals its rows out to n runs side by side,
// this one taking the k-th of every n.
void CanvasTest::everySpectrum_data()
{
    QTest::addColumn<int>("kelvin");
    int shard = 1, shards = 1;
    const QByteArray dealt = qgetenv("BB_SHARD");
    if (!dealt.isEmpty()
        && (std::sscanf(dealt.constData(), "%d/%d", &shard, &shards) != 2 || shards < 1 || shard < 1 || shard > shards))
        QFAIL("BB_SHARD is not k/n with 1 <= k <= n");
    for (int kelvin = 300; kelvin <= 2000; ++kelvin)
        if ((kelvin - 300) % shards == shard - 1)
            QTest::addRow("%d K", kelvin) << kelvin;
}

void CanvasTest::everySpectrum()
{
    QFETCH(int, kelvin);
    const QList<Step> steps = Curve(kelvin, Blue);
    const QSize plot = PlotArea().size();
    QCOMPARE(FirstDifference(OnCanvas(plot, steps), ByQPainter(plot, steps)), QString());
}

// Later curves paint over earlier ones, and a wipe in between lands in order.
void CanvasTest::curvesOverCurves()
{
    const QSize plot = PlotArea().size();
    QList<Step> steps = Curve(1500, Blue) + Curve(900, Red) + Curve(2000, Blue);
    steps << FillRect(QRect(100, 0, 300, plot.height()));
    steps += Curve(1700, Red);
    QCOMPARE(FirstDifference(OnCanvas(plot, steps), ByQPainter(plot, steps)), QString());
}

void CanvasTest::lines_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("wide, all directions") << QList<Step>{SetPen(Blue, 3), MoveTo(20, 20), LineTo(30, 20),
        LineTo(30, 30), LineTo(20, 30), LineTo(20, 20), LineTo(33, 27), LineTo(8, 10), LineTo(25, 5), LineTo(22, 36)};
    QTest::newRow("wide, over the right and bottom edges")
        << QList<Step>{SetPen(Blue, 3), MoveTo(30, 10), LineTo(41, 14), LineTo(35, 31), LineTo(39, 28)};
    QTest::newRow("wide, at and over the left and top edges")
        << QList<Step>{SetPen(Blue, 3), MoveTo(10, 0), LineTo(0, 12), LineTo(-3, 20), LineTo(6, 2), LineTo(3, 3)};
    QTest::newRow("wide dot") << QList<Step>{SetPen(Blue, 3), MoveTo(12, 12), LineTo(12, 12)};
    QTest::newRow("widths 2, 4 and 5") << QList<Step>{
        SetPen(Blue, 2), MoveTo(5, 5), LineTo(17, 9), SetPen(Red, 4), LineTo(30, 25), SetPen(Blue, 5), LineTo(12, 28)};
    QTest::newRow("colour changes within a run")
        << QList<Step>{SetPen(Blue, 3), MoveTo(5, 20), LineTo(15, 10), SetPen(Red, 3), LineTo(25, 20), LineTo(35, 10)};
    QTest::newRow("move breaks the run") << QList<Step>{
        SetPen(Blue, 3), MoveTo(5, 5), LineTo(15, 15), MoveTo(25, 5), LineTo(15, 15)};
    QTest::newRow("thin lines leave out their ends")
        << QList<Step>{SetPen(Red, 1), MoveTo(5, 5), LineTo(30, 12), LineTo(12, 25), SetPen(Blue, 3), LineTo(30, 25)};
    QTest::newRow("wipe between lines") << QList<Step>{
        SetPen(Blue, 3), MoveTo(5, 5), LineTo(35, 25), FillRect(QRect(10, 0, 10, 30)), LineTo(5, 25)};
}

void CanvasTest::lines()
{
    QFETCH(QList<Step>, steps);
    QCOMPARE(FirstDifference(OnCanvas(QSize(40, 30), steps), ByQPainter(QSize(40, 30), steps)), QString());
}

// The rectangles the canvas reports as changed hold every pixel it drew.
void CanvasTest::changedCoversTheLines()
{
    QList<QRect> changed;
    const QImage drawn = OnCanvas(PlotArea().size(), Curve(2000, Blue), &changed);
    QRegion region;
    for (const QRect &rect : std::as_const(changed))
        region += rect;
    int outside = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != White && !region.contains(QPoint(x, y)))
                ++outside;
    QCOMPARE(outside, 0);
}

// Drawing on the plot's canvas, then one turn of the event loop: one repaint covers the
// whole curve, and the curve reaches the window's pixels on screen.
void CanvasTest::curveReachesTheScreen()
{
    TForm1 form;
    form.AfterConstruction();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(&form)));
    // Whatever the first show still has to paint, before the watch starts.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    PaintWatcher paints;
    WidgetOf(form.IMG)->installEventFilter(&paints);
    TCanvas *canvas = form.IMG->Canvas();
    canvas->Pen.Color = ToTColor(Blue);
    const std::vector<PlotPoint> points = SpectrumPolyline(1500, form.IMG->Height());
    canvas->MoveTo(points.front().x(), points.front().y());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        canvas->LineTo(it->x(), it->y());
    QCoreApplication::processEvents();
    const QImage screen = WidgetOf(&form)
                              ->screen()
                              ->grabWindow(WidgetOf(&form)->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), WidgetOf(&form)->size());
    const QImage raster = WidgetOf(form.IMG)->Picture();
    const QPoint plot = WidgetOf(form.IMG)->pos();
    int curve = 0;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (raster.pixel(x, y) == White || WidgetOf(&form)->childAt(plot + QPoint(x, y)) != WidgetOf(form.IMG))
                continue;
            QCOMPARE(screen.pixel(plot + QPoint(x, y)), Blue);
            QVERIFY(!paints.regions.isEmpty() && paints.regions.first().contains(QPoint(x, y)));
            ++curve;
        }
    }
    QVERIFY(curve > 500);
    QCOMPARE(paints.regions.size(), 1);
}

BB_WIDGET_TEST_MAIN(CanvasTest)
#include "tst_canvas.moc"

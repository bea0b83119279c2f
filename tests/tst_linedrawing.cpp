// SPDX-License-Identifier: MIT
// Lines drawn without a toolkit (LineDrawing.h) against QPainter's, pixel for pixel: every
// line of every curve the slider allows where the plot draws it, every short vector at
// every width the stamps take, and lines at, across and beyond the raster's edges.
#include "LineCases.h"
#include "LineDrawing.h"
#include "QtRaster.h"
#include "Spectrum.h"
#include "StoredMainWindow.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const QRgb White = 0xffffffff;
const QRgb Ink = 0xff1040c0;
// Whether QPainter draws wide lines from far away as DrawLine does (farAndLong).
const bool FarLinesAsQt64 = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);

using LineCases::Line;

QSize PlotSize()
{
    return ToQRect(StoredPlot()).size();
}

QString Describe(const Line &line)
{
    return QStringLiteral("(%1,%2)-(%3,%4) width %5")
        .arg(line.From.X)
        .arg(line.From.Y)
        .arg(line.To.X)
        .arg(line.To.Y)
        .arg(line.Width);
}

// Draws lines both ways on rasters of one size and compares them: within each line's
// reach after each line, and whole at the end, so that no stray pixel goes unseen.
class Comparison
{
public:
    explicit Comparison(QSize size) : painted_(size, QImage::Format_RGB32), own_(size, QImage::Format_RGB32)
    {
        painted_.fill(White);
        own_.fill(White);
    }

    // "" when alike, else the line and the first pixel that differs.
    QString Check(const Line &line)
    {
        ++compared_;
        {
            QPainter painter(&painted_);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(LinePen(QColor::fromRgb(Ink), line.Width));
            painter.drawLine(QPoint(line.From.X, line.From.Y), QPoint(line.To.X, line.To.Y));
        }
        DrawLine(PixelsOf(own_), line.From, line.To, line.Width, Ink);
        const QRect reach = ToQRect(LineCases::Reach(line, PixelsToRead(painted_)));
        const QString difference = FirstDifference(reach);
        if (!difference.isEmpty())
            return Describe(line) + QStringLiteral(": ") + difference;
        for (int y = reach.top(); y <= reach.bottom(); ++y) {
            std::fill_n(reinterpret_cast<QRgb *>(painted_.scanLine(y)) + reach.left(), reach.width(), White);
            std::fill_n(reinterpret_cast<QRgb *>(own_.scanLine(y)) + reach.left(), reach.width(), White);
        }
        return QString();
    }

    QString CheckWhole() const
    {
        const QString difference = FirstDifference(painted_.rect());
        return difference.isEmpty() ? QString() : QStringLiteral("outside a line's reach: ") + difference;
    }

    int Compared() const { return compared_; }

private:
    QString FirstDifference(const QRect &rect) const
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(own_.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(painted_.constScanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (a[x] != b[x])
                    return QStringLiteral("(%1,%2) is %3, QPainter's %4")
                        .arg(x)
                        .arg(y)
                        .arg(a[x] == White ? "blank" : "drawn")
                        .arg(b[x] == White ? "blank" : "drawn");
        }
        return QString();
    }

    QImage painted_;
    QImage own_;
    int compared_ = 0;
};

} // namespace

class LineDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void programCurves_data();
    void programCurves();
    void everyShortVector_data();
    void everyShortVector();
    void edges_data();
    void edges();
    void farAndLong_data();
    void farAndLong();
    void curvesAsTheCanvasWouldDrawThem();
    void fingerprint();
};

void LineDrawingTest::programCurves_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("the curve's pen") << 3;
    QTest::newRow("thin") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("5") << 5;
}

void LineDrawingTest::programCurves()
{
    QFETCH(int, width);
    Comparison comparison(PlotSize());
    for (const LineCases::Line &line : LineCases::ProgramLines(width).Lines)
        QCOMPARE(comparison.Check(line), QString());
    QCOMPARE(comparison.CheckWhole(), QString());
    qInfo("%d lines", comparison.Compared());
}

// Every vector up to `reach` pixels along either axis, from a point well inside.
void LineDrawingTest::everyShortVector_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("reach");
    for (int width = 1; width <= 64; ++width)
        QTest::addRow("width %d", width) << width << (width <= 8 ? 48 : 16);
}

void LineDrawingTest::everyShortVector()
{
    QFETCH(int, width);
    QFETCH(int, reach);
    const int margin = reach + width + 4;
    Comparison comparison(QSize(2 * margin + 1, 2 * margin + 1));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            QCOMPARE(comparison.Check({{margin, margin}, {margin + dx, margin + dy}, width}), QString());
    QCOMPARE(comparison.CheckWhole(), QString());
}

// Short lines from every start in a band round the raster's corner and along its sides:
// at, over and beyond the edges, their outlines at negative coordinates.
void LineDrawingTest::edges_data()
{
    QTest::addColumn<int>("width");
    for (int width : {1, 2, 3, 4, 5, 7, 10, 16, 33, 64})
        QTest::addRow("width %d", width) << width;
}

void LineDrawingTest::edges()
{
    QFETCH(int, width);
    const QSize size(40, 30);
    Comparison comparison(size);
    const int band = width / 2 + 3;
    // Wide pens every few starts, so that the test stays quick.
    const int step = width > 8 ? 3 : 1;
    std::vector<TPoint> starts;
    for (int y = -band; y < size.height() + band; y += step)
        for (int x = -band; x < size.width() + band; x += step)
            if (x < band || y < band || x >= size.width() - band || y >= size.height() - band)
                starts.push_back({x, y});
    for (const TPoint start : starts)
        for (int dy = -6; dy <= 6; dy += 2)
            for (int dx = -7; dx <= 7; dx += 3)
                QCOMPARE(comparison.Check({start, {start.X + dx, start.Y + dy}, width}), QString());
    QCOMPARE(comparison.CheckWhole(), QString());
}

// Lines wholly outside, across the whole raster, and from far away. Qt 6.4 draws them all
// as DrawLine does. Later Qt (measured: 6.8 and 6.11) draws a wide line that starts or ends
// thousands of pixels away its own way, up to pixels apart from 6.4's; there only the lines
// within a thousand pixels are compared (the program's curves stay within the plot, and
// programCurves holds them to every Qt's pixels).
void LineDrawingTest::farAndLong_data()
{
    QTest::addColumn<int>("width");
    for (int width : {1, 2, 3, 6, 64})
        QTest::addRow("width %d", width) << width;
}

void LineDrawingTest::farAndLong()
{
    QFETCH(int, width);
    const QSize size(50, 40);
    Comparison comparison(size);
    const int far[] = {-MaxLineReach, -100000, -4099, -300, -77, -20, 0, 13, 49, 50, 90, 4133, 70001, MaxLineReach};
    for (int x1 : far)
        for (int y1 : far)
            for (int x2 : far)
                for (int y2 : {-5000, -3, 17, 44, 123457}) {
                    const int reach = std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)});
                    if (reach <= 1000 || width == 1 || FarLinesAsQt64)
                        QCOMPARE(comparison.Check({{x1, y1}, {x2, y2}, width}), QString());
                }
    QCOMPARE(comparison.CheckWhole(), QString());
}

// Every curve the slider allows, drawn as TCanvas would draw it without QPainter: stamps
// stroked by DrawLine where they fit, DrawLine elsewhere; QPainter draws the same lines
// one by one with one painter, as tst_canvas draws its reference.
void LineDrawingTest::curvesAsTheCanvasWouldDrawThem()
{
    TLineStamps stamps(OwnLineStroker());
    QImage own(PlotSize(), QImage::Format_RGB32);
    QImage painted(PlotSize(), QImage::Format_RGB32);
    for (int kelvin = 300; kelvin <= 2000; ++kelvin) {
        own.fill(White);
        painted.fill(White);
        const TRaster raster = PixelsOf(own);
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(LinePen(QColor::fromRgb(Ink), 3));
        const std::vector<PlotPoint> points = SpectrumPolyline(float(kelvin), own.height());
        for (std::size_t i = 1; i < points.size(); ++i) {
            const TPoint from{points[i - 1].x(), points[i - 1].y()};
            const TPoint to{points[i].x(), points[i].y()};
            if (TLineStamps::Fits(from, to, 3))
                stamps.Stamp(raster, from, to, 3, Ink);
            else
                DrawLine(raster, from, to, 3, Ink);
            painter.drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
        }
        painter.end();
        if (own != painted)
            QFAIL(qPrintable(QStringLiteral("%1 K differs").arg(kelvin)));
    }
}

// QPainter's pixels for the core test's lines come to the fingerprint that the core test
// demands of LineDrawing's on every platform.
void LineDrawingTest::fingerprint()
{
    LineCases::Fingerprint fingerprint;
    for (const LineCases::Group &group : LineCases::Groups()) {
        QImage image(group.RasterWidth, group.RasterHeight, QImage::Format_RGB32);
        image.fill(White);
        const TRaster raster = PixelsOf(image);
        for (const LineCases::Line &line : group.Lines) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(LinePen(QColor::fromRgb(Ink), line.Width));
            painter.drawLine(QPoint(line.From.X, line.From.Y), QPoint(line.To.X, line.To.Y));
            painter.end();
            fingerprint.Add(raster, line);
        }
        QVERIFY(OnlyColor(raster, White));
    }
    qInfo("QPainter's fingerprint: 0x%016llx", static_cast<unsigned long long>(fingerprint.Value()));
    QCOMPARE(fingerprint.Value(), LineCases::QPainterFingerprint);
}

QTEST_GUILESS_MAIN(LineDrawingTest)
#include "tst_linedrawing.moc"

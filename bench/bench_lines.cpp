// SPDX-License-Identifier: MIT
// A curve's wide lines stroked by QPainter and by DrawLine, each line on its own, as the
// stamps stroke a shape the first time they meet it, and as lines that do not fit a
// stamp are drawn.
#include "LineDrawing.h"
#include "QtRaster.h"
#include "Spectrum.h"
#include "StoredMainWindow.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <benchmark/benchmark.h>

namespace {

const QRgb Ink = 0xff1040c0;

// The 1500 K curve on a raster of the plot's size.
struct Curve
{
    QImage image{ToQRect(StoredPlot()).size(), QImage::Format_RGB32};
    std::vector<PlotPoint> points = SpectrumPolyline(1500, image.height());
};

void BM_CurveByQPainter(benchmark::State &state)
{
    Curve curve;
    const int width = int(state.range(0));
    for (auto _ : state) {
        for (std::size_t i = 1; i < curve.points.size(); ++i) {
            QPainter painter(&curve.image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(LinePen(QColor::fromRgb(Ink), width));
            painter.drawLine(QPoint(curve.points[i - 1].x(), curve.points[i - 1].y()),
                QPoint(curve.points[i].x(), curve.points[i].y()));
        }
    }
}
BENCHMARK(BM_CurveByQPainter)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_CurveByDrawLine(benchmark::State &state)
{
    Curve curve;
    const TRaster raster = PixelsOf(curve.image);
    const int width = int(state.range(0));
    for (auto _ : state) {
        for (std::size_t i = 1; i < curve.points.size(); ++i)
            DrawLine(raster, {curve.points[i - 1].x(), curve.points[i - 1].y()},
                {curve.points[i].x(), curve.points[i].y()}, width, Ink);
    }
}
BENCHMARK(BM_CurveByDrawLine)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

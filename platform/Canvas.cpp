// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

QPen LinePen(const QColor &color, int width)
{
    // A thin line leaves out its end point; a wide pen has round ends and joins.
    const bool wide = width > 1;
    return QPen(color, qMax(1, width), Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
}

// A wide line's pixels in one row, relative to the line's start.
struct StampRun
{
    int y, left, right;
};
using Stamp = std::vector<StampRun>;

const int MaxStampWidth = 64;
const int MaxStampLength = 4096;

// The pixels QPainter paints for a wide line from the origin to `vector`.
Stamp RenderStamp(QPoint vector, int width)
{
    const int margin = width + 2;
    const QPoint origin(margin + qMax(0, -vector.x()), margin + qMax(0, -vector.y()));
    QImage image(qAbs(vector.x()) + 2 * margin + 1, qAbs(vector.y()) + 2 * margin + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(LinePen(Qt::black, width));
        painter.drawLine(origin, origin + vector);
    }
    const QRgb blank = qRgb(255, 255, 255);
    Stamp stamp;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == blank)
                continue;
            int right = x;
            while (right + 1 < image.width() && row[right + 1] != blank)
                ++right;
            stamp.push_back({y - origin.y(), x - origin.x(), right - origin.x()});
            x = right;
        }
    }
    return stamp;
}

// A curve's lines are a few dozen shapes over and over (a spectrum's 195 lines take
// some 40 distinct steps). Each shape is stroked by QPainter once and copied from then
// on, which costs a small fraction of stroking it again.
const Stamp &StampFor(QPoint vector, int width)
{
    static std::unordered_map<quint64, Stamp> stamps;
    const quint64 key
        = quint64(width) << 32 | quint64(vector.x() + MaxStampLength) << 16 | quint64(vector.y() + MaxStampLength);
    auto found = stamps.find(key);
    if (found == stamps.end()) {
        if (stamps.size() >= 4096)
            stamps.clear();
        found = stamps.emplace(key, RenderStamp(vector, width)).first;
    }
    return found->second;
}

} // namespace

TCanvas::TCanvas(std::function<QImage &()> raster, std::function<void(const QRect &)> changed)
    : raster_(std::move(raster)), changed_(std::move(changed))
{ }

TCanvas::~TCanvas() = default;

// One painter stays open across a run of drawing calls: opening it per line would
// cost more than drawing the line.
QPainter &TCanvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&raster_());
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void TCanvas::Flush()
{
    painter_.reset();
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

// Copies the pixels QPainter paints for a wide line. Only where the line's outline
// stays at positive coordinates: there QPainter's fixed-point rounding comes out the
// same wherever the line lies, so the shape stroked elsewhere fits pixel for pixel.
bool TCanvas::StampLine(QPoint from, QPoint to)
{
    const QPoint vector = to - from;
    if (Pen.Width <= 1 || Pen.Width > MaxStampWidth || qAbs(vector.x()) > MaxStampLength
        || qAbs(vector.y()) > MaxStampLength || qMin(from.x(), to.x()) < Pen.Width
        || qMin(from.y(), to.y()) < Pen.Width)
        return false;
    QImage &image = raster_();
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const Stamp &stamp = StampFor(vector, Pen.Width);
    // What the painter drew before lands first; then the pixels are written directly.
    painter_.reset();
    const QRgb color = ToQColor(Pen.Color).rgb();
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const StampRun &run : stamp) {
        const int row = from.y() + run.y;
        const int left = from.x() + run.left;
        const int right = qMin(image.width() - 1, from.x() + run.right);
        if (row >= image.height() || left > right)
            continue;
        auto *line = reinterpret_cast<QRgb *>(bits + row * stride);
        std::fill(line + left, line + right + 1, color);
    }
    return true;
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (!StampLine(penPos_, to)) {
        QPainter &painter = Painter();
        painter.setPen(LinePen(ToQColor(Pen.Color), Pen.Width));
        painter.drawLine(penPos_, to);
    }
    const int margin = Pen.Width / 2 + 1;
    changed_(QRect(penPos_, to).normalized().adjusted(-margin, -margin, margin, margin));
    penPos_ = to;
}

void TCanvas::FillRect(const QRect &rect)
{
    Painter().fillRect(rect, ToQColor(Brush.Color));
    changed_(rect);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style)
{
    Flush();
    QImage &image = raster_();
    const QRect touched = ::FloodFill(image, QPoint(x, y), ToQColor(color).rgb(),
        style == fsSurface ? FillMode::Surface : FillMode::Border, ToQColor(Brush.Color).rgb());
    if (!touched.isEmpty())
        changed_(touched);
}

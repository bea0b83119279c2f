// SPDX-License-Identifier: MIT
#include "LineStamps.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <new>
#include <unordered_map>
#include <vector>

namespace {

// A wide line's pixels in one row, relative to the line's start.
struct StampRun
{
    int y, left, right;
};
using Stamp = std::vector<StampRun>;

const int MaxStampWidth = 64;
const int MaxStampLength = 4096;
const std::size_t MaxStamps = 4096;

// The pixels QPainter paints for a wide line from the origin to `vector`.
Stamp RenderStamp(QPoint vector, int width)
{
    const int margin = width + 2;
    const QPoint origin(margin + qMax(0, -vector.x()), margin + qMax(0, -vector.y()));
    QImage image(qAbs(vector.x()) + 2 * margin + 1, qAbs(vector.y()) + 2 * margin + 1, QImage::Format_RGB32);
    // An empty stamp would be kept, and that line left out of every later curve.
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        if (!painter.isActive())
            throw std::bad_alloc();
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

// Shapes are kept for the whole run; should there ever be MaxStamps of them, the
// collection starts afresh.
const Stamp &StampFor(QPoint vector, int width)
{
    static std::unordered_map<quint64, Stamp> stamps;
    const quint64 key
        = quint64(width) << 32 | quint64(vector.x() + MaxStampLength) << 16 | quint64(vector.y() + MaxStampLength);
    auto found = stamps.find(key);
    if (found == stamps.end()) {
        if (stamps.size() >= MaxStamps)
            stamps.clear();
        found = stamps.emplace(key, RenderStamp(vector, width)).first;
    }
    return found->second;
}

} // namespace

QPen LinePen(const QColor &color, int width)
{
    const bool wide = width > 1;
    return QPen(color, qMax(1, width), Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
}

bool CanStampLine(const QImage &image, QPoint from, QPoint to, int width)
{
    const QPoint vector = to - from;
    if (width <= 1 || width > MaxStampWidth || qAbs(vector.x()) > MaxStampLength || qAbs(vector.y()) > MaxStampLength
        || qMin(from.x(), to.x()) < width || qMin(from.y(), to.y()) < width)
        return false;
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied;
}

void StampLine(QImage &image, QPoint from, QPoint to, int width, QRgb color)
{
    uchar *bits = image.bits(); // a shared raster is copied first, and that can fail
    if (!bits)
        throw std::bad_alloc();
    const qsizetype stride = image.bytesPerLine();
    for (const StampRun &run : StampFor(to - from, width)) {
        const int row = from.y() + run.y;
        const int left = from.x() + run.left;
        const int right = qMin(image.width() - 1, from.x() + run.right);
        if (row >= image.height() || left > right)
            continue;
        auto *line = reinterpret_cast<QRgb *>(bits + row * stride);
        std::fill(line + left, line + right + 1, color);
    }
}

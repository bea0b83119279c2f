// SPDX-License-Identifier: MIT
#include "FloodFill.h"

#include <new>
#include <vector>

namespace {

QRgb *Row(QImage &image, int y)
{
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

} // namespace

QRect FloodFill(QImage &image, QPoint seed, QRgb color, FillMode mode, QRgb fill)
{
    if (!image.rect().contains(seed))
        return {};
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    // Converting, or copying a shared image before writing to it, can fail for memory.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        throw std::bad_alloc();
    if (!image.scanLine(0))
        throw std::bad_alloc();

    const int width = image.width();
    const int height = image.height();
    // Pixels already taken are remembered apart from their colour, so that a fill colour
    // equal to the colour being filled cannot send the loop round for ever.
    std::vector<bool> done(static_cast<std::size_t>(width) * height, false);
    const auto fillable = [&](const QRgb *row, int x, int y) {
        if (done[static_cast<std::size_t>(y) * width + x])
            return false;
        const bool same = (row[x] | 0xff000000u) == (color | 0xff000000u);
        return mode == FillMode::Surface ? same : !same;
    };

    if (!fillable(Row(image, seed.y()), seed.x(), seed.y()))
        return {};

    QRect touched;
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        QRgb *row = Row(image, p.y());
        if (!fillable(row, p.x(), p.y()))
            continue;
        int left = p.x();
        while (left > 0 && fillable(row, left - 1, p.y()))
            --left;
        int right = p.x();
        while (right + 1 < width && fillable(row, right + 1, p.y()))
            ++right;
        for (int x = left; x <= right; ++x) {
            row[x] = fill;
            done[static_cast<std::size_t>(p.y()) * width + x] = true;
        }
        touched |= QRect(left, p.y(), right - left + 1, 1);

        // Seed each run of fillable pixels in the rows above and below once.
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= height)
                continue;
            const QRgb *next = Row(image, y);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool f = fillable(next, x, y);
                if (f && !inRun)
                    stack.emplace_back(x, y);
                inRun = f;
            }
        }
    }
    return touched;
}

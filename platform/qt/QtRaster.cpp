// SPDX-License-Identifier: MIT
#include "QtRaster.h"

#include <QImage>
#include <QPen>
#include <new>

bool HoldsPixels(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied;
}

TRaster PixelsOf(QImage &image)
{
    uchar *bits = image.bits(); // a shared image is copied first, and that can fail
    if (!bits)
        throw std::bad_alloc();
    return {reinterpret_cast<TPixel *>(bits), image.width(), image.height(),
        static_cast<std::ptrdiff_t>(image.bytesPerLine() / sizeof(TPixel))};
}

TRaster PixelsToRead(const QImage &image)
{
    // Nothing writes through it, so the const can go.
    auto *bits = const_cast<uchar *>(image.constBits());
    return {reinterpret_cast<TPixel *>(bits), image.width(), image.height(),
        static_cast<std::ptrdiff_t>(image.bytesPerLine() / sizeof(TPixel))};
}

QPen LinePen(const QColor &color, int width)
{
    const bool wide = width > 1;
    return QPen(color, qMax(1, width), Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
}

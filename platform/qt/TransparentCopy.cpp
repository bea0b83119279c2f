// SPDX-License-Identifier: MIT
#include "TransparentCopy.h"

#include "QtRaster.h"

bool TransparentCopy::Make(const QImage &raster)
{
    if (copy_.size() == raster.size())
        return true;
    copy_ = QImage(raster.size(), QImage::Format_ARGB32_Premultiplied);
    MarkAllOutOfDate(raster);
    return !copy_.isNull();
}

const QImage *TransparentCopy::UpToDate(const QImage &raster)
{
    // Drawing can change the key itself: then every pixel is judged anew.
    const QRgb key = raster.pixel(0, raster.height() - 1) | 0xff000000u;
    // A raster of nothing but the key colour shows nothing: until something is drawn
    // (the empty plot at start-up) there is no need for the copy at all.
    if (copy_.isNull() && OnlyColor(PixelsToRead(raster), key))
        return nullptr;
    if (key != key_) {
        key_ = key;
        MarkAllOutOfDate(raster);
    }
    // Where the copy cannot be had (memory ran short since), the image shows nothing
    // rather than half of it.
    if (!Make(raster))
        return nullptr;
    if (!outOfDate_.isEmpty()) {
        for (const QRect &rect : outOfDate_)
            CopyKeyedClear(PixelsToRead(raster), PixelsOf(copy_), ToTRect(rect), key_);
        outOfDate_ = QRegion();
    }
    return &copy_;
}

// SPDX-License-Identifier: MIT
// A transparent image's raster as painted: a premultiplied copy in which the key colour,
// the colour of the raster's bottom-left pixel, is clear. It is refreshed only where the
// raster changed.
#pragma once

#include <QImage>
#include <QRegion>

class TransparentCopy
{
public:
    // The copy at the raster's size; false where it cannot be had.
    bool Make(const QImage &raster);
    void MarkOutOfDate(const QRegion &region) { outOfDate_ += region; }
    void MarkAllOutOfDate(const QImage &raster) { outOfDate_ = QRegion(raster.rect()); }
    // The copy brought up to date with the raster; null where nothing is to be shown.
    const QImage *UpToDate(const QImage &raster);

private:
    QImage copy_;
    QRegion outOfDate_; // parts of copy_ behind the raster
    QRgb key_ = 0;
};

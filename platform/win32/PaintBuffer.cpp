// SPDX-License-Identifier: MIT
#include "PaintBuffer.h"

PaintBuffer::~PaintBuffer()
{
    // A bitmap still selected into a device context cannot be deleted.
    if (original_)
        SelectObject(dc_.Get(), original_);
}

bool PaintBuffer::Resize(int width, int height)
{
    if (bitmap_.Get() && pixels_.Width == width && pixels_.Height == height)
        return true;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first, as TRaster keeps it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    Bitmap bitmap(CreateDIBSection(dc_.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap.Get() || !bits)
        return false;
    const HGDIOBJ previous = SelectObject(dc_.Get(), bitmap.Get());
    if (!original_)
        original_ = previous;
    bitmap_ = std::move(bitmap);
    pixels_ = {static_cast<TPixel *>(bits), width, height, width};
    return true;
}

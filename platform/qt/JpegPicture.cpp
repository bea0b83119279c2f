// SPDX-License-Identifier: MIT
#include "JpegPicture.h"

#include "JpegDecoder.h"

#include <cstring>
#include <new>

// Has the decoder's overload of this name decode the bytes into a raster, then copies that row by
// row into a QImage.
QImage DecodeJpeg(const QByteArray &data, const QString &name)
{
    const TRasterBuffer decoded = DecodeJpeg(
        reinterpret_cast<const unsigned char *>(data.constData()), std::size_t(data.size()), name.toStdString());
    const TRaster &pixels = decoded.Raster();
    QImage image(pixels.Width, pixels.Height, QImage::Format_RGB32);
    // A failed allocation, or an empty size, leaves the QImage null instead of throwing.
    if (image.isNull())
        throw std::bad_alloc();
    for (int y = 0; y < pixels.Height; ++y)
        std::memcpy(image.scanLine(y), pixels.Row(y), std::size_t(pixels.Width) * sizeof(TPixel));
    return image;
}

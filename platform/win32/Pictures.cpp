// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include "Exception.h"
#include "JpegDecoder.h"
#include "LayoutTable.h"
#include "Wide.h"

#include <cstring>
#include <string>
#include <windows.h>

namespace {

// Turns a picture's path into a raster. LoadPicture first finds the picture's bytes among the
// executable's resources, then chooses a decoder by the path's format: JPEG data goes to
// DecodeJpeg, a bitmap is checked and unpacked here. A missing resource, an unknown format or a
// bitmap that fails the checks ends in an Exception, so a caller never gets a half-filled raster.
struct ResourceBytes
{
    const unsigned char *data = nullptr;
    std::size_t size = 0;
};

ResourceBytes ReadResource(const std::string &path)
{
    // Only a leading ":/" is cut: ":/heading.jpg" becomes "heading.jpg", and a path without it is
    // looked up as it stands.
    const std::string name = path.rfind(":/", 0) == 0 ? path.substr(2) : path;
    const HMODULE module = GetModuleHandleW(nullptr);
    // Resource names are looked up without regard to case.
    const HRSRC found = FindResourceW(module, Widen(name).c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        throw Exception("Obrázek " + path + " v programu chybí.");
    // The bytes stay in the loaded module, so nobody frees them.
    return {static_cast<const unsigned char *>(data), std::size_t(SizeofResource(module, found))};
}

unsigned ReadLittleEndian(const unsigned char *bytes, int count)
{
    // Starts at the last byte, the most significant: 36 00 00 00 (hex) gives 0x36, which is 54.
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// An uncompressed bitmap of 16 (5-5-5), 24 or 32 bits a pixel, each 5-bit channel widened
// as Qt's reader widens it (times 8), so that the close box has the same pixels as on Linux.
TRasterBuffer DecodeBitmap(const ResourceBytes &file, const std::string &path)
{
    const auto unreadable = [&] { return Exception("Obrázek " + path + " není čitelná bitmapa."); };
    const unsigned char *bytes = file.data;
    if (file.size < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        throw unreadable();
    const unsigned offset = ReadLittleEndian(bytes + 10, 4);
    const int width = int(ReadLittleEndian(bytes + 18, 4));
    const int storedHeight = int(ReadLittleEndian(bytes + 22, 4));
    const unsigned bits = ReadLittleEndian(bytes + 28, 2);
    const unsigned compression = ReadLittleEndian(bytes + 30, 4);
    const int height = storedHeight < 0 ? -storedHeight : storedHeight;
    if (width <= 0 || height <= 0 || compression != 0 || (bits != 16 && bits != 24 && bits != 32))
        throw unreadable();
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, stored as 12.
    const std::size_t stride = (std::size_t(width) * bits / 8 + 3) / 4 * 4;
    // The offset is checked first so that the subtraction cannot wrap, and dividing by the stride
    // avoids a product that could overflow.
    if (offset > file.size || (file.size - offset) / stride < std::size_t(height))
        throw unreadable();
    TRasterBuffer raster(width, height, 0);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const unsigned char *row = bytes + offset + stride * std::size_t(storedHeight < 0 ? y : height - 1 - y);
        TPixel *pixel = raster.Raster().Row(y);
        for (int x = 0; x < width; ++x) {
            TPixel red, green, blue;
            if (bits == 16) {
                // 0x7fff, the brightest value, gives 248 in each channel, not 255.
                const unsigned c = ReadLittleEndian(row + 2 * x, 2);
                red = (c >> 10 & 31) * 8;
                green = (c >> 5 & 31) * 8;
                blue = (c & 31) * 8;
            } else {
                const unsigned char *p = row + std::size_t(x) * bits / 8;
                blue = p[0];
                green = p[1];
                red = p[2];
            }
            // Alpha is always opaque; the fourth byte of a 32-bit pixel is ignored.
            pixel[x] = 0xff000000u | red << 16 | green << 8 | blue;
        }
    }
    return raster;
}

} // namespace

TRasterBuffer LoadPicture(const char *path)
{
    const ResourceBytes bytes = ReadResource(path);
    switch (PictureFormatOf(path)) {
    case PictureFormat::Jpeg:
        return DecodeJpeg(bytes.data, bytes.size, path);
    case PictureFormat::Bitmap:
        return DecodeBitmap(bytes, path);
    case PictureFormat::Other:
        break;
    }
    throw Exception(std::string("Obrázek ") + path + " není čitelná bitmapa.");
}

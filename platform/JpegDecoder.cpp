// SPDX-License-Identifier: MIT
#include "JpegDecoder.h"

#include "Exception.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <new>
#include <vector>

namespace {

struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg calls this from deep inside C code: leave through longjmp, which no C++
// object is alive to miss, and raise the exception once back in C++.
[[noreturn]] void OnFatalError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Corrupt-data warnings would otherwise go to stderr while a broken picture is shown.
void OnWarning(j_common_ptr info, int level)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    if (level < 0 && errors->message[0] == '\0')
        errors->base.format_message(info, errors->message);
}

// Returns false with errors.message set when libjpeg gave up. The longjmp out of the
// decoder lands here, and no C++ object lives in the C frames it skips; the rows belong
// to the caller.
bool Decode(const unsigned char *data, std::size_t size, std::vector<unsigned char> &rows, int &width, int &height,
    ErrorManager &errors)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnFatalError;
    errors.base.emit_message = OnWarning;
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    bool allocated = info.output_components == 3;
    try {
        if (allocated)
            rows.assign(std::size_t(width) * std::size_t(height) * 3, 0);
    } catch (const std::bad_alloc &) {
        allocated = false;
    }
    if (!allocated) {
        std::snprintf(errors.message, sizeof errors.message, "%s",
            info.output_components != 3 ? "unsupported colour layout" : "out of memory");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows.data() + std::size_t(info.output_scanline) * std::size_t(width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // libjpeg pads a truncated stream with grey and only warns: that is a broken picture too.
    return errors.message[0] == '\0';
}

} // namespace

TRasterBuffer DecodeJpeg(const unsigned char *data, std::size_t size, const std::string &name)
{
    if (size == 0)
        throw Exception("Obrázek " + name + " je prázdný.");
    std::vector<unsigned char> rows;
    int width = 0, height = 0;
    ErrorManager errors;
    if (!Decode(data, size, rows, width, height, errors))
        throw Exception("Obrázek " + name + " není čitelný JPEG: " + errors.message + ".");
    TRasterBuffer raster(width, height, 0);
    const unsigned char *rgb = rows.data();
    for (int y = 0; y < height; ++y) {
        TPixel *row = raster.Raster().Row(y);
        for (int x = 0; x < width; ++x, rgb += 3)
            row[x] = 0xff000000u | TPixel(rgb[0]) << 16 | TPixel(rgb[1]) << 8 | rgb[2];
    }
    return raster;
}

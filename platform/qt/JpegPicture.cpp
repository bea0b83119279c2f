// SPDX-License-Identifier: MIT
#include "JpegPicture.h"

#include "Exception.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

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

// Returns false with errors.message set when libjpeg gave up. Everything here is plain C
// data, so a longjmp out of the decoder skips no destructor.
bool Decode(const QByteArray &data, QImage &image, ErrorManager &errors)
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
    jpeg_mem_src(
        &info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        std::snprintf(errors.message, sizeof errors.message, "unsupported colour layout");
        jpeg_destroy_decompress(&info);
        return false;
    }
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // libjpeg pads a truncated stream with grey and only warns: that is a broken picture too.
    return errors.message[0] == '\0';
}

} // namespace

QImage DecodeJpeg(const QByteArray &data, const QString &name)
{
    QImage image;
    ErrorManager errors;
    if (data.isEmpty())
        throw Exception(QStringLiteral("Obrázek %1 je prázdný.").arg(name).toStdString());
    if (!Decode(data, image, errors)) {
        const QString reason = QString::fromLocal8Bit(errors.message);
        throw Exception(QStringLiteral("Obrázek %1 není čitelný JPEG: %2.").arg(name, reason).toStdString());
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

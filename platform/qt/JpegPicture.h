// SPDX-License-Identifier: MIT
// The heading picture as a QImage, decoded by the JPEG decoder (JpegDecoder.h); a corrupt
// or truncated picture raises Exception.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

QImage DecodeJpeg(const QByteArray &data, const QString &name);

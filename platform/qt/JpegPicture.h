// SPDX-License-Identifier: MIT
// Decodes a baseline JPEG with libjpeg. A corrupt or truncated picture raises
// Exception instead of ending the process, as libjpeg's own error handler would.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

QImage DecodeJpeg(const QByteArray &data, const QString &name);

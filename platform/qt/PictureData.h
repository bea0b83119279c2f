// SPDX-License-Identifier: MIT
// Where the stored layouts' pictures come from (Layout.h).
#pragma once

#include <QByteArray>
#include <QString>

// Reads a picture's bytes; replaceable so that tests can hand in a broken picture.
extern QByteArray (*ReadPictureData)(const QString &path);

// SPDX-License-Identifier: MIT
// Stored colours (Colors.h) as Qt takes them.
#pragma once

#include "Colors.h"

#include <QColor>

inline QColor ToQColor(TColor color)
{
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

// SPDX-License-Identifier: MIT
// Points and rectangles (Geometry.h) at Qt's edge.
#pragma once

#include "Geometry.h"

#include <QPoint>
#include <QRect>

inline TPoint ToTPoint(QPoint p)
{
    return {p.x(), p.y()};
}

inline QPoint ToQPoint(TPoint p)
{
    return {p.X, p.Y};
}

inline TRect ToTRect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

inline QRect ToQRect(const TRect &r)
{
    return r.IsEmpty() ? QRect() : QRect(r.Left, r.Top, r.Width, r.Height);
}

// SPDX-License-Identifier: MIT
// Rectangles drawn on a control's raster, gathered from the first of them until just
// before the repaint that it asks for, and handed over together, neighbours merged.
#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

class QEvent;
class QObject;

class ChangeBatch
{
public:
    explicit ChangeBatch(QObject *control) : control_(control) { }

    // True for the first rectangle since the last hand-over: then the control is posted
    // the event that asks it to hand them over (IsHandOver), and asks for its repaint.
    bool Add(const QRect &rect);
    bool Empty() const { return rects_.empty(); }
    // What was gathered, in a few dozen rectangles instead of hundreds; none is left.
    QRegion Take();

    static bool IsHandOver(const QEvent *event);

private:
    QObject *control_;
    std::vector<QRect> rects_;
};

// SPDX-License-Identifier: MIT
#include "ChangeBatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Posted above normal priority, so it is handled before the repaint request, which Qt
// posts below it.
const QEvent::Type HandOverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Neighbouring rectangles are merged while the merged one is not much larger than
// they are together: a curve's lines become a few dozen rectangles instead of hundreds.
QRegion Coalesced(const std::vector<QRect> &rects)
{
    QRegion region;
    QRect run;
    qint64 runArea = 0;
    for (const QRect &rect : rects) {
        const QRect merged = run | rect;
        const qint64 area = qint64(rect.width()) * rect.height();
        if (!run.isNull() && qint64(merged.width()) * merged.height() > 2 * (runArea + area)) {
            region += run;
            run = rect;
            runArea = area;
        } else {
            run = merged;
            runArea += area;
        }
    }
    return region + run;
}

} // namespace

bool ChangeBatch::Add(const QRect &rect)
{
    const bool first = rects_.empty();
    if (first)
        QCoreApplication::postEvent(control_, new QEvent(HandOverEvent), Qt::HighEventPriority);
    rects_.push_back(rect);
    return first;
}

QRegion ChangeBatch::Take()
{
    const QRegion region = Coalesced(rects_);
    rects_.clear();
    return region;
}

bool ChangeBatch::IsHandOver(const QEvent *event)
{
    return event->type() == HandOverEvent;
}

// SPDX-License-Identifier: MIT
#include "TrackBar.h"

#include "EventHandler.h"

// Builds a focusable horizontal slider and runs OnChange through RunHandler whenever its value
// changes.
TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this] { RunHandler(OnChange); });
}

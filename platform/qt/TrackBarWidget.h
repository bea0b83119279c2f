// SPDX-License-Identifier: MIT
// Qt's slider (TrackBar.h): horizontal, tick marks below the track; every move runs the
// slider's handler.
#pragma once

#include "QtControl.h"
#include "TrackBar.h"

#include <QSlider>

class TrackBarWidget : public QSlider
{
    Q_OBJECT

public:
    explicit TrackBarWidget(QWidget *parent = nullptr);

    TTrackBar *Control = nullptr; // whose handler a move runs

protected:
    bool event(QEvent *event) override;
};

inline TrackBarWidget *WidgetOf(const TTrackBar *slider)
{
    return static_cast<TrackBarWidget *>(slider->Toolkit().widget);
}

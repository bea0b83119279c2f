// SPDX-License-Identifier: MIT
// A horizontal slider with tick marks below the track.
#pragma once

#include <QSlider>
#include <functional>

class TTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TTrackBar(QWidget *parent = nullptr);

    void SetRange(int min, int max) { setRange(min, max); }
    void SetFrequency(int ticks) { setTickInterval(ticks); }
    void SetLineSize(int step) { setSingleStep(step); }
    void SetPageSize(int step) { setPageStep(step); }
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }

    // Runs on every move by mouse or keyboard, and on programmatic moves.
    std::function<void()> OnChange;
};

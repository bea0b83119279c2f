// SPDX-License-Identifier: MIT
// A horizontal slider with tick marks below the track.
#pragma once

#include "Control.h"

#include <functional>

class TTrackBar : public TControl
{
public:
    TTrackBar(std::string name, std::unique_ptr<Impl> impl);

    void SetRange(int min, int max);
    void SetFrequency(int ticks);
    void SetLineSize(int step);
    void SetPageSize(int step);
    int Position() const;
    void SetPosition(int position);

    // Runs on every move by mouse or keyboard, and on programmatic moves.
    std::function<void()> OnChange;
};

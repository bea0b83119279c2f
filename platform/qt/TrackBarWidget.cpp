// SPDX-License-Identifier: MIT
#include "TrackBarWidget.h"

#include "EventHandler.h"

#include <QEvent>

// Passes the control's calls straight to its Qt slider, which holds the range, steps and position.
// Changes come back through Control, so one made before Control is set runs no handler.
TrackBarWidget::TrackBarWidget(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (Control)
            RunHandler(Control->OnChange);
    });
}

// Pressed beside the handle, the slider pages towards the pointer for as long as the button
// is held; a box that blocks the window (an error's) takes the button's release, so the
// press ends when the box comes.
bool TrackBarWidget::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked) {
        setRepeatAction(SliderNoAction);
        setSliderDown(false);
    }
    return QSlider::event(event);
}

TTrackBar::TTrackBar(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }

void TTrackBar::SetRange(int min, int max)
{
    // A value outside the new range moves to its nearest end, which runs OnChange too.
    WidgetOf(this)->setRange(min, max);
}

void TTrackBar::SetFrequency(int ticks)
{
    WidgetOf(this)->setTickInterval(ticks);
}

void TTrackBar::SetLineSize(int step)
{
    WidgetOf(this)->setSingleStep(step);
}

void TTrackBar::SetPageSize(int step)
{
    WidgetOf(this)->setPageStep(step);
}

int TTrackBar::Position() const
{
    return WidgetOf(this)->value();
}

void TTrackBar::SetPosition(int position)
{
    WidgetOf(this)->setValue(position);
}

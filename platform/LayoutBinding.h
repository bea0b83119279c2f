// SPDX-License-Identifier: MIT
// What loading a stored layout (Layout.h) does alike for every toolkit: the form's settings
// applied through the vocabulary, and the handlers the rows name looked up in the form's table.
#pragma once

#include "Layout.h"
#include "TrackBar.h"

#include <functional>

void ApplyFormSettings(TForm *form, const FormSettings &settings);
// The stored range, position, ticks and steps of a slider; before its handler is bound,
// so that loading the layout fires no change.
void ApplyTrackBarSettings(TTrackBar &slider, const TrackBarSpec &stored);

// The handler of that name; an empty one for no name. Raises Exception, naming the form's
// class, for a name the table lacks.
std::function<void()> HandlerNamed(const TForm &form, const HandlerTable &handlers, const char *name);

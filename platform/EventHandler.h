// SPDX-License-Identifier: MIT
// Event handlers of the controls and forms, and what becomes of the errors they throw.
// Neither toolkit passes exceptions on: Qt's own code is built without exception support,
// and an error unwinding through it would leak its events and could leave a widget half-way
// through a click; on Windows it would unwind through user32's window procedures. So errors
// are caught before they reach the toolkit.
#pragma once

#include <functional>

// Runs a handler (an empty one does nothing) and hands what it throws to the error
// display; without one, the error goes on to the caller.
void RunHandler(const std::function<void()> &handler);

// Where RunHandler sends a handler's error: called inside the catch block, so that it
// can rethrow to see what was caught. The application object sets it for its lifetime.
void SetHandlerErrorDisplay(std::function<void()> display);

// SPDX-License-Identifier: MIT
// How the process ends where it cannot go on: one line on stderr and status 1, never an
// abort and a core dump (ExitCannotStart and ExitCannotGoOn in Application.h).
#pragma once

// Set as the application object is made: memory that runs out where Qt's code cannot take
// a std::bad_alloc, and an exception that meets code that cannot pass it on, end the
// process with a line that says so.
void SetProcessEndHandlers();

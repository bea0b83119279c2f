// SPDX-License-Identifier: MIT
// How the process ends where it cannot go on: one line ("blackbody: <reason>") and status 1,
// never an abort and a core dump (ExitCannotStart and ExitCannotGoOn in Application.h).
#pragma once

// Each toolkit's part sets these as the application object is made: an exception that
// meets code that cannot pass it on (Uncaught.h), and memory that runs out where the
// toolkit's code cannot take a std::bad_alloc, end the process with a line that says so.
void SetProcessEndHandlers();

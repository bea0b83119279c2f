// SPDX-License-Identifier: MIT
// Qt's start: its application object, whose event handlers' errors go to the error
// display, and what Qt says while it starts, turned into one line where it cannot.
#pragma once

#include <QApplication>
#include <memory>

// Starts Qt. Where it gives up, or starts with no screen or too few colours to paint a
// window in, says why in one line ("blackbody: cannot start: <reason>") and exits with 1.
// What Qt says on the way is held back until PassOnStartupMessages.
std::unique_ptr<QApplication> StartQt(int &argc, char **argv);

// Passes on what Qt said while it started, as it would have been said.
void PassOnStartupMessages();

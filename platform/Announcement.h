// SPDX-License-Identifier: MIT
// Messages for screen readers that are spoken whatever has the focus, and show nothing.
#pragma once

#include <string>

class TForm;

// Tells the screen reader the message (UTF-8) on behalf of the window.
void Announce(TForm &window, const std::string &message);

// SPDX-License-Identifier: MIT
#include "Announcement.h"

// Not yet on Windows: the results stay in the controls' names and descriptions, which a
// screen reader reads when it comes to them.
void Announce(TForm &, const std::string &) { }

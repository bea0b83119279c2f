// SPDX-License-Identifier: MIT
// The error display's texts (Application.h), alike for every toolkit. UTF-8.
#pragma once

#include "Exception.h"

#include <functional>
#include <string>

// The error display's long-standing rule, kept because it is one comparison: a full stop
// unless the message ends in '.' or a character before it in code order (' ', '!', ')',
// ','), so "Why?" shows as "Why?." (none of the program's own messages ends in '?').
std::string WithFullStop(std::string message);

// To be called inside a catch block: hands show what was caught as the program's own
// Exception. Anything else gets a message of the program's: out of memory (as an
// OutOfMemoryError), or an unexpected error with what the standard exception says.
void ShowCaught(const std::function<void(const Exception &)> &show);

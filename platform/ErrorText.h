// SPDX-License-Identifier: MIT
// The error display's texts (Application.h), alike for every toolkit. UTF-8.
#pragma once

#include <string>

// The error display's long-standing rule, kept because it is one comparison: a full stop
// unless the message ends in '.' or a character before it in code order (' ', '!', ')',
// ','), so "Why?" shows as "Why?." (none of the program's own messages ends in '?').
std::string WithFullStop(std::string message);

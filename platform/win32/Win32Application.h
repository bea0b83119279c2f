// SPDX-License-Identifier: MIT
// What the application object (Application.h) tells the windows on Windows.
#pragma once

#include <string>
#include <windows.h>

// The program's title (Application->SetTitle), for the windows' title bars and task-bar entries.
const std::wstring &ApplicationTitle();

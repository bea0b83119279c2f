// SPDX-License-Identifier: MIT
// The stored layout of the main window.
#pragma once

#include "Layout.h"

extern const FormSettings MainFormSettings;
extern const ControlRow MainLayout[34];

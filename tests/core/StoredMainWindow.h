// SPDX-License-Identifier: MIT
// The main window's size and the plot's place as the tests measure against them: read from
// the stored layout the program is built from (forms/MainLayout.cpp), so that a test keeps
// no copy of its own. Toolkit-free, for the core tests too; a Qt test wraps them in ToQRect.
// Call them from the tests' functions, not in initialisers of globals: the table is another
// file's global.
#pragma once

#include "Geometry.h"
#include "MainLayout.h"

#include <cstring>
#include <stdexcept>
#include <string>

// The stored row of the control so named.
inline const ControlRow &StoredControl(const char *name)
{
    for (const ControlRow &row : MainLayout) {
        if (std::strcmp(row.name, name) == 0)
            return row;
    }
    throw std::invalid_argument(std::string("the main window's layout has no row ") + name);
}

// The plot ("IMG") in the window; its raster is as wide and high.
inline TRect StoredPlot()
{
    const ControlRow &row = StoredControl("IMG");
    return {row.left, row.top, row.width, row.height};
}

// The window's client area, at the origin.
inline TRect StoredWindow()
{
    return {0, 0, MainFormSettings.clientWidth, MainFormSettings.clientHeight};
}

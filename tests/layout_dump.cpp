// SPDX-License-Identifier: MIT
// Prints the main window's stored layout for the Python scripts (support/main_window.py),
// so that they take the window's size, its colour and the controls' places from what the
// program is built from: "form <caption> <width> <height>", "color <red> <green> <blue>",
// then "control <name> <left> <top> <width> <height>" a row, in the table's order.
#include "Main.h"
#include "MainLayout.h"

#include <cstdio>

int main()
{
    const FormSettings &form = MainFormSettings;
    std::printf("form %s %d %d\n", form.caption, form.clientWidth, form.clientHeight);
    const TColor color = MainWindowColor;
    std::printf("color %u %u %u\n", color & 0xff, color >> 8 & 0xff, color >> 16 & 0xff);
    for (const ControlRow &row : MainLayout)
        std::printf("control %s %d %d %d %d\n", row.name, row.left, row.top, row.width, row.height);
    return 0;
}

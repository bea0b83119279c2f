// SPDX-License-Identifier: MIT
// Prints the main window's stored layout for the Python scripts (support/main_window.py),
// so that they take the window's size and the controls' places from the table the program
// is built from: "form <caption> <width> <height>", then "control <name> <left> <top>
// <width> <height>" a row, in the table's order.
#include "MainLayout.h"

#include <cstdio>

int main()
{
    const FormSettings &form = MainFormSettings;
    std::printf("form %s %d %d\n", form.caption, form.clientWidth, form.clientHeight);
    for (const ControlRow &row : MainLayout)
        std::printf("control %s %d %d %d %d\n", row.name, row.left, row.top, row.width, row.height);
    return 0;
}

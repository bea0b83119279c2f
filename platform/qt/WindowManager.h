// SPDX-License-Identifier: MIT
// What the window manager reads or tells that Qt has no call for: a window that shares
// another's task-bar entry (_NET_WM_STATE_SKIP_TASKBAR), and whether a window manager runs
// at all (a kiosk session may have none).
#pragma once

class QWidget;

// To be called before the window's first show: the state is read when it is mapped.
// Does nothing where the window system is not X11.
void KeepOffTaskBar(QWidget *window);

// False only on X11 with no window manager that follows the EWMH (its check window on
// the root); there nobody maximises or places windows but the program itself.
bool WindowManagerRuns();

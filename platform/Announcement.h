// SPDX-License-Identifier: MIT
// Messages for screen readers that are spoken whatever has the focus, and show nothing.
#pragma once

class QString;
class QWidget;

// Tells the screen reader the message as a notification of the window: an object that is
// not among the window's controls takes the message as its name and appears.
void Announce(QWidget *window, const QString &message);

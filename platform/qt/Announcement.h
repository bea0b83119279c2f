// SPDX-License-Identifier: MIT
// Messages for screen readers that are spoken whatever has the focus, and show nothing.
#pragma once

class QString;
class QWidget;

// Tells the screen reader the message on behalf of the window. Qt 6.8 and later have an
// announcement event for it. Before that, an object that is not among the window's
// controls takes the message as its name and appears as a notification.
void Announce(QWidget *window, const QString &message);

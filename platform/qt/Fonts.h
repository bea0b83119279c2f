// SPDX-License-Identifier: MIT
// Stored fonts (StoredFont.h) made for Qt.
#pragma once

#include "StoredFont.h"

#include <QFont>
#include <QString>
#include <thread>

// Maps the stored faces onto fonts this system has and sizes them in pixels, so that
// neither the screen's pixel density nor a missing face changes the layout's sizes.
QFont MakeFont(const FontSpec &stored);

// The symbol face draws Greek letters at Latin places ("l" is lambda, "m" is mu).
// No such face is assumed here: its texts are shown with the Greek letters themselves.
bool IsSymbolFace(const char *face);
QString SymbolToUnicode(const QString &text);

// Fontconfig reads its configuration and font caches at the program's first text. Made
// while Qt connects to the display, which mostly waits on the X server, this object starts
// that on a thread of its own; the thread has ended when the object is gone.
class FontconfigStart
{
public:
    FontconfigStart();
    ~FontconfigStart();
    FontconfigStart(const FontconfigStart &) = delete;
    FontconfigStart &operator=(const FontconfigStart &) = delete;

private:
    std::thread thread_;
};

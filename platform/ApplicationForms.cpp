// SPDX-License-Identifier: MIT
// The application object's part alike for every toolkit.
#include "Application.h"

#include "EventHandler.h"
#include "ProcessEnd.h"

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv) : argc_(argc), argv_(argv)
{
    SetProcessEndHandlers();
    Application = this;
    // The display captures this object, so the destructor has to take it back.
    SetHandlerErrorDisplay([this] { HandleException(); });
}

TApplication::~TApplication()
{
    // Newest first: the main form goes last, and the toolkit outlives every form.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete *it;
    forms_.clear();
    toolkit_.reset();
    // An application object constructed later has replaced both pointer and display; those stay.
    if (Application == this) {
        Application = nullptr;
        SetHandlerErrorDisplay(nullptr);
    }
}

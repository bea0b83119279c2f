// SPDX-License-Identifier: MIT
#include "EventHandler.h"

#include <utility>

namespace {

std::function<void()> errorDisplay;

} // namespace

void SetHandlerErrorDisplay(std::function<void()> display)
{
    errorDisplay = std::move(display);
}

void RunHandler(const std::function<void()> &handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        // The bare rethrow passes on the original exception with its own type; whatever the
        // display itself throws also leaves RunHandler for the caller.
        if (!errorDisplay)
            throw;
        errorDisplay();
    }
}

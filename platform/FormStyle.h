// SPDX-License-Identifier: MIT
// How a stored form asks to be shown.
#pragma once

enum TBorderStyle { bsSizeable, bsNone };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized };

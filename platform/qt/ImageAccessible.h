// SPDX-License-Identifier: MIT
// What assistive technology makes of image controls: a picture that reacts to a click is
// a button that can be pressed, other pictures are graphics.
#pragma once

// Makes Qt's accessibility ask here about image controls; once is enough.
void InstallImageAccessible();

// SPDX-License-Identifier: MIT
// What assistive technology (a screen reader) learns about the main window: Czech names
// and descriptions of the window and its controls, the results with their units and the
// number of curves in the plot, and what Start and Reset did. Nothing of it shows in the
// window.
#pragma once

class TForm1;

// Names the window and the controls; pictures with a click handler (the close box) become
// buttons that can be pressed.
void DescribeMainWindow(TForm1 &form);

// Mirrors the shown results and the number of curves on the plot into the descriptions.
void DescribeResults(TForm1 &form, int curves);

// Has the screen reader say both results with their units, wherever the focus is.
void AnnounceResults(TForm1 &form);

// Has the screen reader say that the plot was wiped.
void AnnouncePlotCleared(TForm1 &form);

// SPDX-License-Identifier: MIT
#include "WholeScale.h"

#include <algorithm>
#include <cmath>

int WholeScale(double desktopScale)
{
    // Halves go down: a 1.5 desktop gets 1, where a 3-px line stays 3 pixels wide.
    return std::max(1, int(std::ceil(desktopScale - 0.5)));
}

int FittingWholeScale(double desktopScale, int width, int height, int workWidth, int workHeight)
{
    if (width <= 0 || height <= 0 || workWidth <= 0 || workHeight <= 0)
        return 1;
    // At scale 3, a 640x480 window on 1920x1080 fails (1440 rows), then fits at 2 (1280x960).
    // Scale 1 is returned untested.
    for (int n = WholeScale(desktopScale); n > 1; --n)
        if (width * n <= workWidth && height * n <= workHeight)
            return n;
    return 1;
}

double WindowScale(double desktopScale, int width, int height, int workWidth, int workHeight)
{
    const int whole = FittingWholeScale(desktopScale, width, height, workWidth, workHeight);
    // Sizes of zero or less leave here with 1, before the divisions below.
    if (whole > 1 || width <= 0 || height <= 0 || workWidth <= 0 || workHeight <= 0)
        return whole;
    // The smaller ratio keeps both sides inside: 1000x600 on 800x540 gives min(1, 0.8, 0.9) = 0.8.
    return std::min({1.0, double(workWidth) / width, double(workHeight) / height});
}

// SPDX-License-Identifier: MIT
// Prints the plot's height ("height <rows>"), then the curve and the radiances for every
// slider position, for derive_spectrum.py to check against its exact re-derivation. Reads
// the sample wavelengths (hex floats, one a line) from stdin, so that the wavelength
// stepping is not copied here.
#include "Radiation.h"
#include "Spectrum.h"
#include "StoredMainWindow.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main()
{
    std::vector<float> wavelengths;
    char line[64];
    while (std::fgets(line, sizeof line, stdin))
        wavelengths.push_back(std::strtof(line, nullptr));

    const int height = StoredPlot().Height;
    std::printf("height %d\n", height);
    for (int kelvin = 300; kelvin <= 2000; ++kelvin) {
        const float T = static_cast<float>(kelvin);
        std::printf("curve %d:", kelvin);
        for (const PlotPoint &p : SpectrumPolyline(T, height))
            std::printf(" %d,%d", p.x(), p.y());
        std::printf("\nradiance %d:", kelvin);
        for (float lambda : wavelengths)
            std::printf(" %a", static_cast<double>(SpectralRadiance(lambda, T)));
        std::printf("\n");
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// The formulas, the curve sampling and the number formatting.
#include "QtNumberFormat.h"
#include "Radiation.h"
#include "Spectrum.h"
#include "StoredMainWindow.h"

#include <benchmark/benchmark.h>

namespace {

// A readout's formula, the temperature going round the slider's range.
template <long double (*Formula)(float)> void OverTemperatures(benchmark::State &state)
{
    float T = 300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Formula(T));
        // Whole numbers are exact in a float, so the wrap comes right after 2000 and one cycle
        // covers 1701 temperatures.
        T = T < 2000 ? T + 1 : 300;
    }
}

void BM_WienPeakWavelength(benchmark::State &state)
{
    OverTemperatures<WienPeakWavelength>(state);
}
BENCHMARK(BM_WienPeakWavelength);

void BM_TotalEmittance(benchmark::State &state)
{
    OverTemperatures<TotalEmittance>(state);
}
BENCHMARK(BM_TotalEmittance);

void BM_SpectralRadiance(benchmark::State &state)
{
    float lambda = 0.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpectralRadiance(lambda, 1500));
        // Steps of 0.1 are not exact in a float, so the sweep restarts at the first value not
        // below 20 instead of testing for equality.
        lambda = lambda < 20 ? lambda + 0.1f : 0.5f;
    }
}
BENCHMARK(BM_SpectralRadiance);

void BM_SpectrumPolyline(benchmark::State &state)
{
    const int height = StoredPlot().Height;
    for (auto _ : state)
        benchmark::DoNotOptimize(SpectrumPolyline(static_cast<float>(state.range(0)), height));
}
// The slider's lowest, starting and highest temperatures; each reaches the loop as state.range(0).
BENCHMARK(BM_SpectrumPolyline)->Arg(300)->Arg(1500)->Arg(2000);

void BM_FormatReadouts(benchmark::State &state)
{
    const QString separator = QStringLiteral(",");
    for (auto _ : state) {
        // The formula is evaluated inside the timed loop too, so the figure covers computing and
        // formatting both readouts, with the format strings that "Start" uses.
        benchmark::DoNotOptimize(Format(QStringLiteral("%1.2f"), WienPeakWavelength(1500), separator));
        benchmark::DoNotOptimize(Format(QStringLiteral("%1.0f "), TotalEmittance(1500), separator));
    }
}
BENCHMARK(BM_FormatReadouts);

} // namespace

BENCHMARK_MAIN();

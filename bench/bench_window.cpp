// SPDX-License-Identifier: MIT
// The main window's work for the user: one "Start", one "Reset", and a repaint.
#include "FormWidget.h"
#include "ImageWidget.h"
#include "Main.h"
#include "TrackBar.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

TForm1 *window = nullptr;

// A click's handler up to the point where the repaint is asked for. The repaint itself
// runs untimed, so that every round starts from a window with nothing left to paint, as
// a click does.
void UpToTheRepaint(benchmark::State &state, void (TForm1::*handler)())
{
    QApplication::processEvents();
    for (auto _ : state) {
        (window->*handler)();
        window->IMG->Canvas()->Flush();
        QCoreApplication::sendPostedEvents(WidgetOf(window->IMG));
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Sampling, mapping and drawing the curve into the raster, with the readouts.
void BM_Start(benchmark::State &state)
{
    window->TrackBar1->SetPosition(1500);
    UpToTheRepaint(state, &TForm1::Button1Click);
}
BENCHMARK(BM_Start)->Unit(benchmark::kMicrosecond);

// "Start" as the user sees it: the handler, then the event loop's repaint of what
// changed (the readouts and the curve's part of the plot) and its flush to the window.
void BM_StartToScreen(benchmark::State &state)
{
    window->TrackBar1->SetPosition(1500);
    QApplication::processEvents();
    for (auto _ : state) {
        window->Button1Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartToScreen)->Unit(benchmark::kMicrosecond);

void BM_Reset(benchmark::State &state)
{
    UpToTheRepaint(state, &TForm1::Button4Click);
}
BENCHMARK(BM_Reset)->Unit(benchmark::kMicrosecond);

// A full repaint of the main window into an image, as after being uncovered.
void BM_RepaintWindow(benchmark::State &state)
{
    window->Button1Click();
    QImage target(WidgetOf(window)->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        WidgetOf(window)->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TForm1 form;
    form.AfterConstruction();
    form.Show();
    QApplication::processEvents();
    window = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The virtual grid's paint cost: one full repaint of a 600-line x 12-column viewport, and one
// step of scrolling through it from top to bottom (move the view a row, repaint), each rendered
// into a QImage as the screen would get it. Every cell asks its owner for the value and
// formats it, as on screen.
//
// The limit is the frame budget of a 60 Hz screen, 16 ms a repaint (no limit case: a plain
// fill of the same rectangles would measure the raster engine, not whether the user sees the
// grid keep up).
#include "BenchPairs.h"
#include "BenchTableGrid.h"

#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace kpv {

namespace {

std::unique_ptr<TVokVirtualGrid> MakeGrid() {
    auto Grid = MakeTableScreenGrid();
    Grid->resize(1280, 820);
    Grid->show();
    QApplication::processEvents();
    return Grid;
}

TVokVirtualGrid* g_grid = nullptr;

void Render(QImage& Image) {
    g_grid->viewport()->render(&Image);
    benchmark::DoNotOptimize(Image.constBits());
}

void BM_GridFullRepaint(benchmark::State& State) {
    g_grid->SetTopRow(1);
    QImage Image(g_grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State)
        Render(Image);
}
BENCHMARK(BM_GridFullRepaint)->Unit(benchmark::kMillisecond);

void BM_GridScrollStep(benchmark::State& State) {
    QImage Image(g_grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int Top = 1;
    g_grid->SetTopRow(Top);
    for (auto _ : State) {
        Top = g_grid->TopRow() + 1;
        if (Top > GridLines - g_grid->VisibleRowCount() + 1)
            Top = 1; // at the bottom: back to the top
        g_grid->SetTopRow(Top);
        Render(Image);
    }
}
BENCHMARK(BM_GridScrollStep)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication App(Argc, Argv);
    auto Grid = kpv::MakeGrid();
    kpv::g_grid = Grid.get();
    const int Status = kpv::runPairs(Argc, Argv,
                                     {{"grid_full_repaint_600x12", "BM_GridFullRepaint", "", 16.0, 1e3},
                                      {"grid_scroll_step_600x12", "BM_GridScrollStep", "", 16.0, 1e3}});
    kpv::g_grid = nullptr;
    return Status;
}

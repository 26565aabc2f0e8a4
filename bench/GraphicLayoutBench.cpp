// The graphic printout's layout of a table screen's 600-line x 12-column grid with the real
// text measurer, against the plainest form of the same work: every cell's look and text asked
// once and measured once with the same measurer.
#include "BenchPairs.h"
#include "BenchTableGrid.h"

#include "print/grid/MachetaGrafica.h"
#include "print/report/IMasuratorText.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace kpv {

namespace {

TVokVirtualGrid* g_grid = nullptr;
IMasuratorText* g_measurer = nullptr;

void BM_GraphicLayout(benchmark::State& State) {
    for (auto _ : State) {
        TRaport Report = MacheteazaGrila(*g_grid, THartie::A4, *g_measurer);
        benchmark::DoNotOptimize(Report.Pagini.data());
    }
}
BENCHMARK(BM_GraphicLayout)->Unit(benchmark::kMillisecond);

void BM_MeasureEveryCell(benchmark::State& State) {
    for (auto _ : State) {
        int Total = 0;
        for (int C = 0; C < GridColumns; ++C)
            for (int L = 0; L < GridLines; ++L) {
                TFontVokCuloriColoana Font;
                TColor Pen = clWindowText, Background = clWindow;
                QString Text;
                Qt::AlignmentFlag Align = Qt::AlignLeft;
                g_grid->CellAppearance(Font, Pen, Background, g_grid->Linii().Items(L), g_grid->Coloane().Items(C),
                                       Text, Align, TVokGridDrawState(), true);
                TFontRaport F;
                F.Nume = Font.Name;
                F.Marime = Font.Size;
                F.Bold = Font.Bold;
                Total += g_measurer->Latime(F, QLatin1Char(' ') + Text + QLatin1Char(' '));
            }
        benchmark::DoNotOptimize(Total);
    }
}
BENCHMARK(BM_MeasureEveryCell)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication App(Argc, Argv);
    auto Grid = kpv::MakeTableScreenGrid();
    auto Measurer = kpv::CreeazaMasuratorText();
    kpv::g_grid = Grid.get();
    kpv::g_measurer = Measurer.get();
    return kpv::runPairs(Argc, Argv, {{"graphic_layout", "BM_GraphicLayout", "BM_MeasureEveryCell", 3.0, 1e3}});
}

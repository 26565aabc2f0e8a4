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

void BM_GraphicLayout(benchmark::State& state) {
    for (auto _ : state) {
        TRaport report = MacheteazaGrila(*g_grid, THartie::A4, *g_measurer);
        benchmark::DoNotOptimize(report.Pagini.data());
    }
}
BENCHMARK(BM_GraphicLayout)->Unit(benchmark::kMillisecond);

void BM_MeasureEveryCell(benchmark::State& state) {
    for (auto _ : state) {
        int total = 0;
        for (int c = 0; c < kColumns; ++c)
            for (int l = 0; l < kLines; ++l) {
                TFontVokCuloriColoana font;
                TColor pen = clWindowText, background = clWindow;
                QString text;
                Qt::AlignmentFlag align = Qt::AlignLeft;
                g_grid->CellAppearance(font, pen, background, g_grid->Linii().Items(l), g_grid->Coloane().Items(c),
                                       text, align, TVokGridDrawState(), true);
                TFontRaport f;
                f.Nume = font.Name;
                f.Marime = font.Size;
                f.Bold = font.Bold;
                total += g_measurer->Latime(f, QLatin1Char(' ') + text + QLatin1Char(' '));
            }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasureEveryCell)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    auto grid = kpv::MakeTableScreenGrid();
    auto measurer = kpv::CreeazaMasuratorText();
    kpv::g_grid = grid.get();
    kpv::g_measurer = measurer.get();
    return kpv::runPairs(argc, argv, {{"graphic_layout", "BM_GraphicLayout", "BM_MeasureEveryCell", 3.0, 1e3}});
}

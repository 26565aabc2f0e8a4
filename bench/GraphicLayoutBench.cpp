// The graphic printout's layout of a 600-line x 12-column grid (a table screen's: code and
// name, ten amounts under two bands, a bold total line every 25 lines) with the real text
// measurer, against the plainest form of the same work: every cell's look and text asked
// once and measured once with the same measurer.
#include "BenchPairs.h"

#include "print/grid/MachetaGrafica.h"
#include "print/report/IMasuratorText.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace kpv;
using namespace kpv::controls;

namespace {

constexpr int kLines = 600;
constexpr int kColumns = 12;

struct Row : TVokVirtualGridLine {
    Row(TVokVirtualGridList* list, int i) : TVokVirtualGridLine(list), index(i) {}
    int index;
};

std::unique_ptr<TVokVirtualGrid> MakeGrid() {
    auto grid = std::make_unique<TVokVirtualGrid>();
    grid->BeginUpdate();
    for (int c = 0; c < kColumns; ++c) {
        TVokVirtualGridColumn* column = grid->Coloane().Add();
        column->SetNumeColoana(c == 0 ? "Cod" : c == 1 ? "Denumirea indicatorului" : "Suma coloana");
        column->SetTipDeDate(c < 2 ? atString : atCurrency);
        column->SetWidth(c == 1 ? 200 : c == 0 ? 50 : 95);
        if (c >= 2) {
            column->SetUmbrela1(c < 7 ? "Sold initial" : "Rulaje");
            column->Stil(1).SetAliniere(Qt::AlignRight);
        }
    }
    for (int i = 0; i < kLines; ++i) {
        Row* row = grid->Linii().AddNew<Row>(i);
        if (i % 25 == 24) row->FlagsFont = 0x01;
    }
    grid->EndUpdate();
    grid->OnGetCellValue = [](TVokVirtualGridLine* obj, int c, TVokValoareDate& v) {
        const int i = static_cast<Row*>(obj)->index;
        if (c == 0) v.SetString(QString::number(i + 1));
        else if (c == 1) v.SetString(QStringLiteral("Indicatorul numarul %1").arg(i + 1));
        else v.SetCurrency((i * 7919LL + c * 104729LL) % 2000000000LL);
    };
    return grid;
}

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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    auto grid = MakeGrid();
    auto measurer = CreeazaMasuratorText();
    g_grid = grid.get();
    g_measurer = measurer.get();
    return kpv::bench::runPairs(argc, argv, {{"graphic_layout", "BM_GraphicLayout", "BM_MeasureEveryCell", 3.0, 1e3}});
}

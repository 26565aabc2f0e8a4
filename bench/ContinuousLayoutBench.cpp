// Continuous-paper printing's own cost: 1,000 rows x 25 columns paginated, laid out with their
// page totals and drawn sheet by sheet on a canvas that measures with real font metrics and
// draws nothing. The limit is the plainest work any layout must do: measure every cell once.
#include "BenchPairs.h"

#include "core/interaction/DialogService.h"
#include "print/continuous/IPageChooser.h"
#include "print/continuous/IPrinterSystem.h"
#include "print/continuous/PrintTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace kpv;
using namespace kpv::print;

namespace {

constexpr int kRows = 1000;
constexpr int kColumns = 25;

// Measures in Qt fonts of the asked cell height; draws nothing.
class NullCanvas : public TPrinterCanvasBase {
public:
    NullCanvas() : TPrinterCanvasBase(TPrinterFont{"Times New Roman", 400, 30, 0}, TPrinterPen{0}) {}
    int HorzRes() const override { return 2105; } // 297 mm at 180 dpi
    int VertRes() const override { return 2409; } // 340 mm
    int LogPixelsX() const override { return 180; }
    int LogPixelsY() const override { return 180; }
    TTextExtent Measure(const QString& text) override {
        const QFontMetrics& m = Metrics(*SelectedFont());
        return {m.horizontalAdvance(text), m.ascent() + m.descent()};
    }
    void TextOut(int, int, const QString&) override {}
    void TextOutClipped(int, int, const TClipRect&, const QString&) override {}
    void Line(int, int, int, int) override {}
    void StartDoc(const QString&) override {}
    void StartPage() override {}
    void EndPage() override {}
    void EndDoc() override {}

    const QFontMetrics& Metrics(const TPrinterFont& font) {
        const auto key = std::make_pair(font.Face, font.Height * 1000 + font.Weight);
        auto it = Metrics_.find(key);
        if (it == Metrics_.end()) {
            QFont f(font.Face);
            f.setPixelSize(std::max(font.Height, 1));
            f.setWeight(font.Weight ? static_cast<QFont::Weight>(font.Weight) : QFont::Normal);
            it = Metrics_.emplace(key, QFontMetrics(f)).first;
        }
        return it->second;
    }

private:
    std::map<std::pair<QString, int>, QFontMetrics> Metrics_;
};

class NullPrinters : public IPrinterSystem {
public:
    std::optional<std::vector<TPrinterEntry>> DefaultPrinterRecords() override { return std::nullopt; }
    std::vector<TPrinterEntry> LocalPrinters() override { return {TPrinterEntry{"Nul", "Nul", true}}; }
    std::optional<QString> SystemDefaultPrinter() override { return QStringLiteral("Nul"); }
    std::unique_ptr<IPrinterCanvas> CreateInformationContext(const TPrinterEntry&, const TDeviceMode&) override {
        return std::make_unique<NullCanvas>();
    }
    std::unique_ptr<IPrinterCanvas> CreateDeviceContext(const TPrinterEntry&, const TDeviceMode&) override {
        return std::make_unique<NullCanvas>();
    }
};

class AllPages : public IPageChooser {
public:
    bool ChoosePages(std::vector<bool>&, TDestination&) override { return true; }
};

class Silent : public IDialogService {
public:
    int Ask(const std::string&, TMessageKind, unsigned) override { return ResultOk; }
};

// A payroll: number and name across, 23 amount columns upward, the first 20 with totals.
const TPrintTableData& Table() {
    static const TPrintTableData table = [] {
        TPrintTableData t;
        t.Headers = {{"*Nr.||"}, {"*Numele si prenumele||"}};
        for (int c = 2; c < kColumns; ++c)
            t.Headers.push_back({QStringLiteral("Coloana de sume numarul %1|%2|").arg(c).arg(c < 12 ? "Venituri" : "Retineri")});
        t.Matrix.resize(kColumns);
        t.FirstNumeric = 2;
        t.Totals = TSmartBloc(20);
        t.Totals.SetRowCount(kRows + 1);
        for (int r = 0; r < kRows; ++r) {
            t.Matrix[0].push_back(QString::number(r + 1));
            t.Matrix[1].push_back(QStringLiteral("Angajatul numarul %1").arg(r + 1));
            for (int c = 2; c < kColumns; ++c) {
                const int64_t v = 100000 + 7919 * ((r * 31 + c * 17) % 97);
                t.Matrix[static_cast<size_t>(c)].push_back(QLocale(QLocale::German).toString(qlonglong(v)));
                if (c - 2 < 20)
                    t.Totals.SetCell(c - 2, r + 1, v);
            }
        }
        t.BigTitle = "STAT DE PLATA";
        return t;
    }();
    return table;
}

void BM_ContinuousLayout(benchmark::State& state) {
    NullPrinters printers;
    AllPages pages;
    Silent messages;
    TContinuousServices services{printers, pages, messages};
    const TPrintTableData& table = Table();
    for (auto _ : state)
        PrintTable(table, services);
}

void BM_MeasureEveryCell(benchmark::State& state) {
    NullCanvas canvas;
    const TPrintTableData& table = Table();
    const TPrinterFont text{"Times New Roman", 400, 29, 0};
    canvas.SelectFont(&text);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& column : table.Matrix)
            for (const QString& cell : column)
                sum += canvas.Measure(cell).Width;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_ContinuousLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureEveryCell)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return kpv::bench::runPairs(argc, argv,
                                {{"continuous_layout", "BM_ContinuousLayout", "BM_MeasureEveryCell", 3.0, 1e3}});
}

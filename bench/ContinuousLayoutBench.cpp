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

namespace kpv {

namespace {

constexpr int Rows = 1000;
constexpr int Columns = 25;

// Measures in Qt fonts of the asked cell height; draws nothing.
class NullCanvas : public TPrinterCanvasBase {
public:
    NullCanvas() : TPrinterCanvasBase(TPrinterFont{"Times New Roman", 400, 30, 0}, TPrinterPen{0}) {}
    // The printable width and height follow from the paper at 180 dots an inch: 297 / 25.4 * 180
    // is about 2105, and 340 / 25.4 * 180 about 2409. A change of resolution must touch all four
    // of these methods together.
    int HorzRes() const override { return 2105; } // 297 mm at 180 dpi
    int VertRes() const override { return 2409; } // 340 mm
    int LogPixelsX() const override { return 180; }
    int LogPixelsY() const override { return 180; }
    // Measures in whichever font is selected at the moment, so the caller selects first; the
    // height depends on the font alone, not on the text.
    TTextExtent Measure(const QString& Text) override {
        const QFontMetrics& M = Metrics(*SelectedFont());
        return {M.horizontalAdvance(Text), M.ascent() + M.descent()};
    }
    void TextOut(int, int, const QString&) override {}
    void TextOutClipped(int, int, const TClipRect&, const QString&) override {}
    void Line(int, int, int, int) override {}
    void StartDoc(const QString&) override {}
    void StartPage() override {}
    void EndPage() override {}
    void EndDoc() override {}

    const QFontMetrics& Metrics(const TPrinterFont& Font) {
        // Height and weight are packed into one integer, so height 30 at weight 400 gives 30400.
        // Keys stay distinct as long as weights are below 1000.
        const auto Key = std::make_pair(Font.Face, Font.Height * 1000 + Font.Weight);
        auto It = Metrics_.find(Key);
        if (It == Metrics_.end()) {
            QFont F(Font.Face);
            // Qt accepts only pixel sizes above zero, hence the floor of 1.
            F.setPixelSize(std::max(Font.Height, 1));
            F.setWeight(Font.Weight ? static_cast<QFont::Weight>(Font.Weight) : QFont::Normal);
            It = Metrics_.emplace(Key, QFontMetrics(F)).first;
        }
        // The reference outlives later insertions, because a std::map never moves its elements.
        return It->second;
    }

private:
    // Belongs to one canvas: each context NullPrinters hands out starts empty and builds its
    // metrics again.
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
    // Accepts the page selection and the destination exactly as they come in.
    bool ChoosePages(std::vector<bool>&, TDestination&) override { return true; }
};

class Silent : public IDialogService {
public:
    int Ask(const std::string&, TMessageKind, unsigned) override { return ResultOk; }
};

// A payroll: number and name across, 23 amount columns upward, the first 20 with totals.
const TPrintTableData& Table() {
    // Built once, on the first call. Both benchmarks call Table() before their timed loop, so this
    // work stays out of the measurements.
    static const TPrintTableData Data = [] {
        TPrintTableData T;
        T.Headers = {{"*Nr.||"}, {"*Numele si prenumele||"}};
        for (int C = 2; C < Columns; ++C)
            T.Headers.push_back(
                {QStringLiteral("Coloana de sume numarul %1|%2|").arg(C).arg(C < 12 ? "Venituri" : "Retineri")});
        T.Matrix.resize(Columns);
        T.FirstNumeric = 2;
        T.Totals = TSmartBloc(20);
        // One row more than the data, since the cells below are set at R + 1: rows 1 to 1000, with
        // row 0 left unset.
        T.Totals.SetRowCount(Rows + 1);
        for (int R = 0; R < Rows; ++R) {
            T.Matrix[0].push_back(QString::number(R + 1));
            T.Matrix[1].push_back(QStringLiteral("Angajatul numarul %1").arg(R + 1));
            for (int C = 2; C < Columns; ++C) {
                // Repeatable amounts from 100000 to 860224, all of six digits. For R = 0 and C = 2
                // the remainder is 34, which gives 369246, printed as 369.246.
                const int64_t V = 100000 + 7919 * ((R * 31 + C * 17) % 97);
                T.Matrix[static_cast<size_t>(C)].push_back(QLocale(QLocale::German).toString(qlonglong(V)));
                // Columns 2 to 21 fill total columns 0 to 19; the last three, 22 to 24, have no
                // totals.
                if (C - 2 < 20)
                    T.Totals.SetCell(C - 2, R + 1, V);
            }
        }
        T.BigTitle = "STAT DE PLATA";
        return T;
    }();
    return Data;
}

void BM_ContinuousLayout(benchmark::State& State) {
    NullPrinters Printers;
    AllPages Pages;
    Silent Messages;
    TContinuousServices Services{Printers, Pages, Messages};
    const TPrintTableData& Data = Table();
    for (auto _ : State)
        PrintTable(Data, Services);
}

void BM_MeasureEveryCell(benchmark::State& State) {
    // One canvas serves all iterations, so the font metrics are built only at the first
    // measurement.
    NullCanvas Canvas;
    const TPrintTableData& Data = Table();
    const TPrinterFont Text{"Times New Roman", 400, 29, 0};
    Canvas.SelectFont(&Text);
    for (auto _ : State) {
        int64_t Sum = 0;
        for (const auto& Column : Data.Matrix)
            for (const QString& Cell : Column)
                Sum += Canvas.Measure(Cell).Width;
        // Keeps the compiler from dropping the 25,000 measurements, whose sum is otherwise unused.
        benchmark::DoNotOptimize(Sum);
    }
}

BENCHMARK(BM_ContinuousLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureEveryCell)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    // Must precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(Argc, Argv);
    QTemporaryDir Settings;
    // Sends the user's native settings to a temporary folder where they are kept in files, so that
    // the run does not depend on the user's own. It has to come before any QSettings object is
    // created.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
    return kpv::runPairs(Argc, Argv, {{"continuous_layout", "BM_ContinuousLayout", "BM_MeasureEveryCell", 3.0, 1e3}});
}

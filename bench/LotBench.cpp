// The LOT export of a town hall with sources 02 and 10 over the full catalogues (every
// functional leaf of both sources is an activity of the unit), against compiling the same
// references alone: the export adds evaluating them and writing the file.
#include "BenchPairs.h"

#include "config/balance/TConfiguratorBalanta.h"
#include "config/budget/FormuleBuget.h"
#include "config/budget/TConfiguratorBuget.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/interaction/DialogService.h"
#include "print/lot/TExportLOT.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kpv {

namespace {

// Answers ResultOk to every question, whatever its kind or buttons, so an export runs on with
// nobody there to reply.
class TMesajeTacute : public kpv::IDialogService {
public:
    int Ask(const std::string&, kpv::TMessageKind, unsigned) override { return kpv::ResultOk; }
};

// Records the references the export reads, in order.
class TExportInregistrat : public TExportLOT {
public:
    using TExportLOT::TExportLOT;
    // Repeated references are kept, so compiling the list costs as many compilations as the export
    // made reads.
    std::vector<std::pair<std::string, bool>> Referinte;

protected:
    // Notes the reference before passing it on, so it is recorded even if reading it throws. The
    // value comes back unchanged, and the export goes the same way as an unrecorded one.
    Currency Valoare(const std::string& Referinta, bool Strict) override {
        Referinte.emplace_back(Referinta, Strict);
        return TExportLOT::Valoare(Referinta, Strict);
    }
};

// The bank, template and reference list that both benchmarks share. The constructor's order
// matters: the unit gets its activities, then its tables, then becomes current; the template must
// exist before the recording export can run on a copy of it.
struct TMediu {
    TConfiguratorBalanta Balanta;
    TConfiguratorBuget Buget;
    TBancaDeDate Banca;
    QTemporaryDir Dir;
    std::string Sablon;
    std::string Tinta;
    std::vector<std::pair<std::string, bool>> Referinte;

    TMediu() {
        std::vector<std::string> Activitati;
        // A leaf is stored as source, slash, code, so code X of source 02 becomes 02/X. Groups are
        // left out. Both sources must be in the catalogue, since the result of Cauta is used
        // directly.
        for (const char* Sursa : {"02", "10"})
            for (const TClasificatieFunctionala& F : Buget.Clasificari.Surse().Cauta(Sursa)->Functionale)
                if (F.EsteFrunza())
                    Activitati.push_back(std::string(Sursa) + "/" + F.Cod);
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod("0001");
        Noua->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = Activitati;
        TUnitate& U = Banca.Unitati().Adauga(std::move(Noua));
        Balanta.ConfigureazaUnitate(Banca, U);
        Buget.ConfigureazaUnitate(Banca, U);
        // The reference below has a dot where a unit code would stand, so the current unit is set
        // first.
        Banca.SetUnitateCurenta(&U);
        // A lone reference compiles to a cell that can be written, which puts the amount into the
        // balance position itself.
        Banca.CompileazaExpresie("{203/SID@BALANTA@.}", "bench", false)->SetValoare(12345678);

        Sablon = Dir.filePath("sablon.dbf").toStdString();
        Tinta = Dir.filePath("LOT.DBF").toStdString();
        CreeazaLOT();

        // One untimed export collects the references; the second benchmark then compiles exactly
        // this list, in this order.
        TMesajeTacute Mesaje;
        TExportInregistrat Export(Banca, Mesaje);
        PregatesteTinta();
        Export.Exporta(Tinta);
        Referinte = std::move(Export.Referinte);
    }

    void CreeazaLOT() const {
        DBFHandle H = DBFCreate(Sablon.c_str());
        for (const char* Camp : {"TIPUNT", "CODSECT", "CODORD", "CODFORM", "TIPIND", "CODIND", "OCTBL"})
            DBFAddField(H, Camp, FTString, 14, 0);
        DBFAddField(H, "NRVAL", FTInteger, 2, 0);
        DBFAddField(H, "OCTV", FTInteger, 1, 0);
        // Pads to two digits: 9 gives VAL09 and 10 gives VAL10.
        for (int I = 1; I <= 15; ++I)
            DBFAddField(H, ((I < 10 ? "VAL0" : "VAL") + std::to_string(I)).c_str(), FTDouble, 15, 2);
        const char* Coduri[] = {"3", "02", "4305", "01", "25", "01001", "n"};
        // Fields are numbered in the order they were added, so the seven codes fall on the seven
        // text fields: TIPUNT gets 3, CODSECT 02. Writing to record 0 of an empty table creates
        // that record; its numeric fields stay unset.
        for (int C = 0; C < 7; ++C)
            DBFWriteStringAttribute(H, 0, C, Coduri[C]);
        DBFClose(H);
    }

    // From the second call on the target already exists, and without the overwrite option
    // copy_file would fail. Each export thus starts from the same one-record file.
    void PregatesteTinta() const {
        std::filesystem::copy_file(Sablon, Tinta, std::filesystem::copy_options::overwrite_existing);
    }
};

TMediu& Mediu() {
    static TMediu* Unic = new TMediu;
    return *Unic;
}

void BM_ExportLOT(benchmark::State& State) {
    TMediu& M = Mediu();
    TMesajeTacute Mesaje;
    for (auto _ : State) {
        // Restoring the target is file copying, not export work, so it stays out of the timing.
        // The exporter itself is made afresh inside it.
        State.PauseTiming();
        M.PregatesteTinta();
        State.ResumeTiming();
        TExportLOT Export(M.Banca, Mesaje);
        benchmark::DoNotOptimize(Export.Exporta(M.Tinta));
    }
    State.counters["references"] = static_cast<double>(M.Referinte.size());
}
BENCHMARK(BM_ExportLOT)->Unit(benchmark::kMillisecond);

void BM_CompileazaReferintele(benchmark::State& State) {
    TMediu& M = Mediu();
    // One iteration goes through the whole list, to match one whole export. The last argument has
    // the opposite sense of Strict: a strict reference is compiled with false.
    for (auto _ : State)
        for (const auto& [Referinta, Strict] : M.Referinte)
            benchmark::DoNotOptimize(M.Banca.CompileazaExpresie(Referinta, Referinta, !Strict));
}
BENCHMARK(BM_CompileazaReferintele)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    return kpv::runPairs(Argc, Argv, {{"lot_export", "BM_ExportLOT", "BM_CompileazaReferintele", 2.0, 1e3}});
}

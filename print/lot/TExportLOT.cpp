/*
 * Rebuilds a LOT file from the current unit's tables. Exporta reads the existing file, takes three
 * identification codes from it, and starts a new copy that replaces the old file only at the very
 * end. ExportaTabel picks a writer for each table; the writers build textual references, have the
 * bank evaluate them and post the records. Scrise_ gathers the posted keys, so that old lines not
 * exported again can be carried over afterwards, while Facute_ stops exports shared by several
 * tables from running twice. Both belong to a single run, as does the copy.
 */
#include "print/lot/TExportLOT.h"

#include "config/balance/TListaLiniiBilant.h"
#include "config/budget/FormuleBuget.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/interaction/DialogService.h"
#include "core/text/TextFormat.h"
#include "print/lot/ClasificatiiLOT.h"
#include "print/lot/EroareLOT.h"
#include "print/lot/TListaLinieKPV.h"
#include "print/lot/TRescriereLOT.h"
#include "print/lot/TTabelLOT.h"
#include "print/lot/ValoareDBF.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <utility>

namespace kpv {

namespace {

// Cod is the row number written to the file, Cheie the row's key in the program's own table.
struct TRandFlux {
    const char* Cod;
    const char* Cheie;
};

// The order counts, because ExportaFlux takes the list from its start: the first 13 entries end at
// code 16. Codes 05 and 09 are absent, so no record is written for them.
constexpr std::array<TRandFlux, 15> RanduriFlux{{
    {"02", "OP1"},
    {"03", "OP2"},
    {"04", "OP3"},
    {"06", "V1"},
    {"07", "V2"},
    {"08", "V3"},
    {"10", "F1"},
    {"11", "F2"},
    {"12", "F3"},
    {"13", "CD"},
    {"14", "NI"},
    {"15", "NS"},
    {"16", "D"},
    {"17", "DST"},
    {"18", "DRV"},
}};
// The treasury's form stops at row 16; the banks' form adds rows 17 and 18.
constexpr std::size_t RanduriTrezorerie = 13;

// CRP rows whose excess and deficit are netted against each other.
constexpr std::array<std::pair<int, int>, 4> PerechiCRP{{{15, 16}, {20, 21}, {28, 29}, {31, 32}}};

std::string DouaCifre(int N) { return kpv::PadLeft(std::to_string(N), 2, '0'); }

std::string Referinta(const std::string& Rand, const std::string& Coloana, const std::string& Tabel,
                      const std::string& Unitate = ".") {
    return "{" + Rand + "/" + Coloana + "@" + Tabel + "@" + Unitate + "}";
}

bool IncepeCu(const std::string& Text, std::string_view Prefix) { return Text.rfind(Prefix, 0) == 0; }

// The cast matters: std::toupper is undefined for negative char values.
std::string Majuscule(std::string Text) {
    for (char& C : Text)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Text;
}

// Text that is not a number counts as 0. Rounding happens before the division by the scale, so
// that the division does not simply cut off the fraction.
std::int32_t CaIntreg(const std::string& Text) {
    const std::optional<Currency> Valoare = kpv::CitesteNumeric(Text);
    if (!Valoare)
        return 0;
    return static_cast<std::int32_t>(kpv::RotunjesteLaZecimale(*Valoare, 0) / Bani::Scala);
}

// Ends the rewrite (its new file removed) on every way out that did not replace the file.
class TRenuntaLaCopie {
public:
    // Keeps a reference to the owner's pointer, not the copy itself, so it can be set up before
    // the copy exists.
    explicit TRenuntaLaCopie(std::unique_ptr<TRescriereLOT>& Copie) : Copie_(Copie) {}
    ~TRenuntaLaCopie() { Copie_.reset(); }

private:
    std::unique_ptr<TRescriereLOT>& Copie_;
};

} // namespace

TExportLOT::TExportLOT(TBancaDeDate& Banca, kpv::IDialogService& Mesaje) : Banca_(Banca), Mesaje_(Mesaje) {}

// Defined here, where TRescriereLOT is a complete type, as unique_ptr needs for deleting it.
TExportLOT::~TExportLOT() = default;

void TExportLOT::Avertizeaza(const std::string& Text) { Mesaje_.Ask(Text, kpv::TMessageKind::Warning, kpv::ButtonOk); }

// Returns false, after a warning, when no unit is selected or the path is not a regular file.
// Later failures leave as exceptions.
bool TExportLOT::Exporta(const std::string& Cale) {
    const TUnitate* Unitate = Banca_.UnitateCurenta();
    if (!Unitate) {
        Avertizeaza("Nici o unitate selectata?");
        return false;
    }
    // With the error code a path that cannot be examined counts as not a file instead of throwing.
    std::error_code Eroare;
    if (Cale.empty() || !std::filesystem::is_regular_file(Cale, Eroare)) {
        Avertizeaza(
            "Fisierul specificat nu exista. Va rugam utilizati butonul \"cauta\" pentru a identifica "
            "fisierul LOT in care se vor exporta datele");
        return false;
    }

    const TTabelLOT Original(Cale);

    // Done before the copy is started, so a file with missing or conflicting codes is refused
    // before any writing.
    CitesteCodurileFisierului(Original);

    // Remembers what identifies each old record; the carry-over step below needs it once the
    // tables are exported.
    TListaLinieKPV Vechi;
    for (int I = 0; I < Original.NumarInregistrari(); ++I)
        Vechi.Adauga(Original.Text(I, TTabelLOT::CODFORM), Original.Text(I, TTabelLOT::TIPIND),
                     CaIntreg(Original.Text(I, TTabelLOT::NRVAL)), Original.Text(I, TTabelLOT::CODIND));

    // Declared before the copy is created, so an exception from any later step also drops it.
    const TRenuntaLaCopie Renunta(Copie_);
    Copie_ = std::make_unique<TRescriereLOT>(Cale, Original.Structura());
    // A second export with the same object must not see the keys and marks of the first.
    Scrise_.clear();
    Facute_.clear();
    ClasificatiiEconomice_.clear();

    // Upper case, because ExportaTabel compares the id with upper-case literals.
    for (const TTabelDate& Tabel : Unitate->Tabele())
        ExportaTabel(*Unitate, Majuscule(Tabel.Id()));

    // A snapshot, because PosteazaInregistrare adds to Scrise_ during this loop. Testing the live
    // set would make the first carried-over line hide a later one with the same key.
    const std::set<std::string> Exportate = Scrise_;
    for (int I = 0; I < Vechi.Count(); ++I) {
        const TLinieKPV& Linie = Vechi.Linie(I);
        if (Exportate.count(Linie.Cheie))
            continue;
        // Carries over the form, type, indicator and value count; the old values themselves are
        // not copied.
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        Inregistrare.CODFORM = Linie.CODFORM;
        Inregistrare.TIPIND = Linie.TIPIND;
        Inregistrare.CODIND = Linie.CODIND;
        Inregistrare.NRVAL = Linie.NRVAL;
        PosteazaInregistrare(Inregistrare);
    }

    // The only step that touches the original file, and so the last one.
    Copie_->Inlocuieste();
    return true;
}

void TExportLOT::CitesteCodurileFisierului(const TTabelLOT& Original) {
    struct TCodFisier {
        const char* Nume;
        TTabelLOT::TCampCitit Camp;
        std::string& Valoare;
        bool Gasit = false;
    };
    // Each entry refers to a member of the export, so filling Valoare sets the code that
    // AdaugaInregistrare uses.
    std::array<TCodFisier, 3> Coduri{{{"TIPUNT", TTabelLOT::TIPUNT, TIPUNT_},
                                      {"CODSECT", TTabelLOT::CODSECT, CODSECT_},
                                      {"CODORD", TTabelLOT::CODORD, CODORD_}}};
    for (TCodFisier& Cod : Coduri)
        Cod.Valoare.clear();
    for (int I = 0; I < Original.NumarInregistrari(); ++I)
        for (TCodFisier& Cod : Coduri) {
            const std::string& Text = Original.Text(I, Cod.Camp);
            // Empty texts before the first filled one are passed over; after it each record must
            // hold the same text. So "", "12", "12" is accepted, while "12", "14" raises the
            // error.
            if (!Cod.Gasit) {
                Cod.Valoare = Text;
                Cod.Gasit = !Text.empty();
            } else if (Text != Cod.Valoare) {
                throw EroareLOT(std::string("In fisierul LOT destinatie apar cel putin 2 coduri distincte pentru ") +
                                Cod.Nume + ": " + Cod.Valoare + " si " + Text);
            }
        }
    // Also refuses a file without records, since then no code was found.
    for (const TCodFisier& Cod : Coduri)
        if (!Cod.Gasit)
            throw EroareLOT(std::string("NU pot determina ") + Cod.Nume + "; Fisierul LOT nu a fost initializat?");
}

// Chooses the writer by the table's id. Where insert(...).second guards a call, several tables
// lead to the same export and only the first one met runs it. BALANTA and AMRULAJ are passed over
// silently, and an unknown id brings a warning but does not stop the export.
void TExportLOT::ExportaTabel(const TUnitate& Unitate, const std::string& Id) {
    if (Id == "BILANT") {
        ExportaBilant(Unitate);
    } else if (Id == "BALANTA" || Id == "AMRULAJ") {
    } else if (IncepeCu(Id, "CH/")) {
        // The two characters after "CH/" are the source: "CH/02/6502" gives "02". One run covers
        // all chapters of that source through wildcards, hence the mark per source.
        const std::string Sursa = Id.substr(3, 2);
        if (Facute_.insert(Sursa + "CH").second)
            ExportaCheltuieli(Unitate, Sursa);
    } else if (IncepeCu(Id, "V/")) {
        ExportaVenituri(Id.substr(2));
    } else if (Id == "FT") {
        ExportaFlux("03", "FT", false);
    } else if (Id == "FB") {
        ExportaFlux("04", "FB", true);
    } else if (IncepeCu(Id, "CRP/")) {
        if (Facute_.insert("CRP").second)
            ExportaCRP();
    } else if (Id == "DSP") {
        ExportaDSP();
    } else if (IncepeCu(Id, "PR/")) {
        // Whichever PR table comes first writes the total over all of them as form 40; the table's
        // own form follows below.
        if (Facute_.insert("PR/TOTAL").second)
            ExportaPlatiRestante("40", {"PR/*"});
        // The last digit makes the form number: "PR/07" gives "47".
        if (Id == "PR/02" || Id == "PR/06" || Id == "PR/07" || Id == "PR/08")
            ExportaPlatiRestante("4" + Id.substr(4), {Id});
        else if (Id == "PR/10" || Id == "PR/15") {
            // Both tables are added together in form 49, so either id sets the same mark.
            if (Facute_.insert("PR/10").second)
                ExportaPlatiRestante("49", {"PR/10", "PR/15"});
        } else if (Id == "PR/11")
            Avertizeaza(
                "NU transfer platile restante din bugetul \"In afara bugetului local\" deoarece nu exista "
                "tabel corespondent in programul de la finante");
        else
            Avertizeaza("Nu stiu preluat abelul " + Id);
    } else {
        Avertizeaza("NU stiu prelua tabelul " + Id);
    }
}

// Strict reaches the bank negated, as its last argument. An expression that yields no cell counts
// as 0.
Currency TExportLOT::Valoare(const std::string& Referinta, bool Strict) {
    const PCelulaDate Celula = Banca_.CompileazaExpresie(Referinta, Referinta, !Strict);
    return Celula ? Celula->Valoare() : 0;
}

// Each record starts here, so that the whole file carries the same three codes.
TInregistrareLOT TExportLOT::AdaugaInregistrare() const {
    TInregistrareLOT Inregistrare;
    Inregistrare.TIPUNT = TIPUNT_;
    Inregistrare.CODSECT = CODSECT_;
    Inregistrare.CODORD = CODORD_;
    return Inregistrare;
}

// Camp counts from 1, so field 3 is VAL[2]. An out-of-range field, 0 included, makes at() throw.
void TExportLOT::ScrieValoare(TInregistrareLOT& Inregistrare, int Camp, const std::string& Referinta, bool Strict) {
    Inregistrare.VAL.at(static_cast<std::size_t>(Camp - 1)) = Valoare(Referinta, Strict);
}

// Records must go through here: one added to the copy directly would leave its key out of Scrise_,
// and Exporta would carry the old line over beside it.
void TExportLOT::PosteazaInregistrare(const TInregistrareLOT& Inregistrare) {
    Copie_->Adauga(Inregistrare);
    Scrise_.insert(Inregistrare.Cheie());
}

void TExportLOT::ExportaBilant(const TUnitate& Unitate) {
    const TListaLiniiBilant Linii;
    for (int I = 0; I < Linii.Count(); ++I) {
        const TLinieBilant& Linie = Linii.Linie(I);
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        ScrieValoare(Inregistrare, 1, Referinta(Linie.Cheie, "1", "BILANT", Unitate.Cod()), true);
        ScrieValoare(Inregistrare, 2, Referinta(Linie.Cheie, "2", "BILANT", Unitate.Cod()), true);
        // A line with two zeros is not posted, so its key stays out of Scrise_ and an old record
        // for it is still carried over.
        if (Inregistrare.VAL[0] == 0 && Inregistrare.VAL[1] == 0)
            continue;
        Inregistrare.CODFORM = "01";
        Inregistrare.TIPIND = "25";
        // The row is padded to three digits: "5" gives "01005".
        Inregistrare.CODIND = "01" + kpv::PadLeft(Linie.CodRand, 3, '0');
        Inregistrare.NRVAL = 2;
        PosteazaInregistrare(Inregistrare);
    }
}

void TExportLOT::ExportaCRP() {
    for (int Rand = 1; Rand <= 32; ++Rand) {
        const std::string R = DouaCifre(Rand);
        std::string Formula = Referinta(R, "AC", "CRP/*");
        for (const auto& [A, B] : PerechiCRP)
            if (Rand == A || Rand == B)
                Formula =
                    "sold_debitor(" + Formula + "," + Referinta(DouaCifre(Rand == A ? B : A), "AC", "CRP/*") + ")";
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        Inregistrare.CODFORM = "02";
        Inregistrare.TIPIND = "25";
        Inregistrare.CODIND = "020" + R;
        Inregistrare.NRVAL = 2;
        // Only the second of the two values is filled in.
        ScrieValoare(Inregistrare, 2, Formula);
        PosteazaInregistrare(Inregistrare);
    }
}

void TExportLOT::ExportaFlux(const char* CodForm, const char* Tabel, bool Banci) {
    // Pairs of record field and table column. Fields not listed keep what the new record starts
    // with, though NRVAL is 8 in both forms.
    const std::vector<std::pair<int, const char*>> Valori =
        Banci ? std::vector<std::pair<int, const char*>>{{1, "TOTAL"}, {3, "T5"}}
              : std::vector<std::pair<int, const char*>>{{1, "TOTAL"}, {2, "531"}, {4, "7702"}, {8, "T5"}};
    const std::size_t Randuri = Banci ? RanduriFlux.size() : RanduriTrezorerie;
    for (std::size_t I = 0; I < Randuri; ++I) {
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        Inregistrare.CODFORM = CodForm;
        Inregistrare.TIPIND = "25";
        // Form "03" and row "02" give "03002".
        Inregistrare.CODIND = std::string(CodForm) + "0" + RanduriFlux[I].Cod;
        Inregistrare.NRVAL = 8;
        for (const auto& [Camp, Coloana] : Valori)
            ScrieValoare(Inregistrare, Camp, Referinta(RanduriFlux[I].Cheie, Coloana, Tabel));
        PosteazaInregistrare(Inregistrare);
    }
}

void TExportLOT::ExportaDSP() {
    // The position in the list is the field number: "AN" goes to the first value, "DISP" to the
    // fourth.
    static const std::array<const char*, 4> Coloane{"AN", "INC", "PL", "DISP"};
    for (int Rand = 1; Rand <= 11; ++Rand) {
        const std::string R = DouaCifre(Rand);
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        Inregistrare.CODFORM = "05";
        Inregistrare.TIPIND = "25";
        Inregistrare.CODIND = "050" + R;
        Inregistrare.NRVAL = 4;
        for (std::size_t C = 0; C < Coloane.size(); ++C)
            ScrieValoare(Inregistrare, static_cast<int>(C) + 1, Referinta(R, Coloane[C], "DSP"));
        PosteazaInregistrare(Inregistrare);
    }
}

void TExportLOT::ExportaVenituri(const std::string& Sursa) {
    // Column order is field order, from 1 to 8.
    static const std::array<const char*, 8> Coloane{"PR1", "PRT", "RTOT", "RAM", "DEB", "INC", "STINS", "DINC"};
    const std::string Tabel = "V/" + Sursa;
    const auto Scrie = [&](const std::string& TIPIND, const std::string& CODIND, const std::string& Rand) {
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        Inregistrare.CODFORM = "20";
        Inregistrare.TIPIND = TIPIND;
        Inregistrare.CODIND = CODIND;
        Inregistrare.NRVAL = 8;
        for (std::size_t C = 0; C < Coloane.size(); ++C)
            ScrieValoare(Inregistrare, static_cast<int>(C) + 1, Referinta(Rand, Coloane[C], Tabel));
        PosteazaInregistrare(Inregistrare);
    };
    // The source's total needs its own call, because ClasificatiiVenitLOT leaves the invented
    // total codes out. For source "02" it writes indicator "000102" from row "9876202".
    Scrie("50", "0001" + Sursa, "98762" + Sursa);
    for (const std::string& Cod : kpv::ClasificatiiVenitLOT(Sursa)) {
        // The number of digits gives the level; codes of other lengths are not written.
        const char* TIPIND = Cod.size() == 4 ? "01" : Cod.size() == 6 ? "02" : Cod.size() == 8 ? "03" : nullptr;
        if (TIPIND)
            Scrie(TIPIND, Cod, Cod);
    }
}

void TExportLOT::ExportaCheltuieli(const TUnitate& Unitate, const std::string& Sursa) {
    static const std::array<const char*, 7> Coloane{"CBI", "CBT", "AB", "AL", "PE", "ABDP", "CE"};
    // Sets, because many configuration lines share a chapter or subchapter; they also put the
    // records in ascending order.
    std::set<std::string> Capitole;
    std::set<std::string> Subcapitole;
    std::set<std::string> Paragrafe;
    for (int I = 0; I < Unitate.Configuratii().Count(); ++I) {
        const TConfiguratieGUID& Config = Unitate.Configuratii().Configuratie(I);
        if (Config.Nume != NumeConfigurareCF)
            continue;
        for (const std::string& Linie : Config.Valori) {
            if (!IncepeCu(Linie, Sursa))
                continue;
            // Skips the source and the separator after it: "02/650203" leaves "650203". The length
            // test keeps substr from being called past the end.
            const std::string Cod = kpv::KeepDigits(Linie.size() > 3 ? std::string_view(Linie).substr(3) : "");
            // Each code also enters its shorter prefixes, so "65020301" adds "6502", "650203" and
            // itself. That way the nested loops below reach every paragraph through its chapter
            // and subchapter.
            if (Cod.size() >= 4)
                Capitole.insert(Cod.substr(0, 4));
            if (Cod.size() >= 6)
                Subcapitole.insert(Cod.substr(0, 6));
            if (Cod.size() >= 8)
                Paragrafe.insert(Cod.substr(0, 8));
        }
        // Only the first configuration with this name is read.
        break;
    }
    // The list does not depend on the source, so it is loaded once and reused for the other
    // sources of the run.
    if (ClasificatiiEconomice_.empty())
        ClasificatiiEconomice_ = kpv::ClasificatiiEconomiceLOT();

    const auto Scrie = [&](const std::string& TIPIND, const std::string& CODIND, const std::string& Rand,
                           const std::string& Tabele) {
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        Inregistrare.CODFORM = "21";
        Inregistrare.TIPIND = TIPIND;
        Inregistrare.CODIND = CODIND;
        Inregistrare.NRVAL = 7;
        const std::string Tabel = "CH/" + Sursa + "/" + Tabele;
        for (std::size_t C = 0; C < Coloane.size(); ++C)
            ScrieValoare(Inregistrare, static_cast<int>(C) + 1, Referinta(Rand, Coloane[C], Tabel));
        PosteazaInregistrare(Inregistrare);
    };

    Scrie("50", "50" + Sursa, "98763", "*");
    for (const std::string& F : Capitole) {
        Scrie("01", F, "98763", F + "*");
        for (const std::string& G : Subcapitole) {
            if (!IncepeCu(G, F))
                continue;
            Scrie("02", G, "98763", G + "*");
            for (const std::string& H : Paragrafe)
                if (IncepeCu(H, G))
                    Scrie("03", H, "98763", H + "*");
        }
        // Economic codes are broken down by chapter only, not by subchapter or paragraph.
        for (const std::string& E : ClasificatiiEconomice_) {
            // The three special codes are tested first, or the two-digit rule would give them
            // "10". TIPIND also separates equal indicators: chapter "6502" with economic code "01"
            // gives "650201", which can be a subchapter too, but with type "09" instead of "02".
            const char* TIPIND = (E == "01" || E == "70" || E == "79") ? "09"
                                 : E.size() == 2                       ? "10"
                                 : E.size() == 4                       ? "13"
                                 : E.size() == 6                       ? "14"
                                                                       : nullptr;
            if (TIPIND)
                Scrie(TIPIND, F + E, E, F + "*");
        }
    }
}

void TExportLOT::ExportaPlatiRestante(const std::string& CodForm, const std::vector<std::string>& Tabele) {
    static const std::array<const char*, 3> Coloane{"TOTAL", "CRN", "INV"};
    for (int Rand = 1; Rand <= 18; ++Rand) {
        const std::string R = DouaCifre(Rand);
        TInregistrareLOT Inregistrare = AdaugaInregistrare();
        Inregistrare.CODFORM = CodForm;
        Inregistrare.TIPIND = "25";
        // Form "49" and row 1 give "49001".
        Inregistrare.CODIND = CodForm + "0" + R;
        Inregistrare.NRVAL = 3;
        for (std::size_t C = 0; C < Coloane.size(); ++C) {
            // Adds the same cell over all given tables: for form 49, row 1,
            // "{01/TOTAL@PR/10@.}+{01/TOTAL@PR/15@.}".
            std::string Formula;
            for (const std::string& Tabel : Tabele)
                Formula += (Formula.empty() ? "" : "+") + Referinta(R, Coloane[C], Tabel);
            ScrieValoare(Inregistrare, static_cast<int>(C) + 1, Formula);
        }
        PosteazaInregistrare(Inregistrare);
    }
}

} // namespace kpv

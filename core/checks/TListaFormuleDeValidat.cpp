#include "core/checks/TListaFormuleDeValidat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/checks/NumeBuget.h"

namespace kpv {

namespace {

// The four texts of a check, as the catalogue writes them. "#" stands for an account
// symbol (in the account patterns) and "$" for a funding-source pattern (the checks made
// once per budget).
struct TTexte {
    std::string_view Stanga, Dreapta, MesajOk, MesajEroare;
};

// How the trial balance's cash accounts are split between the cash-flow situations of the
// treasury ("FT") and of the banks ("FB"): the initial-balance check, then the final-balance
// check of one account.
using TPereche = std::array<TTexte, 2>;

constexpr TPereche Trezorerie{{
    {"{#/SID@BALANTA@.}", "{NI/#@FT@.}", "Balanta: S.I. ct.# = S.I. # Sit.fluxuri trez.",
     "UPS: Balanta: SI ct.# = SI # Sit.fluxuri trez."},
    {"{#/SFD@BALANTA@.}", "{NS/#@FT@.}", "Balanta: S.F. ct.# = S.F. # Sit.fluxuri trez.",
     "UPS: Balanta: S.F. ct.# = S.F. # Sit.fluxuri trez."},
}};
constexpr TPereche TrezorerieSiBanci{{
    {"{#/SID@BALANTA@.}", "{NI/#@FT@.}+{NI/#@FB@.}",
     "Balanta: S.I. ct.# = S.I. ct.# Sit.fluxuri trez.+Sit.fluxuri banci",
     "UPS: Balanta: S.I. ct.# = S.I.ct. # Sit.fluxuri trez.+sit.fluxuri banci"},
    {"{#/SFD@BALANTA@.}", "{NS/#@FT@.}+{NS/#@FB@.}",
     "Balanta: S.F. ct.# = S.F. ct.# Sit.fluxuri trez.+Sit.fluxuri banci",
     "UPS: Balanta: S.F. ct.# = S.F.ct. # Sit.fluxuri trez.+sit.fluxuri banci"},
}};
constexpr TPereche Banci{{
    {"{#/SID@BALANTA@.}", "{NI/#@FB@.}", "Balanta: S.I. ct.# = S.I. # Sit.fluxuri banci.",
     "UPS: Balanta: S.I. ct.# = S.I. # Sit.fluxuri banci."},
    {"{#/SFD@BALANTA@.}", "{NS/#@FB@.}", "Balanta: S.F. ct.# = S.F. # Sit.fluxuri banci.",
     "UPS: Balanta: S.F. ct.# = S.F. # Sit.fluxuri banci."},
}};

// One row of the catalogue: a check written out, or accounts (blank-separated) that each
// give the pair of checks of their pattern.
struct TRand {
    TTexte Texte;
    const TPereche* Tipar = nullptr;
    std::string_view Conturi;
};

constexpr TRand Verificare(std::string_view Stanga, std::string_view Dreapta, std::string_view MesajOk,
                           std::string_view MesajEroare) {
    return {{Stanga, Dreapta, MesajOk, MesajEroare}, nullptr, {}};
}
constexpr TRand Conturi(const TPereche& Tipar, std::string_view Conturi) { return {{}, &Tipar, Conturi}; }

// The 124 built-in checks in their order (the numbers are the checks'); the final list of
// 138 is in tests/data/checks/corelatii.txt.
constexpr TRand Catalog[] = {
    // 1 - 6: the balance sheet against itself and against the patrimonial result.
    Verificare("{ACTN/1@BILANT@.}", "{T_ACTIVE/1@BILANT@.}-{TD/1@BILANT@.}",
               "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1",
               "UPS: Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1"),
    Verificare("{ACTN/2@BILANT@.}", "{T_ACTIVE/2@BILANT@.}-{TD/2@BILANT@.}",
               "Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2",
               "UPS: Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2"),
    Verificare("{ACTN/1@BILANT@.}", "{TCP/1@BILANT@.}", "Bilant: Rd 40 col 1 = Rd 47 col 1",
               "UPS: Bilant: Rd 40 col 1 = Rd 47 col 1"),
    Verificare("{ACTN/2@BILANT@.}", "{TCP/2@BILANT@.}", "Bilant: Rd 40 col 2 = Rd 47 col 2",
               "UPS: Bilant: Rd 40 col 2 = Rd 47 col 2"),
    Verificare("{RPE1/2@BILANT@.}", "sold_debitor({31/AC@CRP/*@.},{32/AC@CRP/*@.})",
               "Bilant: Rd 45 col 2 = Cont rez.patrim.Rd 31 col 2",
               "UPS: Bilant: Rd 45 col 2 = Cont rez.patrim.Rd 31 col 2"),
    Verificare("{RPE2/2@BILANT@.}", "sold_creditor({31/AC@CRP/*@.},{32/AC@CRP/*@.})",
               "Bilant: Rd 46 col 2 = Cont rez.patrim.Rd 32 col 2",
               "UPS: Bilant: Rd 46 col 2 = Cont rez.patrim.Rd.32 col 2"),

    // 7 - 24: the trial balance against the cash-flow situations, one pair per account.
    Conturi(Trezorerie, "510"),
    Conturi(TrezorerieSiBanci, "5121 5125 5131 5141 5151 5161 550 558"),

    // 25 - 26: account 560 is split over two treasury accounts and the banks.
    Verificare("{560/SID@BALANTA@.}", "{NI/5601@FT@.}+{NI/5602@FT@.}+{NI/560@FB@.}",
               "Balanta: S.I. ct.560 = S.I. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci",
               "UPS: Balanta: S.I. ct.560 = S.I.ct. 5601+5602 Sit.fluxuri trez.+560 sit.fluxuri banci"),
    Verificare("{560/SFD@BALANTA@.}", "{NS/5601@FT@.}+{NS/5602@FT@.}+{NS/560@FB@.}",
               "Balanta: S.F. ct.560 = S.F. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci",
               "UPS: Balanta: S.F. ct.560 = S.F. ct. 5601+5602 Sit.fluxuri trez.+560 sit.fluxuri banci"),

    // 27 - 114.
    Conturi(Trezorerie,
            "5171 520 5211 5212 5221 5222 523 524 5251 5252 5253 526 527 528 5291 5292 5299 531 "
            "551 552 553 554 555 556 557 561 562 5711 5712 5713 5714 5741 5742 5743 5744"),
    Conturi(Banci, "5112 5124 5132 5142 5153 5162 5172 5411 5412"),

    // 115: expenses of the patrimonial result against the budget execution, per budget.
    Verificare("{13/AC@CRP/$*@.}+{18/AC@CRP/$*@.}+{26/AC@CRP/$*@.}", "{98763/CE@CH/$*/*@.}",
               "Total cheltuieli din Contul de rezultat patrimonial = Total cheltuieli Anexa 7",
               "UPS: Total cheltuieli din Contul de rezultat patrimonial = Total cheltuieli Anexa 7 "),
    // 116 - 117: the local budget against the revenue-and-expense situation.
    Verificare("{98763/CE@CH/02/*@.}", "{6/S@SVC/02@.}",
               "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556",
               "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556"),
    Verificare("{98763/PE@CH/02/*@.}", "{7702/S@SVC/02@.}",
               "Buget local: Total PLATI din Anexa 7 = Total FINANTARE din Anexa 19 la Ord.556",
               "Buget local: Total PLATI din Anexa 7 = Total FINANTARE din Anexa 19 la Ord.556"),
    // 118 - 123: the cash annex against the cash flows and the trial balance.
    Verificare("{01/AN@DSP@.}", "{NI/550@FT@.}+{NI/550@FB@.}",
               "Anexa 14b: S.I. ct.550 = S.I. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
               "UPS: Anexa 14b: S.I. ct.550 = S.I.ct. 550 Sit.fluxuri trez.+sit.fluxuri banci"),
    Verificare("{01/DISP@DSP@.}", "{NS/550@FT@.}+{NS/550@FB@.}",
               "Anexa 14b: S.F. ct.550 = S.F. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
               "UPS: Anexa 14b: S.F. ct.550 = S.F.ct. 550 Sit.fluxuri trez.+sit.fluxuri banci"),
    Verificare("{01/INC@DSP@.}",
               "{OP1/550@FT@.}+{OP1/550@FB@.}+{V1/550@FT@.}+{V1/550@FB@.}+{F1/550@FT@.}+{F1/550@FB@.}",
               "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
               "UPS: Anexa 14b: Incasari ct.550 = Incasari ct. 550 Sit.fluxuri trez.+sit.fluxuri banci"),
    Verificare("{01/PL@DSP@.}", "{OP2/550@FT@.}+{OP2/550@FB@.}+{V2/550@FT@.}+{V2/550@FB@.}+{F2/550@FT@.}+{F2/550@FB@.}",
               "Anexa 14b: Plati ct.550 = Plati ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
               "UPS: Anexa 14b: Plati ct.550 = Plati ct. 550 Sit.fluxuri trez.+sit.fluxuri banci"),
    Verificare("{01/AN@DSP@.}", "{550/SID@BALANTA@.}", "Anexa 14b: S.I. ct.550 = S.I. ct.550 Balanta",
               "UPS: Anexa 14b: S.I. ct.550 = S.I.ct. 550 Balanta"),
    Verificare("{01/DISP@DSP@.}", "{550/SFD@BALANTA@.}", "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta",
               "UPS: Anexa 14b: S.F. ct.550 = S.F.ct. 550 Balanta"),
    // 124: the budget execution against the patrimonial result, per budget.
    Verificare("{98763/CE@CH/$/*@.}", "{13/AC@CRP/$@.}+{18/AC@CRP/$@.}+{26/AC@CRP/$@.}",
               "Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial",
               "UPS: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial"),
};

// Funding-source patterns of the checks that hold "$", in the order the copies are made.
constexpr std::array<std::string_view, 8> TiparBugete{"01*", "02*", "06*", "07*", "08*", "10*", "11*", "15*"};

// Text with every Semn replaced by Cu.
std::string Inlocuieste(std::string_view Text, char Semn, std::string_view Cu) {
    std::string Rezultat;
    for (char C : Text) {
        if (C == Semn)
            Rezultat += Cu;
        else
            Rezultat += C;
    }
    return Rezultat;
}

std::string Litere(std::string_view Text) {
    std::string Rezultat(Text);
    std::transform(Rezultat.begin(), Rezultat.end(), Rezultat.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Rezultat;
}

bool EsteIntregZecimal(std::string_view Text) {
    const auto Inceput = Text.find_first_not_of(' ');
    if (Inceput == std::string_view::npos)
        return false;
    Text = Text.substr(Inceput, Text.find_last_not_of(' ') - Inceput + 1);
    if (Text.front() == '+' || Text.front() == '-')
        Text.remove_prefix(1);
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](unsigned char C) { return std::isdigit(C) != 0; });
}

} // namespace

TListaFormuleDeValidat::TListaFormuleDeValidat() {
    AdaugaVerificari();
    DenumesteDupaMesaj();
    ExpandeazaPeBugete();
}

const TFormulaDeValidat& TListaFormuleDeValidat::Item(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Index in afara listei de corelatii: " + std::to_string(Index));
    return *Formule_[static_cast<size_t>(Index)];
}

TFormulaDeValidat& TListaFormuleDeValidat::Adauga() {
    Formule_.push_back(std::make_unique<TFormulaDeValidat>());
    return *Formule_.back();
}

void TListaFormuleDeValidat::AdaugaVerificare(const std::string& Stanga, const std::string& Dreapta,
                                              const std::string& MesajOk, const std::string& MesajEroare) {
    TFormulaDeValidat& F = Adauga();
    F.Stanga = Stanga;
    F.Dreapta = Dreapta;
    F.Operator = "=";
    F.MesajOk = MesajOk;
    F.MesajEroare = MesajEroare;
    F.Nume = "Nume " + std::to_string(Formule_.size());
}

void TListaFormuleDeValidat::AdaugaVerificari() {
    for (const TRand& Rand : Catalog) {
        if (!Rand.Tipar) {
            AdaugaVerificare(std::string(Rand.Texte.Stanga), std::string(Rand.Texte.Dreapta),
                             std::string(Rand.Texte.MesajOk), std::string(Rand.Texte.MesajEroare));
            continue;
        }
        std::string_view Rest = Rand.Conturi;
        while (!Rest.empty()) {
            const std::size_t Blanc = Rest.find(' ');
            const std::string_view Cont = Rest.substr(0, Blanc);
            Rest = Blanc == std::string_view::npos ? std::string_view() : Rest.substr(Blanc + 1);
            for (const TTexte& T : *Rand.Tipar)
                AdaugaVerificare(Inlocuieste(T.Stanga, '#', Cont), Inlocuieste(T.Dreapta, '#', Cont),
                                 Inlocuieste(T.MesajOk, '#', Cont), Inlocuieste(T.MesajEroare, '#', Cont));
        }
    }
}

// A check still under its placeholder name "Nume <n>" is listed under its ok message.
void TListaFormuleDeValidat::DenumesteDupaMesaj() {
    for (auto& F : Formule_) {
        const std::string Nume = Litere(F->Nume);
        if (Nume.rfind("nume ", 0) == 0 && EsteIntregZecimal(std::string_view(Nume).substr(4)))
            F->Nume = F->MesajOk;
    }
}

// A check that holds "$" stands for one check per budget: it is replaced in place by eight
// copies, each inserted where it stood, so the last pattern's copy comes first.
void TListaFormuleDeValidat::ExpandeazaPeBugete() {
    size_t I = 0;
    while (I < Formule_.size()) {
        const TFormulaDeValidat& Sursa = *Formule_[I];
        if (Sursa.Stanga.find('$') == std::string::npos && Sursa.Dreapta.find('$') == std::string::npos) {
            ++I;
            continue;
        }
        std::unique_ptr<TFormulaDeValidat> Inlocuita = std::move(Formule_[I]);
        Formule_.erase(Formule_.begin() + static_cast<std::ptrdiff_t>(I));
        for (std::string_view Tipar : TiparBugete) {
            const std::string Buget = NumeBuget(Tipar.substr(0, 2)) + ": ";
            auto Copie = std::make_unique<TFormulaDeValidat>();
            Copie->Stanga = Inlocuieste(Inlocuita->Stanga, '$', Tipar);
            Copie->Dreapta = Inlocuieste(Inlocuita->Dreapta, '$', Tipar);
            Copie->Operator = Inlocuita->Operator;
            Copie->MesajOk = Buget + Inlocuita->MesajOk;
            Copie->MesajEroare = Buget + Inlocuita->MesajEroare;
            Copie->Nume = Buget + Inlocuita->Nume;
            Formule_.insert(Formule_.begin() + static_cast<std::ptrdiff_t>(I), std::move(Copie));
        }
    }
}

} // namespace kpv

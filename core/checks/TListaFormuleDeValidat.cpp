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

// How the trial balance's cash accounts are split between the cash-flow situations of the
// treasury ("FT") and of the banks ("FB").
enum class Tipar { Trezorerie, TrezorerieSiBanci, Banci };

struct GrupConturi {
    Tipar Fel;
    std::vector<std::string_view> Conturi;
};

// Funding-source patterns of the checks that hold "$", in the order the copies are made.
constexpr std::array<std::string_view, 8> kTiparBugete{"01*", "02*", "06*", "07*", "08*", "10*", "11*", "15*"};

struct TexteVerificare {
    std::string Stanga, Dreapta, MesajOk, MesajEroare;
};

// The initial-balance and final-balance checks of one account, by its pattern.
std::array<TexteVerificare, 2> PerecheDeVerificari(Tipar Fel, std::string_view ContText) {
    const std::string C(ContText);
    const std::string Si = "{" + C + "/SID@BALANTA@.}";
    const std::string Sf = "{" + C + "/SFD@BALANTA@.}";
    switch (Fel) {
    case Tipar::Trezorerie:
        return {{{Si, "{NI/" + C + "@FT@.}", "Balanta: S.I. ct." + C + " = S.I. " + C + " Sit.fluxuri trez.",
                  "UPS: Balanta: SI ct." + C + " = SI " + C + " Sit.fluxuri trez."},
                 {Sf, "{NS/" + C + "@FT@.}", "Balanta: S.F. ct." + C + " = S.F. " + C + " Sit.fluxuri trez.",
                  "UPS: Balanta: S.F. ct." + C + " = S.F. " + C + " Sit.fluxuri trez."}}};
    case Tipar::TrezorerieSiBanci:
        return {{{Si, "{NI/" + C + "@FT@.}+{NI/" + C + "@FB@.}",
                  "Balanta: S.I. ct." + C + " = S.I. ct." + C + " Sit.fluxuri trez.+Sit.fluxuri banci",
                  "UPS: Balanta: S.I. ct." + C + " = S.I.ct. " + C + " Sit.fluxuri trez.+sit.fluxuri banci"},
                 {Sf, "{NS/" + C + "@FT@.}+{NS/" + C + "@FB@.}",
                  "Balanta: S.F. ct." + C + " = S.F. ct." + C + " Sit.fluxuri trez.+Sit.fluxuri banci",
                  "UPS: Balanta: S.F. ct." + C + " = S.F.ct. " + C + " Sit.fluxuri trez.+sit.fluxuri banci"}}};
    case Tipar::Banci:
        break;
    }
    return {{{Si, "{NI/" + C + "@FB@.}", "Balanta: S.I. ct." + C + " = S.I. " + C + " Sit.fluxuri banci.",
              "UPS: Balanta: S.I. ct." + C + " = S.I. " + C + " Sit.fluxuri banci."},
             {Sf, "{NS/" + C + "@FB@.}", "Balanta: S.F. ct." + C + " = S.F. " + C + " Sit.fluxuri banci.",
              "UPS: Balanta: S.F. ct." + C + " = S.F. " + C + " Sit.fluxuri banci."}}};
}

std::string InlocuiesteDolar(std::string_view Text, std::string_view Cu) {
    std::string Rezultat;
    for (char C : Text) {
        if (C == '$')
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
    // 1 - 6: the balance sheet against itself and against the patrimonial result.
    AdaugaVerificare("{ACTN/1@BILANT@.}", "{T_ACTIVE/1@BILANT@.}-{TD/1@BILANT@.}",
                     "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1",
                     "UPS: Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1");
    AdaugaVerificare("{ACTN/2@BILANT@.}", "{T_ACTIVE/2@BILANT@.}-{TD/2@BILANT@.}",
                     "Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2",
                     "UPS: Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2");
    AdaugaVerificare("{ACTN/1@BILANT@.}", "{TCP/1@BILANT@.}", "Bilant: Rd 40 col 1 = Rd 47 col 1",
                     "UPS: Bilant: Rd 40 col 1 = Rd 47 col 1");
    AdaugaVerificare("{ACTN/2@BILANT@.}", "{TCP/2@BILANT@.}", "Bilant: Rd 40 col 2 = Rd 47 col 2",
                     "UPS: Bilant: Rd 40 col 2 = Rd 47 col 2");
    AdaugaVerificare("{RPE1/2@BILANT@.}", "sold_debitor({31/AC@CRP/*@.},{32/AC@CRP/*@.})",
                     "Bilant: Rd 45 col 2 = Cont rez.patrim.Rd 31 col 2",
                     "UPS: Bilant: Rd 45 col 2 = Cont rez.patrim.Rd 31 col 2");
    AdaugaVerificare("{RPE2/2@BILANT@.}", "sold_creditor({31/AC@CRP/*@.},{32/AC@CRP/*@.})",
                     "Bilant: Rd 46 col 2 = Cont rez.patrim.Rd 32 col 2",
                     "UPS: Bilant: Rd 46 col 2 = Cont rez.patrim.Rd.32 col 2");

    // 7 - 24: trial balance against the cash-flow situations, one pair per account.
    const std::vector<GrupConturi> InainteDe560{
        {Tipar::Trezorerie, {"510"}},
        {Tipar::TrezorerieSiBanci, {"5121", "5125", "5131", "5141", "5151", "5161", "550", "558"}},
    };
    for (const auto& Grup : InainteDe560)
        for (auto Cont : Grup.Conturi)
            for (const auto& T : PerecheDeVerificari(Grup.Fel, Cont))
                AdaugaVerificare(T.Stanga, T.Dreapta, T.MesajOk, T.MesajEroare);

    // 25 - 26: account 560 is split over two treasury accounts and the banks.
    AdaugaVerificare("{560/SID@BALANTA@.}", "{NI/5601@FT@.}+{NI/5602@FT@.}+{NI/560@FB@.}",
                     "Balanta: S.I. ct.560 = S.I. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci",
                     "UPS: Balanta: S.I. ct.560 = S.I.ct. 5601+5602 Sit.fluxuri trez.+560 sit.fluxuri banci");
    AdaugaVerificare("{560/SFD@BALANTA@.}", "{NS/5601@FT@.}+{NS/5602@FT@.}+{NS/560@FB@.}",
                     "Balanta: S.F. ct.560 = S.F. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci",
                     "UPS: Balanta: S.F. ct.560 = S.F. ct. 5601+5602 Sit.fluxuri trez.+560 sit.fluxuri banci");

    // 27 - 114.
    const std::vector<GrupConturi> Dupa560{
        {Tipar::Trezorerie,
         {"5171", "520", "5211", "5212", "5221", "5222", "523",  "524",  "5251", "5252", "5253", "526",
          "527",  "528", "5291", "5292", "5299", "531",  "551",  "552",  "553",  "554",  "555",  "556",
          "557",  "561", "562",  "5711", "5712", "5713", "5714", "5741", "5742", "5743", "5744"}},
        {Tipar::Banci, {"5112", "5124", "5132", "5142", "5153", "5162", "5172", "5411", "5412"}},
    };
    for (const auto& Grup : Dupa560)
        for (auto Cont : Grup.Conturi)
            for (const auto& T : PerecheDeVerificari(Grup.Fel, Cont))
                AdaugaVerificare(T.Stanga, T.Dreapta, T.MesajOk, T.MesajEroare);

    // 115: expenses of the patrimonial result against the budget execution, per budget.
    AdaugaVerificare("{13/AC@CRP/$*@.}+{18/AC@CRP/$*@.}+{26/AC@CRP/$*@.}", "{98763/CE@CH/$*/*@.}",
                     "Total cheltuieli din Contul de rezultat patrimonial = Total cheltuieli Anexa 7",
                     "UPS: Total cheltuieli din Contul de rezultat patrimonial = Total cheltuieli Anexa 7 ");
    // 116 - 117: local budget against the revenue-and-expense situation.
    AdaugaVerificare("{98763/CE@CH/02/*@.}", "{6/S@SVC/02@.}",
                     "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556",
                     "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556");
    AdaugaVerificare("{98763/PE@CH/02/*@.}", "{7702/S@SVC/02@.}",
                     "Buget local: Total PLATI din Anexa 7 = Total FINANTARE din Anexa 19 la Ord.556",
                     "Buget local: Total PLATI din Anexa 7 = Total FINANTARE din Anexa 19 la Ord.556");
    // 118 - 123: the cash annex against the cash flows and the trial balance.
    AdaugaVerificare("{01/AN@DSP@.}", "{NI/550@FT@.}+{NI/550@FB@.}",
                     "Anexa 14b: S.I. ct.550 = S.I. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
                     "UPS: Anexa 14b: S.I. ct.550 = S.I.ct. 550 Sit.fluxuri trez.+sit.fluxuri banci");
    AdaugaVerificare("{01/DISP@DSP@.}", "{NS/550@FT@.}+{NS/550@FB@.}",
                     "Anexa 14b: S.F. ct.550 = S.F. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
                     "UPS: Anexa 14b: S.F. ct.550 = S.F.ct. 550 Sit.fluxuri trez.+sit.fluxuri banci");
    AdaugaVerificare("{01/INC@DSP@.}",
                     "{OP1/550@FT@.}+{OP1/550@FB@.}+{V1/550@FT@.}+{V1/550@FB@.}+{F1/550@FT@.}+{F1/550@FB@.}",
                     "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
                     "UPS: Anexa 14b: Incasari ct.550 = Incasari ct. 550 Sit.fluxuri trez.+sit.fluxuri banci");
    AdaugaVerificare("{01/PL@DSP@.}",
                     "{OP2/550@FT@.}+{OP2/550@FB@.}+{V2/550@FT@.}+{V2/550@FB@.}+{F2/550@FT@.}+{F2/550@FB@.}",
                     "Anexa 14b: Plati ct.550 = Plati ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
                     "UPS: Anexa 14b: Plati ct.550 = Plati ct. 550 Sit.fluxuri trez.+sit.fluxuri banci");
    AdaugaVerificare("{01/AN@DSP@.}", "{550/SID@BALANTA@.}", "Anexa 14b: S.I. ct.550 = S.I. ct.550 Balanta",
                     "UPS: Anexa 14b: S.I. ct.550 = S.I.ct. 550 Balanta");
    AdaugaVerificare("{01/DISP@DSP@.}", "{550/SFD@BALANTA@.}", "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta",
                     "UPS: Anexa 14b: S.F. ct.550 = S.F.ct. 550 Balanta");
    // 124: budget execution against the patrimonial result, per budget.
    AdaugaVerificare("{98763/CE@CH/$/*@.}", "{13/AC@CRP/$@.}+{18/AC@CRP/$@.}+{26/AC@CRP/$@.}",
                     "Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial",
                     "UPS: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial");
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
        for (std::string_view Tipar : kTiparBugete) {
            const std::string Buget = NumeBuget(Tipar.substr(0, 2)) + ": ";
            auto Copie = std::make_unique<TFormulaDeValidat>();
            Copie->Stanga = InlocuiesteDolar(Inlocuita->Stanga, Tipar);
            Copie->Dreapta = InlocuiesteDolar(Inlocuita->Dreapta, Tipar);
            Copie->Operator = Inlocuita->Operator;
            Copie->MesajOk = Buget + Inlocuita->MesajOk;
            Copie->MesajEroare = Buget + Inlocuita->MesajEroare;
            Copie->Nume = Buget + Inlocuita->Nume;
            Formule_.insert(Formule_.begin() + static_cast<std::ptrdiff_t>(I), std::move(Copie));
        }
    }
}

} // namespace kpv

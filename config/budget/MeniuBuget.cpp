// The budget configurator's menu: per unit the command that adds an activity, and once
// the unit has activities the execution accounts, patrimonial results, arrears, the
// local budget's revenue-and-expense situation and closing note, and the "Anexa 7"
// detail commands.
#include "config/budget/TConfiguratorBuget.h"

#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/checks/NumeBuget.h"
#include "core/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>

namespace kpv {

namespace {

// The annex numbers of a source's expense and revenue execution accounts; one that
// holds "-NU" means the command is not offered.
std::pair<std::string, std::string> AnexeConturiExecutie(const std::string& Sursa) {
    // Each row holds the source code, the expense annex and the revenue annex, in that order.
    static constexpr std::array<std::array<std::string_view, 3>, 7> Anexe{{
        {"02", "13", "12"},
        {"10", "11", "9"},
        {"15", "10", "8"},
        {"08", "18", "17"},
        {"06", "15", "?06/2-NU"},
        {"07", "16", "?07/2-NU"},
        {"11", "20", "19"},
    }};
    for (const auto& [Cod, Cheltuieli, Venituri] : Anexe)
        if (Cod == Sursa)
            return {std::string(Cheltuieli), std::string(Venituri)};
    // A source without a row, such as "01", gets "?01/1" and "?01/2"; neither holds "-NU", so both
    // of its commands are still offered.
    return {"?" + Sursa + "/1", "?" + Sursa + "/2"};
}

// With the table above, this leaves out only the revenue accounts of "06" and "07", the two
// sources whose revenue classification is empty.
bool Oferita(const std::string& Anexa) { return Anexa.find("-NU") == std::string::npos; }

} // namespace

// Sends the commands in three passes: those every unit has, those that depend on the unit's
// activities, and last the detail commands, which are first collected in ListaDetaliere so that
// they can be sorted. The handlers capture this object, so it must outlive the menu.
void TConfiguratorBuget::AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) {
    // Handlers read the process's bank when clicked: it is the bank the main window shows.
    for (TUnitate& U : Banca.Unitati()) {
        Callback(U.Denumire + "/-", -1, 1, 1, TNotifyEvent(), &U);
        Callback(
            U.Denumire + "/Adauga activitate buget", 12, 1, 1,
            [this](QObject*) { AdaugaActivitateBuget(BancaDeDate()); }, &U);
    }

    // Handlers of the previous build point at commands in this list, so that menu must not be used
    // after this. The screens in SabloaneDetaliere are kept and found again by key.
    ListaDetaliere.Goleste();
    const TNotifyEvent Totalizator = [this](QObject*) { ArataTotalizatorCRP(BancaDeDate()); };

    for (TUnitate& U : Banca.Unitati()) {
        const std::string& N = U.Denumire;
        const std::vector<TActivitateBuget> Activitati = ActivitatiValide(U);
        if (!Activitati.empty()) {
            Callback(N + "/Rezultat patrimonial/Total", 1, 1, 1, Totalizator, &U);
            Callback(N + "/Rezultat patrimonial/-", 1, 1, 1, Totalizator, &U);
        }

        // A set, so a source with several activities gets its commands once per unit, in order of
        // source code.
        std::set<std::string> Surse;
        for (const TActivitateBuget& A : Activitati) {
            Surse.insert(A.Sursa);
            const std::string Cale = N + "/Anexa 7 - Detalierile cheltuielilor/" + kpv::NumeBuget(A.Sursa) + "/";
            // Activities with a common prefix reach the same key, and the command is found again
            // instead of doubled: 65020301 and 65020302 share "D_02_65" and "D_02_650203" but have
            // separate commands at eight digits.
            const auto Seteaza = [&](const std::string& Cheie, const std::string& Comanda, int Lungime) {
                TComandaMeniuDetaliereCH& C = ListaDetaliere.GasesteSauCreeaza(&U, Cheie);
                C.CaleMeniu = Cale + Comanda;
                C.CheieSablonGui = SablonGuiDetaliere(A.Sursa, A.Cheie, Lungime);
                C.Sabloane = &SabloaneDetaliere;
            };
            const auto Prefix = [&A](std::size_t Lungime) { return A.Cheie.substr(0, Lungime); };
            const std::string D = "D_" + A.Sursa + "_";
            // Length 0 gives an empty prefix, so the screen's key is "D_02_" while the command's
            // is "D_02_00". The zeros sort the source total ahead of a chapter such as "D_02_65".
            Seteaza(D + "00", "Total sursa de finantare", 0);
            Seteaza(D + Prefix(2), "Total capitol " + Prefix(2), 2);
            Seteaza(D + Prefix(6), "Total subcapitol " + FormateazaCodCuPuncte(Prefix(6)), 6);
            // The deeper levels need a key that reaches them. For a six-digit key, Prefix(8) would
            // return the same six digits, and Seteaza would overwrite the menu path of the
            // subchapter command.
            if (A.Cheie.size() > 6)
                Seteaza(D + Prefix(8), "Detaliere la " + FormateazaCodCuPuncte(Prefix(8)), 8);
            if (A.Cheie.size() > 8)
                Seteaza(D + Prefix(10), "Detaliere la " + FormateazaCodCuPuncte(Prefix(10)), 10);
        }

        for (const std::string& S : Surse) {
            // The handlers below keep this pointer, so the object PerSursa returns must stay in
            // place for as long as the menu is used.
            TPerSursaDeFinantare* Set = &PerSursa(S);
            const std::string Buget = kpv::NumeBuget(S);
            const auto [Cheltuieli, Venituri] = AnexeConturiExecutie(S);
            if (Oferita(Cheltuieli))
                Callback(
                    N + "/Conturi de executie/Anexa " + Cheltuieli + " - Contul de executie cheltuieli, " + Buget, 1, 1,
                    1, [Set](QObject*) { Set->ArataContExecutieCheltuieli(BancaDeDate()); }, &U);
            if (Oferita(Venituri))
                Callback(
                    N + "/Conturi de executie/Anexa " + Venituri + " - Contul de executie venituri, " + Buget, 1, 1, 1,
                    [Set](QObject*) { Set->ArataContExecutieVenituri(BancaDeDate()); }, &U);
            const TNotifyEvent Rezultat = [Set](QObject*) { Set->ArataRezultatPatrimonial(BancaDeDate()); };
            // Source "02" has two result commands, before and after the second closing, and is the
            // only one to get the revenue-and-expense situation and the closing note.
            if (S != "02") {
                Callback(N + "/Rezultat patrimonial/" + Buget, 1, 1, 1, Rezultat, &U);
            } else {
                Callback(N + "/Rezultat patrimonial/" + Buget + "/Inainte de inchiderea a II-a", 1, 1, 1, Rezultat, &U);
                Callback(
                    N + "/Rezultat patrimonial/" + Buget + "/Dupa inchiderea a II-a", 1, 1, 1,
                    [Set](QObject*) { Set->ArataRezultatPatrimonialInchis(BancaDeDate()); }, &U);
                Callback(
                    N + "/Situatia venituri si cheltuieli (A19 norme)", 1, 1, 1,
                    [Set](QObject*) { Set->ArataSituatiaVeniturilorSiCheltuielilor(BancaDeDate()); }, &U);
                Callback(
                    N + "/Nota contabila pt inchiderea a II-a la primarie", 14, 1, 1,
                    [Set](QObject*) { Set->ArataNotaInchidere(BancaDeDate()); }, &U);
            }
            Callback(
                N + "/Plati restante/Cod 40 - total", 1, 1, 1,
                [Set](QObject*) { Set->ArataPlatiRestanteTotal(BancaDeDate()); }, &U);
            Callback(
                N + "/Plati restante/Cod " + Set->CodAnexaPR + " - datorii din " + Buget, 1, 1, 1,
                [Set](QObject*) { Set->ArataPlatiRestante(BancaDeDate()); }, &U);
        }
    }

    // The key does not name the unit, so the units interleave: two units with "D_02_00" and
    // "D_02_65" give both totals first, in unit order, then both chapters.
    ListaDetaliere.SorteazaDupaCheie();
    for (int I = 0; I < ListaDetaliere.Count(); ++I) {
        // The handler keeps the command's address and reads its screen key when clicked, so the
        // list must stay filled until the menu is rebuilt.
        TComandaMeniuDetaliereCH* Comanda = &ListaDetaliere.Comanda(I);
        Callback(
            Comanda->CaleMeniu, 1, 1, 1, [Comanda](QObject*) { Comanda->Executa(BancaDeDate()); }, Comanda->Unitate);
    }
}

// Returns the key of the screen for a source and activity prefix, building the screen on the first
// request only. No unit goes into it, so units with the same activities share one screen and
// Executa supplies the unit when opening it.
std::string TConfiguratorBuget::SablonGuiDetaliere(const std::string& Sursa, const std::string& CheieActivitate,
                                                   int Lungime) {
    // A negative length counts as 0, and one beyond the key takes the whole key: "65020301" with 6
    // gives "650203".
    const std::string Prefix = CheieActivitate.substr(0, static_cast<std::size_t>(std::max(Lungime, 0)));
    const std::string Cheie = "D_" + Sursa + "_" + Prefix;
    if (SabloaneDetaliere.Cauta(Cheie))
        return Cheie;

    auto Sablon = std::make_unique<TSablonGuiDocDetaliere>(Cheie);
    TTabelGUI& Ecran = Sablon->Ecran;
    Ecran.TitluMare = "CONTUL DE EXECUTIE AL INSTITUTIILOR PUBLICE - CHELTUIELI";
    Ecran.TitluMic = "la data de ..........................";
    Ecran.TitluDreaptaSus = "Anexa 7";
    // Two text columns, then seven amount columns whose order must match Coloane below.
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Denumirea indicatorilor", 300, TipColoanaText},
        {"Cod indicator", 75, TipColoanaText},
        {"Initiale", 100, TipColoanaSuma, "Credite initiale"},
        {"Trimestriale", 100, TipColoanaSuma, "Credite initiale"},
        {"Angajamente bugetare", 100, TipColoanaSuma},
        {"Angajamente legale", 100, TipColoanaSuma},
        {"Plati efectuate", 100, TipColoanaSuma},
        {"Angajamente legale de platit", 100, TipColoanaSuma},
        {"Cheltuieli efective", 100, TipColoanaSuma},
    };
    Ecran.AdaugaColoane(DescriereColoane);

    // One table matched: its own cells (entered rows can be typed into); several: their sum.
    const std::string Tabele = "@CH/" + Sursa + "/" + kpv::KeepDigits(Prefix) + "*@.}";
    // Matched to the amount columns by position: CBI fills Texte[2] under "Initiale", and CE fills
    // Texte[8] under "Cheltuieli efective".
    static constexpr const char* Coloane[] = {"CBI", "CBT", "AB", "AL", "PE", "ABDP", "CE"};
    for (const TClasificatieEconomica& Intrare : Clasificari.Economice()) {
        TLinieTabelGui& Linie = Ecran.AdaugaLinie();
        Linie.Cod = Intrare.Cod;
        Linie.Texte[0] = Intrare.Denumire;
        // Only the visible cell is blanked for an invented total; Linie.Cod above keeps the code.
        Linie.Texte[1] = EsteCodTotalInventat(Intrare.Cod) ? std::string() : Intrare.Cod;
        // The code's digits name the row: "10.01.01" with source "02" and prefix "650203" gives
        // "{100101/CBI@CH/02/650203*@.}" in the first amount cell.
        const std::string Rand = kpv::KeepDigits(Intrare.Cod);
        // Sized once: the menu build makes these screens, some hundred thousand texts.
        for (std::size_t J = 0; J < 7; ++J) {
            const std::string_view Coloana = Coloane[J];
            std::string& Text = Linie.Texte[J + 2];
            // The 2 counts the opening brace and the slash; the closing brace is already part of
            // Tabele.
            Text.reserve(2 + Rand.size() + Coloana.size() + Tabele.size());
            Text.assign("{").append(Rand).append("/").append(Coloana).append(Tabele);
        }
    }
    // Listed only once it is complete, so an exception while filling it leaves no partial screen
    // under this key.
    SabloaneDetaliere.Adauga(std::move(Sablon));
    return Cheie;
}

// Lets the user pick a functional classification and stores it as "source/code" in the
// configuration of the bank's current unit.
void TConfiguratorBuget::AdaugaActivitateBuget(TBancaDeDate& Banca) {
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    if (!Fereastra)
        return;
    std::string Sursa;
    std::string Cod;
    // A false result ends the command before anything is stored.
    if (!Fereastra->AlegeClasificatieFunctionala(Clasificari, Sursa, Cod))
        return;
    const std::string Valoare = Sursa + "/" + Cod;
    if (TUnitate* Unitate = Banca.UnitateCurenta()) {
        std::vector<std::string>& Valori = Unitate->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori;
        // Source and code are compared together as text, so one code can be stored under two
        // sources, while an exact repeat is not added and causes no refresh.
        if (std::find(Valori.begin(), Valori.end(), Valoare) == Valori.end()) {
            Valori.push_back(Valoare);
            // Comes after the value is stored, so that a menu rebuilt from the configuration can
            // include the new activity.
            Fereastra->RefreshUnitsAndMenus();
        }
    }
    Fereastra->Mesaje().Ask("Am adaugat clasificatia functionala specificata", kpv::TMessageKind::Information,
                            kpv::ButtonOk);
}

} // namespace kpv

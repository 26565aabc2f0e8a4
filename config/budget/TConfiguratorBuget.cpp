// The budget configurator: construction, the per-unit configuration and the execution
// accounts of a source. The menus are in MeniuBuget.cpp.
#include "config/budget/TConfiguratorBuget.h"

#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/doclink/TDXBLink.h"
#include "core/text/TextFormat.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

#include <stdexcept>

namespace kpv {

namespace {

// Turns the activity values stored on a unit into data tables, and the loaded classification into
// the templates and screens that go with them. The constructor prepares what the sources share;
// PerSursa builds the set of one source when it is first asked for. TabeleBuget holds the one list
// of ids, titles and kinds, so ConfigureazaUnitate, which creates the tables, and TabeleCerute,
// which names them, cannot disagree. Values with an unknown source are gathered in
// RapoarteDeAratat_ during configuration and shown later from the event loop.
std::string Majuscule(const std::string& Text) { return QString::fromStdString(Text).toUpper().toStdString(); }

// The source code read as a number is 2 ("02", the local budget).
bool EsteBugetLocal(const std::string& Cod) {
    const std::string Cifre = TaieSpatii(Cod);
    // The first non-zero digit has to be the last character: "2", "02" and "002" pass, while in
    // "12" and "20" it stands at index 0 instead of 1. The empty check comes first because size()
    // - 1 and back() need at least one character.
    return !Cifre.empty() && Cifre.find_first_not_of("0123456789") == std::string::npos &&
           Cifre.find_first_not_of('0') == Cifre.size() - 1 && Cifre.back() == '2';
}

// Hides the code on screen only; the callers still put the real one in the line's Cod.
std::string CodAfisat(const TClasificatieBuget& Intrare) {
    return EsteCodTotalInventat(Intrare.Cod) ? std::string() : Intrare.Cod;
}

// "{<row>/<column>@<table>@.}" for each column code, in order.
void ReferinteColoane(TLinieTabelGui& Linie, std::size_t Prima, std::initializer_list<const char*> Coloane,
                      const std::string& Rand, const std::string& Tabel) {
    // Texte must already reach Prima plus the number of codes: from 2, eight codes fill Texte[2]
    // to Texte[9].
    std::size_t I = Prima;
    for (const char* Coloana : Coloane)
        Linie.Texte[I++] = "{" + Rand + "/" + Coloana + "@" + Tabel + "@.}";
}

// The values of the unit's "CONFIG_CF" record; none without one.
std::vector<std::string> ValoriCF(const TUnitate& Unitate) {
    // The first record with the name wins. The values are returned as a copy and nothing is
    // created on the unit, unlike GasesteSauCreeaza in ConfigureazaUnitate.
    for (int I = 0; I < Unitate.Configuratii().Count(); ++I) {
        const TConfiguratieGUID& Config = Unitate.Configuratii().Configuratie(I);
        if (Config.Nume == NumeConfigurareCF)
            return Config.Valori;
    }
    return {};
}

} // namespace

TConfiguratorBuget::TConfiguratorBuget() {
    SablonCH.AdaugaColoana("CBI", "Credite bugetare initiale");
    SablonCH.AdaugaColoana("CBT", "Credite bugetare trimestriale");
    SablonCH.AdaugaColoana("AB", "Angajamente bugetare");
    SablonCH.AdaugaColoana("AL", "Angajamente legale");
    SablonCH.AdaugaColoana("PE", "Plati efectuate");
    // Calculated from two columns of the same row: 500 in AL and 300 in PE give 200.
    SablonCH.AdaugaColoana("ABDP", "Angajamente bugetare de platit", "{AL}-{PE}");
    SablonCH.AdaugaColoana("CE", "Cheltuieli efective");
    // Row codes and the codes inside formulas both go through KeepDigits, so a formula names a row
    // exactly as it was added. Change both sides together or the references stop matching.
    for (const TClasificatieEconomica& Intrare : Clasificari.Economice())
        SablonCH.AdaugaLinie(kpv::KeepDigits(Intrare.Cod), Intrare.Denumire,
                             FormulaPlusMinus(Intrare.Plus, Intrare.Minus,
                                              [](const std::string& Cod) { return "{" + kpv::KeepDigits(Cod) + "}"; }));
    CreeazaTotalizatorCRP(TotalizatorCRP);
}

TConfiguratorBuget::~TConfiguratorBuget() = default;

// Static because it needs no source and no classification: the rows come from the constant table
// behind the per-source result screens.
void TConfiguratorBuget::CreeazaTotalizatorCRP(TTabelGUI& Ecran) { PerSursa::CompleteazaTotalizatorCRP(Ecran); }

// Drops values with an unknown source silently; reporting them is left to ConfigureazaUnitate.
// Order and repeated values are kept as they are in the record.
std::vector<TActivitateBuget> TConfiguratorBuget::ActivitatiValide(const TUnitate& Unitate) const {
    std::vector<TActivitateBuget> Activitati;
    for (const std::string& Valoare : ValoriCF(Unitate)) {
        TActivitateBuget Activitate = CitesteActivitate(Valoare);
        if (Clasificari.Surse().Cauta(Activitate.Sursa))
            Activitati.push_back(std::move(Activitate));
    }
    return Activitati;
}

std::vector<TConfiguratorBuget::TTabelBuget> TConfiguratorBuget::TabeleBuget(
    const std::vector<TActivitateBuget>& Activitati) {
    std::vector<TTabelBuget> Tabele;
    // Expense tables come first, for all activities. Two activities of "02" and one of "01" give 3
    // expense tables, then 6 tables for "02" and 4 for "01", 13 in all.
    for (const TActivitateBuget& Activitate : Activitati)
        Tabele.push_back({"CH/" + Activitate.Sursa + "/" + Activitate.Cheie,
                          "Anexa7_" + Activitate.Cheie + "_sursa_" + Activitate.Sursa, Activitate.Sursa,
                          TFelTabel::Cheltuieli});
    std::set<std::string> Surse;
    for (const TActivitateBuget& Activitate : Activitati) {
        const std::string& S = Activitate.Sursa;
        // insert reports false for a source already seen, so its tables are listed once, at its
        // first activity.
        if (!Surse.insert(S).second)
            continue;
        Tabele.push_back({"V/" + S, "Cont_exec_venituri_" + S, S, TFelTabel::Venituri});
        Tabele.push_back({"CRP/" + S, "Cont_res_patrimonial_" + S, S, TFelTabel::RezultatPatrimonial});
        // Its cross references read "CRP/" of the same source, created just above.
        Tabele.push_back({"ICRP/" + S, "Cont_res_patrimonial_inchis_" + S, S, TFelTabel::RezultatDupaInchidere});
        Tabele.push_back({"PR/" + S, "Plati_restante_" + S, S, TFelTabel::PlatiRestante});
        // Compares the exact text, since the two ids below are written out with "02".
        if (S == "02") {
            Tabele.push_back({"SVC/02", "SVC/02", S, TFelTabel::SituatieVenituriCheltuieli});
            Tabele.push_back({"INCHIDERE/02", "INCHIDERE/02", S, TFelTabel::Inchidere});
        }
    }
    return Tabele;
}

const TSablonTabelDate& TConfiguratorBuget::Sablon(const TTabelBuget& Tabel) {
    // All expense tables share one template, so this returns before PerSursa and does not cause a
    // source's set to be built.
    if (Tabel.Fel == TFelTabel::Cheltuieli)
        return SablonCH;
    // Raises std::invalid_argument for a source the classification lacks. ConfigureazaUnitate
    // filters those out before it lists the tables.
    const TPerSursaDeFinantare& Set = PerSursa(Tabel.Sursa);
    switch (Tabel.Fel) {
    case TFelTabel::Venituri:
        return Set.SablonV;
    case TFelTabel::RezultatPatrimonial:
        return Set.SablonCRP;
    case TFelTabel::RezultatDupaInchidere:
        return Set.SablonICRP;
    case TFelTabel::PlatiRestante:
        return Set.SablonPR;
    case TFelTabel::SituatieVenituriCheltuieli:
        return Set.SablonSVC;
    // Cheltuieli has already returned above and is named only to keep the switch complete without
    // a default, which lets a compiler point out a kind added later. The return after the switch
    // serves Inchidere.
    case TFelTabel::Inchidere:
    case TFelTabel::Cheltuieli:
        break;
    }
    return Set.SablonInchidere;
}

// Stops at the first unknown source. An empty result means that every value is known, or that the
// unit has no record.
std::string TConfiguratorBuget::ValoareNecunoscuta(const TUnitate& Unitate) const {
    for (const std::string& Valoare : ValoriCF(Unitate)) {
        const TActivitateBuget Activitate = CitesteActivitate(Valoare);
        if (!Clasificari.Surse().Cauta(Activitate.Sursa))
            return "Sursa de finantare necunoscuta: \"" + Activitate.Sursa + "\" (activitatea \"" + Valoare + "\")";
    }
    return {};
}

void TConfiguratorBuget::ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) {
    // A copy: reporting shows a message box, during which nothing may touch the record.
    const std::vector<std::string> Valori = Unitate.Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori;
    std::vector<TActivitateBuget> Activitati;
    for (const std::string& Valoare : Valori) {
        TActivitateBuget Activitate = CitesteActivitate(Valoare);
        // Same test as in ActivitatiValide, but here a rejected value is also reported. It stays
        // in the record, because only the copy is read.
        if (Clasificari.Surse().Cauta(Activitate.Sursa))
            Activitati.push_back(std::move(Activitate));
        else
            RaporteazaValoareIgnorata(Unitate, Valoare);
    }
    // Sablon may build a source's whole set here, when the first table of that source comes up;
    // later units reuse the set.
    for (const TTabelBuget& Tabel : TabeleBuget(Activitati))
        Unitate.AdaugaTabelDinSablon(Tabel.Id, Sablon(Tabel), Tabel.Titlu);
}

// Uses the silent filter, so asking for the ids neither reports values nor changes the unit.
std::vector<std::string> TConfiguratorBuget::TabeleCerute(const TUnitate& Unitate) {
    std::vector<std::string> Iduri;
    for (TTabelBuget& Tabel : TabeleBuget(ActivitatiValide(Unitate)))
        Iduri.push_back(std::move(Tabel.Id));
    return Iduri;
}

void TConfiguratorBuget::RaporteazaValoareIgnorata(const TUnitate& Unitate, const std::string& Valoare) {
    // The key is the value's text without the unit, so the same text found in a second unit is not
    // reported again.
    if (!ValoriRaportate_.insert(Valoare).second)
        return;
    RapoarteDeAratat_.push_back("unitatea " + Unitate.Cod() + ": \"" + Valoare + "\"");
    // More than one pending report means that a display is already on its way, and this one joins
    // its message. Only the report that finds the list empty schedules a display.
    if (RapoarteDeAratat_.size() > 1)
        return;
    // A message box runs an event loop, which may rebuild the window's units: wait
    // until the load or rebuild that is configuring has finished.
    QCoreApplication* Aplicatie = QCoreApplication::instance();
    // Without an application object there is no event loop to queue on, so the batch is handled at
    // once.
    if (!Aplicatie) {
        ArataRapoartele();
        return;
    }
    QMetaObject::invokeMethod(
        Aplicatie,
        [Viu = std::weak_ptr<int>(Viu_), this] {
            // Viu_ is released with the configurator, so a call still queued at that point sees an
            // expired pointer and leaves "this" untouched.
            if (!Viu.expired())
                ArataRapoartele();
        },
        Qt::QueuedConnection);
}

void TConfiguratorBuget::ArataRapoartele() {
    std::vector<std::string> Rapoarte;
    // The list is emptied before the message opens. A report arriving while the box runs its event
    // loop then finds an empty list and schedules its own display; otherwise it would count as
    // already scheduled.
    Rapoarte.swap(RapoarteDeAratat_);
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    if (Rapoarte.empty() || !Fereastra)
        return;
    std::string Text = "Activitatile de buget de mai jos nu au o sursa de finantare cunoscuta; au fost ignorate:";
    for (const std::string& Raport : Rapoarte)
        Text += "\n" + Raport;
    Fereastra->Mesaje().Ask(Text, kpv::TMessageKind::Warning, kpv::ButtonOk);
}

TPerSursaDeFinantare& TConfiguratorBuget::PerSursa(const std::string& Cod) {
    // The set is added only after it is fully built, so an exception from CreeazaPerSursa leaves
    // PerSurse unchanged.
    if (TPerSursaDeFinantare* Set = PerSurse.Cauta(Cod))
        return *Set;
    return PerSurse.Adauga(CreeazaPerSursa(Cod));
}

std::unique_ptr<TPerSursaDeFinantare> TConfiguratorBuget::CreeazaPerSursa(const std::string& Cod) const {
    auto Set = std::make_unique<TPerSursaDeFinantare>(Cod);
    Set->CreeazaCRP();
    const TSursaDeFinantare* Sursa = Clasificari.Surse().Cauta(Cod);
    if (!Sursa)
        throw std::invalid_argument("Sursa de finantare necunoscuta: " + Cod);
    CompleteazaVenituri(*Set, *Sursa);
    CompleteazaCheltuieli(*Set, *Sursa);
    return Set;
}

void TConfiguratorBuget::CompleteazaVenituri(TPerSursaDeFinantare& Set, const TSursaDeFinantare& Sursa) const {
    TSablonTabelDate& Sablon = Set.SablonV;
    Sablon.AdaugaColoana("PR1", "Prevederi initiale");
    Sablon.AdaugaColoana("PRT", "Prevederi bugetare trimestriale");
    Sablon.AdaugaColoana("RTOT", "Drepturi - total", "{RAM}+{DEB}");
    Sablon.AdaugaColoana("RAM", "Drepturi din anii precedenti");
    Sablon.AdaugaColoana("DEB", "Drepturi din anul curent");
    Sablon.AdaugaColoana("INC", "Incasari realizate");
    Sablon.AdaugaColoana("STINS", "Stingeri pe alte cai decat incasarile");
    // Builds on RTOT, itself calculated: RAM 100 and DEB 400 give RTOT 500, and with INC 350 and
    // STINS 20 this column is 130.
    Sablon.AdaugaColoana("DINC", "Drepturi constatate de incasat", "{RTOT}-{INC}-{STINS}");
    for (const TClasificatieVenituri& Intrare : Sursa.Venituri)
        Sablon.AdaugaLinie(
            TaieSpatii(kpv::KeepDigits(Intrare.Cod)), Intrare.Denumire,
            FormulaPlusMinus(Intrare.Plus, Intrare.Minus, [](const std::string& Cod) { return "{" + Cod + "}"; }));

    TTabelGUI& Ecran = Set.EcranVenituri;
    Ecran.TitluMare = "CONTUL DE EXECUTIE " + Majuscule(Sursa.Denumire) + " - VENITURI";
    Ecran.TitluMic = "la data de ........";
    // Only the local budget has a fixed annex number, a picture and a reduced font; other sources
    // get dots in place of the number.
    if (EsteBugetLocal(Set.Cod)) {
        Ecran.TitluDreaptaSus = "Anexa 12";
        Ecran.FisierPoza = PerSursa::CalePoza("a12.bin");
        Ecran.AjustareFont = -2;
    } else {
        Ecran.TitluDreaptaSus = "Anexa ...";
    }
    // The order fixes the indexes in Texte: 0 and 1 are the name and code, 2 to 9 the amounts. The
    // column codes passed to ReferinteColoane below must follow the same order.
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Denumirea indicatorilor", 350, TipColoanaText, "", true},
        {"Cod indicator", 75, TipColoanaText},
        {"Prevederi bugetare initiale", 100, TipColoanaSuma},
        {"Prevederi bugetare trimestriale", 100, TipColoanaSuma},
        {"Total", 100, TipColoanaSuma, "Drepturi constatate"},
        {"din anii precedenti", 100, TipColoanaSuma, "Drepturi constatate"},
        {"din anul curent", 100, TipColoanaSuma, "Drepturi constatate"},
        {"Incasari realizate", 100, TipColoanaSuma},
        {"Stingeri pe alte cai decat incasari", 100, TipColoanaSuma},
        {"Drepturi constatate de incasat", 100, TipColoanaSuma},
    };
    Ecran.AdaugaColoane(DescriereColoane);
    // Must equal the id TabeleBuget gives the revenue table, "V/02" for source "02", or the
    // references find no table.
    const std::string Tabel = "V/" + Set.Cod;
    for (const TClasificatieVenituri& Intrare : Sursa.Venituri) {
        TLinieTabelGui& Linie = Ecran.AdaugaLinie();
        Linie.Cod = Intrare.Cod;
        Linie.Texte[0] = Intrare.Denumire;
        Linie.Texte[1] = CodAfisat(Intrare);
        ReferinteColoane(Linie, 2, {"PR1", "PRT", "RTOT", "RAM", "DEB", "INC", "STINS", "DINC"},
                         TaieSpatii(kpv::KeepDigits(Intrare.Cod)), Tabel);
    }
}

void TConfiguratorBuget::CompleteazaCheltuieli(TPerSursaDeFinantare& Set, const TSursaDeFinantare& Sursa) const {
    TTabelGUI& Ecran = Set.EcranCheltuieli;
    Ecran.TitluMare = "CONTUL DE EXECUTIE " + Majuscule(Sursa.Denumire) + " - CHELTUIELI";
    Ecran.TitluMic = "la data de ...";
    Ecran.TitluDreaptaSus = EsteBugetLocal(Set.Cod) ? "Anexa 13" : "Anexa ...";
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Denumirea indicatorilor", 350, TipColoanaText, "", true},
        {"Cod indicator", 75, TipColoanaText},
        {"Initiale", 100, TipColoanaSuma, "Credite bugetare"},
        {"Trimestriale", 100, TipColoanaSuma, "Credite bugetare"},
        {"Angajamente bugetare", 100, TipColoanaSuma},
        {"Angajamente legale", 100, TipColoanaSuma},
        {"Plati efectuate", 100, TipColoanaSuma},
        {"Angajamente legale de platit", 100, TipColoanaSuma},
        {"Cheltuieli efective", 100, TipColoanaSuma},
    };
    Ecran.AdaugaColoane(DescriereColoane);

    static constexpr const char* ColoaneCH[] = {"CBI", "CBT", "AB", "Al", "PE", "ABDP", "CE"};
    // The first economic entry supplies the row that the leaf lines read, so the catalogue's order
    // matters here.
    const std::string TotalEconomic =
        Clasificari.Economice().Count() ? kpv::KeepDigits(Clasificari.Economice().Clasificatie(0).Cod) : "";
    const std::string S = kpv::KeepDigits(Set.Cod);
    for (const TClasificatieFunctionala& Intrare : Sursa.Functionale) {
        TLinieTabelGui& Linie = Ecran.AdaugaLinie();
        Linie.Cod = Intrare.Cod;
        Linie.Texte[0] = Intrare.Denumire;
        Linie.Texte[1] = CodAfisat(Intrare);
        // Leaves read stored expense tables, while parents add up other lines of this screen.
        if (Intrare.EsteFrunza()) {
            // The grand total of the activity's expense table and of those below it.
            const std::string D = kpv::KeepDigits(Intrare.Cod);
            // J counts column codes and the screen column is J + 2, so the seven references land
            // in Texte[2] to Texte[8], after the name and code.
            for (int J = 0; J < 7; ++J)
                Linie.Texte[static_cast<std::size_t>(J + 2)] =
                    "{" + TotalEconomic + "/" + ColoaneCH[J] + "@CH/" + S + "/" + D + "*@.}";
        } else {
            // The sum of the children's lines as this screen shows them, column by column.
            for (int J = 2; J <= 8; ++J) {
                // Here J is the screen column itself. For column 3, a child with code "65.02"
                // becomes in_doc('6502',3).
                const std::string Coloana = std::to_string(J);
                Linie.Texte[static_cast<std::size_t>(J)] =
                    FormulaPlusMinus(Intrare.Plus, Intrare.Minus, [&Coloana](const std::string& Cod) {
                        return "in_doc('" + TaieSpatii(kpv::KeepDigits(Cod)) + "'," + Coloana + ")";
                    });
            }
        }
    }
}

void TConfiguratorBuget::ArataTotalizatorCRP(TBancaDeDate& Banca) const {
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    if (!Fereastra)
        return;
    auto Link = std::make_unique<TDXBLink>();
    // The title is set before the move, after which Link is empty and the window owns the object.
    Link->CuTitlu("Rezultat patrimonial");
    Fereastra->OpenTableScreen(TotalizatorCRP, Banca.UnitateCurenta(), std::move(Link));
}

} // namespace kpv

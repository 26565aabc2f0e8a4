/*
 * Walks the stream once, front to back, and throws at the first value that differs from the bank.
 * The records of all units come first and the tables of all units after them, hence two loops over
 * the same unit list. Each read moves the stream on, so every check depends on the reads before it
 * having consumed exactly their own values. Computed cells are matched through one running index
 * into Calculate_ that spans all units.
 */
#include "core/bankfile/TVerificatorBancaDeDate.h"

#include "core/bank/ComparareCoduri.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/bankfile/TCititorFlux.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>

namespace kpv {

namespace {

[[noreturn]] void Diferit() { throw std::runtime_error(FisierBancaDeDate::MesajSalvareEsuata); }

// An ordinary function, so a stream read written inside the condition takes place exactly once,
// whether or not the check passes.
void Cere(bool Conditie) {
    if (!Conditie)
        Diferit();
}

void VerificaInregistrarea(TCititorFlux& Flux, const TUnitate& Scrisa) {
    TUnitate Citita;
    Citita.Citeste(Flux);
    Cere(Citita.Cod() == Scrisa.Cod() && Citita.Denumire == Scrisa.Denumire && Citita.CodFiscal == Scrisa.CodFiscal &&
         Citita.CodCAEN == Scrisa.CodCAEN && Citita.Director == Scrisa.Director &&
         Citita.SefFinanciar == Scrisa.SefFinanciar && Citita.Antet1 == Scrisa.Antet1 &&
         Citita.Antet2 == Scrisa.Antet2 && Citita.Antet3 == Scrisa.Antet3);
    const TListaConfiguratieGUID& A = Citita.Configuratii();
    const TListaConfiguratieGUID& B = Scrisa.Configuratii();
    // Must come before the loop: A's count bounds the index that is used on both lists.
    Cere(A.Count() == B.Count());
    for (int I = 0; I < A.Count(); ++I)
        Cere(A.Configuratie(I).Nume == B.Configuratie(I).Nume && A.Configuratie(I).Valori == B.Configuratie(I).Valori);
}

// A load makes a unit's tables from its configuration records only: they must be the
// tables the unit holds, or the values of the others would not come back.
void VerificaTabeleleCerute(const TUnitate& Unitate) {
    // Ids that MaiMicCod ranks as equal are kept once, so a table asked for by two configurators
    // counts as one.
    std::set<std::string, MaiMicCod> Cerute;
    for (IConfiguratorUnitate* Configurator : ConfiguratoareInregistrate())
        for (std::string& Id : Configurator->TabeleCerute(Unitate))
            Cerute.insert(std::move(Id));
    // Equal sizes plus every table found in the set means that, with distinct table ids, no
    // required table is missing either.
    Cere(Cerute.size() == static_cast<std::size_t>(Unitate.Tabele().Count()));
    for (const TTabelDate& Tabel : Unitate.Tabele())
        Cere(Cerute.count(Tabel.Id()) == 1);
}

} // namespace

void TVerificatorBancaDeDate::Verifica(TCititorFlux& Flux) const {
    Cere(Flux.CitesteText() == FisierBancaDeDate::Semnatura);
    std::array<unsigned char, 4> Rezervat{};
    Flux.CitesteOcteti(Rezervat.data(), Rezervat.size());
    Cere(std::all_of(Rezervat.begin(), Rezervat.end(), [](unsigned char B) { return B == 0; }));
    Cere(Flux.CitesteNumar() == static_cast<std::int32_t>(Unitati_.size()));
    for (const TUnitate* Unitate : Unitati_) {
        VerificaInregistrarea(Flux, *Unitate);
        VerificaTabeleleCerute(*Unitate);
    }

    // Never reset between rows, tables or units, because Calculate_ is one flat list in writing
    // order.
    std::size_t Calculata = 0;
    std::string Text;
    for (const TUnitate* Unitate : Unitati_) {
        Flux.CitesteText(Text);
        Cere(Text == Unitate->Cod());
        Cere(Flux.CitesteNumar() == Unitate->Tabele().Count());
        for (const TTabelDate& Tabel : Unitate->Tabele()) {
            Flux.CitesteText(Text);
            Cere(Text == Tabel.Id());
            Cere(Flux.CitesteNumar() == Tabel.Linii().Count());
            const int Coloane = Tabel.NumarColoane();
            Cere(Flux.CitesteNumar() == Coloane);
            for (const std::string& Cod : Tabel.Coloane()) {
                Flux.CitesteText(Text);
                Cere(Text == Cod);
            }
            for (const TLinieDate& Linie : Tabel.Linii()) {
                Flux.CitesteText(Text);
                Cere(Text == Linie.Cod());
                // A row may have fewer slots than the table has columns: with 5 columns and 3
                // slots, C runs over 0 to 2 here and the loop below expects zeros for 3 and 4.
                // Slots beyond the last column are not compared.
                const int Celule = std::min(Coloane, Linie.NumarSloturi());
                for (int C = 0; C < Celule; ++C) {
                    const Currency Valoare = Flux.CitesteBani();
                    // The size test stands before the increment, so a surplus computed cell fails
                    // the check instead of reading past the end of Calculate_.
                    if (Linie.EsteStocata(C))
                        Cere(Valoare == TCelulaDateBazaImp::ValoareLa(Linie, C));
                    else
                        Cere(Calculata < Calculate_.size() && Valoare == Calculate_[Calculata++]);
                }
                for (int C = Celule; C < Coloane; ++C)
                    Cere(Flux.CitesteBani() == 0);
            }
        }
    }
    // Catches the opposite case, computed values left over that no cell claimed.
    Cere(Calculata == Calculate_.size());
    Flux.CitesteText(Text);
    Cere(Text == FisierBancaDeDate::Sfarsit && Flux.OctetiRamasi() == 0);
}

} // namespace kpv

/*
 * Finds the tables a unit should have by running the configurator on a copy of its record in a
 * temporary bank, so neither the real unit nor its bank is passed to ConfigureazaUnitate.
 */
#include "core/bank/IConfiguratorUnitate.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"

#include <memory>

namespace kpv {

std::vector<std::string> IConfiguratorUnitate::TabeleCerute(const TUnitate& Unitate) {
    TBancaDeDate Ciorna;
    auto Copie = std::make_unique<TUnitate>(&Ciorna);
    // What a load reads of the unit before it configures it: its record.
    Copie->SetCod(Unitate.Cod());
    Copie->Denumire = Unitate.Denumire;
    Copie->CodFiscal = Unitate.CodFiscal;
    Copie->CodCAEN = Unitate.CodCAEN;
    Copie->Director = Unitate.Director;
    Copie->SefFinanciar = Unitate.SefFinanciar;
    Copie->Antet1 = Unitate.Antet1;
    Copie->Antet2 = Unitate.Antet2;
    Copie->Antet3 = Unitate.Antet3;
    for (int I = 0; I < Unitate.Configuratii().Count(); ++I) {
        const TConfiguratieGUID& Inregistrare = Unitate.Configuratii().Configuratie(I);
        // Each record is cloned because the scratch list takes ownership of what it is given.
        Copie->Configuratii().Adauga(std::make_unique<TConfiguratieGUID>(Inregistrare));
    }
    // Copie is empty after the move; only the returned reference may be used.
    TUnitate& Configurata = Ciorna.Unitati().Adauga(std::move(Copie));
    ConfigureazaUnitate(Ciorna, Configurata);
    std::vector<std::string> Iduri;
    for (const TTabelDate& Tabel : Configurata.Tabele())
        Iduri.push_back(Tabel.Id());
    // The ids are copied strings, so they outlive the scratch bank.
    return Iduri;
}

} // namespace kpv

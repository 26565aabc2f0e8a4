#pragma once
// Shared pieces of the print tests that go through a table screen: a fresh bank with one
// unit whose identity the printouts show, and screen cells replaced by known constants.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <functional>
#include <string>

namespace kpv::test {

// Empties the current bank and adds unit 0001 named Denumire, with its director, chief
// accountant and three header lines (Antet2 is the unit's name).
inline TUnitate& UnitateNoua(const std::string& Denumire, const std::string& CodFiscal, const std::string& Antet1,
                             const std::string& Antet3) {
    TBancaDeDate& Banca = ReseteazaBancaDeDate();
    auto Noua = std::make_unique<TUnitate>(&Banca);
    Noua->SetCod("0001");
    Noua->Denumire = Denumire;
    Noua->CodFiscal = CodFiscal;
    Noua->Director = "Ion Popescu";
    Noua->SefFinanciar = "Maria Ionescu";
    Noua->Antet1 = Antet1;
    Noua->Antet2 = Denumire;
    Noua->Antet3 = Antet3;
    return Banca.Unitati().Adauga(std::move(Noua));
}

// Every bound cell of the screen becomes the constant Unitati(line, column) whole units.
inline void CeluleConstante(TEcranKPVDoc& Ecran, const std::function<std::int64_t(int, int)>& Unitati) {
    for (int L = 0; L < Ecran.G()->Linii().Count(); ++L) {
        auto* Linie = static_cast<TLinieEcranKPV*>(Ecran.G()->Linii().Items(L));
        for (std::size_t J = 0; J < Linie->Celule.size(); ++J)
            if (Linie->Celule[J])
                Linie->Celule[J] = TCellDataConst::Create(Unitati(L, static_cast<int>(J)));
    }
    Ecran.VerificaUnitatiIntregi();
}

} // namespace kpv::test

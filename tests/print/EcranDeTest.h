#pragma once
// Shared pieces of the print tests that go through a table screen: a fresh bank with one
// unit whose identity the printouts show, screen cells replaced by known constants, and the
// shipped sample print variant.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "tools/kpvdoc/DescriereDXB.h"
#include "tools/kpvdoc/ScrieDocumente.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <QFile>
#include <QString>

#include <stdexcept>

#include <functional>
#include <string>

namespace kpv {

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

// Writes the sample print variant the program ships (the local budget's expense account,
// "CE C 02") from its description into Cale.
inline void ScrieVariantaLivrata(const QString& Cale) {
    QFile Descriere(QStringLiteral(KPV_TEST_DATA_DIR "/../../tools/kpvdoc/samples/ce_c_02.json"));
    if (!Descriere.open(QIODevice::ReadOnly))
        throw std::runtime_error("no sample variant description");
    TDocumentFormatDXB Varianta;
    CitesteDescriereDXB(Descriere.readAll(), Varianta);
    TScriitorDocument S;
    ScrieDocumentDXB(S, Varianta);
    S.SalveazaIn(Cale.toStdString());
}

} // namespace kpv

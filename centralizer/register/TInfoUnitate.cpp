/*
 * Reads a unit's code and name from its info file and gathers its imports from one or more
 * folders, keeping them in date order.
 */
#include "centralizer/register/TInfoUnitate.h"

#include <QFileInfo>

#include "core/filesystem/FileSystem.h"
#include "core/params/TFisierParametri.h"

namespace kpv {

void TInfoUnitate::IncarcaDinFisier(const std::string& CaleInfo) {
    CitesteInfo(CaleInfo);
    AdaugaPreluarile(QFileInfo(QString::fromStdString(CaleInfo)).path().toStdString());
}

// Kept apart from the imports so that a unit spread over several folders can take its identity
// from one of them.
void TInfoUnitate::CitesteInfo(const std::string& CaleInfo) {
    const TFisierParametri Info = TFisierParametri::Incarca(CaleInfo);
    CodFiscal_ = Info.Valoare("codfiscal");
    Denumire_ = Info.Valoare("denumire");
}

// Call it once per folder: nothing filters repeats, so a second call would list the same imports
// twice. Sorting after each folder keeps the newest import last.
void TInfoUnitate::AdaugaPreluarile(const std::string& Dosar) {
    Dosare_.push_back(Dosar);
    for (const std::string& CalePI : FindFilesByExt(Dosar, {"pi"})) {
        auto Preluare = std::make_unique<TInfoPreluareUnitate>();
        Preluare->IncarcaDinFisier(CalePI);
        Preluari_.Adauga(std::move(Preluare));
    }
    Preluari_.SorteazaDupaData();
}

TInfoUnitate& TListaInfoUnitate::Adauga(std::unique_ptr<TInfoUnitate> Unitate) {
    Elemente_.push_back(std::move(Unitate));
    return *Elemente_.back();
}

} // namespace kpv

#include "core/file/TLocalizatorCelule.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TParserExp.h"
#include "core/formula/TRezolvitorReferinte.h"

#include <algorithm>

namespace {

bool LiteraSauCifra(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' || C == '.';
}

// A code that the reference carries as it is, holding no wildcard and no separator but,
// for a table id, '/'.
bool CodSimplu(std::string_view Cod, bool CuBara) {
    return std::all_of(Cod.begin(), Cod.end(), [CuBara](char C) { return LiteraSauCifra(C) || (CuBara && C == '/'); });
}

} // namespace

TLocalizatorCelule::TLocalizatorCelule(TBancaDeDate& Banca) : Banca_(Banca) {}

void TLocalizatorCelule::Unitatea(const std::string& Cod) {
    CodUnitate_ = Cod;
    // "." stands for the current unit and a unit part may not be empty.
    UnitateSimpla_ = !Cod.empty() && Cod != "." && CodSimplu(Cod, false);
    UnitateDirecta_ = UnitateSimpla_ ? Banca_.Unitati().Cauta(Cod) : nullptr;
}

void TLocalizatorCelule::Tabelul(const std::string& Id, const std::vector<std::string>& Coloane) {
    IdTabel_ = Id;
    Coloane_ = &Coloane;
    RandulLiniei_ = -1;
    TabelSimplu_ = UnitateSimpla_ && CodSimplu(Id, true) &&
                   std::all_of(Coloane.begin(), Coloane.end(),
                               [](const std::string& Cod) { return !Cod.empty() && CodSimplu(Cod, false); });
    TabelDirect_ = TabelSimplu_ && UnitateDirecta_ ? UnitateDirecta_->Tabele().Cauta(Id) : nullptr;
    IndexuriColoane_.clear();
    if (TabelDirect_)
        for (const std::string& Cod : Coloane)
            IndexuriColoane_.push_back(TabelDirect_->IndexColoana(Cod));
}

void TLocalizatorCelule::Linia(const std::string& Cod) {
    CodLinie_ = Cod;
    ++RandulLiniei_;
    Direct_ = TabelSimplu_ && CodSimplu(Cod, false);
    LinieDirecta_ = nullptr;
    if (!Direct_ || !TabelDirect_)
        return;
    // Files list the rows in the table's own order: try that row before the index.
    const TListaLinieDate& Linii = TabelDirect_->Linii();
    if (RandulLiniei_ < Linii.Count() && ComparaCoduri(Linii.Linie(RandulLiniei_).Cod(), Cod) == 0)
        LinieDirecta_ = &Linii.Linie(RandulLiniei_);
    else
        LinieDirecta_ = Linii.Cauta(Cod);
}

ICelulaDate* TLocalizatorCelule::CelulaPrinReferinta(int Index) {
    const std::string& Coloana = (*Coloane_)[static_cast<std::size_t>(Index)];
    std::string Text;
    Text.reserve(CodLinie_.size() + Coloana.size() + IdTabel_.size() + CodUnitate_.size() + 5);
    Text.append("{").append(CodLinie_).append("/").append(Coloana).append("@").append(IdTabel_).append("@");
    Text.append(CodUnitate_).append("}");
    // A '}' in a code would end the reference early and let the rest of the code be read
    // as formula; the value of such a code drops, as any other character the reference
    // cannot hold makes it do.
    if (Text.find('}') != Text.size() - 1)
        return nullptr;
    auto [Intrare, Noua] = Compilate_.try_emplace(std::move(Text));
    if (Noua)
        Intrare->second = Compileaza(Intrare->first);
    return Intrare->second.get();
}

PCelulaDate TLocalizatorCelule::Compileaza(const std::string& Text) const {
    try {
        const std::unique_ptr<TExpresie> Arbore = TParserExp::Analizeaza(Text);
        // A value needs one cell: the search over wildcard codes stops at the second.
        if (Arbore->Tip() == TTipExpresie::DataRef)
            return TRezolvitorReferinte(Banca_, true, 2).Rezolva(static_cast<const TExpresieDataRef&>(*Arbore).Referinta());
        return Banca_.CompileazaExpresie(Text, Text, true);
    } catch (const std::runtime_error&) {
        // A missing unit or column, or a code that is no reference: the value drops.
        return nullptr;
    }
}

#include "core/bankfile/TLocalizatorCelule.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/formula/PotrivesteNume.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TParserExp.h"
#include "core/formula/TReferintaDate.h"
#include "core/formula/TextFormula.h"

#include <algorithm>
#include <optional>

namespace kpv {

namespace {

const std::string& CodDe(const TTabelDate& Tabel) { return Tabel.Id(); }
const std::string& CodDe(const TLinieDate& Linie) { return Linie.Cod(); }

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

PCelulaDate TLocalizatorCelule::Compileaza(const std::string& Text) {
    try {
        const std::unique_ptr<TExpresie> Arbore = TParserExp::Analizeaza(Text);
        if (Arbore->Tip() == TTipExpresie::DataRef)
            return Pozitie(DescompuneReferinta(static_cast<const TExpresieDataRef&>(*Arbore).Referinta()));
        return Banca_.CompileazaExpresie(Text, Text, true);
    } catch (const std::runtime_error&) {
        // A missing unit or column, or a code that is no reference: the value drops.
        return nullptr;
    }
}

template <class T, class TLista>
const TLocalizatorCelule::TIndex<T>& TLocalizatorCelule::Index(std::unordered_map<const void*, TIndex<T>>& Indexuri,
                                                               const void* Cheie, const TLista& Lista) {
    auto [Intrare, Nou] = Indexuri.try_emplace(Cheie);
    if (Nou) {
        for (T& Element : Lista)
            Intrare->second.emplace_back(LitereMici(Taie(CodDe(Element))), &Element);
        const auto Inainte = [](const auto& A, const auto& B) { return A.first < B.first; };
        // Tables usually list their rows in code order already.
        if (!std::is_sorted(Intrare->second.begin(), Intrare->second.end(), Inainte))
            std::sort(Intrare->second.begin(), Intrare->second.end(), Inainte);
    }
    return Intrare->second;
}

template <class T, class TLista>
void TLocalizatorCelule::Numite(std::unordered_map<const void*, TIndex<T>>& Indexuri, const void* Cheie,
                                const TLista& Lista, const std::string& Cod, std::vector<T*>& Gasite) {
    Gasite.clear();
    if (!ContineWildcard(Cod)) {
        // A missing item adds nothing: the load's references are tolerant.
        if (T* Element = Lista.Cauta(Cod))
            Gasite.push_back(Element);
        return;
    }
    const TIndex<T>& Sortat = Index<T>(Indexuri, Cheie, Lista);
    // A name matches only if it begins with these letters (PotrivesteNume).
    const std::string Prefix = LitereMici(Cod.substr(0, Cod.find_first_of("*?/")));
    auto Element = std::lower_bound(Sortat.begin(), Sortat.end(), Prefix,
                                    [](const auto& A, const std::string& P) { return A.first < P; });
    for (; Element != Sortat.end() && Element->first.compare(0, Prefix.size(), Prefix) == 0; ++Element)
        if (PotrivesteNume(CodDe(*Element->second), Cod))
            Gasite.push_back(Element->second);
}

PCelulaDate TLocalizatorCelule::Pozitie(const TReferintaDate& Parti) {
    const TUnitate* Curenta = Banca_.UnitateCurenta();
    const std::string CodUnitate =
        UnitateEfectiva(Parti.Unitate, Curenta ? std::optional<std::string>(Curenta->Cod()) : std::nullopt);
    std::vector<TUnitate*> Unitati;
    if (ContineWildcard(CodUnitate)) {
        for (TUnitate& Unitate : Banca_.Unitati())
            if (PotrivesteNume(Unitate.Cod(), CodUnitate))
                Unitati.push_back(&Unitate);
    } else if (TUnitate* Unitate = Banca_.Unitati().Cauta(CodUnitate)) {
        Unitati.push_back(Unitate);
    } else {
        return nullptr;
    }

    TLinieDate* Gasita = nullptr;
    int Coloana = -1;
    std::vector<TTabelDate*> Tabele;
    std::vector<TLinieDate*> Linii;
    for (TUnitate* Unitate : Unitati) {
        Numite(IndexTabele_, Unitate, Unitate->Tabele(), Parti.Tabel, Tabele);
        for (TTabelDate* Tabel : Tabele) {
            Numite(IndexLinii_, Tabel, Tabel->Linii(), Parti.Linie, Linii);
            for (TLinieDate* Linie : Linii) {
                for (int C = 0; C < Tabel->NumarColoane(); ++C) {
                    const bool Numita = ContineWildcard(Parti.Coloana)
                                            ? PotrivesteNume(Tabel->Coloana(C), Parti.Coloana)
                                            : ComparaCoduri(Tabel->Coloana(C), Parti.Coloana) == 0;
                    if (!Numita)
                        continue;
                    if (C >= Linie->NumarSloturi()) {
                        // A column named plainly must be there ("Coloana <c> nu exista").
                        if (!ContineWildcard(Parti.Coloana))
                            return nullptr;
                        continue;
                    }
                    if (Gasita)
                        return nullptr;
                    Gasita = Linie;
                    Coloana = C;
                }
                if (!ContineWildcard(Parti.Coloana) && Tabel->IndexColoana(Parti.Coloana) < 0)
                    return nullptr;
            }
        }
    }
    return Gasita ? std::make_shared<TCelulaDateBazaImpDyn>(Gasita, Coloana) : nullptr;
}

} // namespace kpv

#include "core/file/TLocalizatorCelule.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"

#include <algorithm>

namespace {

bool LiteraSauCifra(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' || C == '.';
}

// A code that the reference carries as it is and that holds no wildcard.
bool CodSimplu(std::string_view Cod, bool CuBara) {
    return std::all_of(Cod.begin(), Cod.end(), [CuBara](char C) { return LiteraSauCifra(C) || (CuBara && C == '/'); });
}

// The characters a reference between braces may hold.
bool CaracterDeReferinta(char C) { return LiteraSauCifra(C) || C == '*' || C == '/' || C == '?' || C == '@'; }

bool AreMasca(std::string_view Text) { return Text.find_first_of("*?") != std::string_view::npos; }

char Mica(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

std::string Mici(std::string_view Text) {
    std::string Rezultat(Text);
    std::transform(Rezultat.begin(), Rezultat.end(), Rezultat.begin(), Mica);
    return Rezultat;
}

// Each separator ends a piece, empty or not; a last piece is kept only when not empty.
std::vector<std::string> Imparte(std::string_view Text, char Separator) {
    std::vector<std::string> Piese;
    std::string Curenta;
    for (char C : Text) {
        if (C == Separator) {
            Piese.push_back(std::move(Curenta));
            Curenta.clear();
        } else {
            Curenta.push_back(C);
        }
    }
    if (!Curenta.empty())
        Piese.push_back(std::move(Curenta));
    return Piese;
}

std::string_view FaraSpatii(std::string_view Text) {
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

// The pattern up to its first '*' against the start of the name; '?' takes any character.
bool PotrivireCaractere(std::string_view Nume, std::string_view Sablon) {
    Nume = FaraSpatii(Nume);
    Sablon = FaraSpatii(Sablon);
    for (std::size_t I = 0; I < Sablon.size() && Sablon[I] != '*'; ++I)
        if (I >= Nume.size() || (Sablon[I] != '?' && Sablon[I] != Nume[I]))
            return false;
    return true;
}

bool Potriveste(std::string_view NumeOriginal, std::string_view SablonOriginal) {
    if (SablonOriginal == "*")
        return true;
    const std::string Nume = Mici(NumeOriginal);
    const std::string Sablon = Mici(SablonOriginal);
    if (!AreMasca(Sablon))
        return Nume == Sablon;
    if (Nume.find('/') == std::string::npos)
        return PotrivireCaractere(Nume, Sablon);
    const std::vector<std::string> PieseNume = Imparte(Nume, '/');
    const std::vector<std::string> PieseSablon = Imparte(Sablon, '/');
    if (PieseNume.size() != PieseSablon.size())
        return false;
    for (std::size_t I = 0; I < PieseNume.size(); ++I)
        if (!PotrivireCaractere(PieseNume[I], PieseSablon[I]))
            return false;
    return true;
}

} // namespace

TLocalizatorCelule::TLocalizatorCelule(TBancaDeDate& Banca) : Banca_(Banca) {}

ICelulaDate* TLocalizatorCelule::CelulaLa(const TLinieDate& Linie, int Coloana) {
    const auto Pozitie = static_cast<std::size_t>(Coloana);
    return Pozitie < Linie.Celule.size() ? Linie.Celule[Pozitie].get() : nullptr;
}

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
    return CautaPrinReferinta(CodLinie_, (*Coloane_)[static_cast<std::size_t>(Index)], IdTabel_, CodUnitate_);
}

bool TLocalizatorCelule::TabeleCandidate(const std::string& Tabel, const std::string& Unitate) {
    const std::string Cheie = Tabel + "@" + Unitate;
    if (Cheie == CheieCandidate_)
        return UnitateGasita_;
    CheieCandidate_ = Cheie;
    Candidate_.clear();
    UnitateGasita_ = false;

    std::vector<TUnitate*> Unitati;
    if (AreMasca(Unitate)) {
        for (TUnitate& U : Banca_.Unitati())
            if (Potriveste(U.Cod(), Unitate))
                Unitati.push_back(&U);
    } else if (TUnitate* U = Banca_.Unitati().Cauta(Unitate)) {
        Unitati.push_back(U);
    } else {
        return false;
    }
    UnitateGasita_ = true;
    for (TUnitate* U : Unitati) {
        if (AreMasca(Tabel)) {
            for (TTabelDate& T : U->Tabele())
                if (Potriveste(T.Id(), Tabel))
                    Candidate_.push_back(&T);
        } else if (TTabelDate* T = U->Tabele().Cauta(Tabel)) {
            Candidate_.push_back(T);
        }
    }
    return true;
}

ICelulaDate* TLocalizatorCelule::CautaPrinReferinta(std::string_view Linie, std::string_view Coloana,
                                                    std::string_view Tabel, std::string_view Unitate) {
    std::string Text;
    Text.reserve(Linie.size() + Coloana.size() + Tabel.size() + Unitate.size() + 3);
    Text.append(Linie).append("/").append(Coloana).append("@").append(Tabel).append("@").append(Unitate);
    if (!std::all_of(Text.begin(), Text.end(), CaracterDeReferinta))
        return nullptr;
    Text = Mici(Text);

    const std::vector<std::string> Parti = Imparte(Text, '@');
    if (Parti.size() != 3)
        return nullptr;
    const std::vector<std::string> LinieColoana = Imparte(Parti[0], '/');
    if (LinieColoana.size() != 2)
        return nullptr;
    const std::string& SablonLinie = LinieColoana[0];
    const std::string& SablonColoana = LinieColoana[1];
    std::string SablonUnitate = Parti[2];
    if (SablonUnitate == ".")
        SablonUnitate = Banca_.UnitateCurenta() ? Banca_.UnitateCurenta()->Cod() : std::string("*");
    if (!TabeleCandidate(Parti[1], SablonUnitate))
        return nullptr;

    // Several cells make a read-only set, and a missing column fails the whole reference:
    // either way the value drops, so the search stops at the second cell.
    int Gasite = 0;
    const TLinieDate* LinieGasita = nullptr;
    int ColoanaGasita = -1;
    const auto Cauta = [&](const TLinieDate& L) {
        const TTabelDate& T = *L.Tabel();
        if (AreMasca(SablonColoana)) {
            for (int C = 0; C < T.NumarColoane() && Gasite < 2; ++C)
                if (Potriveste(T.Coloana(C), SablonColoana)) {
                    ++Gasite;
                    LinieGasita = &L;
                    ColoanaGasita = C;
                }
            return true;
        }
        const int C = T.IndexColoana(SablonColoana);
        if (C < 0)
            return false;
        ++Gasite;
        LinieGasita = &L;
        ColoanaGasita = C;
        return true;
    };
    for (TTabelDate* T : Candidate_) {
        if (AreMasca(SablonLinie)) {
            for (const TLinieDate& L : T->Linii())
                if (Potriveste(L.Cod(), SablonLinie) && (!Cauta(L) || Gasite > 1))
                    return nullptr;
        } else if (const TLinieDate* L = T->Linii().Cauta(SablonLinie)) {
            if (!Cauta(*L) || Gasite > 1)
                return nullptr;
        }
    }
    return Gasite == 1 ? CelulaLa(*LinieGasita, ColoanaGasita) : nullptr;
}

/*
 * Holds the rows of one table under a sorted list of column codes, whose positions number the
 * slots of the rows. Columns come first, then RezervaLinii when the sizes are known, then rows,
 * because a new column would shift numbers already in use. Rows and slot blocks come from two
 * arenas tied to the bank's shared memory. While a TRetinereValori lives, RetineValoare and
 * ValoareRetinuta share one grid of computed values.
 */
#include "core/bank/TTabelDate.h"

#include "core/bank/ISablonTabelDate.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TMemorieTabele.h"
#include "core/bank/TUnitate.h"
#include "core/containers/IndexLista.h"
#include "core/text/TextFormat.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace kpv {

namespace {

// Lowers only A to Z; any other byte, accented letters included, must match exactly.
std::string CheieTitlu(std::string_view Text) {
    std::string Cheie = kpv::TrimBlanks(Text);
    for (char& C : Cheie)
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    return Cheie;
}

const std::string Stelute(55, '*');

} // namespace

// A grid of Latime places per row: with Latime 5, row 2 and column 3 land at 2 * 5 + 3 = 13.
// Stiute is needed because a kept value may itself be 0. The size is fixed at the start, so no row
// may be added while the grid lives.
struct TTabelDate::TValoriRetinute {
    int Latime = 0;
    std::vector<Currency> Valori;
    std::vector<bool> Stiute;

    // The place of a row's position, or -1 for a row this table's list does not hold at
    // its index (its key would name another row's place).
    std::ptrdiff_t Loc(const TTabelDate& Tabel, const TLinieDate& Linie, int Coloana) const {
        const int Index = Linie.Index();
        if (Index < 0 || Index >= Tabel.Linii().Count() || &Tabel.Linii().Linie(Index) != &Linie || Coloana < 0 ||
            Coloana >= Latime)
            return -1;
        return static_cast<std::ptrdiff_t>(Index) * Latime + Coloana;
    }
};

TRetinereValori::TRetinereValori(const TTabelDate& Tabel) : Tabel_(Tabel) {
    auto Retinute = std::make_unique<TTabelDate::TValoriRetinute>();
    // The widest row sets Latime, so some places of narrower rows stay unused; an empty table gets
    // no places and Loc then answers -1.
    for (const TLinieDate& Linie : Tabel.Linii())
        Retinute->Latime = std::max(Retinute->Latime, Linie.NumarSloturi());
    const std::size_t Locuri = static_cast<std::size_t>(Tabel.Linii().Count()) * Retinute->Latime;
    Retinute->Valori.resize(Locuri);
    Retinute->Stiute.resize(Locuri);
    // Hung on the table only when complete, so a failed allocation leaves no half-made grid
    // behind.
    Tabel_.Retinute_ = std::move(Retinute);
}

TRetinereValori::~TRetinereValori() { Tabel_.Retinute_.reset(); }

bool TTabelDate::ValoareRetinuta(const TLinieDate& Linie, int Coloana, Currency& Valoare) const {
    if (!Retinute_)
        return false;
    const std::ptrdiff_t Loc = Retinute_->Loc(*this, Linie, Coloana);
    if (Loc < 0 || !Retinute_->Stiute[static_cast<std::size_t>(Loc)])
        return false;
    Valoare = Retinute_->Valori[static_cast<std::size_t>(Loc)];
    return true;
}

void TTabelDate::RetineValoare(const TLinieDate& Linie, int Coloana, Currency Valoare) const {
    if (!Retinute_)
        return;
    const std::ptrdiff_t Loc = Retinute_->Loc(*this, Linie, Coloana);
    if (Loc < 0)
        return;
    Retinute_->Valori[static_cast<std::size_t>(Loc)] = Valoare;
    Retinute_->Stiute[static_cast<std::size_t>(Loc)] = true;
}

// Memorie_ is declared before the arenas, so its pointer is ready when they take it; with no unit
// or no bank they get null.
TTabelDate::TTabelDate(TUnitate* Unitate, std::string Id, const ISablonTabelDate* Sablon, std::string Titlu)
    : Titlu(std::move(Titlu)), Unitate_(Unitate), Sablon_(Sablon), Id_(std::move(Id)),
      Memorie_(Unitate && Unitate->Banca() ? Unitate->Banca()->MemorieTabele() : nullptr),
      ObiecteLinii_(false, Memorie_.get()), BlocuriLinii_(true, Memorie_.get()) {}

TTabelDate::~TTabelDate() = default;

const std::string& TTabelDate::Coloana(int Index) const {
    VerificaIndexLista(Index, NumarColoane());
    return Coloane_[static_cast<std::size_t>(Index)];
}

void TTabelDate::RezervaLinii(int Linii, int Sloturi) {
    Linii_.Rezerva(Linii);
    const std::size_t Numar = static_cast<std::size_t>(std::max(Linii, 0));
    ObiecteLinii_.Rezerva(Numar * ((sizeof(TLinieDate) + 7) / 8 * 8));
    // Each piece is counted rounded up to a multiple of 8: a block of 45 bytes takes (45 + 7) / 8
    // * 8 = 48.
    BlocuriLinii_.Rezerva(Numar * ((TLinieDate::MarimeBloc(Sloturi) + 7) / 8 * 8));
}

// A returned index holds until the next insertion: adding "B" gives 0, then "A" gives 0 and moves
// "B" to 1. A code already present keeps its first spelling and is accepted even when rows exist.
int TTabelDate::AdaugaColoana(std::string_view Cod) {
    const auto Pozitie = std::lower_bound(Coloane_.begin(), Coloane_.end(), Cod, MaiMicCod());
    if (Pozitie != Coloane_.end() && ComparaCoduri(*Pozitie, Cod) == 0)
        return static_cast<int>(Pozitie - Coloane_.begin());
    if (Linii_.Count() > 0)
        throw std::logic_error("TTabelDate::AdaugaColoana: tabelul " + Id_ + " are deja linii");
    return static_cast<int>(Coloane_.insert(Pozitie, std::string(Cod)) - Coloane_.begin());
}

int TTabelDate::IndexColoana(std::string_view Cod) const {
    const auto Pozitie = std::lower_bound(Coloane_.begin(), Coloane_.end(), Cod, MaiMicCod());
    if (Pozitie != Coloane_.end() && ComparaCoduri(*Pozitie, Cod) == 0)
        return static_cast<int>(Pozitie - Coloane_.begin());
    return -1;
}

std::string TTabelDate::TitluAfisat() const { return Titlu.empty() ? Id_ : Titlu; }

std::string TTabelDate::TitluColoana(int Index) const {
    const std::string& Cod = Coloana(Index);
    if (Sablon_) {
        const std::string Cheie = CheieTitlu(Cod);
        for (int I = 0; I < Sablon_->NumarColoaneSablon(); ++I)
            if (CheieTitlu(Sablon_->CodColoanaSablon(I)) == Cheie)
                return Sablon_->TitluColoanaSablon(I);
    }
    return Cod;
}

// The id is entered before anything is written, so a later table with exactly the same id adds
// nothing. Without a template the headings still appear, with no lines under them.
void TTabelDate::ListeazaDefinitia(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const {
    if (!Vazute.insert(Id_).second)
        return;
    for (int I = 0; I < 4; ++I)
        Iesire.emplace_back(" ");
    Iesire.push_back(Stelute);
    Iesire.push_back("Tabel: " + Id_);
    Iesire.push_back(Stelute);
    Iesire.emplace_back(" ");
    Iesire.emplace_back("Coloane:");
    if (Sablon_)
        for (int I = 0; I < Sablon_->NumarColoaneSablon(); ++I)
            Iesire.push_back("   " + Sablon_->CodColoanaSablon(I) + ": " + Sablon_->TitluColoanaSablon(I));
    Iesire.emplace_back(" ");
    Iesire.emplace_back("Linii:");
    if (Sablon_)
        for (int I = 0; I < Sablon_->NumarLiniiSablon(); ++I)
            Iesire.push_back("   " + Sablon_->CodLinieSablon(I) + ": " + Sablon_->TitluLinieSablon(I));
}

} // namespace kpv

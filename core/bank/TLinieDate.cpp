/*
 * Creates rows with their slot block and decides which cell answers for each column. A state byte
 * per slot tells whether the stored value stands, a cell has replaced it or a template sum
 * applies; cell objects sit apart in a list sorted by column. CelulaPtr makes the missing cells on
 * request, while ValoareForma computes a template sum without one. PuneFormaSablon and
 * InlocuiesteCelula change the byte and the kept cell together, because lookups trust the byte
 * first.
 */
#include "core/bank/TLinieDate.h"

#include "core/bank/ISablonTabelDate.h"
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TFormaSuma.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/bank/StareBanca.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace kpv {

namespace {

// Relaxed order is enough: the addition is atomic, so threads get different numbers, and no other
// data depends on its order.
std::uint64_t IdentitateNoua() { return ContorIdentitatiLinii().fetch_add(1, std::memory_order_relaxed); }

// Under AddressSanitizer every row has its own allocation, so that a row used after it
// was freed is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FaraBlocuri = true;
#else
constexpr bool FaraBlocuri = false;
#endif

} // namespace

std::unique_ptr<TLinieDate> TLinieDate::Creeaza(TTabelDate* Tabel, std::string Cod, std::string_view Titlu,
                                                int NumarSloturi) {
    const std::size_t Octeti = MarimeBloc(NumarSloturi);
    // operator delete repeats this test to decide whether to free the memory, so the two must stay
    // the same and the row's table must not change between null and non-null.
    const bool Propriu = !Tabel || FaraBlocuri;
    // Memory of its own: the row and its zero-filled slot block in one allocation.
    std::byte* Memorie = Propriu ? static_cast<std::byte*>(std::calloc(1, sizeof(TLinieDate) + Octeti))
                                 : Tabel->AlocaLinie(sizeof(TLinieDate));
    if (!Memorie)
        throw std::bad_alloc();
    std::byte* Bloc = Propriu ? Memorie + sizeof(TLinieDate) : Tabel->AlocaBlocLinie(Octeti);
    TLinieDate* Linie = nullptr;
    try {
        Linie = ::new (Memorie) TLinieDate(Tabel, std::move(Cod), Titlu, NumarSloturi);
    } catch (...) {
        // Memory taken from the table is not freed here, just as operator delete leaves it alone.
        if (Propriu)
            std::free(Memorie);
        throw;
    }
    // Set after construction, so the constructor must not touch the slots.
    Linie->Bloc_ = Bloc;
    ::new (Bloc) TAntet{Linie};
    const int Coloane = std::min(Linie->NumarSloturi_, Tabel ? Tabel->NumarColoane() : 0);
    // Slots beyond the table's columns are marked replaced but get no cell, so CelulaPtr gives
    // null for them. With 5 slots and 3 columns these are slots 3 and 4; without a table, all of
    // them.
    for (int C = std::max(Coloane, 0); C < Linie->NumarSloturi_; ++C)
        Linie->Stari()[C] = StareInlocuita;
    return std::unique_ptr<TLinieDate>(Linie);
}

void TLinieDate::operator delete(TLinieDate* Linie, std::destroying_delete_t) {
    // Read before the destructor runs, as the row's members are gone afterwards. A destroying
    // delete has to call the destructor itself.
    const bool Propriu = !Linie->Tabel_ || FaraBlocuri;
    Linie->~TLinieDate();
    if (Propriu)
        std::free(Linie);
}

// The index is the table's present row count, so a row must be created before it is appended: in a
// table of 4 rows it gets index 4. SetTitlu relies on that index to find the template line.
TLinieDate::TLinieDate(TTabelDate* Tabel, std::string Cod, std::string_view Titlu, int NumarSloturi)
    : Tabel_(Tabel), Cod_(std::move(Cod)), Identitate_(IdentitateNoua()), NumarSloturi_(std::max(NumarSloturi, 0)),
      Index_(Tabel_ ? Tabel_->Linii().Count() : 0) {
    SetTitlu(Titlu);
}

std::size_t TLinieDate::MarimeBloc(int NumarSloturi) {
    // The header, then one value and one state byte per slot; a negative count is taken as zero.
    return sizeof(TAntet) + static_cast<std::size_t>(std::max(NumarSloturi, 0)) * (sizeof(Currency) + 1);
}

namespace {

// The title of the template line at the row's position, or null.
const std::string* TitluSablon(const TTabelDate* Tabel, int Index) {
    const ISablonTabelDate* Sablon = Tabel ? Tabel->Sablon() : nullptr;
    return Sablon && Index >= 0 && Index < Sablon->NumarLiniiSablon() ? &Sablon->TitluLinieSablon(Index) : nullptr;
}

} // namespace

// The reference points to the row's own copy, the template's text or the shared empty string, so
// it should not be kept across a change of title, index or template.
const std::string& TLinieDate::Titlu() const {
    static const std::string Gol;
    if (TitluPropriu_)
        return *TitluPropriu_;
    const std::string* DinSablon = TitluSablon(Tabel_, Index_);
    return DinSablon ? *DinSablon : Gol;
}

void TLinieDate::SetIndex(int Index) {
    if (Index == Index_)
        return;
    // The title stays the one the row has.
    const std::string Titlul = this->Titlu();
    Index_ = Index;
    SetTitlu(Titlul);
}

void TLinieDate::SetTitlu(std::string_view Titlu) {
    // Without a template line the title read is empty: an empty title needs no copy either.
    const std::string* DinSablon = TitluSablon(Tabel_, Index_);
    // The table creation passes the template line's own title: the same text, not compared.
    if (DinSablon ? (Titlu.data() == DinSablon->data() && Titlu.size() == DinSablon->size()) || *DinSablon == Titlu
                  : Titlu.empty())
        TitluPropriu_.reset();
    else
        TitluPropriu_ = std::make_unique<std::string>(Titlu);
}

TLinieDate::~TLinieDate() = default;

TBancaDeDate* TLinieDate::Banca() const {
    if (!Tabel_ || !Tabel_->Unitate())
        return nullptr;
    return Tabel_->Unitate()->Banca();
}

// Null means there is no entry for the column; an entry can also exist and hold a null cell. The
// pointer leads into Celule_, so an insertion there can invalidate it.
PCelulaDate* TLinieDate::CelulaPastrata(int Coloana) const {
    const auto Gasit = std::lower_bound(Celule_.begin(), Celule_.end(), Coloana,
                                        [](const TCelulaPozitie& A, int C) { return A.Coloana < C; });
    return Gasit != Celule_.end() && Gasit->Coloana == Coloana ? &Gasit->Celula : nullptr;
}

PCelulaDate& TLinieDate::LocCelula(int Coloana) const {
    if (PCelulaDate* Gasita = CelulaPastrata(Coloana))
        return *Gasita;
    // Inserting at the lower bound keeps the list sorted, which the binary searches need: with
    // columns 2 and 7 kept, column 5 goes in at position 1.
    const auto Loc = std::lower_bound(Celule_.begin(), Celule_.end(), Coloana,
                                      [](const TCelulaPozitie& A, int C) { return A.Coloana < C; });
    return Celule_.emplace(static_cast<std::size_t>(Loc - Celule_.begin()), TCelulaPozitie{Coloana, nullptr}).Celula;
}

// CelulaPtr runs first because it may add the entry; a non-null answer means there is one to copy
// from.
PCelulaDate TLinieDate::Celula(int Coloana) const { return CelulaPtr(Coloana) ? *CelulaPastrata(Coloana) : nullptr; }

// Coloana must be a valid slot, as its state byte is read unchecked. A line sum is looked up by
// the row's current index, so moving the row changes which sum is found.
const TFormaSuma* TLinieDate::FormaSablon(int Coloana) const {
    const std::uint8_t Stare = Stari()[Coloana];
    const TFormeTabel* Forme = Tabel_ ? Tabel_->Forme() : nullptr;
    if (!Forme)
        return nullptr;
    if (Stare & StareFormaColoana)
        return static_cast<std::size_t>(Coloana) < Forme->Coloane.size() ? Forme->Coloane[Coloana] : nullptr;
    if (Stare & StareFormaLinie)
        return static_cast<std::size_t>(Index_) < Forme->Linii.size() ? Forme->Linii[Index_] : nullptr;
    return nullptr;
}

void TLinieDate::PuneFormaSablon(int Coloana, bool DeColoana) {
    if (Coloana < 0 || Coloana >= NumarSloturi_)
        throw std::out_of_range("TLinieDate::PuneFormaSablon: coloana " + std::to_string(Coloana));
    // The old cell is released but its entry stays, ready for reuse by LocCelula.
    if (PCelulaDate* Pastrata = CelulaPastrata(Coloana))
        *Pastrata = nullptr;
    Stari()[Coloana] = static_cast<std::uint8_t>((Stari()[Coloana] & ~(StareFormaLinie | StareFormaColoana)) |
                                                 StareInlocuita | (DeColoana ? StareFormaColoana : StareFormaLinie));
}

// On false Valoare is left as it was, and the caller has to go to the position's cell instead.
bool TLinieDate::ValoareForma(int Coloana, Currency& Valoare) const {
    if (!EsteFormaSablon(Coloana))
        return false;
    const TFormaSuma* Forma = FormaSablon(Coloana);
    if (!Forma)
        return false;
    Valoare = Forma->Valoare(const_cast<TLinieDate&>(*this), Coloana);
    return true;
}

// Although const, this may add a kept cell and change the state byte. Null means the column is out
// of range or the position is replaced and has no cell.
ICelulaDate* TLinieDate::CelulaPtr(int Coloana) const {
    if (Coloana < 0 || Coloana >= NumarSloturi_)
        return nullptr;
    if (Stari()[Coloana] & StareInlocuita) {
        if (Stari()[Coloana] & (StareFormaLinie | StareFormaColoana)) {
            // Asked for: the sum's cell, kept from now on like any other.
            const TFormaSuma* Forma = FormaSablon(Coloana);
            PCelulaDate Celula = Forma ? Forma->Celula(const_cast<TLinieDate&>(*this), Coloana) : nullptr;
            // The cell is built and its place found before the flags are cleared, so a failure in
            // either leaves the template sum in force.
            PCelulaDate& Loc = LocCelula(Coloana);
            Stari()[Coloana] &= static_cast<std::uint8_t>(~(StareFormaLinie | StareFormaColoana));
            Loc = std::move(Celula);
            return Loc.get();
        }
        const PCelulaDate* Celula = CelulaPastrata(Coloana);
        return Celula ? Celula->get() : nullptr;
    }
    PCelulaDate& Vedere = LocCelula(Coloana);
    // The cell made here is reused on later calls, which EsteEditabila counts on when it compares
    // pointers.
    if (!Vedere)
        Vedere = std::make_shared<TCelulaDateBazaImp>(const_cast<TLinieDate*>(this), Coloana);
    return Vedere.get();
}

void TLinieDate::InlocuiesteCelula(int Coloana, PCelulaDate Celula) {
    if (Coloana < 0 || Coloana >= NumarSloturi_)
        throw std::out_of_range("TLinieDate::InlocuiesteCelula: coloana " + std::to_string(Coloana));
    const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(Celula.get());
    // Putting back the position's own stored cell makes the stored value stand again. A stored
    // cell of another position counts as a replacement: the cell of column 2 placed in column 3
    // sets the flag.
    const bool Proprie = Stocata && Stocata->Linie() == this && Stocata->Coloana() == Coloana;
    // Room first: once the flag changes, nothing may fail.
    PCelulaDate* Loc = Celula ? &LocCelula(Coloana) : CelulaPastrata(Coloana);
    SetFlag(Coloana, StareInlocuita, !Proprie);
    Stari()[Coloana] &= static_cast<std::uint8_t>(~(StareFormaLinie | StareFormaColoana));
    // A null Celula adds no entry and empties an existing one, leaving the position replaced and
    // without a cell.
    if (Loc)
        *Loc = std::move(Celula);
}

} // namespace kpv

#include "core/bank/TLinieDate.h"

#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCelulaDateBazaImp.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

std::uint64_t IdentitateNoua() {
    static std::atomic<std::uint64_t> Urmatoarea{1};
    return Urmatoarea.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

TLinieDate::TLinieDate(TTabelDate* Tabel, std::string Cod, std::string Titlu, int NumarSloturi)
    : Titlu(std::move(Titlu)), Tabel_(Tabel), Cod_(std::move(Cod)), Identitate_(IdentitateNoua()),
      NumarSloturi_(std::max(NumarSloturi, 0)) {
    const auto Sloturi = static_cast<std::size_t>(NumarSloturi_);
    const std::size_t Octeti = sizeof(TAntet) + Sloturi * (sizeof(Currency) + 1);
    if (Tabel_) {
        Bloc_ = Tabel_->AlocaBlocLinie(Octeti);
    } else {
        Bloc_ = new std::byte[Octeti];
        std::memset(Bloc_, 0, Octeti);
    }
    ::new (Bloc_) TAntet{this};
    const int Coloane = std::min(NumarSloturi_, Tabel_ ? Tabel_->NumarColoane() : 0);
    for (int C = std::max(Coloane, 0); C < NumarSloturi_; ++C)
        Stari()[C] = StareInlocuita;
}

TLinieDate::~TLinieDate() {
    if (!Tabel_)
        delete[] Bloc_;
}

TBancaDeDate* TLinieDate::Banca() const {
    if (!Tabel_ || !Tabel_->Unitate())
        return nullptr;
    return Tabel_->Unitate()->Banca();
}

PCelulaDate* TLinieDate::CelulaPastrata(int Coloana) const {
    const auto Gasit = std::lower_bound(Celule_.begin(), Celule_.end(), Coloana,
                                        [](const TCelulaPozitie& A, int C) { return A.Coloana < C; });
    return Gasit != Celule_.end() && Gasit->Coloana == Coloana ? &Gasit->Celula : nullptr;
}

PCelulaDate& TLinieDate::LocCelula(int Coloana) const {
    if (PCelulaDate* Gasita = CelulaPastrata(Coloana))
        return *Gasita;
    const auto Loc = std::lower_bound(Celule_.begin(), Celule_.end(), Coloana,
                                      [](const TCelulaPozitie& A, int C) { return A.Coloana < C; });
    return Celule_.emplace(static_cast<std::size_t>(Loc - Celule_.begin()), TCelulaPozitie{Coloana, nullptr}).Celula;
}

PCelulaDate TLinieDate::Celula(int Coloana) const {
    return CelulaPtr(Coloana) ? *CelulaPastrata(Coloana) : nullptr;
}

ICelulaDate* TLinieDate::CelulaPtr(int Coloana) const {
    if (Coloana < 0 || Coloana >= NumarSloturi_)
        return nullptr;
    if (Stari()[Coloana] & StareInlocuita) {
        const PCelulaDate* Celula = CelulaPastrata(Coloana);
        return Celula ? Celula->get() : nullptr;
    }
    PCelulaDate& Vedere = LocCelula(Coloana);
    if (!Vedere)
        Vedere = std::make_shared<TCelulaDateBazaImp>(const_cast<TLinieDate*>(this), Coloana);
    return Vedere.get();
}

void TLinieDate::InlocuiesteCelula(int Coloana, PCelulaDate Celula) {
    if (Coloana < 0 || Coloana >= NumarSloturi_)
        throw std::out_of_range("TLinieDate::InlocuiesteCelula: coloana " + std::to_string(Coloana));
    const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(Celula.get());
    const bool Proprie = Stocata && Stocata->Linie() == this && Stocata->Coloana() == Coloana;
    // Room first: once the flag changes, nothing may fail.
    PCelulaDate* Loc = Celula ? &LocCelula(Coloana) : CelulaPastrata(Coloana);
    SetFlag(Coloana, StareInlocuita, !Proprie);
    if (Loc)
        *Loc = std::move(Celula);
}

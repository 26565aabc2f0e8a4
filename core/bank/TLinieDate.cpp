#include "core/bank/TLinieDate.h"

#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCelulaDateBazaImp.h"

#include <algorithm>
#include <atomic>

namespace {

std::uint64_t IdentitateNoua() {
    static std::atomic<std::uint64_t> Urmatoarea{1};
    return Urmatoarea.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

TLinieDate::TLinieDate(TTabelDate* Tabel, std::string Cod, std::string Titlu, int NumarSloturi)
    : Titlu(std::move(Titlu)), Tabel_(Tabel), Cod_(std::move(Cod)), Identitate_(IdentitateNoua()) {
    const auto Sloturi = static_cast<std::size_t>(std::max(NumarSloturi, 0));
    Valori.assign(Sloturi, 0);
    Celule.resize(Sloturi);
    InEvaluare.assign(Sloturi, false);
    Marcate.assign(Sloturi, false);
    Inversate.assign(Sloturi, false);
    const int Coloane = std::min(static_cast<int>(Sloturi), Tabel_ ? Tabel_->NumarColoane() : 0);
    for (int C = 0; C < Coloane; ++C)
        Celule[static_cast<std::size_t>(C)] = std::make_shared<TCelulaDateBazaImp>(this, C);
}

TLinieDate::~TLinieDate() = default;

TBancaDeDate* TLinieDate::Banca() const {
    if (!Tabel_ || !Tabel_->Unitate())
        return nullptr;
    return Tabel_->Unitate()->Banca();
}

/*
 * A number constant that keeps its whole units as given and scales them to money only when read;
 * marking it has no effect.
 */
#include "core/cells/TCellDataConst.h"

#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

TCellDataConst::TCellDataConst(std::int64_t N) : N_(N) {}

PCelulaDate TCellDataConst::Create(std::int64_t N) { return std::make_shared<TCellDataConst>(N); }

bool TCellDataConst::EsteText() const { return false; }

std::string TCellDataConst::CaText() const { throw std::runtime_error(MesajeCelule::CalculText); }

bool TCellDataConst::CaBoolean() const { throw std::runtime_error(MesajeCelule::CalculBoolean); }

// 5 reads as 50000. An N too large to scale can be constructed and explained, and throws only
// here, on each read.
Currency TCellDataConst::Valoare() const { return Bani::DinUnitati(N_); }

void TCellDataConst::SetValoare(Currency) {}

bool TCellDataConst::EsteReadOnly() const { return true; }

std::string TCellDataConst::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TCellDataConst::EsteCelulaStocata() const { return false; }

void TCellDataConst::Marcheaza() {}

bool TCellDataConst::EsteMarcata() const { return false; }

// Ignores the depth limit and prints the unscaled number, so 5 appears as "5".
void TCellDataConst::ConstruiesteReferinte(IListaReferinta& Lista, int, int) {
    Lista.AdaugaSemnGrafic(std::to_string(N_));
}

std::string TCellDataConst::Descriere() const { return "constanta"; }

} // namespace kpv

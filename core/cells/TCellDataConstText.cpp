/*
 * A text constant: only its text can be read, and asking for a number or a boolean throws.
 */
#include "core/cells/TCellDataConstText.h"

#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

TCellDataConstText::TCellDataConstText(std::string Text) : Text_(std::move(Text)) {}

bool TCellDataConstText::EsteText() const { return true; }

std::string TCellDataConstText::CaText() const { return Text_; }

bool TCellDataConstText::CaBoolean() const { throw std::runtime_error(MesajeCelule::TextBoolean); }

Currency TCellDataConstText::Valoare() const { throw std::runtime_error(MesajeCelule::TextValoare); }

// Throws, where number constants and function calls silently ignore a write, so callers should ask
// EsteReadOnly first.
void TCellDataConstText::SetValoare(Currency) { throw std::runtime_error(MesajeCelule::ConstanteReadOnly); }

bool TCellDataConstText::EsteReadOnly() const { return true; }

std::string TCellDataConstText::TextReferinta() const { return MesajeCelule::ReferintaText; }

bool TCellDataConstText::EsteCelulaStocata() const { return false; }

void TCellDataConstText::Marcheaza() {}

bool TCellDataConstText::EsteMarcata() const { return false; }

// The text is added as it stands, without quotes, at whatever depth, even past the limit where a
// function call stops.
void TCellDataConstText::ConstruiesteReferinte(IListaReferinta& Lista, int, int) { Lista.AdaugaSemnGrafic(Text_); }

std::string TCellDataConstText::Descriere() const { return "constanta"; }

} // namespace kpv

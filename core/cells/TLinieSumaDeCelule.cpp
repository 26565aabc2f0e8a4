#include "core/cells/TLinieSumaDeCelule.h"

TLinieSumaDeCelule::TLinieSumaDeCelule(PCelulaDate Celula, bool Plus) : Celula_(std::move(Celula)), Plus_(Plus) {}

PCelulaDate TLinieSumaDeCelule::Celula() const { return Celula_; }

bool TLinieSumaDeCelule::Plus() const { return Plus_; }

void TLinieSumaDeCelule::SetPlus(bool Plus) { Plus_ = Plus; }

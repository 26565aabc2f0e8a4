#pragma once
// The document functions of a link, in the order they were added.
#include "core/doclink/TFunctieDisponibila.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

class TListaFunctiiDisponibile {
public:
    // Stores the name in lower case and the help text unchanged.
    TFunctieDisponibila& Adauga(std::string_view Nume, std::string Ajutor, TProcFunctieDXB Procedura);

    int Numar() const { return static_cast<int>(Functii_.size()); }
    // std::out_of_range outside the list.
    const TFunctieDisponibila& Functie(int Index) const { return *Functii_.at(static_cast<std::size_t>(Index)); }
    // The first function whose name equals Nume trimmed, without regard to case; nullptr
    // when none.
    const TFunctieDisponibila* Cauta(std::string_view Nume) const;

private:
    std::vector<std::unique_ptr<TFunctieDisponibila>> Functii_;
};

} // namespace kpv

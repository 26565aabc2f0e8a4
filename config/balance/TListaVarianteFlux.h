#pragma once
// The cache of cash-flow screen layouts: one layout per distinct column set (a variant),
// found by its key without regard to letter case. It only grows; a variant, once added,
// lives as long as the list and serves every unit with the same column set.
#include "core/templates/TTabelGUI.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

struct TVariantaFlux {
    explicit TVariantaFlux(std::string Cheie) : Cheie(std::move(Cheie)) {}

    std::string Cheie;
    TTabelGUI Gui; // empty until the variant is built
};

class TListaVarianteFlux {
public:
    TListaVarianteFlux() = default;
    TListaVarianteFlux(const TListaVarianteFlux&) = delete;
    TListaVarianteFlux& operator=(const TListaVarianteFlux&) = delete;

    // Takes the variant and returns it; a key already present is a std::logic_error.
    TVariantaFlux& Adauga(std::unique_ptr<TVariantaFlux> Varianta);
    // The variant with that key, or nullptr.
    TVariantaFlux* Cauta(const std::string& Cheie) const;

    int Count() const { return static_cast<int>(Variante_.size()); }
    // std::out_of_range outside the list.
    TVariantaFlux& Varianta(int Index) const;

private:
    struct TMaiMicFaraMajuscule {
        bool operator()(const std::string& A, const std::string& B) const;
    };

    std::vector<std::unique_ptr<TVariantaFlux>> Variante_;
    std::map<std::string, TVariantaFlux*, TMaiMicFaraMajuscule> Index_;
};

} // namespace kpv

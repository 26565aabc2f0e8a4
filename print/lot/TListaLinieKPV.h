#pragma once
// Record keys of the LOT file in file order, with an index of the keys (a key met twice
// is listed twice but indexed once).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kpv {

struct TLinieKPV {
    TLinieKPV(std::string CODFORM, std::string TIPIND, std::int32_t NRVAL, std::string CODIND)
        : CODFORM(std::move(CODFORM)), TIPIND(std::move(TIPIND)), CODIND(std::move(CODIND)), NRVAL(NRVAL),
          Cheie(this->CODFORM + "." + this->TIPIND + "." + this->CODIND) {}

    std::string CODFORM;
    std::string TIPIND;
    std::string CODIND;
    std::int32_t NRVAL;
    std::string Cheie;
};

class TListaLinieKPV {
public:
    void Adauga(const std::string& CODFORM, const std::string& TIPIND, std::int32_t NRVAL, const std::string& CODIND) {
        Linii_.emplace_back(CODFORM, TIPIND, NRVAL, CODIND);
        Chei_.insert(Linii_.back().Cheie);
    }
    bool ContineCheie(const std::string& Cheie) const { return Chei_.count(Cheie) != 0; }
    int Count() const { return static_cast<int>(Linii_.size()); }
    // std::out_of_range outside the list.
    const TLinieKPV& Linie(int Index) const { return Linii_.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TLinieKPV> Linii_;
    std::set<std::string> Chei_;
};

} // namespace kpv

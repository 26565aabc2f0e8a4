#pragma once

#include "config/budget/IncarcaClasificatiiBuget.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The budget classification in memory: the economic classification shared by all sources,
// and per funding source its functional and revenue classifications. Filled once by the
// constructor and read-only afterwards.

namespace kpv {

// One entry of any of the three classifications. An entry whose Plus and Minus are both
// empty is a leaf (it carries values); any other entry is the total of the entries of the
// same list whose digits it names: the sum of Plus less the sum of Minus.
struct TClasificatieBuget {
    std::string Cod; // as the catalogue writes it: "10.01.01", "65.02.03.01", "98763"
    std::string Denumire;
    std::vector<std::string> Plus;  // codes without dots, in formula order
    std::vector<std::string> Minus; // codes without dots, in formula order

    bool EsteFrunza() const { return Plus.empty() && Minus.empty(); }
};

using TClasificatieEconomica = TClasificatieBuget;
using TClasificatieVenituri = TClasificatieBuget;
using TClasificatieFunctionala = TClasificatieBuget;

// Entries in fill order. There is no lookup by code: walk the list.
class TListaClasificatii {
public:
    std::size_t Count() const { return Clasificatii_.size(); }
    // Throws std::out_of_range past the end.
    const TClasificatieBuget& Clasificatie(std::size_t Index) const { return Clasificatii_.at(Index); }
    void Adauga(TClasificatieBuget Clasificatie) { Clasificatii_.push_back(std::move(Clasificatie)); }

    auto begin() const { return Clasificatii_.cbegin(); }
    auto end() const { return Clasificatii_.cend(); }

private:
    std::vector<TClasificatieBuget> Clasificatii_;
};

using TListaClasificatieEconomica = TListaClasificatii;
using TListaClasificatiiVenituri = TListaClasificatii;
using TListaClasificatiiFunctionale = TListaClasificatii;

struct TSursaDeFinantare {
    std::string Cod;      // two digits: "02", "01", ...
    std::string Denumire; // the catalogue's name ("Bugetul local"), not the menu's budget name
    TListaClasificatiiFunctionale Functionale;
    TListaClasificatiiVenituri Venituri; // empty for "07" and "06"
};

// Sources in fill order, with an index of their codes.
class TListaSurseDeFinantare {
public:
    // Appends and indexes the source; returns it. Throws std::invalid_argument when a source
    // of that code is already listed.
    TSursaDeFinantare& Adauga(std::unique_ptr<TSursaDeFinantare> Sursa);
    // The source of that exact code, or nullptr.
    const TSursaDeFinantare* Cauta(const std::string& Cod) const;
    TSursaDeFinantare* Cauta(const std::string& Cod);
    // Throws std::out_of_range past the end.
    const TSursaDeFinantare& Sursa(std::size_t Index) const { return *Surse_.at(Index); }
    std::size_t Count() const { return Surse_.size(); }

private:
    std::vector<std::unique_ptr<TSursaDeFinantare>> Surse_;
    std::map<std::string, TSursaDeFinantare*> Index_;
};

class TClasificatiiBuget {
public:
    // Delivers a classification through the four callbacks, as IncarcaClasificatiiBugetFiltrat does.
    using TIncarcator = std::function<void(const TProcAdaugaSursa&, const TProcAdaugaClasificatie&,
                                           const TProcAdaugaClasificatie&, const TProcAdaugaClasificatieEconomica&)>;

    // The built-in classification.
    TClasificatiiBuget();
    // The classification another loader delivers. An entry of a source not yet delivered
    // raises std::invalid_argument, which leaves the constructor.
    explicit TClasificatiiBuget(const TIncarcator& Incarcator);

    TClasificatiiBuget(const TClasificatiiBuget&) = delete;
    TClasificatiiBuget& operator=(const TClasificatiiBuget&) = delete;

    const TListaClasificatieEconomica& Economice() const { return Economice_; }
    const TListaSurseDeFinantare& Surse() const { return Surse_; }

    // Splits a formula into the codes it adds and the codes it subtracts, appending to both
    // lists in formula order. Text before the first sign is dropped, empty parts are
    // skipped, and parts keep their characters as written (no trimming, dots kept):
    // "+98761003+98761016-1102" gives Plus 98761003, 98761016 and Minus 1102.
    static void DescompuneFormula(const std::string& Formula, std::vector<std::string>& Plus,
                                  std::vector<std::string>& Minus);

private:
    void AdaugaSursa(const std::string& Cod, const std::string& Denumire);
    void AdaugaFunctionala(const std::string& Sursa, const std::string& Cod, const std::string& Denumire,
                           const std::string& Formula);
    void AdaugaVenit(const std::string& Sursa, const std::string& Cod, const std::string& Denumire,
                     const std::string& Formula);
    void AdaugaEconomica(const std::string& Cod, const std::string& Denumire, const std::string& Formula);

    TSursaDeFinantare& SursaExistenta(const std::string& Sursa, const std::string& Cod);

    TListaClasificatieEconomica Economice_;
    TListaSurseDeFinantare Surse_;
};

} // namespace kpv

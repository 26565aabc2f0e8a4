// The bank's operations, done by the statement file's, the formula compiler's and the
// templates' classes.
#include "core/bank/IOperatiiBanca.h"

#include "core/bankfile/TCititorBancaDeDate.h"
#include "core/bankfile/TCopiiDeSiguranta.h"
#include "core/bankfile/TInregistrareUnitate.h"
#include "core/bankfile/TSalvareVerificata.h"
#include "core/formula/TCompilatorFormule.h"
#include "core/templates/TTabelDinSablon.h"

#include <utility>

namespace kpv {

namespace {

// Holds no data: an override either builds a short-lived worker over the caller's bank or calls a
// static function, and errors from those pass through unchanged. That is why const methods can
// still alter a bank, unit or list, which arrives by non-const reference.
class TOperatiiBanca final : public IOperatiiBanca {
public:
    void IncarcaDinFisier(TBancaDeDate& Banca, const std::string& NumeFisier) const override {
        TCititorBancaDeDate(Banca).IncarcaDinFisier(NumeFisier);
    }
    void SalveazaInFisier(TBancaDeDate& Banca, const std::string& NumeFisier) const override {
        TSalvareVerificata(Banca).Salveaza(NumeFisier);
    }
    void SalveazaCopiiDeSiguranta(TBancaDeDate& Banca, const std::string& NumeFisier,
                                  const QDateTime& Momentul) const override {
        // The caller supplies the moment that ends up in the backup names. The bank's Modificat
        // comes out as it went in, even after an error, since the worker restores it in a
        // destructor.
        TCopiiDeSiguranta(Banca).Salveaza(NumeFisier, Momentul);
    }
    PCelulaDate CompileazaExpresie(const TBancaDeDate& Banca, const std::string& Text,
                                   std::shared_ptr<const std::string> Nume, bool Tolerant) const override {
        return TCompilatorFormule::CompileazaText(Banca, Text, std::move(Nume), Tolerant);
    }
    void AdaugaTabelDinSablon(TUnitate& Unitate, const std::string& Id, const TSablonTabelDate& Sablon,
                              const std::string& Titlu) const override {
        TTabelDinSablon::Adauga(Unitate, Id, Sablon, Titlu);
    }
    void CitesteUnitate(TUnitate& Unitate, TCititorFlux& Flux) const override {
        // Reads from the stream's current position and leaves it just after the record, so calls
        // must follow the order of writing.
        TInregistrareUnitate::Citeste(Unitate, Flux);
    }
    void ScrieUnitate(const TUnitate& Unitate, TScriitorFlux& Flux) const override {
        TInregistrareUnitate::Scrie(Unitate, Flux);
    }
    void CitesteConfiguratii(TListaConfiguratieGUID& Lista, TCititorFlux& Flux) const override {
        TInregistrareUnitate::CitesteConfiguratii(Lista, Flux);
    }
    void ScrieConfiguratii(const TListaConfiguratieGUID& Lista, TScriitorFlux& Flux) const override {
        TInregistrareUnitate::ScrieConfiguratii(Lista, Flux);
    }
};

const TOperatiiBanca Operatii;

} // namespace

// The object has static storage, so callers may keep the reference but must not delete it.
const IOperatiiBanca& OperatiiBanca() { return Operatii; }

} // namespace kpv

#pragma once
// The work the bank and its units hand to the rooms above them: the statement file
// (reading, the verified save, the rotating backups, the unit and configuration records), formula
// compilation and table creation from a template. TBancaDeDate's and TUnitate's members
// of these names forward here, so that the bank includes none of those rooms. The
// contracts are those of the forwarding members.
#include "core/cells/ICelulaDate.h"

#include <memory>
#include <string>

class QDateTime;

namespace kpv {

class TBancaDeDate;
class TCititorFlux;
class TListaConfiguratieGUID;
class TSablonTabelDate;
class TScriitorFlux;
class TUnitate;

class IOperatiiBanca {
public:
    virtual ~IOperatiiBanca() = default;

    virtual void IncarcaDinFisier(TBancaDeDate& Banca, const std::string& NumeFisier) const = 0;
    virtual void SalveazaInFisier(TBancaDeDate& Banca, const std::string& NumeFisier) const = 0;
    virtual void SalveazaCopiiDeSiguranta(TBancaDeDate& Banca, const std::string& NumeFisier,
                                          const QDateTime& Momentul) const = 0;
    // Nume is shared with the cells built.
    virtual PCelulaDate CompileazaExpresie(const TBancaDeDate& Banca, const std::string& Text,
                                           std::shared_ptr<const std::string> Nume, bool Tolerant) const = 0;
    virtual void AdaugaTabelDinSablon(TUnitate& Unitate, const std::string& Id, const TSablonTabelDate& Sablon,
                                      const std::string& Titlu) const = 0;
    virtual void CitesteUnitate(TUnitate& Unitate, TCititorFlux& Flux) const = 0;
    virtual void ScrieUnitate(const TUnitate& Unitate, TScriitorFlux& Flux) const = 0;
    virtual void CitesteConfiguratii(TListaConfiguratieGUID& Lista, TCititorFlux& Flux) const = 0;
    virtual void ScrieConfiguratii(const TListaConfiguratieGUID& Lista, TScriitorFlux& Flux) const = 0;
};

// The one implementation; it keeps no state. Defined with the statement file, which
// reaches the formula and template rooms.
const IOperatiiBanca& OperatiiBanca();

} // namespace kpv

#pragma once
// The interface of every value in the data bank and of every compiled formula.
// Cells are shared objects: create them with std::make_shared and hold them as
// PCelulaDate; a cell is freed when its last holder lets go. Stored cells and position
// references point to rows without owning them, so every holder of cells drops them
// before the bank, a unit or a table that they point into is freed.
// Errors are exceptions whose what() is the text the user sees.
#include "core/cells/Currency.h"

#include <memory>
#include <string>

namespace kpv {

class IListaReferinta;

class ICelulaDate : public std::enable_shared_from_this<ICelulaDate> {
public:
    virtual ~ICelulaDate() = default;

    virtual bool EsteText() const = 0;
    virtual std::string CaText() const = 0;
    virtual bool CaBoolean() const = 0;
    // Computed cells evaluate their whole formula on every call.
    virtual Currency Valoare() const = 0;
    virtual void SetValoare(Currency Valoare) = 0;
    virtual bool EsteReadOnly() const = 0;
    virtual std::string TextReferinta() const = 0;
    virtual bool EsteCelulaStocata() const = 0;
    virtual void Marcheaza() = 0;
    virtual bool EsteMarcata() const = 0;
    // Appends this cell's explanation to Lista; operands are explained at Adancime + 1
    // until AdancimeMaxima is reached.
    virtual void ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) = 0;
    virtual std::string Descriere() const = 0;
    // Whether a value the user types, pastes or clears may be written here: only a stored
    // value that takes writes now (not during rounding), as the row's own stored cell or
    // through a reference to a position that still holds its stored value. A position that
    // holds a formula of its table (a line or column formula, a cross reference) is not,
    // and neither is any computed cell, even one that would pass the write on.
    virtual bool EsteEditabila() const { return false; }
};

using PCelulaDate = std::shared_ptr<ICelulaDate>;

} // namespace kpv

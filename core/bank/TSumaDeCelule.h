#pragma once
// A flat sum of signed terms, the compiled form of every chain of "+" and "-".
// Its value starts at 0 and adds or subtracts each term's value in order
// (EDepasireBani on overflow). Read-only: writes are ignored. Made with std::make_shared
// like every cell: a term handed out by Termen keeps its sum alive.
// A term that is a position reference (TCelulaDateBazaImpDyn) is kept as the position's
// slot addresses alone; Termen and the explanation hand out a position reference for it.
#include "core/bank/TLinieSumaDeCelule.h"
#include "core/cells/ICelulaDate.h"
#include "core/cells/ISerieSuma.h"
#include "core/containers/TVectorCompact.h"

#include <cstddef>
#include <cstdint>

namespace kpv {

class TSumaDeCelule : public ICelulaDate, public ISerieSuma {
public:
    explicit TSumaDeCelule(std::string NumeFormula);
    // The name shared with the other cells compiled under it.
    explicit TSumaDeCelule(std::shared_ptr<const std::string> NumeFormula);

    const std::string& NumeFormula() const { return *NumeFormula_; }

    // Room for Numar terms in all, so that a sum whose length is known takes no more.
    void Rezerva(int Numar);

    int Numar() const override;
    std::shared_ptr<ICelulaSuma> Termen(int Index) const override;
    void Adauga(bool Plus, PCelulaDate Celula) override;
    // The same as Adauga with a position reference (TCelulaDateBazaImpDyn) to that
    // position, without making one.
    void AdaugaPozitie(bool Plus, TLinieDate& Linie, int Coloana);

    // The Index-th term's cell and sign (0 <= Index < Numar()).
    PCelulaDate CelulaTermen(int Index) const;
    bool PlusTermen(int Index) const { return TermenLa(Index).Plus(); }
    // The Index-th term's row when the term is kept as a position (its column in Coloana),
    // else nullptr: then CelulaTermenProprie gives its cell. Neither makes a cell.
    TLinieDate* LinieTermen(int Index, int& Coloana) const;
    ICelulaDate* CelulaTermenProprie(int Index) const;
    void SetPlusTermen(int Index, bool Plus);

    bool EsteText() const override;
    std::string CaText() const override;
    bool CaBoolean() const override;
    Currency Valoare() const override;
    void SetValoare(Currency Valoare) override;
    bool EsteReadOnly() const override;
    std::string TextReferinta() const override;
    bool EsteCelulaStocata() const override;
    void Marcheaza() override;
    bool EsteMarcata() const override;
    void ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) override;
    // "Suma: <formula name>", trimmed.
    std::string Descriere() const override;

private:
    // A cell, or a position: the addresses of its slot's value and flags (the row's block
    // never moves) and its column, from which the row is found again.
    class TTermen {
    public:
        TTermen(PCelulaDate Celula, bool Plus);
        // A position inside the row's slots.
        TTermen(TLinieDate& Linie, int Coloana, bool Plus);
        TTermen(TTermen&& Alt) noexcept;
        TTermen& operator=(TTermen&&) = delete;
        ~TTermen();

        bool EstePozitie() const { return Coloana_ >= 0; }
        bool Plus() const { return Plus_; }
        void SetPlus(bool Plus) { Plus_ = Plus; }
        // Position terms only.
        const Currency* AdresaValoare() const { return Pozitie_.Valoare; }
        const std::uint8_t* AdresaStare() const { return Pozitie_.Stare; }
        std::uint8_t Stare() const { return *Pozitie_.Stare; }
        TLinieDate& Linie() const { return *TLinieDate::DinAdresaValoare(Pozitie_.Valoare, Coloana_); }
        int Coloana() const { return Coloana_; }
        // Cell terms only.
        ICelulaDate& CelulaRef() const { return *Celula_; }
        // The term's cell; for a position, a new reference to it.
        PCelulaDate Celula() const;

    private:
        union {
            PCelulaDate Celula_;
            struct {
                const Currency* Valoare;
                const std::uint8_t* Stare;
            } Pozitie_;
        };
        // -1 for a cell term.
        std::int32_t Coloana_;
        bool Plus_;
    };

    // std::out_of_range outside the terms.
    const TTermen& TermenLa(int Index) const;
    void AdaugaTermen(TTermen&& Termen);
    struct TInceput {
        std::size_t Numar = 0;
        Currency Suma = 0;
    };
    // The exact sum of the terms before the first replaced position (all of them when none
    // is), every term being a position; none when a value is so large that a running total
    // might leave the 64-bit range.
    TInceput AdunaPozitiiStocate() const;

    // Sized exactly when the number is known beforehand (Rezerva).
    TVectorCompact<TTermen> Termeni_;
    std::shared_ptr<const std::string> NumeFormula_;
    // Every term is a position.
    bool DoarPozitii_ = true;
    // Some term is subtracted.
    bool AreMinus_ = false;
    // While every term is a position and the flags of each lie the same number of bytes
    // after its value (the same column of rows of one size): that number; else -1.
    std::int32_t DeplasareStare_ = -1;
};

} // namespace kpv

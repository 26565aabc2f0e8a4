#pragma once

// Handles on one position of a row for fixtures: "the stored value at" and "the cell at"
// a position, used like variables but read and written through the row's accessors.

#include "core/bank/TLinieDate.h"

#include <cstddef>
#include <ostream>
#include <vector>

namespace kpv {

// The stored value at a position. Writing it goes straight to the row (no cell, no
// modified flag), as a test preparing its data wants.
class TValoareLa {
public:
    TValoareLa(TLinieDate& Linie, int Coloana) : Linie_(Linie), Coloana_(Coloana) {}
    TValoareLa(const TValoareLa&) = default;

    operator Currency() const { return Linie_.Valoare(Coloana_); }
    TValoareLa& operator=(Currency Valoare) {
        Linie_.SetValoareDirect(Coloana_, Valoare);
        return *this;
    }
    TValoareLa& operator+=(Currency Adaos) { return *this = static_cast<Currency>(*this) + Adaos; }
    TValoareLa& operator-=(Currency Scazut) { return *this = static_cast<Currency>(*this) - Scazut; }
    // Assigns the value, as between two variables.
    TValoareLa& operator=(const TValoareLa& Alta) { return *this = static_cast<Currency>(Alta); }

    friend std::ostream& operator<<(std::ostream& Flux, const TValoareLa& V) {
        return Flux << static_cast<Currency>(V);
    }

private:
    TLinieDate& Linie_;
    int Coloana_;
};

// The cell at a position now; assigning puts a computed cell there.
class TCelulaLa {
public:
    TCelulaLa(TLinieDate& Linie, int Coloana) : Linie_(Linie), Coloana_(Coloana) {}
    TCelulaLa(const TCelulaLa&) = default;

    operator PCelulaDate() const { return Linie_.Celula(Coloana_); }
    ICelulaDate* operator->() const { return Linie_.CelulaPtr(Coloana_); }
    ICelulaDate& operator*() const { return *Linie_.CelulaPtr(Coloana_); }
    TCelulaLa& operator=(PCelulaDate Celula) {
        Linie_.InlocuiesteCelula(Coloana_, std::move(Celula));
        return *this;
    }
    TCelulaLa& operator=(const TCelulaLa& Alta) { return *this = static_cast<PCelulaDate>(Alta); }

    friend bool operator==(const TCelulaLa& A, const PCelulaDate& B) { return A.operator->() == B.get(); }
    friend bool operator==(const TCelulaLa& A, std::nullptr_t) { return A.operator->() == nullptr; }
    friend std::ostream& operator<<(std::ostream& Flux, const TCelulaLa& C) { return Flux << C.operator->(); }

private:
    TLinieDate& Linie_;
    int Coloana_;
};

// Every stored value of a row, in slot order.
inline std::vector<Currency> ValoriLinie(const TLinieDate& Linie) {
    std::vector<Currency> Valori;
    for (int C = 0; C < Linie.NumarSloturi(); ++C)
        Valori.push_back(Linie.Valoare(C));
    return Valori;
}

} // namespace kpv

#pragma once
// What the check sides of one rounding run read, kept as a network so that flipping one
// stored value moves only what reads it.
//
// Nodes: the stored values the sides reach (leaves), the positions on the way that hold a
// computed cell or a template sum, and the sides. Every node keeps its value under the
// rounding mode. A node whose cell is a sum of what it reads (a template sum, a chain of
// "+" and "-", a wildcard reference, a unary operator, a constant) moves by the changes of
// its terms times their coefficients; any other node (a function, a product) is read again
// through its cell when something below it moves, and a node whose cell the network does
// not know is read again after every flip. So what a flip does to a side is a whole
// coefficient times the flip's change when every way from the value up to the side runs
// through sums, and is read through the side's cell otherwise.
//
// The values are those the cells give: a sum moves by its terms only while every term it
// adds stays far inside the money range, where the cell's own additions cannot overflow;
// past that, and after any error raised while the network reads a cell, every side is read
// through its cell, in order, after every flip, and every flip is tried on the cells, as
// the plainest run would do, so that the same errors come out at the same moments.
//
// Main thread only. The rounding mode must be on from Pregateste to the end of the run;
// the rows and the cells the sides reach must stay as they are while the network lives.
#include "core/cells/Currency.h"
#include "core/cells/ICelulaDate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TLinieDate;

class TReteaRotunjire {
public:
    TReteaRotunjire();
    ~TReteaRotunjire();
    TReteaRotunjire(const TReteaRotunjire&) = delete;
    TReteaRotunjire& operator=(const TReteaRotunjire&) = delete;

    // Adds one side by its compiled cell (none: the side reads 0) and returns its index,
    // counted from 0. Finds the stored values the side reaches, in the order and without
    // the repetitions of ColecteazaRotunjibile's walk, and clears their flip flags.
    int AdaugaLatura(PCelulaDate Celula);

    // After the last side, with the rounding mode on: reads every value. Errors propagate
    // as reading the sides in order raises them.
    void Pregateste();

    int NumarLaturi() const { return static_cast<int>(Laturi_.size()); }
    // The side's stored values (leaf indexes) as AdaugaLatura found them.
    const std::vector<int>& Rotunjibile(int Latura) const;
    // The sides whose stored values include the leaf, in side order.
    const std::vector<int>& LaturiCuFrunza(int Frunza) const;

    // The side's value now (0 without a cell).
    Currency Valoare(int Latura) const;
    bool AreCelula(int Latura) const;

    bool Inversata(int Frunza) const { return Frunze_[static_cast<std::size_t>(Frunza)].Inversata; }
    // The leaf's identity, as ICelulaRotunjiri::IdCelula gives it.
    std::string IdFrunza(int Frunza) const;
    // |RotunjesteLaUnitati(stored value, true) - stored value|; errors as that raises.
    Currency CostInversare(int Frunza) {
        const TStareFrunza& Stare = Frunze_[static_cast<std::size_t>(Frunza)];
        return Stare.CostStiut ? Stare.Cost : CalculeazaCost(Frunza);
    }

    // The side's value were the leaf (not flipped now) flipped; nothing stays changed.
    Currency ValoareCuInversare(int Latura, int Frunza);

    // Flips the leaf (not flipped now) for good and moves what reads it.
    void Inverseaza(int Frunza);

    // How the run went, for the benchmark and the tests.
    struct TStatistica {
        int Frunze = 0;
        int Sume = 0;
        int Calcule = 0;
        int Oricand = 0;
        int LaturiCitite = 0;
        bool DoarCelule = false;
    };
    TStatistica Statistica() const;

private:
    struct TNod;
    struct TInfluenta;
    class TAnaliza;

    // What the scan of every round reads of a leaf, by node index.
    struct TStareFrunza {
        Currency Cost = 0;
        // RotunjesteLaUnitati(value, true) - RotunjesteLaUnitati(value, false).
        Currency Schimbare = 0;
        bool CostStiut = false;
        bool Inversata = false;
    };

    TNod& NodNou();
    Currency CalculeazaCost(int Frunza);
    int Frunza(TLinieDate& Linie, int Coloana);
    int Pozitie(TLinieDate& Linie, int Coloana);
    void Analizeaza(int Nod);
    void Parcurge(int Latura);
    bool ParcurgeRapid(int Latura, std::vector<int>& Gasite);
    bool CalculeazaNivele();
    Currency CitesteCelula(const TNod& Nod) const;
    bool Reciteste(int Nod);
    const std::vector<TInfluenta>& Influente(int Frunza);
    void Propaga(int Frunza);
    void DoarPrinCelule();
    void CitesteLaturile();
    Currency RotunjitaLa(int Frunza, bool Inversata) const;

    std::vector<TNod> Noduri_;
    std::vector<TStareFrunza> Frunze_;
    std::vector<int> Laturi_;
    struct TDate;
    std::unique_ptr<TDate> Date_;
};

} // namespace kpv

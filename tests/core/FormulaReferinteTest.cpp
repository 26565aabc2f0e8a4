/*
 * Checks what a reference written row/column@table@unit becomes when the bank compiles it. One
 * match gives a cell tied to that row and column, several give a read-only list that adds them up,
 * and none gives the constant 0. The table test covers wildcards, strict and tolerant compiling,
 * and the error messages. The last two tests show what is settled at compile time, the current
 * unit, and what is looked up at each use, the cell at the position.
 */
#include "tests/core/BancaReferinte.h"

#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TListaCeluleDateBazaImp.h"
#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kpv {

namespace {

// The order is the reverse of the reference text: 01/c1@bilant@0001 is written {"0001", "BILANT",
// "01", "C1"}.
struct TPozitie {
    std::string Unitate, Tabel, Linie, Coloana;
};

// When Eroare is set, Pozitii is not looked at. When both are empty, the reference must compile to
// the constant 0.
struct TCazReferinta {
    const char* Nume;
    std::string Referinta;
    // By the cases below, tolerance covers a missing table or row; a missing column or an exactly
    // named missing unit is an error either way.
    bool Tolerant;
    // The positions matched, in order (none: the constant 0) ...
    std::vector<TPozitie> Pozitii;
    // ... or the error raised.
    std::string Eroare;
};

class ReferinteFormula : public BancaReferinte {
protected:
    // Checks that Celula refers to exactly these positions, in order.
    void VerificaPozitii(const PCelulaDate& Celula, const std::vector<TPozitie>& Pozitii) {
        std::vector<PCelulaDate> Membri;
        if (Pozitii.empty()) {
            // The type is checked as well as the value, because a list without members could also
            // add up to 0.
            const auto Constanta = std::dynamic_pointer_cast<TCellDataConst>(Celula);
            ASSERT_TRUE(Constanta);
            EXPECT_EQ(Constanta->N(), 0);
            EXPECT_EQ(Celula->Valoare(), 0);
            return;
        }
        // A single match must be the position cell itself, not a list of one; otherwise it could
        // not be written through.
        if (Pozitii.size() == 1) {
            Membri.push_back(Celula);
        } else {
            const auto Lista = std::dynamic_pointer_cast<TListaCeluleDateBazaImp>(Celula);
            ASSERT_TRUE(Lista);
            EXPECT_TRUE(Celula->EsteReadOnly());
            EXPECT_EQ(Celula->Descriere(), "");
            for (int I = 0; I < Lista->Numar(); ++I)
                Membri.push_back(Lista->Celula(I));
        }
        // Must stop here on a mismatch, since the loop indexes Pozitii by the members found. An
        // ASSERT leaves only this helper, so the caller goes on to its next case.
        ASSERT_EQ(Membri.size(), Pozitii.size());
        Currency Suma = 0;
        for (std::size_t I = 0; I < Membri.size(); ++I) {
            const auto& P = Pozitii[I];
            SCOPED_TRACE(P.Unitate + " " + P.Tabel + " " + P.Linie + " " + P.Coloana);
            const auto Pozitie = std::dynamic_pointer_cast<TCelulaDateBazaImpDyn>(Membri[I]);
            ASSERT_TRUE(Pozitie);
            // Compares addresses: the cell has to refer to the bank's own row, not to one with the
            // same code.
            EXPECT_EQ(Pozitie->Linie(), &Linie(P.Unitate, P.Tabel, P.Linie));
            EXPECT_EQ(Pozitie->Coloana(), Coloana(P.Unitate, P.Tabel, P.Coloana));
            Suma += Valoare(P.Unitate, P.Tabel, P.Linie, P.Coloana);
        }
        EXPECT_EQ(Celula->Valoare(), Suma);
    }
};

TEST_F(ReferinteFormula, ResolvesEveryKindOfReference) {
    // Patterns are matched piece by piece between slashes, and the number of pieces must agree, so
    // ch* does not find CH/02/5001. A piece need only match the beginning: 500 finds 5001 and
    // 5002, and 1? finds 100 besides 10 and 11. A wildcard that finds nothing gives 0 even in
    // strict mode, while an exact name that is missing is an error there.
    const TCazReferinta Cazuri[] = {
        {"one position", "01/c1@bilant@0001", false, {{"0001", "BILANT", "01", "C1"}}, ""},
        {"names in any case", "01/C1@Bilant@0001", false, {{"0001", "BILANT", "01", "C1"}}, ""},
        {"all columns of a row, sorted",
         "01/*@bilant@0001",
         false,
         {{"0001", "BILANT", "01", "C1"}, {"0001", "BILANT", "01", "C2"}},
         ""},
        {"no current unit: every unit",
         "01/c1@bilant@.",
         true,
         {{"0001", "BILANT", "01", "C1"}, {"0002", "BILANT", "01", "C1"}, {"0003", "BILANT", "01", "C1"}},
         ""},
        {"three units with the table",
         "02/c2@bilant@0*",
         false,
         {{"0001", "BILANT", "02", "C2"}, {"0002", "BILANT", "02", "C2"}, {"0003", "BILANT", "02", "C2"}},
         ""},
        {"tables of one source",
         "01/c1@ch/02/*@0001",
         false,
         {{"0001", "CH/02/5001", "01", "C1"}, {"0001", "CH/02/5002", "01", "C1"}},
         ""},
        {"ch* has one '/'-piece", "01/c1@ch*@0001", false, {}, ""},
        {"a piece without wildcard matched as a prefix",
         "01/c1@ch/02*/500@0001",
         false,
         {{"0001", "CH/02/5001", "01", "C1"}, {"0001", "CH/02/5002", "01", "C1"}},
         ""},
        {"row pattern 1?",
         "1?/c1@rand@0001",
         false,
         {{"0001", "RAND", "10", "C1"}, {"0001", "RAND", "11", "C1"}, {"0001", "RAND", "100", "C1"}},
         ""},
        {"wildcard matching nothing", "01/c1@xyz*@0001", false, {}, ""},
        {"wildcard unit matching nothing", "01/c1@bilant@7*", false, {}, ""},
        {"missing table, strict", "01/c1@cont@0001", false, {}, "Nu exista tabelul: cont"},
        {"missing table, tolerant", "01/c1@cont@0001", true, {}, ""},
        {"missing row, strict", "99/c1@bilant@0001", false, {}, "Nu exista linia 99"},
        {"missing row, tolerant", "99/c1@bilant@0001", true, {}, ""},
        {"missing column, strict", "01/c9@bilant@0001", false, {}, "Coloana c9 nu exista"},
        {"missing column, tolerant", "01/c9@bilant@0001", true, {}, "Coloana c9 nu exista"},
        {"missing unit, strict", "01/c1@bilant@0009", false, {}, "Nu exista unitatea 0009"},
        {"missing unit, tolerant", "01/c1@bilant@0009", true, {}, "Nu exista unitatea 0009"},
        {"one unit lacks the table, strict", "01/c1@bilant@*", false, {}, "Nu exista tabelul: bilant"},
        {"one unit lacks the table, tolerant",
         "01/c1@bilant@*",
         true,
         {{"0001", "BILANT", "01", "C1"}, {"0002", "BILANT", "01", "C1"}, {"0003", "BILANT", "01", "C1"}},
         ""},
        {"one table lacks the row, strict", "99/c1@ch/*/*@0001", false, {}, "Nu exista linia 99"},
        {"one table lacks the row, tolerant",
         "99/c1@ch/*/*@0001",
         true,
         {{"0001", "CH/02/5001", "99", "C1"}, {"0001", "CH/03/5001", "99", "C1"}},
         ""},
        {"missing column under a wildcard row", "*/c9@bilant@0001", true, {}, "Coloana c9 nu exista"},
        {"row without column",
         "01@bilant@0001",
         false,
         {},
         "\"01\" (prima sectiune din \"01@bilant@0001\") nu reprezinta o referinta corecta de tipul linie/coloana"},
        {"two segments",
         "01/c1@bilant",
         false,
         {},
         "\"01/c1@bilant\" nu reprezinta o expresie valida deoarece contine 2 segmente delimitate de \"@\" in loc de 3"},
        {"empty unit dropped",
         "01/c1@bilant@",
         true,
         {},
         "\"01/c1@bilant@\" nu reprezinta o expresie valida deoarece contine 2 segmente delimitate de \"@\" in loc de 3"},
        {"empty table name", "01/c1@@0001", false, {}, "Nu exista tabelul: "},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Nume);
        if (!Caz.Eroare.empty()) {
            // The braces are added here, so the table holds bare references.
            EXPECT_THROW_MESAJ(Banca_.CompileazaExpresie("{" + Caz.Referinta + "}", "F", Caz.Tolerant), std::exception,
                               Caz.Eroare);
            continue;
        }
        const PCelulaDate Celula = Banca_.CompileazaExpresie("{" + Caz.Referinta + "}", "F", Caz.Tolerant);
        VerificaPozitii(Celula, Caz.Pozitii);
    }
    // Compiling, whether it succeeds or fails, must not mark the bank as changed.
    EXPECT_FALSE(Banca_.Modificat());
}

TEST_F(ReferinteFormula, TheCurrentUnitIsFixedWhenCompiled) {
    // No unit is current yet, so "." stands for the units at large, and tolerance passes over the
    // one without the table.
    const PCelulaDate Toate = Banca_.CompileazaExpresie("{01/c1@bilant@.}", "F", true);
    Banca_.SetUnitateCurenta(Banca_.Unitati().Cauta("0002"));
    const PCelulaDate ADoua = Banca_.CompileazaExpresie("{01/c1@bilant@.}", "F", true);
    Banca_.SetUnitateCurenta(Banca_.Unitati().Cauta("0003"));

    // The current unit is 0003 by now, yet each cell keeps the choice made when it was compiled.
    EXPECT_EQ(ADoua->Valoare(), Valoare("0002", "BILANT", "01", "C1"));
    EXPECT_EQ(Toate->Valoare(), Valoare("0001", "BILANT", "01", "C1") + Valoare("0002", "BILANT", "01", "C1") +
                                    Valoare("0003", "BILANT", "01", "C1"));
}

TEST_F(ReferinteFormula, APositionReferenceFollowsTheCellNowThereAndWritesThrough) {
    const PCelulaDate Ref = Banca_.CompileazaExpresie("{02/c1@bilant@0001}", "F", false);
    EXPECT_FALSE(Ref->EsteReadOnly());
    // The write lands in the bank's cell, which is why the bank then counts as modified.
    Ref->SetValoare(Bani::DinUnitati(7));
    EXPECT_EQ(Valoare("0001", "BILANT", "02", "C1"), Bani::DinUnitati(7));
    EXPECT_TRUE(Banca_.Modificat());

    // Puts another cell in the same place. Ref was compiled earlier but reads 5 * 3 = 15, so it
    // finds the cell by row and column at each use instead of holding the old one.
    Celula("0001", "BILANT", "02", "C1") = Banca_.CompileazaExpresie("5*3", "F", false);
    EXPECT_EQ(Ref->Valoare(), Bani::DinUnitati(15));
    // Being read-only also comes from the cell now in place: a computed cell cannot be written.
    EXPECT_TRUE(Ref->EsteReadOnly());
}

} // namespace

} // namespace kpv

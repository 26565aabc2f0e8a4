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

struct TPozitie {
    std::string Unitate, Tabel, Linie, Coloana;
};

struct TCazReferinta {
    const char* Nume;
    std::string Referinta;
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
        std::vector<PCelulaDate> membri;
        if (Pozitii.empty()) {
            const auto constanta = std::dynamic_pointer_cast<TCellDataConst>(Celula);
            ASSERT_TRUE(constanta);
            EXPECT_EQ(constanta->N(), 0);
            EXPECT_EQ(Celula->Valoare(), 0);
            return;
        }
        if (Pozitii.size() == 1) {
            membri.push_back(Celula);
        } else {
            const auto lista = std::dynamic_pointer_cast<TListaCeluleDateBazaImp>(Celula);
            ASSERT_TRUE(lista);
            EXPECT_TRUE(Celula->EsteReadOnly());
            EXPECT_EQ(Celula->Descriere(), "");
            for (int i = 0; i < lista->Numar(); ++i)
                membri.push_back(lista->Celula(i));
        }
        ASSERT_EQ(membri.size(), Pozitii.size());
        Currency suma = 0;
        for (std::size_t i = 0; i < membri.size(); ++i) {
            const auto& p = Pozitii[i];
            SCOPED_TRACE(p.Unitate + " " + p.Tabel + " " + p.Linie + " " + p.Coloana);
            const auto pozitie = std::dynamic_pointer_cast<TCelulaDateBazaImpDyn>(membri[i]);
            ASSERT_TRUE(pozitie);
            EXPECT_EQ(pozitie->Linie(), &Linie(p.Unitate, p.Tabel, p.Linie));
            EXPECT_EQ(pozitie->Coloana(), Coloana(p.Unitate, p.Tabel, p.Coloana));
            suma += Valoare(p.Unitate, p.Tabel, p.Linie, p.Coloana);
        }
        EXPECT_EQ(Celula->Valoare(), suma);
    }
};

TEST_F(ReferinteFormula, ResolvesEveryKindOfReference)
{
    const TCazReferinta cazuri[] = {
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
        {"tables of one source", "01/c1@ch/02/*@0001", false,
         {{"0001", "CH/02/5001", "01", "C1"}, {"0001", "CH/02/5002", "01", "C1"}}, ""},
        {"ch* has one '/'-piece", "01/c1@ch*@0001", false, {}, ""},
        {"a piece without wildcard matched as a prefix", "01/c1@ch/02*/500@0001", false,
         {{"0001", "CH/02/5001", "01", "C1"}, {"0001", "CH/02/5002", "01", "C1"}}, ""},
        {"row pattern 1?", "1?/c1@rand@0001", false,
         {{"0001", "RAND", "10", "C1"}, {"0001", "RAND", "11", "C1"}, {"0001", "RAND", "100", "C1"}}, ""},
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
        {"one table lacks the row, tolerant", "99/c1@ch/*/*@0001", true,
         {{"0001", "CH/02/5001", "99", "C1"}, {"0001", "CH/03/5001", "99", "C1"}}, ""},
        {"missing column under a wildcard row", "*/c9@bilant@0001", true, {}, "Coloana c9 nu exista"},
        {"row without column", "01@bilant@0001", false, {},
         "\"01\" (prima sectiune din \"01@bilant@0001\") nu reprezinta o referinta corecta de tipul linie/coloana"},
        {"two segments", "01/c1@bilant", false, {},
         "\"01/c1@bilant\" nu reprezinta o expresie valida deoarece contine 2 segmente delimitate de \"@\" in loc de 3"},
        {"empty unit dropped", "01/c1@bilant@", true, {},
         "\"01/c1@bilant@\" nu reprezinta o expresie valida deoarece contine 2 segmente delimitate de \"@\" in loc de 3"},
        {"empty table name", "01/c1@@0001", false, {}, "Nu exista tabelul: "},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Nume);
        if (!caz.Eroare.empty()) {
            EXPECT_THROW_MESAJ(Banca.CompileazaExpresie("{" + caz.Referinta + "}", "F", caz.Tolerant), std::exception,
                               caz.Eroare);
            continue;
        }
        const PCelulaDate celula = Banca.CompileazaExpresie("{" + caz.Referinta + "}", "F", caz.Tolerant);
        VerificaPozitii(celula, caz.Pozitii);
    }
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(ReferinteFormula, TheCurrentUnitIsFixedWhenCompiled)
{
    const PCelulaDate toate = Banca.CompileazaExpresie("{01/c1@bilant@.}", "F", true);
    Banca.SetUnitateCurenta(Banca.Unitati().Cauta("0002"));
    const PCelulaDate aDoua = Banca.CompileazaExpresie("{01/c1@bilant@.}", "F", true);
    Banca.SetUnitateCurenta(Banca.Unitati().Cauta("0003"));

    EXPECT_EQ(aDoua->Valoare(), Valoare("0002", "BILANT", "01", "C1"));
    EXPECT_EQ(toate->Valoare(), Valoare("0001", "BILANT", "01", "C1") + Valoare("0002", "BILANT", "01", "C1")
                                    + Valoare("0003", "BILANT", "01", "C1"));
}

TEST_F(ReferinteFormula, APositionReferenceFollowsTheCellNowThereAndWritesThrough)
{
    const PCelulaDate ref = Banca.CompileazaExpresie("{02/c1@bilant@0001}", "F", false);
    EXPECT_FALSE(ref->EsteReadOnly());
    ref->SetValoare(Bani::DinUnitati(7));
    EXPECT_EQ(Valoare("0001", "BILANT", "02", "C1"), Bani::DinUnitati(7));
    EXPECT_TRUE(Banca.Modificat());

    Celula("0001", "BILANT", "02", "C1") = Banca.CompileazaExpresie("5*3", "F", false);
    EXPECT_EQ(ref->Valoare(), Bani::DinUnitati(15));
    EXPECT_TRUE(ref->EsteReadOnly());
}

} // namespace

} // namespace kpv

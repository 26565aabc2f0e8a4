/*
 * Saves and loads statement banks and checks the bytes written, the cells that values reach and
 * the messages of refused files. TOcteti builds streams by hand, so writer and reader are each
 * held against explicit bytes and not only against one another. A load reads the units, lets the
 * installed configurators give them tables, and only then places values, which drop when their
 * codes lead to no single writable cell. ValoriNenule turns the outcome into text for comparison.
 * The rounding mode is shared state outside the banks, so a test that turns it on must turn it off
 * again.
 */
#include "tests/core/FisierDeTest.h"

#include "core/cells/HelperRotunjiri.h"
#include "core/cells/TCellDataConst.h"
#include "core/bankfile/TCititorBancaDeDate.h"
#include "core/bankfile/TScriitorBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kpv {

namespace {

std::string Scrie(const TBancaDeDate& Banca) {
    TScriitorFlux Flux;
    TScriitorBancaDeDate(Banca).Scrie(Flux);
    return Flux.Continut();
}

// Reads from memory, opening no file; Nume is just the name that a refusal message quotes.
void Citeste(TBancaDeDate& Banca, const std::string& Octeti, const std::string& Nume = "f.kpv106") {
    TCititorFlux Flux(Octeti.data(), Octeti.size());
    TCititorBancaDeDate(Banca).Citeste(Flux, Nume);
}

// Two units; the configurator gives both BILANT (C1, C2; rows 01 to 03), and unit 0001
// also CH/02/5001 (C1; rows 01, 02).
class FisierBanca : public ::testing::Test {
protected:
    FisierBanca() {
        Configurator_.Cere("BILANT", SablonBilant_);
        Configurator_.Cere("CH/02/5001", SablonCh_, {"0001"});
    }

    // Units 0001 and 0002 read from a file whose value sections follow.
    std::string Fisier(const std::function<void(TOcteti&)>& Valori) {
        // The order of the stream: the header with the number of units, the units, the value
        // sections added by Valori, then the end mark.
        TOcteti Octeti;
        Octeti.Inceput(2).Unitate("0001", "Scoala").Unitate("0002", "Liceu");
        Valori(Octeti);
        return Octeti.Sfarsit().Date;
    }

    // "<unit>/<table>/<row>/<column>" of every non-zero stored value, in bank order.
    static std::vector<std::string> ValoriNenule(const TBancaDeDate& Banca) {
        // Stored amounts are whole numbers with four decimals implied, so a 7 shows as 70000. A
        // zero is left out, so a value dropped at loading and one stored as 0 look alike here.
        std::vector<std::string> Gasite;
        for (const TUnitate& U : Banca.Unitati())
            for (const TTabelDate& T : U.Tabele())
                for (const TLinieDate& L : T.Linii())
                    for (int C = 0; C < T.NumarColoane(); ++C)
                        if (L.Valoare(C) != 0)
                            Gasite.push_back(U.Cod() + "/" + T.Id() + "/" + L.Cod() + "/" + T.Coloana(C) + "=" +
                                             std::to_string(L.Valoare(C)));
        return Gasite;
    }

    TSablonDeTest SablonBilant_{{{"C1", ""}, {"C2", ""}}, {{"01", ""}, {"02", ""}, {"03", ""}}};
    TSablonDeTest SablonCh_{{{"C1", ""}}, {{"01", ""}, {"02", ""}}};
    TConfiguratorDeTest Configurator_;
    // Declared after Configurator_, whose address it takes, so it is destroyed first and the
    // configurator outlives its installation.
    TConfiguratoareInstalate Instalate_{{&Configurator_}};
};

TEST_F(FisierBanca, TheWriterPutsEveryByteInItsPlace) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0001",
                                      "\xC8\x98"
                                      "coala Nr. 1");
    Unitate.CodFiscal = "123";
    Unitate.Antet3 = "Antet";
    TConfiguratieGUID& Config = Unitate.Configuratii().GasesteSauCreeaza("CONFIG_CF");
    // Longer than the 255 bytes that a one-byte length could count, so that the long text form is
    // written.
    Config.Valori = {"02", std::string(300, 'v')};
    // The columns are given as C2, c1 but kept sorted without regard to case, so cell 0 belongs to
    // c1 and cell 1 to C2.
    TSablonDeTest Mare({{"C2", ""}, {"c1", ""}}, {});
    TTabelDate& Tabel = CreeazaTabel(Unitate, "Mare", Mare);
    for (int I = 0; I < 300; ++I)
        Tabel.Linii().Adauga(TLinieDate::Creeaza(&Tabel, "r" + std::to_string(I), "", 2));
    Tabel.Linii().Linie(0).Celula(1)->SetValoare(15000);
    Tabel.Linii().Linie(299).Celula(0)->SetValoare(-25);

    TOcteti Asteptat;
    // The name is not plain ASCII: 0x14, then the length 13 in four bytes, low byte first. The
    // first letter takes two bytes and "coala Nr. 1" eleven.
    Asteptat.Inceput(1)
        .Text("TUnitate/3")
        .Text("0001")
        .Brut({0x14, 13, 0, 0, 0})
        .Brut(
            "\xC8\x98"
            "coala Nr. 1");
    // CodFiscal was set as the first and Antet3 as the last of these seven fields, with five empty
    // ones between them, so a shifted field would show.
    Asteptat.Text("123").Text("").Text("").Text("").Text("").Text("").Text("Antet");
    Asteptat.Text("TListaConfiguratieGUID").Intreg(1).Intreg(1);
    Asteptat.Text("TConfiguratieGUID").Intreg(1).Text("CONFIG_CF").Intreg(2).Text("02");
    // 0x012C = 1 * 256 + 44 = 300, again low byte first.
    Asteptat.Brut({0x0C, 0x2C, 0x01, 0, 0}).Brut(std::string(300, 'v'));
    // Values: the unit code, one table of 300 rows (03 2C 01) and 2 columns in sorted order.
    Asteptat.Text("0001").Intreg(1).Text("MARE").Brut({0x03, 0x2C, 0x01}).Intreg(2).Text("c1").Text("C2");
    for (int I = 0; I < 300; ++I) {
        // Table and row codes come out in capitals (r0 as R0, Mare as MARE), while column names
        // keep their case.
        Asteptat.Text("R" + std::to_string(I));
        Asteptat.Bani(I == 299 ? -25 : 0).Bani(I == 0 ? 15000 : 0);
    }
    Asteptat.Sfarsit();
    EXPECT_EQ(Scrie(Banca), Asteptat.Date);
}

TEST_F(FisierBanca, ComputedCellsAreWrittenWithTheirValue) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0001");
    TTabelDate& Bilant = CreeazaTabel(Unitate, "BILANT", SablonBilant_);
    // The reading side builds its cells through the configurator, so this constant comes back as
    // an ordinary stored 70000.
    Bilant.Linii().Linie(2).InlocuiesteCelula(0, std::make_shared<TCellDataConst>(7));
    Bilant.Linii().Linie(0).SetValoareDirect(1, 12345);
    // In rounding mode a cell gives its value in whole units: 12345 (1.2345) is written as 10000,
    // while 70000 stays. The mode is off again before the files are read, because stored cells
    // take no values while it is on.
    ModRotunjire() = true;
    const std::string Rotunjit = Scrie(Banca);
    ModRotunjire() = false;
    const std::string Normal = Scrie(Banca);

    TBancaDeDate Citita;
    Citeste(Citita, Normal);
    EXPECT_EQ(ValoriNenule(Citita), (std::vector<std::string>{"0001/BILANT/01/C2=12345", "0001/BILANT/03/C1=70000"}));
    TBancaDeDate CititaRotunjita;
    Citeste(CititaRotunjita, Rotunjit);
    EXPECT_EQ(ValoriNenule(CititaRotunjita),
              (std::vector<std::string>{"0001/BILANT/01/C2=10000", "0001/BILANT/03/C1=70000"}));
}

TEST_F(FisierBanca, LoadingPutsTheValuesIntoTheConfiguratorsCells) {
    const std::string Octeti = Fisier([](TOcteti& O) {
        // Units and rows come in another order than the bank's, which must not matter: a value is
        // placed by its codes, not by its position.
        O.Text("0002").Intreg(1).Tabel("BILANT", {"C1", "C2"}, {{"03", {15000, -1}}, {"01", {0, 20000}}});
        O.Text("0001").Intreg(2);
        O.Tabel("NECUNOSCUT", {"C1"}, {{"01", {5}}});
        // Codes match without regard to case, so 30000 reaches CH/02/5001, row 02, C1. There is no
        // column C9 and no row 77, so their values drop without an error, as do those of the
        // unknown table above.
        O.Tabel("ch/02/5001", {"c1", "C9"}, {{"02", {30000, 9}}, {"77", {1, 1}}});
    });
    TBancaDeDate Banca;
    // Set beforehand to show that loading clears it.
    Banca.SetModificat(true);
    Citeste(Banca, Octeti);
    EXPECT_EQ(ValoriNenule(Banca), (std::vector<std::string>{"0001/CH/02/5001/02/C1=30000", "0002/BILANT/01/C2=20000",
                                                             "0002/BILANT/03/C1=15000", "0002/BILANT/03/C2=-1"}));
    EXPECT_FALSE(Banca.Modificat());
    ASSERT_EQ(Banca.Unitati().Count(), 2);
    EXPECT_EQ(Banca.Unitati().Unitate(0).Denumire, "Scoala");
    // Reading from a stream does not take over the name passed for messages.
    EXPECT_EQ(Banca.NumeFisier(), "");
}

TEST_F(FisierBanca, ConfiguratorsRunAfterTheUnitsAndBeforeTheValues) {
    std::vector<std::string> Jurnal;
    TConfiguratorDeTest Primul("A", &Jurnal);
    TConfiguratorDeTest AlDoilea("B", &Jurnal);
    Primul.Cere("BILANT", SablonBilant_);
    TConfiguratoareInstalate Doi({&Primul, &AlDoilea});
    const std::string Octeti = Fisier([](TOcteti& O) {
        O.Text("0001").Intreg(1).Tabel("BILANT", {"C1"}, {{"01", {4}}});
    });
    TBancaDeDate Banca;
    Citeste(Banca, Octeti);
    // Configurator by configurator, each over every unit, once both units were read.
    EXPECT_EQ(Jurnal, (std::vector<std::string>{"A:0001:2", "A:0002:2", "B:0001:2", "B:0002:2"}));
    // The value 4 could be placed only because A had already created BILANT by then.
    EXPECT_EQ(ValoriNenule(Banca), (std::vector<std::string>{"0001/BILANT/01/C1=4"}));
}

TEST_F(FisierBanca, WithoutConfiguratorsTheUnitsStayButNotTheValues) {
    // Takes the place of the fixture's installation while in scope. With no configurator no unit
    // gets a table, so the value 4 finds no cell and drops.
    TConfiguratoareInstalate Niciunul({});
    const std::string Octeti = Fisier([](TOcteti& O) {
        O.Text("0001").Intreg(1).Tabel("BILANT", {"C1"}, {{"01", {4}}});
    });
    TBancaDeDate Banca;
    Citeste(Banca, Octeti);
    ASSERT_EQ(Banca.Unitati().Count(), 2);
    EXPECT_EQ(Banca.Unitati().Unitate(1).Denumire, "Liceu");
    EXPECT_EQ(Banca.Unitati().Unitate(0).Tabele().Count(), 0);
}

// Read-only cells keep their own value: a constant at a position, and every stored cell
// while the rounding mode is on.
TEST_F(FisierBanca, ReadOnlyCellsIgnoreTheValue) {
    const std::string Octeti = Fisier([](TOcteti& O) {
        O.Text("0001").Intreg(1).Tabel("BILANT", {"C1", "C2"}, {{"01", {4, 5}}});
    });
    // Must run after Configurator_, which creates BILANT: in the other order Cauta would find no
    // table and the constant would not be set.
    struct TConstanta : IConfiguratorUnitate {
        void ConfigureazaUnitate(TBancaDeDate&, TUnitate& U) override {
            if (TTabelDate* T = U.Tabele().Cauta("BILANT"))
                T->Linii().Linie(0).InlocuiesteCelula(1, std::make_shared<TCellDataConst>(1));
        }
    } Constanta;
    TConfiguratoareInstalate Doi({&Configurator_, &Constanta});
    TBancaDeDate Banca;
    Citeste(Banca, Octeti);
    EXPECT_EQ(ValoriNenule(Banca), (std::vector<std::string>{"0001/BILANT/01/C1=4"}));

    ModRotunjire() = true;
    TBancaDeDate Rotunjita;
    Citeste(Rotunjita, Octeti);
    // Turned off before the check: in rounding mode 4 and 5 would show as 0 in any case, and an
    // empty list would prove nothing.
    ModRotunjire() = false;
    EXPECT_TRUE(ValoriNenule(Rotunjita).empty());
}

// Only the engine's own errors of one value are passed over: a position whose formula
// refers to itself drops its value and the load goes on; running out of memory while
// placing a value ends the load with that error.
TEST_F(FisierBanca, OnlyAnEngineErrorLetsTheLoadGoOn) {
    // Calls itself writable so that the load does try to set it, and then fails as if memory had
    // run out.
    struct TFaraMemorie : TCellDataConst {
        TFaraMemorie() : TCellDataConst(0) {}
        bool EsteReadOnly() const override { return false; }
        void SetValoare(Currency) override { throw std::bad_alloc(); }
    };
    struct TFormule : IConfiguratorUnitate {
        // Looked at during each load, because the installation holds a pointer to Formule; setting
        // it later changes what the second load meets.
        bool FaraMemorie = false;
        void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& U) override {
            TTabelDate* T = U.Tabele().Cauta("BILANT");
            if (!T || U.Cod() != "0001")
                return;
            // The cell now standing at 01/C1 is the negative of 01/C1, so following the reference
            // leads back to the same place.
            T->Linii().Linie(0).InlocuiesteCelula(0, Banca.CompileazaExpresie("-{01/C1@BILANT@0001}", "f", false));
            if (FaraMemorie)
                T->Linii().Linie(1).InlocuiesteCelula(1, std::make_shared<TFaraMemorie>());
        }
    } Formule;
    TConfiguratoareInstalate Doi({&Configurator_, &Formule});
    const std::string Octeti = Fisier([](TOcteti& O) {
        O.Text("0001").Intreg(1).Tabel("BILANT", {"C1", "C2"}, {{"01", {4, 5}}, {"02", {6, 7}}, {"03", {8, 9}}});
    });

    TBancaDeDate Banca;
    Citeste(Banca, Octeti);
    // Only the 4 meant for 01/C1 is lost; the 5 beside it and the rows after it are placed.
    EXPECT_EQ(ValoriNenule(Banca),
              (std::vector<std::string>{"0001/BILANT/01/C2=5", "0001/BILANT/02/C1=6", "0001/BILANT/02/C2=7",
                                        "0001/BILANT/03/C1=8", "0001/BILANT/03/C2=9"}));

    // The cell at 02/C2 now throws std::bad_alloc, and that must reach the caller instead of being
    // passed over like the formula's error.
    Formule.FaraMemorie = true;
    TBancaDeDate FaraMemorie;
    EXPECT_THROW(Citeste(FaraMemorie, Octeti), std::bad_alloc);
}

// Codes with wildcards, many of them repeated, as a file from outside may carry: each
// value lands where its one cell is, or drops where the code matches several, and a
// repeated code places every value it carries (the last one stays).
TEST_F(FisierBanca, WildcardCodesFillTheirOneCellOrDropAndARepeatKeepsTheLastValue) {
    const std::string Octeti = Fisier([](TOcteti& O) {
        O.Text("000?").Intreg(200);
        for (int I = 0; I < 200; ++I) {
            if (I % 2 == 0)
                O.Tabel("CH/*/5001", {"C*"}, {{"0?", {I}}});
            else
                O.Tabel("*", {"C?"}, {{I % 4 == 1 ? "02*" : "*", {I}}});
        }
        // "0?*" fits rows 01, 02 and 03, so the 1 drops; "03*" below fits row 03 alone, so the 99
        // is placed although its code holds a wildcard.
        O.Text("0001").Intreg(1).Tabel("BILANT", {"C2"}, {{"0?*", {1}}});
        O.Text("0001").Intreg(1).Tabel("BILANT", {"C2"}, {{"03*", {99}}});
    });
    TBancaDeDate Banca;
    Citeste(Banca, Octeti);
    // CH/02/5001 has one column and is in 0001 only, but "0?" matches both its rows; the
    // other codes match BILANT's two columns or several units and tables.
    EXPECT_EQ(ValoriNenule(Banca), (std::vector<std::string>{"0001/BILANT/03/C2=99"}));

    const std::string Unica = Fisier([](TOcteti& O) {
        // The unit and table masks lead to one table, as only 0001 has CH/02/5001. Odd rounds
        // write row 01 and even ones row 02, so the last values are 99 and 100.
        O.Text("000?").Intreg(100);
        for (int I = 1; I <= 100; ++I)
            O.Tabel("CH/*/5001", {"C*"}, {{I % 2 ? "01" : "02*", {I}}});
    });
    TBancaDeDate Banca2;
    Citeste(Banca2, Unica);
    EXPECT_EQ(ValoriNenule(Banca2),
              (std::vector<std::string>{"0001/CH/02/5001/01/C1=99", "0001/CH/02/5001/02/C1=100"}));
}

struct TCazCod {
    const char* Nume;
    const char* Linie;
    const char* Coloana;
    const char* Tabel;
    const char* Unitate;
    // Where the value 7 lands, or "" when it drops.
    const char* Tinta;
};

// Codes go where the reference {row/column@table@unit} leads when resolved tolerantly:
// one cell, or none when a part is missing, several cells match, or the codes cannot be
// written as a reference.
const TCazCod CazuriCod[] = {
    {"exact", "01", "C1", "BILANT", "0001", "0001/BILANT/01/C1=7"},
    {"litere mici", "01", "c2", "bilant", "0002", "0002/BILANT/01/C2=7"},
    {"tabel cu bare", "02", "C1", "CH/02/5001", "0001", "0001/CH/02/5001/02/C1=7"},
    {"linie lipsa", "99", "C1", "BILANT", "0001", ""},
    {"coloana lipsa", "01", "C9", "BILANT", "0001", ""},
    {"tabel lipsa", "01", "C1", "BILANT2", "0001", ""},
    {"unitate lipsa", "01", "C1", "BILANT", "0009", ""},
    {"unitate goala", "01", "C1", "BILANT", "", ""},
    {"masca unica de tabel", "01", "C1", "ch/*/5*", "0001", "0001/CH/02/5001/01/C1=7"},
    {"masca fara bare", "01", "C1", "ch*", "0001", ""},
    {"doua unitati", "01", "C1", "BILANT", "*", ""},
    {"o singura unitate are tabelul", "01", "C1", "CH/02/5001", "000?", "0001/CH/02/5001/01/C1=7"},
    {"trei linii", "0?", "C1", "BILANT", "0001", ""},
    {"doua coloane", "03", "C*", "BILANT", "0001", ""},
    {"orice coloana", "03", "*2", "BILANT", "0002", ""},
    {"o coloana", "03", "?1", "BILANT", "0002", "0002/BILANT/03/C1=7"},
    {"punct fara unitate curenta", "01", "C1", "BILANT", ".", ""},
    {"bara la coada coloanei", "01", "C1/", "BILANT", "0001", "0001/BILANT/01/C1=7"},
    {"bara in linie", "0/1", "C1", "BILANT", "0001", ""},
    {"spatiu", "0 1", "C1", "BILANT", "0001", ""},
    {"diacritice", "01", "C1", "BIL\xC4\x82NT", "0001", ""},
    {"cratima", "01", "C1", "BILANT", "00-1", ""},
    {"arond in tabel", "01", "C1", "BILANT@0002", "", "0002/BILANT/01/C1=7"},
    {"arond in plus", "01", "C1", "BILANT@X", "0001", ""},
    {"arond in linie", "01@0001", "C1", "BILANT", "0001", ""},
    {"punct in linie", "0.1", "C1", "BILANT", "0001", ""},
    {"linie punct", ".", "C1", "BILANT", "0001", ""},
    {"linie goala", "", "C1", "BILANT", "0001", ""},
    {"coloana goala", "01", "", "BILANT", "0001", ""},
    {"bara la coada tabelului", "01", "C1", "BILANT/", "0001", ""},
    {"tabel gol", "01", "C1", "", "0001", ""},
    {"unitate cu punct", "01", "C1", "BILANT", "0.01", ""},
    {"litere mici in unitate si masca", "02", "c1", "ch/02/*", "000?", "0001/CH/02/5001/02/C1=7"},
    {"orice tabel", "01", "C1", "*", "0001", ""},
    {"acolada", "01}", "C1", "BILANT", "0001", ""},
    {"acolada inchisa in cod", "01", "C1", "BILANT", "0001}+{01/C2@BILANT@0001", ""},
    {"spatiu la coada", "01", "C1 ", "BILANT", "0001", ""},
    {"diacritice in unitate", "01", "C1", "BILANT",
     "\xC8\x98"
     "01",
     ""},
    {"masca de linie care incepe cu semn", "?1", "C1", "BILANT", "0001", "0001/BILANT/01/C1=7"},
    {"masca de linie cu bara", "0/*", "C1", "BILANT", "0001", ""},
    {"masca de tabel care incepe cu semn", "01", "C1", "?h/02/5001", "0001", "0001/CH/02/5001/01/C1=7"},
    {"masca de tabel cu bucata scurta", "02", "C1", "c/*/5*", "0001", "0001/CH/02/5001/02/C1=7"},
    {"masca de tabel cu bucata lunga", "02", "C1", "chx/*/5*", "0001", ""},
    {"masca de linie mai lunga decat codurile", "011*", "C1", "BILANT", "0001", ""},
};

TEST_F(FisierBanca, TheValueGoesWhereTheReferenceLeads) {
    for (const TCazCod& Caz : CazuriCod) {
        const std::string Octeti = Fisier([&](TOcteti& O) {
            O.Text(Caz.Unitate).Intreg(1).Tabel(Caz.Tabel, {Caz.Coloana}, {{Caz.Linie, {70000}}});
        });
        TBancaDeDate Banca;
        Citeste(Banca, Octeti);
        std::vector<std::string> Asteptat;
        // Tinta ends in the plain number, so four zeros turn "=7" into the "=70000" that
        // ValoriNenule gives; an empty Tinta expects an empty list.
        if (*Caz.Tinta)
            Asteptat.push_back(std::string(Caz.Tinta) + "0000");
        EXPECT_EQ(ValoriNenule(Banca), Asteptat) << Caz.Nume;
    }
}

// "." is the bank's current unit at the time of the load.
TEST_F(FisierBanca, TheDotIsTheCurrentUnit) {
    TBancaDeDate Banca;
    // 0003 is not in the file. It still gets its BILANT during the load, since the configurators
    // go over the units of the bank and not just those read.
    TUnitate& Curenta = AdaugaUnitate(Banca, "0003");
    Banca.SetUnitateCurenta(&Curenta);
    Citeste(Banca, Fisier([](TOcteti& O) { O.Text(".").Intreg(1).Tabel("BILANT", {"C2"}, {{"02", {3}}}); }));
    EXPECT_EQ(ValoriNenule(Banca), (std::vector<std::string>{"0003/BILANT/02/C2=3"}));
}

// Plain codes are looked up directly, the others compiled: for every code of the table,
// with and without a current unit, the load places the value where compiling
// {row/column@table@unit} tolerantly and setting the cell it gives would, or drops it as
// that would. Each file also carries a plain row before and after, so that the two ways
// alternate within one table.
TEST_F(FisierBanca, TheDirectPathAndTheCompiledReferencePutTheSameValues) {
    // Besides 0001 and 0002, units whose codes a reference cannot carry: they exist, but no
    // value reaches them.
    const auto CuUnitatiNeobisnuite = [](const std::string& Valori) {
        // The header counts four units; Valori holds ready-made sections and is empty for the bank
        // that is filled by compiling.
        TOcteti O;
        O.Inceput(4).Unitate("0001").Unitate("0002").Unitate("00-1").Unitate(
            "\xC8\x98"
            "01");
        O.Brut(Valori);
        return O.Sfarsit().Date;
    };
    for (const bool CuUnitateCurenta : {false, true}) {
        for (const TCazCod& Caz : CazuriCod) {
            const std::vector<std::pair<std::string, std::string>> Linii = {
                {"02", "C2"}, {Caz.Linie, Caz.Coloana}, {"03", "C1"}};
            const auto Pregateste = [&](TBancaDeDate& Banca) {
                if (CuUnitateCurenta)
                    Banca.SetUnitateCurenta(&AdaugaUnitate(Banca, "0003"));
            };

            TBancaDeDate Incarcata;
            Pregateste(Incarcata);
            TOcteti Valori;
            // Each row goes into a section of its own under the same table code, because its
            // column may differ; so the number of sections is the number of rows.
            Valori.Text(Caz.Unitate).Intreg(static_cast<std::int32_t>(Linii.size()));
            std::int64_t ValoareScrisa = 10000;
            for (const auto& [Linie, Coloana] : Linii)
                Valori.Tabel(Caz.Tabel, {Coloana}, {{Linie, {ValoareScrisa++}}});
            Citeste(Incarcata, CuUnitatiNeobisnuite(Valori.Date));

            TBancaDeDate Compilata;
            Pregateste(Compilata);
            // Loaded without values: the same units and empty tables, ready for the second way.
            Citeste(Compilata, CuUnitatiNeobisnuite(""));
            Currency Valoare = 10000;
            for (const auto& [Linie, Coloana] : Linii) {
                const std::string Text = "{" + Linie + "/" + Coloana + "@" + Caz.Tabel + "@" + Caz.Unitate + "}";
                // A text that does not compile, or a cell that refuses the value, counts as a
                // dropped value here, as it does for the load.
                try {
                    const PCelulaDate Celula = Compilata.CompileazaExpresie(Text, Text, true);
                    if (Celula && !Celula->EsteReadOnly())
                        Celula->SetValoare(Valoare);
                } catch (const std::exception&) {
                }
                // Outside the try, so that a failed row uses up its number too and the two sides
                // stay in step: 10000, 10001, 10002.
                ++Valoare;
            }
            EXPECT_EQ(ValoriNenule(Incarcata), ValoriNenule(Compilata))
                << Caz.Nume << (CuUnitateCurenta ? ", cu unitate curenta" : "");
        }
    }
}

// Rows in another order than the table's and a row listed twice: each value finds its row.
TEST_F(FisierBanca, RowsInAnotherOrderEachFindTheirRow) {
    TBancaDeDate Banca;
    Citeste(Banca, Fisier([](TOcteti& O) {
                // The second 03 overwrites the first, so 4 stays and 3 is lost.
                O.Text("0001").Intreg(1).Tabel("BILANT", {"C1"}, {{"03", {3}}, {"01", {1}}, {"02", {2}}, {"03", {4}}});
            }));
    EXPECT_EQ(ValoriNenule(Banca),
              (std::vector<std::string>{"0001/BILANT/01/C1=1", "0001/BILANT/02/C1=2", "0001/BILANT/03/C1=4"}));
}

TEST_F(FisierBanca, OldUnitRecordsAreReadAndRewrittenInTheCurrentForm) {
    // The oldest record holds only a code and configurations; the next one adds a name as UTF-16
    // text.
    const std::string Octeti = TOcteti()
                                   .Inceput(3)
                                   .Text("TUnitate")
                                   .Text("a1")
                                   .ConfiguratiiGoale()
                                   .Text("TUnitate/2")
                                   .Text("A2")
                                   .Text12(u"Liceul \u021Aara")
                                   .ConfiguratiiGoale()
                                   .Unitate("A3", "Trei")
                                   .Sfarsit()
                                   .Date;
    TBancaDeDate Banca;
    Citeste(Banca, Octeti);
    ASSERT_EQ(Banca.Unitati().Count(), 3);
    const TUnitate& Prima = Banca.Unitati().Unitate(0);
    // The code is kept in capitals, but the name made up for a record without one uses the code as
    // it was written.
    EXPECT_EQ(Prima.Cod(), "A1");
    EXPECT_EQ(Prima.Denumire, "Cod a1");
    const TUnitate& ADoua = Banca.Unitati().Unitate(1);
    EXPECT_EQ(ADoua.Denumire,
              "Liceul \xC8\x9A"
              "ara");
    for (const std::string* Text : {&ADoua.CodFiscal, &ADoua.CodCAEN, &ADoua.Director, &ADoua.SefFinanciar,
                                    &ADoua.Antet1, &ADoua.Antet2, &ADoua.Antet3})
        EXPECT_EQ(*Text, "");
    // Written again, every unit is a "TUnitate/3" record.
    const std::string Rescris = Scrie(Banca);
    // The header and the code are searched for as one run of encoded bytes, so the match must be
    // A2's own record.
    EXPECT_NE(Rescris.find(TOcteti().Text("TUnitate/3").Text("A2").Date), std::string::npos);
    EXPECT_EQ(Rescris.find(TOcteti().Text("TUnitate/2").Date), std::string::npos);
}

TEST_F(FisierBanca, ConfigurationsAreReadInOrder) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0001", "Scoala");
    // B is added before A, so a reader or writer that sorted by name would fail. The empty middle
    // value must survive, as must an entry with no values.
    Unitate.Configuratii().GasesteSauCreeaza("B").Valori = {"1", "", "\xC4\x83"};
    Unitate.Configuratii().GasesteSauCreeaza("A");
    TBancaDeDate Citita;
    Citeste(Citita, Scrie(Banca));
    const TListaConfiguratieGUID& Lista = Citita.Unitati().Unitate(0).Configuratii();
    ASSERT_EQ(Lista.Count(), 2);
    EXPECT_EQ(Lista.Configuratie(0).Nume, "B");
    EXPECT_EQ(Lista.Configuratie(0).Valori, (std::vector<std::string>{"1", "", "\xC4\x83"}));
    EXPECT_EQ(Lista.Configuratie(1).Nume, "A");
    EXPECT_TRUE(Lista.Configuratie(1).Valori.empty());
}

struct TCazFisierRau {
    const char* Nume;
    std::string Octeti;
    const char* Mesaj;
};

TEST_F(FisierBanca, FilesAreRefusedWithTheirMessages) {
    // Builds a valid start up to the configuration list: the unit code and eight empty texts, for
    // the name and the seven fields after it. The cases then spoil the list itself.
    const auto Config = [](std::string_view Antet, int Versiune) {
        return TOcteti()
            .Inceput(1)
            .Text("TUnitate/3")
            .Text("1")
            .Text("")
            .Text("")
            .Text("")
            .Text("")
            .Text("")
            .Text("")
            .Text("")
            .Text("")
            .Text(Antet)
            .Intreg(Versiune);
    };
    // Only the exact message passes. A wrong signature quotes the file name, while bad bytes after
    // a good signature count as corruption. Codes x1 and X1 are the same unit. The column count
    // 0x7FFFFFFF, with one name following, must end as a read error; a reader that first made room
    // for so many could run out of memory instead.
    const TCazFisierRau Cazuri[] = {
        {"semnatura", TOcteti().Text("VOKKPV::2005.01").Date, "Fisierul \"f.kpv106\" nu este valid"},
        {"corupt", TOcteti().Text("VOKKPV::2006.01").Brut({0, 0, 1, 0}).Date, "Fisierul este corupt"},
        {"antet de unitate", TOcteti().Inceput(1).Text("TUnitate/4").Date, "Invalid stream"},
        {"antet de lista", Config("TListaConfiguratie", 1).Date, "Invalid stream"},
        {"versiune de lista", Config("TListaConfiguratieGUID", 2).Date, "Invalid stream"},
        {"antet de configuratie", Config("TListaConfiguratieGUID", 1).Intreg(1).Text("TConfiguratie").Intreg(1).Date,
         "Invalid stream"},
        {"versiune de configuratie",
         Config("TListaConfiguratieGUID", 1).Intreg(1).Text("TConfiguratieGUID").Intreg(0).Date, "Invalid stream"},
        {"numar negativ de unitati", TOcteti().Inceput(-1).Date, "Invalid stream"},
        {"numar negativ de valori",
         Config("TListaConfiguratieGUID", 1).Intreg(1).Text("TConfiguratieGUID").Intreg(1).Text("X").Intreg(-2).Date,
         "Invalid stream"},
        {"numar negativ de linii", TOcteti().Inceput(0).Text("1").Intreg(1).Text("T").Intreg(-5).Date,
         "Invalid stream"},
        {"numar ca bani", TOcteti().Inceput(0).Text("1").Bani(1).Date, "Invalid property value"},
        {"valoare ca text",
         TOcteti().Inceput(0).Text("1").Intreg(1).Text("T").Intreg(1).Intreg(1).Text("C").Text("L").Text("5").Date,
         "Invalid property value"},
        {"fara sfarsit", TOcteti().Inceput(0).Date, "Stream read error"},
        {"unitate dubla", TOcteti().Inceput(2).Unitate("x1").Unitate("X1").Date,
         "O unitate cu codul X1 a fost deja inregistrata!"},
        // A count above the bytes left is read as it stands: the first value that does not fit
        // fails with its own message, as the platform reader's did (a count of values, tables
        // or rows runs into a value of the wrong kind).
        {"mai multe unitati decat octeti", TOcteti().Inceput(1000).Unitate("1").Text("<<DONE>>").Date,
         "Invalid stream"},
        {"mai multe configuratii decat octeti",
         Config("TListaConfiguratieGUID", 1)
             .Intreg(300)
             .Text("TConfiguratieGUID")
             .Intreg(1)
             .Text("X")
             .Intreg(0)
             .Text("<<DONE>>")
             .Date,
         "Invalid stream"},
        {"mai multe valori decat octeti",
         Config("TListaConfiguratieGUID", 1)
             .Intreg(1)
             .Text("TConfiguratieGUID")
             .Intreg(1)
             .Text("X")
             .Intreg(200)
             .Text("a")
             .Intreg(5)
             .Date,
         "Invalid property value"},
        {"mai multe tabele decat octeti",
         TOcteti().Inceput(0).Text("1").Intreg(100).Text("T").Intreg(0).Intreg(0).Intreg(5).Date,
         "Invalid property value"},
        {"mai multe linii decat octeti",
         TOcteti().Inceput(0).Text("1").Intreg(1).Text("T").Intreg(120).Intreg(0).Text("L").Intreg(5).Date,
         "Invalid property value"},
        {"numar urias de coloane",
         TOcteti().Inceput(0).Text("1").Intreg(1).Text("T").Intreg(1).Intreg(0x7FFFFFFF).Text("C").Date,
         "Stream read error"},
    };
    for (const TCazFisierRau& Caz : Cazuri) {
        TBancaDeDate Banca;
        EXPECT_EQ(MesajulLui([&] { Citeste(Banca, Caz.Octeti); }), Caz.Mesaj) << Caz.Nume;
    }
}

// Every file cut short, wherever the cut falls, fails with the read error.
TEST_F(FisierBanca, ATruncatedFileFailsWithTheReadError) {
    const std::string Octeti = Fisier([](TOcteti& O) {
        O.Text("0001").Intreg(1).Tabel("BILANT", {"C1", "C2"}, {{"01", {1, 2}}, {"03", {3, 4}}});
    });
    // Runs from the empty stream to one byte short; a cut inside the end mark fails too, so a good
    // load needs the whole mark.
    for (std::size_t Lungime = 0; Lungime < Octeti.size(); ++Lungime) {
        TBancaDeDate Banca;
        EXPECT_EQ(MesajulLui([&] { Citeste(Banca, Octeti.substr(0, Lungime)); }), "Stream read error") << Lungime;
    }
}

// Units read before a failure stay in the bank.
TEST_F(FisierBanca, TheUnitsReadStayAfterAnError) {
    // The second record has an unknown header, so the load fails with one unit already added.
    // Nothing is rolled back: a caller that wants to keep the old state must load into a separate
    // bank.
    const std::string Octeti = TOcteti().Inceput(2).Unitate("0001").Text("TUnitate/9").Date;
    TBancaDeDate Banca;
    EXPECT_EQ(MesajulLui([&] { Citeste(Banca, Octeti); }), "Invalid stream");
    EXPECT_EQ(Banca.Unitati().Count(), 1);
}

TEST_F(FisierBanca, LoadingFromAFileNamesItInTheMessage) {
    QTemporaryDir Dosar;
    const std::string Cale = Dosar.filePath("Stat.kpv106").toStdString();
    // A file that does not begin with the signature; the message must quote the full path that was
    // passed in.
    ScrieFisier(Cale, TOcteti().Text("altceva").Date);
    TBancaDeDate Banca;
    EXPECT_EQ(MesajulLui([&] { Banca.IncarcaDinFisier(Cale); }), "Fisierul \"" + Cale + "\" nu este valid");
    ScrieFisier(Cale, Fisier([](TOcteti& O) { O.Text("0002").Intreg(1).Tabel("BILANT", {"C1"}, {{"02", {8}}}); }));
    // The same bank loads well after the refusal, so a failed signature leaves nothing in the way.
    Banca.IncarcaDinFisier(Cale);
    EXPECT_EQ(ValoriNenule(Banca), (std::vector<std::string>{"0002/BILANT/02/C1=8"}));
}

} // namespace

} // namespace kpv

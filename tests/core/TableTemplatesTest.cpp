/*
 * Checks how tables are made from templates: TSablonTabelDate keeps columns, rows and cross
 * references in the order given, and AdaugaTabelDinSablon turns them into a table of a unit inside
 * a bank. Cells start as stored values; line formulas, column formulas and cross references then
 * replace some of them, the later kind winning at a shared position. The fixtures share a bank, a
 * unit and a template: a test completes the template, builds the table, then writes and reads
 * cells by code. TTabelGUI is tested apart, for its rule that columns come before rows.
 */
#include "tests/core/BancaDeTest.h"

#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/ISerieSuma.h"
#include "core/templates/TSablonTabelDate.h"
#include "core/templates/TTabelGUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kpv {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

Currency Lei(std::int64_t N) { return Bani::DinUnitati(N); }

// "<row>/<column>" of the position each term of a compiled sum reads, in order.
std::vector<std::string> TermeniSuma(const PCelulaDate& Celula) {
    std::vector<std::string> Termeni;
    // A cell that is not a sum gives an empty list, so a test expecting terms fails on the
    // comparison instead of on a null pointer.
    const auto* Serie = dynamic_cast<const ISerieSuma*>(Celula.get());
    if (!Serie)
        return Termeni;
    for (int I = 0; I < Serie->Numar(); ++I) {
        const PCelulaDate Termen = Serie->Termen(I)->Celula();
        // Only a reference to a table position can be named; another kind of term becomes "?",
        // which keeps the following terms at their own index.
        const auto* Pozitie = dynamic_cast<const TCelulaDateBazaImpDyn*>(Termen.get());
        if (!Pozitie) {
            Termeni.emplace_back("?");
            continue;
        }
        const TTabelDate& Tabel = *Pozitie->Linie()->Tabel();
        // Row 01, column C1 of table BILANT in unit 0001 gives "01/C1@BILANT@0001". The sign of a
        // term is not recorded: a difference lists its two terms just as a sum does.
        Termeni.push_back(Pozitie->Linie()->Cod() + "/" + Tabel.Coloana(Pozitie->Coloana()) + "@" + Tabel.Id() + "@" +
                          Tabel.Unitate()->Cod());
    }
    return Termeni;
}

} // namespace

TEST(SablonTabelDate, ListsKeepTheOrderOfAddition) {
    TSablonTabelDate Sablon;
    // The reference is held across the next AdaugaColoana, which is what the address check below
    // relies on.
    TColoanaSablonTabelDate& Prima = Sablon.AdaugaColoana("C2", "Sold", "{C1}");
    Sablon.AdaugaColoana("C1", "Rulaj");
    Sablon.AdaugaLinie("02", "Datorii");
    Sablon.AdaugaLinie("01", "Active", "{02}");
    Sablon.AdaugaReferintaIncrucisata("01", "C1", "{NI/TOTAL@FT@}");

    // An item keeps its address while further items are added.
    EXPECT_EQ(&Prima, &Sablon.Coloane.Coloana(0));
    EXPECT_EQ(Sablon.Coloane.Coloana(1).Cod, "C1");
    EXPECT_EQ(Sablon.Coloane.Coloana(1).Formula, "");
    EXPECT_EQ(Sablon.Linii.Linie(1).Formula, "{02}");
    EXPECT_EQ(Sablon.ReferinteIncrucisate.Referinta(0).CodColoana, "C1");
    // Two rows were added, so 2 is the first index past the end; the column check below takes the
    // other end, -1. Both must throw rather than read outside the list.
    EXPECT_THROW(Sablon.Linii.Linie(2), std::out_of_range);
    EXPECT_THROW(Sablon.Coloane.Coloana(-1), std::out_of_range);

    // What a table reads of its template.
    const ISablonTabelDate& CaSablon = Sablon;
    EXPECT_EQ(CaSablon.NumarColoaneSablon(), 2);
    EXPECT_EQ(CaSablon.TitluColoanaSablon(0), "Sold");
    EXPECT_EQ(CaSablon.NumarLiniiSablon(), 2);
    EXPECT_EQ(CaSablon.CodLinieSablon(1), "01");
}

TEST(SablonTabelDate, TitluLinieLooksUpTheExactCode) {
    TSablonTabelDate Sablon;
    // The template itself accepts repeated codes and codes that differ only in letter case. They
    // are refused later, when a table is built from it.
    Sablon.AdaugaLinie("r1", "Primul");
    Sablon.AdaugaLinie("R1", "Al doilea");
    Sablon.AdaugaLinie("r1", "Repetat");
    const struct {
        const char* Cod;
        const char* Titlu;
    } Cazuri[] = {
        {"r1", "Primul"},    // the first of repeated codes
        {"R1", "Al doilea"}, // letter case counts
        {"r2", "r2"},        // no such line: the code itself
        {"", ""},
    };
    for (const auto& Caz : Cazuri)
        EXPECT_EQ(Sablon.TitluLinie(Caz.Cod), Caz.Titlu) << Caz.Cod;
}

TEST(TabelGUI, ColumnsAreAddedBeforeTheRows) {
    TTabelGUI Ecran;
    EXPECT_FALSE(Ecran.PrintPortrait);
    EXPECT_EQ(Ecran.AjustareFont, 0);
    EXPECT_EQ(Ecran.Coloane.Count(), 0);
    EXPECT_TRUE(Ecran.TitluMare.empty());

    // A row gets one text for each column present when it is added: none here, two for the row
    // added after both columns.
    TLinieTabelGui& FaraColoane = Ecran.AdaugaLinie();
    EXPECT_TRUE(FaraColoane.Texte.empty());

    TColoanaTabelGui& Denumire = Ecran.AdaugaColoana("Denumire", 300, TipColoanaText, "Indicatori", "");
    Ecran.AdaugaColoana("Sold", 90, TipColoanaSuma, "Valori", "Inceput");
    EXPECT_FALSE(Denumire.MaiMulteRanduri);
    // Set through the reference obtained before the second column was added and read back through
    // the list, which shows that both name the same column.
    Denumire.MaiMulteRanduri = true;
    EXPECT_TRUE(Ecran.Coloane.Coloana(0).MaiMulteRanduri);
    EXPECT_EQ(Ecran.Coloane.Coloana(1).Tip, TipColoanaSuma);
    EXPECT_EQ(Ecran.Coloane.Coloana(1).Latime, 90);
    EXPECT_EQ(Ecran.Coloane.Coloana(1).Umbrela2, "Inceput");

    TLinieTabelGui& Linie = Ecran.AdaugaLinie();
    Linie.Cod = "01";
    // Index 1 exists only because this row was added after the second column; the row made first
    // has no such slot.
    Linie.Texte[1] = "{01/C1@BILANT@.}";
    EXPECT_THAT(Ecran.Linii.Linie(1).Texte, ElementsAre("", "{01/C1@BILANT@.}"));
    // Lines made before a column keep their texts.
    EXPECT_TRUE(Ecran.Linii.Linie(0).Texte.empty());
    EXPECT_THROW(Ecran.Linii.Linie(2), std::out_of_range);
}

// One bank with unit 0001 and a template that tests fill in.
class CreareTabel : public ::testing::Test {
protected:
    void SetUp() override { Unitate_ = &AdaugaUnitate(Banca_, "0001", "Scoala"); }

    TTabelDate& Tabel(const std::string& Id, TUnitate* In = nullptr) {
        TTabelDate* Gasit = (In ? In : Unitate_)->Tabele().Cauta(Id);
        EXPECT_NE(Gasit, nullptr) << Id;
        return *Gasit;
    }
    TCelulaLa Celula(TTabelDate& Tabel, const std::string& Linie, const std::string& Coloana) {
        // IndexColoana gives the place in the table's sorted column list, not in the template, so
        // tests name cells by code and do not depend on the order in which the columns were added.
        return {*Tabel.Linii().Cauta(Linie), Tabel.IndexColoana(Coloana)};
    }
    void Scrie(TTabelDate& Tabel, const std::string& Linie, const std::string& Coloana, Currency Valoare) {
        Celula(Tabel, Linie, Coloana)->SetValoare(Valoare);
    }

    TBancaDeDate Banca_;
    TUnitate* Unitate_ = nullptr;
    // A table keeps the address of its template, as Sablon() shows, so this object must stay in
    // place while the tables built from it are in use.
    TSablonTabelDate Sablon_;
};

TEST_F(CreareTabel, StoredCellsInTheSortedOrderOfTheColumns) {
    Sablon_.AdaugaColoana("TOTAL", "Total");
    Sablon_.AdaugaColoana("c2", "Rulaj");
    Sablon_.AdaugaColoana("C1", "Sold");
    Sablon_.AdaugaLinie("r2", "Datorii");
    Sablon_.AdaugaLinie("01", "Active");
    // Cleared after the unit is set up, so that the flag checked below can only have been raised
    // by building the table.
    Banca_.SetModificat(false);

    Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, "Bilant");

    EXPECT_TRUE(Banca_.Modificat());
    TTabelDate& Bilant = Tabel("BILANT");
    EXPECT_EQ(Bilant.Id(), "BILANT");
    EXPECT_EQ(Bilant.Titlu, "Bilant");
    EXPECT_EQ(Bilant.Sablon(), &Sablon_);
    EXPECT_EQ(Bilant.Unitate(), Unitate_);
    // Sorting ignores letter case: by character codes "c2" would come after "TOTAL". The column
    // codes keep their spelling, while the row codes are upper-cased.
    EXPECT_THAT(Bilant.Coloane(), ElementsAre("C1", "c2", "TOTAL"));
    ASSERT_EQ(Bilant.Linii().Count(), 2);
    // Rows in template order, codes upper-cased.
    EXPECT_EQ(Bilant.Linii().Linie(0).Cod(), "R2");
    EXPECT_EQ(Bilant.Linii().Linie(0).Titlu(), "Datorii");
    EXPECT_EQ(Bilant.Linii().Linie(1).Cod(), "01");
    for (const TLinieDate& Linie : Bilant.Linii()) {
        ASSERT_EQ(Linie.NumarSloturi(), 3);
        EXPECT_THAT(ValoriLinie(Linie), ElementsAre(0, 0, 0));
        for (int C = 0; C < 3; ++C) {
            const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(Linie.CelulaPtr(C));
            ASSERT_NE(Stocata, nullptr);
            // Each stored cell must know its own slot and row, since it reads and writes the value
            // there; a wrong index would send a value to the neighbouring column.
            EXPECT_EQ(Stocata->Coloana(), C);
            EXPECT_EQ(Stocata->Linie(), &Linie);
        }
    }
    // A stored cell writes at its column's position of the sorted list.
    Scrie(Bilant, "01", "c2", Lei(7));
    EXPECT_THAT(ValoriLinie(*Bilant.Linii().Cauta("01")), ElementsAre(0, Lei(7), 0));
}

TEST_F(CreareTabel, AnExistingTableStaysUntouched) {
    Sablon_.AdaugaColoana("C1", "Sold");
    Sablon_.AdaugaLinie("01", "Active");
    Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, "Bilant");
    TTabelDate* Primul = &Tabel("BILANT");
    Scrie(*Primul, "01", "C1", Lei(5));
    // The write above may have raised the flag, so it is cleared before checking that a repeated
    // build does not mark the bank as changed.
    Banca_.SetModificat(false);

    // A template with another column and no rows: had it been applied, the title, the template
    // pointer or the value 5 in 01/C1 would show it. The id is tried in both letter cases because
    // tables are found without regard to case.
    TSablonTabelDate Altul;
    Altul.AdaugaColoana("X", "Alta");
    for (const char* Id : {"BILANT", "bilant"}) {
        Unitate_->AdaugaTabelDinSablon(Id, Altul, "Alt titlu");
        EXPECT_EQ(Unitate_->Tabele().Count(), 1) << Id;
        EXPECT_EQ(&Tabel("BILANT"), Primul) << Id;
        EXPECT_FALSE(Banca_.Modificat()) << Id;
    }
    EXPECT_EQ(Primul->Titlu, "Bilant");
    EXPECT_EQ(Primul->Sablon(), &Sablon_);
    EXPECT_EQ(Celula(*Primul, "01", "C1")->Valoare(), Lei(5));
}

TEST_F(CreareTabel, ARepeatedRowLeavesNoTable) {
    Sablon_.AdaugaColoana("C1", "Sold");
    Sablon_.AdaugaLinie("01", "Active");
    Sablon_.AdaugaLinie("r1", "Pasive");
    // Distinct in the template, but the same code once the table upper-cases its rows, hence R1 in
    // the message. This failure leaves no table in the unit, unlike an error in a cross reference,
    // which comes after the table is in place.
    Sablon_.AdaugaLinie("R1", "Repetat");
    EXPECT_THAT([&] { Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, ""); },
                ThrowsMessage<std::runtime_error>("Tabelul include deja o linie cu codul R1"));
    EXPECT_EQ(Unitate_->Tabele().Count(), 0);
}

TEST(CreareTabelFaraBanca, IsRefused) {
    TUnitate Unitate;
    TSablonTabelDate Sablon;
    // A unit needs a bank before it can build tables. Even an empty template is refused, and the
    // unit's list stays empty.
    EXPECT_THROW(Unitate.AdaugaTabelDinSablon("T", Sablon, ""), std::logic_error);
    EXPECT_EQ(Unitate.Tabele().Count(), 0);
}

// BILANT: columns C1, C2 and TOTAL = {c1}+{c2}; rows 01, 02 and 03 = {01}+{02}.
class TabelCuFormule : public CreareTabel {
protected:
    void SetUp() override {
        // Creates the unit first. The template is only filled here, not built, so each test can
        // still add rows or cross references before calling AdaugaTabelDinSablon.
        CreareTabel::SetUp();
        Sablon_.AdaugaColoana("C2", "Rulaj");
        Sablon_.AdaugaColoana("TOTAL", "Total coloane", "{c1}+{c2}");
        Sablon_.AdaugaColoana("C1", "Sold");
        Sablon_.AdaugaLinie("01", "Active");
        Sablon_.AdaugaLinie("02", "Datorii");
        Sablon_.AdaugaLinie("03", "Total linii", "{01}+{02}");
    }
};

TEST_F(TabelCuFormule, RowAndColumnFormulas) {
    Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, "Bilant");
    TTabelDate& Bilant = Tabel("BILANT");

    // The line formula, completed for each column.
    EXPECT_THAT(TermeniSuma(Celula(Bilant, "03", "C1")), ElementsAre("01/C1@BILANT@0001", "02/C1@BILANT@0001"));
    EXPECT_THAT(TermeniSuma(Celula(Bilant, "03", "C2")), ElementsAre("01/C2@BILANT@0001", "02/C2@BILANT@0001"));
    EXPECT_EQ(Celula(Bilant, "03", "C1")->Descriere(), "Suma: BILANT.Total linii");
    // The column formula, completed for each row; it also takes the shared cell.
    for (const char* Linie : {"01", "02", "03"})
        EXPECT_THAT(TermeniSuma(Celula(Bilant, Linie, "TOTAL")),
                    ElementsAre(std::string(Linie) + "/C1@BILANT@0001", std::string(Linie) + "/C2@BILANT@0001"))
            << Linie;
    // Both formulas claim 03/TOTAL and the column formula wins: the cell adds 03/C1 and 03/C2, not
    // 01/TOTAL and 02/TOTAL. Its description carries the column's title, while a line formula's
    // carries the table id and the row's title.
    EXPECT_EQ(Celula(Bilant, "03", "TOTAL")->Descriere(), "Suma: Total coloane");
    EXPECT_TRUE(Celula(Bilant, "01", "C1")->EsteCelulaStocata());
    EXPECT_FALSE(Celula(Bilant, "03", "C1")->EsteCelulaStocata());
}

TEST_F(TabelCuFormule, TotalsReadTheLatestValues) {
    Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, "Bilant");
    TTabelDate& Bilant = Tabel("BILANT");
    Scrie(Bilant, "01", "C1", Lei(1));
    Scrie(Bilant, "01", "C2", Lei(2));
    Scrie(Bilant, "02", "C1", Lei(10));
    Scrie(Bilant, "02", "C2", Lei(20));
    // A value left under a replaced cell stays in the row but is not what the cell reads.
    Bilant.Linii().Cauta("03")->SetValoareDirect(Bilant.IndexColoana("C1"), Lei(999));

    // Before the change, 03/C1 is 1+10=11, 03/C2 is 2+20=22 and 03/TOTAL is 11+22=33. With 5 in
    // 01/C1 they become 15, 22 and 37, and 01/TOTAL goes from 3 to 7. The same table of cases
    // serves both passes, so a total that kept its first result would fail the second.
    const struct {
        const char* Linie;
        const char* Coloana;
        std::int64_t Inainte;
        std::int64_t Dupa; // after 01/C1 becomes 5
    } Cazuri[] = {
        {"03", "C1", 11, 15},                             // line formula over stored cells
        {"03", "C2", 22, 22},    {"01", "TOTAL", 3, 7},   // column formula over stored cells
        {"02", "TOTAL", 30, 30}, {"03", "TOTAL", 33, 37}, // column formula over line formulas
    };
    for (const auto& Caz : Cazuri)
        EXPECT_EQ(Celula(Bilant, Caz.Linie, Caz.Coloana)->Valoare(), Lei(Caz.Inainte))
            << Caz.Linie << "/" << Caz.Coloana;
    Scrie(Bilant, "01", "C1", Lei(5));
    for (const auto& Caz : Cazuri)
        EXPECT_EQ(Celula(Bilant, Caz.Linie, Caz.Coloana)->Valoare(), Lei(Caz.Dupa)) << Caz.Linie << "/" << Caz.Coloana;
    // Asking the row for its value bypasses the cell placed there: the slot still holds 999 while
    // the cell at 03/C1 reads 15.
    EXPECT_EQ(Bilant.Linii().Cauta("03")->Valoare(Bilant.IndexColoana("C1")), Lei(999));
}

TEST_F(TabelCuFormule, AStarredRowAddsTheRowsFound) {
    Sablon_.AdaugaLinie("11", "Din care 1");
    Sablon_.AdaugaLinie("12", "Din care 2");
    Sablon_.AdaugaLinie("20", "Total 1", "{1*}");
    Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, "");
    TTabelDate& Bilant = Tabel("BILANT");
    Scrie(Bilant, "11", "C2", Lei(4));
    Scrie(Bilant, "12", "C2", Lei(6));
    // Row 01 contains a 1 but does not start with it, so {1*} must leave its 100 out: the total is
    // 4+6=10.
    Scrie(Bilant, "01", "C2", Lei(100));
    EXPECT_EQ(Celula(Bilant, "20", "C2")->Valoare(), Lei(10));
}

// The template is shared by the tables of every unit; cross references are completed
// with each unit's own code.
TEST_F(TabelCuFormule, ACrossReferenceReadsTheTableOfItsUnit) {
    TSablonTabelDate SablonFT;
    SablonFT.AdaugaColoana("TOTAL", "Total");
    SablonFT.AdaugaLinie("NI", "Intrari");
    // The part after the last @ is left blank for the unit. Building the table fills it in, giving
    // NI/TOTAL@FT@0001 in one unit and NI/TOTAL@FT@0002 in the other.
    Sablon_.AdaugaReferintaIncrucisata("03", "C1", "{NI/TOTAL@FT@}");
    Sablon_.AdaugaReferintaIncrucisata("02", "TOTAL", "{NI/TOTAL@FT@}-{01/TOTAL@BILANT@}");

    TUnitate* Doua = &AdaugaUnitate(Banca_, "0002", "Primaria");
    for (TUnitate* U : {Unitate_, Doua}) {
        // FT has to exist before BILANT is built, because the cross references are compiled during
        // the build and a missing table makes it throw.
        U->AdaugaTabelDinSablon("FT", SablonFT, "");
        U->AdaugaTabelDinSablon("BILANT", Sablon_, "");
    }
    // Different amounts in the two units, so that a reference completed with the wrong unit code
    // would read a visibly wrong value.
    for (const auto& [U, Valoare] : {std::pair{Unitate_, 40}, std::pair{Doua, 70}})
        Scrie(Tabel("FT", U), "NI", "TOTAL", Lei(Valoare));
    Scrie(Tabel("BILANT"), "01", "C1", Lei(1));
    Scrie(Tabel("BILANT"), "01", "C2", Lei(2));

    TTabelDate& Bilant = Tabel("BILANT");
    // The cross reference replaces the line formula's cell.
    EXPECT_EQ(Celula(Bilant, "03", "C1")->Valoare(), Lei(40));
    EXPECT_EQ(Celula(Tabel("BILANT", Doua), "03", "C1")->Valoare(), Lei(70));
    EXPECT_EQ(Celula(Bilant, "03", "C1")->TextReferinta(), "NI/TOTAL@FT@0001");
    // ... and the column formula's.
    EXPECT_EQ(Celula(Bilant, "02", "TOTAL")->Valoare(), Lei(37));
    EXPECT_EQ(Celula(Bilant, "02", "TOTAL")->Descriere(), "Suma: Datorii::TOTAL");
    EXPECT_THAT(TermeniSuma(Celula(Tabel("BILANT", Doua), "02", "TOTAL")),
                ElementsAre("NI/TOTAL@FT@0002", "01/TOTAL@BILANT@0002"));
}

// Whether the user may write into a cell, asked of every kind a screen or a formula holds:
// only a stored value takes it, as the cell its row hands out or through a reference to its
// position; no position a formula of the table took, no computed cell, and nothing while
// the rounding pass holds the values.
TEST_F(TabelCuFormule, OnlyAStoredValueTakesWhatTheUserTypes) {
    TSablonTabelDate SablonFT;
    SablonFT.AdaugaColoana("TOTAL", "Total");
    SablonFT.AdaugaLinie("NI", "Intrari");
    Sablon_.AdaugaReferintaIncrucisata("02", "C1", "{NI/TOTAL@FT@}");
    Unitate_->AdaugaTabelDinSablon("FT", SablonFT, "");
    Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, "Bilant");
    TTabelDate& Bilant = Tabel("BILANT");
    const auto Compileaza = [&](const std::string& Text) { return Banca_.CompileazaExpresie(Text, Text, false); };
    // Makes a new stored-cell object for a position without placing it in the row. It can
    // therefore stand for a position whose row holds another cell, and such an object must not be
    // editable.
    const auto Stocata = [&](const char* Linie, const char* Coloana) -> PCelulaDate {
        return std::make_shared<TCelulaDateBazaImp>(Bilant.Linii().Cauta(Linie), Bilant.IndexColoana(Coloana));
    };

    // The last field is the expected answer outside rounding. The two results for 02/C1 differ on
    // purpose: its own cell is a reference leading straight to a stored value in FT, while a
    // reference to 02/C1 reaches a position that no longer holds a stored cell.
    const struct {
        const char* Fel;
        PCelulaDate Celula;
        bool Editabila;
    } Cazuri[] = {
        {"the stored cell its row hands out", Celula(Bilant, "01", "C1"), true},
        {"a reference to a stored value", Compileaza("{01/C2@BILANT@0001}"), true},
        {"a reference to a stored value of another table", Compileaza("{NI/TOTAL@FT@0001}"), true},
        {"a second stored-cell object of a stored position", Stocata("01", "C1"), false},
        {"a stored-cell object of a position a formula took", Stocata("03", "C1"), false},
        {"a reference to a line formula's position", Compileaza("{03/C1@BILANT@0001}"), false},
        {"a reference to a column formula's position", Compileaza("{01/TOTAL@BILANT@0001}"), false},
        {"a reference to a cross reference's position", Compileaza("{02/C1@BILANT@0001}"), false},
        {"the line formula's sum", Celula(Bilant, "03", "C2"), false},
        // What the position holds is a reference to the other table's stored value.
        {"the cross reference's own cell", Celula(Bilant, "02", "C1"), true},
        {"a reference matching several positions", Compileaza("{0*/C2@BILANT@0001}"), false},
        {"a reference matching one position through a wildcard", Compileaza("{01/C*2@BILANT@0001}"), false},
        {"a constant", Compileaza("5"), false},
        {"a text", Compileaza("'abc'"), false},
        {"a minus over a stored value", Compileaza("-{01/C1@BILANT@0001}"), false},
        {"a product", Compileaza("{01/C1@BILANT@0001}*2"), false},
        {"a sum", Compileaza("{01/C1@BILANT@0001}+{01/C2@BILANT@0001}"), false},
        {"a function", Compileaza("sold_debitor({01/C1@BILANT@0001},{01/C2@BILANT@0001})"), false},
    };
    for (const auto& Caz : Cazuri) {
        // Stops the test if an expression gave no cell. This loop runs before the rounding switch
        // is turned on, so leaving here cannot leave the switch set.
        ASSERT_NE(Caz.Celula, nullptr) << Caz.Fel;
        EXPECT_EQ(Caz.Celula->EsteEditabila(), Caz.Editabila) << Caz.Fel;
    }
    // A switch shared by all cells, not a property of one. It must be turned off again below, or
    // the last check of this test and the tests after it would find nothing editable.
    ModRotunjire() = true;
    for (const auto& Caz : Cazuri)
        EXPECT_FALSE(Caz.Celula->EsteEditabila()) << "while rounding: " << Caz.Fel;
    ModRotunjire() = false;

    // A position given back its stored value takes the user's values again.
    const PCelulaDate Referinta = Compileaza("{03/C1@BILANT@0001}");
    // Referinta was compiled while the line formula held 03/C1, and it is not compiled again after
    // the swap. It must therefore look at the cell now in the position each time it is asked, not
    // remember the one it first found.
    Bilant.Linii().Cauta("03")->InlocuiesteCelula(Bilant.IndexColoana("C1"), Stocata("03", "C1"));
    EXPECT_TRUE(Referinta->EsteEditabila());
}

TEST_F(TabelCuFormule, AReferenceToAMissingTableLeavesTheTableWithWhatIsCompiledAlready) {
    // No FT table is built here, so compiling this reference throws. By then the table is already
    // in the unit and its line and column formulas are placed.
    Sablon_.AdaugaReferintaIncrucisata("01", "C1", "{NI/TOTAL@FT@}");
    Banca_.SetModificat(false);
    EXPECT_THAT([&] { Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, ""); },
                ThrowsMessage<std::exception>(HasSubstr("Nu exista tabelul: ft")));
    TTabelDate& Bilant = Tabel("BILANT");
    EXPECT_TRUE(Banca_.Modificat());
    // The line formula and the column formula are in place, while the target of the failed
    // reference, 01/C1, still has its stored cell.
    EXPECT_FALSE(Celula(Bilant, "03", "C1")->EsteCelulaStocata());
    EXPECT_FALSE(Celula(Bilant, "01", "TOTAL")->EsteCelulaStocata());
    EXPECT_TRUE(Celula(Bilant, "01", "C1")->EsteCelulaStocata());
    // The table is there, so the next configuration leaves it as it is.
    EXPECT_NO_THROW(Unitate_->AdaugaTabelDinSablon("BILANT", Sablon_, ""));
}

// The first two cases name a target the table lacks, the third has a valid target but reads a
// missing row, and the fourth ends in an operator with no operand.
TEST_F(TabelCuFormule, TemplateErrorsLeaveNothingPlaced) {
    const struct {
        const char* Nume;
        const char* Linie;
        const char* Coloana;
        const char* Formula;
        const char* Mesaj;
    } Cazuri[] = {
        {"linie absenta din tabel", "99", "C1", "{01/C1@BILANT@}", "Tabelul BILANT nu are celula 99/C1"},
        {"coloana absenta din tabel", "01", "C9", "{01/C1@BILANT@}", "Tabelul BILANT nu are celula 01/C9"},
        {"referinta catre o linie absenta", "01", "C1", "{99/C1@BILANT@}", "Nu exista linia"},
        {"formula gresita", "01", "C1", "{01/C1@BILANT@}+", ""},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Nume);
        // A new bank for each case: the failed build leaves BILANT behind, and in a shared unit
        // the next build would find it and return without trying the formula.
        TBancaDeDate Alta;
        TUnitate& U = AdaugaUnitate(Alta, "0001");
        TSablonTabelDate Gresit;
        Gresit.AdaugaColoana("C1", "Sold");
        Gresit.AdaugaLinie("01", "Active");
        Gresit.AdaugaReferintaIncrucisata(Caz.Linie, Caz.Coloana, Caz.Formula);
        EXPECT_THAT([&] { U.AdaugaTabelDinSablon("BILANT", Gresit, ""); },
                    ThrowsMessage<std::exception>(HasSubstr(Caz.Mesaj)));
        // The table itself stays after the error; the count must be checked before its only cell
        // is read below.
        ASSERT_EQ(U.Tabele().Count(), 1);
        // Nothing placed: the only cell is still the stored one.
        EXPECT_TRUE(U.Tabele().Tabel(0).Linii().Linie(0).Celula(0)->EsteCelulaStocata());
    }
}

} // namespace kpv

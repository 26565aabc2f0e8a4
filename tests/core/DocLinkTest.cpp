/*
 * Tests the link objects and the list of named functions each one carries, from registering and
 * finding a function to calling it. The DataReff tests follow a whole call: the argument becomes
 * formula text, the formula is evaluated against a small bank of two units, and the amount comes
 * back through an output parameter. Amounts are Currency integers with four implied decimals, so
 * 50000 means 5. The bank is shared, so the fixture resets it before and after each test.
 */
#include "tests/core/BancaDeTest.h"

#include "core/doclink/TDXBLink.h"
#include "core/doclink/TDXBLink_CE_C.h"
#include "core/doclink/TDXBLink_CE_V.h"
#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace kpv {

namespace {

TEST(DXBLink, NamesOfTheLinks) {
    TDXBLink Simplu;
    // CuTitlu returns the link itself, so calls can be chained, and the title does not become part
    // of the name.
    EXPECT_EQ(&Simplu.CuTitlu("Bilant"), &Simplu);
    EXPECT_EQ(Simplu.Nume(), "");

    TDXBLink_CE_C Cheltuieli("01");
    EXPECT_EQ(Cheltuieli.CuTitlu("Cont de executie cheltuieli").Nume(), "CE C 01");
    EXPECT_EQ(Cheltuieli.Cod(), "01");
    const TDXBLink_CE_V Venituri("02");
    EXPECT_EQ(Venituri.Nume(), "CE V 02");
    EXPECT_EQ(Venituri.Cod(), "02");

    // The casts give both pointers one type, without which the braced list has no common element
    // type. Both links already hold data_reff at index 0 without any registration.
    for (const TDXBLink* link : {static_cast<const TDXBLink*>(&Simplu), static_cast<const TDXBLink*>(&Venituri)}) {
        ASSERT_EQ(link->Functii().Numar(), 1);
        EXPECT_EQ(link->Functii().Functie(0).Nume, "data_reff");
        EXPECT_EQ(link->Functii().Functie(0).Ajutor,
                  "Acces direct la motorul de date din interiorul programului de dare de seama; Parametrul trebuie "
                  "sa fie o expresie utilizabila intern in KPV.");
    }
}

TEST(DXBLink, FunctionsAreStoredAndFoundInLowerCase) {
    TDXBLink Link;
    int Chemata = 0;
    // The new function lands at index 1, after data_reff. Its name is lowered while its help text
    // keeps its capitals.
    Link.Functii().Adauga("LN_Cod", "Ajutor Cu Majuscule", [&](const std::vector<TValoareDXB>&, Currency& Rezultat) {
        ++Chemata;
        Rezultat = 7;
    });
    ASSERT_EQ(Link.Functii().Numar(), 2);
    EXPECT_EQ(Link.Functii().Functie(1).Nume, "ln_cod");
    EXPECT_EQ(Link.Functii().Functie(1).Ajutor, "Ajutor Cu Majuscule");

    // The lookup ignores case and surrounding spaces but needs the whole name, so "ln" finds
    // nothing.
    const TFunctieDisponibila* Gasita = Link.Functii().Cauta(" LN_COD ");
    ASSERT_NE(Gasita, nullptr);
    Currency R = 0;
    Gasita->Procedura({}, R);
    EXPECT_EQ(R, 7);
    EXPECT_EQ(Chemata, 1);
    EXPECT_EQ(Link.Functii().Cauta("ln"), nullptr);
    EXPECT_THROW(Link.Functii().Functie(2), std::out_of_range);
}

// Trailing zeros after the comma are dropped and thousands are not grouped: 123450 is 12,3450 and
// prints as 12,345. Text values pass through unchanged.
TEST(DXBLink, AmountsAsText) {
    const struct {
        TValoareDXB Valoare;
        std::string Text;
    } Cazuri[] = {
        {Currency{50000}, "5"},
        {Currency{0}, "0"},
        {Currency{-15000}, "-1,5"},
        {Currency{1}, "0,0001"},
        {Currency{123450}, "12,345"},
        {std::numeric_limits<Currency>::min(), "-922337203685477,5808"},
        {std::string("{01/1@bilant@.}"), "{01/1@bilant@.}"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Text);
        EXPECT_EQ(ValoareDXBCaText(Caz.Valoare), Caz.Text);
    }
}

// data_reff reads the current statement's bank.
class DataReff : public ::testing::Test {
protected:
    void SetUp() override {
        TBancaDeDate& Banca = ReseteazaBancaDeDate();
        TUnitate& Unu = AdaugaUnitate(Banca, "0001");
        CreeazaTabel(Unu, "BILANT", Sablon_);
        CreeazaTabel(AdaugaUnitate(Banca, "0002"), "BILANT", Sablon_);
        // Unu is still used after the second unit has been added, so the bank must not move its
        // units when it grows.
        Banca.SetUnitateCurenta(&Unu);
        // Index 0 is the column named "1" in the formulas. The two units hold different amounts,
        // which shows whether a formula read the current unit or all of them.
        Unu.Tabele().Cauta("BILANT")->Linii().Cauta("01")->SetValoareDirect(0, 12345);
        Banca.Unitati().Cauta("0002")->Tabele().Cauta("BILANT")->Linii().Cauta("01")->SetValoareDirect(0, 99);
    }
    void TearDown() override { ReseteazaBancaDeDate(); }

    Currency Apeleaza(const TDXBLink& Link, std::vector<TValoareDXB> Argumente) {
        Currency Rezultat = 0;
        Link.Functii().Cauta("data_reff")->Procedura(Argumente, Rezultat);
        return Rezultat;
    }

    // TearDown resets the bank while this member is still alive, so the tables built from the
    // template do not outlive it.
    TSablonDeTest Sablon_{{{"1", "Sold"}, {"2", "Rulaj"}}, {{"01", "Active"}, {"02", "Datorii"}}};
    TDXBLink_CE_C Link_{"01"};
};

// A reference reads as row/column@table@unit, where "." is the current unit and "*" takes them
// all, giving 12345 + 99. A "*" as column sums the row: (12345 + 0) * 2 = 24690. sold_debitor(10,
// 3) yields 7, stored as 70000. The extra second argument has no effect.
TEST_F(DataReff, ReadsTheStatementThroughTheCompiler) {
    const struct {
        TValoareDXB Argument;
        Currency Asteptat;
    } Cazuri[] = {
        {std::string("{01/1@BILANT@.}"), 12345},
        {std::string("{01/1@bilant@*}"), 12345 + 99},
        {std::string("{99/1@bilant@.}"), 0},   // tolerant: a missing row reads 0
        {std::string("{01/1@nuexista@.}"), 0}, // and so does a missing table
        {std::string("{01/*@bilant@.}*2"), 24690},
        {std::string("sold_debitor(10, 3)"), 70000},
        {Currency{50000}, 50000}, // the amount 5, as the formula "5"
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(ValoareDXBCaText(Caz.Argument));
        EXPECT_EQ(Apeleaza(Link_, {Caz.Argument, std::string("ignorat")}), Caz.Asteptat);
    }
}

// Tolerance ends at rows and tables: a missing column or unit is an error, and its message reaches
// the caller word for word.
TEST_F(DataReff, ErrorsReachTheCaller) {
    const struct {
        std::vector<TValoareDXB> Argumente;
        std::string Mesaj;
    } Cazuri[] = {
        {{}, "Functia \"data_reff\" are nevoie de 1 argument"},
        {{std::string("{01/1@bilant@0009}")}, "Nu exista unitatea 0009"},
        {{std::string("{01/9@bilant@.}")}, "Coloana 9 nu exista"},
        {{std::string("1/0")}, "Floating point division by zero"},
        {{std::string("")}, "EOF"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Mesaj);
        EXPECT_EQ(MesajulErorii([&] { Apeleaza(Link_, Caz.Argumente); }), Caz.Mesaj);
    }
}

} // namespace

} // namespace kpv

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

TEST(DXBLink, NamesOfTheLinks)
{
    TDXBLink simplu;
    EXPECT_EQ(&simplu.CuTitlu("Bilant"), &simplu);
    EXPECT_EQ(simplu.Nume(), "");

    TDXBLink_CE_C cheltuieli("01");
    EXPECT_EQ(cheltuieli.CuTitlu("Cont de executie cheltuieli").Nume(), "CE C 01");
    EXPECT_EQ(cheltuieli.Cod(), "01");
    const TDXBLink_CE_V venituri("02");
    EXPECT_EQ(venituri.Nume(), "CE V 02");
    EXPECT_EQ(venituri.Cod(), "02");

    for (const TDXBLink* link : {static_cast<const TDXBLink*>(&simplu), static_cast<const TDXBLink*>(&venituri)}) {
        ASSERT_EQ(link->Functii().Numar(), 1);
        EXPECT_EQ(link->Functii().Functie(0).Nume, "data_reff");
        EXPECT_EQ(link->Functii().Functie(0).Ajutor,
                  "Acces direct la motorul de date din interiorul programului de dare de seama; Parametrul trebuie "
                  "sa fie o expresie utilizabila intern in KPV.");
    }
}

TEST(DXBLink, FunctionsAreStoredAndFoundInLowerCase)
{
    TDXBLink link;
    int chemata = 0;
    link.Functii().Adauga("LN_Cod", "Ajutor Cu Majuscule", [&](const std::vector<TValoareDXB>&, Currency& Rezultat) {
        ++chemata;
        Rezultat = 7;
    });
    ASSERT_EQ(link.Functii().Numar(), 2);
    EXPECT_EQ(link.Functii().Functie(1).Nume, "ln_cod");
    EXPECT_EQ(link.Functii().Functie(1).Ajutor, "Ajutor Cu Majuscule");

    const TFunctieDisponibila* gasita = link.Functii().Cauta(" LN_COD ");
    ASSERT_NE(gasita, nullptr);
    Currency rezultat = 0;
    gasita->Procedura({}, rezultat);
    EXPECT_EQ(rezultat, 7);
    EXPECT_EQ(chemata, 1);
    EXPECT_EQ(link.Functii().Cauta("ln"), nullptr);
    EXPECT_THROW(link.Functii().Functie(2), std::out_of_range);
}

TEST(DXBLink, AmountsAsText)
{
    const struct {
        TValoareDXB Valoare;
        std::string Text;
    } cazuri[] = {
        {Currency{50000}, "5"},
        {Currency{0}, "0"},
        {Currency{-15000}, "-1,5"},
        {Currency{1}, "0,0001"},
        {Currency{123450}, "12,345"},
        {std::numeric_limits<Currency>::min(), "-922337203685477,5808"},
        {std::string("{01/1@bilant@.}"), "{01/1@bilant@.}"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Text);
        EXPECT_EQ(ValoareDXBCaText(caz.Valoare), caz.Text);
    }
}

// data_reff reads the current statement's bank.
class DataReff : public ::testing::Test {
protected:
    void SetUp() override {
        TBancaDeDate& banca = ReseteazaBancaDeDate();
        TUnitate& unu = AdaugaUnitate(banca, "0001");
        CreeazaTabel(unu, "BILANT", Sablon);
        CreeazaTabel(AdaugaUnitate(banca, "0002"), "BILANT", Sablon);
        banca.SetUnitateCurenta(&unu);
        unu.Tabele().Cauta("BILANT")->Linii().Cauta("01")->SetValoareDirect(0, 12345);
        banca.Unitati().Cauta("0002")->Tabele().Cauta("BILANT")->Linii().Cauta("01")->SetValoareDirect(0, 99);
    }
    void TearDown() override { ReseteazaBancaDeDate(); }

    Currency Apeleaza(const TDXBLink& Link, std::vector<TValoareDXB> Argumente) {
        Currency rezultat = 0;
        Link.Functii().Cauta("data_reff")->Procedura(Argumente, rezultat);
        return rezultat;
    }

    TSablonDeTest Sablon{{{"1", "Sold"}, {"2", "Rulaj"}}, {{"01", "Active"}, {"02", "Datorii"}}};
    TDXBLink_CE_C Link{"01"};
};

TEST_F(DataReff, ReadsTheStatementThroughTheCompiler)
{
    const struct {
        TValoareDXB Argument;
        Currency Asteptat;
    } cazuri[] = {
        {std::string("{01/1@BILANT@.}"), 12345},
        {std::string("{01/1@bilant@*}"), 12345 + 99},
        {std::string("{99/1@bilant@.}"), 0},      // tolerant: a missing row reads 0
        {std::string("{01/1@nuexista@.}"), 0},    // and so does a missing table
        {std::string("{01/*@bilant@.}*2"), 24690},
        {std::string("sold_debitor(10, 3)"), 70000},
        {Currency{50000}, 50000},                 // the amount 5, as the formula "5"
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(ValoareDXBCaText(caz.Argument));
        EXPECT_EQ(Apeleaza(Link, {caz.Argument, std::string("ignorat")}), caz.Asteptat);
    }
}

TEST_F(DataReff, ErrorsReachTheCaller)
{
    const struct {
        std::vector<TValoareDXB> Argumente;
        std::string Mesaj;
    } cazuri[] = {
        {{}, "Functia \"data_reff\" are nevoie de 1 argument"},
        {{std::string("{01/1@bilant@0009}")}, "Nu exista unitatea 0009"},
        {{std::string("{01/9@bilant@.}")}, "Coloana 9 nu exista"},
        {{std::string("1/0")}, "Floating point division by zero"},
        {{std::string("")}, "EOF"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Mesaj);
        EXPECT_EQ(MesajulErorii([&] { Apeleaza(Link, caz.Argumente); }), caz.Mesaj);
    }
}

} // namespace

} // namespace kpv

// The unit dialogs: the free editor and the pick of a listed unit by fiscal code.
#include "ui/units/TAdaugaUnitateFiltrat.h"
#include "ui/units/TEdUnitate.h"
#include "ui/units/UnitateNoua.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "tests/ui/MesajeDeTest.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace kpv {

namespace {

// Compared whole with the text the dialog shows, line breaks included, so any change of wording
// has to be made here as well.
const std::string Negasit =
    "Codul fiscal introdus nu apare in lista interna cu codurile fiscale valide. Va rugam corectati codul fiscal "
    "introdus.\r\nDaca codul fical introdus este corect va rugam luati legatura cu ordonatorul principal de credite "
    "pentru a remedia aceasta situatie.";
const std::string Duplicat =
    "Exista deja o unitate inregistrata cu acest cod fiscal.\r\nVa rugam introduceti un alt cod fiscal!";

// DinUnitate fills the editors from a unit and InUnitate writes them into one. The test goes there
// and back through two different units, with one edit between.
TEST(EdUnitate, CarriesTheEightTextsOfAUnit) {
    TEdUnitate Dialog;
    EXPECT_EQ(Dialog.windowTitle(), "Unitate");
    QStringList Etichete;
    // The labels are gathered from the whole dialog and only looked up by text, so their order and
    // any further labels do not matter.
    for (const QLabel* L : Dialog.findChildren<QLabel*>())
        Etichete << L->text();
    for (const char* Text : {"Denumirea unitatii:", "Codul fiscal:", "Codul CAEN:", "Despre unitate",
                             "Antetul documentelor (3 linii)", "Semnaturi:", "Nume director:", "Nume contabil sef:"})
        EXPECT_TRUE(Etichete.contains(QString::fromLatin1(Text))) << Text;
    EXPECT_EQ(Dialog.Ok()->text(), "Ok");
    EXPECT_TRUE(Dialog.Ok()->isDefault());
    EXPECT_EQ(Dialog.Renunt()->text(), "Renunt");

    TUnitate Unitate;
    Unitate.Denumire = "Scoala 5";
    Unitate.CodFiscal = "4221";
    Unitate.CodCAEN = "8010";
    Unitate.Antet1 = "Primaria";
    Unitate.Antet2 = "Judetul";
    Unitate.Antet3 = "Strada";
    Unitate.Director = "D";
    Unitate.SefFinanciar = "C";
    Dialog.DinUnitate(Unitate);
    EXPECT_EQ(Dialog.Edit3()->text(), "8010");
    EXPECT_EQ(Dialog.Edit6()->text(), "Strada");
    Dialog.Edit5()->setText("Alt judet");
    // A second, blank unit: what it holds after InUnitate can only have come from the editors.
    // Antet2 arrives as the edited "Alt judet", the untouched texts as they were in the first
    // unit.
    TUnitate Copia;
    Dialog.InUnitate(Copia);
    EXPECT_EQ(Copia.Denumire, "Scoala 5");
    EXPECT_EQ(Copia.Antet2, "Alt judet");
    EXPECT_EQ(Copia.SefFinanciar, "C");
}

class AdaugaFiltrat : public ::testing::Test {
protected:
    // Puts a unit in the bank without the dialog, so a test can choose both codes. The bank takes
    // ownership.
    TUnitate& Adauga(const std::string& Cod, const std::string& CodFiscal) {
        auto U = std::make_unique<TUnitate>(&Banca_);
        U->SetCod(Cod);
        U->CodFiscal = CodFiscal;
        return Banca_.Unitati().Adauga(std::move(U));
    }
    // Types Cod and presses "Ok"; whether the dialog accepted.
    bool Alege(const QString& Cod) {
        // The tests press "Ok" several times on the same dialog. Without setResult(0) an Accepted
        // left by an earlier pick would make a refused one look accepted.
        Dialog_.Edit1()->setText(Cod);
        Dialog_.setResult(0);
        Dialog_.RzBitBtn1()->click();
        return Dialog_.result() == QDialog::Accepted;
    }

    // Each usable line is a fiscal code, a tab and a name. The others are here for the edge cases:
    // "222" stands twice with different names, and one line has no tab.
    std::vector<std::string> Lista_{"111\tScoala 1", "222\tGradinita veche", "fara tab 333", "222\tGradinita 2",
                                    "RO444\tLiceul"};
    TBancaDeDate Banca_;
    TMesajeDeTest Mesaje_;
    int Refresuri_ = 0;
    // Declared last because its initializer takes the three objects above it, and members are
    // built in order of declaration. The callback counts the refreshes the dialog asks for.
    TAdaugaUnitateFiltrat Dialog_{Lista_, Banca_, Mesaje_, [this] { ++Refresuri_; }};
};

// The typed code must equal the whole text before a line's tab: no trimming ("111 "), no ignoring
// of case ("ro444"), no prefix ("11"). The line without a tab cannot be picked, by its digits or
// by its full text.
TEST_F(AdaugaFiltrat, CodesThatAreNotListedAreRefused) {
    EXPECT_EQ(Dialog_.windowTitle(), "Adauga unitate");
    for (const char* Cod : {"", "111 ", " 111", "ro444", "333", "fara tab 333", "11"}) {
        Mesaje_.Primite.clear();
        EXPECT_FALSE(Alege(QString::fromLatin1(Cod))) << Cod;
        ASSERT_EQ(Mesaje_.Primite.size(), 1u) << Cod;
        EXPECT_EQ(Mesaje_.Primite[0].Text, Negasit);
        EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Warning);
    }
    // A refused code changes nothing in the bank and asks for no refresh.
    EXPECT_EQ(Banca_.Unitati().Count(), 0);
    EXPECT_EQ(Refresuri_, 0);
}

TEST_F(AdaugaFiltrat, TheLastMatchingLineGivesTheUnitWithTheFirstFreeCode) {
    // Codes 0000, 0002 and 0003 are taken, so the new unit fills the gap at 0001. The fiscal code
    // 999 is not in the list, yet its unit still takes up a code.
    Adauga("0000", "999"); // added earlier with the free editor
    Adauga("0002", "");
    TUnitate* Curenta = &Adauga("0003", "");
    Banca_.SetUnitateCurenta(Curenta);

    EXPECT_TRUE(Alege("222"));
    ASSERT_EQ(Banca_.Unitati().Count(), 4);
    // Index 3 is the end of the bank: units stay in the order they were added, not in the order of
    // their codes.
    const TUnitate& Noua = Banca_.Unitati().Unitate(3);
    EXPECT_EQ(Noua.Cod(), "0001");
    EXPECT_EQ(Noua.Denumire, "Gradinita 2");
    EXPECT_EQ(Noua.CodFiscal, "222");
    EXPECT_EQ(Noua.Director, "");
    // Adding a unit does not make it the current one.
    EXPECT_EQ(Banca_.UnitateCurenta(), Curenta);
    EXPECT_EQ(Refresuri_, 1);
    EXPECT_TRUE(Mesaje_.Primite.empty());

    // With the gap filled, 0000 to 0003 are all taken and the next code is 0004.
    EXPECT_TRUE(Alege("RO444"));
    EXPECT_EQ(Banca_.Unitati().Unitate(4).Cod(), "0004");
}

// The duplicate check looks at the units in the bank, however they got there: "111" was put in
// directly, "222" by the dialog's own earlier pick.
TEST_F(AdaugaFiltrat, AFiscalCodeAlreadyInTheStatementIsRefused) {
    Adauga("0000", "111"); // as the free editor would have added it
    EXPECT_FALSE(Alege("111"));
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, Duplicat);
    EXPECT_TRUE(Alege("222"));
    Mesaje_.Primite.clear();
    EXPECT_FALSE(Alege("222"));
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, Duplicat);
    EXPECT_EQ(Banca_.Unitati().Count(), 2);
}

// Codes are tried upwards from "0000" and the first one not taken wins; a code such as "ABC" does
// not get in the way.
TEST(UnitateNoua, FirstFreeCode) {
    TBancaDeDate Banca;
    EXPECT_EQ(PrimulCodLiber(Banca.Unitati()), "0000");
    for (const char* Cod : {"0000", "0001", "0003", "ABC"}) {
        auto U = std::make_unique<TUnitate>(&Banca);
        U->SetCod(Cod);
        Banca.Unitati().Adauga(std::move(U));
    }
    EXPECT_EQ(PrimulCodLiber(Banca.Unitati()), "0002");
    // PrimulCodLiber reserves nothing, so 0002 is still free here. Adding the unit takes it, and
    // the next one gets 0004, as 0003 was taken from the start. The function that fills in the
    // unit may be left empty.
    EXPECT_EQ(AdaugaUnitateNoua(Banca, [](TUnitate& U) { U.Denumire = "X"; }).Cod(), "0002");
    EXPECT_EQ(AdaugaUnitateNoua(Banca, {}).Cod(), "0004");
}

} // namespace

} // namespace kpv

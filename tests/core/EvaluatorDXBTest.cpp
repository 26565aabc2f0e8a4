// Print variants evaluated: formulas prepared and compiled into calculation nodes, values,
// row visibility, texts of cells and the problems memo.
#include "core/documents/TEvaluatorDXB.h"
#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kpv {

namespace {

// A document of NumarColoane columns; each row is (code, cell formulas, always shown).
struct TRandProba {
    // The last two arguments have defaults, so most rows need just a code and their formulas.
    TRandProba(std::string Cod, std::vector<std::string> Formule, bool AfiseazaMereu = false,
               std::string CodLinie = {})
        : Cod(std::move(Cod)), Formule(std::move(Formule)), AfiseazaMereu(AfiseazaMereu),
          CodLinie(std::move(CodLinie)) {}
    std::string Cod;
    std::vector<std::string> Formule;
    bool AfiseazaMereu;
    std::string CodLinie;
};

// Makes one cell for each formula given, not one for each column, so a row can be left short on
// purpose. Each cell also has the text "text " plus its row code, which tells a shown text from a
// shown value.
std::unique_ptr<TDocumentFormatDXB> Document(int NumarColoane, const std::vector<TRandProba>& Randuri) {
    auto D = std::make_unique<TDocumentFormatDXB>();
    for (int C = 0; C < NumarColoane; ++C)
        D->Coloane.Adauga(std::make_unique<TColoanaDXB>()).Titlu = "C" + std::to_string(C + 1);
    for (const TRandProba& R : Randuri) {
        auto& Linie = D->Linii.Adauga(std::make_unique<TLinieDXB>());
        Linie.Cod = R.Cod;
        Linie.CodLinie = R.CodLinie;
        Linie.AfiseazaMereu = R.AfiseazaMereu;
        for (const std::string& F : R.Formule) {
            auto& Celula = Linie.Celule.Adauga(std::make_unique<TCelulaDXB>());
            Celula.Formula = F;
            Celula.Text = "text " + R.Cod;
        }
    }
    return D;
}

// A resolver that knows a few functions and records the calls.
struct TFunctiiProba {
    std::vector<std::string> Apeluri;
    // Amounts are whole numbers of ten-thousandths: "0,5" is 5000 and "0,0005" is 5. A text
    // missing from the map makes at() throw.
    std::map<std::string, Currency> Valori{{"0,0005", 5}, {"0,0015", 15}, {"0,5", 5000}, {"1,5", 15000}};

    // The functions capture this, so the object must stay alive while the evaluator may call them.
    // Returning false from the resolver means that the function is not known.
    TDocParams Parametri() {
        TDocParams P;
        P.CautaFunctie = [this](const std::string& Nume, TProcFunctieDXB& F) {
            if (Nume == "v") {
                F = [this](const std::vector<TValoareDXB>& A, Currency& R) {
                    R = Valori.at(ValoareDXBCaText(A.at(0)));
                };
                return true;
            }
            if (Nume == "ln_cod") {
                // Records each argument with "#" before a number and "'" before a text, so the
                // test sees the types as well as the values. The answer is 7 for any arguments.
                F = [this](const std::vector<TValoareDXB>& A, Currency& R) {
                    std::string Apel;
                    for (const TValoareDXB& V : A)
                        Apel += (std::holds_alternative<Currency>(V) ? "#" : "'") + ValoareDXBCaText(V) + " ";
                    Apeluri.push_back(Apel);
                    R = 7 * Bani::Scala;
                };
                return true;
            }
            return false;
        };
        return P;
    }
};

// Leading "=" signs are dropped and "!N" is replaced by formula N of the cell's own column. Thus
// "=!2" in row 10.01.01 becomes ln_cod('10.01.01', 3). The second column sets no formulas, so "!5"
// and "!9" there merely lose their mark.
TEST(EvaluatorDXB, ColumnFormulasAndCodesArePreparedBeforeCompiling) {
    auto D = Document(
        2,
        {{"10.01.01", {"=!2", "!5"}, false, "r1"}, {"%COD%x", {"==!1", "%codlinie%"}, false, "7"}, {"20", {"", "!9"}}});
    D->Coloane.Coloana(0).Formula2 = "ln_cod('%cod%', 3)";
    // The mixed case shows that the placeholders are matched whatever their letters' case.
    D->Coloane.Coloana(0).Formula1 = "ln_cod('%Cod%/%CODLINIE%', 1)";
    TFunctiiProba Functii;
    TEvaluatorDXB E;
    // The evaluator takes over the document, so from here on it is reached through E.Document().
    E.Evalueaza(Functii.Parametri(), std::move(D));

    const TListaLiniiDXB& L = E.Document().Linii;
    EXPECT_EQ(L.Linie(0).Celule.Celula(0).Formula, "ln_cod('10.01.01', 3)");
    EXPECT_EQ(L.Linie(0).Celule.Celula(1).Formula, "5");
    // A code holding the placeholder goes in once; "%codlinie%" after "%cod%".
    EXPECT_EQ(L.Linie(1).Celule.Celula(0).Formula, "ln_cod('%COD%x/7', 1)");
    EXPECT_EQ(L.Linie(1).Celule.Celula(1).Formula, "7");
    EXPECT_EQ(L.Linie(2).Celule.Celula(0).Formula, "");
    EXPECT_EQ(L.Linie(2).Celule.Celula(1).Formula, "9");
    // Two calls for two cells, in row order: asking for a cell's text later must show the stored
    // value.
    EXPECT_EQ(Functii.Apeluri, (std::vector<std::string>{"'10.01.01 #3 ", "'%COD%x/7 #1 "}));

    EXPECT_EQ(E.TextCelula(L.Linie(0), 0), "7");
    EXPECT_EQ(E.TextCelula(L.Linie(0), 1), "5");
    // A row without a formula after one with a formula shows its own text.
    EXPECT_EQ(E.TextCelula(L.Linie(2), 0), "text 20");
    EXPECT_FALSE(E.AreProbleme());
}

TEST(EvaluatorDXB, CellValuesAndTheirProblems) {
    struct TCaz {
        const char* Nume;
        std::string Formula;
        // In ten-thousandths, like the amounts of the functions above.
        Currency Valoare;
        std::string Problema; // the first memo line, empty for none
    };
    // A product of two amounts is divided back by 10000, and ties go to the even neighbour: 5 *
    // 5000 / 10000 = 2.5 gives 2, and 15 * 5000 / 10000 = 7.5 gives 8. The operators "/", "mod"
    // and "not" pass the parser but fail when calculated, so the cell takes the error value and
    // the problem is reported.
    const std::vector<TCaz> Cazuri = {
        {"sum", "2 + 3 - 1", 4 * Bani::Scala, ""},
        {"negation", "-v('1,5')", -15000, ""},
        {"neg", "neg 4", -4 * Bani::Scala, ""},
        {"text counts as zero", "3 * 'abc'", 0, ""},
        {"half even down", "v('0,0005') * v('0,5')", 2, ""},
        {"half even up", "v('0,0015') * v('0,5')", 8, ""},
        {"division", "7 / 2", TEvaluatorDXB::ValoareEroare,
         "A survenit eroarea Exception cu mesajul UDXBHandlerFrame.TSocotealaBiOp.Cifra: Nu cunosc operatorul \"/\" in "
         "timp ce calculam formula:"},
        {"mod", "7 mod 2", TEvaluatorDXB::ValoareEroare,
         "A survenit eroarea Exception cu mesajul UDXBHandlerFrame.TSocotealaBiOp.Cifra: Nu cunosc operatorul \"mod\" "
         "in timp ce calculam formula:"},
        {"not", "not 1", TEvaluatorDXB::ValoareEroare,
         "A survenit eroarea Exception cu mesajul UDXBHandlerFrame.TSocotealaUniOp.Cifra: Nu cunosc operatorul \"not\" "
         "in timp ce calculam formula:"},
    };
    for (const TCaz& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Nume);
        TFunctiiProba Functii;
        TEvaluatorDXB E;
        E.Evalueaza(Functii.Parametri(), Document(1, {{"1", {Caz.Formula}}}));
        EXPECT_EQ(E.Document().Linii.Linie(0).Celule.Celula(0).Valoare, Caz.Valoare);
        if (Caz.Problema.empty()) {
            EXPECT_TRUE(E.Probleme().empty());
        } else {
            // A problem takes three lines: the message, the indented formula, and the place
            // counted from 1. ASSERT guards the indexing that follows.
            ASSERT_EQ(E.Probleme().size(), 3u);
            EXPECT_EQ(E.Probleme()[0], Caz.Problema);
            EXPECT_EQ(E.Probleme()[1], "   " + Caz.Formula);
            EXPECT_EQ(E.Probleme()[2], "   Linia=1, Coloana=1");
        }
    }
}

TEST(EvaluatorDXB, FormulasThatDoNotCompileKeepTheirCellsText) {
    struct TCaz {
        std::string Formula;
        std::string Problema;
    };
    // These fail while the formula is analysed, not while it is calculated. 99999999999 is beyond
    // the 32-bit limit of 2147483647.
    const std::vector<TCaz> Cazuri = {
        {"true",
         "A survenit eroarea EConvertError cu mesajul 'true' is not a valid integer value in timp ce analizam "
         "formula:"},
        {"99999999999",
         "A survenit eroarea EConvertError cu mesajul '99999999999' is not a valid integer value in "
         "timp ce analizam formula:"},
        {"{01/1@BILANT@.}",
         "A survenit eroarea Exception cu mesajul Expresiile de tipul \"data reff\" nu sunt momentan "
         "suportate in documentele format DXB. Va rugam reformulati expresiile! in timp ce analizam "
         "formula:"},
    };
    for (const TCaz& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        TEvaluatorDXB E;
        // The bad formula sits in the second row and column, so the reported place must be 2 and
        // 2, with three good cells adding no lines.
        E.Evalueaza(TDocParams(), Document(2, {{"a", {"1", "1"}}, {"b", {"2", Caz.Formula}}}));
        const TLinieDXB& Linie = E.Document().Linii.Linie(1);
        // No calculation node was made, and that is why the cell falls back to its own text
        // instead of showing an error value.
        EXPECT_EQ(Linie.Celule.Celula(1).Socoteala, nullptr);
        EXPECT_EQ(E.TextCelula(Linie, 1), "text b");
        ASSERT_EQ(E.Probleme().size(), 3u);
        EXPECT_EQ(E.Probleme()[0], Caz.Problema);
        EXPECT_EQ(E.Probleme()[2], "   Linia=2, Coloana=2");
    }
}

TEST(EvaluatorDXB, UnknownFunctionsGiveOneAndAreReportedOnce) {
    TFunctiiProba Functii;
    TEvaluatorDXB Cu;
    // foo, Foo and FOO count as one name, so four uses give a single line in the memo. Each call
    // is worth 1, hence foo(2) + 1 gives 2.
    Cu.Evalueaza(Functii.Parametri(), Document(2, {{"1", {"foo(1)", "foo(2) + 1"}}, {"2", {"Foo()", "FOO(3) * 2"}}}));
    const TLinieDXB& L0 = Cu.Document().Linii.Linie(0);
    EXPECT_EQ(L0.Celule.Celula(0).Valoare, Bani::Scala);
    EXPECT_EQ(L0.Celule.Celula(1).Valoare, 2 * Bani::Scala);
    EXPECT_EQ(Cu.Probleme(), (std::vector<std::string>{"Nu cunosc functia: foo"}));

    TEvaluatorDXB Fara;
    // Without any resolver the value is still 1, so 1 * 3 = 3, but nothing is reported.
    Fara.Evalueaza(TDocParams(), Document(1, {{"1", {"foo(1) * 3"}}}));
    EXPECT_EQ(Fara.Document().Linii.Linie(0).Celule.Celula(0).Valoare, 3 * Bani::Scala);
    EXPECT_TRUE(Fara.Probleme().empty());
}

TEST(EvaluatorDXB, RowsShownByTheDisplayOptions) {
    const std::vector<TRandProba> Randuri = {
        {"zero", {"0", "1 - 1"}}, {"mereu", {"0", "0"}, true}, {"texte", {"", ""}}, {"unu", {"0", "1"}}};
    TDocParams P;
    // With zero rows off, "zero" goes because 0 and 1 - 1 both give 0. "mereu" stays by its flag,
    // "texte" because it has no formulas, and "unu" because one of its cells is not zero.
    P.ModAfisare.AfiseazaLiniiZero = false;
    TEvaluatorDXB E;
    E.Evalueaza(P, Document(2, Randuri));
    std::vector<std::string> Coduri;
    for (const TLinieDXB* L : E.LiniiAfisate())
        Coduri.push_back(L->Cod);
    EXPECT_EQ(Coduri, (std::vector<std::string>{"mereu", "texte", "unu"}));

    TEvaluatorDXB Toate;
    Toate.Evalueaza(TDocParams(), Document(2, Randuri));
    EXPECT_EQ(Toate.LiniiAfisate().size(), 4u);
}

TEST(EvaluatorDXB, ZerosAndWholeUnitsInCellTexts) {
    TFunctiiProba Functii;
    TDocParams P = Functii.Parametri();
    // A zero then gives an empty text instead of "0".
    P.ModAfisare.AfiseazaZero = false;
    TEvaluatorDXB Intregi;
    Intregi.Evalueaza(P, Document(2, {{"1", {"1500", "0"}}}));
    const TLinieDXB& L = Intregi.Document().Linii.Linie(0);
    EXPECT_TRUE(Intregi.UnitatiIntregi());
    EXPECT_EQ(Intregi.TextCelula(L, 0), "1.500");
    EXPECT_EQ(Intregi.TextCelula(L, 1), "");

    P.ModAfisare.AfiseazaZero = true;
    TEvaluatorDXB Zecimale;
    // The third cell is 0,5, and one amount with a fraction is enough to give the whole document
    // two decimals: 1500 turns from "1.500" into "1.500,00".
    Zecimale.Evalueaza(P, Document(3, {{"1", {"1500", "0", "v('0,5')"}}}));
    const TLinieDXB& Z = Zecimale.Document().Linii.Linie(0);
    EXPECT_FALSE(Zecimale.UnitatiIntregi());
    EXPECT_EQ(Zecimale.TextCelula(Z, 0), "1.500,00");
    EXPECT_EQ(Zecimale.TextCelula(Z, 1), "0,00");
    EXPECT_EQ(Zecimale.TextCelula(Z, 2), "0,50");
}

TEST(EvaluatorDXB, TheMemoStopsAtFiftyLinesWithAClosingNote) {
    TEvaluatorDXB E;
    // Of the 60 problems the first 50 are kept; the closing note adds three lines, giving 53, and
    // the calls after that add nothing.
    for (int I = 0; I < 60; ++I)
        E.AdaugaProblema("problema " + std::to_string(I));
    ASSERT_EQ(E.Probleme().size(), 53u);
    EXPECT_EQ(E.Probleme()[49], "problema 49");
    EXPECT_EQ(E.Probleme()[50], " ");
    EXPECT_EQ(E.Probleme()[51], "-----");
    EXPECT_EQ(E.Probleme()[52], "Numai primele 50 de linii cu erori sunt afisate!");

    TEvaluatorDXB Goale;
    // A blank line is not a problem and leaves the memo empty.
    Goale.AdaugaProblema("  ");
    EXPECT_FALSE(Goale.AreProbleme());
}

TEST(EvaluatorDXB, ARowShortOfCellsFailsTheLoad) {
    TEvaluatorDXB E;
    // The second row has one cell for two columns, so index 1 is missing. The exception leaves
    // Evalueaza instead of becoming a line in the memo.
    EXPECT_THROW_MESAJ(E.Evalueaza(TDocParams(), Document(2, {{"1", {"1", "2"}}, {"2", {"1"}}})), std::out_of_range,
                       "List index out of bounds (1)");
}

TEST(DocParams, PlaceholdersTakeTheirValues) {
    TDocParams P;
    // Names are trimmed and matched whatever their case. Setting "primar" again replaces its
    // value, so four calls leave three parameters. An empty value erases its placeholder, while an
    // unknown placeholder stays as written.
    P.SetParametru(" Antet3_L1 ", "Primaria X");
    P.SetParametru("primar", "Ion");
    P.SetParametru("primar", "Maria");
    P.SetParametru("contabil", "");
    EXPECT_EQ(P.Parametri().size(), 3u);
    EXPECT_EQ(P.SubstituieParametri("%antet3_l1% / %ANTET3_L1% - %Primar% [%contabil%] %necunoscut%"),
              "Primaria X / Primaria X - Maria [] %necunoscut%");
    EXPECT_THROW_MESAJ(P.SetParametru("  ", "x"), std::runtime_error, "Nu ai specificat numele parametrului");
    // Inserted text is not searched again; otherwise a replacement that contains the sought text
    // would never come to an end.
    EXPECT_EQ(InlocuiesteToate("a%X%b%x%", "%x%", "%x%!"), "a%x%!b%x%!");
}

} // namespace

} // namespace kpv

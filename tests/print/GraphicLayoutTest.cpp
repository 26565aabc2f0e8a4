// The grid's graphic layout, worked out by hand with the synthetic measurer (a character is
// as many pixels wide as its font has points, a line twice as tall). A4 landscape: band
// 1047 x 710 at (38, 38). Cells are Arial 9: 18 pixels tall.
#include "print/grid/MachetaGrafica.h"
#include "tests/print/PrintTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace kpv {

namespace {

constexpr int X0 = MargineRaport, Y0 = MargineRaport; // band origin on the sheet

std::vector<const TTextRaport*> Texte(const TPaginaRaport& Pagina, const QString& Text) {
    std::vector<const TTextRaport*> Gasite;
    for (const TElementRaport& E : Pagina.Elemente)
        if (const auto* T = std::get_if<TTextRaport>(&E); T && T->Text == Text)
            Gasite.push_back(T);
    return Gasite;
}

std::optional<QRect> Loc(const TPaginaRaport& Pagina, const QString& Text) {
    const auto Gasite = Texte(Pagina, Text);
    if (Gasite.size() != 1)
        return std::nullopt;
    return Gasite.front()->Loc;
}

std::vector<TLinieRaport> Linii(const TPaginaRaport& Pagina) {
    std::vector<TLinieRaport> Gasite;
    for (const TElementRaport& E : Pagina.Elemente)
        if (const auto* L = std::get_if<TLinieRaport>(&E))
            Gasite.push_back(*L);
    return Gasite;
}

bool AreLinie(const TPaginaRaport& Pagina, QPoint De, QPoint La, int Grosime = 1) {
    for (const TLinieRaport& L : Linii(Pagina))
        if (L.De == De && L.La == La && L.Grosime == Grosime)
            return true;
    return false;
}

const std::string NuIncape = "Documentul nu se incadreaza in pagina, incercati un format mai mare";
const std::string PreaMulte = "Nu pot genera documentul deoarece are mai mult de 100 de pagini!";

class MachetaGrafica : public TMediuTest {
protected:
    TRaport Macheteaza(TVokVirtualGrid& Grid, THartie Hartie = THartie::A4) {
        return MacheteazaGrila(Grid, Hartie, Masurator_);
    }
    TMasuratorSintetic Masurator_;
};

// ---- pieces

struct CazLatimi {
    const char* Nume;
    std::vector<int> Latimi;
    int Banda;
    std::vector<TLatimeColoana> Asteptat;
};

TEST(LatimiColoane, ShareTheBandAndFillItExactly) {
    const CazLatimi Cazuri[] = {
        {"three equal", {100, 100, 100}, 1000, {{0, 333}, {333, 333}, {666, 334}}},
        {"proportional", {50, 150}, 1000, {{0, 250}, {250, 750}}},
        {"one column takes the band", {37}, 1047, {{0, 1047}}},
        {"rounded down, the last gets the rest",
         {1, 1, 1, 1, 1, 1, 1},
         100,
         {{0, 14}, {14, 14}, {28, 14}, {42, 14}, {56, 14}, {70, 14}, {84, 16}}},
        {"a zero width stays zero", {0, 100}, 500, {{0, 0}, {0, 500}}},
        // Widths adding up to 0 have no proportion: the columns share the band equally.
        {"widths summing to zero", {0, 0, 0}, 1000, {{0, 333}, {333, 333}, {666, 334}}},
        {"no columns", {}, 1000, {}},
    };
    for (const CazLatimi& Caz : Cazuri)
        EXPECT_EQ(LatimiColoane(Caz.Latimi, Caz.Banda), Caz.Asteptat) << Caz.Nume;
}

TEST(ImparteAntet, WrapsWordsAndCutsWhatIsTooWide) {
    TMasuratorSintetic M;
    TFontRaport F; // 10 points: 10 pixels a character
    const struct {
        const char* Nume;
        QString Text;
        int Limita;
        QStringList Asteptat;
    } Cazuri[] = {
        {"words joined while narrower", "Sold initial debitor", 130, {"Sold initial", "debitor"}},
        {"one word a line", "Sold initial debitor", 100, {"Sold", "initial", "debitor"}},
        {"a word alone too wide is cut, without the dots", "Extraordinarily x", 100, {"Extrao", "x"}},
        {"a width equal to the limit does not join", "abcdefghij", 100, {"abcdef"}},
        {"the last line may equal the limit", "a abcdefghij", 100, {"a", "abcdefghij"}},
        {"the last line cut when wider", "a Extraordinarily", 100, {"a", "Extraor"}},
        {"a too wide word followed by another is not cut", "a Extraordinarily b", 100, {"a", "Extraordinarily", "b"}},
        {"runs of spaces", "  Cod   fiscal ", 200, {"Cod fiscal"}},
        {"empty caption", "", 100, {}},
    };
    for (const auto& Caz : Cazuri)
        EXPECT_EQ(ImparteAntet(Caz.Text, Caz.Limita, M, F), Caz.Asteptat) << Caz.Nume;
}

TEST(ImparteCelula, BreaksAtTheLastSpaceBeforeTheWidth) {
    TMasuratorSintetic M;
    TFontRaport F;
    const struct {
        const char* Nume;
        QString Text;
        int Latime;
        QStringList Asteptat;
    } Cazuri[] = {
        {"fits on one line", " aa bb cc ", 100, {" aa bb cc"}},
        {"one word a line", " aa bb cc ", 50, {" aa", " bb", " cc"}},
        {"the last word is never measured", " aa bbbbbbbbbb ", 50, {" aa", " bbbbbbbbbb"}},
        {"a single long word", " bbbbbbbbbb ", 50, {" bbbbbbbbbb"}},
        {"a long first word, then more", " bbbbbbbbbb cc ", 50, {" bbbbbbbbbb", "cc"}},
        {"blanks only", "   ", 50, {}},
    };
    for (const auto& Caz : Cazuri)
        EXPECT_EQ(ImparteCelula(Caz.Text, Caz.Latime, M, F), Caz.Asteptat) << Caz.Nume;
}

TEST(BandaPagina, MarginsAndNinetyNinePercent) {
    EXPECT_EQ(BandaPagina(THartie::A4, TOrientare::Peisaj), QRect(38, 38, 1047, 710));
    EXPECT_EQ(BandaPagina(THartie::A4, TOrientare::Portret), QRect(38, 38, 718, 1036));
    EXPECT_EQ(BandaPagina(THartie::A3, TOrientare::Peisaj), QRect(38, 38, 1511, 1036));
}

// ---- the page

TEST_F(MachetaGrafica, FirstPageTitlesHeaderRowsAndFooter) {
    TGrilaTest G({{"Cod"}, {"Denumire"}, {"Suma", 100, "", "", atCurrency}}, 3);
    G.Grid.TitluDreaptaSus = QStringLiteral("Anexa 1");
    const TRaport R = Macheteaza(G.Grid);
    ASSERT_EQ(R.Pagini.size(), 1u);
    EXPECT_EQ(R.Orientare, TOrientare::Peisaj);
    const TPaginaRaport& P = R.Pagini[0];

    EXPECT_EQ(Loc(P, "Linia #1 din antet"), QRect(X0, Y0, 180, 20));
    // Bold 12 ("Anexa 1", 7 characters), its right edge 4 pixels inside the band.
    EXPECT_EQ(Loc(P, "Anexa 1"), QRect(X0 + 1047 - 4 - 84, Y0, 84, 24));
    EXPECT_EQ(Loc(P, "Linia #2 din antet"), QRect(X0, Y0 + 24, 180, 20));
    EXPECT_EQ(Loc(P, "Linia #3 din antet"), QRect(X0, Y0 + 44, 180, 20));
    EXPECT_EQ(Loc(P, "TITLUL MARE"), QRect(X0 + (1047 - 176) / 2, Y0 + 24, 176, 32));
    EXPECT_EQ(Loc(P, "TITLUL MIC"), QRect(X0 + (1047 - 140) / 2, Y0 + 56, 140, 28));

    // Table top 84 + 20; headers at 9 points, each column 349 wide, half a line down.
    const int T = 104;
    EXPECT_EQ(Loc(P, "Cod"), QRect(X0, Y0 + T + 9, 349, 18));
    EXPECT_EQ(Loc(P, "Denumire"), QRect(X0 + 349, Y0 + T + 9, 349, 18));
    EXPECT_EQ(Loc(P, "Suma"), QRect(X0 + 698, Y0 + T + 9, 349, 18));
    // Header height (1 + 1) x 18; the 2-pixel rule, then the rows, 18 pixels each.
    EXPECT_TRUE(AreLinie(P, {X0, Y0 + T + 36}, {X0 + 1047, Y0 + T + 36}, 2));
    const int Rand0 = T + 37;
    EXPECT_EQ(Loc(P, " r0c0 "), QRect(X0, Y0 + Rand0, 349, 18));
    EXPECT_EQ(Loc(P, " r2c1 "), QRect(X0 + 349, Y0 + Rand0 + 36, 349, 18));
    EXPECT_EQ(Loc(P, " 20.000,02 "), QRect(X0 + 698, Y0 + Rand0 + 36, 349, 18));
    EXPECT_EQ(Texte(P, " 20.000,02 ").front()->Aliniere, Qt::AlignRight);
    for (int Rand = 0; Rand < 3; ++Rand)
        EXPECT_TRUE(AreLinie(P, {X0, Y0 + Rand0 + 18 * Rand + 17}, {X0 + 1047, Y0 + Rand0 + 18 * Rand + 17}));
    // Separators from the table top to the last row's end; the frame around it all.
    const int Sfarsit = Rand0 + 54;
    EXPECT_TRUE(AreLinie(P, {X0 + 349, Y0 + T}, {X0 + 349, Y0 + Sfarsit}));
    EXPECT_TRUE(AreLinie(P, {X0 + 698, Y0 + T}, {X0 + 698, Y0 + Sfarsit}));
    bool Cadru = false;
    for (const TElementRaport& E : P.Elemente)
        if (const auto* D = std::get_if<TDreptunghiRaport>(&E))
            Cadru |= D->Loc == QRect(X0, Y0 + T, 1047, Sfarsit - T) && D->Grosime == 2;
    EXPECT_TRUE(Cadru);
    // The footer keeps the left edge measured with " / 9999" and gets the page total.
    EXPECT_EQ(Loc(P, "Pagina 1 / 1"), QRect(X0 + 1047 - 150, Y0 + 710 - 20, 120, 20));
}

// A title that would be drawn over the header lines at the left moves right of them
// while it fits; one too wide for that stays centred.
TEST_F(MachetaGrafica, ALongTitleClearsTheHeaderLines) {
    TGrilaTest G({{"Cod"}, {"Denumire"}}, 1);
    const QString Lung = QStringLiteral("CONTUL DE EXECUTIE A BUGETULUI LOCAL - CHELTUIELI"); // 49 characters
    G.Grid.TitluMare = Lung;
    const TRaport R = Macheteaza(G.Grid);
    // Header lines of 18 characters at size 10: 180 wide, plus 8 pixels of space.
    EXPECT_EQ(Loc(R.Pagini[0], Lung), QRect(X0 + 188, Y0 + 24, 49 * 16, 32));
    EXPECT_EQ(Loc(R.Pagini[0], "TITLUL MIC"), QRect(X0 + (1047 - 140) / 2, Y0 + 56, 140, 28));

    G.Grid.TitluMare = QString(60, QLatin1Char('X'));
    const TRaport Lat = Macheteaza(G.Grid);
    EXPECT_EQ(Loc(Lat.Pagini[0], G.Grid.TitluMare), QRect(X0 + (1047 - 960) / 2, Y0 + 24, 960, 32));
}

TEST_F(MachetaGrafica, RowsFillThePageUpToTheLowestRowPosition) {
    // Lowest row position: footer top 690 - 20 - 18 = 652. Page 1 rows from 141: 29 rows;
    // page 2 rows from 37: 35 rows. 64 lines fill two pages exactly.
    TGrilaTest G({{"A"}, {"B"}}, 64);
    const TRaport R = Macheteaza(G.Grid);
    ASSERT_EQ(R.Pagini.size(), 2u);
    EXPECT_TRUE(Loc(R.Pagini[0], " r28c0 "));
    EXPECT_FALSE(Loc(R.Pagini[0], " r29c0 "));
    EXPECT_EQ(Loc(R.Pagini[1], " r29c0 "), QRect(X0, Y0 + 37, 523, 18));
    EXPECT_EQ(Loc(R.Pagini[1], " r63c0 "), QRect(X0, Y0 + 37 + 34 * 18, 523, 18));
    EXPECT_TRUE(Loc(R.Pagini[1], "Pagina 2 / 2"));

    // Titles on page 1 only; every page repeats the column headers.
    EXPECT_FALSE(Loc(R.Pagini[1], "TITLUL MARE"));
    EXPECT_FALSE(Loc(R.Pagini[1], "Linia #1 din antet"));
    EXPECT_EQ(Loc(R.Pagini[1], "A"), QRect(X0, Y0 + 9, 523, 18));
}

TEST_F(MachetaGrafica, UmbrellaRunsShareOneCaptionAndSeparatorsStartBelowIt) {
    // Columns A A B A under the first band, the first two also under "X" in the second.
    TGrilaTest G({{"c0", 100, "A", "X"}, {"c1", 100, "A", "X"}, {"c2", 100, "B"}, {"c3", 100, "A"}}, 2);
    const TRaport R = Macheteaza(G.Grid);
    const TPaginaRaport& P = R.Pagini.at(0);
    const int T = 104, H8 = 16, W = 261; // 1047 / 4 = 261 (the last 264)
    // "A" twice: the run of columns 0-1, and column 3 alone.
    const auto A = Texte(P, "A");
    ASSERT_EQ(A.size(), 2u);
    EXPECT_EQ(A[0]->Loc, QRect(X0, Y0 + T + 1, 2 * W, H8 + 1));
    EXPECT_EQ(A[1]->Loc, QRect(X0 + 3 * W, Y0 + T + 1, 264, H8 + 1));
    EXPECT_EQ(A[0]->Aliniere, Qt::AlignHCenter);
    EXPECT_EQ(A[0]->Font.Marime, 8);
    EXPECT_EQ(Loc(P, "B"), QRect(X0 + 2 * W, Y0 + T + 1, W, H8 + 1));
    EXPECT_EQ(Loc(P, "X"), QRect(X0, Y0 + T + H8 + 1, 2 * W, H8 + 1));
    EXPECT_TRUE(AreLinie(P, {X0, Y0 + T + H8 - 1}, {X0 + 2 * W, Y0 + T + H8 - 1}));
    EXPECT_TRUE(AreLinie(P, {X0, Y0 + T + 2 * H8 - 1}, {X0 + 2 * W, Y0 + T + 2 * H8 - 1}));
    // Headers start under their own bands.
    EXPECT_EQ(Loc(P, "c0"), QRect(X0, Y0 + T + 2 * H8 + 9, W, 18));
    EXPECT_EQ(Loc(P, "c2"), QRect(X0 + 2 * W, Y0 + T + H8 + 9, W, 18));
    // Header height: two bands and (1 + 1) lines: 68; rows from T + 69, two of 18.
    const int Sfarsit = T + 68 + 1 + 36;
    EXPECT_TRUE(AreLinie(P, {X0 + W, Y0 + T + 2 * H8}, {X0 + W, Y0 + Sfarsit}));
    EXPECT_TRUE(AreLinie(P, {X0 + 2 * W, Y0 + T}, {X0 + 2 * W, Y0 + Sfarsit}));
    EXPECT_TRUE(AreLinie(P, {X0 + 3 * W, Y0 + T}, {X0 + 3 * W, Y0 + Sfarsit}));
}

TEST_F(MachetaGrafica, SignaturesUnderTheTableOrAloneOnAnUnnumberedPage) {
    auto Semnaturi = [](TVokVirtualGrid& Grid) {
        Grid.InfoSemnaturi_func1 = QStringLiteral("Director");
        Grid.InfoSemnaturi_nume1 = QStringLiteral("Ion Pop");
        Grid.InfoSemnaturi_func3 = QStringLiteral("Contabil sef");
        Grid.InfoSemnaturi_nume3 = QStringLiteral("Ana Ionescu");
    };
    {
        // 10 rows end at 141 + 180 = 321, well above 652 - 70.
        TGrilaTest G({{"A"}, {"B"}}, 10);
        Semnaturi(G.Grid);
        const TRaport R = Macheteaza(G.Grid);
        ASSERT_EQ(R.Pagini.size(), 1u);
        const TPaginaRaport& P = R.Pagini[0];
        EXPECT_EQ(Loc(P, "Director"), QRect(X0 + 100, Y0 + 321 + 20, 80, 20));
        EXPECT_EQ(Loc(P, "   Ion Pop"), QRect(X0 + 100, Y0 + 321 + 40, 100, 20));
        // The right group's function ends 100 pixels inside the band; its lines start where it does.
        EXPECT_EQ(Loc(P, "Contabil sef"), QRect(X0 + 1047 - 100 - 120, Y0 + 341, 120, 20));
        EXPECT_EQ(Loc(P, "   Ana Ionescu"), QRect(X0 + 1047 - 220, Y0 + 361, 140, 20));
        EXPECT_EQ(Texte(P, ". . . . . . . . . . .").size(), 2u);
        EXPECT_TRUE(Texte(P, "Director").front()->Font.Bold);
    }
    {
        // 27 rows end at 141 + 486 = 627: not above 582, so the block takes a page of its own.
        TGrilaTest G({{"A"}, {"B"}}, 27);
        Semnaturi(G.Grid);
        const TRaport R = Macheteaza(G.Grid);
        ASSERT_EQ(R.Pagini.size(), 2u);
        EXPECT_TRUE(Loc(R.Pagini[0], "Pagina 1 / 1"));
        EXPECT_FALSE(Loc(R.Pagini[0], "Director"));
        const TPaginaRaport& P = R.Pagini[1];
        EXPECT_EQ(Loc(P, "Director"), QRect(X0 + 100, Y0 + 20, 80, 20));
        // Nothing but the signatures on it: no title, header or page number.
        for (const TElementRaport& E : P.Elemente) {
            const auto* T = std::get_if<TTextRaport>(&E);
            ASSERT_TRUE(T);
            EXPECT_FALSE(T->Text.startsWith("Pagina")) << T->Text.toStdString();
        }
    }
    {
        // No function named: no signature page at all.
        TGrilaTest G({{"A"}, {"B"}}, 27);
        EXPECT_EQ(Macheteaza(G.Grid).Pagini.size(), 1u);
    }
}

TEST_F(MachetaGrafica, FontScaleLoweredUntilTheWidestCellFits) {
    // Column 0 (349 wide) holds a 19-character text at 20 points: 21 x 20 = 420 pixels.
    // The factor goes down to 0.84 (20 x 0.84 = 16 points: 336 pixels).
    const QString Lung19 = QStringLiteral("1234567890123456789");
    TGrilaTest G({{"A"}, {"B"}, {"C"}}, 2);
    G.Text = [&](int L, int C) { return C == 0 && L == 1 ? Lung19 : QStringLiteral("x"); };
    TFontVokCuloriColoana Mare;
    Mare.Size = 20;
    G.Grid.Coloane().Items(0)->Stil(1).SetFontNormal(Mare);
    const TRaport R = Macheteaza(G.Grid);
    const TPaginaRaport& P = R.Pagini.at(0);
    ASSERT_EQ(Texte(P, " " + Lung19 + " ").size(), 1u);
    EXPECT_EQ(Texte(P, " " + Lung19 + " ").front()->Font.Marime, 16);
    // Every other size scales by the same factor: 9 -> 7, headers 9 -> 7, bands 8 -> 6.
    const auto X = Texte(P, " x ");
    ASSERT_EQ(X.size(), 5u);
    EXPECT_EQ(X[0]->Font.Marime, 16);
    EXPECT_EQ(X[1]->Font.Marime, 7);
    EXPECT_EQ(Texte(P, "B").front()->Font.Marime, 7);
    // Rows keep the height measured at full size (the tallest label: 40).
    EXPECT_EQ(X[1]->Loc.height(), 40);
}

TEST_F(MachetaGrafica, TextColumnsOfTwentyCharactersAreClippedInsteadOfScaled) {
    const struct {
        const char* Nume;
        int Caractere;
        TVokTipDeDateColoana Tip;
        int MarimeAsteptata;
    } Cazuri[] = {
        {"19 characters take part", 19, atString, 16},
        {"20 characters are left out", 20, atString, 20},
        {"a date kind counts as text", 20, atDataLung, 20},
    };
    for (const auto& Caz : Cazuri) {
        const QString Text(Caz.Caractere, QLatin1Char('a'));
        TGrilaTest G({{"A", 100, "", "", Caz.Tip}, {"B"}, {"C"}}, 1);
        G.Grid.Coloane().Items(0)->SetOnGetText([&](TVokVirtualGridLine*, QString& T) { T = Text; });
        TFontVokCuloriColoana Mare;
        Mare.Size = 20;
        G.Grid.Coloane().Items(0)->Stil(1).SetFontNormal(Mare);
        const TRaport R = Macheteaza(G.Grid);
        const auto Celula = Texte(R.Pagini.at(0), " " + Text + " ");
        ASSERT_EQ(Celula.size(), 1u) << Caz.Nume;
        EXPECT_EQ(Celula.front()->Font.Marime, Caz.MarimeAsteptata) << Caz.Nume;
        EXPECT_EQ(Celula.front()->Loc.width(), 349) << Caz.Nume; // clipped at the column edge
    }
}

// An amount in such a column is never printed cut: its box shows '#' instead, keeping the
// blank on each side. 349 pixels at 20 points hold 15 '#' between the blanks.
TEST_F(MachetaGrafica, AnAmountThatDoesNotFitPrintsAsHashesNotCut) {
    TGrilaTest G({{"A", 100}, {"B"}, {"C"}}, 3);
    G.Grid.Coloane().Items(0)->SetOnGetText([](TVokVirtualGridLine* Linie, QString& T) {
        const int L = static_cast<TLinieTest*>(Linie)->Index;
        T = L == 0   ? QStringLiteral("Denumire foarte lunga a unui rand")
            : L == 1 ? QStringLiteral("-123.456.789.012.345,00")
                     : QStringLiteral("1.234,00");
    });
    TFontVokCuloriColoana Mare;
    Mare.Size = 20;
    G.Grid.Coloane().Items(0)->Stil(1).SetFontNormal(Mare);
    const TRaport R = Macheteaza(G.Grid);
    const TPaginaRaport& P = R.Pagini.at(0);
    EXPECT_EQ(Texte(P, " -123.456.789.012.345,00 ").size(), 0u);
    const auto Diezi = Texte(P, " " + QString(15, QLatin1Char('#')) + " ");
    ASSERT_EQ(Diezi.size(), 1u);
    EXPECT_LE(Masurator_.Latime(Diezi.front()->Font, Diezi.front()->Text), Diezi.front()->Loc.width());
    // A text is clipped as before; an amount that fits prints as it is.
    EXPECT_EQ(Texte(P, " Denumire foarte lunga a unui rand ").size(), 1u);
    EXPECT_EQ(Texte(P, " 1.234,00 ").size(), 1u);
}

TEST_F(MachetaGrafica, FontBelowFourPointsDoesNotFit) {
    TGrilaTest G({{"A", 10}, {"B", 1000}, {"C", 1000}}, 1);
    EXPECT_EQ(MesajulErorii([&] { Macheteaza(G.Grid); }), NuIncape);
}

TEST_F(MachetaGrafica, MultiLineCellGoesToTheNextPageWithinEightPixelsOfTheBottom) {
    // With a multi-line column every row is at least 18 + 2 = 20 tall: rows at 141 + 20k.
    // The five-line cell (90 pixels) fits at y when y + 90 + 8 < 652, i.e. after 20 rows
    // (y = 541) but not after 21 (y = 561).
    const QString Cuvant(20, QLatin1Char('a'));
    const QString CinciLinii = QStringList{Cuvant, Cuvant, Cuvant, Cuvant, Cuvant}.join(' ');
    for (int Inainte : {20, 21}) {
        TGrilaTest G({{"A", 100, "", "", atString, true}, {"B"}, {"C"}}, Inainte + 1);
        G.Text = [&](int L, int C) {
            return C == 0 && L == Inainte ? CinciLinii : QStringLiteral("r%1c%2").arg(L).arg(C);
        };
        const TRaport R = Macheteaza(G.Grid);
        const int Pagina = Inainte == 20 ? 0 : 1;
        const auto Linii = Texte(R.Pagini.at(Pagina), " " + Cuvant);
        ASSERT_EQ(Linii.size(), 5u) << Inainte;
        const int Sus = Inainte == 20 ? 141 + 20 * 20 : 37;
        for (int N = 0; N < 5; ++N)
            EXPECT_EQ(Linii[N]->Loc, QRect(X0, Y0 + Sus + 18 * N, 349, 18)) << Inainte;
        // The row is the cell's height + 2.
        EXPECT_TRUE(AreLinie(R.Pagini[Pagina], {X0, Y0 + Sus + 91}, {X0 + 1047, Y0 + Sus + 91})) << Inainte;
        EXPECT_EQ(Loc(R.Pagini[Pagina], " r" + QString::number(Inainte) + "c1 "), QRect(X0 + 349, Y0 + Sus, 349, 18));
    }
}

TEST_F(MachetaGrafica, ACellTallerThanAPageRunsIntoThePageLimit) {
    QStringList Cuvinte;
    for (int I = 0; I < 200; ++I)
        Cuvinte << QString(20, QLatin1Char('a'));
    TGrilaTest G({{"A", 100, "", "", atString, true}, {"B"}}, 1);
    G.Text = [&](int, int C) { return C == 0 ? Cuvinte.join(' ') : QStringLiteral("x"); };
    EXPECT_EQ(MesajulErorii([&] { Macheteaza(G.Grid); }), PreaMulte);
}

TEST_F(MachetaGrafica, AHundredPagesPrintAHundredAndOneDoNot) {
    // 29 rows on page 1, 35 on each further page: 29 + 99 x 35 = 3494 rows in 100 pages.
    {
        TGrilaTest G({{"A"}}, 3494);
        const TRaport R = Macheteaza(G.Grid);
        ASSERT_EQ(R.Pagini.size(), 100u);
        EXPECT_TRUE(Loc(R.Pagini[99], "Pagina 100 / 100"));
        EXPECT_TRUE(Loc(R.Pagini[99], " r3493c0 "));
        EXPECT_TRUE(Loc(R.Pagini[0], "Pagina 1 / 100"));
    }
    {
        TGrilaTest G({{"A"}}, 3495);
        EXPECT_EQ(MesajulErorii([&] { Macheteaza(G.Grid); }), PreaMulte);
    }
}

TEST_F(MachetaGrafica, PortraitA3AndColumnInfoKeptInTheColumns) {
    TGrilaTest G({{"A", 1}, {"B", 3}}, 1);
    G.Grid.PrintPortrait = true;
    const TRaport R = Macheteaza(G.Grid, THartie::A3);
    EXPECT_EQ(R.Hartie, THartie::A3);
    EXPECT_EQ(R.Orientare, TOrientare::Portret);
    // A3 portrait band: 1123 - 76 = 1047 wide.
    const auto* Info = dynamic_cast<TInfoColoangaGrafic*>(G.Grid.Coloane().Items(1)->InfoTiparire.get());
    ASSERT_TRUE(Info);
    EXPECT_EQ(Info->Stanga, 261);
    EXPECT_EQ(Info->Latime, 1047 - 261);
    EXPECT_EQ(Info->Dreapta, 1047);
    EXPECT_EQ(Info->LiniiAntet, QStringList{"B"});
    EXPECT_EQ(Info->LatimeMaxima, 6 * 9); // " r0c1 "
}

TEST_F(MachetaGrafica, OpaqueLabelForACellWithABackground) {
    TGrilaTest G({{"A"}, {"B"}}, 2);
    G.Grid.Linii().Items(1)->CuloareBackground = TColor(0xCCFFFF);
    const TRaport R = Macheteaza(G.Grid);
    std::vector<QRect> Fonduri;
    for (const TElementRaport& E : R.Pagini.at(0).Elemente)
        if (const auto* D = std::get_if<TDreptunghiRaport>(&E); D && D->Umplut)
            Fonduri.push_back(D->Loc);
    // Both cells of line 1, white under their text.
    ASSERT_EQ(Fonduri.size(), 2u);
    EXPECT_EQ(Fonduri[0], QRect(X0, Y0 + 141 + 18, 523, 18));
}

} // namespace

} // namespace kpv

// Alt letters for one menu level: one per caption where a free one exists, first letters of
// words first, none shared, the words themselves unchanged.
#include "ui/util/Acceleratori.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kpv {

namespace {

// Feeds whole menu levels to CuAcceleratori and compares the captions it returns, in the same
// order, then checks that removing the markers gives the original words back. The second test
// covers the two helpers that read a finished caption, LiteraAccelerator and TextVizibil.
TEST(Acceleratori, OneFreeLetterPerCaptionFirstLettersOfWordsFirst) {
    const struct {
        const char* Nume;
        // The flag tells whether '&' in the text is a marker (true) or an ordinary character
        // (false), which must come back doubled. In the first case "Scoala 1" takes S, so "Scoala
        // 2" moves on to its next word and gets 2.
        std::vector<TCaptionMeniu> Captii;
        QStringList Asteptat;
    } Cazuri[] = {
        {"the bar: fixed letters kept, units and totals get theirs",
         {{"&Fisier", true},
          {"&Configurare", true},
          {"Scoala 1", false},
          {"Scoala 2", false},
          {"Total unitati", false},
          {"&Ajutor", true}},
         {"&Fisier", "&Configurare", "&Scoala 1", "Scoala &2", "&Total unitati", "&Ajutor"}},
        {"a later word's first letter before the rest",
         {{"Salveaza", true}, {"Salveaza cu numele", true}},
         {"&Salveaza", "Salveaza &cu numele"}},
        {"letters are compared without regard to case", {{"&Fisier", true}, {"fisa", false}}, {"&Fisier", "f&isa"}},
        {"a separator passes",
         {{"Nou", true}, {"-", true}, {"Nou si altceva", true}},
         {"&Nou", "-", "Nou &si altceva"}},
        {"no free letter: none", {{"&a", true}, {"&b", true}, {"ab", false}}, {"&a", "&b", "ab"}},
        {"a '&' in a unit's name is shown as such", {{"A & B", false}, {"Anexa", false}}, {"&A && B", "A&nexa"}},
        {"letters outside ASCII are passed over", {{"\u0218coala", false}}, {"\u0218&coala"}},
        {"a marked caption without a letter gets one",
         {{"Copiaza pe discheta", true}, {"Configurare", true}},
         {"&Copiaza pe discheta", "C&onfigurare"}},
    };
    for (const auto& Caz : Cazuri) {
        const std::vector<QString> Rezultat = CuAcceleratori(Caz.Captii);
        EXPECT_EQ(QStringList(Rezultat.begin(), Rezultat.end()), Caz.Asteptat) << Caz.Nume;
        // Without the flag the text is compared as it stands, since passing "A & B" through
        // TextVizibil would treat its '&' as a marker.
        for (std::size_t I = 0; I < Rezultat.size(); ++I)
            EXPECT_EQ(TextVizibil(Rezultat[I]),
                      Caz.Captii[I].CuMarcaj ? TextVizibil(Caz.Captii[I].Text) : Caz.Captii[I].Text)
                << Caz.Nume << ": the words stay";
    }
}

TEST(Acceleratori, TheMarkedLetterAndTheVisibleText) {
    // The letter comes back in lower case, so callers can compare letters directly. A doubled '&'
    // is skipped as text, and one at the very end marks nothing.
    EXPECT_EQ(LiteraAccelerator(QStringLiteral("&Fisier")), QLatin1Char('f'));
    EXPECT_EQ(LiteraAccelerator(QStringLiteral("A && &B")), QLatin1Char('b'));
    EXPECT_TRUE(LiteraAccelerator(QStringLiteral("A && B")).isNull());
    EXPECT_TRUE(LiteraAccelerator(QStringLiteral("Fisier&")).isNull());
    EXPECT_EQ(TextVizibil(QStringLiteral("A && &B")), "A & B");
    EXPECT_EQ(TextVizibil(QStringLiteral("&Total unitati")), "Total unitati");
}

} // namespace

} // namespace kpv

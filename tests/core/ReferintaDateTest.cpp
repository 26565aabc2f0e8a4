/*
 * Checks how a data reference of the form "row/column@table@unit" is split, normalized and given
 * its unit, and how names are matched against patterns with "*" and "?". The splitting tests come
 * first because the part counts in the error messages follow from the splitter's treatment of
 * empty pieces. Most tests walk a table of cases and trace the text at hand, so a failure names
 * its case.
 */
#include "core/formula/EFormula.h"
#include "core/formula/PotrivesteNume.h"
#include "core/formula/TReferintaDate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kpv {

namespace {

// One empty piece at the end is dropped, and no more than one: "a/b//" still gives a third, empty
// piece. By the same rule "/" gives one empty piece and the empty text gives none.
TEST(ReferintaDate, SplitsAtACharacterDroppingOnlyAnEmptyLastPiece) {
    using Bucati = std::vector<std::string>;
    const struct {
        std::string Text;
        Bucati Asteptat;
    } Cazuri[] = {
        {"a/b", {"a", "b"}},
        {"a//b", {"a", "", "b"}},
        {"a/b/", {"a", "b"}},
        {"a/b//", {"a", "b", ""}},
        {"/a", {"", "a"}},
        {"/", {""}},
        {"", {}},
        {"abc", {"abc"}},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Text);
        EXPECT_EQ(ImparteDupaCaracter(Caz.Text, '/'), Caz.Asteptat);
    }
}

TEST(ReferintaDate, SplitsAReferenceIntoItsFourParts) {
    const struct {
        std::string Text;
        std::string Linie, Coloana, Tabel, Unitate;
    } Cazuri[] = {
        {"01/c1@bilant@0001", "01", "c1", "bilant", "0001"},
        {"01/c1@ch/02/*@.", "01", "c1", "ch/02/*", "."},
        {"1?/*@*@*", "1?", "*", "*", "*"},
        {"r/c@@u", "r", "c", "", "u"}, // an empty table name
        {"/c@t@u", "", "c", "t", "u"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Text);
        const TReferintaDate Parti = DescompuneReferinta(Caz.Text);
        EXPECT_EQ(Parti.Linie, Caz.Linie);
        EXPECT_EQ(Parti.Coloana, Caz.Coloana);
        EXPECT_EQ(Parti.Tabel, Caz.Tabel);
        EXPECT_EQ(Parti.Unitate, Caz.Unitate);
    }
}

// The number of "@" sections is checked before the row and column. "r/c@t@" counts as 2 because
// its empty last piece is dropped, whereas "01@bilant@0001" has its three sections and fails on
// the missing "/".
TEST(ReferintaDate, RefusesAReferenceWithTheWrongNumberOfParts) {
    const struct {
        std::string Text;
        std::string Mesaj;
    } Cazuri[] = {
        {"01/c1@bilant",
         "\"01/c1@bilant\" nu reprezinta o expresie valida deoarece contine 2 segmente delimitate de \"@\" in loc de 3"},
        {"r/c@t@",
         "\"r/c@t@\" nu reprezinta o expresie valida deoarece contine 2 segmente delimitate de \"@\" in loc de 3"},
        {"a@b@c@d",
         "\"a@b@c@d\" nu reprezinta o expresie valida deoarece contine 4 segmente delimitate de \"@\" in loc de 3"},
        {"", "\"\" nu reprezinta o expresie valida deoarece contine 0 segmente delimitate de \"@\" in loc de 3"},
        {"01@bilant@0001",
         "\"01\" (prima sectiune din \"01@bilant@0001\") nu reprezinta o referinta corecta de tipul linie/coloana"},
        {"a/b/c@t@u",
         "\"a/b/c\" (prima sectiune din \"a/b/c@t@u\") nu reprezinta o referinta corecta de tipul linie/coloana"},
        {"@t@u", "\"\" (prima sectiune din \"@t@u\") nu reprezinta o referinta corecta de tipul linie/coloana"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Text);
        try {
            DescompuneReferinta(Caz.Text);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EFormula& E) {
            EXPECT_EQ(E.Mesaj(), Caz.Mesaj);
        }
    }
}

// A backslash counts as a slash before runs are collapsed, so the mixed run "/\" in the third case
// becomes a single "/".
TEST(ReferintaDate, NormalizesRunsOfSeparatorsAndBackslashes) {
    const struct {
        std::string Text, Asteptat;
    } Cazuri[] = {
        {"01/C1@BILANT@0001", "01/C1@BILANT@0001"},
        {"01//C1@@@BILANT@@0001", "01/C1@BILANT@0001"},
        {"01\\C1@CH\\\\02/\\5001@U", "01/C1@CH/02/5001@U"},
        {"", ""},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Text);
        EXPECT_EQ(NormalizeazaReferinta(Caz.Text), Caz.Asteptat);
    }
}

// Without a current unit the dot widens to "*"; other texts, patterns included, pass through
// unchanged.
TEST(ReferintaDate, DotMeansTheCurrentUnitOrEveryUnit) {
    EXPECT_EQ(UnitateEfectiva(".", std::string("0001")), "0001");
    EXPECT_EQ(UnitateEfectiva(".", std::nullopt), "*");
    EXPECT_EQ(UnitateEfectiva("0002", std::string("0001")), "0002");
    EXPECT_EQ(UnitateEfectiva("00*", std::nullopt), "00*");
}

TEST(PotrivesteNume, MatchesCodesAgainstPatterns) {
    const struct {
        const char* Nume;
        const char* Sablon;
        bool Asteptat;
    } Cazuri[] = {
        {"BILANT", "bilant", true},   // without regard to case
        {"BILANT", "bilan", false},   // a plain name must be equal
        {"BILANT ", "bilant", false}, // ... not only after trimming
        {"", "*", true},
        {"5", "5*", true},
        {"50", "5*", true},
        {"5001", "5*", true},
        {"4", "5*", false},
        {"", "5*", false},
        {"anything", "*5", true}, // characters after the first '*' are ignored
        {"", "*5", true},
        {"50", "5?", true},
        {"501", "5?", true}, // the name may go on beyond the pattern
        {"5", "5?", false},
        {"10", "1?", true},
        {"11", "1?", true},
        {"100", "1?", true},
        {"20", "1?", false},
        {"C1", "c?", true},
        {"CH/02/5001", "ch/*/5*", true},
        {"CH/02/5001", "ch/02/*", true},
        {"CH/03/5001", "ch/02/*", false},
        {"CH/02/5001", "ch*", false},       // three '/'-pieces against one
        {"CH/02/5001", "ch/02*/500", true}, // every piece is walked, even without a wildcard
        {"CH/02/5001", "ch/02/5002*", false},
        {"CH/02", "ch/02/*", false},
        {" 50 ", "5?", true}, // the walk compares the trimmed texts
        {"\xC8\x98"
         "A",
         "?a", true},              // '?' takes one whole letter
        {"\xC8\x98", "??", false}, // not one byte of it
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(std::string(Caz.Nume) + " ~ " + Caz.Sablon);
        EXPECT_EQ(PotrivesteNume(Caz.Nume, Caz.Sablon), Caz.Asteptat);
    }
}

TEST(PotrivesteNume, TellsPatternsFromPlainNames) {
    EXPECT_TRUE(ContineWildcard("ch/*"));
    EXPECT_TRUE(ContineWildcard("1?"));
    EXPECT_FALSE(ContineWildcard("bilant"));
    // The dot is no wildcard here, although UnitateEfectiva can turn it into "*".
    EXPECT_FALSE(ContineWildcard("."));
    EXPECT_FALSE(ContineWildcard(""));
}

} // namespace

} // namespace kpv

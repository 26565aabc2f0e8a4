/*
 * Pins the built-in catalogue of correlation checks: its size, its order and the exact text of its
 * formulas and messages. One test compares the whole list with a golden text file, while the
 * others read chosen positions or repeated patterns, so that a failure there points at the rule
 * that broke. Lists are default constructed and only read. Positions matter throughout: checks 115
 * and 124 each expand to eight entries, one per budget code, which shifts whatever follows them.
 */
#include <gtest/gtest.h>

#include "support/Golden.h"

#include <regex>
#include <string>
#include <vector>

#include "core/checks/NumeBuget.h"
#include "core/checks/TListaFormuleDeValidat.h"

namespace kpv {

namespace {

// Index in the list of built-in check n (1-based), for the checks before the first expansion.
int IndexVerificare(int N) { return N - 1; }

// A text between double quotes, so that blanks at its ends show; '"' and '\\' escaped.
std::string Citat(const std::string& Text) {
    std::string Rezultat = "\"";
    for (char C : Text) {
        // The backslash is escaped as well, so a text that ends in one cannot be read as an
        // escaped closing quote.
        if (C == '"' || C == '\\')
            Rezultat += '\\';
        Rezultat += C;
    }
    return Rezultat + "\"";
}

// The whole catalogue as the golden file keeps it: one block per check, in list order.
std::string TextCatalog(const TListaFormuleDeValidat& Lista) {
    // These header lines are part of the text handed to the comparison, not only of the file, so
    // the two have to be changed together.
    std::string Text =
        "# The correlation checks the program builds, in list order (index from 1).\n"
        "# Remade only on purpose: KPV_REGENEREAZA_GOLDEN=1 ctest --test-dir build -R ListaFormuleDeValidat\n";
    for (int I = 0; I < Lista.Count(); ++I) {
        const TFormulaDeValidat& F = Lista.Item(I);
        // Block [n] is Item(n - 1), which is the check number only up to the first expansion:
        // block [123] holds check 116, because check 115 takes eight places.
        Text += "\n[" + std::to_string(I + 1) + "]\n";
        Text += "stanga   " + Citat(F.Stanga) + "\n";
        Text += "operator " + Citat(F.Operator) + "\n";
        Text += "dreapta  " + Citat(F.Dreapta) + "\n";
        Text += "ok       " + Citat(F.MesajOk) + "\n";
        Text += "eroare   " + Citat(F.MesajEroare) + "\n";
        Text += "nume     " + Citat(F.Nume) + "\n";
    }
    return Text;
}

} // namespace

TEST(ListaFormuleDeValidat, HoldsTheWholeCatalogueEveryCheckNamedByItsOkMessage) {
    const TListaFormuleDeValidat Lista;
    // 114 single checks, eight copies of check 115, the eight checks 116 to 123 and eight copies
    // of check 124 make 114 + 8 + 8 + 8 = 138.
    ASSERT_EQ(Lista.Count(), 138);
    for (int I = 0; I < Lista.Count(); ++I) {
        const TFormulaDeValidat& F = Lista.Item(I);
        SCOPED_TRACE("index " + std::to_string(I));
        EXPECT_EQ(F.Operator, "=");
        EXPECT_EQ(F.Nume, F.MesajOk);
        // With start position 0, rfind can match only at the very beginning, so this refuses names
        // that start with "Nume " and still lets the word occur later in the text.
        EXPECT_EQ(F.Nume.rfind("Nume ", 0), std::string::npos);
        // The dollar sign marks the checks that are copied per budget, so none may be left in a
        // formula once the list is built.
        EXPECT_EQ(F.Stanga.find('$'), std::string::npos);
        EXPECT_EQ(F.Dreapta.find('$'), std::string::npos);
    }
    // Valid indexes run from 0 to 137, so the count itself is the first one refused.
    EXPECT_THROW(Lista.Item(138), std::out_of_range);
    EXPECT_THROW(Lista.Item(-1), std::out_of_range);
}

// Every text and formula of the 138 checks, as a user reads them, is in the golden file, so
// that a reported text is found with grep and a change to any of them shows here.
TEST(ListaFormuleDeValidat, BuildsExactlyTheGoldenListOfChecks) {
    // KPV_TEST_DATA_DIR is joined to the path by literal concatenation, so the build has to define
    // it as a quoted string.
    golden::ComparaText(KPV_TEST_DATA_DIR "/checks/corelatii.txt", TextCatalog(TListaFormuleDeValidat()));
}

TEST(ListaFormuleDeValidat, EveryReferenceNamesTheCurrentUnit) {
    const TListaFormuleDeValidat Lista;
    // Braces are excluded inside the match, so every reference is found on its own:
    // "{NI/5601@FT@.}+{NI/5602@FT@.}" gives two matches and not one long one.
    const std::regex Referinta(R"(\{[^{}]*\})");
    for (int I = 0; I < Lista.Count(); ++I) {
        for (const std::string* text : {&Lista.Item(I).Stanga, &Lista.Item(I).Dreapta}) {
            // Counted because a formula without any reference would otherwise pass the loop with
            // nothing checked.
            int Gasite = 0;
            for (std::sregex_iterator It(text->begin(), text->end(), Referinta), End; It != End; ++It) {
                ++Gasite;
                EXPECT_TRUE(It->str().ends_with("@.}")) << "index " << I << ": " << It->str();
            }
            EXPECT_GT(Gasite, 0) << "index " << I << ": " << *text;
        }
    }
}

TEST(ListaFormuleDeValidat, TellingChecksKeepTheirExactTexts) {
    struct Caz {
        int Index;
        TFormulaDeValidat Formula;
    };
    // The fields are listed as left side, right side, operator, ok text, error text and name, so
    // the right side stands before the operator. The ok and error texts differ in small ways, such
    // as "Rd 32" against "Rd.32" in check 6, and are compared character by character; making them
    // uniform in the catalogue fails here.
    const std::vector<Caz> Cazuri{
        {IndexVerificare(1),
         {"{ACTN/1@BILANT@.}", "{T_ACTIVE/1@BILANT@.}-{TD/1@BILANT@.}", "=",
          "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1", "UPS: Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1",
          "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1"}},
        {IndexVerificare(6),
         {"{RPE2/2@BILANT@.}", "sold_creditor({31/AC@CRP/*@.},{32/AC@CRP/*@.})", "=",
          "Bilant: Rd 46 col 2 = Cont rez.patrim.Rd 32 col 2", "UPS: Bilant: Rd 46 col 2 = Cont rez.patrim.Rd.32 col 2",
          "Bilant: Rd 46 col 2 = Cont rez.patrim.Rd 32 col 2"}},
        {IndexVerificare(7),
         {"{510/SID@BALANTA@.}", "{NI/510@FT@.}", "=", "Balanta: S.I. ct.510 = S.I. 510 Sit.fluxuri trez.",
          "UPS: Balanta: SI ct.510 = SI 510 Sit.fluxuri trez.", "Balanta: S.I. ct.510 = S.I. 510 Sit.fluxuri trez."}},
        {IndexVerificare(10),
         {"{5121/SFD@BALANTA@.}", "{NS/5121@FT@.}+{NS/5121@FB@.}", "=",
          "Balanta: S.F. ct.5121 = S.F. ct.5121 Sit.fluxuri trez.+Sit.fluxuri banci",
          "UPS: Balanta: S.F. ct.5121 = S.F.ct. 5121 Sit.fluxuri trez.+sit.fluxuri banci",
          "Balanta: S.F. ct.5121 = S.F. ct.5121 Sit.fluxuri trez.+Sit.fluxuri banci"}},
        {IndexVerificare(25),
         {"{560/SID@BALANTA@.}", "{NI/5601@FT@.}+{NI/5602@FT@.}+{NI/560@FB@.}", "=",
          "Balanta: S.I. ct.560 = S.I. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci",
          "UPS: Balanta: S.I. ct.560 = S.I.ct. 5601+5602 Sit.fluxuri trez.+560 sit.fluxuri banci",
          "Balanta: S.I. ct.560 = S.I. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci"}},
        {IndexVerificare(26),
         {"{560/SFD@BALANTA@.}", "{NS/5601@FT@.}+{NS/5602@FT@.}+{NS/560@FB@.}", "=",
          "Balanta: S.F. ct.560 = S.F. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci",
          "UPS: Balanta: S.F. ct.560 = S.F. ct. 5601+5602 Sit.fluxuri trez.+560 sit.fluxuri banci",
          "Balanta: S.F. ct.560 = S.F. ct.5601+5602 Sit.fluxuri trez.+560 Sit.fluxuri banci"}},
        {IndexVerificare(28),
         {"{5171/SFD@BALANTA@.}", "{NS/5171@FT@.}", "=", "Balanta: S.F. ct.5171 = S.F. 5171 Sit.fluxuri trez.",
          "UPS: Balanta: S.F. ct.5171 = S.F. 5171 Sit.fluxuri trez.",
          "Balanta: S.F. ct.5171 = S.F. 5171 Sit.fluxuri trez."}},
        {IndexVerificare(111),
         {"{5411/SID@BALANTA@.}", "{NI/5411@FB@.}", "=", "Balanta: S.I. ct.5411 = S.I. 5411 Sit.fluxuri banci.",
          "UPS: Balanta: S.I. ct.5411 = S.I. 5411 Sit.fluxuri banci.",
          "Balanta: S.I. ct.5411 = S.I. 5411 Sit.fluxuri banci."}},
        // Checks 116 to 123 follow the eight copies of check 115.
        {IndexVerificare(116) + 7,
         {"{98763/CE@CH/02/*@.}", "{6/S@SVC/02@.}", "=",
          "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556",
          "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556",
          "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556"}},
        {IndexVerificare(120) + 7,
         {"{01/INC@DSP@.}", "{OP1/550@FT@.}+{OP1/550@FB@.}+{V1/550@FT@.}+{V1/550@FB@.}+{F1/550@FT@.}+{F1/550@FB@.}",
          "=", "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
          "UPS: Anexa 14b: Incasari ct.550 = Incasari ct. 550 Sit.fluxuri trez.+sit.fluxuri banci",
          "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci"}},
        {IndexVerificare(123) + 7,
         {"{01/DISP@DSP@.}", "{550/SFD@BALANTA@.}", "=", "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta",
          "UPS: Anexa 14b: S.F. ct.550 = S.F.ct. 550 Balanta", "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta"}},
    };
    const TListaFormuleDeValidat Lista;
    for (const auto& C : Cazuri) {
        SCOPED_TRACE("index " + std::to_string(C.Index));
        const TFormulaDeValidat& F = Lista.Item(C.Index);
        EXPECT_EQ(F.Stanga, C.Formula.Stanga);
        EXPECT_EQ(F.Dreapta, C.Formula.Dreapta);
        EXPECT_EQ(F.Operator, C.Formula.Operator);
        EXPECT_EQ(F.MesajOk, C.Formula.MesajOk);
        EXPECT_EQ(F.MesajEroare, C.Formula.MesajEroare);
        EXPECT_EQ(F.Nume, C.Formula.Nume);
    }
}

// Checks 7 to 114 come in pairs, initial then final balance of one account, in this order.
TEST(ListaFormuleDeValidat, AccountPairsFollowTheirOrderAndPattern) {
    struct Cont {
        std::string Simbol;
        char Tipar; // 'T' treasury, 'X' treasury and banks, 'B' banks, '-' written out in full
    };
    // The order of the accounts is the order of the catalogue. Account K, counted from 0, has its
    // initial balance at index 6 + 2K and its final balance at 7 + 2K: 560 is K = 9, so it sits at
    // 24 and 25, which are checks 25 and 26. An account inserted in the middle moves every later
    // pair.
    std::vector<Cont> Conturi{{"510", 'T'}};
    for (const char* c : {"5121", "5125", "5131", "5141", "5151", "5161", "550", "558"})
        Conturi.push_back({c, 'X'});
    // Its right side adds 5601 and 5602 from the treasury to 560 from the banks, which fits none
    // of the three patterns. Only its left sides are compared here; the full texts are in the test
    // of checks 25 and 26 above.
    Conturi.push_back({"560", '-'});
    for (const char* c : {"5171", "520", "5211", "5212", "5221", "5222", "523",  "524",  "5251", "5252", "5253", "526",
                          "527",  "528", "5291", "5292", "5299", "531",  "551",  "552",  "553",  "554",  "555",  "556",
                          "557",  "561", "562",  "5711", "5712", "5713", "5714", "5741", "5742", "5743", "5744"})
        Conturi.push_back({c, 'T'});
    for (const char* c : {"5112", "5124", "5132", "5142", "5153", "5162", "5172", "5411", "5412"})
        Conturi.push_back({c, 'B'});
    // 54 accounts with two checks each fill the 108 places from check 7 to check 114 exactly. The
    // loop below relies on this to stay inside the unexpanded part of the list.
    ASSERT_EQ(Conturi.size(), 54u);

    const TListaFormuleDeValidat Lista;
    for (size_t K = 0; K < Conturi.size(); ++K) {
        const std::string& A = Conturi[K].Simbol;
        const TFormulaDeValidat& Si = Lista.Item(IndexVerificare(7) + 2 * static_cast<int>(K));
        const TFormulaDeValidat& Sf = Lista.Item(IndexVerificare(8) + 2 * static_cast<int>(K));
        SCOPED_TRACE("account " + A);
        EXPECT_EQ(Si.Stanga, "{" + A + "/SID@BALANTA@.}");
        EXPECT_EQ(Sf.Stanga, "{" + A + "/SFD@BALANTA@.}");
        switch (Conturi[K].Tipar) {
        case 'T':
            EXPECT_EQ(Si.Dreapta, "{NI/" + A + "@FT@.}");
            EXPECT_EQ(Sf.Dreapta, "{NS/" + A + "@FT@.}");
            // The initial balance error writes "SI" without dots, while the final one keeps
            // "S.F.", as check 28 shows, so one text cannot be made from the other by swapping a
            // letter.
            EXPECT_EQ(Si.MesajEroare, "UPS: Balanta: SI ct." + A + " = SI " + A + " Sit.fluxuri trez.");
            break;
        case 'X':
            EXPECT_EQ(Si.Dreapta, "{NI/" + A + "@FT@.}+{NI/" + A + "@FB@.}");
            EXPECT_EQ(Sf.Dreapta, "{NS/" + A + "@FT@.}+{NS/" + A + "@FB@.}");
            // Here the error text writes "S.I.ct. " and a lower case "sit.fluxuri banci", unlike
            // the treasury pattern, so the patterns cannot share one message.
            EXPECT_EQ(Si.MesajEroare,
                      "UPS: Balanta: S.I. ct." + A + " = S.I.ct. " + A + " Sit.fluxuri trez.+sit.fluxuri banci");
            break;
        case 'B':
            EXPECT_EQ(Si.Dreapta, "{NI/" + A + "@FB@.}");
            EXPECT_EQ(Sf.Dreapta, "{NS/" + A + "@FB@.}");
            // For bank accounts it is the ok text of the final balance that is compared, including
            // its closing full stop.
            EXPECT_EQ(Sf.MesajOk, "Balanta: S.F. ct." + A + " = S.F. " + A + " Sit.fluxuri banci.");
            break;
        // Reached by 560 alone, whose left sides were already compared before the switch.
        default:
            break;
        }
    }
}

TEST(ListaFormuleDeValidat, ChecksThatHoldDollarBecomeOneCopyPerBudgetLastBudgetFirst) {
    // Codes run from the highest down, and code K stands at index 114 + K for check 115 and at 130
    // + K for check 124. For example, "02" is K = 6 and so is found at 120 and 136, and "01"
    // closes the list at 137.
    const std::vector<std::string> Coduri{"15", "11", "10", "08", "07", "06", "02", "01"};
    const TListaFormuleDeValidat Lista;
    for (int K = 0; K < 8; ++K) {
        const std::string& Cod = Coduri[static_cast<size_t>(K)];
        // The prefix rests on each code being known to NumeBuget, which returns an unknown code
        // unchanged; for "02" it is "Buget local: ".
        const std::string Buget = NumeBuget(Cod) + ": ";
        SCOPED_TRACE("budget " + Cod);

        const TFormulaDeValidat& C115 = Lista.Item(114 + K);
        EXPECT_EQ(C115.Stanga, "{13/AC@CRP/" + Cod + "**@.}+{18/AC@CRP/" + Cod + "**@.}+{26/AC@CRP/" + Cod + "**@.}");
        EXPECT_EQ(C115.Dreapta, "{98763/CE@CH/" + Cod + "**/*@.}");
        EXPECT_EQ(C115.Operator, "=");
        EXPECT_EQ(C115.MesajOk,
                  Buget + "Total cheltuieli din Contul de rezultat patrimonial = Total cheltuieli Anexa 7");
        // "UPS: " comes after the budget name here, not at the start of the message, and the text
        // ends in a blank that is compared too.
        EXPECT_EQ(C115.MesajEroare, Buget +
                                        "UPS: Total cheltuieli din Contul de rezultat patrimonial = "
                                        "Total cheltuieli Anexa 7 ");
        EXPECT_EQ(C115.Nume, C115.MesajOk);

        // Check 124 sets the same cells against each other with the sides exchanged, but follows
        // the code with one star where check 115 has two. The formulas therefore cannot be made
        // from one shared text without keeping that difference.
        const TFormulaDeValidat& C124 = Lista.Item(130 + K);
        EXPECT_EQ(C124.Stanga, "{98763/CE@CH/" + Cod + "*/*@.}");
        EXPECT_EQ(C124.Dreapta, "{13/AC@CRP/" + Cod + "*@.}+{18/AC@CRP/" + Cod + "*@.}+{26/AC@CRP/" + Cod + "*@.}");
        EXPECT_EQ(C124.MesajOk, Buget + "Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial");
        EXPECT_EQ(C124.MesajEroare, Buget + "UPS: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial");
        EXPECT_EQ(C124.Nume, C124.MesajOk);
    }
    // Written out in full for budget "02", so that this expectation does not depend on NumeBuget
    // as the ones in the loop do.
    EXPECT_EQ(Lista.Item(136).MesajEroare,
              "Buget local: UPS: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial");
    EXPECT_EQ(Lista.Item(137).Stanga, "{98763/CE@CH/01*/*@.}");
    EXPECT_EQ(Lista.Item(137).Dreapta, "{13/AC@CRP/01*@.}+{18/AC@CRP/01*@.}+{26/AC@CRP/01*@.}");
    // The checks between the two expansions are 116 to 123, unchanged.
    EXPECT_EQ(Lista.Item(122).Stanga, "{98763/CE@CH/02/*@.}");
    // Check 123 is at 122 + 7 = 129, directly before the first copy of check 124 at 130.
    EXPECT_EQ(Lista.Item(129).Stanga, "{01/DISP@DSP@.}");
}

TEST(ListaFormuleDeValidat, EveryListIsBuiltAnewAndSharesNothing) {
    const TListaFormuleDeValidat Prima;
    const TListaFormuleDeValidat ADoua;
    // Stops the test when the sizes differ, since the loop uses the indexes of the first list on
    // the second.
    ASSERT_EQ(Prima.Count(), ADoua.Count());
    for (int I = 0; I < Prima.Count(); ++I) {
        EXPECT_EQ(Prima.Item(I), ADoua.Item(I)) << "index " << I;
        // Equal values at different addresses show that the entries belong to each list and are
        // not references into one common table.
        EXPECT_NE(&Prima.Item(I), &ADoua.Item(I));
    }
}

// The whole text has to match, with no trimming or padding: "02 " with a blank, "2" without its
// zero and "010" come back as given. A budget name passed instead of a code also comes back
// unchanged, so applying the function twice gives the same result as once.
TEST(NumeBuget, GivesTheBudgetNameOfAKnownCodeAndAnyOtherTextUnchanged) {
    const std::vector<std::pair<std::string, std::string>> Cazuri{
        {"01", "Buget de stat"},
        {"02", "Buget local"},
        {"06", "Buget credit externe"},
        {"07", "Buget credite interne"},
        {"08", "Buget fondurilor externe nerambursabile"},
        {"10", "Buget de venituri proprii+subventii"},
        {"11", "Buget in afara bugetului local"},
        {"15", "Buget de venituri proprii"},
        {"02 ", "02 "},
        {" 02", " 02"},
        {"2", "2"},
        {"", ""},
        {"AB", "AB"},
        {"010", "010"},
        {"Buget local", "Buget local"},
    };
    for (const auto& [Cod, Nume] : Cazuri)
        EXPECT_EQ(NumeBuget(Cod), Nume) << "code '" << Cod << "'";
}

} // namespace kpv

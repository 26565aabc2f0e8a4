/*
 * Pins the built-in balance-sheet definition and the formula text generated from it. A
 * TFormulaBilant holds signed account terms under a zone, and GenereazaFormula turns them, for a
 * column number and a chart of accounts, into cell references such as {215/SID@BALANTA@}. The
 * first tests check the rows a default-constructed TListaLiniiBilant starts with: their terms,
 * then the text of the more telling ones. The later tests build formulas by hand for cases those
 * rows don't reach, such as unknown accounts and error messages, and add rows to the list to check
 * key numbering and zones.
 */
#include "config/balance/TFormulaBilant.h"
#include "config/balance/TListaConturiBalanta.h"
#include "config/balance/TListaLiniiBilant.h"
#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kpv {

namespace {

// Terms written as the definition shows them: "+203, -280, +(+/-348)", or "(none)".
std::string Termeni(const TFormulaBilant& Formula) {
    // A marker instead of an empty string, so a row without terms is stated as such in the
    // expected table.
    if (Formula.Count() == 0)
        return "(none)";
    std::string Text;
    for (int I = 0; I < Formula.Count(); ++I) {
        const TElemFormulaBilant& E = Formula.Element(I);
        if (I > 0)
            Text += ", ";
        Text += E.Semn > 0 ? "+" : "-";
        // An account such as "+/-348" starts with a sign of its own. The parentheses keep it apart
        // from the sign of the term, so adding it reads +(+/-348).
        const bool CuSemn = E.Cont[0] == '+' || E.Cont[0] == '-';
        Text += CuSemn ? "(" + E.Cont + ")" : E.Cont;
    }
    return Text;
}

// Fixes the chart to ConturiBalanta(), so the cases below vary only in the formula and the column.
std::string Genereaza(const TFormulaBilant& Formula, int Coloana) {
    return Formula.GenereazaFormula(Coloana, ConturiBalanta());
}

// The generation is passed as a lambda, not as a result: an exception thrown while computing an
// argument would never reach MesajulErorii.
std::string MesajPentru(const TFormulaBilant& Formula, int Coloana) {
    return MesajulErorii([&] { Genereaza(Formula, Coloana); });
}

// Throws with the key in the message when the line is missing, so a mistyped key fails its test by
// name instead of through a null pointer. The reference points into Linii, which must outlive it.
const TLinieBilant& LiniaCuCheia(const TListaLiniiBilant& Linii, const std::string& Cheie) {
    const TLinieBilant* Linie = Linii.CautaCheie(Cheie);
    if (!Linie)
        throw std::logic_error("lipseste linia " + Cheie);
    return *Linie;
}

} // namespace

// Compares every row by position, so inserting, removing or moving a built-in line means editing
// the table at the same place. Terms are compared as text through Termeni, which makes their order
// and signs part of the check.
TEST(ListaLiniiBilant, TheFiftyLinesInOrderWithZoneLabelsCodesKeysNamesAndTerms) {
    struct Rand {
        const char* Zona;
        const char* NrCrt;
        const char* CodRand;
        const char* Cheie;
        const char* Denumire;
        const char* Coloana1;
        const char* Coloana2; // nullptr: the same as column 1
    };
    // Only AC8 and AC10 give a second column of their own: they have no terms in column 1 and a
    // deposits total in column 2. The three rows with an empty CodRand carry no terms, and the row
    // codes run from 01 to 47 over the other rows.
    const Rand Asteptat[] = {
        {"A", "A.", "", "ACTIVE", "ACTIVE", "(none)", nullptr},
        {"A", "I.", "", "ACTIVE_NECURENTE", "ACTIVE NECURENTE", "(none)", nullptr},
        {"A", "1.", "01", "AN1", "Active fixe necorporale", "+203, +205, +206, +208, +233, -280, -290, -2931", nullptr},
        {"A", "2.", "02", "AN2",
         "Instalatii tehnice, mijloace de transport, animale, plantatii, mobilier, aparatura "
         "birotica si alte active corporale",
         "+213, +214, -2813, -2814, -2913, -2914", nullptr},
        {"A", "3.", "03", "AN3", "Terenuri si cladiri", "+211, +212, +231, -2811, -2812, -2911, -2912, -2932", nullptr},
        {"A", "4.", "04", "AN4", "Alte active nefinanciare", "+215", nullptr},
        {"A", "5.", "05", "AN5", "Active financiare necurente (investitii pe termen lung) peste un an",
         "+260, +265, +267, -296", nullptr},
        {"A", "6.", "06", "AN6", "Creante necurente - sume ce urmeaza a fi incasate dupa o perioada mai mare de un an",
         "+4112, +4612, -4912, -4962", nullptr},
        {"A", "7.", "07", "ANT", "TOTAL ACTIVE NECURENTE", "+!AN1, +!AN2, +!AN3, +!AN4, +!AN5, +!AN6", nullptr},
        {"A", "", "", "ACTIVE_CURENTE", "ACTIVE CURENTE", "(none)", nullptr},
        {"A", "1.", "08", "AC1", "Stocuri",
         "+301, +302, +303, +304, +305, +307, +309, +331, +332, +341, +345, +346, +347, +349, "
         "+351, +354, +356, +357, +358, +359, +361, +371, +381, +(+/-348), +(+/-378), -391, -392, "
         "-393, -394, -395, -396, -397, -398",
         nullptr},
        {"A", "2.", "09", "ACX",
         "Creante curente - sume ce urmeaza a fi incasate intr-o perioada mai mica de un an TOTAL, "
         "din care:",
         "+!AC2, +!AC3, +!AC4", nullptr},
        {"A", "", "10", "AC2", "Creante din operatiuni comerciale si avansuri",
         "+232, +234, +409, +4111, +4118, +413, +418, +425, +4282, +4611, +473**, +481, +482, "
         "+483, -4911, -4961, +5187",
         nullptr},
        {"A", "", "11", "AC3", "Creante bugetare",
         "+431**, +437**, +4424, +4428**, +444**, +446**, +4482, +463, +464, +465, +4664, +4665, "
         "+4681, +4682, +4684, +4687, +469, -497",
         nullptr},
        {"A", "", "12", "AC4", "Creante din operatiuni cu Comunitatea Europeana",
         "+4501, +4511, +4531, +4541, +4551, +456, +457, +458", nullptr},
        {"A", "3.", "13", "AC5", "Investitii pe termen scurt", "+505, -595", nullptr},
        {"A", "4.", "14", "AC6", "Conturi la trezorerie si banci, din care:", "+!AC7, +!AC9", nullptr},
        {"A", "", "15", "AC7", "Conturi la trezorerie, casa, alte valori, avansuri de trezorerie", "+T000", nullptr},
        {"A", "", "16", "AC8", "din care: depozite", "(none)", "+DT000"},
        {"A", "", "17", "AC9", "Conturi la banci comerciale", "+B000", nullptr},
        {"A", "", "18", "AC10", "din care: depozite", "(none)", "+DB000"},
        {"A", "5.", "19", "AC11", "Cheltuieli in avans", "+471", nullptr},
        {"A", "", "20", "T_AC", "TOTAL ACTIVE CURENTE", "+!AC1, +!ACX, +!AC5, +!AC6, +!AC11", nullptr},
        {"A", "", "21", "T_ACTIVE", "TOTAL ACTIVE", "+!ANT, +!T_AC", nullptr},
        {"P", "B.", "22", "D", "DATORII", "(none)", nullptr},
        {"P", "", "23", "DD", "DATORII NECURENTE - sume ce trebuie platite intr-o perioada mai mare de un an", "(none)",
         nullptr},
        {"P", "1.", "24", "D1", "Sume necurente de plata", "+4042, +269, +4622, +509", nullptr},
        {"P", "2.", "25", "D2", "Imprumuturi pe termen lung",
         "+1612, +1622, +1632, +1642, +1652, +166, +1672, +168, -169", nullptr},
        {"P", "3.", "26", "D3", "Provizioane", "+151", nullptr},
        {"P", "", "27", "D4", "TOTAL DATORII NECURENTE", "+!D1, +!D2, +!D3", nullptr},
        {"P", "", "28", "D5", "DATORII CURENTE - sume ce trebuie platite intr-o perioada de pana la un an",
         "+!D6, +!D7, +!D8", nullptr},
        {"P", "", "29", "D6", "Datorii comerciale si avansuri",
         "+401, +403, +4041, +405, +408, +419, +4621, +473, +481, +482, +483, +269", nullptr},
        {"P", "", "30", "D7", "Datorii catre bugete",
         "+440, +441, +4423, +4428, +444, +446, +4481, +4671, +4672, +4673, +4674, +4675", nullptr},
        {"P", "", "31", "D8", "Datorii catre Comunitatea Europeana", "+4502, +4512, +452, +4532, +4542, +4552",
         nullptr},
        {"P", "2.", "32", "D9",
         "Imprumuturi pe termen scurt - sume ce trebuie platite intr-o perioada de pana la un an",
         "+5186, +5191, +5192, +5194, +5195, +5196, +5197, +5198", nullptr},
        {"P", "3.", "33", "D10", "Imprumuturi pe termen lung - sume ce trebuie platite in exercitiul curent",
         "+1611, +1621, +1631, +1641, +1651, +1671, +168, -169", nullptr},
        {"P", "4.", "34", "D11", "Salariile angajatilor si contributiile aferente",
         "+421, +423, +426, +427, +4281, +431, +437, +438", nullptr},
        {"P", "5.", "35", "D12",
         "Alte drepturi cuvenite altor categorii de persoane (pensii, indemnizatii de somaj, burse)",
         "+422, +424, +429", nullptr},
        {"P", "6.", "36", "D13", "Venituri in avans", "+472", nullptr},
        {"P", "7.", "37", "D14", "Provizioane", "+151", nullptr},
        {"P", "", "38", "TDC", "TOTAL DATORII CURENTE", "+!D5, +!D9, +!D10, +!D11, +!D12, +!D13, +!D14", nullptr},
        {"P", "", "39", "TD", "TOTAL DATORII", "+!D4, +!TDC", nullptr},
        {"P", "", "40", "ACTN", "ACTIVE NETE = TOTAL ACTIVE - TOTAL DATORII = CAPITALURI PROPRII", "+!T_ACTIVE, -!TD",
         nullptr},
        {"P", "", "41", "CPR", "CAPITALURI PROPRII", "(none)", nullptr},
        {"P", "", "42", "RF", "Rezerve, fonduri",
         "+100, +101, +102, +103, +104, +105, +106, +131, +132, +133, +134, +135, +136, +137, "
         "+139",
         nullptr},
        {"P", "", "43", "RR1", "Rezultatul reportat (sold creditor)", "+117SC", nullptr},
        {"P", "", "44", "RR2", "Rezultatul reportat (sold debitor)", "+117SD", nullptr},
        {"P", "", "45", "RPE1", "Rezultatul patrimonial al exercitiului (sold creditor)", "+121SC", nullptr},
        {"P", "", "46", "RPE2", "Rezultatul patrimonial al exercitiului (sold debitor)", "+121SD", nullptr},
        {"P", "", "47", "TCP", "TOTAL CAPITALURI PROPRII", "+!RF, +!RR1, -!RR2, +!RPE1, -!RPE2", nullptr},
    };

    const TListaLiniiBilant Linii;
    // An ASSERT, because the loop uses the list's count to index Asteptat, which has exactly 50
    // entries; a longer list would read past the array.
    ASSERT_EQ(Linii.Count(), 50);
    for (int I = 0; I < Linii.Count(); ++I) {
        const Rand& R = Asteptat[I];
        const TLinieBilant& Linie = Linii.Linie(I);
        // Adds the line's key to each failure message in this pass, since the comparisons
        // themselves don't say which row they belong to.
        SCOPED_TRACE(R.Cheie);
        EXPECT_EQ(Linie.Cheie, R.Cheie);
        EXPECT_EQ(Linie.NrCrt, R.NrCrt);
        EXPECT_EQ(Linie.CodRand, R.CodRand);
        EXPECT_EQ(Linie.Denumire, R.Denumire);
        EXPECT_EQ(Linie.Coloana1.Zona(), R.Zona);
        EXPECT_EQ(Linie.Coloana2.Zona(), R.Zona);
        EXPECT_EQ(Termeni(Linie.Coloana1), R.Coloana1);
        // A nullptr in the table falls back to the text for column 1. For AN4 both columns must
        // read "+215", while AC8 must read "(none)" and then "+DT000".
        EXPECT_EQ(Termeni(Linie.Coloana2), R.Coloana2 ? R.Coloana2 : R.Coloana1);
        // Each term keeps a zone of its own besides the formula's, and for the built-in rows the
        // two must agree. Generation depends on it for accounts whose side follows the zone.
        for (int T = 0; T < Linie.Coloana1.Count(); ++T)
            EXPECT_EQ(Linie.Coloana1.Element(T).Zona, R.Zona);
    }
    // Valid positions are 0 to 49, so 50 is the first one that must be refused.
    EXPECT_THROW(Linii.Linie(50), std::out_of_range);
}

// Covers one line or more for each kind of term. Column 1 reads the opening balances (SID, SIC)
// and column 2 the final ones (SFD, SFC), while the account decides between debit and credit: in
// AC5, 505 reads its debit side and the subtracted 595 its credit side. A line without terms
// generates "0".
TEST(ListaLiniiBilant, GeneratedFormulasOfTellingLines) {
    struct Caz {
        const char* Cheie;
        const char* Coloana1;
        const char* Coloana2;
    };
    const Caz Cazuri[] = {
        {"AN4", "{215/SID@BALANTA@}", "{215/SFD@BALANTA@}"},
        {"AC5", "{505/SID@BALANTA@}-{595/SIC@BALANTA@}", "{505/SFD@BALANTA@}-{595/SFC@BALANTA@}"},
        {"AC7", "{NI/TOTAL@FT@}", "{NS/TOTAL@FT@}"},
        {"AC8", "0", "{D/TOTAL@FT@}"},
        {"AC9", "{NI/TOTAL@FB@}", "{NS/TOTAL@FB@}"},
        {"AC10", "0", "{D/TOTAL@FB@}"},
        {"RR1", "sold_creditor({117/SID@BALANTA@},{117/SIC@BALANTA@})",
         "sold_creditor({117/SFD@BALANTA@},{117/SFC@BALANTA@})"},
        {"RR2", "sold_debitor({117/SID@BALANTA@},{117/SIC@BALANTA@})",
         "sold_debitor({117/SFD@BALANTA@},{117/SFC@BALANTA@})"},
        {"ACTN", "{T_ACTIVE/1@BILANT@}-{TD/1@BILANT@}", "{T_ACTIVE/2@BILANT@}-{TD/2@BILANT@}"},
        {"TCP", "{RF/1@BILANT@}+{RR1/1@BILANT@}-{RR2/1@BILANT@}+{RPE1/1@BILANT@}-{RPE2/1@BILANT@}",
         "{RF/2@BILANT@}+{RR1/2@BILANT@}-{RR2/2@BILANT@}+{RPE1/2@BILANT@}-{RPE2/2@BILANT@}"},
        {"D12", "{422/SIC@BALANTA@}+{424/SIC@BALANTA@}+{429/SIC@BALANTA@}",
         "{422/SFC@BALANTA@}+{424/SFC@BALANTA@}+{429/SFC@BALANTA@}"},
        {"ACTIVE", "0", "0"},
        {"CPR", "0", "0"},
    };
    const TListaLiniiBilant Linii;
    for (const Caz& C : Cazuri) {
        const TLinieBilant& Linie = LiniaCuCheia(Linii, C.Cheie);
        // Each formula is generated with the number of the column it belongs to. The number
        // matters even where both columns hold the same terms: AN4 gives SID for 1 and SFD for 2.
        EXPECT_EQ(Genereaza(Linie.Coloana1, 1), C.Coloana1) << C.Cheie;
        EXPECT_EQ(Genereaza(Linie.Coloana2, 2), C.Coloana2) << C.Cheie;
    }
}

// Looks for single terms inside long formulas. The searched text includes the neighbouring plus
// signs, so it matches a whole term that is added and followed by another added term.
TEST(ListaLiniiBilant, DecoratedAndBifunctionalTermsInsideTheBuiltInLines) {
    const TListaLiniiBilant Linii;
    const std::string Ac1 = Genereaza(LiniaCuCheia(Linii, "AC1").Coloana1, 1);
    // The "+/-" prefix hands both sides of 348 to sold_plusminus instead of choosing one of them.
    EXPECT_NE(Ac1.find("+sold_plusminus({348/SID@BALANTA@},{348/SIC@BALANTA@})+"), std::string::npos);
    EXPECT_TRUE(Ac1.ends_with("-{396/SIC@BALANTA@}-{397/SIC@BALANTA@}-{398/SIC@BALANTA@}"));

    const std::string Ac2 = Genereaza(LiniaCuCheia(Linii, "AC2").Coloana1, 1);
    EXPECT_NE(Ac2.find("+{481/SID@BALANTA@}+"), std::string::npos); // zone A: debit
    // The "**" suffix on 473 gives sold_debitor over both sides, so the zone plays no part in this
    // term, unlike 481 above.
    EXPECT_NE(Ac2.find("+sold_debitor({473/SID@BALANTA@},{473/SIC@BALANTA@})+"), std::string::npos);
    EXPECT_NE(Ac2.find("+{4282/SID@BALANTA@}+"), std::string::npos); // its own type "A"
    const std::string D6 = Genereaza(LiniaCuCheia(Linii, "D6").Coloana2, 2);
    EXPECT_NE(D6.find("+{481/SFC@BALANTA@}+"), std::string::npos); // zone P: credit
}

// An account absent from the chart generates "0" without an error, so a wrong number in the
// definition would quietly drop out of the sum. This test catches that by requiring every account
// term to produce something other than "0".
TEST(ListaLiniiBilant, EveryBuiltInTermIsAChartAccountOrALineOfTheSheet) {
    const TListaLiniiBilant Linii;
    for (int I = 0; I < Linii.Count(); ++I) {
        const TLinieBilant& Linie = Linii.Linie(I);
        for (const TFormulaBilant* formula : {&Linie.Coloana1, &Linie.Coloana2}) {
            for (int T = 0; T < formula->Count(); ++T) {
                const std::string& Cont = formula->Element(T).Cont;
                // A term starting with "!" names another line by its key. It has to be looked up
                // in the list rather than the chart, after dropping the mark: "!AN1" becomes
                // "AN1".
                if (Cont[0] == '!') {
                    EXPECT_NE(Linii.CautaCheie(Cont.substr(1)), nullptr) << Linie.Cheie;
                    continue;
                }
                // Both column numbers are tried on the terms of both formulas, so a term also has
                // to work in the column it isn't shown in.
                for (int coloana : {1, 2})
                    EXPECT_NE(TFormulaBilant::TextTermen(formula->Element(T), coloana, ConturiBalanta()), "0")
                        << Linie.Cheie << " " << Cont;
            }
        }
        // Generates the whole formula as well, each in its own column, since the checks above take
        // terms one by one and skip line references.
        EXPECT_NO_THROW(Genereaza(Linie.Coloana1, 1)) << Linie.Cheie;
        EXPECT_NO_THROW(Genereaza(Linie.Coloana2, 2)) << Linie.Cheie;
    }
}

// Each case is a formula with a single term, added or subtracted, so the expected text shows
// exactly what that term contributes.
TEST(FormulaBilant, TermsOutsideTheBuiltInDefinition) {
    struct Caz {
        const char* Nume;
        const char* Zona;
        bool Scade;
        const char* Cont;
        int Coloana;
        const char* Formula;
    };
    // A formula that opens with a subtraction gets a leading 0, as in "0-{505/SID@BALANTA@}". The
    // unknown account 999 gives "0" even for column 3, where the known account 505 raises an error
    // in the next test. Line references pass the column through unchecked, so "!AN1" accepts 3.
    // Account 428 takes its side from the zone, while its sub-account 4282 stays on the debit side
    // even in zone P.
    const Caz Cazuri[] = {
        {"subtracted first term", "A", true, "505", 1, "0-{505/SID@BALANTA@}"},
        {"account not in the chart", "A", false, "999", 1, "0"},
        {"subtracted unknown account", "A", true, "999", 2, "0-0"},
        {"unknown account, bad column", "A", false, "999", 3, "0"},
        {"sub-account of a bifunctional", "P", false, "4282", 2, "{4282/SFD@BALANTA@}"},
        {"bifunctional in zone A", "A", false, "428", 1, "{428/SID@BALANTA@}"},
        {"bifunctional in zone P", "P", false, "428", 2, "{428/SFC@BALANTA@}"},
        {"passive account", "A", false, "7701", 1, "{7701/SIC@BALANTA@}"},
        {"credit balance", "A", false, "121SC", 2, "sold_creditor({121/SFD@BALANTA@},{121/SFC@BALANTA@})"},
        {"debit balance by **", "P", false, "4428**", 1, "sold_debitor({4428/SID@BALANTA@},{4428/SIC@BALANTA@})"},
        {"netted balance", "A", false, "+/-378", 2, "sold_plusminus({378/SFD@BALANTA@},{378/SFC@BALANTA@})"},
        {"treasury total", "A", false, "T000", 1, "{NI/TOTAL@FT@}"},
        {"bank total", "A", false, "B000", 2, "{NS/TOTAL@FB@}"},
        {"treasury deposits", "A", false, "DT000", 1, "{D/TOTAL@FT@}"},
        {"bank deposits", "A", false, "DB000", 2, "{D/TOTAL@FB@}"},
        {"line reference", "A", false, "!AN1", 1, "{AN1/1@BILANT@}"},
        {"line reference, any column", "A", false, "!AN1", 3, "{AN1/3@BILANT@}"},
        {"bare 000 follows the zone", "P", false, "000", 1, "{000/SIC@BALANTA@}"},
    };
    for (const Caz& C : Cazuri) {
        TFormulaBilant F(C.Zona);
        // The conditional is used only for its effect; both branches modify F, and the value is
        // discarded.
        C.Scade ? F.Scade(C.Cont) : F.Aduna(C.Cont);
        EXPECT_EQ(Genereaza(F, C.Coloana), C.Formula) << C.Nume;
    }
}

// Compares the complete message text, so rewording any of these errors breaks the test.
TEST(FormulaBilant, FailuresCarryTheUsersMessage) {
    struct Caz {
        const char* Nume;
        const char* Zona;
        const char* Cont;
        int Coloana;
        const char* Mesaj;
    };
    // Column errors come in two wordings: cash-flow totals answer "Nu cunosc coloanele", while
    // plain and netted accounts name the two accepted values. For a malformed account the message
    // shows what was found before and after the digits: "T000SC" gives T and SC. In "50X5" the
    // letter is reported as following the digits, with the last 5 left out.
    const Caz Cazuri[] = {
        {"no account", "A", "", 1, "Nu am cod!!!"},
        {"cash-flow total in column 3", "A", "T000", 3, "Nu cunosc coloanele"},
        {"deposits in column 0", "A", "DB000", 0, "Nu cunosc coloanele"},
        {"plain account in column 3", "A", "505", 3, "Numarul coloanei trebuie sa fie \"1\" sau \"2\""},
        {"netted balance in column 3", "A", "+/-348", 3, "Numarul coloanei trebuie sa fie \"1\" sau \"2\""},
        {"unknown prefix", "A", "X505", 1, "Inainte=X, Dupa="},
        {"unknown suffix", "A", "505X", 1, "Inainte=, Dupa=X"},
        {"prefix and suffix", "A", "T000SC", 1, "Inainte=T, Dupa=SC"},
        {"digits split by a letter", "A", "50X5", 1, "Inainte=, Dupa=X"},
        {"bifunctional outside both zones", "X", "473", 1,
         "Contul 473 este bifunctional si zona este X; Nu stiu stabili coloana de pe care citesc "
         "soldul!"},
    };
    for (const Caz& C : Cazuri) {
        TFormulaBilant Formula(C.Zona);
        // "!AN1" is valid in any column, so the message must come from the second term. This also
        // shows that an error is not lost when an earlier term succeeded.
        Formula.Aduna("!AN1").Aduna(C.Cont); // the first term never fails
        EXPECT_EQ(MesajPentru(Formula, C.Coloana), C.Mesaj) << C.Nume;
    }
}

// Prefixeaza rewrites the accounts present at the time of the call and leaves no setting behind.
// "000" and "505" become "T000" and "T505", while the "000" added afterwards stays as given.
TEST(FormulaBilant, ChainsAndPrefixesOnlyTheTermsAlreadyHeld) {
    TFormulaBilant Formula("P");
    // Comparing addresses proves that Aduna and Scade return the formula itself; a returned copy
    // would lose the chained terms.
    EXPECT_EQ(&Formula.Aduna("000").Scade("505"), &Formula);
    Formula.Prefixeaza("T");
    Formula.Aduna("000");
    ASSERT_EQ(Formula.Count(), 3);
    EXPECT_EQ(Formula.Element(0).Cont, "T000");
    EXPECT_EQ(Formula.Element(1).Cont, "T505");
    // The prefix changes the account alone; the subtracted term keeps its sign of -1.
    EXPECT_EQ(Formula.Element(1).Semn, -1);
    EXPECT_EQ(Formula.Element(2).Cont, "000");
    EXPECT_EQ(Formula.Element(2).Zona, "P");
    EXPECT_THROW(Formula.Element(3), std::out_of_range);
}

// A key that is empty or made only of spaces is replaced by the next number, starting at 98761.
// Any other key is kept exactly as given, and the numbers go on across it.
TEST(ListaLiniiBilant, BlankKeysAreNumberedFromTheListsOwnCounter) {
    TListaLiniiBilant Linii;
    EXPECT_EQ(Linii.AdaugaLinie("", "Prima", "", "   ").Cheie, "98761");
    EXPECT_EQ(Linii.AdaugaLinie("", "A doua", "", "").Cheie, "98762");
    // The surrounding spaces are preserved, and no number is used up: the next blank key below
    // gets 98763, not 98764.
    EXPECT_EQ(Linii.AdaugaLinie("", "Cu cheie", "", " X ").Cheie, " X ");
    // The 50 built-in lines plus the three added so far.
    EXPECT_EQ(Linii.Count(), 53);
    EXPECT_EQ(Linii.Zona(), "P"); // the built-in lines end in the liabilities zone
    Linii.SetZona("A");
    // A new line takes the zone the list has at that moment, so SetZona must come before the call.
    // The line starts without terms.
    const TLinieBilant& Linie = Linii.AdaugaLinie("", "Activ", "", "");
    EXPECT_EQ(Linie.Cheie, "98763");
    EXPECT_EQ(Linie.Coloana1.Zona(), "A");
    EXPECT_EQ(Linie.Coloana2.Count(), 0);
}

} // namespace kpv

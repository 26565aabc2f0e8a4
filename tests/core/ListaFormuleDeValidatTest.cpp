#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/checks/NumeBuget.h"
#include "core/checks/TListaFormuleDeValidat.h"

namespace kpv {

namespace {

// Index in the list of built-in check n (1-based), for the checks before the first expansion.
int IndexVerificare(int n) {
    return n - 1;
}

} // namespace

TEST(ListaFormuleDeValidat, HoldsTheWholeCatalogueEveryCheckNamedByItsOkMessage) {
    const TListaFormuleDeValidat lista;
    ASSERT_EQ(lista.Count(), 138);
    for (int i = 0; i < lista.Count(); ++i) {
        const TFormulaDeValidat& f = lista.Item(i);
        SCOPED_TRACE("index " + std::to_string(i));
        EXPECT_EQ(f.Operator, "=");
        EXPECT_EQ(f.Nume, f.MesajOk);
        EXPECT_EQ(f.Nume.rfind("Nume ", 0), std::string::npos);
        EXPECT_EQ(f.Stanga.find('$'), std::string::npos);
        EXPECT_EQ(f.Dreapta.find('$'), std::string::npos);
    }
    EXPECT_THROW(lista.Item(138), std::out_of_range);
    EXPECT_THROW(lista.Item(-1), std::out_of_range);
}

TEST(ListaFormuleDeValidat, EveryReferenceNamesTheCurrentUnit) {
    const TListaFormuleDeValidat lista;
    const std::regex referinta(R"(\{[^{}]*\})");
    for (int i = 0; i < lista.Count(); ++i) {
        for (const std::string* text : {&lista.Item(i).Stanga, &lista.Item(i).Dreapta}) {
            int gasite = 0;
            for (std::sregex_iterator it(text->begin(), text->end(), referinta), end; it != end; ++it) {
                ++gasite;
                EXPECT_TRUE(it->str().ends_with("@.}")) << "index " << i << ": " << it->str();
            }
            EXPECT_GT(gasite, 0) << "index " << i << ": " << *text;
        }
    }
}

TEST(ListaFormuleDeValidat, TellingChecksKeepTheirExactTexts) {
    struct Caz {
        int index;
        TFormulaDeValidat formula;
    };
    const std::vector<Caz> cazuri{
        {IndexVerificare(1),
         {"{ACTN/1@BILANT@.}", "{T_ACTIVE/1@BILANT@.}-{TD/1@BILANT@.}", "=",
          "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1",
          "UPS: Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1",
          "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1"}},
        {IndexVerificare(6),
         {"{RPE2/2@BILANT@.}", "sold_creditor({31/AC@CRP/*@.},{32/AC@CRP/*@.})", "=",
          "Bilant: Rd 46 col 2 = Cont rez.patrim.Rd 32 col 2",
          "UPS: Bilant: Rd 46 col 2 = Cont rez.patrim.Rd.32 col 2",
          "Bilant: Rd 46 col 2 = Cont rez.patrim.Rd 32 col 2"}},
        {IndexVerificare(7),
         {"{510/SID@BALANTA@.}", "{NI/510@FT@.}", "=",
          "Balanta: S.I. ct.510 = S.I. 510 Sit.fluxuri trez.",
          "UPS: Balanta: SI ct.510 = SI 510 Sit.fluxuri trez.",
          "Balanta: S.I. ct.510 = S.I. 510 Sit.fluxuri trez."}},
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
         {"{5171/SFD@BALANTA@.}", "{NS/5171@FT@.}", "=",
          "Balanta: S.F. ct.5171 = S.F. 5171 Sit.fluxuri trez.",
          "UPS: Balanta: S.F. ct.5171 = S.F. 5171 Sit.fluxuri trez.",
          "Balanta: S.F. ct.5171 = S.F. 5171 Sit.fluxuri trez."}},
        {IndexVerificare(111),
         {"{5411/SID@BALANTA@.}", "{NI/5411@FB@.}", "=",
          "Balanta: S.I. ct.5411 = S.I. 5411 Sit.fluxuri banci.",
          "UPS: Balanta: S.I. ct.5411 = S.I. 5411 Sit.fluxuri banci.",
          "Balanta: S.I. ct.5411 = S.I. 5411 Sit.fluxuri banci."}},
        // Checks 116 to 123 follow the eight copies of check 115.
        {IndexVerificare(116) + 7,
         {"{98763/CE@CH/02/*@.}", "{6/S@SVC/02@.}", "=",
          "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556",
          "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556",
          "Buget local: Total cheltuieli din Anexa 7 = Total cheltuieli din Anexa 19 la Ord.556"}},
        {IndexVerificare(120) + 7,
         {"{01/INC@DSP@.}",
          "{OP1/550@FT@.}+{OP1/550@FB@.}+{V1/550@FT@.}+{V1/550@FB@.}+{F1/550@FT@.}+{F1/550@FB@.}",
          "=", "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
          "UPS: Anexa 14b: Incasari ct.550 = Incasari ct. 550 Sit.fluxuri trez.+sit.fluxuri banci",
          "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci"}},
        {IndexVerificare(123) + 7,
         {"{01/DISP@DSP@.}", "{550/SFD@BALANTA@.}", "=",
          "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta",
          "UPS: Anexa 14b: S.F. ct.550 = S.F.ct. 550 Balanta",
          "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta"}},
    };
    const TListaFormuleDeValidat lista;
    for (const auto& caz : cazuri) {
        SCOPED_TRACE("index " + std::to_string(caz.index));
        const TFormulaDeValidat& f = lista.Item(caz.index);
        EXPECT_EQ(f.Stanga, caz.formula.Stanga);
        EXPECT_EQ(f.Dreapta, caz.formula.Dreapta);
        EXPECT_EQ(f.Operator, caz.formula.Operator);
        EXPECT_EQ(f.MesajOk, caz.formula.MesajOk);
        EXPECT_EQ(f.MesajEroare, caz.formula.MesajEroare);
        EXPECT_EQ(f.Nume, caz.formula.Nume);
    }
}

// Checks 7 to 114 come in pairs, initial then final balance of one account, in this order.
TEST(ListaFormuleDeValidat, AccountPairsFollowTheirOrderAndPattern) {
    struct Cont {
        std::string simbol;
        char tipar; // 'T' treasury, 'X' treasury and banks, 'B' banks, '-' written out in full
    };
    std::vector<Cont> conturi{{"510", 'T'}};
    for (const char* c : {"5121", "5125", "5131", "5141", "5151", "5161", "550", "558"})
        conturi.push_back({c, 'X'});
    conturi.push_back({"560", '-'});
    for (const char* c : {"5171", "520",  "5211", "5212", "5221", "5222", "523",  "524",  "5251",
                          "5252", "5253", "526",  "527",  "528",  "5291", "5292", "5299", "531",
                          "551",  "552",  "553",  "554",  "555",  "556",  "557",  "561",  "562",
                          "5711", "5712", "5713", "5714", "5741", "5742", "5743", "5744"})
        conturi.push_back({c, 'T'});
    for (const char* c : {"5112", "5124", "5132", "5142", "5153", "5162", "5172", "5411", "5412"})
        conturi.push_back({c, 'B'});
    ASSERT_EQ(conturi.size(), 54u);

    const TListaFormuleDeValidat lista;
    for (size_t k = 0; k < conturi.size(); ++k) {
        const std::string& a = conturi[k].simbol;
        const TFormulaDeValidat& si = lista.Item(IndexVerificare(7) + 2 * static_cast<int>(k));
        const TFormulaDeValidat& sf = lista.Item(IndexVerificare(8) + 2 * static_cast<int>(k));
        SCOPED_TRACE("account " + a);
        EXPECT_EQ(si.Stanga, "{" + a + "/SID@BALANTA@.}");
        EXPECT_EQ(sf.Stanga, "{" + a + "/SFD@BALANTA@.}");
        switch (conturi[k].tipar) {
        case 'T':
            EXPECT_EQ(si.Dreapta, "{NI/" + a + "@FT@.}");
            EXPECT_EQ(sf.Dreapta, "{NS/" + a + "@FT@.}");
            EXPECT_EQ(si.MesajEroare, "UPS: Balanta: SI ct." + a + " = SI " + a + " Sit.fluxuri trez.");
            break;
        case 'X':
            EXPECT_EQ(si.Dreapta, "{NI/" + a + "@FT@.}+{NI/" + a + "@FB@.}");
            EXPECT_EQ(sf.Dreapta, "{NS/" + a + "@FT@.}+{NS/" + a + "@FB@.}");
            EXPECT_EQ(si.MesajEroare, "UPS: Balanta: S.I. ct." + a + " = S.I.ct. " + a +
                                          " Sit.fluxuri trez.+sit.fluxuri banci");
            break;
        case 'B':
            EXPECT_EQ(si.Dreapta, "{NI/" + a + "@FB@.}");
            EXPECT_EQ(sf.Dreapta, "{NS/" + a + "@FB@.}");
            EXPECT_EQ(sf.MesajOk, "Balanta: S.F. ct." + a + " = S.F. " + a + " Sit.fluxuri banci.");
            break;
        default:
            break;
        }
    }
}

TEST(ListaFormuleDeValidat, ChecksThatHoldDollarBecomeOneCopyPerBudgetLastBudgetFirst) {
    const std::vector<std::string> coduri{"15", "11", "10", "08", "07", "06", "02", "01"};
    const TListaFormuleDeValidat lista;
    for (int k = 0; k < 8; ++k) {
        const std::string& cod = coduri[static_cast<size_t>(k)];
        const std::string buget = NumeBuget(cod) + ": ";
        SCOPED_TRACE("budget " + cod);

        const TFormulaDeValidat& c115 = lista.Item(114 + k);
        EXPECT_EQ(c115.Stanga, "{13/AC@CRP/" + cod + "**@.}+{18/AC@CRP/" + cod + "**@.}+{26/AC@CRP/" +
                                   cod + "**@.}");
        EXPECT_EQ(c115.Dreapta, "{98763/CE@CH/" + cod + "**/*@.}");
        EXPECT_EQ(c115.Operator, "=");
        EXPECT_EQ(c115.MesajOk,
                  buget + "Total cheltuieli din Contul de rezultat patrimonial = Total cheltuieli Anexa 7");
        EXPECT_EQ(c115.MesajEroare, buget + "UPS: Total cheltuieli din Contul de rezultat patrimonial = "
                                            "Total cheltuieli Anexa 7 ");
        EXPECT_EQ(c115.Nume, c115.MesajOk);

        const TFormulaDeValidat& c124 = lista.Item(130 + k);
        EXPECT_EQ(c124.Stanga, "{98763/CE@CH/" + cod + "*/*@.}");
        EXPECT_EQ(c124.Dreapta, "{13/AC@CRP/" + cod + "*@.}+{18/AC@CRP/" + cod + "*@.}+{26/AC@CRP/" +
                                    cod + "*@.}");
        EXPECT_EQ(c124.MesajOk, buget + "Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial");
        EXPECT_EQ(c124.MesajEroare,
                  buget + "UPS: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial");
        EXPECT_EQ(c124.Nume, c124.MesajOk);
    }
    EXPECT_EQ(lista.Item(136).MesajEroare,
              "Buget local: UPS: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial");
    EXPECT_EQ(lista.Item(137).Stanga, "{98763/CE@CH/01*/*@.}");
    EXPECT_EQ(lista.Item(137).Dreapta, "{13/AC@CRP/01*@.}+{18/AC@CRP/01*@.}+{26/AC@CRP/01*@.}");
    // The checks between the two expansions are 116 to 123, unchanged.
    EXPECT_EQ(lista.Item(122).Stanga, "{98763/CE@CH/02/*@.}");
    EXPECT_EQ(lista.Item(129).Stanga, "{01/DISP@DSP@.}");
}

TEST(ListaFormuleDeValidat, EveryListIsBuiltAnewAndSharesNothing) {
    const TListaFormuleDeValidat prima;
    const TListaFormuleDeValidat aDoua;
    ASSERT_EQ(prima.Count(), aDoua.Count());
    for (int i = 0; i < prima.Count(); ++i) {
        EXPECT_EQ(prima.Item(i), aDoua.Item(i)) << "index " << i;
        EXPECT_NE(&prima.Item(i), &aDoua.Item(i));
    }
}

TEST(NumeBuget, GivesTheBudgetNameOfAKnownCodeAndAnyOtherTextUnchanged) {
    const std::vector<std::pair<std::string, std::string>> cazuri{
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
    for (const auto& [cod, nume] : cazuri)
        EXPECT_EQ(NumeBuget(cod), nume) << "code '" << cod << "'";
}

} // namespace kpv

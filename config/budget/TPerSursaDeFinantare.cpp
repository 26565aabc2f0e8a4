// The per-source set: patrimonial results, revenue-and-expense situation, closing note
// and arrears (the revenue and expense execution accounts are filled by the budget
// configurator, which holds the classification).
#include "config/budget/TPerSursaDeFinantare.h"

#include "config/budget/FormuleBuget.h"
#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/doclink/TDXBLink.h"
#include "core/doclink/TDXBLink_CE_C.h"
#include "core/doclink/TDXBLink_CE_V.h"
#include "core/filesystem/AppPaths.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string_view>

namespace kpv {

namespace {

// Builds the templates and screens of one financing source from constant row tables, and opens the
// screens for the current unit. A report's template and screen are filled from the same table, so
// the row codes in a screen's references match the stored rows. CreeazaCRP has to run once before
// the screens are shown; it also calls CreeazaSVC, which derives the closing template from the
// expense accounts, and CreeazaPlatiRestante. The Arata methods only pass a ready screen to
// Deschide, except ArataNotaInchidere, which first writes the closing amounts and then finds or
// builds a screen for the rows that are not zero.
struct TRandCRP {
    // Key of the row in templates and references, and also the text of the screen's third column.
    const char* Cod;
    // Goes into both result templates, and onto the screen when Nume is null.
    const char* Titlu;
    // Empty for a row without a formula, and never null, because CreeazaCRP reads its first
    // character to tell the two kinds apart.
    const char* Formula;
    const char* Eticheta; // the screen's first column
    const char* Nume;     // the screen's second column; null: the title
};

// Formulas name rows by code, so renumbering a row means changing the formulas and
// PerechiExcedentDeficit too. The two rows of an excess and deficit pair pass the same difference
// to daca_plus with opposite signs: with 1000 in row 06 and 1200 in row 13, row 15 passes -200 and
// row 16 passes 200. Rows 23 and 31 build on the pairs above them in the same way.
constexpr std::array<TRandCRP, 32> RanduriCRP{{
    {"01", "VENITURI OPERATIONALE", "", "I", "VENITURI OPERATIONALE"},
    {"02", "Venituri din impozite, taxe, contributii de asigurari si alte venituri ale bugetelor", "", "1.", nullptr},
    {"03", "Venituri din activitati economice", "", "2.", nullptr},
    {"04", "Finantari, subventii, transferuri, alocatii bugetare cu destinatie speciala", "", "3.", nullptr},
    {"05", "Alte venituri operationale", "", "4.", nullptr},
    {"06", "TOTAL VENITURI OPERATIONAE", "{02}+{03}+{04}+{05}", "", "TOTAL VENITURI OPERATIONALE"},
    {"07", "CHELTUIELI OPERATIONALE", "", "II.", "CHELTUIELI OPERATIONALE"},
    {"08", "Salarii si contributiile sociale aferente angajatilor", "", "1.",
     "Salariile si contributiile aferente angajatilor"},
    {"09", "Subventii si transferuri", "", "2.", "Subventii si transferuri"},
    {"10", "Stocuri, consumabile, lucrari si servicii", "", "3.",
     "Stocuri, consumabile, lucrari si servicii executate de terti"},
    {"11", "Cheltuieli de capital, amortizari si provizioane", "", "4.", nullptr},
    {"12", "Alte cheltuieli operationale", "", "5.", nullptr},
    {"13", "TOTAL CHELTUIELI OPERATIONALE", "{08}+{09}+{10}+{11}+{12}", "", "TOTAL CHELTUIELI OPERATIONALE"},
    {"14", "REZULTATUL DIN ACTIVITATEA OPERATIONALA", "", "III", "REZULTATUL DIN ACTIVITATEA OPERATIONALA III"},
    {"15", "Excedent", "daca_plus({06}-{13})", "", " - EXCEDENT"},
    {"16", "Deficit", "daca_plus({13}-{06})", "", " - DEFICIT"},
    {"17", "VENITURI FINANCIARE", "", "IV", "VENITURI FINANCIARE"},
    {"18", "Cheltuieli financiare", "", "V", "CHELTUIELI FINANCIARE"},
    {"19", "Rezultatul din activitatea financiara", "", "VI", "REZULTATUL DIN ACTIVITATEA FINANCIARA"},
    {"20", "Excedent", "daca_plus({17}-{18})", "", " - EXCEDENT"},
    {"21", "Deficit", "daca_plus({18}-{17})", "", " - DEFICIT"},
    {"22", "REZULTATUL DIN ACTIVITATEA CURENTA", "", "VII", "REZULTATUL DIN ACTIVITATEA CURENTA"},
    {"23", "Excedent", "daca_plus({15}+{20}-{16}-{21})", "", " - EXCEDENT"},
    {"24", "Deficit", "daca_plus({16}+{21}-{15}-{20})", "", " - DEFICIT"},
    {"25", "Venituri extraordinare", "", "VIII", "VENITURI EXTRAORDINARE"},
    {"26", "Cheltuieli extraordinare", "", "IX", "CHELTUIELI EXTRAORDINARE"},
    {"27", "Rezultatul din activitatea extraordinara", "", "X", "REZULTATUL DIN ACTIVITATEA EXTRAORDINARA"},
    {"28", "Excedent", "daca_plus({25}-{26})", "", " - EXCEDENT"},
    {"29", "Deficit", "daca_plus({26}-{25})", "", " - DEFICIT"},
    {"30", "Rezultatul patrimonial al exercitiului", "", "XI", "REZULTATUL PATRIMONIAL AL EXERCITIULUI"},
    {"31", "Excedent", "daca_plus({23}+{28}-{24}-{29})", "", " - EXCEDENT"},
    {"32", "Deficit", "daca_plus({24}+{29}-{23}-{28})", "", " - DEFICIT"},
}};

// Excess and deficit rows: the totalizer nets each pair over the unit's sources.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> PerechiExcedentDeficit{{
    {"15", "16"},
    {"16", "15"},
    {"20", "21"},
    {"21", "20"},
    {"23", "24"},
    {"24", "23"},
    {"28", "29"},
    {"29", "28"},
    {"31", "32"},
    {"32", "31"},
}};

// A row whose title and code serve both the template and the screen, so it needs no separate
// screen wording.
struct TRandSimplu {
    const char* Cod;
    const char* Titlu;
    // Names the component rows in braces; empty for a row without a formula.
    const char* Formula;
};

// Codes are account symbols, and their length matters: each three-character code starting with 6
// also produces two rows in the closing template, "1_" and "3_" plus the code. A new account must
// be added by hand to its group's formula as well. Row 1210102 is {6}-{7702}, so expenses of 900
// against financing of 1000 give -100; the closing note reads this row.
constexpr std::array<TRandSimplu, 77> RanduriSVC{{
    {"6", "I. CHETLUIELI", "{60}+{61}+{62}+{63}+{64}+{65}+{66}+{67}+{68}+{69}"},
    {"60", "CHELTUIELI PRIVIND STOCURILE", "{601}+{602}+{603}+{606}+{607}+{608}+{609}"},
    {"601", "Cheltuieli cu materiile prime", ""},
    {"602", "Cheltuieli cu materiile consumabile", ""},
    {"603", "Cheltuieli cu materialele de natura obiectelor de inventar", ""},
    {"606", "Cheltuieli privind animaelele si pasarile", ""},
    {"607", "Cheltuieli privind marfurile", ""},
    {"608", "Cheltuieli privind ambalajele", ""},
    {"609", "Cheltuieli cu alte stocuri", ""},
    {"61", "CHELTUIELI CU LUCRARILE SI SERVICIILE EXECUTATE DE TERTI", "{610}+{611}+{612}+{613}+{614}"},
    {"610", "Cheltuieli privind energia si apa", ""},
    {"611", "Cheltuieli cu intretinerea si reparatiile", ""},
    {"612", "Cheltuieli cu chiriile", ""},
    {"613", "Cheltuieli cu primele de asigurare", ""},
    {"614", "Cheltuieli cu deplasari, detasari, transferari", ""},
    {"62", "CHELTUIELI CU ALTE SERVICII EXECUTATE DE TERTI", "{622}+{623}+{624}+{626}+{627}+{628}+{629}"},
    {"622", "Cheltuieli privind comisioanele si onorariile", ""},
    {"623", "Cheltuieli de protocol, reclama si publicitate", ""},
    {"624", "Cheltuieli cu transportul de bunuri si personal", ""},
    {"626", "Cheltuieli postale si taxe de telecomunicatii", ""},
    {"627", "Cheltuieli cu serviciile bancare si asimilate", ""},
    {"628", "Alte cheltuieli cu serviciile executate de terti", ""},
    {"629", "Alte cheltuieli autorizate prin dispozitii legale", ""},
    {"63", "CHELTUIELI CU ALTE IMPOZITE, TAXE SI CHELTUIELI ASIMILATE", "{635}"},
    {"635", "Cheltuieli cu alte impozite, taxe si cheltuieli asimilate", ""},
    {"64", "CHELTUIELI CU PERSONALUL", "{641}+{642}+{645}+{646}+{647}"},
    {"641", "Cheltuieli cu salariile personalului", ""},
    {"642", "Cheltuieli salariale in natura", ""},
    {"645", "Cheltuieli privind asigurarile sociale", ""},
    {"646", "Cheltuieli cu indemnizatiile de delegare, detasare si alte drepturi salariale", ""},
    {"647", "Cheltuieli cu fondul destinat stimularii personalului", ""},
    {"65", "ALTE CHELTUIELI OPERATIONALE", "{654}+{658}"},
    {"654", "Pierderi din creante si debitori diversi", ""},
    {"658", "Alte cheltuieli operationale", ""},
    {"66", "CHELTUIELI FINANCIARE", "{663}+{664}+{665}+{666}"},
    {"663", "Pierderi din creante imobilizate", ""},
    {"664", "Cheltuieli din investitii financiare cedate", ""},
    {"665", "Cheltuieli din diferente de curs valutar", ""},
    {"666", "Cheltuieli privind dobanzile", ""},
    {"67", "ALTE CHELTUIELI FINANTATE DIN BUGET", "{670}+{671}+{672}+{673}+{674}+{676}+{677}+{679}"},
    {"670", "Subventii", ""},
    {"671", "Transferuri curente intre unitati ale administratiei publice", ""},
    {"672", "Transferuri de capital intre unitati ale administratiei publice", ""},
    {"673", "Transferuri interne", ""},
    {"674", "Transferuri in strainatate", ""},
    {"676", "Asigurari sociale", ""},
    {"677", "Ajutoare sociale", ""},
    {"679", "Alte cheltuieli", ""},
    {"68", "CHELTUIELI CU AMORTIZARILE, PROVIZIOANELE SI AJUSTARILE PENTRU DEPRECIERE SAU PIERDERILE DE VALOARE",
     "{681}+{682}+{686}"},
    {"681", "Cheltuieli operationale privind amortizarile, provizioanele si ajustarile pentru depreciere", ""},
    {"682", "Cheltuieli cu activele fixe neamortizabile", ""},
    {"686", "Cheltuieli financiare privind amortizarile, provizioanele si ajustarile pentru pierderea de valoare", ""},
    {"69", "CHELTUIELI EXTRAORDINARE", "{690}+{691}"},
    {"690", "Cheltuieli cu pierderi din calamitati", ""},
    {"691", "Cheltuieli extraordinare din operatiuni cu mijloace fixe", ""},
    {"7", "II. VENITURI", "{7702}"},
    {"7702", "Finantarea de la bugetele locale", ""},
    {"12", "REZULTAT PATRIMONIAL (clasa 6 - cont 7702)", "{1210102}"},
    {"1210102", "Institutii finantate integral de la bugetul local", "{6}-{7702}"},
    {"71", "ALTE VENITURI OPERATIONALE", "{714}+{719}"},
    {"714", "Venituri din creante reactivate si debitori diversi", ""},
    {"719", "Alte venituri operationale", ""},
    {"72", "VENITURI DIN PRODUCTIA DE ACTIVE FIXE", "{721}+{722}"},
    {"721", "Venituri din productia de active fixe necorporale", ""},
    {"722", "Venituri din productia de active fixe corporale", ""},
    {"76", "VENITURI FINANCIARE", "{765}"},
    {"765", "Venituri din diferente de curs valutar", ""},
    {"77",
     "FINANTARI, SUBVENTII, TRANSFERURI, ALOCATII BUGETARE CU DESTINATIE SPECIALA, FONDURI CU DESTINATIE SPECIALA",
     "{773}+{776}+{778}+{779}"},
    {"773", "Venituri din alocatii bugetare cu destinatie speciala", ""},
    {"776", "Fonduri cu destinatie speciala", ""},
    {"778",
     "Venituri din cofinantarea de la buget aferenta programelor/proiectelor finantate din fonduri externe "
     "nerambursabile",
     ""},
    {"779", "Venituri din bunuri si servicii primite cu titlu gratuit", ""},
    {"78", "VENITURI DIN PROVIZIOANE SI AJUSTARI PENTRU DEPRECIERE SAU PIERDERE DE VALOARE", "{781}+{786}"},
    {"781", "Venituri din provizioane si ajustari pentru depreciere privind activitatea operationala", ""},
    {"786", "Venituri financiare din ajustari pentru pierdere de valoare", ""},
    {"121", "REZULTATUL PATRIMONIAL", "{1210104}"},
    {"1210104", "Alte venituri si finantari din bugetul local", ""},
}};

// Row 01 adds the subtotals 02, 08 and 14 but not the detail rows under them, which would
// otherwise count twice. With 10, 20 and 5 in rows 03, 04 and 05, row 02 is 35 and row 01 takes
// that 35 once.
constexpr std::array<TRandSimplu, 18> RanduriPR{{
    {"01", "Plati restante - total", "{02}+{06}+{07}+{08}+{12}+{13}+{14}+{18}"},
    {"02", "Plati restante catre furnizori", "{03}+{04}+{05}"},
    {"03", " - peste 30 de zile", ""},
    {"04", " - peste 90 de zile", ""},
    {"05", " - peste 1 an", ""},
    {"06", "Plati restante fata de bugetul de stat", ""},
    {"07", "Plati restante fata de bugetul asigurarilor sociale de sanatate", ""},
    {"08", "Plati restante fata de asig.sociale", "{09}+{10}+{11}"},
    {"09", " - contributia pentru bugetul asigurarilor sociale de stat", ""},
    {"10", " - contributia pentru bugetul asigurarilor pentru somaj", ""},
    {"11", " - alte datorii sociale", ""},
    {"12", "Plati restante fata de bugetele locale", ""},
    {"13", "Plati restante fata de alti creditori", ""},
    {"14", "Imprumuturi nerambursate la scadenta", "{15}+{16}+{17}"},
    {"15", " - restante dupa 30 de zile", ""},
    {"16", " - restante dupa 90 de zile", ""},
    {"17", " - restante dupa 1 an", ""},
    {"18", "Dobanzi restante", ""},
}};

// Fills a format whose "%s" places take Valori in order.
std::string Completeaza(std::string_view Format, std::initializer_list<std::string_view> Valori) {
    std::string Text;
    // The values are views and have to stay alive only during the call, since the result owns its
    // text.
    auto Valoare = Valori.begin();
    for (std::size_t I = 0; I < Format.size(); ++I) {
        // Replaces a "%s" only while values remain; after that it is copied as it stands, and
        // surplus values are ignored. "{%s/AC@CRP/%s@.}" with "06" and "02" gives
        // "{06/AC@CRP/02@.}".
        if (Format[I] == '%' && I + 1 < Format.size() && Format[I + 1] == 's' && Valoare != Valori.end()) {
            Text += *Valoare++;
            // Steps onto the 's'; the loop's own increment then moves past it.
            ++I;
        } else {
            Text += Format[I];
        }
    }
    return Text;
}

// True for "601", false for the groups "6" and "60" and for "7702". Keeps sums out of the closing
// template, where they would repeat their accounts.
bool EsteContClasa6(std::string_view Cod) { return Cod.size() == 3 && Cod[0] == '6'; }

void ColoaneCRP(TTabelGUI& Ecran) {
    // Shared by the two per-source result screens and the totalizer; each caller sets its own
    // TitluMic.
    Ecran.TitluMare = "CONTUL DE EXECUTIE PATRIMONIAL";
    Ecran.FisierPoza = PerSursa::CalePoza("poza_rp.bin");
    Ecran.PrintPortrait = true;
    // Five columns, indexes 0 to 4. RanduriEcranCRP relies on this order and leaves index 3, the
    // previous year, without text.
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Nr. crt", 50, TipColoanaText},    {"Denumirea indicatorului", 150, TipColoanaText},
        {"Cod rand", 50, TipColoanaText},   {"An precedent", 100, TipColoanaText},
        {"An curent", 100, TipColoanaSuma},
    };
    Ecran.AdaugaColoane(DescriereColoane);
}

// The rows of a patrimonial-result screen, the amount from Suma(row).
template <class F>
void RanduriEcranCRP(TTabelGUI& Ecran, F Suma) {
    for (const TRandCRP& Rand : RanduriCRP) {
        TLinieTabelGui& Linie = Ecran.AdaugaLinie();
        Linie.Cod = Rand.Cod;
        Linie.Texte[0] = Rand.Eticheta;
        // A null Nume means the screen shows the same wording as the template.
        Linie.Texte[1] = Rand.Nume ? Rand.Nume : Rand.Titlu;
        Linie.Texte[2] = Rand.Cod;
        // The amount expression is the one thing that differs between the three result screens, so
        // each caller passes it as a function of the row.
        Linie.Texte[4] = Suma(Rand);
    }
}

void ColoanePR(TTabelGUI& Ecran, const std::string& TitluDreapta) {
    Ecran.TitluMare = "PLATI RESTANTE";
    Ecran.TitluMic = "la data de ...";
    // The only heading that differs between the per-source screen and the total one.
    Ecran.TitluDreaptaSus = TitluDreapta;
    Ecran.FisierPoza = PerSursa::CalePoza("poza_a30.bin");
    Ecran.PrintPortrait = true;
    Ecran.AjustareFont = -1;
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"DENUMIREA INDICATORILOR", 300, TipColoanaText},
        {"Nr. rand", 50, TipColoanaText},
        {"TOTAL", 100, TipColoanaSuma},
        {"pentru activitatea curenta", 100, TipColoanaSuma, "din care:"},
        {"pentru investitii", 100, TipColoanaSuma, "din care:"},
    };
    Ecran.AdaugaColoane(DescriereColoane);
}

void RanduriEcranPR(TTabelGUI& Ecran, std::string_view Sursa) {
    for (const TRandSimplu& Rand : RanduriPR) {
        TLinieTabelGui& Linie = Ecran.AdaugaLinie();
        Linie.Cod = Rand.Cod;
        Linie.Texte[0] = Rand.Titlu;
        Linie.Texte[1] = Rand.Cod;
        Linie.Texte[2] = Completeaza("{%s/TOTAL@PR/%s@.}", {Rand.Cod, Sursa});
        Linie.Texte[3] = Completeaza("{%s/CRN@PR/%s@.}", {Rand.Cod, Sursa});
        Linie.Texte[4] = Completeaza("{%s/INV@PR/%s@.}", {Rand.Cod, Sursa});
    }
}

std::string CodAnexaPlatiRestante(const std::string& Sursa) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Coduri{{
        {"02", "42"},
        {"01", "41"},
        {"06", "46"},
        {"07", "47"},
        {"08", "48"},
        {"10", "491"},
        {"15", "492"},
    }};
    // Compares the whole text, so "2" does not find the entry for "02".
    for (const auto& [Sursa_, Cod] : Coduri)
        if (Sursa_ == Sursa)
            return std::string(Cod);
    // An unlisted source still gets its screen, with the gap visible in the heading: "09" leads to
    // "Anexa 30 cod ?09".
    return "?" + Sursa;
}

void Deschide(TBancaDeDate& Banca, const TTabelGUI& Ecran, std::unique_ptr<TDXBLink> Link, const char* Titlu) {
    // Without a main window the call does nothing and the link is destroyed on return.
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    if (!Fereastra)
        return;
    // Link must not be null. It gets its title before ownership moves to the window.
    Link->CuTitlu(Titlu);
    Fereastra->OpenTableScreen(Ecran, Banca.UnitateCurenta(), std::move(Link));
}

// The cell a closing formula names, or null when it does not compile.
PCelulaDate CompileazaTolerant(TBancaDeDate& Banca, const std::string& Text) {
    // Turns a failed compilation into null, so ArataNotaInchidere can pass over one row and go on
    // with the rest. Exceptions not derived from std::exception still reach the caller.
    try {
        return Banca.CompileazaExpresie(Text, Text, true);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The table is fixed, because the configurator creates the closing table for source "02" alone.
// Row "1_601" gives "{1_601/S@INCHIDERE/02@.}".
std::string CelulaInchidere(const std::string& Rand) { return Completeaza("{%s/S@INCHIDERE/02@.}", {Rand}); }

} // namespace

std::string PerSursa::CalePoza(const char* Nume) { return kpv::ShippedFile(Nume); }

void PerSursa::CompleteazaTotalizatorCRP(TTabelGUI& Ecran) {
    ColoaneCRP(Ecran);
    Ecran.TitluMic = "TOTALIZATOR la data de .....";
    RanduriEcranCRP(Ecran, [](const TRandCRP& Rand) {
        for (const auto& [Rand_, Partener] : PerechiExcedentDeficit)
            if (Rand_ == Rand.Cod)
                return Completeaza("sold_debitor({%s/AC@CRP/%s@.},{%s/AC@CRP/%s@.})", {Rand_, "*", Partener, "*"});
        // Rows outside the pairs use the "*" reference directly, without netting.
        return Completeaza("{%s/AC@CRP/%s@.}", {Rand.Cod, "*"});
    });
}

// Inside the parentheses Cod is the parameter, which hides the member, so the argument is what
// gets moved. Templates and screens are filled later, by CreeazaCRP.
TPerSursaDeFinantare::TPerSursaDeFinantare(std::string Cod) : Cod(std::move(Cod)) {}

void TPerSursaDeFinantare::CreeazaCRP() {
    // Runs for every source, although the configurator makes tables from these two templates only
    // for "02".
    CreeazaSVC();
    CreeazaPlatiRestante();

    SablonCRP.AdaugaColoana("AC", "Anul curent");
    for (const TRandCRP& Rand : RanduriCRP)
        SablonCRP.AdaugaLinie(Rand.Cod, Rand.Titlu, Rand.Formula);

    // After the second closing every entered row repeats the unit's row of "CRP/";
    // the local budget's financing (row 04) is closed to zero.
    SablonICRP.AdaugaColoana("AC", "Anul curent");
    for (const TRandCRP& Rand : RanduriCRP)
        SablonICRP.AdaugaLinie(Rand.Cod, Rand.Titlu, Rand.Formula);
    for (const TRandCRP& Rand : RanduriCRP) {
        // Calculated rows get no cross reference: they have the same formulas as in SablonCRP and
        // follow from the rows copied into this table.
        if (*Rand.Formula)
            continue;
        // Zeroing row 04 also changes the totals built on it. With 100, 50, 700 and 0 in rows 02
        // to 05, row 06 is 850 before the closing and 150 after it.
        const bool Inchis = Cod == "02" && std::string_view(Rand.Cod) == "04";
        SablonICRP.AdaugaReferintaIncrucisata(Rand.Cod, "AC",
                                              Inchis ? "0" : Completeaza("{%s/AC@CRP/%s@}+0", {Rand.Cod, Cod}));
    }

    ColoaneCRP(EcranCRP);
    EcranCRP.TitluMic = "la data de .....";
    // The references carry this set's own source: row 06 of source "02" reads "{06/AC@CRP/02@.}".
    RanduriEcranCRP(EcranCRP, [this](const TRandCRP& Rand) {
        return Completeaza("{%s/AC@CRP/%s@.}", {Rand.Cod, Cod});
    });

    ColoaneCRP(EcranICRP);
    EcranICRP.TitluMic = "la data de .....";
    RanduriEcranCRP(EcranICRP, [this](const TRandCRP& Rand) {
        return Completeaza("{%s/AC@iCRP/%s@.}", {Rand.Cod, Cod});
    });
}

void TPerSursaDeFinantare::CreeazaSVC() {
    SablonSVC.AdaugaColoana("S", "Suma");
    for (const TRandSimplu& Rand : RanduriSVC)
        SablonSVC.AdaugaLinie(Rand.Cod, Rand.Titlu, Rand.Formula);

    // The closing template has three blocks: "1_" rows, the single row "2", then "3_" rows. The
    // prefixes keep codes distinct, since every account appears twice: "601" gives "1_601" titled
    // "601 = 5211" and "3_601" titled "121.02=601". ArataNotaInchidere strips the two-character
    // prefix to get the account back, so its length must not change on one side only.
    SablonInchidere.AdaugaColoana("S", "Suma");
    for (const TRandSimplu& Rand : RanduriSVC)
        if (EsteContClasa6(Rand.Cod))
            SablonInchidere.AdaugaLinie(std::string("1_") + Rand.Cod, std::string(Rand.Cod) + " = 5211");
    // Added between the two loops because the note lists its rows in template order.
    SablonInchidere.AdaugaLinie("2", "121.01.02=5211");
    for (const TRandSimplu& Rand : RanduriSVC)
        if (EsteContClasa6(Rand.Cod))
            SablonInchidere.AdaugaLinie(std::string("3_") + Rand.Cod, std::string("121.02=") + Rand.Cod);

    EcranSVC.TitluMare = "SITUATIA VENITURILOR SI CHELTUIELILOR";
    EcranSVC.TitluMic = "INSTITUIILOR PUBLICE FINANTATE DE LA BUGETUL LOCAL DIN TRIM .....";
    EcranSVC.TitluDreaptaSus = "Anexa nr 19 / Ord.556 (norme)";
    EcranSVC.FisierPoza = PerSursa::CalePoza("poza_19norme.bin");
    EcranSVC.PrintPortrait = true;
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Denumirea indicatorilor", 250, TipColoanaText},
        {"Simbol cont", 50, TipColoanaText},
        {"Suma", 100, TipColoanaSuma},
    };
    EcranSVC.AdaugaColoane(DescriereColoane);
    for (const TRandSimplu& Rand : RanduriSVC) {
        // The line keeps the plain account code as its key, while the second column shows the form
        // returned by FormateazaContCuPuncte.
        TLinieTabelGui& Linie = EcranSVC.AdaugaLinie();
        Linie.Cod = Rand.Cod;
        Linie.Texte[0] = Rand.Titlu;
        Linie.Texte[1] = FormateazaContCuPuncte(Rand.Cod);
        Linie.Texte[2] = Completeaza("{%s/S@SVC/%s@.}", {Rand.Cod, Cod});
    }
}

void TPerSursaDeFinantare::CreeazaPlatiRestante() {
    // Adds across the row while the row formulas add down the column: 35 in CRN and 15 in INV give
    // 50.
    SablonPR.AdaugaColoana("TOTAL", "TOTAL", "{CRN}+{INV}");
    SablonPR.AdaugaColoana("CRN", "Pentru activitatea curenta");
    SablonPR.AdaugaColoana("INV", "Pentru investitii");
    for (const TRandSimplu& Rand : RanduriPR)
        SablonPR.AdaugaLinie(Rand.Cod, Rand.Titlu, Rand.Formula);

    // Has to be set before the heading below uses it; source "02" gives "Anexa 30 cod 42".
    CodAnexaPR = CodAnexaPlatiRestante(Cod);
    ColoanePR(EcranPR, "Anexa 30 cod " + CodAnexaPR);
    RanduriEcranPR(EcranPR, Cod);
    // The same rows with "*" in place of the source. Each set holds its own copy of this total
    // screen, with identical references.
    ColoanePR(EcranPR40, "Anexa 30 cod 40");
    RanduriEcranPR(EcranPR40, "*");
}

// Unlike the result and arrears screens, this one and the revenue account open with a link that
// carries the source code. The configurator must have filled both screens beforehand.
void TPerSursaDeFinantare::ArataContExecutieCheltuieli(TBancaDeDate& Banca) const {
    Deschide(Banca, EcranCheltuieli, std::make_unique<TDXBLink_CE_C>(Cod), "Cont de executie cheltuieli");
}

void TPerSursaDeFinantare::ArataContExecutieVenituri(TBancaDeDate& Banca) const {
    Deschide(Banca, EcranVenituri, std::make_unique<TDXBLink_CE_V>(Cod), "Cont de executie venituri");
}

// Shows the result before the second closing, read from "CRP/"; the method after it opens the
// second of the two result screens.
void TPerSursaDeFinantare::ArataRezultatPatrimonial(TBancaDeDate& Banca) const {
    Deschide(Banca, EcranCRP, std::make_unique<TDXBLink>(), "Rezultat patrimonial / sursa (1/2)");
}

void TPerSursaDeFinantare::ArataRezultatPatrimonialInchis(TBancaDeDate& Banca) const {
    Deschide(Banca, EcranICRP, std::make_unique<TDXBLink>(), "Rezultat patrimonial / sursa (2/2)");
}

void TPerSursaDeFinantare::ArataSituatiaVeniturilorSiCheltuielilor(TBancaDeDate& Banca) const {
    Deschide(Banca, EcranSVC, std::make_unique<TDXBLink>(), "Situatia Veniturilor si Cheltuielilor");
}

// The content does not depend on which source's set is asked, because the references use "*" and
// not Cod.
void TPerSursaDeFinantare::ArataPlatiRestanteTotal(TBancaDeDate& Banca) const {
    Deschide(Banca, EcranPR40, std::make_unique<TDXBLink>(), "Plati restante total (cod 40)");
}

void TPerSursaDeFinantare::ArataPlatiRestante(TBancaDeDate& Banca) const {
    Deschide(Banca, EcranPR, std::make_unique<TDXBLink>(), "Plati restante / sursa de finantare");
}

const TTabelGUI& TPerSursaDeFinantare::ArataNotaInchidere(TBancaDeDate& Banca) {
    const int NumarRanduri = SablonInchidere.Linii.Count();
    // The closing amounts are written only when there is a current unit; the steps after this
    // block run either way.
    if (Banca.UnitateCurenta()) {
        for (int I = 0; I < NumarRanduri; ++I) {
            const std::string& Rand = SablonInchidere.Linii.Linie(I).Cod;
            std::string Sursa;
            // Takes the result row with its sign turned: a value of -100 in row 1210102 is written
            // as 100.
            if (Rand == "2")
                Sursa = "0-{1210102/S@SVC/02@.}";
            else if (Rand.size() > 2 && (Rand.starts_with("1_") || Rand.starts_with("3_")))
                Sursa = Completeaza("{%s/S@SVC/02@.}", {std::string_view(Rand).substr(2)});
            else
                continue;
            const PCelulaDate Din = CompileazaTolerant(Banca, Sursa);
            const PCelulaDate In = CompileazaTolerant(Banca, CelulaInchidere(Rand));
            // Needs both cells. A read-only target keeps the value it has, and opening the note
            // again overwrites the others with the current amounts.
            if (Din && In && !In->EsteReadOnly())
                In->SetValoare(Din->Valoare());
        }
    }

    // Holds pointers into SablonInchidere.Linii, valid as long as the template gains or loses no
    // rows, which this method does not do.
    std::vector<const TLinieSablonTabelDate*> Nenule;
    std::string Cheie;
    for (const TLinieSablonTabelDate& Rand : SablonInchidere.Linii) {
        // Reads the stored cells back instead of relying on what was just written, so a read-only
        // cell counts with its own value.
        const PCelulaDate Celula = CompileazaTolerant(Banca, CelulaInchidere(Rand.Cod));
        if (!Celula || Celula->Valoare() == 0)
            continue;
        Nenule.push_back(&Rand);
        // The key is the list of non-zero rows in template order, for example "1_601,2,3_601".
        Cheie += (Cheie.empty() ? "" : ",") + Rand.Cod;
    }

    // The key says which rows are shown, not their amounts. A screen made earlier can therefore be
    // reused after amounts change, as its lines hold references and not numbers. A new screen is
    // built only for a new combination of rows.
    TVariantaGUIInchidere* Varianta = VarianteInchidere.Cauta(Cheie);
    if (!Varianta) {
        auto Noua = std::make_unique<TVariantaGUIInchidere>(Cheie);
        TTabelGUI& Ecran = Noua->Ecran;
        Ecran.TitluMare = "NOTA CONTABILA INCHIDERE";
        Ecran.TitluMic = "Inchiderea a II-a";
        Ecran.PrintPortrait = true;
        Ecran.AdaugaColoana("Debit=Credit", 100, TipColoanaText);
        Ecran.AdaugaColoana("Suma", 100, TipColoanaSuma);
        for (const TLinieSablonTabelDate* Rand : Nenule) {
            TLinieTabelGui& Linie = Ecran.AdaugaLinie();
            Linie.Texte[0] = Rand->Titlu;
            // Stores the same reference that was used to test the row, so the screen reads the
            // cell that made the row appear.
            Linie.Texte[1] = CelulaInchidere(Rand->Cod);
        }
        // The list takes ownership and Noua becomes empty, so Varianta has to point at the element
        // that Adauga returns.
        Varianta = &VarianteInchidere.Adauga(std::move(Noua));
    }
    Deschide(Banca, Varianta->Ecran, std::make_unique<TDXBLink>(), "Nota inchidere");
    // Refers to a screen held by VarianteInchidere, not to a local, and is returned even when
    // there was no main window to open it in.
    return Varianta->Ecran;
}

} // namespace kpv

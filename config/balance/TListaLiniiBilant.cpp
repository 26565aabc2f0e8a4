/*
 * Lays out the balance sheet line by line and gives its cells their signed terms. The constructor
 * sets a zone, adds a line through AdaugaLinie and usually fills both columns through Ambele,
 * either with account terms or with "!" terms that name other lines by key. The zone in force goes
 * into each new line, so the assets are added under "A" and the rows after them under "P".
 * Subtotals and totals are built from "!" references, so a change to a detail line's accounts
 * needs no change in the sums. CautaCheie finds a line by the same keys, without the "!".
 */
#include "config/balance/TListaLiniiBilant.h"

#include <functional>
#include <stdexcept>

namespace kpv {

namespace {

// Text counts as blank when it holds nothing above the space character, so empty text, spaces,
// tabs and line ends all qualify. The unsigned type keeps bytes from 0x80 up, as in accented
// letters, from comparing as negative and passing for blank.
bool EsteGol(const std::string& Text) {
    for (unsigned char C : Text)
        if (C > ' ')
            return false;
    return true;
}

// Both cells of the line get the same terms.
void Ambele(TLinieBilant& Linie, const std::function<void(TFormulaBilant&)>& Termeni) {
    // Termeni runs once for each column and appends its terms anew, so the two cells hold separate
    // lists. With equal terms, the texts come to differ only through the column number given to
    // GenereazaFormula.
    Termeni(Linie.Coloana1);
    Termeni(Linie.Coloana2);
}

} // namespace

TLinieBilant& TListaLiniiBilant::AdaugaLinie(const std::string& NrCrt, const std::string& Denumire,
                                             const std::string& CodRand, const std::string& Cheie) {
    std::string CheieLinie = Cheie;
    // A blank key is replaced by "9876" and the next counter value, for instance "98765" when the
    // counter reaches 5. The result is not compared with the keys already held. The lines added by
    // the constructor all bring their own key.
    if (EsteGol(Cheie)) {
        ++ContorChei_;
        CheieLinie = "9876" + std::to_string(ContorChei_);
    }
    // The zone is handed over at this moment, so SetZona has to come before the lines it is meant
    // for. Each line is a separate heap object, so the returned reference stays valid while later
    // lines are added.
    Linii_.push_back(std::make_unique<TLinieBilant>(NrCrt, Denumire, CodRand, CheieLinie, Zona_));
    return *Linii_.back();
}

const TLinieBilant& TListaLiniiBilant::Linie(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Indexul liniei de bilant este in afara listei: " + std::to_string(Index));
    return *Linii_[static_cast<size_t>(Index)];
}

// Compares whole keys from the top, so the first of two equal keys wins. The "!" that marks a
// reference in a term is not part of the key.
const TLinieBilant* TListaLiniiBilant::CautaCheie(const std::string& Cheie) const {
    for (const auto& Linie : Linii_)
        if (Linie->Cheie == Cheie)
            return Linie.get();
    return nullptr;
}

TListaLiniiBilant::TListaLiniiBilant() {
    // The 47 coded rows and the three headings without a code make 50 lines; the number only
    // avoids reallocation and is no limit.
    Linii_.reserve(50);

    SetZona("A");
    AdaugaLinie("A.", "ACTIVE", "", "ACTIVE");
    AdaugaLinie("I.", "ACTIVE NECURENTE", "", "ACTIVE_NECURENTE");
    Ambele(AdaugaLinie("1.", "Active fixe necorporale", "01", "AN1"), [](TFormulaBilant& F) {
        F.Aduna("203").Aduna("205").Aduna("206").Aduna("208").Aduna("233");
        F.Scade("280").Scade("290").Scade("2931");
    });
    Ambele(AdaugaLinie("2.",
                       "Instalatii tehnice, mijloace de transport, animale, plantatii, mobilier, "
                       "aparatura birotica si alte active corporale",
                       "02", "AN2"),
           [](TFormulaBilant& F) {
               F.Aduna("213").Aduna("214");
               F.Scade("2813").Scade("2814").Scade("2913").Scade("2914");
           });
    Ambele(AdaugaLinie("3.", "Terenuri si cladiri", "03", "AN3"), [](TFormulaBilant& F) {
        F.Aduna("211").Aduna("212").Aduna("231");
        F.Scade("2811").Scade("2812").Scade("2911").Scade("2912").Scade("2932");
    });
    Ambele(AdaugaLinie("4.", "Alte active nefinanciare", "04", "AN4"), [](TFormulaBilant& F) { F.Aduna("215"); });
    Ambele(AdaugaLinie("5.", "Active financiare necurente (investitii pe termen lung) peste un an", "05", "AN5"),
           [](TFormulaBilant& F) { F.Aduna("260").Aduna("265").Aduna("267").Scade("296"); });
    Ambele(AdaugaLinie("6.",
                       "Creante necurente - sume ce urmeaza a fi incasate dupa o perioada mai mare "
                       "de un an",
                       "06", "AN6"),
           [](TFormulaBilant& F) { F.Aduna("4112").Aduna("4612").Scade("4912").Scade("4962"); });
    // A "!" term names a line by its key and not by its row code: "!AN1" becomes "{AN1/1@BILANT@}"
    // in column 1. The key is not checked here, so renaming one means changing the totals that use
    // it.
    Ambele(AdaugaLinie("7.", "TOTAL ACTIVE NECURENTE", "07", "ANT"), [](TFormulaBilant& F) {
        F.Aduna("!AN1").Aduna("!AN2").Aduna("!AN3").Aduna("!AN4").Aduna("!AN5").Aduna("!AN6");
    });
    AdaugaLinie("", "ACTIVE CURENTE", "", "ACTIVE_CURENTE");
    Ambele(AdaugaLinie("1.", "Stocuri", "08", "AC1"), [](TFormulaBilant& F) {
        // The last two entries carry a decoration: in column 2 "+/-348" becomes sold_plusminus
        // over {348/SFD@BALANTA@} and {348/SFC@BALANTA@}, provided the chart knows the account.
        for (const char* cont :
             {"301", "302", "303", "304", "305", "307", "309", "331", "332", "341", "345",    "346",   "347",
              "349", "351", "354", "356", "357", "358", "359", "361", "371", "381", "+/-348", "+/-378"})
            F.Aduna(cont);
        for (const char* cont : {"391", "392", "393", "394", "395", "396", "397", "398"})
            F.Scade(cont);
    });
    // The total may stand before its parts, because a reference is only text and looks no line up.
    Ambele(AdaugaLinie("2.",
                       "Creante curente - sume ce urmeaza a fi incasate intr-o perioada mai mica "
                       "de un an TOTAL, din care:",
                       "09", "ACX"),
           [](TFormulaBilant& F) { F.Aduna("!AC2").Aduna("!AC3").Aduna("!AC4"); });
    Ambele(AdaugaLinie("", "Creante din operatiuni comerciale si avansuri", "10", "AC2"), [](TFormulaBilant& F) {
        // "473**" asks for sold_debitor here, while row 29 names 473 bare. In the same way the
        // "**" accounts of row 11 come back bare in rows 30 and 34.
        for (const char* cont :
             {"232", "234", "409", "4111", "4118", "413", "418", "425", "4282", "4611", "473**", "481", "482", "483"})
            F.Aduna(cont);
        F.Scade("4911").Scade("4961").Aduna("5187");
    });
    Ambele(AdaugaLinie("", "Creante bugetare", "11", "AC3"), [](TFormulaBilant& F) {
        for (const char* cont : {"431**", "437**", "4424", "4428**", "444**", "446**", "4482", "463", "464", "465",
                                 "4664", "4665", "4681", "4682", "4684", "4687", "469"})
            F.Aduna(cont);
        F.Scade("497");
    });
    Ambele(AdaugaLinie("", "Creante din operatiuni cu Comunitatea Europeana", "12", "AC4"), [](TFormulaBilant& F) {
        for (const char* cont : {"4501", "4511", "4531", "4541", "4551", "456", "457", "458"})
            F.Aduna(cont);
    });
    Ambele(AdaugaLinie("3.", "Investitii pe termen scurt", "13", "AC5"),
           [](TFormulaBilant& F) { F.Aduna("505").Scade("595"); });
    // Adds rows 15 and 17 but not 16 and 18, which are labelled as parts of them and would be
    // counted twice.
    Ambele(AdaugaLinie("4.", "Conturi la trezorerie si banci, din care:", "14", "AC6"),
           [](TFormulaBilant& F) { F.Aduna("!AC7").Aduna("!AC9"); });
    // The cash-flow totals: "000" matches no account, the prefix picks table and row.
    Ambele(AdaugaLinie("", "Conturi la trezorerie, casa, alte valori, avansuri de trezorerie", "15", "AC7"),
           [](TFormulaBilant& F) {
               // The finished term "T000" reads row NI of table FT in column 1 and row NS in
               // column 2.
               F.Aduna("000");
               F.Prefixeaza("T");
           });
    {
        TLinieBilant& Linie = AdaugaLinie("", "din care: depozite", "16", "AC8");
        // Only column 2 gets a term. TextTermen writes the same D reference for either column, so
        // a term in column 1 would repeat the column 2 figure there.
        Linie.Coloana2.Aduna("000");
        Linie.Coloana2.Prefixeaza("DT");
    }
    Ambele(AdaugaLinie("", "Conturi la banci comerciale", "17", "AC9"), [](TFormulaBilant& F) {
        F.Aduna("000");
        F.Prefixeaza("B");
    });
    {
        TLinieBilant& Linie = AdaugaLinie("", "din care: depozite", "18", "AC10");
        // As in row 16, only column 2 is filled, here with {D/TOTAL@FB@}.
        Linie.Coloana2.Aduna("000");
        Linie.Coloana2.Prefixeaza("DB");
    }
    Ambele(AdaugaLinie("5.", "Cheltuieli in avans", "19", "AC11"), [](TFormulaBilant& F) { F.Aduna("471"); });
    // Takes ACX and leaves out AC2 to AC4, which ACX already sums; AC6 stands for AC7 and AC9 in
    // the same way.
    Ambele(AdaugaLinie("", "TOTAL ACTIVE CURENTE", "20", "T_AC"),
           [](TFormulaBilant& F) { F.Aduna("!AC1").Aduna("!ACX").Aduna("!AC5").Aduna("!AC6").Aduna("!AC11"); });
    Ambele(AdaugaLinie("", "TOTAL ACTIVE", "21", "T_ACTIVE"),
           [](TFormulaBilant& F) { F.Aduna("!ANT").Aduna("!T_AC"); });

    // The zone matters for bifunctional accounts: if 481 has type "B", row 10 reads its debit side
    // and row 29 its credit side.
    SetZona("P");
    // Rows 22, 23 and 41 carry a code but get no terms here; GenereazaFormula writes an empty term
    // list as "0".
    AdaugaLinie("B.", "DATORII", "22", "D");
    AdaugaLinie("", "DATORII NECURENTE - sume ce trebuie platite intr-o perioada mai mare de un an", "23", "DD");
    Ambele(AdaugaLinie("1.", "Sume necurente de plata", "24", "D1"),
           [](TFormulaBilant& F) { F.Aduna("4042").Aduna("269").Aduna("4622").Aduna("509"); });
    Ambele(AdaugaLinie("2.", "Imprumuturi pe termen lung", "25", "D2"), [](TFormulaBilant& F) {
        for (const char* cont : {"1612", "1622", "1632", "1642", "1652", "166", "1672", "168"})
            F.Aduna(cont);
        F.Scade("169");
    });
    Ambele(AdaugaLinie("3.", "Provizioane", "26", "D3"), [](TFormulaBilant& F) { F.Aduna("151"); });
    Ambele(AdaugaLinie("", "TOTAL DATORII NECURENTE", "27", "D4"),
           [](TFormulaBilant& F) { F.Aduna("!D1").Aduna("!D2").Aduna("!D3"); });
    Ambele(AdaugaLinie("", "DATORII CURENTE - sume ce trebuie platite intr-o perioada de pana la un an", "28", "D5"),
           [](TFormulaBilant& F) { F.Aduna("!D6").Aduna("!D7").Aduna("!D8"); });
    Ambele(AdaugaLinie("", "Datorii comerciale si avansuri", "29", "D6"), [](TFormulaBilant& F) {
        for (const char* cont : {"401", "403", "4041", "405", "408", "419", "4621", "473", "481", "482", "483", "269"})
            F.Aduna(cont);
    });
    Ambele(AdaugaLinie("", "Datorii catre bugete", "30", "D7"), [](TFormulaBilant& F) {
        for (const char* cont :
             {"440", "441", "4423", "4428", "444", "446", "4481", "4671", "4672", "4673", "4674", "4675"})
            F.Aduna(cont);
    });
    Ambele(AdaugaLinie("", "Datorii catre Comunitatea Europeana", "31", "D8"), [](TFormulaBilant& F) {
        for (const char* cont : {"4502", "4512", "452", "4532", "4542", "4552"})
            F.Aduna(cont);
    });
    Ambele(AdaugaLinie("2.",
                       "Imprumuturi pe termen scurt - sume ce trebuie platite intr-o perioada de "
                       "pana la un an",
                       "32", "D9"),
           [](TFormulaBilant& F) {
               for (const char* cont : {"5186", "5191", "5192", "5194", "5195", "5196", "5197", "5198"})
                   F.Aduna(cont);
           });
    Ambele(AdaugaLinie("3.", "Imprumuturi pe termen lung - sume ce trebuie platite in exercitiul curent", "33", "D10"),
           [](TFormulaBilant& F) {
               for (const char* cont : {"1611", "1621", "1631", "1641", "1651", "1671", "168"})
                   F.Aduna(cont);
               F.Scade("169");
           });
    Ambele(AdaugaLinie("4.", "Salariile angajatilor si contributiile aferente", "34", "D11"), [](TFormulaBilant& F) {
        for (const char* cont : {"421", "423", "426", "427", "4281", "431", "437", "438"})
            F.Aduna(cont);
    });
    Ambele(AdaugaLinie("5.",
                       "Alte drepturi cuvenite altor categorii de persoane (pensii, indemnizatii "
                       "de somaj, burse)",
                       "35", "D12"),
           [](TFormulaBilant& F) { F.Aduna("422").Aduna("424").Aduna("429"); });
    Ambele(AdaugaLinie("6.", "Venituri in avans", "36", "D13"), [](TFormulaBilant& F) { F.Aduna("472"); });
    Ambele(AdaugaLinie("7.", "Provizioane", "37", "D14"), [](TFormulaBilant& F) { F.Aduna("151"); });
    // D6 to D8 come in through D5, so naming them here would count them twice.
    Ambele(AdaugaLinie("", "TOTAL DATORII CURENTE", "38", "TDC"), [](TFormulaBilant& F) {
        F.Aduna("!D5").Aduna("!D9").Aduna("!D10").Aduna("!D11").Aduna("!D12").Aduna("!D13").Aduna("!D14");
    });
    Ambele(AdaugaLinie("", "TOTAL DATORII", "39", "TD"), [](TFormulaBilant& F) { F.Aduna("!D4").Aduna("!TDC"); });
    // Both terms are line references, which TextTermen returns before it looks at the zone, so "P"
    // has no effect on them.
    Ambele(AdaugaLinie("", "ACTIVE NETE = TOTAL ACTIVE - TOTAL DATORII = CAPITALURI PROPRII", "40", "ACTN"),
           [](TFormulaBilant& F) { F.Aduna("!T_ACTIVE").Scade("!TD"); });
    AdaugaLinie("", "CAPITALURI PROPRII", "41", "CPR");
    Ambele(AdaugaLinie("", "Rezerve, fonduri", "42", "RF"), [](TFormulaBilant& F) {
        for (const char* cont :
             {"100", "101", "102", "103", "104", "105", "106", "131", "132", "133", "134", "135", "136", "137", "139"})
            F.Aduna(cont);
    });
    // This row and the next pass the same two sides of 117 and differ only in the function
    // written, sold_creditor for "SC" and sold_debitor for "SD".
    Ambele(AdaugaLinie("", "Rezultatul reportat (sold creditor)", "43", "RR1"),
           [](TFormulaBilant& F) { F.Aduna("117SC"); });
    Ambele(AdaugaLinie("", "Rezultatul reportat (sold debitor)", "44", "RR2"),
           [](TFormulaBilant& F) { F.Aduna("117SD"); });
    Ambele(AdaugaLinie("", "Rezultatul patrimonial al exercitiului (sold creditor)", "45", "RPE1"),
           [](TFormulaBilant& F) { F.Aduna("121SC"); });
    Ambele(AdaugaLinie("", "Rezultatul patrimonial al exercitiului (sold debitor)", "46", "RPE2"),
           [](TFormulaBilant& F) { F.Aduna("121SD"); });
    // RR2 and RPE2 carry the debit balances, so they are subtracted while the credit ones are
    // added.
    Ambele(AdaugaLinie("", "TOTAL CAPITALURI PROPRII", "47", "TCP"),
           [](TFormulaBilant& F) { F.Aduna("!RF").Aduna("!RR1").Scade("!RR2").Aduna("!RPE1").Scade("!RPE2"); });
}

} // namespace kpv

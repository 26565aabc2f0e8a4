/*
 * Builds the fixed table of Anexa 40b lines from a constant array in which a line's place is its
 * identity. The constructor walks the array from the top and passes each entry to AdaugaLinie with
 * the code "!", which numbers the line from the count of lines already held. Formulas name other
 * rows by that number, so the array order, the codes and the formula texts have to change
 * together. Formulas are stored as written, without evaluating them or checking that the rows they
 * name exist.
 */
#include "config/balance/TListaLiniiActiveDatorii.h"

#include <iterator>
#include <stdexcept>

namespace kpv {

// The code is the last parameter but stands before the formula in the struct, and all four values
// are strings, so a swapped pair would compile unnoticed. The returned reference lets the caller
// change the line after it is stored. Codes are not compared with those already held: if the first
// line is given "02" by hand, a second line added with "!" gets "02" as well.
TLinieActiveDatorii& TListaLiniiActiveDatorii::AdaugaLinie(const std::string& NrCrt, const std::string& Denumire,
                                                           const std::string& Formula, const std::string& CodRand) {
    std::string Cod = CodRand;
    // Only the exact text "!" asks for numbering; an empty code is kept empty.
    if (Cod == "!") {
        // Count() is read before the line is stored, hence the +1: the first line gets 1 and the
        // 158th gets 158. Lines with a code of their own count too, so the number is the position
        // in the list and not a tally of numbered lines.
        Cod = std::to_string(Count() + 1);
        // For "7" one zero is inserted. The test also protects the subtraction, which is unsigned:
        // for "100", 2 - 3 would wrap to a huge count.
        if (Cod.size() < 2)
            Cod.insert(0, 2 - Cod.size(), '0');
    }
    // Each line lives in its own heap object, so references given out earlier stay valid when the
    // vector grows and moves its pointers. The list owns the lines and they are destroyed with it.
    Linii_.push_back(std::make_unique<TLinieActiveDatorii>(TLinieActiveDatorii{NrCrt, Denumire, Cod, Formula}));
    return *Linii_.back();
}

// The index counts from 0 while the codes count from 1: in the built table row "09" is at index 8
// and row "158" at index 157.
const TLinieActiveDatorii& TListaLiniiActiveDatorii::Linie(int Index) const {
    // The test runs on the signed index; after the cast below a negative one would turn into a
    // huge position.
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Indexul liniei din anexa 40b este in afara listei: " + std::to_string(Index));
    return *Linii_[static_cast<size_t>(Index)];
}

namespace {

// An entry holds no row code, as its place supplies it. The members are plain pointers to
// literals, which lets the array be constexpr; std::string copies are made when the constructor
// calls AdaugaLinie.
struct TRandAnexa40b {
    const char* NrCrt;
    const char* Denumire;
    // An entry with two values takes this default, so headings and detail lines can leave the
    // formula out and reach the list with an empty one.
    const char* Formula = "";
};

// The lines in order; each takes the next row code.
constexpr TRandAnexa40b Linii[] = {
    // Assets, rows 01 to 104.
    {"", "TOTAL ACTIVE"},
    {"A", "NUMERAR SI DEPOZITE, din care"},
    {"A.1", "Numerar", "{04}"},
    {"", "Numerar in casieria institutiilor publice locale si de subordonare locala"},
    {"A.2", "Depozite transferabile, din care:"},
    {"I", "Total (in baze cash)(rd 07)", "{07}"},
    {"", "Excedentele cumulate ale bugetelor locale (ct 5212+5222)"},
    {"", " - disponibilitati la banci comerciale"},
    {"I", "Total (in baze cash)", "{10}+{11}"}, // 09
    {"",
     "Disponibilitati ale institutiilor publice locale si de subordonare locala la "
     "trezorerie"},
    {"",
     "Disponibilitati ale institutiilor publice locale si de subordonare locala la "
     "banci comerciale"},
    {"II", "Total (in baze accrual)", "{13}+{14}+{15}"}, // 12
    {"", " - disponibilitati la trezorerie"},
    {"", " - disponibilitati la banci comerciale"},
    {"", " - dobanzi de incasat aferente disponibilitatilor"},
    {"A.3", "Alte depozite, din care:"}, // 16
    {"I", "Total (in baze cash)", "{18}"},
    {"", "Depozite ale bugetelor locale"},
    {"", "Depozite ale institutiilor publice locale si de subordonare locala, din care:"},
    {"I", "Total (in baze cash)", "{21}+{22}"}, // 20
    {"", " - depozite la trezorerie"},
    {"", " - depozite la banci comerciale"},
    {"II", "Total (in baze accrual)", "{24}+{25}+{26}"}, // 23
    {"", "Disponibilitati la banci in strainatate ale institutiilor publice locale"},
    {"", "Disponibilitati la banic in strainatate ale instituiilor de subordonare locala"},
    {"", "Dobanzi de incasat aferente depozitelor"},
    {"A.4", "Depozite in valuta, din care:"}, // 27
    {"", "Depozite in valuta ale institutiilor publice locale si de subordonare locala"},
    {"I", "Total (in baze cash)"}, // 29, typed like a detail line
    {"", "Diferente de curs valutar aferente depozitelor in valuta"},
    {"II", "Total (in baze accrual)", "{32}+{33}"}, // 31
    {"", " - depozite in valuta"},
    {"", " - dobanzi de incasat aferente depozitelor in valuta"},
    {"B", "TITLURI ALTELE DECAT ACTIUNI, din care:"}, // 34
    {"B.1", "Titluri pe termen scurt"},
    {"", "Titluri detinute de institutiile publice locale si de subordonare locala"},
    {"I", "Total (la valoare nominala)", "{38}"}, // 37
    {"1", "Titluri pe termen scurt altele decat actiuni si produse financiare derivate...", "{39}+{40}+{41}+{42}"},
    {"", " - B.N.R."},
    {"", " - Banci comerciale rezidente"},
    {"", " - Alti rezidenti"},
    {"", " - Nerezidenti"},
    {"B.2", "Titluri pe termen lung"}, // 43
    {"I", "Total (la valoare nominala)", "{45}+{50}"},
    {"1", "Titluri pe termen lung altele decat actiuni si produse financiare derivate...", "{46}+{47}+{48}+{49}"},
    {"", " - B.N.R."},
    {"", " - Banci comerciale rezidente"},
    {"", " - Alti rezidenti"},
    {"", " - Nerezidenti"},
    {"2", "Obligatiuni si alte titluri detinute in contul creantelor bugetare, emise de:", "{51}+{52}+{53}+{54}"}, // 50
    {"", " - Administratia publica centrala"},
    {"", " - Administratia publica locala"},
    {"", " - Agenti economici"},
    {"", " - Nerezidenti"},
    {"C", "CREDITE, din care:"}, // 55
    {"C.1", "Credite pe termen scurt"},
    {"I", "Total (in baze cash)", "{58}"},
    {"1", "Credite acordate de la bugetele locale, din care:", "{59}+{60}+{61}+{62}"},
    {"", " - institutiilor publice"},
    {"", " - agentilor economici"},
    {"", " - populatiei"},
    {"", " - altor beneficiari"},
    {"II", "Total (in baze accrual)", "{64}+{65}"}, // 63
    {"", " - credite acordate"},
    {"", " - dobanzi de incasat aferente creditelor acordate"},
    {"C.2", "Credite pe termen lung"}, // 66
    {"I", "Total (in baze cash)", "{68}"},
    {"1", "Credite acordate de la bugetele locale, din care acordate:", "{69}+{70}+{71}+{72}"},
    {"", " - institutiilor publice"},
    {"", " - agentilor economici"},
    {"", " - populatiei"},
    {"", " - altor beneficiari"},
    {"II", "Total (in baze accrual)", "{74}+{75}"}, // 73
    {"", " - credite acordate"},
    {"", " - dobanzi de incasat aferente creditelor acordate"},
    {"D", "ACTIUNI SI ALTE PARTICIPATII, din care:"}, // 76
    {"D.1", "Actiuni si alte participatii detinute de unitatile administrativ-teritoriale"},
    {"", "Actiuni cotate la bursa"},
    {"I", "Total (la valoarea nominala)", "{80}+{81}+{82}"}, // 79
    {"", " - la societati comerciale rezidente"},
    {"", " - la banci comerciale rezidente"},
    {"", " - la nerezidenti"},
    {"", "Actiuni necotate la bursa"}, // 83
    {"I", "Total (la valoarea nominala)", "{85}+{86}+{87}"},
    {"", " - la societati comerciale rezidente"},
    {"", " - la banci comerciale rezidente"},
    {"", " - la nerezidenti"},
    {"", "Alte participatii"}, // 88
    {"I", "Total (la valoarea nominala)", "{90}+{91}"},
    {"", " - la rezidenti"},
    {"", " - la nerezidenti"},
    {"E", "ALTE CONTURI DE PRIMIT, din care:"}, // 92
    {"E.1", "Credite comerciale si avansuri"},
    {"I", "Total (in baze accrual)", "{95}"},
    {"1", "Creante financiare legate de livrari de bunuri si servicii...", "{96}+{97}+{98}"},
    {"", " - de la agenti economici"},
    {"", " - de la populatie"},
    {"", " - de la alti debitori"},
    {"E.2", "Alte creante"}, // 99
    {"I", "Total (in baze accrual)", "{101}"},
    {"", "Creante ale bugetului local, din care:", "{102}+{103}+{104}"},
    {"", " - impozite si taxe"},
    {"", " - amenzi si penalitati"},
    {"", " - alte creante"},

    // Liabilities, rows 105 to 158.
    {"", "TOTAL DATORII"},
    {"A", "NUMERAR SI DEPOZITE, din care:"},
    {"", "Depozite primite de institutiile publice locale si de subordonare locala"},
    {"I", "Total (in baze cash)", "{109}"}, // 108
    {"",
     "Disponibilitati ale agentilor economici din garantii si cautiuni constituite la "
     "institutii publice"},
    {"B", "TITLURI, ALTELE DECAT ACTIUNI"}, // 110
    {"B.1", "Titluri emise de autoritatile administratiei publice locale"},
    {"", "Titluri pe termen scurt"},
    {"I", "Total (la valoarea nominala)", "{114}"}, // 113
    {"", "Titluri pe termen scurt, altele decat actiuni si produse financiare..., din care:", "{115}+{116}+{117}"},
    {"", " - Banci comerciale rezidente"},
    {"", " - Alti rezidenti"},
    {"", " - Nerezidenti"},
    {"", "Titluri pe termen lung"}, // 118
    {"I", "Total (la valoarea nominala)", "{120}"},
    {"", "Titluri pe termen lung altele decat... achizitionate de:", "{121}+{122}+{123}"},
    {"", " - Banci comerciale rezidente"},
    {"", " - Alti rezidenti"},
    {"", " - Nerezidenti"},
    {"C", "CREDITE"}, // 124
    {"C.1", "Credite pe termen scurt"},
    {"I", "Total (in baze cash)", "{127}"},
    {"", "Credite pe termen scurt contractate de autoritatile locale"},
    {"II", "Total (in baze accrual)", "{129}+{133}"}, // 128
    {"1", "Credite pe termen scurt contractate de autoritatile locale... din care acordate de:", "{130}+{131}+{132}"},
    {"", " - Banci comerciale rezidente"},
    {"", " - Alti rezidenti"},
    {"", " - Nerezidenti"},
    {"2", "Dobanzi de platit aferente creditelor pe termen scurt"}, // 133
    {"C.2", "Credite pe termen lung"},
    {"I", "Total (in baze cash)", "{136}"}, // 135
    {"1", "Credite pe termen lung contractate...  din care acordate de:", "{137}+{138}+{139}"},
    {"", " - Banci comerciale rezidante"},
    {"", " - Alti rezidenti"},
    {"", " - Nerezidenti"},
    {"II", "Total (in baze accrual)", "{141}+{142}"}, // 140
    {"1", "Credite pe termen lung contractate de autoritatile locale"},
    {"2", "Dobanzi de platit aferente creditelor pe termen lung"},
    {"E", "ALTE CONTURI DE PLATIT"}, // 143
    {"E.1", "Credite comerciale si avansuri"},
    {"I", "Total (in baze accrual)", "{146}"},
    {"", "Obligatii financiare legate de livrari de bunuri si servicii... din care catre:", "{147}+{148}+{149}+{150}"},
    {"", " - agenti economici"},
    {"", " - institutii publice"},
    {"", " - populatie"},
    {"", " - alti creditori"},
    {"E.2", "Alte obligatii de plata"}, // 151
    {"I", "Total (in baze accrual)", "{153}+{158}"},
    {"1",
     "Arierate de plata ale autoritatilor locale si institutiilor de subordonare locala, "
     "din care catre:",
     "{154}+{155}+{156}+{157}"},
    {"", " - furnizori"},
    {"", " - bugetul de stat"},
    {"", " - bugetele asigurarilor sociale"},
    {"", " - alti creditori"},
    {"2",
     "Drepturi salariale, ajutoare si alte drepturi aferente perioadelor anterioare "
     "neacordate"},
};
// Catches a lost or extra entry at compile time, which would shift the later row codes away from
// formulas such as "{153}+{158}". It sees only the total: two swapped entries, or one removed and
// another added elsewhere, still make 158. When an entry is inserted, the formulas that name rows
// at or after it need new numbers too: with a new entry at row 10, "{10}+{11}" would have to
// become "{11}+{12}".
static_assert(std::size(Linii) == 158);

} // namespace

TListaLiniiActiveDatorii::TListaLiniiActiveDatorii() {
    Linii_.reserve(std::size(Linii));
    // Array order becomes code order here: the ninth entry gets "09", and its "{10}+{11}" means
    // the two entries right after it.
    for (const TRandAnexa40b& Rand : Linii)
        AdaugaLinie(Rand.NrCrt, Rand.Denumire, Rand.Formula, "!");
}

} // namespace kpv

#include "config/balance/TListaLiniiActiveDatorii.h"

#include <stdexcept>

TLinieActiveDatorii& TListaLiniiActiveDatorii::AdaugaLinie(const std::string& nrCrt,
                                                           const std::string& denumire,
                                                           const std::string& formula,
                                                           const std::string& codRand) {
    std::string cod = codRand;
    if (cod == "!") {
        cod = std::to_string(Count() + 1);
        if (cod.size() < 2) cod.insert(0, 2 - cod.size(), '0');
    }
    m_linii.push_back(std::make_unique<TLinieActiveDatorii>(
        TLinieActiveDatorii{nrCrt, denumire, cod, formula}));
    return *m_linii.back();
}

const TLinieActiveDatorii& TListaLiniiActiveDatorii::Linie(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("Indexul liniei din anexa 40b este in afara listei: " +
                                std::to_string(index));
    return *m_linii[static_cast<size_t>(index)];
}

TListaLiniiActiveDatorii::TListaLiniiActiveDatorii() {
    m_linii.reserve(158);
    const std::string rand = "!";  // every line takes the next row code
    const auto linie = [&](const char* nrCrt, const char* denumire, const char* formula = "") {
        AdaugaLinie(nrCrt, denumire, formula, rand);
    };

    // Assets, rows 01 to 104.
    linie("", "TOTAL ACTIVE");
    linie("A", "NUMERAR SI DEPOZITE, din care");
    linie("A.1", "Numerar", "{04}");
    linie("", "Numerar in casieria institutiilor publice locale si de subordonare locala");
    linie("A.2", "Depozite transferabile, din care:");
    linie("I", "Total (in baze cash)(rd 07)", "{07}");
    linie("", "Excedentele cumulate ale bugetelor locale (ct 5212+5222)");
    linie("", " - disponibilitati la banci comerciale");
    linie("I", "Total (in baze cash)", "{10}+{11}");  // 09
    linie("", "Disponibilitati ale institutiilor publice locale si de subordonare locala la "
              "trezorerie");
    linie("", "Disponibilitati ale institutiilor publice locale si de subordonare locala la "
              "banci comerciale");
    linie("II", "Total (in baze accrual)", "{13}+{14}+{15}");  // 12
    linie("", " - disponibilitati la trezorerie");
    linie("", " - disponibilitati la banci comerciale");
    linie("", " - dobanzi de incasat aferente disponibilitatilor");
    linie("A.3", "Alte depozite, din care:");  // 16
    linie("I", "Total (in baze cash)", "{18}");
    linie("", "Depozite ale bugetelor locale");
    linie("", "Depozite ale institutiilor publice locale si de subordonare locala, din care:");
    linie("I", "Total (in baze cash)", "{21}+{22}");  // 20
    linie("", " - depozite la trezorerie");
    linie("", " - depozite la banci comerciale");
    linie("II", "Total (in baze accrual)", "{24}+{25}+{26}");  // 23
    linie("", "Disponibilitati la banci in strainatate ale institutiilor publice locale");
    linie("", "Disponibilitati la banic in strainatate ale instituiilor de subordonare locala");
    linie("", "Dobanzi de incasat aferente depozitelor");
    linie("A.4", "Depozite in valuta, din care:");  // 27
    linie("", "Depozite in valuta ale institutiilor publice locale si de subordonare locala");
    linie("I", "Total (in baze cash)");  // 29, typed like a detail line
    linie("", "Diferente de curs valutar aferente depozitelor in valuta");
    linie("II", "Total (in baze accrual)", "{32}+{33}");  // 31
    linie("", " - depozite in valuta");
    linie("", " - dobanzi de incasat aferente depozitelor in valuta");
    linie("B", "TITLURI ALTELE DECAT ACTIUNI, din care:");  // 34
    linie("B.1", "Titluri pe termen scurt");
    linie("", "Titluri detinute de institutiile publice locale si de subordonare locala");
    linie("I", "Total (la valoare nominala)", "{38}");  // 37
    linie("1", "Titluri pe termen scurt altele decat actiuni si produse financiare derivate...",
          "{39}+{40}+{41}+{42}");
    linie("", " - B.N.R.");
    linie("", " - Banci comerciale rezidente");
    linie("", " - Alti rezidenti");
    linie("", " - Nerezidenti");
    linie("B.2", "Titluri pe termen lung");  // 43
    linie("I", "Total (la valoare nominala)", "{45}+{50}");
    linie("1", "Titluri pe termen lung altele decat actiuni si produse financiare derivate...",
          "{46}+{47}+{48}+{49}");
    linie("", " - B.N.R.");
    linie("", " - Banci comerciale rezidente");
    linie("", " - Alti rezidenti");
    linie("", " - Nerezidenti");
    linie("2", "Obligatiuni si alte titluri detinute in contul creantelor bugetare, emise de:",
          "{51}+{52}+{53}+{54}");  // 50
    linie("", " - Administratia publica centrala");
    linie("", " - Administratia publica locala");
    linie("", " - Agenti economici");
    linie("", " - Nerezidenti");
    linie("C", "CREDITE, din care:");  // 55
    linie("C.1", "Credite pe termen scurt");
    linie("I", "Total (in baze cash)", "{58}");
    linie("1", "Credite acordate de la bugetele locale, din care:", "{59}+{60}+{61}+{62}");
    linie("", " - institutiilor publice");
    linie("", " - agentilor economici");
    linie("", " - populatiei");
    linie("", " - altor beneficiari");
    linie("II", "Total (in baze accrual)", "{64}+{65}");  // 63
    linie("", " - credite acordate");
    linie("", " - dobanzi de incasat aferente creditelor acordate");
    linie("C.2", "Credite pe termen lung");  // 66
    linie("I", "Total (in baze cash)", "{68}");
    linie("1", "Credite acordate de la bugetele locale, din care acordate:", "{69}+{70}+{71}+{72}");
    linie("", " - institutiilor publice");
    linie("", " - agentilor economici");
    linie("", " - populatiei");
    linie("", " - altor beneficiari");
    linie("II", "Total (in baze accrual)", "{74}+{75}");  // 73
    linie("", " - credite acordate");
    linie("", " - dobanzi de incasat aferente creditelor acordate");
    linie("D", "ACTIUNI SI ALTE PARTICIPATII, din care:");  // 76
    linie("D.1", "Actiuni si alte participatii detinute de unitatile administrativ-teritoriale");
    linie("", "Actiuni cotate la bursa");
    linie("I", "Total (la valoarea nominala)", "{80}+{81}+{82}");  // 79
    linie("", " - la societati comerciale rezidente");
    linie("", " - la banci comerciale rezidente");
    linie("", " - la nerezidenti");
    linie("", "Actiuni necotate la bursa");  // 83
    linie("I", "Total (la valoarea nominala)", "{85}+{86}+{87}");
    linie("", " - la societati comerciale rezidente");
    linie("", " - la banci comerciale rezidente");
    linie("", " - la nerezidenti");
    linie("", "Alte participatii");  // 88
    linie("I", "Total (la valoarea nominala)", "{90}+{91}");
    linie("", " - la rezidenti");
    linie("", " - la nerezidenti");
    linie("E", "ALTE CONTURI DE PRIMIT, din care:");  // 92
    linie("E.1", "Credite comerciale si avansuri");
    linie("I", "Total (in baze accrual)", "{95}");
    linie("1", "Creante financiare legate de livrari de bunuri si servicii...", "{96}+{97}+{98}");
    linie("", " - de la agenti economici");
    linie("", " - de la populatie");
    linie("", " - de la alti debitori");
    linie("E.2", "Alte creante");  // 99
    linie("I", "Total (in baze accrual)", "{101}");
    linie("", "Creante ale bugetului local, din care:", "{102}+{103}+{104}");
    linie("", " - impozite si taxe");
    linie("", " - amenzi si penalitati");
    linie("", " - alte creante");

    // Liabilities, rows 105 to 158.
    linie("", "TOTAL DATORII");
    linie("A", "NUMERAR SI DEPOZITE, din care:");
    linie("", "Depozite primite de institutiile publice locale si de subordonare locala");
    linie("I", "Total (in baze cash)", "{109}");  // 108
    linie("", "Disponibilitati ale agentilor economici din garantii si cautiuni constituite la "
              "institutii publice");
    linie("B", "TITLURI, ALTELE DECAT ACTIUNI");  // 110
    linie("B.1", "Titluri emise de autoritatile administratiei publice locale");
    linie("", "Titluri pe termen scurt");
    linie("I", "Total (la valoarea nominala)", "{114}");  // 113
    linie("", "Titluri pe termen scurt, altele decat actiuni si produse financiare..., din care:",
          "{115}+{116}+{117}");
    linie("", " - Banci comerciale rezidente");
    linie("", " - Alti rezidenti");
    linie("", " - Nerezidenti");
    linie("", "Titluri pe termen lung");  // 118
    linie("I", "Total (la valoarea nominala)", "{120}");
    linie("", "Titluri pe termen lung altele decat... achizitionate de:", "{121}+{122}+{123}");
    linie("", " - Banci comerciale rezidente");
    linie("", " - Alti rezidenti");
    linie("", " - Nerezidenti");
    linie("C", "CREDITE");  // 124
    linie("C.1", "Credite pe termen scurt");
    linie("I", "Total (in baze cash)", "{127}");
    linie("", "Credite pe termen scurt contractate de autoritatile locale");
    linie("II", "Total (in baze accrual)", "{129}+{133}");  // 128
    linie("1", "Credite pe termen scurt contractate de autoritatile locale... din care acordate de:",
          "{130}+{131}+{132}");
    linie("", " - Banci comerciale rezidente");
    linie("", " - Alti rezidenti");
    linie("", " - Nerezidenti");
    linie("2", "Dobanzi de platit aferente creditelor pe termen scurt");  // 133
    linie("C.2", "Credite pe termen lung");
    linie("I", "Total (in baze cash)", "{136}");  // 135
    linie("1", "Credite pe termen lung contractate...  din care acordate de:", "{137}+{138}+{139}");
    linie("", " - Banci comerciale rezidante");
    linie("", " - Alti rezidenti");
    linie("", " - Nerezidenti");
    linie("II", "Total (in baze accrual)", "{141}+{142}");  // 140
    linie("1", "Credite pe termen lung contractate de autoritatile locale");
    linie("2", "Dobanzi de platit aferente creditelor pe termen lung");
    linie("E", "ALTE CONTURI DE PLATIT");  // 143
    linie("E.1", "Credite comerciale si avansuri");
    linie("I", "Total (in baze accrual)", "{146}");
    linie("", "Obligatii financiare legate de livrari de bunuri si servicii... din care catre:",
          "{147}+{148}+{149}+{150}");
    linie("", " - agenti economici");
    linie("", " - institutii publice");
    linie("", " - populatie");
    linie("", " - alti creditori");
    linie("E.2", "Alte obligatii de plata");  // 151
    linie("I", "Total (in baze accrual)", "{153}+{158}");
    linie("1", "Arierate de plata ale autoritatilor locale si institutiilor de subordonare locala, "
               "din care catre:",
          "{154}+{155}+{156}+{157}");
    linie("", " - furnizori");
    linie("", " - bugetul de stat");
    linie("", " - bugetele asigurarilor sociale");
    linie("", " - alti creditori");
    linie("2", "Drepturi salariale, ajutoare si alte drepturi aferente perioadelor anterioare "
               "neacordate");
}

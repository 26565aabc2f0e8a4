#pragma once

// Properties every formula text must keep, whatever it holds; shared by the
// randomized test and the libFuzzer target. VerificaFormula returns an empty
// string when all hold, else a description of the first broken one.

#include "core/formula/EFormula.h"
#include "core/formula/PotrivesteNume.h"
#include "core/formula/TExpresie.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TParserExp.h"
#include "core/formula/TReferintaDate.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

namespace formula_invariante {

inline bool EsteMesajCunoscut(const std::string& Mesaj)
{
    static const std::array<std::string_view, 13> prefixe = {
        "Caracter necunoscut in textul de analizat: Text=\"",
        "Caracter necunoscut in textul de referinta: Text=\"",
        "EOF/EOL in constanta text; Text=\"",
        "Textul se termina prea curand",
        "EOF in paranteza",
        "EOF in lista de argumente a functiei \"",
        "EOF",
        "Asteptam sa se inchida paranteza: (",
        "Operator necunoscut: ",
        "Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"",
        "UPS: Astepstam \",\" sau \")\" - am gasit \"",
        "ups: Text=",
        "Expresia are prea multe niveluri (cel mult ",
    };
    for (const auto prefix : prefixe) {
        if (Mesaj.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

inline std::string LitereMiciAscii(std::string Text)
{
    for (char& c : Text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return Text;
}

// A reference text as the lexer gives it (lower case, any other bytes allowed).
inline std::string VerificaReferinta(const std::string& Text)
{
    for (const char c : Text) {
        if (c >= 'A' && c <= 'Z')
            return "referinta nu e cu litere mici: " + Text;
    }
    try {
        const TReferintaDate parti = DescompuneReferinta(Text);
        for (const std::string* parte : {&parti.Linie, &parti.Coloana, &parti.Tabel, &parti.Unitate}) {
            if (!PotrivesteNume(*parte, *parte))
                return "o parte nu se potriveste cu ea insasi: " + *parte;
            if (!PotrivesteNume(*parte, "*"))
                return "\"*\" nu potriveste: " + *parte;
        }
    } catch (const EFormula& e) {
        const std::string& mesaj = e.Mesaj();
        if (mesaj.find("nu reprezinta o") == std::string::npos)
            return "mesaj necunoscut la descompunere: " + mesaj;
    }
    const std::string normalizat = NormalizeazaReferinta(Text);
    if (normalizat.find("@@") != std::string::npos || normalizat.find("//") != std::string::npos
        || normalizat.find('\\') != std::string::npos || NormalizeazaReferinta(normalizat) != normalizat)
        return "normalizare gresita: " + Text;
    return {};
}

inline std::string VerificaFormula(const std::string& Text)
{
    std::unique_ptr<TExpresie> arbore;
    try {
        arbore = TParserExp::Analizeaza(Text);
    } catch (const EFormula& e) {
        return EsteMesajCunoscut(e.Mesaj()) ? std::string() : "mesaj necunoscut: " + e.Mesaj();
    } catch (const std::exception& e) {
        return "alta eroare decat EFormula: " + std::string(e.what());
    }
    if (!arbore)
        return "arbore nul fara eroare";
    if (arbore->Adancime() > TParserExp::NivelMaxim)
        return "arbore prea adanc";

    TListaExpresiiRef referinte;
    arbore->ColecteazaReferinte(referinte);
    for (const TExpresieDataRef* referinta : referinte) {
        const std::string problema = VerificaReferinta(referinta->Referinta());
        if (!problema.empty())
            return problema;
    }

    // Printing and parsing again must give the same tree. Each level of the tree
    // costs at most two levels of nesting in the printed text.
    const std::string tiparit = arbore->Tipareste();
    std::unique_ptr<TExpresie> din_nou;
    try {
        din_nou = TParserExp::Analizeaza(tiparit);
    } catch (const EFormula& e) {
        const bool prea_adanc = e.Mesaj().rfind("Expresia are prea multe niveluri", 0) == 0;
        if (prea_adanc && 2 * arbore->Adancime() + 2 > TParserExp::NivelMaxim)
            return {};
        return "textul tiparit nu se mai poate analiza: " + tiparit + " -> " + e.Mesaj();
    }
    if (din_nou->Tipareste() != tiparit)
        return "tiparit diferit dupa a doua analiza: " + tiparit + " / " + din_nou->Tipareste();
    TListaExpresiiRef referinte2;
    din_nou->ColecteazaReferinte(referinte2);
    if (referinte2.size() != referinte.size())
        return "alt numar de referinte dupa a doua analiza";
    for (std::size_t i = 0; i < referinte.size(); ++i) {
        if (referinte[i]->Referinta() != referinte2[i]->Referinta())
            return "alte referinte dupa a doua analiza";
    }
    return {};
}

} // namespace formula_invariante

} // namespace kpv

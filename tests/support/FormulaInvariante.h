/*
 * Parses a formula, checks each reference found in its tree, then prints the tree and parses the
 * printed text again to compare the two results. VerificaFormula drives this, hands references to
 * VerificaReferinta and asks EsteMesajCunoscut whether a refusal by the parser is an acceptable
 * one. Results travel as strings: the first problem found is returned at once, and later checks
 * are skipped.
 */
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

inline bool EsteMesajCunoscut(const std::string& Mesaj) {
    // The array size must match the list: spare elements would be zero-length views, which are a
    // prefix of every message, and any error would then count as known.
    static const std::array<std::string_view, 13> Prefixe = {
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
    for (const auto Prefix : Prefixe) {
        // Searching backwards from position 0 can match only at the start, so this tests a prefix;
        // the rest of a message may vary with the formula.
        if (Mesaj.rfind(Prefix, 0) == 0)
            return true;
    }
    return false;
}

// Changes only A to Z, whatever the locale, and leaves the bytes of multi-byte characters alone.
inline std::string LitereMiciAscii(std::string Text) {
    for (char& C : Text) {
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    }
    return Text;
}

// A reference text as the lexer gives it (lower case, any other bytes allowed).
inline std::string VerificaReferinta(const std::string& Text) {
    for (const char C : Text) {
        if (C >= 'A' && C <= 'Z')
            return "referinta nu e cu litere mici: " + Text;
    }
    try {
        const TReferintaDate Parti = DescompuneReferinta(Text);
        for (const std::string* parte : {&Parti.Linie, &Parti.Coloana, &Parti.Tabel, &Parti.Unitate}) {
            // Each part must match when used as its own pattern, whatever characters it holds.
            if (!PotrivesteNume(*parte, *parte))
                return "o parte nu se potriveste cu ea insasi: " + *parte;
            if (!PotrivesteNume(*parte, "*"))
                return "\"*\" nu potriveste: " + *parte;
        }
    } catch (const EFormula& E) {
        const std::string& Mesaj = E.Mesaj();
        if (Mesaj.find("nu reprezinta o") == std::string::npos)
            return "mesaj necunoscut la descompunere: " + Mesaj;
    }
    // Reached also when the split was refused, so normalizing must cope with malformed references.
    // Applying it a second time must change nothing.
    const std::string Normalizat = NormalizeazaReferinta(Text);
    if (Normalizat.find("@@") != std::string::npos || Normalizat.find("//") != std::string::npos ||
        Normalizat.find('\\') != std::string::npos || NormalizeazaReferinta(Normalizat) != Normalizat)
        return "normalizare gresita: " + Text;
    return {};
}

inline std::string VerificaFormula(const std::string& Text) {
    std::unique_ptr<TExpresie> Arbore;
    try {
        Arbore = TParserExp::Analizeaza(Text);
    } catch (const EFormula& E) {
        // Refusing a malformed formula is correct behaviour, so a known message ends the check
        // with success.
        return EsteMesajCunoscut(E.Mesaj()) ? std::string() : "mesaj necunoscut: " + E.Mesaj();
    } catch (const std::exception& E) {
        return "alta eroare decat EFormula: " + std::string(E.what());
    }
    if (!Arbore)
        return "arbore nul fara eroare";
    if (Arbore->Adancime() > TParserExp::NivelMaxim)
        return "arbore prea adanc";

    // The list holds pointers to nodes of Arbore, which must therefore live until the last
    // comparison below.
    TListaExpresiiRef Referinte;
    Arbore->ColecteazaReferinte(Referinte);
    for (const TExpresieDataRef* Referinta : Referinte) {
        const std::string Problema = VerificaReferinta(Referinta->Referinta());
        if (!Problema.empty())
            return Problema;
    }

    // Printing and parsing again must give the same tree. Each level of the tree
    // costs at most two levels of nesting in the printed text.
    const std::string Tiparit = Arbore->Tipareste();
    std::unique_ptr<TExpresie> DinNou;
    try {
        DinNou = TParserExp::Analizeaza(Tiparit);
    } catch (const EFormula& E) {
        const bool PreaAdanc = E.Mesaj().rfind("Expresia are prea multe niveluri", 0) == 0;
        // Excuses a refusal only where the doubled nesting could really pass the limit. If the
        // limit were 100, depth 50 would give 102 and be excused, while depth 49 would give 100
        // and be reported.
        if (PreaAdanc && 2 * Arbore->Adancime() + 2 > TParserExp::NivelMaxim)
            return {};
        return "textul tiparit nu se mai poate analiza: " + Tiparit + " -> " + E.Mesaj();
    }
    // Compared with the first printout, not with Text, whose spacing or brackets may legitimately
    // differ.
    if (DinNou->Tipareste() != Tiparit)
        return "tiparit diferit dupa a doua analiza: " + Tiparit + " / " + DinNou->Tipareste();
    TListaExpresiiRef Referinte2;
    DinNou->ColecteazaReferinte(Referinte2);
    // Equal sizes are needed before the loop indexes both lists by the same position.
    if (Referinte2.size() != Referinte.size())
        return "alt numar de referinte dupa a doua analiza";
    for (std::size_t I = 0; I < Referinte.size(); ++I) {
        if (Referinte[I]->Referinta() != Referinte2[I]->Referinta())
            return "alte referinte dupa a doua analiza";
    }
    return {};
}

} // namespace formula_invariante

} // namespace kpv

#include "config/balance/TFormulaBilant.h"

#include "config/balance/TListaConturiBalanta.h"

#include <stdexcept>

namespace {

bool EsteCifraInFormula(char c) {
    return c >= '0' && c <= '9';
}

// "S", then "I" or "F" for the initial or final balance, then the side.
std::string CodColoanaBalanta(int coloana, char parte) {
    if (coloana != 1 && coloana != 2)
        throw std::runtime_error("Numarul coloanei trebuie sa fie \"1\" sau \"2\"");
    return std::string("S") + (coloana == 1 ? 'I' : 'F') + parte;
}

std::string ReferintaBalanta(const std::string& cont, int coloana, char parte) {
    return "{" + cont + "/" + CodColoanaBalanta(coloana, parte) + "@BALANTA@}";
}

std::string ReferintaFlux(const std::string& rand, const std::string& tabel) {
    return "{" + rand + "/TOTAL@" + tabel + "@}";
}

void VerificaColoanaFlux(int coloana) {
    if (coloana != 1 && coloana != 2) throw std::runtime_error("Nu cunosc coloanele");
}

}  // namespace

const TElemFormulaBilant& TFormulaBilant::Element(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("Indexul termenului este in afara formulei: " +
                                std::to_string(index));
    return Elemente_[static_cast<size_t>(index)];
}

TFormulaBilant& TFormulaBilant::Aduna(const std::string& cont) {
    Elemente_.push_back(TElemFormulaBilant{cont, 1, Zona_});
    return *this;
}

TFormulaBilant& TFormulaBilant::Scade(const std::string& cont) {
    Elemente_.push_back(TElemFormulaBilant{cont, -1, Zona_});
    return *this;
}

void TFormulaBilant::Prefixeaza(const std::string& text) {
    for (TElemFormulaBilant& element : Elemente_) element.Cont = text + element.Cont;
}

std::string TFormulaBilant::GenereazaFormula(int coloana, const TListaConturiBalanta& conturi) const {
    if (Elemente_.empty()) return "0";
    std::string formula;
    for (size_t i = 0; i < Elemente_.size(); ++i) {
        const TElemFormulaBilant& element = Elemente_[i];
        if (element.Semn < 0)
            formula += i == 0 ? "0-" : "-";
        else if (i > 0)
            formula += "+";
        formula += TextTermen(element, coloana, conturi);
    }
    return formula;
}

std::string TFormulaBilant::TextTermen(const TElemFormulaBilant& element, int coloana,
                                       const TListaConturiBalanta& conturi) {
    const std::string& text = element.Cont;
    if (text.empty()) throw std::runtime_error("Nu am cod!!!");
    if (text[0] == '!')
        return "{" + text.substr(1) + "/" + std::to_string(coloana) + "@BILANT@}";

    std::string inainte, cont, dupa;
    bool inCont = false;
    for (char c : text) {
        if (EsteCifraInFormula(c)) {
            inCont = true;
            cont += c;
        } else if (inCont) {
            dupa += c;
        } else {
            inainte += c;
        }
    }

    const std::string tip = conturi.TipCont(cont);
    // "000" stands for the cash-flow totals, which no chart account names.
    if (tip.empty() && cont != "000") return "0";

    const auto debit = [&] { return ReferintaBalanta(cont, coloana, 'D'); };
    const auto credit = [&] { return ReferintaBalanta(cont, coloana, 'C'); };

    if (!inainte.empty() || !dupa.empty()) {
        if (inainte == "+/-" && dupa.empty())
            return "sold_plusminus(" + debit() + "," + credit() + ")";
        if (inainte.empty() && (dupa == "**" || dupa == "SD"))
            return "sold_debitor(" + debit() + "," + credit() + ")";
        if (inainte.empty() && dupa == "SC")
            return "sold_creditor(" + debit() + "," + credit() + ")";
        if (dupa.empty() && (inainte == "T" || inainte == "B")) {
            VerificaColoanaFlux(coloana);
            return ReferintaFlux(coloana == 1 ? "NI" : "NS", inainte == "T" ? "FT" : "FB");
        }
        if (dupa.empty() && (inainte == "DT" || inainte == "DB")) {
            VerificaColoanaFlux(coloana);
            return ReferintaFlux("D", inainte == "DT" ? "FT" : "FB");
        }
        throw std::runtime_error("Inainte=" + inainte + ", Dupa=" + dupa);
    }

    if (tip == "A") return debit();
    if (tip == "P") return credit();
    // Bifunctional (and "000" alone, which has no type): the zone decides the side.
    if (element.Zona == "A") return debit();
    if (element.Zona == "P") return credit();
    throw std::runtime_error("Contul " + cont + " este bifunctional si zona este " + element.Zona +
                             "; Nu stiu stabili coloana de pe care citesc soldul!");
}

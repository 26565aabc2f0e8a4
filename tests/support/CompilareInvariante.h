#pragma once

// Properties every formula text must keep when compiled against a small bank and its
// cell used; shared by the randomized test and the libFuzzer target. VerificaCompilare
// returns an empty string when all hold, else a description of the first broken one.
// Every error must be one of the engine's own, with a known text; nothing may crash.

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/formula/TListaReferinta.h"
#include "tests/support/FormulaInvariante.h"

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kpv {

namespace compilare_invariante {

// Units 0001 and 0002; 0001 holds BILANT (columns C1, C2; rows 01, 02, 03, 10) and
// CH/02/5001 (column C1; rows 01, 99); 0002 holds BILANT only. Some positions hold
// formulas: a chain (03 = 01 + 02), a cycle (10/C1 and 10/C2 read each other) and a
// position reading itself through a negation (CH 99). Unit 0001 is current.
class TBancaMica {
public:
    TBancaMica() {
        TUnitate& Unu = Unitate("0001");
        TTabelDate& Bilant = Tabel(Unu, "BILANT", {"C1", "C2"}, {"01", "02", "03", "10"});
        TTabelDate& Capitol = Tabel(Unu, "CH/02/5001", {"C1"}, {"01", "99"});
        Tabel(Unitate("0002"), "BILANT", {"C1", "C2"}, {"01", "02", "03", "10"});
        Banca.SetUnitateCurenta(&Unu);

        Currency Valoare = 12345;
        for (TUnitate& u : Banca.Unitati())
            for (TTabelDate& t : u.Tabele())
                for (TLinieDate& l : t.Linii())
                    for (int C = 0; C < l.NumarSloturi(); ++C)
                        l.SetValoareDirect(C, Valoare += 10000);

        Pune(Bilant, "03", 0, "{01/c1@bilant@0001}+{02/c1@bilant@0001}");
        Pune(Bilant, "10", 0, "{10/c2@bilant@0001}*2");
        Pune(Bilant, "10", 1, "{10/c1@bilant@0001}+1");
        Pune(Capitol, "99", 0, "-{99/c1@ch/02/5001@0001}");
        Banca.SetModificat(false);
    }
    ~TBancaMica() {
        // The formulas placed in positions point into the bank: drop them first.
        for (TUnitate& u : Banca.Unitati())
            for (TTabelDate& t : u.Tabele())
                for (TLinieDate& l : t.Linii())
                    for (int C = 0; C < l.NumarSloturi(); ++C)
                        if (!l.EsteStocata(C))
                            l.InlocuiesteCelula(C, nullptr);
    }

    TBancaDeDate Banca;

private:
    TUnitate& Unitate(const std::string& Cod) {
        auto U = std::make_unique<TUnitate>(&Banca);
        U->SetCod(Cod);
        return Banca.Unitati().Adauga(std::move(U));
    }
    static TTabelDate& Tabel(TUnitate& Unitate, const std::string& Id, std::initializer_list<const char*> Coloane,
                             std::initializer_list<const char*> Linii) {
        auto T = std::make_unique<TTabelDate>(&Unitate, Id, nullptr, Id);
        for (const char* C : Coloane)
            T->AdaugaColoana(C);
        for (const char* L : Linii)
            T->Linii().Adauga(TLinieDate::Creeaza(T.get(), L, "", T->NumarColoane()));
        return Unitate.Tabele().Adauga(std::move(T));
    }
    void Pune(TTabelDate& Tabel, const char* Linie, int Coloana, const std::string& Formula) {
        Tabel.Linii().Cauta(Linie)->InlocuiesteCelula(Coloana, Banca.CompileazaExpresie(Formula, "Formula", false));
    }
};

inline bool IncepeCu(const std::string& Text, std::string_view Prefix) { return Text.rfind(Prefix, 0) == 0; }

// Errors of compilation: the parser's, the references', the registry's, the constants'.
inline bool EsteEroareDeCompilare(const std::string& Mesaj) {
    static const std::array<std::string_view, 8> Prefixe = {
        "Nu exista unitatea ",
        "Nu exista tabelul: ",
        "Nu exista linia ",
        "Coloana ",
        "NU pot identifica functia \"",
        "Funcia \"in_doc\" este rezervata pentru utilizare in interiorul documentelor!",
        "'",  // '<text>' is not a valid integer value
        "\"", // the two messages of a malformed reference
    };
    if (formula_invariante::EsteMesajCunoscut(Mesaj))
        return true;
    for (const auto Prefix : Prefixe) {
        if (IncepeCu(Mesaj, Prefix))
            return true;
    }
    return false;
}

// Errors of using a compiled cell.
inline bool EsteEroareDeCitire(const std::string& Mesaj) {
    static const std::array<std::string_view, 17> Cunoscute = {
        "Referinta circulara",
        "Floating point division by zero",
        "Invalid floating point operation",
        "Division by zero",
        "Depasire de capacitate in calculul valorilor",
        "Nu stiu converti string la currency",
        "Nu stiu converti string la boolean",
        "Nu pot converti de la currency la string",
        "Nu pot converti de la currency la boolean",
        "Nu pot converti currency la string",
        "Nu pot converti currency la boolean",
        "Nu pot converti currency in string",
        "Nu pot converti currency in boolean",
        "Nu pot converti Currency la string",
        "Nu pot converti Currency la boolean",
        "Constantele sunt read-only",
        "Functia \"",
    };
    for (const auto Text : Cunoscute) {
        if (IncepeCu(Mesaj, Text))
            return true;
    }
    return false;
}

// Runs Operatie; "" when it succeeds or fails with a known error, else the problem.
inline std::string Incearca(const char* Ce, const std::function<void()>& Operatie,
                            bool (*Cunoscuta)(const std::string&)) {
    try {
        Operatie();
    } catch (const std::exception& E) {
        if (!Cunoscuta(E.what()))
            return std::string(Ce) + ": eroare necunoscuta: " + E.what();
    } catch (...) {
        return std::string(Ce) + ": exceptie care nu e std::exception";
    }
    return {};
}

inline std::string VerificaCelula(const PCelulaDate& Celula) {
    std::string Problema;
    const auto Verifica = [&](const char* Ce, const std::function<void()>& Operatie) {
        if (Problema.empty())
            Problema = Incearca(Ce, Operatie, EsteEroareDeCitire);
    };
    Verifica("Valoare", [&] { Celula->Valoare(); });
    Verifica("CaText", [&] { Celula->CaText(); });
    Verifica("CaBoolean", [&] { Celula->CaBoolean(); });
    Verifica("EsteText", [&] { Celula->EsteText(); });
    Verifica("EsteReadOnly", [&] { Celula->EsteReadOnly(); });
    Verifica("EsteCelulaStocata", [&] { Celula->EsteCelulaStocata(); });
    Verifica("TextReferinta", [&] { Celula->TextReferinta(); });
    Verifica("Descriere", [&] { Celula->Descriere(); });
    Verifica("EsteMarcata", [&] { Celula->EsteMarcata(); });
    Verifica("Marcheaza", [&] { Celula->Marcheaza(); });
    for (const int maxim : {2, 40}) {
        Verifica("ConstruiesteReferinte", [&] {
            TListaReferinta Lista;
            Celula->ConstruiesteReferinte(Lista, 0, maxim);
            Lista.Normalizeaza();
            for (int I = 0; I < Lista.Numar(); ++I) {
                if (dynamic_cast<const TOperatiuneBinara*>(&Lista.Element(I)) != nullptr)
                    Problema = "operatie ramasa dupa normalizare";
            }
        });
    }
    Verifica("SetValoare", [&] {
        if (!Celula->EsteReadOnly())
            Celula->SetValoare(Bani::DinUnitati(7));
    });
    Verifica("Valoare dupa scriere", [&] { Celula->Valoare(); });
    return Problema;
}

inline std::string VerificaCompilare(const std::string& Text) {
    TBancaMica Mica;
    for (const bool tolerant : {false, true}) {
        PCelulaDate Celula;
        std::string Eroare;
        try {
            Celula = Mica.Banca.CompileazaExpresie(Text, "Fuzz", tolerant);
        } catch (const std::exception& E) {
            Eroare = E.what();
            if (!EsteEroareDeCompilare(Eroare))
                return "eroare de compilare necunoscuta: " + Eroare;
        } catch (...) {
            return "exceptie de compilare care nu e std::exception";
        }
        if (Mica.Banca.Modificat())
            return "compilarea a scris in banca";
        if (Eroare.empty() && !Celula)
            return "nicio celula si nicio eroare";
        if (Celula) {
            const std::string Problema = VerificaCelula(Celula);
            if (!Problema.empty())
                return Problema;
            // The cell's own write may have set it; the next compilation must not.
            Mica.Banca.SetModificat(false);
        }
    }
    return {};
}

} // namespace compilare_invariante

} // namespace kpv

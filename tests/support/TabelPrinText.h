#pragma once
// The measure the table creation's cells are held to: a table made from its template by
// completing every formula's references as text, printing the tree and compiling the text
// for each cell (the way tables were made before the formulas were bound), and the means
// to compare two tables: the statement file each bank writes (every value as the save
// reads it), and cell by cell each cell's printed form (its kind, name, operator and terms
// down to the positions they read), its value or error, and its explanation as the
// formula dialog lists it.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/IListaCelule.h"
#include "core/cells/IOperatieBinara.h"
#include "core/cells/TBaseFuncCellData.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TCellDataUni.h"
#include "core/bankfile/TScriitorBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"
#include "core/formula/TListaReferinta.h"
#include "core/templates/TFormuleSablon.h"
#include "core/templates/TSablonTabelDate.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace kpv {

namespace tabel_prin_text {

// TUnitate::AdaugaTabelDinSablon with every formula compiled from its completed text.
inline void CreeazaTabelPrinText(TUnitate& Unitate, const std::string& Id, const TSablonTabelDate& Sablon,
                                 const std::string& Titlu) {
    if (Unitate.Tabele().Cauta(Id))
        return;
    TBancaDeDate& Banca = *Unitate.Banca();
    Banca.SetModificat(true);
    auto TabelNou = std::make_unique<TTabelDate>(&Unitate, Id, &Sablon, Titlu);
    for (const TColoanaSablonTabelDate& Coloana : Sablon.Coloane)
        TabelNou->AdaugaColoana(Coloana.Cod);
    for (const TLinieSablonTabelDate& Linie : Sablon.Linii)
        TabelNou->Linii().Adauga(TLinieDate::Creeaza(TabelNou.get(), Linie.Cod, Linie.Titlu, Sablon.Coloane.Count()));
    TTabelDate& Tabel = Unitate.Tabele().Adauga(std::move(TabelNou));

    const std::string Sufix = "@" + Tabel.Id() + "@" + Unitate.Cod();
    for (int L = 0; L < Sablon.Linii.Count(); ++L) {
        const TLinieSablonTabelDate& LinieSablon = Sablon.Linii.Linie(L);
        if (LinieSablon.Formula.empty())
            continue;
        TLinieDate& Linie = Tabel.Linii().Linie(L);
        const std::string Nume = Tabel.Id() + "." + LinieSablon.Titlu;
        TFormulaDeCompletat Formula(LinieSablon.Formula);
        for (int C = 0; C < Tabel.NumarColoane(); ++C)
            Linie.InlocuiesteCelula(
                C, Banca.CompileazaExpresie(Formula.Completeaza("", "/" + Tabel.Coloana(C) + Sufix), Nume, false));
    }
    for (const TColoanaSablonTabelDate& ColoanaSablon : Sablon.Coloane) {
        if (ColoanaSablon.Formula.empty())
            continue;
        const int W = Tabel.IndexColoana(ColoanaSablon.Cod);
        TFormulaDeCompletat Formula(ColoanaSablon.Formula);
        for (TLinieDate& Linie : Tabel.Linii())
            Linie.InlocuiesteCelula(
                W, Banca.CompileazaExpresie(Formula.Completeaza(Linie.Cod() + "/", Sufix), ColoanaSablon.Titlu, false));
    }
    for (const TReferintaIncrucisata& Referinta : Sablon.ReferinteIncrucisate) {
        const std::string Text = TFormulaDeCompletat(Referinta.Formula).Completeaza("", Unitate.Cod());
        TLinieDate* Linie = Tabel.Linii().Cauta(Referinta.CodLinie);
        const int Coloana = Tabel.IndexColoana(Referinta.CodColoana);
        if (!Linie || Coloana < 0)
            throw std::runtime_error("Tabelul " + Tabel.Id() + " nu are celula " + Referinta.CodLinie + "/" +
                                     Referinta.CodColoana + " a referintei incrucisate " + Referinta.Formula);
        Linie->InlocuiesteCelula(
            Coloana,
            Banca.CompileazaExpresie(Text, Sablon.TitluLinie(Referinta.CodLinie) + "::" + Referinta.CodColoana, false));
    }
}

// The tables of Model, in order, made the same way in Unitate.
inline void CopiazaTabelelePrinText(const TUnitate& Model, TUnitate& Unitate) {
    for (const TTabelDate& Tabel : Model.Tabele())
        CreeazaTabelPrinText(Unitate, Tabel.Id(), dynamic_cast<const TSablonTabelDate&>(*Tabel.Sablon()), Tabel.Titlu);
}

inline std::string Pozitie(const TLinieDate& Linie, int Coloana) {
    return (Linie.Tabel() ? Linie.Tabel()->Id() : std::string("?")) + "/" + Linie.Cod() + "/" + std::to_string(Coloana);
}

// The cell written out: its class, the texts it gives and, recursively, its parts; a
// position it reads is written as table/row/column.
inline std::string Tipareste(const ICelulaDate* Celula) {
    if (!Celula)
        return "nimic";
    // A cell that reads itself raises on what it forwards: its error is its text then.
    const auto Incearca = [](const std::function<std::string()>& Text) {
        try {
            return Text();
        } catch (const std::exception& Eroare) {
            return std::string("eroare: ") + Eroare.what();
        }
    };
    std::string Text = std::string(typeid(*Celula).name()) + "[" + Incearca([&] { return Celula->Descriere(); }) + "|" +
                       Incearca([&] { return Celula->TextReferinta(); }) + "|" +
                       Incearca([&] { return std::string(Celula->EsteReadOnly() ? "ro" : "rw"); }) + "|" +
                       Incearca([&] { return std::string(Celula->EsteCelulaStocata() ? "stocata" : ""); }) + "]";
    if (const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(Celula))
        return Text + "(" + Pozitie(*Stocata->Linie(), Stocata->Coloana()) + ")";
    if (const auto* Dyn = dynamic_cast<const TCelulaDateBazaImpDyn*>(Celula))
        return Text + "(" + Pozitie(*Dyn->Linie(), Dyn->Coloana()) + ")";
    if (const auto* Suma = dynamic_cast<const TSumaDeCelule*>(Celula)) {
        Text += "(";
        for (int I = 0; I < Suma->Numar(); ++I)
            Text += (Suma->PlusTermen(I) ? " +" : " -") + Tipareste(Suma->CelulaTermen(I).get());
        return Text + ")";
    }
    if (const auto* Bi = dynamic_cast<const IOperatieBinara*>(Celula)) {
        PCelulaDate Stanga, Dreapta;
        std::string Operator;
        Bi->Operanzi(Stanga, Dreapta, Operator);
        return Text + "(" + Tipareste(Stanga.get()) + " " + Operator + " " + Tipareste(Dreapta.get()) + ")";
    }
    if (const auto* Uni = dynamic_cast<const TCellDataUni*>(Celula))
        return Text + "(" + Uni->Operator() + " " + Tipareste(Uni->Operand().get()) + ")";
    if (const auto* Constanta = dynamic_cast<const TCellDataConst*>(Celula))
        return Text + "(" + std::to_string(Constanta->N()) + ")";
    if (const auto* Functie = dynamic_cast<const TBaseFuncCellData*>(Celula)) {
        Text += "(";
        for (const PCelulaDate& Argument : Functie->Argumente())
            Text += " " + Tipareste(Argument.get());
        return Text + ")";
    }
    if (const auto* Lista = dynamic_cast<const IListaCelule*>(Celula)) {
        Text += "(";
        for (int I = 0; I < Lista->Numar(); ++I)
            Text += " " + Tipareste(Lista->Celula(I).get());
        return Text + ")";
    }
    if (Celula->EsteText())
        return Text + "('" + Celula->CaText() + "')";
    return Text;
}

inline std::string ValoareSauEroare(const ICelulaDate* Celula) {
    if (!Celula)
        return "nimic";
    try {
        return std::to_string(Celula->Valoare());
    } catch (const std::exception& Eroare) {
        return std::string("eroare: ") + Eroare.what();
    }
}

// What the formula dialog lists for the cell: one line per token, per pointer and per
// term of a run, each pointer with its sign, description and value.
inline std::string Explicatie(ICelulaDate* Celula) {
    if (!Celula)
        return "nimic";
    TListaReferinta Lista;
    try {
        Celula->ConstruiesteReferinte(Lista, 0, 2);
    } catch (const std::exception& Eroare) {
        return std::string("eroare: ") + Eroare.what();
    }
    Lista.Normalizeaza();
    std::string Text;
    const auto Pointer = [](const TPointerCelula& P) {
        std::string Descriere;
        try {
            Descriere = P.Celula->Descriere();
        } catch (const std::exception& Eroare) {
            Descriere = std::string("eroare: ") + Eroare.what();
        }
        return P.Semn + " " + Descriere + " = " + ValoareSauEroare(P.Celula.get()) + "\n";
    };
    for (int I = 0; I < Lista.Numar(); ++I) {
        const TElementReferinta& Element = Lista.Element(I);
        if (const auto* Semn = dynamic_cast<const TSemnGrafic*>(&Element))
            Text += Semn->Text + "\n";
        else if (const auto* P = dynamic_cast<const TPointerCelula*>(&Element))
            Text += Pointer(*P);
        else if (const auto* Serie = dynamic_cast<const TSerieSuma*>(&Element))
            for (int K = 0; K < Serie->Numar(); ++K)
                Text += Pointer(Serie->Element(K));
        else
            Text += "?\n";
    }
    return Text;
}

// The same values in the stored positions of both units, table by table.
inline void PuneAceleasiValori(TUnitate& A, TUnitate& B) {
    std::uint64_t Stare = 88172645463325252ULL;
    for (int T = 0; T < A.Tabele().Count() && T < B.Tabele().Count(); ++T) {
        TTabelDate& TA = A.Tabele().Tabel(T);
        TTabelDate& TB = B.Tabele().Tabel(T);
        for (int L = 0; L < TA.Linii().Count() && L < TB.Linii().Count(); ++L)
            for (int C = 0; C < TA.Linii().Linie(L).NumarSloturi(); ++C) {
                Stare ^= Stare << 13;
                Stare ^= Stare >> 7;
                Stare ^= Stare << 17;
                const Currency Valoare = Stare % 5 == 0 ? 0 : static_cast<Currency>(Stare % 2000000001) - 1000000000;
                TA.Linii().Linie(L).SetValoareDirect(C, Valoare);
                if (C < TB.Linii().Linie(L).NumarSloturi())
                    TB.Linii().Linie(L).SetValoareDirect(C, Valoare);
            }
    }
}

// The statement file of the bank as written to memory, or the error that stops the write.
inline std::string ScrisSauEroare(const TBancaDeDate& Banca) {
    try {
        TScriitorFlux Flux;
        TScriitorBancaDeDate(Banca).Scrie(Flux);
        return Flux.Continut();
    } catch (const std::exception& Eroare) {
        return std::string("eroare: ") + Eroare.what();
    }
}

// Every difference between the tables of two units, position by position (the first
// Cel_mult of them).
inline std::vector<std::string> Diferente(const TUnitate& A, const TUnitate& B, std::size_t CelMult = 20) {
    std::vector<std::string> Diferente;
    const auto Nota = [&](const std::string& Unde, const std::string& InA, const std::string& InB) {
        if (InA != InB && Diferente.size() < CelMult)
            Diferente.push_back(Unde + ":\n  " + InA + "\n  " + InB);
    };
    Nota("tabele", std::to_string(A.Tabele().Count()), std::to_string(B.Tabele().Count()));
    for (int T = 0; T < A.Tabele().Count() && T < B.Tabele().Count(); ++T) {
        const TTabelDate& TA = A.Tabele().Tabel(T);
        const TTabelDate& TB = B.Tabele().Tabel(T);
        Nota("tabelul " + std::to_string(T), TA.Id() + " " + std::to_string(TA.Linii().Count()),
             TB.Id() + " " + std::to_string(TB.Linii().Count()));
        for (int L = 0; L < TA.Linii().Count() && L < TB.Linii().Count(); ++L) {
            const TLinieDate& LA = TA.Linii().Linie(L);
            const TLinieDate& LB = TB.Linii().Linie(L);
            for (int C = 0; C < std::max(LA.NumarSloturi(), LB.NumarSloturi()); ++C) {
                const std::string Unde = Pozitie(LA, C);
                Nota(Unde + " stocata", LA.EsteStocata(C) ? "da" : "nu", LB.EsteStocata(C) ? "da" : "nu");
                ICelulaDate* CA = LA.CelulaPtr(C);
                ICelulaDate* CB = LB.CelulaPtr(C);
                Nota(Unde + " formula", Tipareste(CA), Tipareste(CB));
                Nota(Unde + " valoare", ValoareSauEroare(CA), ValoareSauEroare(CB));
                if (!LA.EsteStocata(C) || !LB.EsteStocata(C))
                    Nota(Unde + " explicatie", Explicatie(CA), Explicatie(CB));
            }
        }
    }
    return Diferente;
}

} // namespace tabel_prin_text

} // namespace kpv

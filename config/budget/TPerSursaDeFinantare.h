#pragma once
// Everything the budget configurator builds for one funding source: the templates of the
// source's tables (revenue, patrimonial results, arrears, revenue-and-expense situation,
// closing note) and the screens that show them. One set per source code, shared by every
// unit and every statement of the process; built once and never changed afterwards,
// except for the closing-note screens, which accumulate.
//
// The Arata... operations are the menu commands: each opens one screen through the main
// window (FereastraPrincipala) for the bank's current unit, and does nothing while no
// main window exists.
#include "core/templates/TSablonTabelDate.h"
#include "core/templates/TTabelGUI.h"
#include "core/containers/TListaCuCheie.h"

#include <memory>
#include <string>

namespace kpv {

class TBancaDeDate;

// A closing-note screen: the rows of the note that were not zero when it was made.
class TVariantaGUIInchidere {
public:
    explicit TVariantaGUIInchidere(std::string Cheie) : Cheie(std::move(Cheie)) {}

    // The row codes of those rows, comma-separated ("1_601,2,3_601").
    std::string Cheie;
    TTabelGUI Ecran;
};

// Closing-note screens in creation order, with an index of their keys.
class TListaVarianteGuiInchidere : public TListaCuCheie<TVariantaGUIInchidere, &TVariantaGUIInchidere::Cheie> {
public:
    // Appends and indexes the variant; a key already present raises std::invalid_argument.
    TVariantaGUIInchidere& Adauga(std::unique_ptr<TVariantaGUIInchidere> Varianta) {
        return AdaugaCuCheie(std::move(Varianta), "Varianta notei de inchidere exista deja: ", "");
    }
    // std::out_of_range outside the list.
    TVariantaGUIInchidere& Varianta(int Index) const { return ElementLa(Index); }
};

class TPerSursaDeFinantare {
public:
    // An empty set; CreeazaCRP and the budget configurator fill it.
    explicit TPerSursaDeFinantare(std::string Cod);
    TPerSursaDeFinantare(const TPerSursaDeFinantare&) = delete;
    TPerSursaDeFinantare& operator=(const TPerSursaDeFinantare&) = delete;

    std::string Cod;
    TTabelGUI EcranCheltuieli;  // expense execution account
    TTabelGUI EcranVenituri;    // revenue execution account
    TSablonTabelDate SablonV;   // "V/<source>"
    TSablonTabelDate SablonCRP; // "CRP/<source>": patrimonial result before the second closing
    TTabelGUI EcranCRP;
    TSablonTabelDate SablonICRP; // "ICRP/<source>": after the second closing
    TTabelGUI EcranICRP;
    TSablonTabelDate SablonSVC; // "SVC/02": revenue-and-expense situation
    TTabelGUI EcranSVC;
    TSablonTabelDate SablonInchidere; // "INCHIDERE/02": closing note
    TListaVarianteGuiInchidere VarianteInchidere;
    TSablonTabelDate SablonPR; // "PR/<source>": arrears
    TTabelGUI EcranPR;
    TTabelGUI EcranPR40;    // arrears of every source of the unit summed
    std::string CodAnexaPR; // "42" for "02", "?11" for "11"

    // Builds the revenue-and-expense situation with the closing note, the arrears, then
    // the patrimonial results and their screens. Called once, on a new set.
    void CreeazaCRP();
    void CreeazaSVC();
    void CreeazaPlatiRestante();

    // Menu commands; Banca is the bank whose current unit the screen shows.
    void ArataContExecutieCheltuieli(TBancaDeDate& Banca) const;
    void ArataContExecutieVenituri(TBancaDeDate& Banca) const;
    void ArataRezultatPatrimonial(TBancaDeDate& Banca) const;
    void ArataRezultatPatrimonialInchis(TBancaDeDate& Banca) const;
    void ArataSituatiaVeniturilorSiCheltuielilor(TBancaDeDate& Banca) const;
    void ArataPlatiRestanteTotal(TBancaDeDate& Banca) const;
    void ArataPlatiRestante(TBancaDeDate& Banca) const;
    // With a current unit, first copies the class-6 accounts of its "SVC/02" into its
    // "INCHIDERE/02" (each into its "1_" and "3_" row, and the negated result 1210102
    // into row "2"); then opens the screen of the note's non-zero rows, made once per
    // distinct set of such rows. Returns that screen.
    const TTabelGUI& ArataNotaInchidere(TBancaDeDate& Banca);
};

// Sets in creation order, with an index of their codes.
class TListaPerSursaDeFinantare : public TListaCuCheie<TPerSursaDeFinantare, &TPerSursaDeFinantare::Cod> {
public:
    // Appends and indexes the set; a code already present raises std::invalid_argument.
    TPerSursaDeFinantare& Adauga(std::unique_ptr<TPerSursaDeFinantare> Set) {
        return AdaugaCuCheie(std::move(Set), "Sursa de finantare ", " are deja tabelele construite");
    }
};

// Screens and commands shared with the configurator's totalizer.
namespace PerSursa {
// Fills the totalizer screen (every "CRP/" table of the current unit summed, with
// excess and deficit netted).
void CompleteazaTotalizatorCRP(TTabelGUI& Ecran);
// The file name of a form picture in the program's folder.
std::string CalePoza(const char* Nume);
} // namespace PerSursa

} // namespace kpv

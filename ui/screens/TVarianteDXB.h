#pragma once
// A table screen's DXB print variants and the document functions it offers them: the DXB
// files shipped beside the program whose name matches the screen's link become items of
// "Alte variante pentru tiparit"; a chosen one is evaluated (its functions resolved through
// CautaFunctieDXB, "ln_cod" reading this screen's lines) and printed. Also the two lists
// of "Operatiuni \"DXB\"": the link's functions and the screen's line codes.
//
// Errors of a chosen variant (loading, evaluating, printing) pass on to the command; a file
// whose header cannot be read is left out of the menu without a message.
#include "core/doclink/TProcFunctieDXB.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace kpv {

class TDXBLink;
class TVokVirtualGrid;

class TVarianteDXB {
public:
    struct TLegaturi {
        // "Alte variante pentru tiparit" and the separator before it; both hidden without
        // variants.
        QMenu* Meniu = nullptr;
        QAction* Separator = nullptr;
        // Owns the print frame and the lists' dialogs.
        QWidget* Parinte = nullptr;
        // The screen's hooks, read at each use: the answer to a variant's problems question
        // (empty: the frame's dialog), and the showing of a list (empty: modal exec()).
        const std::function<bool(const QString& Probleme)>* ConfirmaProbleme = nullptr;
        const std::function<void(QDialog&)>* ArataDialog = nullptr;
    };

    TVarianteDXB(TVokVirtualGrid& Grila, TLegaturi Legaturi);
    ~TVarianteDXB();

    // Keeps the link (an empty one when null), adds "ln_cod", "ln_xcod" and "zero" to its
    // functions and fills the variants' menu.
    void Incarca(std::unique_ptr<TDXBLink> Link);

    // The variant at Index of FisiereDXB, evaluated with the grid's header lines and
    // signatures, and printed.
    void TiparesteVarianta(int Index);
    // The first of the link's functions with that name (trimmed, any case); every other
    // name gives a function whose result is 0.
    bool CautaFunctieDXB(const std::string& Nume, TProcFunctieDXB& Functie);
    // ln_cod(code, column): the amount of the last line whose code is the given one reduced
    // to digits, in the column counted from 1; 0 for a column outside the line or unbound.
    void FunctiaLnCod(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat);

    // "Lista cu functiile disponibile" and "Lista cu codurile disponibile pt tabelul curent".
    void ArataListaFunctiilor();
    void ArataListaCodurilor();

    const std::vector<std::string>& FisiereDXB() const { return FisiereDXB_; }
    TDXBLink* Link() const { return Link_.get(); }

private:
    void AdaugaFunctiiDocument();
    void IncarcaVariantele();
    void Arata(QDialog& Dialog);

    TVokVirtualGrid& G_;
    TLegaturi L_;
    std::unique_ptr<TDXBLink> Link_;
    std::vector<std::string> FisiereDXB_;
};

} // namespace kpv

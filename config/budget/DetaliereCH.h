#pragma once
// The "Anexa 7" detail commands and screens of the budget configurator: one screen per
// level of the functional classification (source total, chapter, subchapter, paragraph)
// showing the whole economic classification summed over a unit's expense tables below
// that level.
#include "core/templates/TTabelGUI.h"
#include "core/containers/TListaCuCheie.h"
#include "core/containers/TListaDetinuta.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace kpv {

class TBancaDeDate;
class TUnitate;

// A detail screen; Cheie is "D_" + source + "_" + the activity-key prefix ("D_02_" for
// the source total, "D_02_650203").
class TSablonGuiDocDetaliere {
public:
    explicit TSablonGuiDocDetaliere(std::string Cheie) : Cheie(std::move(Cheie)) {}

    std::string Cheie;
    TTabelGUI Ecran;
};

// Detail screens made so far, with an index of their keys; they live as long as the
// configurator.
class TListaSablonGuiDocDetaliere : public TListaCuCheie<TSablonGuiDocDetaliere, &TSablonGuiDocDetaliere::Cheie> {
public:
    // Appends and indexes; a key already present raises std::invalid_argument.
    TSablonGuiDocDetaliere& Adauga(std::unique_ptr<TSablonGuiDocDetaliere> Sablon) {
        return AdaugaCuCheie(std::move(Sablon), "Ecranul de detaliere exista deja: ", "");
    }
};

// One detail command of one unit.
class TComandaMeniuDetaliereCH {
public:
    TComandaMeniuDetaliereCH(TUnitate* Unitate, std::string Cheie) : Unitate(Unitate), Cheie(std::move(Cheie)) {}

    TUnitate* Unitate; // not owned
    std::string Cheie; // "D_02_00", "D_02_65", "D_02_650203"
    std::string CaleMeniu;
    std::string CheieSablonGui;                            // key of the screen in Sabloane
    const TListaSablonGuiDocDetaliere* Sabloane = nullptr; // not owned

    // Opens the command's screen for the bank's current unit through the main window
    // (nothing while there is none, or when the screen is not in Sabloane).
    void Executa(TBancaDeDate& Banca) const;
};

// The detail commands of one menu build, identified by unit and key.
class TListaComandaMeniuDetaliereCH : private TListaDetinuta<TComandaMeniuDetaliereCH> {
public:
    // The command of that unit and key; a new one with only those two set when absent.
    TComandaMeniuDetaliereCH& GasesteSauCreeaza(TUnitate* Unitate, const std::string& Cheie);
    void Goleste();
    // By key in byte order (letter case counts); commands of equal keys keep their order.
    void SorteazaDupaCheie();

    using TListaDetinuta::Count;
    // std::out_of_range outside the list.
    TComandaMeniuDetaliereCH& Comanda(int Index) const { return ElementLa(Index); }

private:
    std::map<std::pair<const TUnitate*, std::string>, TComandaMeniuDetaliereCH*> Index_;
};

} // namespace kpv

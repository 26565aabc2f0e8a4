// Every dialog of the statement program opens with the keyboard focus where the user types
// or chooses first, so that it can be used without a click.
#include "core/bank/TBancaDeDate.h"
#include "tests/ui/FocusDialoguri.h"
#include "tests/ui/MesajeDeTest.h"
#include "ui/about/TDespreLumoKPV.h"
#include "ui/budget/TAddClassFunc.h"
#include "ui/checks/TFormValideazaFormule.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/formula/TFormatPoza.h"
#include "ui/formula/TFrameInfoFormula.h"
#include "ui/formula/TInfoFormula1.h"
#include "ui/formula/TListaCoduriDoc.h"
#include "ui/formula/TListaFuncPtDoc.h"
#include "ui/transmit/TTransmiteBazaDeDateLaCentru.h"
#include "ui/transmit/TTransmiteMesajVOK.h"
#include "ui/units/TAdaugaUnitateFiltrat.h"
#include "ui/units/TEdUnitate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace kpv {

using focus_dialoguri::Caz;

namespace {

TEST(FocusDialoguri, EachDialogOpensWhereTheUserTypesFirst) {
    // The bank is shared by the whole process, so units left by an earlier test are cleared before
    // a dialog is built over it.
    ReseteazaBancaDeDate();
    // Several factories below capture this object by reference; it is declared first so that it
    // outlives the dialogs built from them.
    TMesajeDeTest Mesaje;
    // The table holds factories, not dialogs: VerificaFocusul builds a dialog when its turn comes,
    // shows it, compares the focus and destroys it before the next one. The text of a case appears
    // in the failure message, so it names the dialog and the field expected to have the focus.
    focus_dialoguri::VerificaFocusul({
        Caz<TEdUnitate>("the unit's identity: its name", &TEdUnitate::Edit1),
        Caz<TEdUnitate>("the unit's identity when name and fiscal code are fixed: the CAEN code", &TEdUnitate::Edit3,
                        [] {
                            // Both fields are disabled inside the factory because the dialog is
                            // shown as soon as it is returned. A disabled widget cannot hold the
                            // focus, so Edit3 is expected in place of Edit1.
                            auto D = std::make_unique<TEdUnitate>();
                            D->Edit1()->setEnabled(false);
                            D->Edit2()->setEnabled(false);
                            return D;
                        }),
        Caz<TAdaugaUnitateFiltrat>("adding a unit from the list: the fiscal code", &TAdaugaUnitateFiltrat::Edit1,
                                   [&] {
                                       // The list has one entry, a code and a name parted by a
                                       // tab. BancaDeDate() is evaluated when the factory runs, so
                                       // after the reset above, and the last argument is a
                                       // callback that does nothing.
                                       return std::make_unique<TAdaugaUnitateFiltrat>(
                                           std::vector<std::string>{"1234567\tScoala 1"}, BancaDeDate(), Mesaje, [] {});
                                   }),
        Caz<TAddClassFunc>("a budget activity: the funding source", &TAddClassFunc::sf_list),
        Caz<TInfoFormula1>("the formula information: its explanation", [](TInfoFormula1& D) { return D.F1()->G(); }),
        Caz<TListaCoduriDoc>("the list of codes: the list", &TListaCoduriDoc::G),
        Caz<TListaFuncPtDoc>("the list of functions: the list", &TListaFuncPtDoc::LB),
        Caz<TTransmiteMesajVOK>("the message to the maker: its title", &TTransmiteMesajVOK::RzEdit1,
                                [&] { return std::make_unique<TTransmiteMesajVOK>(Mesaje); }),
        Caz<TTransmiteBazaDeDateLaCentru>(
            "the e-mail to the centre: send", &TTransmiteBazaDeDateLaCentru::RzBitBtn1,
            [&] { return std::make_unique<TTransmiteBazaDeDateLaCentru>("centru@example.com", Mesaje); }),
        // Enter there is still "Ok", the dialog's default button.
        Caz<TFormValideazaFormule>("the check window: its list", &TFormValideazaFormule::V),
        Caz<TFormatPoza>("the picture question: the picture", &TFormatPoza::RzBitBtn1),
        Caz<TDespreLumoKPV>("the About box: Ok", &TDespreLumoKPV::Ok),
    });
}

} // namespace

} // namespace kpv

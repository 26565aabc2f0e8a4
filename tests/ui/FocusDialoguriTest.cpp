// Every dialog of the statement program opens with the keyboard focus where the user types
// or chooses first, so that it can be used without a click.
#include "core/bank/TBancaDeDate.h"
#include "core/cells/TCellDataConst.h"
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
#include "ui/transmit/TVerificaVersiune.h"
#include "ui/units/TAdaugaUnitateFiltrat.h"
#include "ui/units/TEdUnitate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace kpv;

namespace {

struct Caz {
    const char* Nume;
    // Builds the dialog and names the widget that must have the focus once it is shown.
    std::function<std::unique_ptr<QDialog>(QWidget*& Asteptat)> Construieste;
};

QWidget* FocusDupaAfisare(QDialog& Dialog) {
    Dialog.show();
    Dialog.activateWindow();
    for (int I = 0; I < 5; ++I)
        QApplication::processEvents();
    return Dialog.focusWidget();
}

TEST(FocusDialoguri, EachDialogOpensWhereTheUserTypesFirst) {
    ReseteazaBancaDeDate();
    TMesajeDeTest Mesaje;
    const std::vector<Caz> Cazuri = {
        {"the unit's identity: its name",
         [](QWidget*& A) {
             auto D = std::make_unique<TEdUnitate>();
             A = D->Edit1();
             return D;
         }},
        {"the unit's identity when name and fiscal code are fixed: the CAEN code",
         [](QWidget*& A) {
             auto D = std::make_unique<TEdUnitate>();
             D->Edit1()->setEnabled(false);
             D->Edit2()->setEnabled(false);
             A = D->Edit3();
             return D;
         }},
        {"adding a unit from the list: the filter",
         [&](QWidget*& A) {
             auto D = std::make_unique<TAdaugaUnitateFiltrat>(std::vector<std::string>{"1234567\tScoala 1"},
                                                              BancaDeDate(), Mesaje, [] {});
             A = D->Edit1();
             return D;
         }},
        {"a budget activity: the funding source",
         [](QWidget*& A) {
             auto D = std::make_unique<TAddClassFunc>();
             A = D->sf_list();
             return D;
         }},
        {"the formula information: its explanation",
         [](QWidget*& A) {
             auto D = std::make_unique<TInfoFormula1>();
             A = D->F1()->G();
             return D;
         }},
        {"the list of codes: the list",
         [](QWidget*& A) {
             auto D = std::make_unique<TListaCoduriDoc>();
             A = D->G();
             return D;
         }},
        {"the list of functions: the list",
         [](QWidget*& A) {
             auto D = std::make_unique<TListaFuncPtDoc>();
             A = D->LB();
             return D;
         }},
        {"the message to the maker: its title",
         [&](QWidget*& A) {
             auto D = std::make_unique<TTransmiteMesajVOK>(Mesaje);
             A = D->RzEdit1();
             return D;
         }},
        {"the e-mail to the centre: send",
         [&](QWidget*& A) {
             auto D = std::make_unique<TTransmiteBazaDeDateLaCentru>("centru@example.com", Mesaje);
             A = D->RzBitBtn1();
             return D;
         }},
        {"the check window: its list (Enter is still Ok)",
         [](QWidget*& A) {
             auto D = std::make_unique<TFormValideazaFormule>();
             A = D->V();
             return D;
         }},
        {"the picture question: the picture",
         [](QWidget*& A) {
             auto D = std::make_unique<TFormatPoza>();
             A = D->RzBitBtn1();
             return D;
         }},
        {"the About box: Ok",
         [](QWidget*& A) {
             auto D = std::make_unique<TDespreLumoKPV>();
             A = D->Ok();
             return D;
         }},
    };
    for (const Caz& C : Cazuri) {
        QWidget* Asteptat = nullptr;
        std::unique_ptr<QDialog> Dialog = C.Construieste(Asteptat);
        QWidget* Focus = FocusDupaAfisare(*Dialog);
        EXPECT_EQ(Focus, Asteptat) << C.Nume << ": the focus is on "
                                   << (Focus ? Focus->metaObject()->className() : "nothing");
        Dialog->hide();
    }
}

} // namespace

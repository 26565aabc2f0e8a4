// Every print and export dialog opens with the keyboard focus where the user chooses
// first, so that it can be used without a click.
#include "core/bank/TBancaDeDate.h"
#include "print/continuous/TSelectPageToPrint.h"
#include "print/export/TExportInLotDBF.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/preview/TImprimareRaport.h"
#include "tests/ui/MesajeDeTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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

TEST(FocusDialoguriTiparire, EachDialogOpensWhereTheUserChoosesFirst) {
    ReseteazaBancaDeDate();
    TMesajeDeTest Mesaje;
    const std::vector<Caz> Cazuri = {
        {"the grid print: the format",
         [](QWidget*& A) {
             auto D = std::make_unique<TGenericGridPrint>();
             A = D->RzComboBox1();
             return D;
         }},
        {"the report print: the printers",
         [](QWidget*& A) {
             auto D = std::make_unique<TImprimareRaport>();
             A = D->ListView1();
             return D;
         }},
        {"the pages of continuous paper: the pages",
         [](QWidget*& A) {
             auto D = std::make_unique<print::TSelectPageToPrint>();
             A = D->CheckListBox1;
             return D;
         }},
        {"the LOT export: the file",
         [&](QWidget*& A) {
             auto D = std::make_unique<TExportInLotDBF>(BancaDeDate(), Mesaje);
             A = D->Edit1();
             return D;
         }},
    };
    for (const Caz& C : Cazuri) {
        QWidget* Asteptat = nullptr;
        std::unique_ptr<QDialog> Dialog = C.Construieste(Asteptat);
        Dialog->show();
        Dialog->activateWindow();
        for (int I = 0; I < 5; ++I)
            QApplication::processEvents();
        QWidget* Focus = Dialog->focusWidget();
        EXPECT_EQ(Focus, Asteptat) << C.Nume << ": the focus is on "
                                   << (Focus ? Focus->metaObject()->className() : "nothing");
        Dialog->hide();
    }
}

} // namespace

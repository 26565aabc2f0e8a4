#pragma once
// The screen on which one statement table of one unit is seen and edited: a grid whose
// amount and check cells are bound to live cells of the data bank.
//
// The screen lays out its tool panel, menus and grid and wires each to the part that does
// its job:
//   TLegareCelule        binds the grid's cells to the bank and answers its events (values,
//                        texts, looks, editability, write-back, the whole-units display);
//   TComenziClipboard    copy, paste and clearing;
//   TComenziTiparire     the print commands and the picture print's overlay texts;
//   TVarianteDXB         the DXB print variants, the document functions, the DXB lists;
//   TComenziDezvoltator  the hidden developer menu;
//   TExplicatieFormula   "Explicatii formula" for the focused computed cell.
// The operations below keep the names the screen's commands have and forward to them.
//
// Errors (what the user sees), raised by IncarcaTabel: "Tip de date necunoscut" for a
// column kind other than text, amount and check mark; the formula parser's and
// compiler's messages; the "in_doc" messages. Raised by the paste: "Datele din clipboard
// nu corespund cu tabelul curent", before any value changes. The menu commands report
// their errors through the grid's exception handler. Main thread only.
#include "core/cells/ICelulaDate.h"
#include "core/doclink/TProcFunctieDXB.h"
#include "ui/screens/TEcranKPV.h"
#include "ui/screens/TLegareCelule.h"
#include "ui/util/QtDialogService.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace kpv {

class TComenziClipboard;
class TComenziDezvoltator;
class TComenziTiparire;
class TDXBLink;
class TExplicatieFormula;
class TLinieEcranKPV;
class TTabelGUI;
class TVarianteDXB;

class TVokVirtualGrid;
class TVokVirtualGridLine;

class TEcranKPVDoc;
// The picture print ("Tipareste \"poza\""): the printing subsystem stores its procedure in
// the program's services at start (it builds the report from FisierPoza() and TextOverlay
// and shows the preview); empty until then, and the command then does nothing.
std::function<void(TEcranKPVDoc& Ecran)>& PicturePrintHook();

class TEcranKPVDoc : public TEcranKPV {
    Q_OBJECT

public:
    explicit TEcranKPVDoc(QWidget* Parinte = nullptr);
    ~TEcranKPVDoc() override;

    // Builds the screen from the layout, once, right after creation. The screen takes
    // the link; the layout stays the caller's (nothing of it is kept). Formulas are
    // compiled against the current statement's bank (BancaDeDate) and its current unit.
    void IncarcaTabel(const TTabelGUI& Definitie, std::unique_ptr<TDXBLink> Link);

    // Replaces every bound cell by a constant 0, so that a hidden screen in the main
    // window's cache points nowhere into the bank.
    void DezlegaCelulele() override;
    // The grid takes the keyboard focus on its focused body cell.
    void PrimesteFocusul() override;

    // The binding of the cells (TLegareCelule): UnitatiIntregi recomputed from every bound
    // cell, a cell that cannot be read left out (it shows "#EROARE").
    void VerificaUnitatiIntregi() { Legare_->VerificaUnitatiIntregi(); }
    // Shows the values now in the bank, after they changed behind the screen.
    void ArataValorileNoi();
    bool UnitatiIntregi() const { return Legare_->UnitatiIntregi(); }

    // The questions of the paste and the formula dialogs (not owned); unless set, the main
    // window's (FereastraPrincipala), else a message box over the screen.
    void SetMesaje(kpv::IDialogService* Mesaje);

    // The bound cell a value may be written into (ICelulaDate::EsteEditabila); null
    // when the cell is unbound or computed.
    ICelulaDate* CelulaEditabila(const TVokVirtualGridLine* Linie, int Coloana) const {
        return Legare_->CelulaEditabila(Linie, Coloana);
    }

    // Clipboard and clearing (TComenziClipboard).
    void CopiazaInClipboard();
    void CopiazaDinClipboard(bool Cumular);
    void StergeDateleDinTabel();

    // The explanation of the focused cell (TExplicatieFormula): the line of the focused
    // grid row and the focused column, false on the header row; "Explicatii formula"; the
    // enabling of its button.
    bool CelulaCurenta(TLinieEcranKPV*& Linie, int& Coloana) const;
    void ExplicaFormula();
    void Timer1Timer();

    // Print commands (TComenziTiparire): "Tipareste toate liniile", "Tipareste numai
    // liniile fara zero", "Tipareste \"poza\"" ("Nu am ce tipari" without lines) and the
    // text an overlay field of the form picture prints.
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    QString TextOverlay(const std::string& Text) const;

    // DXB print variants, document functions and the "Operatiuni \"DXB\"" lists
    // (TVarianteDXB): the click of the variant item with Tag Index; the resolver handed to
    // the variants; the "ln_cod" function.
    void TiparesteVariantaDXB(int Index);
    bool CautaFunctieDXB(const std::string& Nume, TProcFunctieDXB& Functie);
    void FunctiaLnCod(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat);
    void Listacufunctiiledisponibile1Click();
    void Listacucoduriledisponibilepttabelulcurent1Click();

    // The developer menu (TComenziDezvoltator).
    void Exportadefinitiatabelului1Click();
    void iparestepozacupozadinCTempbin1Click();
    void Numelecelulei1Click();

    // The DXB files offered as print variants, in menu order.
    const std::vector<std::string>& FisiereDXB() const;
    // Answers the "poza" question (TFormatPoza): ResultYes picture, ResultNo table, else
    // nothing. Unless set, the dialog, modal.
    std::function<int()> IntreabaFormatPoza;
    // Answers a print variant's problems question; unless set, the frame's dialog.
    std::function<bool(const QString& Probleme)> ConfirmaProblemeDXB;
    // Shows a dialog of the screen modally (the lists); unless set, exec().
    std::function<void(QDialog&)> ArataDialog;

    TVokVirtualGrid* G() const { return G_; }
    QPushButton* RzBitBtn4() const { return RzBitBtn4_; }
    QTimer* Timer1() const;
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    QMenu* PopComenziCopyPaste() const { return PopComenziCopyPaste_; }
    QMenu* PopComenziVok() const { return PopComenziVok_; }
    QToolButton* RzMenuButton3() const { return RzMenuButton3_; }
    QToolButton* RzMenuButton1() const { return RzMenuButton1_; }
    QToolButton* RzMenuButton2() const { return RzMenuButton2_; }

    // Items whose handlers the print and document commands connect.
    QAction* TiparesteToateLiniile() const { return TiparesteToate_; }
    QAction* TiparesteLiniileFaraZero() const { return TiparesteFaraZero_; }
    QAction* RzBitBtn3M() const { return RzBitBtn3M_; }
    QMenu* Altevariantepentrutiparit1() const { return AlteVariante_; }
    QAction* ListaFunctiiDisponibile() const { return ListaFunctii_; }
    QAction* ListaCoduriDisponibile() const { return ListaCoduri_; }
    QAction* ExportaDefinitiaTabelului() const { return ExportaDefinitia_; }
    QAction* NumeleCelulei() const { return NumeleCelulei_; }

    TDXBLink* Link() const;
    const std::string& FisierPoza() const;
    int AjustareFont() const;
    const std::string& DenumireCf() const;

private:
    void ConstruiesteInterfata();
    // Makes the parts and connects the menu items, the button and the grid's keys to them.
    void CableazaPartile();
    // Focuses the first cell that takes a value, in reading order, else the first body cell.
    void FocuseazaPrimaCelula();
    kpv::IDialogService& Mesaje();

    TVokVirtualGrid* G_ = nullptr;
    QPushButton* RzBitBtn4_ = nullptr;
    QToolButton* RzMenuButton3_ = nullptr;
    QToolButton* RzMenuButton1_ = nullptr;
    QToolButton* RzMenuButton2_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QMenu* PopComenziCopyPaste_ = nullptr;
    QMenu* PopComenziVok_ = nullptr;
    QMenu* AlteVariante_ = nullptr;
    QAction* TiparesteToate_ = nullptr;
    QAction* TiparesteFaraZero_ = nullptr;
    QAction* RzBitBtn3M_ = nullptr;
    QAction* N4_ = nullptr;
    QAction* ListaFunctii_ = nullptr;
    QAction* ListaCoduri_ = nullptr;
    QAction* ExportaDefinitia_ = nullptr;
    QAction* PozaDinTemp_ = nullptr;
    QAction* NumeleCelulei_ = nullptr;
    QAction* CopiazaIn_ = nullptr;
    QAction* CopiazaDin_ = nullptr;
    QAction* CopiazaCumular_ = nullptr;
    QAction* Sterge_ = nullptr;

    kpv::IDialogService* Mesaje_ = nullptr;
    kpv::TQtDialogService MesajeImplicite_;

    std::unique_ptr<TLegareCelule> Legare_;
    std::unique_ptr<TComenziClipboard> Clipboard_;
    std::unique_ptr<TComenziTiparire> Tiparire_;
    std::unique_ptr<TVarianteDXB> Variante_;
    std::unique_ptr<TComenziDezvoltator> Dezvoltator_;
    std::unique_ptr<TExplicatieFormula> Explicatie_;
};

} // namespace kpv

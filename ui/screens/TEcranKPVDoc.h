#pragma once
// The screen on which one statement table of one unit is seen and edited: a grid whose
// amount and check cells are bound to live cells of the data bank.
//
// Values are read from the bound cells on every paint (computed cells evaluate then); a
// value is written back only into a cell that holds its position's own stored value
// (ICelulaDate::EsteEditabila), by the editor, a check-mark toggle, a paste or clearing.
// Each value the editor stores counts towards the main window's autosave.
//
// Errors (what the user sees), raised by IncarcaTabel: "Tip de date necunoscut" for a
// column kind other than text, amount and check mark; the formula parser's and
// compiler's messages; the "in_doc" messages of FunctiaInDoc. Raised by the paste:
// "Datele din clipboard nu corespund cu tabelul curent", before any value changes.
// The menu commands report their errors through the grid's exception handler.
// Main thread only.
#include "core/cells/ICelulaDate.h"
#include "core/doclink/TProcFunctieDXB.h"
#include "ui/screens/TEcranKPV.h"
#include "ui/util/QtDialogService.h"

#include <QString>

#include <cstdint>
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

class TDXBLink;
class TLinieEcranKPV;
class TTabelGUI;

class TVokValoareDate;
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

    // Recomputes UnitatiIntregi from every bound cell; a cell that cannot be read is left
    // out (it shows "#EROARE").
    void VerificaUnitatiIntregi();
    // Shows the values now in the bank, after they changed behind the screen.
    void ArataValorileNoi();
    bool UnitatiIntregi() const { return UnitatiIntregi_; }

    // The questions of the paste and the formula dialogs (not owned); unless set, the main
    // window's (FereastraPrincipala), else a message box over the screen.
    void SetMesaje(kpv::IDialogService* Mesaje);

    // The line of the focused grid row and the focused column; false on the header row.
    bool CelulaCurenta(TLinieEcranKPV*& Linie, int& Coloana) const;
    // The bound cell a value may be written into (ICelulaDate::EsteEditabila); null
    // when the cell is unbound or computed.
    ICelulaDate* CelulaEditabila(const TVokVirtualGridLine* Linie, int Coloana) const;

    // Menu commands.
    void CopiazaInClipboard();
    void CopiazaDinClipboard(bool Cumular);
    void StergeDateleDinTabel();
    // "Explicatii formula": opens the formula information for the focused computed cell.
    void ExplicaFormula();
    // Enables "Explicatii formula" exactly when the focused cell is bound and computed.
    void Timer1Timer();

    // ---- Print commands and document functions ----
    // "Tipareste toate liniile" and "Tipareste numai liniile fara zero": with a form picture
    // the "poza" question first. Every bound cell is read before printing; when some
    // cannot be, a warning with their count and the first message asks whether to print
    // anyway (they print as "#EROARE").
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    // "Tipareste \"poza\"": errors "Nu am ce tipari" for a table without lines.
    void RzBitBtn3Click();
    // The click of the variant item with Tag Index: FisiereDXB()[Index] evaluated and printed.
    void TiparesteVariantaDXB(int Index);
    // The "Operatiuni \"DXB\"" lists and the developer menu.
    void Listacufunctiiledisponibile1Click();
    void Listacucoduriledisponibilepttabelulcurent1Click();
    void Exportadefinitiatabelului1Click();
    void iparestepozacupozadinCTempbin1Click();
    void Numelecelulei1Click();

    // The resolver handed to print variants: the first of the link's functions with that
    // name (trimmed, any case); every other name gives 0.
    bool CautaFunctieDXB(const std::string& Nume, TProcFunctieDXB& Functie);
    // ln_cod(code, column): the amount of the last line whose code is the given one reduced
    // to digits, in the column counted from 1; 0 for a column outside the line or unbound.
    void FunctiaLnCod(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat);
    // The text a form picture's overlay field prints (a "!!" keyword, or "<line>/<k>" for the
    // k-th amount column); "LN?", "COL?", "COL>" and "?" mark what it cannot name.
    QString TextOverlay(const std::string& Text) const;
    // A cell whose value cannot be read prints this.
    static QString MarcajEroare() { return QStringLiteral("#EROARE"); }

    // The DXB files offered as print variants, in menu order.
    const std::vector<std::string>& FisiereDXB() const { return FisiereDXB_; }
    // Answers the "poza" question (TFormatPoza): ResultYes picture, ResultNo table, else
    // nothing. Unless set, the dialog, modal.
    std::function<int()> IntreabaFormatPoza;
    // Answers a print variant's problems question; unless set, the frame's dialog.
    std::function<bool(const QString& Probleme)> ConfirmaProblemeDXB;
    // Shows a dialog of the screen modally (the lists); unless set, exec().
    std::function<void(QDialog&)> ArataDialog;

    TVokVirtualGrid* G() const { return G_; }
    QPushButton* RzBitBtn4() const { return RzBitBtn4_; }
    QTimer* Timer1() const { return Timer1_; }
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
    QAction* TiparestePozaDinTemp() const { return PozaDinTemp_; }
    QAction* NumeleCelulei() const { return NumeleCelulei_; }

    TDXBLink* Link() const { return Link_.get(); }
    const std::string& FisierPoza() const { return FisierPoza_; }
    int AjustareFont() const { return AjustareFont_; }
    const std::string& DenumireCf() const { return DenumireCf_; }

private:
    void ConstruiesteInterfata();
    void AdaugaFunctiiDocument();
    void IncarcaVarianteDXB();
    void TiparesteTabelul(bool FaraZero);
    // False when some cells cannot be read and the user chose not to print.
    bool VerificaCeluleleDeTiparit();
    void TiparesteFaraZero();
    int ColoanaSuma(int Numar) const;
    void ConstruiesteGrila(const TTabelGUI& Definitie);
    // Focuses the first cell that takes a value, in reading order, else the first body cell.
    void FocuseazaPrimaCelula();
    void FunctiaInDoc(const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat);

    void GGetCellValue(TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V);
    void GSetCellValue(TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V);
    bool GPotEdita(const TVokVirtualGridLine* Obj, int Coloana) const;
    void PotEditaUserDriven(TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita);
    void GCustomText(TVokVirtualGridLine* Obj, const TVokValoareDate& V, int Coloana, QString& Text);
    kpv::IDialogService& Mesaje();

    TVokVirtualGrid* G_ = nullptr;
    QPushButton* RzBitBtn4_ = nullptr;
    QTimer* Timer1_ = nullptr;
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

    std::unique_ptr<TDXBLink> Link_;
    std::vector<std::string> FisiereDXB_;
    std::string FisierPoza_;
    int AjustareFont_ = 0;
    std::string DenumireCf_;
    bool UnitatiIntregi_ = true;
    // The definition's kind of each column (text, amount, check mark).
    std::vector<std::uint8_t> TipuriColoane_;
    // Set by the value event when the bound cell could not be read; the text event that
    // follows it for the same cell shows "#EROARE" instead of the amount.
    bool CitireEsuata_ = false;
    kpv::IDialogService* Mesaje_ = nullptr;
    kpv::TQtDialogService MesajeImplicite_;
};

} // namespace kpv

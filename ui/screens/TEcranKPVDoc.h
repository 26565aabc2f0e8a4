#pragma once
// The screen on which one statement table of one unit is seen and edited: a grid whose
// amount and check cells are bound to live cells of the data bank.
//
// Values are read from the bound cells on every paint (computed cells evaluate then); a
// value is written back only into a cell that holds its position's own stored value
// (EsteValoareStocataProprie), by the editor, a check-mark toggle, a paste or clearing.
// Each value the editor stores counts towards the main window's autosave.
//
// Errors (what the user sees), raised by IncarcaTabel: "Tip de date necunoscut" for a
// column kind other than text, amount and check mark; the formula parser's and
// compiler's messages; the "in_doc" messages of FunctiaInDoc. Raised by the paste:
// "Datele din clipboard nu corespund cu tabelul curent", before any value changes.
// The menu commands report their errors through the grid's exception handler.
// Main thread only.
#include "core/cells/ICelulaDate.h"
#include "ui/screens/TEcranKPV.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TDXBLink;
class TLinieEcranKPV;
class TTabelGUI;

namespace kpv {
class IDialogService;
}
namespace kpv::controls {
class TVokValoareDate;
class TVokVirtualGrid;
class TVokVirtualGridLine;
}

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

    // Recomputes UnitatiIntregi from every bound cell; a cell that cannot be read is left
    // out (it shows "#EROARE").
    void VerificaUnitatiIntregi();
    bool UnitatiIntregi() const { return UnitatiIntregi_; }

    // The questions of the paste and the formula dialogs (not owned); unless set, the main
    // window's (FereastraPrincipala), else a message box over the screen.
    void SetMesaje(kpv::IDialogService* Mesaje);

    // The line of the focused grid row and the focused column; false on the header row.
    bool CelulaCurenta(TLinieEcranKPV*& Linie, int& Coloana) const;
    // The bound cell a value may be written into (see EsteValoareStocataProprie); null
    // when the cell is unbound or computed.
    ICelulaDate* CelulaEditabila(const kpv::controls::TVokVirtualGridLine* Linie, int Coloana) const;

    // Menu commands.
    void CopiazaInClipboard();
    void CopiazaDinClipboard(bool Cumular);
    void StergeDateleDinTabel();
    // "Explicatii formula": opens the formula information for the focused computed cell.
    void ExplicaFormula();
    // Enables "Explicatii formula" exactly when the focused cell is bound and computed.
    void Timer1Timer();

    kpv::controls::TVokVirtualGrid* G() const { return G_; }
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
    void ConstruiesteGrila(const TTabelGUI& Definitie);
    void FunctiaInDoc(const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat);

    void GGetCellValue(kpv::controls::TVokVirtualGridLine* Obj, int Coloana, kpv::controls::TVokValoareDate& V);
    void GSetCellValue(kpv::controls::TVokVirtualGridLine* Obj, int Coloana,
                       const kpv::controls::TVokValoareDate& V);
    bool GPotEdita(const kpv::controls::TVokVirtualGridLine* Obj, int Coloana) const;
    void PotEditaUserDriven(kpv::controls::TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita);
    void GCustomText(kpv::controls::TVokVirtualGridLine* Obj, const kpv::controls::TVokValoareDate& V,
                     int Coloana, QString& Text);
    kpv::IDialogService& Mesaje();

    kpv::controls::TVokVirtualGrid* G_ = nullptr;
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
    QAction* ListaFunctii_ = nullptr;
    QAction* ListaCoduri_ = nullptr;
    QAction* ExportaDefinitia_ = nullptr;
    QAction* PozaDinTemp_ = nullptr;
    QAction* NumeleCelulei_ = nullptr;

    std::unique_ptr<TDXBLink> Link_;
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
    std::unique_ptr<kpv::IDialogService> MesajeImplicite_;
};

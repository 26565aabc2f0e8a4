#pragma once
// The report preview ("Vizualizare raport"): the pages of a saved report, one at a time,
// with buttons to print, page, fit and zoom. AfiseazaRaport loads the file and shows the
// window modally, maximised, at page 1; printing asks the program's print dialog
// (TImprimareRaport) and prints the chosen pages. The caller creates and frees the window
// and deletes the file. Errors while printing are shown through the printing message
// service; the window stays open.
//
// Keys: Ctrl+P prints, Page Up / Page Down and Ctrl+Home / Ctrl+End page, + and - zoom,
// Escape closes; each button's tooltip names its command and key. Tab walks the buttons in
// the order they stand, then the page (which has the keyboard first), then "Exit".
#include "print/report/TRaport.h"

#include <QDialog>

class QScrollArea;
class QTimer;
class QWidget;

namespace kpv {

class TNiceButton;
class TPaginaPrevizualizata;

class TVizualizareRaport : public QDialog {
    Q_OBJECT
public:
    explicit TVizualizareRaport(QWidget* Parinte = nullptr);
    ~TVizualizareRaport() override;

    // Errors: those of IncarcaRaport (FisierRaport.h), before the window shows.
    void AfiseazaRaport(const QString& NumeFisier);

    const TRaport& Raport() const { return Raport_; }
    int PaginaCurenta() const { return Pagina_; } // from 1; 0 without pages
    int NrPagini() const { return static_cast<int>(Raport_.Pagini.size()); }
    int Zoom() const { return Zoom_; } // percent of the layout's size
    // The preview control while a report is shown; null otherwise.
    QScrollArea* Previzualizare() const { return Zona_; }

    TNiceButton* NiceButton(int N) const { return Butoane_[N - 1]; } // 1..11
    TNiceButton* ButonCopiazaPeDischeta() const { return ButonCopiazaPeDischeta_; }
    TNiceButton* ButonAfiseazaListaCuMesaje() const { return ButonAfiseazaListaCuMesaje_; }
    QWidget* PanouLinia2() const { return PanouLinia2_; }
    QWidget* Shape(int N) const { return N == 1 ? Shape1_ : Shape2_; }
    QTimer* Timer1() const { return Timer1_; }
    int Tag() const { return Tag_; }

public slots:
    void NiceButton1Click();  // print
    void NiceButton2Click();  // close
    void NiceButton3Click();  // previous page
    void NiceButton4Click();  // next page
    void NiceButton7Click();  // first page
    void NiceButton8Click();  // last page
    void NiceButton5Click();  // whole page
    void NiceButton6Click();  // page width
    void NiceButton9Click();  // zoom in
    void NiceButton10Click(); // zoom out
    void Timer1Timer();

private:
    void ArataPagina(int Pagina);
    void SetZoom(int Procent);
    void PicteazaMarcaje();

    TRaport Raport_;
    int Pagina_ = 0;
    int Zoom_ = 100;
    int Tag_ = 0;
    TNiceButton* Butoane_[11] = {};
    TNiceButton* ButonCopiazaPeDischeta_ = nullptr;
    TNiceButton* ButonAfiseazaListaCuMesaje_ = nullptr;
    QWidget* Panel1_ = nullptr;
    QWidget* Panel2_ = nullptr;
    QWidget* PanouLinia2_ = nullptr;
    QWidget* Client_ = nullptr;
    QWidget* Shape1_ = nullptr;
    QWidget* Shape2_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QScrollArea* Zona_ = nullptr;
    TPaginaPrevizualizata* Foaie_ = nullptr;
};

} // namespace kpv

#pragma once
// The explanation of a table screen's focused cell: "Explicatii formula" is enabled exactly
// when the focused cell is bound and computed (looked at every 400 ms by Timer1, and by
// Timer1Timer at every key release in the grid), and opens the formula information
// (TInfoFormula1) for that cell; the grid repaints afterwards, as the dialog may have
// changed term values. Main thread only.
#include <functional>

class QPushButton;
class QTimer;
class QWidget;

namespace kpv {

class IDialogService;
class TLegareCelule;
class TLinieEcranKPV;
class TVokVirtualGrid;

class TExplicatieFormula {
public:
    // Buton is the screen's "Explicatii formula" (not owned); Parinte owns the timer and the
    // dialog; Mesaje gives the dialog's message service.
    TExplicatieFormula(TVokVirtualGrid& Grila, TLegareCelule& Legare, QPushButton& Buton, QWidget& Parinte,
                       std::function<IDialogService&()> Mesaje);

    // The line of the focused grid row and the focused column; false on the header row.
    bool CelulaCurenta(TLinieEcranKPV*& Linie, int& Coloana) const;
    // Enables the button exactly when the focused cell is bound and computed; the button's
    // state is written only when it changes.
    void Timer1Timer();
    // Opens the formula information for the focused computed cell; nothing otherwise.
    void ExplicaFormula();

    QTimer* Timer1() const { return Timer1_; }

private:
    TVokVirtualGrid& G_;
    TLegareCelule& Legare_;
    QPushButton& Buton_;
    QWidget& Parinte_;
    std::function<IDialogService&()> Mesaje_;
    QTimer* Timer1_;
};

} // namespace kpv

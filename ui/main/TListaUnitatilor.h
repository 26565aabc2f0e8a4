#pragma once
// The main window's unit list: the statement's units by name (LU) in the left pane of a
// splitter whose bar opens the pane to its width or closes it with a click; the row the
// keyboard stands on is framed while the list has the focus. While the list is refilled
// (Reumple), a change of its selection is not the user's choice of a unit. Main thread only.
#include <functional>

class QListWidget;
class QSplitter;
class QWidget;

namespace kpv {

class TBancaDeDate;
class TEcranKPV;
class TUnitate;

class TListaUnitatilor {
public:
    // The width the pane opens to.
    static constexpr int LatimeDeschisa = 133;

    // Makes the splitter (in Parinte) with the list as its left pane.
    explicit TListaUnitatilor(QWidget& Parinte);

    QSplitter* RzSplitter1() const { return RzSplitter1_; }
    QListWidget* LU() const { return LU_; }
    // Puts the screen area (a child of the splitter) in the right pane, the list's pane
    // closed, the screen area taking the rest of Latime; from then on LaSchimbareaLatimii
    // runs whenever the list's width changes.
    void AsazaPanourile(QWidget* SuportEcran, int Latime, std::function<void()> LaSchimbareaLatimii);

    // Marks the list as being refilled for as long as it lives.
    class TReumplere {
    public:
        explicit TReumplere(bool& Steag) : Steag_(Steag), Inainte_(Steag) { Steag_ = true; }
        ~TReumplere() { Steag_ = Inainte_; }
        TReumplere(const TReumplere&) = delete;
        TReumplere& operator=(const TReumplere&) = delete;

    private:
        bool& Steag_;
        bool Inainte_;
    };
    [[nodiscard]] TReumplere Reumple() { return TReumplere(Reumplere_); }
    bool SeReumple() const { return Reumplere_; }

    // Every unit's name in the bank's order, LaFiecare run for each unit, the current one
    // selected (none without a current unit).
    void Umple(TBancaDeDate& Banca, const std::function<void(TUnitate&)>& LaFiecare);
    void Goleste();
    // The unit of the selected row; null for none.
    TUnitate* UnitateAleasa(TBancaDeDate& Banca) const;

    // The list is a stop of the Tab key while its pane is open, or while no table is shown
    // (a placeholder, where the list is the window's one stop). A closed pane's list beside
    // a table would take the keyboard unseen, and Shift+Tab would need more presses to
    // bring it back to the table: a list that has the focus then hands it to Tabel.
    void ActualizeazaOprirea(TEcranKPV* Tabel);

private:
    QSplitter* RzSplitter1_;
    QListWidget* LU_;
    bool Reumplere_ = false;
};

} // namespace kpv

#pragma once
// The main window's screen area (SuportEcran): exactly one TEcranKPV of it is visible.
// Each unit keeps its current table screen and its placeholder (TUiUnitTag); a hidden
// screen that no unit keeps enters a cache, lets go of its cells and is freed at the second
// screen change after the one that hid it. Main thread only.
#include "ui/screens/TEcranImplicitKPV.h"
#include "ui/screens/TEcranKPV.h"
#include "ui/screens/TEcranKPVDoc.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace kpv {

class TDXBLink;
class TTabelGUI;
class TUnitate;

// The record a unit carries for the window: its current table screen and its placeholder.
class TUiUnitTag : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QPointer<TEcranKPVDoc> Ecran;
    QPointer<TEcranImplicitKPV> Implicit;
};

class TGazdaEcrane {
public:
    // Makes the screen area in Parinte. Proprietar owns the units' tags; DupaSchimbare runs
    // when a screen has been shown, before it takes the keyboard.
    TGazdaEcrane(QWidget& Parinte, QObject& Proprietar, std::function<void()> DupaSchimbare);

    QWidget* SuportEcran() const { return SuportEcran_; }
    // The placeholder shown without a current unit; made again after Goleste.
    TEcranImplicitKPV* Implicit() const { return Implicit_; }
    const TListaEcrane& CacheEcrane() const { return Cache_; }

    // The unit's tag, hung on it the first time.
    TUiUnitTag& Eticheta(TUnitate& Unitate);
    // The placeholder without a current unit, made when missing, with its text.
    void PregatesteImplicit();
    // The current unit's table screen, or its placeholder ("Unitatea <name>"), or the
    // general placeholder without a current unit; the general placeholder when then no
    // screen is visible.
    void ArataCurenta(TUnitate* Curenta);

    // A table screen for Definitie, shown; with a unit it becomes the unit's screen and the
    // unit's previous one is let go.
    void OpenTableScreen(const TTabelGUI& Definitie, TUnitate* Unitate, std::unique_ptr<TDXBLink> Link);
    void ShowScreen(TEcranKPV* Ecran);
    bool AnyScreenVisible() const;
    // The table screen on view, or null.
    TEcranKPVDoc* TabelVizibil() const;
    // Every table screen not waiting in the cache shows the values now in the bank.
    void ValoriSchimbate();

    // Hides and frees every screen (placeholders too) and empties the cache.
    void Goleste();
    // Every screen lets go of its cells (the bank outlives the window).
    void DezlegaToate();

private:
    TEcranImplicitKPV* CreeazaImplicit();
    // A screen hidden and let go: it enters the cache with its life, and drops its cells.
    void IntraInCache(TEcranKPV* Ecran);

    QObject& Proprietar_;
    std::function<void()> DupaSchimbare_;
    QWidget* SuportEcran_;
    QPointer<TEcranImplicitKPV> Implicit_;
    TListaEcrane Cache_;
};

} // namespace kpv

/*
 * Switches between screens stacked in one grid cell and decides how long the hidden ones live.
 * OpenTableScreen and ArataCurenta only choose a screen and settle its Permanent flag; ShowScreen
 * makes the change: it hides the others, sends the non-permanent ones to the cache and ages the
 * cache. The screens are children of the area, and the units' tags hold guarded pointers, so a
 * deleted screen reads as null there.
 */
#include "ui/main/TGazdaEcrane.h"

#include "core/bank/TUnitate.h"
#include "core/doclink/TDXBLink.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace kpv {

TGazdaEcrane::TGazdaEcrane(QWidget& Parinte, QObject& Proprietar, std::function<void()> DupaSchimbare)
    : Proprietar_(Proprietar), DupaSchimbare_(std::move(DupaSchimbare)), SuportEcran_(new QWidget(&Parinte)) {
    SuportEcran_->setObjectName(QStringLiteral("SuportEcran"));
    auto* Asezare = new QGridLayout(SuportEcran_);
    Asezare->setContentsMargins(0, 0, 0, 0);
}

// Permanent keeps the placeholder out of the cache when ShowScreen hides it. The explicit hide
// stops it from appearing together with its parent.
TEcranImplicitKPV* TGazdaEcrane::CreeazaImplicit() {
    auto* Ecran = new TEcranImplicitKPV(SuportEcran_);
    Ecran->hide();
    Ecran->Permanent = true;
    return Ecran;
}

TUiUnitTag& TGazdaEcrane::Eticheta(TUnitate& Unitate) {
    auto* Tag = qobject_cast<TUiUnitTag*>(Unitate.EtichetaUI.data());
    // The cast gives null for a missing tag and for an object of another type alike; either way a
    // new one is made.
    if (!Tag) {
        Tag = new TUiUnitTag(&Proprietar_);
        Unitate.EtichetaUI = Tag;
    }
    return *Tag;
}

void TGazdaEcrane::PregatesteImplicit() {
    if (!Implicit_)
        Implicit_ = CreeazaImplicit();
    Implicit_->SetInfo(QStringLiteral("Va rugam selectati o unitate"));
}

void TGazdaEcrane::ArataCurenta(TUnitate* Curenta) {
    if (Curenta) {
        TUiUnitTag& Tag = Eticheta(*Curenta);
        if (!Tag.Implicit)
            Tag.Implicit = CreeazaImplicit();
        Tag.Implicit->SetInfo(QStringLiteral("Unitatea ") + QString::fromStdString(Curenta->Denumire));
        ShowScreen(Tag.Ecran ? static_cast<TEcranKPV*>(Tag.Ecran.data()) : Tag.Implicit.data());
    } else {
        ShowScreen(Implicit_);
    }
}

void TGazdaEcrane::IntraInCache(TEcranKPV* Ecran) {
    Cache_.Adauga(Ecran);
    Ecran->ViataInCache = 3; // lowered by this change: freed at the second change after it
    Ecran->DezlegaCelulele();
}

void TGazdaEcrane::OpenTableScreen(const TTabelGUI& Definitie, TUnitate* Unitate, std::unique_ptr<TDXBLink> Link) {
    auto Nou = std::make_unique<TEcranKPVDoc>(SuportEcran_);
    Nou->hide();
    Nou->IncarcaTabel(Definitie, std::move(Link));
    // Until here the unique_ptr deletes the screen if loading the table throws; from here on its
    // parent widget owns it.
    TEcranKPVDoc* Ecran = Nou.release();
    if (Unitate) {
        Ecran->Unitate = Unitate;
        TUiUnitTag& Tag = Eticheta(*Unitate);
        if (TEcranKPVDoc* Anterior = Tag.Ecran) {
            // If the previous screen is still on view, clearing the flag is enough: ShowScreen
            // below hides it and puts it in the cache.
            Anterior->Permanent = false;
            // Already hidden (another unit is shown): nothing would hide it again.
            if (Anterior->isHidden() && Cache_.IndexDe(Anterior) < 0)
                IntraInCache(Anterior);
        }
        Tag.Ecran = Ecran;
        Ecran->Permanent = true;
    }
    ShowScreen(Ecran);
}

void TGazdaEcrane::ShowScreen(TEcranKPV* Ecran) {
    if (!Ecran)
        return;
    // A screen coming back from the cache must leave it first, or the ageing below could delete it
    // while it is on view.
    if (const int InCache = Cache_.IndexDe(Ecran); InCache >= 0)
        Cache_.Sterge(InCache);
    auto* Asezare = static_cast<QGridLayout*>(SuportEcran_->layout());
    if (Ecran->parentWidget() != SuportEcran_)
        Ecran->setParent(SuportEcran_);
    if (Asezare->indexOf(Ecran) < 0)
        Asezare->addWidget(Ecran, 0, 0);
    Ecran->setObjectName(QString());
    Ecran->show();

    for (TEcranKPV* Altul : SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly)) {
        if (Altul == Ecran || Altul->isHidden())
            continue;
        Altul->hide();
        if (!Altul->Permanent && Cache_.IndexDe(Altul) < 0)
            IntraInCache(Altul);
    }
    for (int I = 0; I < Cache_.Count();) {
        TEcranKPV* Cached = Cache_.Ecran(I);
        if (--Cached->ViataInCache < 1) {
            Cache_.Sterge(I);
            delete Cached;
        } else {
            ++I;
        }
    }
    // After the others are hidden, as hiding the screen that had the focus hands it on; with
    // the host laid out, so that the screen knows its size.
    SuportEcran_->layout()->activate();
    DupaSchimbare_();
    Ecran->PrimesteFocusul();
}

// isHidden looks at the screen's own state, so a shown screen counts even while the window itself
// is not yet on view.
bool TGazdaEcrane::AnyScreenVisible() const {
    for (const TEcranKPV* Ecran : SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly))
        if (!Ecran->isHidden())
            return true;
    return false;
}

TEcranKPVDoc* TGazdaEcrane::TabelVizibil() const {
    TEcranKPVDoc* Tabel = nullptr;
    for (TEcranKPVDoc* Ecran : SuportEcran_->findChildren<TEcranKPVDoc*>(Qt::FindDirectChildrenOnly))
        if (!Ecran->isHidden())
            Tabel = Ecran;
    return Tabel;
}

// Cached screens have dropped their cells and are passed over; a unit's hidden screen is updated,
// as it can be shown again without reloading.
void TGazdaEcrane::ValoriSchimbate() {
    for (TEcranKPVDoc* Ecran : SuportEcran_->findChildren<TEcranKPVDoc*>(Qt::FindDirectChildrenOnly))
        if (Cache_.IndexDe(Ecran) < 0)
            Ecran->ArataValorileNoi();
}

void TGazdaEcrane::Goleste() {
    Implicit_ = nullptr;
    for (QWidget* Copil : SuportEcran_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Copil->hide();
    // Pending events run before the screens are collected, so a screen made by one of them is
    // freed too; Implicit_ is cleared again at the end for the same reason.
    QCoreApplication::processEvents();
    const QList<TEcranKPV*> Ecrane = SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly);
    for (auto It = Ecrane.rbegin(); It != Ecrane.rend(); ++It) {
        (*It)->DezlegaCelulele();
        delete *It;
    }
    Cache_.Goleste();
    Implicit_ = nullptr;
}

void TGazdaEcrane::DezlegaToate() {
    for (TEcranKPV* Ecran : SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly))
        Ecran->DezlegaCelulele();
}

} // namespace kpv

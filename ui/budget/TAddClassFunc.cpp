/*
 * Lets the user pick a funding source and then one leaf of its functional classification. Choosing
 * a source in the combo box refills the tree, and each tree line carries an index into Elemente_,
 * where its payload is kept. Ok resolves the selected line through that index, checks it and only
 * then writes the two public result strings. Clasificari must be set before ShowModal, since the
 * sources are read from it there and again on each choice. The free function at the end wraps
 * these steps for callers that need only the two codes.
 */
#include "ui/budget/TAddClassFunc.h"

#include "config/budget/TClasificatiiBuget.h"
#include "core/interaction/DialogService.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/TextQt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kpv {

TAddClassFunc::TAddClassFunc(QWidget* Parinte) : QDialog(Parinte) {
    setWindowTitle(QStringLiteral("Adauga clasificatie functionala"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(650, 430);

    Label1_ = new QLabel(QStringLiteral("Sursa de finantare (bugetul)"), this);
    SfList_ = new QComboBox(this);
    SfList_->setEditable(false);
    Label2_ = new QLabel(QStringLiteral("Clasificatia functionala"), this);
    VT_ = new QTreeWidget(this);
    VT_->setColumnCount(1);
    VT_->setHeaderLabels({QStringLiteral("Simbol si denumire")});
    VT_->setColumnWidth(0, 600);
    // The list is flat, so the space for expand marks is left out.
    VT_->setRootIsDecorated(false);
    VT_->setSelectionMode(QAbstractItemView::SingleSelection);
    VT_->setUniformRowHeights(true);
    VT_->header()->setSectionsMovable(true);
    VT_->header()->setSectionResizeMode(QHeaderView::Interactive);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Renunt"), this);
    // Enter, in the list too, is "Ok": the line under the cursor is the one chosen.
    RzBitBtn1_->setDefault(true);

    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch();
    Butoane->addWidget(RzBitBtn1_);
    Butoane->addWidget(RzBitBtn2_);
    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(Label1_);
    Asezare->addWidget(SfList_);
    Asezare->addWidget(Label2_);
    Asezare->addWidget(VT_, 1);
    Asezare->addLayout(Butoane);

    // currentIndexChanged also fires when code changes the index, not just the user, which is why
    // ShowModal blocks signals while it fills the list.
    connect(SfList_, &QComboBox::currentIndexChanged, this, &TAddClassFunc::sf_listChange);
    connect(RzBitBtn1_, &QPushButton::clicked, this, &TAddClassFunc::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &TAddClassFunc::RzBitBtn2Click);

    CenterFormOnWorkArea(this);
}

TAddClassFunc::~TAddClassFunc() = default;

// Can be called again on the same dialog: the sources are listed anew and the selection is
// dropped. The result strings are not reset, so read them only after ResultOk.
int TAddClassFunc::ShowModal() {
    {
        // Filling an empty combo box selects its first item; the list starts unselected.
        const QSignalBlocker Blocare(SfList_);
        SfList_->clear();
        if (Clasificari)
            for (std::size_t I = 0; I < Clasificari->Surse().Count(); ++I) {
                const TSursaDeFinantare& Sursa = Clasificari->Surse().Sursa(I);
                SfList_->addItem(Text(Sursa.Cod + ": " + Sursa.Denumire));
            }
        SfList_->setCurrentIndex(-1);
    }
    // The blocked signals kept sf_listChange from running, so lines from an earlier showing have
    // to be removed here.
    VT_->clear();
    return exec();
}

void TAddClassFunc::sf_listChange() {
    VT_->clear();
    const int Index = SfList_->currentIndex();
    // Index is -1 when nothing is selected. The comparison with Count guards against a combo box
    // that no longer matches the catalogue.
    if (Index < 0 || !Clasificari || static_cast<std::size_t>(Index) >= Clasificari->Surse().Count())
        return;
    if (!Elemente_)
        Elemente_ = std::make_unique<std::vector<std::unique_ptr<TElem>>>();
    // The tree was emptied above, so no line still points into the payloads that go away here.
    Elemente_->clear();

    const QIcon Imagine0 = style()->standardIcon(QStyle::SP_FileIcon);
    QList<QTreeWidgetItem*> Noduri;
    for (const TClasificatieFunctionala& Intrare :
         Clasificari->Surse().Sursa(static_cast<std::size_t>(Index)).Functionale) {
        Elemente_->push_back(std::make_unique<TElem>(TElem{Intrare.EsteFrunza(), Intrare.Cod, Intrare.Denumire}));
        auto* Nod = new QTreeWidgetItem({Text(Intrare.Cod + ": " + Intrare.Denumire)});
        // The payload was just appended, so its index is the size less one: the first entry gets
        // 0, the third gets 2. Element relies on this number, so payloads must not be reordered
        // while the lines exist.
        Nod->setData(0, Qt::UserRole, static_cast<qulonglong>(Elemente_->size() - 1));
        if (Intrare.EsteFrunza())
            Nod->setIcon(0, Imagine0);
        Noduri.append(Nod);
    }
    // The items are made without a parent; the tree takes ownership of them here, and adding them
    // in one call avoids an update for each line.
    VT_->addTopLevelItems(Noduri);
}

// Returns null for a line without a stored index, where the conversion clears Ok, and for an index
// past the end. The pointer holds until the next source is chosen, which clears the payloads.
const TAddClassFunc::TElem* TAddClassFunc::Element(const QTreeWidgetItem& Nod) const {
    bool Ok = false;
    const qulonglong Index = Nod.data(0, Qt::UserRole).toULongLong(&Ok);
    if (!Ok || !Elemente_ || Index >= Elemente_->size())
        return nullptr;
    return (*Elemente_)[Index].get();
}

int TAddClassFunc::VTGetImageIndex(const QTreeWidgetItem& Nod) const {
    const TElem* Elem = Element(Nod);
    return Elem && Elem->EsteFrunza ? 0 : -1;
}

// Checks the source, then the line, then that the line is a leaf, and stops at the first that
// fails. A refusal only shows a message and returns, so the dialog stays open with its selection.
void TAddClassFunc::RzBitBtn1Click() {
    const auto Refuza = [this](const std::string& Motiv) {
        (Mesaje_ ? *Mesaje_ : MesajeImplicite_).Ask(Motiv, TMessageKind::Information, ButtonOk);
    };
    const int Sursa = SfList_->currentIndex();
    if (Sursa < 0 || !Clasificari) {
        Refuza("Alegeti mai intai sursa de finantare (bugetul) din lista de sus.");
        return;
    }
    const QList<QTreeWidgetItem*> Selectate = VT_->selectedItems();
    // The tree allows a single selection, so the first item is the only one.
    const TElem* Elem = Selectate.isEmpty() ? nullptr : Element(*Selectate.first());
    if (!Elem) {
        Refuza("Alegeti din lista clasificatia functionala a activitatii.");
        return;
    }
    if (!Elem->EsteFrunza) {
        Refuza("Clasificatia " + Elem->Cod +
               " are subdiviziuni: alegeti una de ultim nivel, dintre cele marcate cu semn in lista.");
        return;
    }
    // Both results are written after the last check, so a refused choice cannot leave one of them
    // changed.
    SursaAleasa = Clasificari->Surse().Sursa(static_cast<std::size_t>(Sursa)).Cod;
    CodAles = Elem->Cod;
    done(ResultOk);
}

void TAddClassFunc::RzBitBtn2Click() { done(ResultCancel); }

// QDialog's own reject would end with Rejected, which is 0; this makes Esc and the close box
// return the same code as the cancel button.
void TAddClassFunc::reject() { done(ResultCancel); }

bool AlegeClasificatieFunctionala(const TClasificatiiBuget& Clasificari, std::string& Sursa, std::string& Cod) {
    TAddClassFunc Dialog;
    Dialog.Clasificari = &Clasificari;
    // On any answer but Ok the caller's strings keep their old values.
    if (Dialog.ShowModal() != ResultOk)
        return false;
    Sursa = Dialog.SursaAleasa;
    Cod = Dialog.CodAles;
    return true;
}

} // namespace kpv

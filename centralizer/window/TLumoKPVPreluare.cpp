/*
 * Shows the register of units and their imports as a two-level tree and starts the work that can
 * be done on it. ReincarcaLista reads the register and fills Linii_ and the tree together; each
 * tree item carries the index of its entry in Linii_, and that entry points to the unit or import
 * in the register. Buttons that act on the selection go from item to line to register object,
 * while those that may change the register show a dialog and reload if it was accepted. The
 * pointers hold only until the next reload, so nothing should keep them across one.
 */
#include "centralizer/window/TLumoKPVPreluare.h"

#include "ui/util/AsezareInBenzi.h"

#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <map>

#include "centralizer/import/TPreluareDischeta.h"
#include "centralizer/import/TPreluareEmail.h"
#include "centralizer/register/DepunerePreluare.h"
#include "centralizer/run/PornesteLumoKPV.h"
#include "centralizer/window/TAdaugaUnitate.h"
#include "centralizer/window/TDeschideCentralizator.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/ReactivareFereastra.h"

namespace kpv {

namespace {

// The data role, on column 0, under which an item keeps its index in Linii_.
constexpr int RolLinie = Qt::UserRole;

// Draws a 16 by 16 folder icon: a small tab and, over its lower edge, the larger body.
QPixmap Dosar(const QColor& Culoare) {
    QPixmap Imagine(16, 16);
    Imagine.fill(Qt::transparent);
    QPainter Pictor(&Imagine);
    Pictor.setRenderHint(QPainter::Antialiasing);
    Pictor.setPen(Culoare.darker(160));
    Pictor.setBrush(Culoare);
    // The half-pixel coordinates put the one-pixel pen squarely on whole pixels; with
    // antialiasing, whole coordinates would smear the outline over two.
    Pictor.drawRoundedRect(QRectF(1.5, 2.5, 6, 3), 1, 1);
    Pictor.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1, 1);
    return Imagine;
}

// Draws a filled disc with a white sign centred on it. The font size is set in pixels so that the
// sign fits the 16-pixel image whatever the screen's resolution.
QPixmap Semn(const QColor& Culoare, const QString& Text) {
    QPixmap Imagine(16, 16);
    Imagine.fill(Qt::transparent);
    QPainter Pictor(&Imagine);
    Pictor.setRenderHint(QPainter::Antialiasing);
    Pictor.setPen(Qt::NoPen);
    Pictor.setBrush(Culoare);
    Pictor.drawEllipse(1, 1, 14, 14);
    Pictor.setPen(Qt::white);
    QFont Font = Pictor.font();
    Font.setPixelSize(11);
    Font.setBold(true);
    Pictor.setFont(Font);
    Pictor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, Text);
    return Imagine;
}

// Draws the horizontal line under every row, as the register's tree shows them.
class TDelegatCuLinii : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Pictor, const QStyleOptionViewItem& Optiuni, const QModelIndex& Index) const override {
        QStyledItemDelegate::paint(Pictor, Optiuni, Index);
        Pictor->save();
        Pictor->setPen(QColor(224, 224, 224));
        // Each cell draws its own piece and the pieces join into one line. The bottom of a QRect
        // is its last row of pixels, so a cell at top 20 with height 18 gets its line at 37, still
        // inside the cell.
        Pictor->drawLine(Optiuni.rect.bottomLeft(), Optiuni.rect.bottomRight());
        Pictor->restore();
    }
};

// With no line selected, the first arrow key selects the line the list stands on (its first
// one when the list has just taken the keyboard) instead of moving past it, so that
// "Deschide unitatea selectata" finds a selection after one Down.
class TPrimaSageataAlege : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Obiect, QEvent* Eveniment) override {
        if (Eveniment->type() != QEvent::KeyPress)
            return false;
        const int Tasta = static_cast<QKeyEvent*>(Eveniment)->key();
        // The cast relies on this filter being installed on the tree alone.
        auto* Lista = static_cast<QTreeWidget*>(Obiect);
        // Other keys, and arrows pressed when a line is already selected, go on to the tree's own
        // handling.
        if ((Tasta != Qt::Key_Down && Tasta != Qt::Key_Up) || !Lista->selectedItems().isEmpty())
            return false;
        // An empty tree has neither a current nor a first item; the key then passes through.
        QTreeWidgetItem* Linie = Lista->currentItem() ? Lista->currentItem() : Lista->topLevelItem(0);
        if (!Linie)
            return false;
        // In single selection mode, making the item current also selects it. The key is then
        // swallowed, since the tree would otherwise move one line further.
        Lista->setCurrentItem(Linie);
        return true;
    }
};

QPushButton* Buton(const char* Text, QWidget* Parinte, int Inaltime) {
    auto* B = new QPushButton(QString::fromUtf8(Text), Parinte);
    // Enter presses the button that has the focus, as Space does.
    B->setAutoDefault(true);
    B->setFixedHeight(Inaltime);
    // Leaves 16 pixels beyond the text's natural width, so a hint of 120 gives a minimum of 136.
    B->setMinimumWidth(B->sizeHint().width() + 16);
    return B;
}

// False for a folder as well as for a missing path.
bool ExistaFisierulPreluarii(const std::string& Cale) { return QFileInfo(QString::fromStdString(Cale)).isFile(); }

} // namespace

QIcon IconitaRegistru(int Index) {
    // Built at the first call and not at program start, because a QPixmap needs the running GUI
    // application. Later calls share the same icons.
    static const std::map<int, QIcon> Iconite{{9, QIcon(Dosar(QColor(240, 200, 80)))},
                                              {0, QIcon(Dosar(QColor(200, 200, 200)))},
                                              {3, QIcon(Semn(QColor(0, 128, 0), QStringLiteral("\u2713")))},
                                              {2, QIcon(Semn(QColor(192, 0, 0), QStringLiteral("!")))}};
    const auto It = Iconite.find(Index);
    // An unknown index such as -1 gives a null icon, which leaves the cell without a picture.
    return It == Iconite.end() ? QIcon() : It->second;
}

// Builds the three bands of the window, connects the buttons and loads the list last, when the
// tree it fills exists. ArataDialog_ starts as a plain exec and can be replaced through
// SetArataDialog to show dialogs another way. The register is held by pointer and not owned, so
// one passed in must outlive the window.
TLumoKPVPreluare::TLumoKPVPreluare(QWidget* Parinte, TInfoPreluari* Registru, IDialogService* Mesaje)
    : QWidget(Parinte), Registru_(Registru ? Registru : &InfoPreluari()), Mesaje_(this, Mesaje),
      ArataDialog_([](QDialog& Dialog) { return Dialog.exec(); }) {
    setWindowTitle(QStringLiteral("Preluare situatii pentru KPV"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    new TReactivareFereastra(this);
    resize(606, 505);

    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(49);
    auto* Sus = new QHBoxLayout(Panel1);
    Sus->setContentsMargins(8, 5, 8, 6);
    RzBitBtn1_ = Buton("Preia de pe DISCHETA", Panel1, 38);
    RzBitBtn2_ = Buton("Preia situatii transmise prim eMail", Panel1, 38);
    RzBitBtn3_ = Buton("Actualizeaza lista", Panel1, 38);
    RzBitBtn4_ = Buton("Adauga unitate", Panel1, 38);
    Sus->addWidget(RzBitBtn1_);
    Sus->addWidget(RzBitBtn2_);
    Sus->addStretch(1);
    Sus->addWidget(RzBitBtn3_);
    Sus->addWidget(RzBitBtn4_);

    VT_ = new QTreeWidget(this);
    VT_->setColumnCount(2);
    VT_->setHeaderLabels({QStringLiteral("Descriere"), QStringLiteral("Observatii")});
    VT_->header()->setSectionResizeMode(QHeaderView::Interactive);
    VT_->header()->resizeSection(0, 250);
    VT_->header()->resizeSection(1, 600);
    VT_->setSelectionBehavior(QAbstractItemView::SelectRows);
    VT_->setSelectionMode(QAbstractItemView::SingleSelection);
    VT_->setRootIsDecorated(true);
    // A view does not take ownership of its delegate, nor a widget of its event filter; making the
    // tree their parent is what gets both deleted.
    VT_->setItemDelegate(new TDelegatCuLinii(VT_));
    VT_->installEventFilter(new TPrimaSageataAlege(VT_));

    auto* Panel2 = new QWidget(this);
    Panel2->setFixedHeight(34);
    auto* Jos = new QHBoxLayout(Panel2);
    Jos->setContentsMargins(8, 4, 8, 4);
    RzBitBtn5_ = Buton("Deschide unitatea selectata", Panel2, 26);
    RzBitBtn6_ = Buton("Deschide centralizarea", Panel2, 26);
    Jos->addWidget(RzBitBtn5_);
    Jos->addWidget(RzBitBtn6_);
    Jos->addStretch(1);

    AsazaInBenzi(*this, Panel1, VT_, 8, Panel2);

    connect(RzBitBtn1_, &QPushButton::clicked, this, &TLumoKPVPreluare::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &TLumoKPVPreluare::RzBitBtn2Click);
    // "Actualizeaza lista" needs no handler of its own: it runs the same reload that follows an
    // accepted dialog.
    connect(RzBitBtn3_, &QPushButton::clicked, this, &TLumoKPVPreluare::ReincarcaLista);
    connect(RzBitBtn4_, &QPushButton::clicked, this, &TLumoKPVPreluare::RzBitBtn4Click);
    connect(RzBitBtn5_, &QPushButton::clicked, this, &TLumoKPVPreluare::RzBitBtn5Click);
    connect(RzBitBtn6_, &QPushButton::clicked, this, &TLumoKPVPreluare::RzBitBtn6Click);

    FitMainFormToWorkArea(this);
    // What an import stopped half way left is gone before the register is first read.
    CurataLaPornire(Registru_->Baza());
    ReincarcaLista();
}

TLumoKPVPreluare::~TLumoKPVPreluare() = default;

// Finds the line through the index stored by AdaugaNod. The reference lasts until Linii_ is
// changed, and an index beyond its end throws std::out_of_range.
const TLinieVT& TLumoKPVPreluare::Linie(const QTreeWidgetItem& Item) const {
    return Linii_.at(static_cast<std::size_t>(Item.data(0, RolLinie).toInt()));
}

// Adds a top-level item when Parinte is null, otherwise a child. The tree owns the item.
QTreeWidgetItem* TLumoKPVPreluare::AdaugaNod(QTreeWidgetItem* Parinte, TLinieVT Linie) {
    auto* Item = Parinte ? new QTreeWidgetItem(Parinte) : new QTreeWidgetItem(VT_);
    Item->setText(0, QString::fromStdString(Linie.Descriere));
    Item->setText(1, QString::fromStdString(Linie.Observatii));
    Item->setIcon(0, IconitaRegistru(Linie.ImagineDescriere));
    Item->setIcon(1, IconitaRegistru(Linie.ImagineObservatii));
    // The index is taken before the line is appended, so it is the place the line is about to get.
    // A unit with two imports followed by another unit yields 0, 1, 2 and 3. The texts and icons
    // must also be read before the move below empties Linie.
    Item->setData(0, RolLinie, static_cast<int>(Linii_.size()));
    Linii_.push_back(std::move(Linie));
    return Item;
}

void TLumoKPVPreluare::ReincarcaLista() {
    // Painting is held back so that the tree does not flicker while it is emptied and filled.
    VT_->setUpdatesEnabled(false);
    // The items and Linii_ are dropped together, as one indexes the other, and before the register
    // reloads, as the lines point into it.
    VT_->clear();
    Linii_.clear();
    std::string Eroare;
    try {
        Registru_->Reincarca();
    } catch (const std::exception& E) {
        // The error is only noted here. The tree is still filled with whatever the register holds,
        // and the message waits until painting is back on, since the box would otherwise stand
        // over a frozen tree.
        Eroare = E.what();
    }
    const TListaInfoUnitate& Unitati = Registru_->Unitati();
    for (int U = 0; U < Unitati.Count(); ++U) {
        TInfoUnitate& Unitate = Unitati.Item(U);
        // Starts as a unit without imports, with the grey icon 0 beside the remark; the newest
        // import, if there is one, replaces both.
        TLinieVT Radacina{&Unitate, Unitate.CodFiscal() + " - " + Unitate.Denumire(),
                          "Nu am preluat situatiile financiare", 9, 0};
        if (const TInfoPreluareUnitate* Noua = Unitate.Preluari().CeaMaiNoua()) {
            Radacina.Observatii = Noua->Info();
            Radacina.ImagineObservatii = Noua->IndexImagine();
        }
        QTreeWidgetItem* Nod = AdaugaNod(nullptr, std::move(Radacina));
        for (int P = 0; P < Unitate.Preluari().Count(); ++P) {
            TInfoPreluareUnitate& Preluare = Unitate.Preluari().Item(P);
            // The child's first column has no icon (-1) and is set in by four spaces; its check
            // result appears in the second column.
            AdaugaNod(Nod, {&Preluare, "    " + Preluare.DataAfisata(), Preluare.Info(), -1, Preluare.IndexImagine()});
        }
    }
    VT_->setUpdatesEnabled(true);
    if (!Eroare.empty())
        Mesaje_.Ask(Eroare, TMessageKind::Error, ButtonOk);
}

void TLumoKPVPreluare::RzBitBtn1Click() {
    TPreluareDischeta Dialog(this, Mesaje_.Dat(), Registru_->Baza());
    // A cancelled dialog skips the reload, which keeps the current selection and the opened
    // branches.
    if (ArataDialog_(Dialog) == QDialog::Accepted)
        ReincarcaLista();
}

void TLumoKPVPreluare::RzBitBtn2Click() {
    TPreluareEmail Dialog(this, Mesaje_.Dat(), Registru_->Baza());
    if (ArataDialog_(Dialog) == QDialog::Accepted)
        ReincarcaLista();
}

void TLumoKPVPreluare::RzBitBtn4Click() {
    // The new unit goes into the same base folder the register reads, so the reload after it can
    // find the unit.
    TAdaugaUnitate Dialog(this, Mesaje_.Dat(), Registru_->Baza());
    if (ArataDialog_(Dialog) == QDialog::Accepted)
        ReincarcaLista();
}

void TLumoKPVPreluare::RzBitBtn5Click() {
    const QList<QTreeWidgetItem*> Selectate = VT_->selectedItems();
    if (Selectate.isEmpty()) {
        Mesaje_.Ask("Selectati mai intai in lista unitatea sau preluarea de deschis.", TMessageKind::Information,
                    ButtonOk);
        return;
    }
    // The reference and the pointers taken from it stay good here because nothing in this handler
    // reloads the list.
    const TLinieVT& L = Linie(*Selectate.front());
    const TInfoPreluareUnitate* Preluare = nullptr;
    // A unit line stands for its newest import, an import line for itself. A unit without imports
    // gets a message of its own, as there is no file to name.
    if (const auto* Unitate = std::get_if<TInfoUnitate*>(&L.Obiect)) {
        Preluare = (*Unitate)->Preluari().CeaMaiNoua();
        if (!Preluare) {
            Mesaje_.Ask("Unitatea " + (*Unitate)->Denumire() + " nu are inca nicio situatie preluata de deschis.",
                        TMessageKind::Information, ButtonOk);
            return;
        }
    } else {
        Preluare = std::get<TInfoPreluareUnitate*>(L.Obiect);
    }
    if (!Preluare)
        return;
    try {
        // Both files are looked for first, although only the parameter file is passed on; if
        // either is missing, the message names both paths.
        if (ExistaFisierulPreluarii(Preluare->FisierSituatie()) && ExistaFisierulPreluarii(Preluare->FisierParametri()))
            DeschideInLumoKPV(Preluare->FisierParametri(), Mesaje_);
        else
            Mesaje_.Ask("Nu gasesc fisierele:\n\r" + Preluare->FisierSituatie() + "\n\r" + Preluare->FisierParametri(),
                        TMessageKind::Information, ButtonOk);
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

// The dialog works on the register object itself, so it consolidates the units as last loaded into
// this window. Its result is not needed here.
void TLumoKPVPreluare::RzBitBtn6Click() {
    TDeschideCentralizator Dialog(this, Registru_, Mesaje_.Dat());
    ArataDialog_(Dialog);
}

} // namespace kpv

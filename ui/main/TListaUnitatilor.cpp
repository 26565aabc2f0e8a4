/*
 * Builds the two-pane splitter and keeps the list of units, its width and its place in the Tab
 * order in step. Umple writes the rows in the bank's order, so a row number is also the unit's
 * index, which UnitateAleasa relies on. A change of the list's width, by the bar or by the layout,
 * reaches the callback given to AsazaPanourile through an event filter.
 */
#include "ui/main/TListaUnitatilor.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "ui/screens/TEcranKPV.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>

namespace kpv {

namespace {

// The splitter bar: a click without a drag opens the unit list to its width, or closes it.
class TManerSplitter : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void mousePressEvent(QMouseEvent* E) override {
        Apasat_ = E->position().toPoint();
        QSplitterHandle::mousePressEvent(E);
    }
    void mouseReleaseEvent(QMouseEvent* E) override {
        QSplitterHandle::mouseReleaseEvent(E);
        if ((E->position().toPoint() - Apasat_).manhattanLength() > 2)
            return;
        QList<int> Latimi = splitter()->sizes();
        if (Latimi.size() != 2)
            return;
        // The total is kept, so the window does not change size: 0 and 800 become 133 and 667, and
        // the next click gives 0 and 800 again. A pane dragged to another width also closes to 0
        // and reopens at 133.
        const int Total = Latimi[0] + Latimi[1];
        Latimi[0] = Latimi[0] == 0 ? TListaUnitatilor::LatimeDeschisa : 0;
        Latimi[1] = Total - Latimi[0];
        splitter()->setSizes(Latimi);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter Pictor(this);
        Pictor.fillRect(rect(), palette().window());
        // The hot spot: a small button in the middle of the bar, its arrow pointing where
        // a click moves the bar.
        const int Mijloc = height() / 2;
        const QRect Buton(0, Mijloc - 30, width(), 60);
        Pictor.fillRect(Buton, palette().button());
        Pictor.setPen(palette().mid().color());
        // drawRect's outline reaches one pixel past the rectangle on the right and at the bottom,
        // hence the smaller rectangle.
        Pictor.drawRect(Buton.adjusted(0, 0, -1, -1));
        Pictor.setRenderHint(QPainter::Antialiasing);
        Pictor.setPen(Qt::NoPen);
        Pictor.setBrush(palette().windowText());
        const bool Inchisa = splitter()->sizes().value(0) == 0;
        // On a bar 7 pixels wide X0 is 1 and X1 is 5. Closed, the tip lies at X1 and the arrow
        // points right; open, it lies at X0 and points left.
        const int X0 = 1, X1 = width() - 2;
        const QPolygon Sageata = Inchisa ? QPolygon({{X0, Mijloc - 5}, {X1, Mijloc}, {X0, Mijloc + 5}})
                                         : QPolygon({{X1, Mijloc - 5}, {X0, Mijloc}, {X1, Mijloc + 5}});
        Pictor.drawPolygon(Sageata);
    }

private:
    QPoint Apasat_;
};

// The unit list's rows, the one the keyboard stands on framed while the list has the focus:
// the selected unit alone looks the same with or without it.
class TDelegatListaUnitati : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Pictor, const QStyleOptionViewItem& Optiuni, const QModelIndex& Index) const override {
        QStyledItemDelegate::paint(Pictor, Optiuni, Index);
        if (!(Optiuni.state & QStyle::State_HasFocus))
            return;
        // The same painter goes on to draw the other rows, so its pen must be put back. The
        // half-pixel inset centres the thin line on whole pixels.
        Pictor->save();
        Pictor->setPen(QPen(Optiuni.palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
        Pictor->drawRect(QRectF(Optiuni.rect).adjusted(1.5, 1.5, -1.5, -1.5));
        Pictor->restore();
    }
};

// Follows the unit list's width.
class TUrmarireLatime : public QObject {
public:
    TUrmarireLatime(QWidget* Lista, std::function<void()> LaSchimbare)
        : QObject(Lista), LaSchimbare_(std::move(LaSchimbare)) {
        Lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Eveniment) override {
        if (Eveniment->type() == QEvent::Resize)
            LaSchimbare_();
        // False lets the list handle the event as well; the filter only listens.
        return false;
    }

private:
    std::function<void()> LaSchimbare_;
};

class TSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override { return new TManerSplitter(orientation(), this); }
};

} // namespace

// The list takes the splitter as its parent, so RzSplitter1_ must stay declared before LU_ in the
// class.
TListaUnitatilor::TListaUnitatilor(QWidget& Parinte)
    : RzSplitter1_(new TSplitter(Qt::Horizontal, &Parinte)), LU_(new QListWidget(RzSplitter1_)) {
    RzSplitter1_->setObjectName(QStringLiteral("RzSplitter1"));
    RzSplitter1_->setHandleWidth(7);
    RzSplitter1_->setOpaqueResize(true);
    LU_->setObjectName(QStringLiteral("LU"));
    LU_->setFrameShape(QFrame::NoFrame);
    QPalette Paleta = LU_->palette();
    Paleta.setColor(QPalette::Base, QColor(0xE6, 0xF9, 0xFF));
    LU_->setPalette(Paleta);
    LU_->setItemDelegate(new TDelegatListaUnitati(LU_));
}

void TListaUnitatilor::AsazaPanourile(QWidget* SuportEcran, int Latime, std::function<void()> LaSchimbareaLatimii) {
    RzSplitter1_->addWidget(LU_);
    RzSplitter1_->addWidget(SuportEcran);
    // Lets the list's pane shrink to 0 instead of stopping at its minimum width. The stretch
    // factor below gives the extra width of a growing window to the screen area.
    RzSplitter1_->setCollapsible(0, true);
    RzSplitter1_->setStretchFactor(1, 1);
    RzSplitter1_->setSizes({0, Latime});
    new TUrmarireLatime(LU_, std::move(LaSchimbareaLatimii));
}

// Call it while a TReumplere is alive: clearing the list and setting the row change the selection,
// and that signal would otherwise pass for the user's choice. The current unit is recognised by
// its address in the bank.
void TListaUnitatilor::Umple(TBancaDeDate& Banca, const std::function<void(TUnitate&)>& LaFiecare) {
    LU_->clear();
    int Selectat = -1;
    int Index = 0;
    for (TUnitate& Unitate : Banca.Unitati()) {
        LU_->addItem(QString::fromStdString(Unitate.Denumire));
        LaFiecare(Unitate);
        if (&Unitate == Banca.UnitateCurenta())
            Selectat = Index;
        ++Index;
    }
    LU_->setCurrentRow(Selectat);
    // Without a current unit, the list's first focus would otherwise pick its first unit
    // as though the user had clicked it.
    if (Selectat < 0)
        LU_->setCurrentIndex(QModelIndex());
}

void TListaUnitatilor::Goleste() { LU_->clear(); }

// Reads the selection, not the current row, because focus alone can make a row current. The index
// is checked against the bank, whose units may be fewer than the rows still listed.
TUnitate* TListaUnitatilor::UnitateAleasa(TBancaDeDate& Banca) const {
    const QList<QListWidgetItem*> Alese = LU_->selectedItems();
    const int Index = Alese.isEmpty() ? -1 : LU_->row(Alese.first());
    return Index >= 0 && Index < Banca.Unitati().Count() ? &Banca.Unitati().Unitate(Index) : nullptr;
}

// Only a closed pane beside a table gives NoFocus. Tabel is therefore not null where the focus is
// handed over, and no further check is needed there.
void TListaUnitatilor::ActualizeazaOprirea(TEcranKPV* Tabel) {
    const bool Deschisa = LU_->width() > 0 && RzSplitter1_->sizes().value(0) > 0;
    LU_->setFocusPolicy(Deschisa || !Tabel ? Qt::StrongFocus : Qt::NoFocus);
    if (LU_->focusPolicy() == Qt::NoFocus && LU_->hasFocus())
        Tabel->PrimesteFocusul();
}

} // namespace kpv

#include "ui/controls/grid/TVokGridEditing.h"

#include "core/cells/Currency.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QDateEdit>
#include <QEventLoop>
#include <QKeyEvent>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace kpv {

bool TVokGridEditing::OpenFocused(const QString& TypedText) {
    TVokVirtualGrid& G = Grid_;
    // The value events name columns of Coloane only; a grid without columns edits nothing.
    if (G.Col() >= G.Coloane().Count() || G.Row() < 1 || G.Row() > G.Linii().Count())
        return false;
    TVokVirtualGridLine* Line = G.Linii().Items(G.Row() - 1);
    TVokValoareDate V;
    if (!G.GetCellValue(Line, G.Col(), V) || V.Tip() >= atAuto)
        return false;
    bool PotEdita = true;
    if (G.OnPotEdita)
        G.OnPotEdita(Line, G.Col(), PotEdita);
    if (PotEdita)
        G.EditCell(G.Col(), G.Row(), TypedText, Line, V);
    return PotEdita;
}

void TVokGridEditing::Edit(int ACol, int ARow, const QString& TypedText, TVokVirtualGridLine* Line,
                           TVokValoareDate& V) {
    TVokVirtualGridColumn* Column = Grid_.Coloane().Items(ACol);
    if (Column->OnApeleazaEditor) {
        bool Standard = false;
        Column->OnApeleazaEditor(Line, Standard);
        if (!Standard)
            return;
    }
    // Keys reach an open editor before the grid: a second one would only come from code.
    if (Editor_)
        return;
    QWidget* const Viewport = Grid_.viewport();
    auto Form = std::make_unique<TVokVGridEditorForm>(Viewport);
    Editor_ = Form.get();

    IVokGridNumEditor& Num = Form->Num();
    switch (V.Tip()) {
    case atCurrency:
        Form->ShowEditor(Num.Widget());
        Num.SetAsCurrency(V.GetCurrency());
        break;
    case atInteger:
        Form->ShowEditor(Num.Widget());
        Num.SetFaraZecimale(V.GetInteger());
        break;
    case atString:
        Form->ShowEditor(Form->Ed());
        Form->Ed()->setText(V.GetString());
        break;
    case atDataScurtFaraAn:
        Form->ShowEditor(Form->Date());
        Form->Date()->setDate(V.GetDataScurtFaraAn());
        break;
    case atDataScurtCuAn:
        Form->ShowEditor(Form->Date());
        Form->Date()->setDate(V.GetDataScurtCuAn());
        break;
    case atDataLung:
        Form->ShowEditor(Form->Date());
        Form->Date()->setDate(V.GetDataLung());
        break;
    default:
        throw std::runtime_error("Nu cunosc tipul");
    }
    Form->Ed()->AutoSelect = true;
    Num.SetAutoSelectOnEnter(true);

    // A typed digit or minus sign replaces a number and editing goes on after it, so that
    // "-50" gives -50; any other key leaves a numeric value in place, selected. A text takes
    // the typed key as its content.
    if (!TypedText.isEmpty()) {
        bool IsInteger = false;
        const int N = TypedText.toInt(&IsInteger);
        const bool Numeric = V.Tip() == atCurrency || V.Tip() == atInteger;
        if (IsInteger && V.Tip() == atCurrency)
            Num.SetAsCurrency(Bani::DinUnitati(N));
        if (IsInteger && V.Tip() == atInteger)
            Num.SetFaraZecimale(N);
        if (Numeric && (IsInteger || TypedText == QLatin1String("-"))) {
            Num.SetAutoSelectOnEnter(false);
            Num.SetText(TypedText);
        }
        if (V.Tip() == atString) {
            Form->Ed()->setText(TypedText);
            Form->Ed()->AutoSelect = false;
        }
    }
    Form->FitToWidth(Grid_.ColWidths(ACol));
    const QRect Cell = Grid_.CellRect(ACol, ARow);
    Form->resize(Form->width(), Cell.height() + 1);
    // On the cell's top left corner; moved in as far as needed to be seen whole in the viewport.
    const QSize Room = Viewport->size() - Form->size();
    Form->move(std::max(0, std::min(Cell.left(), Room.width())), std::max(0, std::min(Cell.top(), Room.height())));

    // The editing ends inside Inchide, while the event that ended it is handled: the value
    // is stored and the grid has the keyboard before the next key is looked at.
    std::exception_ptr Eroare;
    QEventLoop Bucla;
    TVokVirtualGrid& Grid = Grid_;
    QObject::connect(Form.get(), &TVokVGridEditorForm::Inchis, &Bucla, [&](int Rezultat) {
        Bucla.quit();
        QWidget* Focus = Grid.window()->focusWidget();
        if (Focus == nullptr || Form->isAncestorOf(Focus))
            Grid.setFocus(Qt::OtherFocusReason);
        Form->hide();
        if (Rezultat != TVokVGridEditorForm::ModalOk)
            return;
        try {
            switch (V.Tip()) {
            case atCurrency:
                V.SetCurrency(Num.AsCurrency());
                break;
            case atInteger:
                V.SetInteger(static_cast<int32_t>(Num.FaraZecimale()));
                break;
            case atString:
                V.SetString(Form->Ed()->text());
                break;
            case atDataScurtFaraAn:
                V.SetDataScurtFaraAn(Form->Date()->date());
                break;
            case atDataScurtCuAn:
                V.SetDataScurtCuAn(Form->Date()->date());
                break;
            case atDataLung:
                V.SetDataLung(Form->Date()->date());
                break;
            default:
                throw std::runtime_error("Nu cunosc tipul");
            }
            Grid.SetCellValue(Line, ACol, V);
            Grid.InvalidateGrid();
        } catch (...) {
            Eroare = std::current_exception();
        }
    });
    const QPointer<TVokVirtualGrid> Grila = &Grid_;
    // The grid may go while the editor is open (its screen freed): the editor goes with it,
    // and so does this part of the grid.
    QObject::connect(Form.get(), &QObject::destroyed, &Bucla, &QEventLoop::quit);
    Form->Deschide();
    Bucla.exec();
    if (!Grila) {
        (void)Form.release(); // deleted with the viewport
        return;
    }
    if (Eroare)
        std::rethrow_exception(Eroare);
}

bool TVokGridEditing::Forward(QKeyEvent* Event) {
    if (!Editor_ || !Editor_->Deschis())
        return false;
    Editor_->Primeste(Event);
    return true;
}

} // namespace kpv

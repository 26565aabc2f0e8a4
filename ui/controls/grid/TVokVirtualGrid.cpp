#include "ui/controls/grid/TVokVirtualGrid.h"
#include "core/cells/Currency.h"
#include "core/servicii/TServicii.h"
#include "ui/controls/grid/TVokTickTackThread.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/controls/grid/VokKeys.h"
#include "ui/controls/grid/VokMessages.h"
#include "ui/util/LargeFontScaler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QEventLoop>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace kpv {

namespace {

struct TTiparireGrila final : TServicii::TParte {
    std::function<void(TVokVirtualGrid& Grid)> Tipareste;
};

} // namespace

std::function<void(TVokVirtualGrid& Grid)>& GridPrintHook() { return Servicii().Parte<TTiparireGrila>().Tipareste; }

namespace {
constexpr int kDefaultHeaderHeight = 48;
constexpr int kFullIntensity = 10;
constexpr int kFadeStep = 2;
} // namespace

TVokVirtualGrid::TVokVirtualGrid(QWidget* Parent) : TVokCustomDrawGrid(Parent) {
    SetOptions(goColSizing);
    SetDefaultDrawing(false);
    SetRowHeights(0, kDefaultHeaderHeight);
    UpdateLayout();
}

TVokVirtualGrid::~TVokVirtualGrid() {
    Destroying_ = true;
    Tick_.reset(); // joins: nothing is posted to this grid from here on
    Hover_.clear();
    Coloane_.Clear();
    Linii_.Clear();
}

// ---- layout -----------------------------------------------------------------------------

void TVokVirtualGrid::SetColoane(const TVokVirtualGridColumns& Value) { Coloane_.Assign(Value); }

int TVokVirtualGrid::HeaderHeight() const { return RowCount() < 1 || ColCount() < 1 ? -1 : RowHeights(0); }

void TVokVirtualGrid::SetHeaderHeight(int Value) {
    if (RowCount() < 1 || ColCount() < 1)
        return;
    SetRowHeights(0, Value);
}

void TVokVirtualGrid::SetNrColoaneFixe(int Value) {
    BeginUpdate();
    NrColoaneFixe_ = Value;
    EndUpdate();
}

void TVokVirtualGrid::SetOptiuni(TVokGridOptions Value) { Optiuni_ = Value; }

void TVokVirtualGrid::BeginUpdate() { ++UpdateCount_; }

void TVokVirtualGrid::EndUpdate() {
    if (UpdateCount_ == 0)
        throw std::runtime_error("EndUpdate fara BeginUpdate");
    if (--UpdateCount_ == 0)
        UpdateLayout();
}

void TVokVirtualGrid::UpdateLayout() {
    // Setting the fixed counts puts the focus back on the first cell; a new layout keeps
    // the focused cell and the view where the user or the owner left them, when they are
    // still in the grid.
    const int C = Col(), R = Row(), Left = LeftCol(), Top = TopRow();
    // Fixed counts go to 0 first and are set last, so no step asks for a fixed count at or
    // above a count.
    SetFixedRows(0);
    SetFixedCols(0);
    if (Destroying_)
        return;
    SetColCount(std::max(1, Coloane_.Count()));
    SetRowCount(Linii_.Count() + 1);
    for (int I = 0; I < Coloane_.Count(); ++I)
        SetColWidths(I, ScaleSize(Coloane_.Items(I)->Width()));
    for (int I = 0; I < Linii_.Count(); ++I) {
        const int Own = Linii_.Items(I)->Inaltime;
        SetRowHeights(I + 1, ScaleSize(Own != 0 ? Own : DefaultRowHeight()));
    }
    if (RowCount() > 1)
        SetFixedRows(1);
    if (NrColoaneFixe_ < ColCount())
        SetFixedCols(NrColoaneFixe_);
    else
        SetFixedCols(ColCount() > 1 ? 1 : 0);
    if (C >= FixedCols() && C < ColCount() && R >= FixedRows() && R < RowCount()) {
        SetLeftCol(Left);
        SetTopRow(Top);
        MoveCurrent(C, R, true, false);
    }
    InvalidateGrid();
}

void TVokVirtualGrid::ColumnsChanged() {
    BeginUpdate();
    EndUpdate();
    QCoreApplication::postEvent(this, new QEvent(kWmVokUpdateLayout));
}

bool TVokVirtualGrid::event(QEvent* Event) {
    if (Event->type() == kWmVokUpdateLayout) {
        VokRunGuarded([&] { UpdateLayout(); });
        return true;
    }
    if (Event->type() == kWmVokTickTack) {
        VokRunGuarded([&] { WMTickTack(); });
        return true;
    }
    return TVokCustomDrawGrid::event(Event);
}

bool TVokVirtualGrid::viewportEvent(QEvent* Event) {
    if (Event->type() != QEvent::ToolTip)
        return TVokCustomDrawGrid::viewportEvent(Event);
    const auto* Help = static_cast<QHelpEvent*>(Event);
    int C = -1, R = -1;
    MouseToCell(Help->pos().x(), Help->pos().y(), C, R);
    QString Text;
    VokRunGuarded([&] {
        if (R < 1 || R > Linii_.Count() || C < 0 || C >= Coloane_.Count())
            return;
        TFontVokCuloriColoana Font;
        TColor Pen = clWindowText, Background = clWindow;
        Qt::AlignmentFlag Align = Qt::AlignLeft;
        CellAppearance(Font, Pen, Background, Linii_.Items(R - 1), Coloane_.Items(C), Text, Align, TVokGridDrawState(),
                       false);
        if (QFontMetrics(Font.ToQFont(), viewport()).horizontalAdvance(Text) <= CellRect(C, R).width() - 4)
            Text.clear();
    });
    if (Text.isEmpty()) {
        QToolTip::hideText();
        Event->ignore();
    } else {
        QToolTip::showText(Help->globalPos(), Text, viewport(), CellRect(C, R));
    }
    return true;
}

// ---- values -----------------------------------------------------------------------------

bool TVokVirtualGrid::GetCellValue(TVokVirtualGridLine* Line, int Coloana, TVokValoareDate& V) {
    if (!OnGetCellValue)
        return false;
    OnGetCellValue(Line, Coloana, V);
    return true;
}

void TVokVirtualGrid::SetCellValue(TVokVirtualGridLine* Line, int Coloana, const TVokValoareDate& V) {
    if (OnSetCellValue)
        OnSetCellValue(Line, Coloana, V);
}

void TVokVirtualGrid::Print() {
    if (GridPrintHook())
        GridPrintHook()(*this);
}

// ---- focus, keys and hover --------------------------------------------------------------

void TVokVirtualGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    if (!Optiuni_.testFlag(goSelectezLinia)) {
        TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
        return;
    }
    const int OldRow = Row();
    TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
    if (Row() == OldRow)
        return;
    for (int K = 0; K < ColCount(); ++K) {
        InvalidateCell(K, OldRow);
        InvalidateCell(K, Row());
    }
}

void TVokVirtualGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString& Text) {
    // Enter that opens no editor is the window's: a dialog's default button takes it.
    if (Key == vk::Return)
        LasaTastaFerestrei_ = true;
    if (Key == vk::Return && Row() > 0 && Col() >= FixedCols()) {
        LasaTastaFerestrei_ = !OpenEditorFor(QString());
        return;
    }
    // The main keyboard's minus starts a negative amount as the keypad's does.
    const bool Typed = (Key >= vk::Numpad0 && Key <= vk::F1 + 10) || (Key >= 'A' && Key <= 'Z') ||
                       (Key >= '0' && Key <= '9') || Key == vk::OemMinus;
    if (Typed && Row() > 0 && Linii_.Count() > 0) {
        const bool KeypadDigit = Key >= vk::Numpad0 && Key <= vk::Numpad0 + 9;
        OpenEditorFor(KeypadDigit ? QString::number(Key - vk::Numpad0) : Text);
        return;
    }
    TVokCustomDrawGrid::KeyDown(Key, Shift, Text);
}

bool TVokVirtualGrid::OpenEditorFor(const QString& TypedText) {
    // The value events name columns of Coloane only; a grid without columns edits nothing.
    if (Col() >= Coloane_.Count() || Row() < 1 || Row() > Linii_.Count())
        return false;
    TVokVirtualGridLine* Line = Linii_.Items(Row() - 1);
    TVokValoareDate V;
    if (!GetCellValue(Line, Col(), V) || V.Tip() >= atAuto)
        return false;
    bool PotEdita = true;
    if (OnPotEdita)
        OnPotEdita(Line, Col(), PotEdita);
    if (PotEdita)
        EditCell(Col(), Row(), TypedText, Line, V);
    return PotEdita;
}

void TVokVirtualGrid::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    TVokCustomDrawGrid::MouseMove(Buttons, Shift, X, Y);
    int C, R;
    MouseToCell(X, Y, C, R);
    if (Optiuni_.testFlag(goSelectezLinia)) {
        for (int K = 0; K < ColCount(); ++K)
            SetHover(K, R);
    } else {
        SetHover(C, R);
    }
}

void TVokVirtualGrid::SetHover(int ACol, int ARow) {
    if (ACol < FixedCols() || ARow < 1)
        return;
    for (TVokCelulaGrid& cell : Hover_) {
        if (cell.Coloana == ACol && cell.Rand == ARow) {
            if (cell.Intensitate == kFullIntensity)
                return;
            cell.Intensitate = kFullIntensity;
            InvalidateCell(ACol, ARow);
            return;
        }
    }
    Hover_.push_back({ACol, ARow, kFullIntensity});
    if (!Tick_)
        Tick_ = std::make_unique<TVokTickTackThread>(this);
    Tick_->SetActiv(true);
    InvalidateCell(ACol, ARow);
}

bool TVokVirtualGrid::TickActiv() const { return Tick_ && Tick_->Activ(); }

void TVokVirtualGrid::WMTickTack() {
    const QPoint P = viewport()->mapFromGlobal(QCursor::pos());
    int Mc, Mr;
    MouseToCell(P.x(), P.y(), Mc, Mr);
    const bool WholeLine = Optiuni_.testFlag(goSelectezLinia);
    for (auto It = Hover_.begin(); It != Hover_.end();) {
        const bool UnderMouse = It->Rand == Mr && (It->Coloana == Mc || WholeLine);
        if (UnderMouse) {
            if (It->Intensitate != kFullIntensity) {
                It->Intensitate = kFullIntensity;
                InvalidateCell(It->Coloana, It->Rand);
            }
            ++It;
            continue;
        }
        It->Intensitate -= kFadeStep;
        InvalidateCell(It->Coloana, It->Rand);
        if (It->Intensitate <= 0)
            It = Hover_.erase(It);
        else
            ++It;
    }
}

TColor TVokVirtualGrid::HoverColor(int ACol, int ARow, TColor Colour) const {
    auto It = std::find_if(Hover_.begin(), Hover_.end(),
                           [&](const TVokCelulaGrid& C) { return C.Coloana == ACol && C.Rand == ARow; });
    if (It == Hover_.end() || It->Intensitate <= 1)
        return Colour;
    const std::vector<TColor> K = ColorGradient(Colour, DarkenRG10(DarkenRG10(Colour)), 9);
    return K[static_cast<size_t>(std::min(It->Intensitate, kFullIntensity) - 1)];
}

void TVokVirtualGrid::EditCell(int ACol, int ARow, const QString& TypedText, TVokVirtualGridLine* Line,
                               TVokValoareDate& V) {
    TVokVirtualGridColumn* Column = Coloane_.Items(ACol);
    if (Column->OnApeleazaEditor) {
        bool Standard = false;
        Column->OnApeleazaEditor(Line, Standard);
        if (!Standard)
            return;
    }
    // Keys reach an open editor before the grid: a second one would only come from code.
    if (Editor_)
        return;
    auto Form = std::make_unique<TVokVGridEditorForm>(viewport());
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
    Form->FitToWidth(ColWidths(ACol));
    const QRect Cell = CellRect(ACol, ARow);
    Form->resize(Form->width(), Cell.height() + 1);
    // On the cell's top left corner; moved in as far as needed to be seen whole in the viewport.
    const QSize Room = viewport()->size() - Form->size();
    Form->move(std::max(0, std::min(Cell.left(), Room.width())), std::max(0, std::min(Cell.top(), Room.height())));

    // The editing ends inside Inchide, while the event that ended it is handled: the value
    // is stored and the grid has the keyboard before the next key is looked at.
    std::exception_ptr Eroare;
    QEventLoop Bucla;
    connect(Form.get(), &TVokVGridEditorForm::Inchis, &Bucla, [&](int Rezultat) {
        Bucla.quit();
        QWidget* Focus = window()->focusWidget();
        if (Focus == nullptr || Form->isAncestorOf(Focus))
            setFocus(Qt::OtherFocusReason);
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
            SetCellValue(Line, ACol, V);
            InvalidateGrid();
        } catch (...) {
            Eroare = std::current_exception();
        }
    });
    const QPointer<TVokVirtualGrid> Grila = this;
    // The grid may go while the editor is open (its screen freed): the editor goes with it.
    connect(Form.get(), &QObject::destroyed, &Bucla, &QEventLoop::quit);
    Form->Deschide();
    Bucla.exec();
    if (!Grila) {
        (void)Form.release(); // deleted with the viewport
        return;
    }
    if (Eroare)
        std::rethrow_exception(Eroare);
}

void TVokVirtualGrid::keyPressEvent(QKeyEvent* Event) {
    if (Editor_ && Editor_->Deschis()) {
        Editor_->Primeste(Event);
        return;
    }
    TVokCustomDrawGrid::keyPressEvent(Event);
}

void TVokVirtualGrid::keyReleaseEvent(QKeyEvent* Event) {
    if (Editor_ && Editor_->Deschis()) {
        Editor_->Primeste(Event);
        return;
    }
    TVokCustomDrawGrid::keyReleaseEvent(Event);
}

} // namespace kpv

#include "ui/controls/grid/TVokVirtualGrid.h"

#include "core/cells/Currency.h"

#include "ui/controls/grid/TVokTickTackThread.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/controls/grid/VokKeys.h"
#include "ui/controls/grid/VokMessages.h"
#include "ui/util/LargeFontScaler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <stdexcept>

namespace kpv::controls {

std::function<void(TVokVirtualGrid& Grid)> GridPrintHook;

namespace {
constexpr int kDefaultHeaderHeight = 48;
constexpr int kFullIntensity = 10;
constexpr int kFadeStep = 2;
} // namespace

TVokVirtualGrid::TVokVirtualGrid(QWidget* parent) : TVokCustomDrawGrid(parent) {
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

void TVokVirtualGrid::SetColoane(const TVokVirtualGridColumns& value) { Coloane_.Assign(value); }

int TVokVirtualGrid::HeaderHeight() const { return RowCount() < 1 || ColCount() < 1 ? -1 : RowHeights(0); }

void TVokVirtualGrid::SetHeaderHeight(int value) {
    if (RowCount() < 1 || ColCount() < 1) return;
    SetRowHeights(0, value);
}

void TVokVirtualGrid::SetNrColoaneFixe(int value) {
    BeginUpdate();
    NrColoaneFixe_ = value;
    EndUpdate();
}

void TVokVirtualGrid::SetOptiuni(TVokGridOptions value) { Optiuni_ = value; }

void TVokVirtualGrid::BeginUpdate() { ++UpdateCount_; }

void TVokVirtualGrid::EndUpdate() {
    if (UpdateCount_ == 0) throw std::runtime_error("EndUpdate fara BeginUpdate");
    if (--UpdateCount_ == 0) UpdateLayout();
}

void TVokVirtualGrid::UpdateLayout() {
    // Setting the fixed counts puts the focus back on the first cell; a new layout keeps
    // the focused cell and the view where the user or the owner left them, when they are
    // still in the grid.
    const int col = Col(), row = Row(), left = LeftCol(), top = TopRow();
    // Fixed counts go to 0 first and are set last, so no step asks for a fixed count at or
    // above a count.
    SetFixedRows(0);
    SetFixedCols(0);
    if (Destroying_) return;
    SetColCount(std::max(1, Coloane_.Count()));
    SetRowCount(Linii_.Count() + 1);
    for (int i = 0; i < Coloane_.Count(); ++i) SetColWidths(i, ScaleSize(Coloane_.Items(i)->Width()));
    for (int i = 0; i < Linii_.Count(); ++i) {
        const int own = Linii_.Items(i)->Inaltime;
        SetRowHeights(i + 1, ScaleSize(own != 0 ? own : DefaultRowHeight()));
    }
    if (RowCount() > 1) SetFixedRows(1);
    if (NrColoaneFixe_ < ColCount())
        SetFixedCols(NrColoaneFixe_);
    else
        SetFixedCols(ColCount() > 1 ? 1 : 0);
    if (col >= FixedCols() && col < ColCount() && row >= FixedRows() && row < RowCount()) {
        SetLeftCol(left);
        SetTopRow(top);
        MoveCurrent(col, row, true, false);
    }
    InvalidateGrid();
}

void TVokVirtualGrid::ColumnsChanged() {
    BeginUpdate();
    EndUpdate();
    QCoreApplication::postEvent(this, new QEvent(kWmVokUpdateLayout));
}

bool TVokVirtualGrid::event(QEvent* event) {
    if (event->type() == kWmVokUpdateLayout) {
        VokRunGuarded([&] { UpdateLayout(); });
        return true;
    }
    if (event->type() == kWmVokTickTack) {
        VokRunGuarded([&] { WMTickTack(); });
        return true;
    }
    return TVokCustomDrawGrid::event(event);
}

bool TVokVirtualGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return TVokCustomDrawGrid::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    int c = -1, r = -1;
    MouseToCell(help->pos().x(), help->pos().y(), c, r);
    QString text;
    VokRunGuarded([&] {
        if (r < 1 || r > Linii_.Count() || c < 0 || c >= Coloane_.Count()) return;
        TFontVokCuloriColoana font;
        TColor pen = clWindowText, background = clWindow;
        Qt::AlignmentFlag align = Qt::AlignLeft;
        CellAppearance(font, pen, background, Linii_.Items(r - 1), Coloane_.Items(c), text, align,
                       TVokGridDrawState(), false);
        if (QFontMetrics(font.ToQFont(), viewport()).horizontalAdvance(text) <= CellRect(c, r).width() - 4)
            text.clear();
    });
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, viewport(), CellRect(c, r));
    }
    return true;
}

// ---- values -----------------------------------------------------------------------------

bool TVokVirtualGrid::GetCellValue(TVokVirtualGridLine* Line, int Coloana, TVokValoareDate& V) {
    if (!OnGetCellValue) return false;
    OnGetCellValue(Line, Coloana, V);
    return true;
}

void TVokVirtualGrid::SetCellValue(TVokVirtualGridLine* Line, int Coloana, const TVokValoareDate& V) {
    if (OnSetCellValue) OnSetCellValue(Line, Coloana, V);
}

void TVokVirtualGrid::Print() {
    if (GridPrintHook) GridPrintHook(*this);
}

// ---- focus, keys and hover --------------------------------------------------------------

void TVokVirtualGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    if (!Optiuni_.testFlag(goSelectezLinia)) {
        TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
        return;
    }
    const int oldRow = Row();
    TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
    if (Row() == oldRow) return;
    for (int k = 0; k < ColCount(); ++k) {
        InvalidateCell(k, oldRow);
        InvalidateCell(k, Row());
    }
}

void TVokVirtualGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString& Text) {
    if (Key == vk::Return && Row() > 0 && Col() >= FixedCols()) {
        OpenEditorFor(QString());
        return;
    }
    // The main keyboard's minus starts a negative amount as the keypad's does.
    const bool typed = (Key >= vk::Numpad0 && Key <= vk::F1 + 10) || (Key >= 'A' && Key <= 'Z') ||
                       (Key >= '0' && Key <= '9') || Key == vk::OemMinus;
    if (typed && Row() > 0 && Linii_.Count() > 0) {
        const bool keypadDigit = Key >= vk::Numpad0 && Key <= vk::Numpad0 + 9;
        OpenEditorFor(keypadDigit ? QString::number(Key - vk::Numpad0) : Text);
        return;
    }
    TVokCustomDrawGrid::KeyDown(Key, Shift, Text);
}

void TVokVirtualGrid::OpenEditorFor(const QString& typedText) {
    // The value events name columns of Coloane only; a grid without columns edits nothing.
    if (Col() >= Coloane_.Count()) return;
    TVokVirtualGridLine* line = Linii_.Items(Row() - 1);
    TVokValoareDate v;
    if (!GetCellValue(line, Col(), v) || v.Tip() >= atAuto) return;
    bool potEdita = true;
    if (OnPotEdita) OnPotEdita(line, Col(), potEdita);
    if (potEdita) EditCell(Col(), Row(), typedText, line, v);
}

void TVokVirtualGrid::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    TVokCustomDrawGrid::MouseMove(Buttons, Shift, X, Y);
    int c, r;
    MouseToCell(X, Y, c, r);
    if (Optiuni_.testFlag(goSelectezLinia)) {
        for (int k = 0; k < ColCount(); ++k) SetHover(k, r);
    } else {
        SetHover(c, r);
    }
}

void TVokVirtualGrid::SetHover(int ACol, int ARow) {
    if (ACol < FixedCols() || ARow < 1) return;
    for (TVokCelulaGrid& cell : Hover_) {
        if (cell.Coloana == ACol && cell.Rand == ARow) {
            if (cell.Intensitate == kFullIntensity) return;
            cell.Intensitate = kFullIntensity;
            InvalidateCell(ACol, ARow);
            return;
        }
    }
    Hover_.push_back({ACol, ARow, kFullIntensity});
    if (!Tick_) Tick_ = std::make_unique<TVokTickTackThread>(this);
    Tick_->SetActiv(true);
    InvalidateCell(ACol, ARow);
}

bool TVokVirtualGrid::TickActiv() const { return Tick_ && Tick_->Activ(); }

void TVokVirtualGrid::WMTickTack() {
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    int mc, mr;
    MouseToCell(p.x(), p.y(), mc, mr);
    const bool wholeLine = Optiuni_.testFlag(goSelectezLinia);
    for (auto it = Hover_.begin(); it != Hover_.end();) {
        const bool underMouse = it->Rand == mr && (it->Coloana == mc || wholeLine);
        if (underMouse) {
            if (it->Intensitate != kFullIntensity) {
                it->Intensitate = kFullIntensity;
                InvalidateCell(it->Coloana, it->Rand);
            }
            ++it;
            continue;
        }
        it->Intensitate -= kFadeStep;
        InvalidateCell(it->Coloana, it->Rand);
        if (it->Intensitate <= 0)
            it = Hover_.erase(it);
        else
            ++it;
    }
}

TColor TVokVirtualGrid::HoverColor(int ACol, int ARow, TColor colour) const {
    auto it = std::find_if(Hover_.begin(), Hover_.end(),
                           [&](const TVokCelulaGrid& c) { return c.Coloana == ACol && c.Rand == ARow; });
    if (it == Hover_.end() || it->Intensitate <= 1) return colour;
    const std::vector<TColor> k = ColorGradient(colour, DarkenRG10(DarkenRG10(colour)), 9);
    return k[static_cast<size_t>(std::min(it->Intensitate, kFullIntensity) - 1)];
}

void TVokVirtualGrid::EditCell(int ACol, int ARow, const QString& TypedText, TVokVirtualGridLine* Line,
                               TVokValoareDate& V) {
    TVokVirtualGridColumn* column = Coloane_.Items(ACol);
    if (column->OnApeleazaEditor) {
        bool standard = false;
        column->OnApeleazaEditor(Line, standard);
        if (!standard) return;
    }
    TVokVGridEditorForm form(this);
    const QRect cell = CellRect(ACol, ARow);
    form.resize(form.width(), cell.height() + 1);
    form.move(viewport()->mapToGlobal(cell.topLeft()));

    IVokGridNumEditor& num = form.Num();
    switch (V.Tip()) {
    case atCurrency:
        form.ShowEditor(num.Widget());
        num.SetAsCurrency(V.GetCurrency());
        break;
    case atInteger:
        form.ShowEditor(num.Widget());
        num.SetFaraZecimale(V.GetInteger());
        break;
    case atString:
        form.ShowEditor(form.Ed());
        form.Ed()->setText(V.GetString());
        break;
    case atDataScurtFaraAn:
        form.ShowEditor(form.Date());
        form.Date()->setDate(V.GetDataScurtFaraAn());
        break;
    case atDataScurtCuAn:
        form.ShowEditor(form.Date());
        form.Date()->setDate(V.GetDataScurtCuAn());
        break;
    case atDataLung:
        form.ShowEditor(form.Date());
        form.Date()->setDate(V.GetDataLung());
        break;
    default: throw std::runtime_error("Nu cunosc tipul");
    }
    form.Ed()->AutoSelect = true;
    num.SetAutoSelectOnEnter(true);

    // A typed digit or minus sign replaces a number and editing goes on after it, so that
    // "-50" gives -50; any other key leaves a numeric value in place, selected. A text takes
    // the typed key as its content.
    if (!TypedText.isEmpty()) {
        bool isInteger = false;
        const int n = TypedText.toInt(&isInteger);
        const bool numeric = V.Tip() == atCurrency || V.Tip() == atInteger;
        if (isInteger && V.Tip() == atCurrency) num.SetAsCurrency(Bani::DinUnitati(n));
        if (isInteger && V.Tip() == atInteger) num.SetFaraZecimale(n);
        if (numeric && (isInteger || TypedText == QLatin1String("-"))) {
            num.SetAutoSelectOnEnter(false);
            num.SetText(TypedText);
        }
        if (V.Tip() == atString) {
            form.Ed()->setText(TypedText);
            form.Ed()->AutoSelect = false;
        }
    }
    form.FitToWidth(ColWidths(ACol));

    if (form.exec() == TVokVGridEditorForm::ModalOk) {
        switch (V.Tip()) {
        case atCurrency: V.SetCurrency(num.AsCurrency()); break;
        case atInteger: V.SetInteger(static_cast<int32_t>(num.FaraZecimale())); break;
        case atString: V.SetString(form.Ed()->text()); break;
        case atDataScurtFaraAn: V.SetDataScurtFaraAn(form.Date()->date()); break;
        case atDataScurtCuAn: V.SetDataScurtCuAn(form.Date()->date()); break;
        case atDataLung: V.SetDataLung(form.Date()->date()); break;
        default: throw std::runtime_error("Nu cunosc tipul");
        }
        SetCellValue(Line, ACol, V);
        InvalidateGrid();
    }
    setFocus(Qt::OtherFocusReason);
}

} // namespace kpv::controls

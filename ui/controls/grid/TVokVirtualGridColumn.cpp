/*
 * Holds the column definitions of a grid, passes their changes on to it and turns a line's value
 * into cell text. A property setter stores its value and calls Changed, which climbs from style to
 * column to collection and ends in a repaint of the grid. Width and the set of columns affect the
 * geometry, so they take the layout path instead. CellText runs the other way, asking the grid for
 * a value by line and column index. The collection owns its columns, so a pointer from Add or
 * Items dies with Delete or Clear.
 */
#include "ui/controls/grid/TVokVirtualGridColumn.h"

#include "core/containers/IndexLista.h"
#include "core/text/CodePages.h"
#include "core/text/TextFormat.h"
#include "core/cells/TextBani.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kpv {

QFont TFontVokCuloriColoana::ToQFont() const {
    QFont Font(Name);
    Font.setPointSize(Size);
    Font.setBold(Bold);
    Font.setItalic(Italic);
    Font.setUnderline(Underline);
    Font.setStrikeOut(StrikeOut);
    return Font;
}

// ---- style ------------------------------------------------------------------------------

void TVokCuloriColoana::Changed() {
    // Column_ is null for a style that stands outside a column; such a style just stores its
    // values.
    if (Column_)
        Column_->Changed();
}

void TVokCuloriColoana::SetCuloareBackgroundNormal(TColor Value) {
    BkNormal_ = Value;
    Changed();
}

void TVokCuloriColoana::SetCuloareBackgroundSelectat(TColor Value) {
    BkSelectat_ = Value;
    Changed();
}

void TVokCuloriColoana::SetFontNormal(const TFontVokCuloriColoana& Value) {
    FontNormal_ = Value;
    Changed();
}

void TVokCuloriColoana::SetFontSelectat(const TFontVokCuloriColoana& Value) {
    FontSelectat_ = Value;
    Changed();
}

void TVokCuloriColoana::SetAliniere(Qt::AlignmentFlag Value) {
    Aliniere_ = Value;
    Changed();
}

void TVokCuloriColoana::SetActiv(bool Value) {
    Activ_ = Value;
    Changed();
}

// Column_ is left out of the copy, so the target keeps notifying its own column.
void TVokCuloriColoana::Assign(const TVokCuloriColoana& Other) {
    BkNormal_ = Other.BkNormal_;
    BkSelectat_ = Other.BkSelectat_;
    FontNormal_ = Other.FontNormal_;
    FontSelectat_ = Other.FontSelectat_;
    Aliniere_ = Other.Aliniere_;
    Activ_ = Other.Activ_;
    Changed();
}

// ---- column -----------------------------------------------------------------------------

TVokVirtualGridColumn::TVokVirtualGridColumn(TVokVirtualGridColumns* Collection) : Collection_(Collection) {
    FontUmbrela_[0].Size = FontUmbrela_[1].Size = 8;
    FontUmbrela_[0].Color = FontUmbrela_[1].Color = TColor(0x800000);
    // The styles live inside the column, which can be neither copied nor moved, so these back
    // pointers hold for its whole life.
    for (TVokCuloriColoana& stil : Stiluri_)
        stil.Column_ = this;
    // Written directly rather than through SetActiv, which would ask the grid to repaint for a
    // column still under construction.
    Stiluri_[0].Activ_ = true;
}

TVokVirtualGrid* TVokVirtualGridColumn::Grid() const { return Collection_ ? Collection_->Grid() : nullptr; }

// A linear search on each call, so the number follows insertions and deletions; -1 without a
// collection.
int TVokVirtualGridColumn::Index() const { return Collection_ ? Collection_->IndexOf(this) : -1; }

void TVokVirtualGridColumn::Changed() {
    TVokVirtualGrid* G = Grid();
    if (G && !G->BeingDestroyed())
        G->InvalidateGrid();
}

void TVokVirtualGridColumn::SetTipDeDate(TVokTipDeDateColoana Value) {
    Tip_ = Value;
    Changed();
}

void TVokVirtualGridColumn::SetNumeColoana(const QString& Value) {
    Nume_ = Value;
    Changed();
}

void TVokVirtualGridColumn::SetUmbrela1(const QString& Value) {
    Umbrela_[0] = Value;
    Changed();
}

void TVokVirtualGridColumn::SetUmbrela2(const QString& Value) {
    Umbrela_[1] = Value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareHeader(TColor Value) {
    CuloareHeader_ = Value;
    Changed();
}

void TVokVirtualGridColumn::SetAliniereTextInHeader(Qt::AlignmentFlag Value) {
    AliniereHeader_ = Value;
    Changed();
}

void TVokVirtualGridColumn::SetFontUmbrela1(const TFontVokCuloriColoana& Value) {
    FontUmbrela_[0] = Value;
    Changed();
}

void TVokVirtualGridColumn::SetFontUmbrela2(const TFontVokCuloriColoana& Value) {
    FontUmbrela_[1] = Value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareUmbrela1(TColor Value) {
    CuloareUmbrela_[0] = Value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareUmbrela2(TColor Value) {
    CuloareUmbrela_[1] = Value;
    Changed();
}

TVokCuloriColoana& TVokVirtualGridColumn::Stil(int N) {
    // Styles are numbered from 1 but stored from 0: Stil(1) is element 0, Stil(10) element 9.
    if (N < 1 || N > 10)
        throw std::runtime_error("Sunt definite stiluri de la 1 la 10");
    return Stiluri_[static_cast<size_t>(N - 1)];
}

const TVokCuloriColoana& TVokVirtualGridColumn::Stil(int N) const {
    // Borrows the range check of the other overload; nothing is written, and the result is const
    // again.
    return const_cast<TVokVirtualGridColumn*>(this)->Stil(N);
}

void TVokVirtualGridColumn::SetWidth(int Value) {
    Width_ = Value;
    TVokVirtualGrid* G = Grid();
    if (G && !G->BeingDestroyed()) {
        // The empty update pair is there for its EndUpdate, which lays the grid out with the new
        // width; a repaint alone would keep the old geometry.
        G->BeginUpdate();
        G->EndUpdate();
    }
}

void TVokVirtualGridColumn::SetOnGetText(TVokCitesteText Value) {
    OnGetText_ = std::move(Value);
    Changed();
}

void TVokVirtualGridColumn::Assign(const TVokVirtualGridColumn& Other) {
    Tip_ = Other.Tip_;
    Nume_ = Other.Nume_;
    Umbrela_ = Other.Umbrela_;
    CuloareHeader_ = Other.CuloareHeader_;
    AliniereHeader_ = Other.AliniereHeader_;
    FontUmbrela_ = Other.FontUmbrela_;
    CuloareUmbrela_ = Other.CuloareUmbrela_;
    // Style by style, because copying the whole array would also copy Column_ and leave these
    // styles notifying the other column.
    for (size_t I = 0; I < Stiluri_.size(); ++I)
        Stiluri_[I].Assign(Other.Stiluri_[I]);
    AllowMultiLineGridPrint = Other.AllowMultiLineGridPrint;
    OnGetText_ = Other.OnGetText_;
    OnApeleazaEditor = Other.OnApeleazaEditor;
    // Comes last so that the layout it starts already sees all the copied properties.
    SetWidth(Other.Width_);
}

QString TVokVirtualGridColumn::CellText(TVokVirtualGridLine* Line) const {
    // This handler replaces the whole path below: no kind check and no OnCustomText. A handler
    // that leaves Text alone gives an empty cell.
    if (OnGetText_) {
        QString Text;
        OnGetText_(Line, Text);
        return Text;
    }
    TVokVirtualGrid* G = Grid();
    const int I = Index();
    TVokValoareDate V;
    if (!G || !G->GetCellValue(Line, I, V))
        return QStringLiteral("!NoData!");
    // The kinds must match exactly, with no conversion: an atCurrency column throws for an
    // atInteger value. With atAuto or atAsk the value's own kind picks the format.
    if (Tip_ != atAuto && Tip_ != atAsk && Tip_ != V.Tip())
        throw std::runtime_error("Nepotrivire de date cand citesc coloana " + Nume_.toStdString());
    QString Text;
    switch (V.Tip()) {
    case atCurrency:
        Text = QString::fromStdString(Bani::Text(V.GetCurrency()));
        break;
    case atInteger:
        Text = QString::number(V.GetInteger());
        break;
    case atIntegerDouaZecimale:
        Text = QString::fromStdString(FormatNumberByCode(2, V.GetIntegerDouaZecimale()));
        break;
    case atString:
        Text = V.GetString();
        break;
    case atDataScurtFaraAn:
        Text = QString::fromStdString(FormatDateDayMonth(V.GetDataScurtFaraAn()));
        break;
    case atDataScurtCuAn:
        Text = QString::fromStdString(FormatDateShort(V.GetDataScurtCuAn()));
        break;
    case atDataLung:
        Text = QString::fromStdString(FormatDateLongRo(V.GetDataLung()));
        break;
    case atAuto:
    case atAsk:
        throw std::runtime_error("Bug! Nu stiu citi tipul de date!");
    }
    // Runs after formatting, so the handler receives the finished text; a "!NoData!" cell has
    // returned before this point.
    if (G->OnCustomText)
        G->OnCustomText(Line, V, I, Text);
    return Text;
}

// Builds the text of every line, so the handlers run once per line and an exception from CellText
// ends the scan. Length counts UTF-16 units, so a character outside the basic plane counts as two.
int TVokVirtualGridColumn::MaxTextLength() const {
    const TVokVirtualGrid* G = Grid();
    if (!G)
        return 0;
    int Longest = 0;
    const TVokVirtualGridList& Lines = G->Linii();
    for (int I = 0; I < Lines.Count(); ++I)
        Longest = std::max(Longest, static_cast<int>(CellText(Lines.Items(I)).size()));
    return Longest;
}

// ---- collection -------------------------------------------------------------------------

TVokVirtualGridColumns::~TVokVirtualGridColumns() = default;

TVokVirtualGridColumn* TVokVirtualGridColumns::Add() {
    // Each column has its own heap object, so pointers to it survive the growth of the vector.
    Items_.push_back(std::make_unique<TVokVirtualGridColumn>(this));
    TVokVirtualGridColumn* Column = Items_.back().get();
    CollectionChanged();
    return Column;
}

void TVokVirtualGridColumns::Delete(int Index) {
    // Called only for its bounds check, which must throw before an iterator is formed from a bad
    // index.
    Items(Index);
    Items_.erase(Items_.begin() + Index);
    CollectionChanged();
}

void TVokVirtualGridColumns::Clear() {
    // An already empty collection causes no layout.
    if (Items_.empty())
        return;
    Items_.clear();
    CollectionChanged();
}

TVokVirtualGridColumn* TVokVirtualGridColumns::Items(int Index) const {
    VerificaIndexLista(Index, Count());
    return Items_[static_cast<size_t>(Index)].get();
}

int TVokVirtualGridColumns::IndexOf(const TVokVirtualGridColumn* Column) const {
    for (size_t I = 0; I < Items_.size(); ++I)
        if (Items_[I].get() == Column)
            return static_cast<int>(I);
    return -1;
}

void TVokVirtualGridColumns::Assign(const TVokVirtualGridColumns& Other) {
    // Without this test Clear would destroy the source before it is copied.
    if (&Other == this)
        return;
    // Clear, each Add and each SetWidth would otherwise lay the grid out on their own; the open
    // update leaves that to the closing EndUpdate.
    if (Grid_)
        Grid_->BeginUpdate();
    Clear();
    for (const auto& Column : Other.Items_)
        Add()->Assign(*Column);
    if (Grid_)
        Grid_->EndUpdate();
}

void TVokVirtualGridColumns::CollectionChanged() {
    if (Grid_ && !Grid_->BeingDestroyed())
        Grid_->ColumnsChanged();
}

} // namespace kpv

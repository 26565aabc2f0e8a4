#include "ui/controls/grid/TVokVirtualGridColumn.h"

#include "core/containers/IndexLista.h"
#include "core/text/CodePages.h"
#include "core/text/TextFormat.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kpv::controls {

QFont TFontVokCuloriColoana::ToQFont() const {
    QFont font(Name);
    font.setPointSize(Size);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

// ---- style ------------------------------------------------------------------------------

void TVokCuloriColoana::Changed() {
    if (Column_) Column_->Changed();
}

void TVokCuloriColoana::SetCuloareBackgroundNormal(TColor value) {
    BkNormal_ = value;
    Changed();
}

void TVokCuloriColoana::SetCuloareBackgroundSelectat(TColor value) {
    BkSelectat_ = value;
    Changed();
}

void TVokCuloriColoana::SetFontNormal(const TFontVokCuloriColoana& value) {
    FontNormal_ = value;
    Changed();
}

void TVokCuloriColoana::SetFontSelectat(const TFontVokCuloriColoana& value) {
    FontSelectat_ = value;
    Changed();
}

void TVokCuloriColoana::SetAliniere(Qt::AlignmentFlag value) {
    Aliniere_ = value;
    Changed();
}

void TVokCuloriColoana::SetActiv(bool value) {
    Activ_ = value;
    Changed();
}

void TVokCuloriColoana::Assign(const TVokCuloriColoana& other) {
    BkNormal_ = other.BkNormal_;
    BkSelectat_ = other.BkSelectat_;
    FontNormal_ = other.FontNormal_;
    FontSelectat_ = other.FontSelectat_;
    Aliniere_ = other.Aliniere_;
    Activ_ = other.Activ_;
    Changed();
}

// ---- column -----------------------------------------------------------------------------

TVokVirtualGridColumn::TVokVirtualGridColumn(TVokVirtualGridColumns* collection) : Collection_(collection) {
    FontUmbrela_[0].Size = FontUmbrela_[1].Size = 8;
    FontUmbrela_[0].Color = FontUmbrela_[1].Color = TColor(0x800000);
    for (TVokCuloriColoana& stil : Stiluri_) stil.Column_ = this;
    Stiluri_[0].Activ_ = true;
}

TVokVirtualGrid* TVokVirtualGridColumn::Grid() const { return Collection_ ? Collection_->Grid() : nullptr; }

int TVokVirtualGridColumn::Index() const { return Collection_ ? Collection_->IndexOf(this) : -1; }

void TVokVirtualGridColumn::Changed() {
    TVokVirtualGrid* grid = Grid();
    if (grid && !grid->BeingDestroyed()) grid->InvalidateGrid();
}

void TVokVirtualGridColumn::SetTipDeDate(TVokTipDeDateColoana value) {
    Tip_ = value;
    Changed();
}

void TVokVirtualGridColumn::SetNumeColoana(const QString& value) {
    Nume_ = value;
    Changed();
}

void TVokVirtualGridColumn::SetUmbrela1(const QString& value) {
    Umbrela_[0] = value;
    Changed();
}

void TVokVirtualGridColumn::SetUmbrela2(const QString& value) {
    Umbrela_[1] = value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareHeader(TColor value) {
    CuloareHeader_ = value;
    Changed();
}

void TVokVirtualGridColumn::SetAliniereTextInHeader(Qt::AlignmentFlag value) {
    AliniereHeader_ = value;
    Changed();
}

void TVokVirtualGridColumn::SetFontUmbrela1(const TFontVokCuloriColoana& value) {
    FontUmbrela_[0] = value;
    Changed();
}

void TVokVirtualGridColumn::SetFontUmbrela2(const TFontVokCuloriColoana& value) {
    FontUmbrela_[1] = value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareUmbrela1(TColor value) {
    CuloareUmbrela_[0] = value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareUmbrela2(TColor value) {
    CuloareUmbrela_[1] = value;
    Changed();
}

TVokCuloriColoana& TVokVirtualGridColumn::Stil(int n) {
    if (n < 1 || n > 10) throw std::runtime_error("Sunt definite stiluri de la 1 la 10");
    return Stiluri_[static_cast<size_t>(n - 1)];
}

const TVokCuloriColoana& TVokVirtualGridColumn::Stil(int n) const {
    return const_cast<TVokVirtualGridColumn*>(this)->Stil(n);
}

void TVokVirtualGridColumn::SetWidth(int value) {
    Width_ = value;
    TVokVirtualGrid* grid = Grid();
    if (grid && !grid->BeingDestroyed()) {
        grid->BeginUpdate();
        grid->EndUpdate();
    }
}

void TVokVirtualGridColumn::SetOnGetText(TVokCitesteText value) {
    OnGetText_ = std::move(value);
    Changed();
}

void TVokVirtualGridColumn::Assign(const TVokVirtualGridColumn& other) {
    Tip_ = other.Tip_;
    Nume_ = other.Nume_;
    Umbrela_ = other.Umbrela_;
    CuloareHeader_ = other.CuloareHeader_;
    AliniereHeader_ = other.AliniereHeader_;
    FontUmbrela_ = other.FontUmbrela_;
    CuloareUmbrela_ = other.CuloareUmbrela_;
    for (size_t i = 0; i < Stiluri_.size(); ++i) Stiluri_[i].Assign(other.Stiluri_[i]);
    AllowMultiLineGridPrint = other.AllowMultiLineGridPrint;
    OnGetText_ = other.OnGetText_;
    OnApeleazaEditor = other.OnApeleazaEditor;
    SetWidth(other.Width_);
}

QString TVokVirtualGridColumn::CellText(TVokVirtualGridLine* line) const {
    if (OnGetText_) {
        QString text;
        OnGetText_(line, text);
        return text;
    }
    TVokVirtualGrid* grid = Grid();
    const int index = Index();
    TVokValoareDate v;
    if (!grid || !grid->GetCellValue(line, index, v)) return QStringLiteral("!NoData!");
    if (Tip_ != atAuto && Tip_ != atAsk && Tip_ != v.Tip())
        throw std::runtime_error("Nepotrivire de date cand citesc coloana " + Nume_.toStdString());
    QString text;
    switch (v.Tip()) {
    case atCurrency: text = QString::fromStdString(FormatCurrencyRo(2, v.GetCurrency())); break;
    case atInteger: text = QString::number(v.GetInteger()); break;
    case atIntegerDouaZecimale:
        text = QString::fromStdString(FormatNumberByCode(2, v.GetIntegerDouaZecimale()));
        break;
    case atString: text = v.GetString(); break;
    case atDataScurtFaraAn: text = QString::fromStdString(FormatDateDayMonth(v.GetDataScurtFaraAn())); break;
    case atDataScurtCuAn: text = QString::fromStdString(FormatDateShort(v.GetDataScurtCuAn())); break;
    case atDataLung: text = QString::fromStdString(FormatDateLongRo(v.GetDataLung())); break;
    case atAuto:
    case atAsk: throw std::runtime_error("Bug! Nu stiu citi tipul de date!");
    }
    if (grid->OnCustomText) grid->OnCustomText(line, v, index, text);
    return text;
}

int TVokVirtualGridColumn::MaxTextLength() const {
    const TVokVirtualGrid* grid = Grid();
    if (!grid) return 0;
    int longest = 0;
    const TVokVirtualGridList& lines = grid->Linii();
    for (int i = 0; i < lines.Count(); ++i)
        longest = std::max(longest, static_cast<int>(CellText(lines.Items(i)).size()));
    return longest;
}

// ---- collection -------------------------------------------------------------------------

TVokVirtualGridColumns::~TVokVirtualGridColumns() = default;

TVokVirtualGridColumn* TVokVirtualGridColumns::Add() {
    Items_.push_back(std::make_unique<TVokVirtualGridColumn>(this));
    TVokVirtualGridColumn* column = Items_.back().get();
    CollectionChanged();
    return column;
}

void TVokVirtualGridColumns::Delete(int index) {
    Items(index);
    Items_.erase(Items_.begin() + index);
    CollectionChanged();
}

void TVokVirtualGridColumns::Clear() {
    if (Items_.empty()) return;
    Items_.clear();
    CollectionChanged();
}

TVokVirtualGridColumn* TVokVirtualGridColumns::Items(int index) const {
    VerificaIndexLista(index, Count());
    return Items_[static_cast<size_t>(index)].get();
}

int TVokVirtualGridColumns::IndexOf(const TVokVirtualGridColumn* column) const {
    for (size_t i = 0; i < Items_.size(); ++i)
        if (Items_[i].get() == column) return static_cast<int>(i);
    return -1;
}

void TVokVirtualGridColumns::Assign(const TVokVirtualGridColumns& other) {
    if (&other == this) return;
    if (Grid_) Grid_->BeginUpdate();
    Clear();
    for (const auto& column : other.Items_) Add()->Assign(*column);
    if (Grid_) Grid_->EndUpdate();
}

void TVokVirtualGridColumns::CollectionChanged() {
    if (Grid_ && !Grid_->BeingDestroyed()) Grid_->ColumnsChanged();
}

} // namespace kpv::controls

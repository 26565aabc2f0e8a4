#include "ui/controls/grid/TVokVirtualGridColumn.h"

#include "core/containers/IndexLista.h"
#include "core/text/CodePages.h"
#include "core/text/TextFormat.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kpv {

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
    if (m_column) m_column->Changed();
}

void TVokCuloriColoana::SetCuloareBackgroundNormal(TColor value) {
    m_bkNormal = value;
    Changed();
}

void TVokCuloriColoana::SetCuloareBackgroundSelectat(TColor value) {
    m_bkSelectat = value;
    Changed();
}

void TVokCuloriColoana::SetFontNormal(const TFontVokCuloriColoana& value) {
    m_fontNormal = value;
    Changed();
}

void TVokCuloriColoana::SetFontSelectat(const TFontVokCuloriColoana& value) {
    m_fontSelectat = value;
    Changed();
}

void TVokCuloriColoana::SetAliniere(Qt::AlignmentFlag value) {
    m_aliniere = value;
    Changed();
}

void TVokCuloriColoana::SetActiv(bool value) {
    m_activ = value;
    Changed();
}

void TVokCuloriColoana::Assign(const TVokCuloriColoana& other) {
    m_bkNormal = other.m_bkNormal;
    m_bkSelectat = other.m_bkSelectat;
    m_fontNormal = other.m_fontNormal;
    m_fontSelectat = other.m_fontSelectat;
    m_aliniere = other.m_aliniere;
    m_activ = other.m_activ;
    Changed();
}

// ---- column -----------------------------------------------------------------------------

TVokVirtualGridColumn::TVokVirtualGridColumn(TVokVirtualGridColumns* collection) : m_collection(collection) {
    m_fontUmbrela[0].Size = m_fontUmbrela[1].Size = 8;
    m_fontUmbrela[0].Color = m_fontUmbrela[1].Color = TColor(0x800000);
    for (TVokCuloriColoana& stil : m_stiluri) stil.m_column = this;
    m_stiluri[0].m_activ = true;
}

TVokVirtualGrid* TVokVirtualGridColumn::Grid() const { return m_collection ? m_collection->Grid() : nullptr; }

int TVokVirtualGridColumn::Index() const { return m_collection ? m_collection->IndexOf(this) : -1; }

void TVokVirtualGridColumn::Changed() {
    TVokVirtualGrid* grid = Grid();
    if (grid && !grid->BeingDestroyed()) grid->InvalidateGrid();
}

void TVokVirtualGridColumn::SetTipDeDate(TVokTipDeDateColoana value) {
    m_tip = value;
    Changed();
}

void TVokVirtualGridColumn::SetNumeColoana(const QString& value) {
    m_nume = value;
    Changed();
}

void TVokVirtualGridColumn::SetUmbrela1(const QString& value) {
    m_umbrela[0] = value;
    Changed();
}

void TVokVirtualGridColumn::SetUmbrela2(const QString& value) {
    m_umbrela[1] = value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareHeader(TColor value) {
    m_culoareHeader = value;
    Changed();
}

void TVokVirtualGridColumn::SetAliniereTextInHeader(Qt::AlignmentFlag value) {
    m_aliniereHeader = value;
    Changed();
}

void TVokVirtualGridColumn::SetFontUmbrela1(const TFontVokCuloriColoana& value) {
    m_fontUmbrela[0] = value;
    Changed();
}

void TVokVirtualGridColumn::SetFontUmbrela2(const TFontVokCuloriColoana& value) {
    m_fontUmbrela[1] = value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareUmbrela1(TColor value) {
    m_culoareUmbrela[0] = value;
    Changed();
}

void TVokVirtualGridColumn::SetCuloareUmbrela2(TColor value) {
    m_culoareUmbrela[1] = value;
    Changed();
}

TVokCuloriColoana& TVokVirtualGridColumn::Stil(int n) {
    if (n < 1 || n > 10) throw std::runtime_error("Sunt definite stiluri de la 1 la 10");
    return m_stiluri[static_cast<size_t>(n - 1)];
}

const TVokCuloriColoana& TVokVirtualGridColumn::Stil(int n) const {
    return const_cast<TVokVirtualGridColumn*>(this)->Stil(n);
}

void TVokVirtualGridColumn::SetWidth(int value) {
    m_width = value;
    TVokVirtualGrid* grid = Grid();
    if (grid && !grid->BeingDestroyed()) {
        grid->BeginUpdate();
        grid->EndUpdate();
    }
}

void TVokVirtualGridColumn::SetOnGetText(TVokCitesteText value) {
    m_onGetText = std::move(value);
    Changed();
}

void TVokVirtualGridColumn::Assign(const TVokVirtualGridColumn& other) {
    m_tip = other.m_tip;
    m_nume = other.m_nume;
    m_umbrela = other.m_umbrela;
    m_culoareHeader = other.m_culoareHeader;
    m_aliniereHeader = other.m_aliniereHeader;
    m_fontUmbrela = other.m_fontUmbrela;
    m_culoareUmbrela = other.m_culoareUmbrela;
    for (size_t i = 0; i < m_stiluri.size(); ++i) m_stiluri[i].Assign(other.m_stiluri[i]);
    AllowMultiLineGridPrint = other.AllowMultiLineGridPrint;
    m_onGetText = other.m_onGetText;
    OnApeleazaEditor = other.OnApeleazaEditor;
    SetWidth(other.m_width);
}

QString TVokVirtualGridColumn::CellText(TVokVirtualGridLine* line) const {
    if (m_onGetText) {
        QString text;
        m_onGetText(line, text);
        return text;
    }
    TVokVirtualGrid* grid = Grid();
    const int index = Index();
    TVokValoareDate v;
    if (!grid || !grid->GetCellValue(line, index, v)) return QStringLiteral("!NoData!");
    if (m_tip != atAuto && m_tip != atAsk && m_tip != v.Tip())
        throw std::runtime_error("Nepotrivire de date cand citesc coloana " + m_nume.toStdString());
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
    m_items.push_back(std::make_unique<TVokVirtualGridColumn>(this));
    TVokVirtualGridColumn* column = m_items.back().get();
    CollectionChanged();
    return column;
}

void TVokVirtualGridColumns::Delete(int index) {
    Items(index);
    m_items.erase(m_items.begin() + index);
    CollectionChanged();
}

void TVokVirtualGridColumns::Clear() {
    if (m_items.empty()) return;
    m_items.clear();
    CollectionChanged();
}

TVokVirtualGridColumn* TVokVirtualGridColumns::Items(int index) const {
    VerificaIndexLista(index, Count());
    return m_items[static_cast<size_t>(index)].get();
}

int TVokVirtualGridColumns::IndexOf(const TVokVirtualGridColumn* column) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == column) return static_cast<int>(i);
    return -1;
}

void TVokVirtualGridColumns::Assign(const TVokVirtualGridColumns& other) {
    if (&other == this) return;
    if (m_grid) m_grid->BeginUpdate();
    Clear();
    for (const auto& column : other.m_items) Add()->Assign(*column);
    if (m_grid) m_grid->EndUpdate();
}

void TVokVirtualGridColumns::CollectionChanged() {
    if (m_grid && !m_grid->BeingDestroyed()) m_grid->ColumnsChanged();
}

} // namespace kpv

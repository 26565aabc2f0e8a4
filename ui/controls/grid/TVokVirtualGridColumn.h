#pragma once
// The column definitions of a virtual grid: caption and caption bands, the kind of value
// the column expects, its width and the ten styles of its body cells. Setting a property
// repaints the grid, setting Width lays it out again.
#include "core/documents/Colors.h"
#include "ui/controls/grid/TVokValoareDate.h"

#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace kpv {

class TVokVirtualGrid;
class TVokVirtualGridColumn;
class TVokVirtualGridColumns;
class TVokVirtualGridLine;

// A cell font: face, size in points, style and colour (which may be a system colour).
struct TFontVokCuloriColoana {
    QString Name = QStringLiteral("Arial");
    int Size = 9;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    TColor Color = clWindowText;

    QFont ToQFont() const;
    friend bool operator==(const TFontVokCuloriColoana&, const TFontVokCuloriColoana&) = default;
};

// Supplies a cell's text directly, in place of the value events.
using TVokCitesteText = std::function<void(TVokVirtualGridLine* Obj, QString& CellText)>;
// Decides whether the popup editor opens; FolosesteEditorStandard starts false.
using TVokApeleazaEditor = std::function<void(TVokVirtualGridLine* Obj, bool& FolosesteEditorStandard)>;

// One style of a column's body cells.
class TVokCuloriColoana {
public:
    TColor CuloareBackgroundNormal() const { return m_bkNormal; }
    void SetCuloareBackgroundNormal(TColor value);
    TColor CuloareBackgroundSelectat() const { return m_bkSelectat; }
    void SetCuloareBackgroundSelectat(TColor value);
    const TFontVokCuloriColoana& FontNormal() const { return m_fontNormal; }
    void SetFontNormal(const TFontVokCuloriColoana& value);
    const TFontVokCuloriColoana& FontSelectat() const { return m_fontSelectat; }
    void SetFontSelectat(const TFontVokCuloriColoana& value);
    Qt::AlignmentFlag Aliniere() const { return m_aliniere; }
    void SetAliniere(Qt::AlignmentFlag value); // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter
    bool Activ() const { return m_activ; }
    void SetActiv(bool value);

    void Assign(const TVokCuloriColoana& other);

private:
    friend class TVokVirtualGridColumn;
    void Changed();

    TVokVirtualGridColumn* m_column = nullptr;
    TColor m_bkNormal = clWindow;
    TColor m_bkSelectat = clHighlight;
    TFontVokCuloriColoana m_fontNormal;
    TFontVokCuloriColoana m_fontSelectat{.Color = clHighlightText};
    Qt::AlignmentFlag m_aliniere = Qt::AlignLeft;
    bool m_activ = false;
};

// What the graphic printout keeps per column while it lays a page out; the column owns it.
class TVokColumnPrintInfo {
public:
    virtual ~TVokColumnPrintInfo() = default;
};

class TVokVirtualGridColumn {
public:
    explicit TVokVirtualGridColumn(TVokVirtualGridColumns* collection);
    TVokVirtualGridColumn(const TVokVirtualGridColumn&) = delete;
    TVokVirtualGridColumn& operator=(const TVokVirtualGridColumn&) = delete;

    TVokVirtualGridColumns* Collection() const { return m_collection; }
    TVokVirtualGrid* Grid() const;
    int Index() const;

    TVokTipDeDateColoana TipDeDate() const { return m_tip; }
    void SetTipDeDate(TVokTipDeDateColoana value);
    const QString& NumeColoana() const { return m_nume; }
    void SetNumeColoana(const QString& value);
    const QString& Umbrela1() const { return m_umbrela[0]; }
    void SetUmbrela1(const QString& value);
    const QString& Umbrela2() const { return m_umbrela[1]; }
    void SetUmbrela2(const QString& value);
    TColor CuloareHeader() const { return m_culoareHeader; }
    void SetCuloareHeader(TColor value);
    Qt::AlignmentFlag AliniereTextInHeader() const { return m_aliniereHeader; }
    void SetAliniereTextInHeader(Qt::AlignmentFlag value);
    const TFontVokCuloriColoana& FontUmbrela1() const { return m_fontUmbrela[0]; }
    void SetFontUmbrela1(const TFontVokCuloriColoana& value);
    const TFontVokCuloriColoana& FontUmbrela2() const { return m_fontUmbrela[1]; }
    void SetFontUmbrela2(const TFontVokCuloriColoana& value);
    TColor CuloareUmbrela1() const { return m_culoareUmbrela[0]; }
    void SetCuloareUmbrela1(TColor value);
    TColor CuloareUmbrela2() const { return m_culoareUmbrela[1]; }
    void SetCuloareUmbrela2(TColor value);
    // Band 1 or 2 by number (for the painting of both bands alike).
    const QString& Umbrela(int band) const { return m_umbrela[static_cast<size_t>(band - 1)]; }
    const TFontVokCuloriColoana& FontUmbrela(int band) const { return m_fontUmbrela[static_cast<size_t>(band - 1)]; }
    TColor CuloareUmbrela(int band) const { return m_culoareUmbrela[static_cast<size_t>(band - 1)]; }

    // Style n (1..10); another n throws std::runtime_error "Sunt definite stiluri de la 1 la 10".
    // Stil(1) starts active, the others inactive.
    TVokCuloriColoana& Stil(int n);
    const TVokCuloriColoana& Stil(int n) const;

    int Width() const { return m_width; }
    void SetWidth(int value);
    bool AllowMultiLineGridPrint = false;

    const TVokCitesteText& OnGetText() const { return m_onGetText; }
    void SetOnGetText(TVokCitesteText value);
    TVokApeleazaEditor OnApeleazaEditor;

    std::unique_ptr<TVokColumnPrintInfo> InfoTiparire;

    // The text of this column's cell for a line: OnGetText when assigned; otherwise the value
    // from the grid's OnGetCellValue formatted by its kind ("!NoData!" without a value event),
    // passed through the grid's OnCustomText. Throws "Nepotrivire de date cand citesc coloana "
    // + NumeColoana for a value of another kind than TipDeDate (unless that is atAuto or atAsk),
    // and "Bug! Nu stiu citi tipul de date!" for a handler that set no value.
    QString CellText(TVokVirtualGridLine* line) const;
    // The longest CellText over all lines, in characters; 0 without lines.
    int MaxTextLength() const;

    // Copies every property but InfoTiparire.
    void Assign(const TVokVirtualGridColumn& other);

private:
    friend class TVokCuloriColoana;
    void Changed();

    TVokVirtualGridColumns* m_collection;
    TVokTipDeDateColoana m_tip = atString;
    QString m_nume;
    std::array<QString, 2> m_umbrela;
    TColor m_culoareHeader{0xDCFAF3};
    Qt::AlignmentFlag m_aliniereHeader = Qt::AlignHCenter;
    std::array<TFontVokCuloriColoana, 2> m_fontUmbrela;
    std::array<TColor, 2> m_culoareUmbrela{clNone, clNone};
    std::array<TVokCuloriColoana, 10> m_stiluri;
    int m_width = 128;
    TVokCitesteText m_onGetText;
};

// The grid's owned collection of columns. Adding or removing a column lays the grid out at
// once (unless an update is open) and once more when the posted layout message is served.
class TVokVirtualGridColumns {
public:
    explicit TVokVirtualGridColumns(TVokVirtualGrid* grid = nullptr) : m_grid(grid) {}
    ~TVokVirtualGridColumns();
    TVokVirtualGridColumns(const TVokVirtualGridColumns&) = delete;
    TVokVirtualGridColumns& operator=(const TVokVirtualGridColumns&) = delete;

    TVokVirtualGrid* Grid() const { return m_grid; }

    TVokVirtualGridColumn* Add();
    void Delete(int index);
    void Clear();
    // Throws std::out_of_range "List index out of bounds (<index>)".
    TVokVirtualGridColumn* Items(int index) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    int IndexOf(const TVokVirtualGridColumn* column) const;

    // Replaces the columns by copies of other's.
    void Assign(const TVokVirtualGridColumns& other);

private:
    void CollectionChanged();

    TVokVirtualGrid* m_grid;
    std::vector<std::unique_ptr<TVokVirtualGridColumn>> m_items;
};

} // namespace kpv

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
    TColor CuloareBackgroundNormal() const { return BkNormal_; }
    void SetCuloareBackgroundNormal(TColor Value);
    TColor CuloareBackgroundSelectat() const { return BkSelectat_; }
    void SetCuloareBackgroundSelectat(TColor Value);
    const TFontVokCuloriColoana& FontNormal() const { return FontNormal_; }
    void SetFontNormal(const TFontVokCuloriColoana& Value);
    const TFontVokCuloriColoana& FontSelectat() const { return FontSelectat_; }
    void SetFontSelectat(const TFontVokCuloriColoana& Value);
    Qt::AlignmentFlag Aliniere() const { return Aliniere_; }
    void SetAliniere(Qt::AlignmentFlag Value); // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter
    bool Activ() const { return Activ_; }
    void SetActiv(bool Value);

    void Assign(const TVokCuloriColoana& Other);

private:
    friend class TVokVirtualGridColumn;
    void Changed();

    TVokVirtualGridColumn* Column_ = nullptr;
    TColor BkNormal_ = clWindow;
    TColor BkSelectat_ = clHighlight;
    TFontVokCuloriColoana FontNormal_;
    TFontVokCuloriColoana FontSelectat_{.Color = clHighlightText};
    Qt::AlignmentFlag Aliniere_ = Qt::AlignLeft;
    bool Activ_ = false;
};

// What the graphic printout keeps per column while it lays a page out; the column owns it.
class TVokColumnPrintInfo {
public:
    virtual ~TVokColumnPrintInfo() = default;
};

class TVokVirtualGridColumn {
public:
    explicit TVokVirtualGridColumn(TVokVirtualGridColumns* Collection);
    TVokVirtualGridColumn(const TVokVirtualGridColumn&) = delete;
    TVokVirtualGridColumn& operator=(const TVokVirtualGridColumn&) = delete;

    TVokVirtualGrid* Grid() const;
    int Index() const;

    TVokTipDeDateColoana TipDeDate() const { return Tip_; }
    void SetTipDeDate(TVokTipDeDateColoana Value);
    const QString& NumeColoana() const { return Nume_; }
    void SetNumeColoana(const QString& Value);
    const QString& Umbrela1() const { return Umbrela_[0]; }
    void SetUmbrela1(const QString& Value);
    const QString& Umbrela2() const { return Umbrela_[1]; }
    void SetUmbrela2(const QString& Value);
    TColor CuloareHeader() const { return CuloareHeader_; }
    void SetCuloareHeader(TColor Value);
    Qt::AlignmentFlag AliniereTextInHeader() const { return AliniereHeader_; }
    void SetAliniereTextInHeader(Qt::AlignmentFlag Value);
    const TFontVokCuloriColoana& FontUmbrela1() const { return FontUmbrela_[0]; }
    void SetFontUmbrela1(const TFontVokCuloriColoana& Value);
    const TFontVokCuloriColoana& FontUmbrela2() const { return FontUmbrela_[1]; }
    void SetFontUmbrela2(const TFontVokCuloriColoana& Value);
    TColor CuloareUmbrela1() const { return CuloareUmbrela_[0]; }
    void SetCuloareUmbrela1(TColor Value);
    TColor CuloareUmbrela2() const { return CuloareUmbrela_[1]; }
    void SetCuloareUmbrela2(TColor Value);
    // Band 1 or 2 by number (for the painting of both bands alike).
    const QString& Umbrela(int Band) const { return Umbrela_[static_cast<size_t>(Band - 1)]; }
    const TFontVokCuloriColoana& FontUmbrela(int Band) const { return FontUmbrela_[static_cast<size_t>(Band - 1)]; }
    TColor CuloareUmbrela(int Band) const { return CuloareUmbrela_[static_cast<size_t>(Band - 1)]; }

    // Style n (1..10); another n throws std::runtime_error "Sunt definite stiluri de la 1 la 10".
    // Stil(1) starts active, the others inactive.
    TVokCuloriColoana& Stil(int N);
    const TVokCuloriColoana& Stil(int N) const;

    int Width() const { return Width_; }
    void SetWidth(int Value);
    bool AllowMultiLineGridPrint = false;

    const TVokCitesteText& OnGetText() const { return OnGetText_; }
    void SetOnGetText(TVokCitesteText Value);
    TVokApeleazaEditor OnApeleazaEditor;

    std::unique_ptr<TVokColumnPrintInfo> InfoTiparire;

    // The text of this column's cell for a line: OnGetText when assigned; otherwise the value
    // from the grid's OnGetCellValue formatted by its kind ("!NoData!" without a value event),
    // passed through the grid's OnCustomText. Throws "Nepotrivire de date cand citesc coloana "
    // + NumeColoana for a value of another kind than TipDeDate (unless that is atAuto or atAsk),
    // and "Bug! Nu stiu citi tipul de date!" for a handler that set no value.
    QString CellText(TVokVirtualGridLine* Line) const;
    // The longest CellText over all lines, in characters; 0 without lines.
    int MaxTextLength() const;

    // Copies every property but InfoTiparire.
    void Assign(const TVokVirtualGridColumn& Other);

private:
    friend class TVokCuloriColoana;
    void Changed();

    TVokVirtualGridColumns* Collection_;
    TVokTipDeDateColoana Tip_ = atString;
    QString Nume_;
    std::array<QString, 2> Umbrela_;
    TColor CuloareHeader_{0xDCFAF3};
    Qt::AlignmentFlag AliniereHeader_ = Qt::AlignHCenter;
    std::array<TFontVokCuloriColoana, 2> FontUmbrela_;
    std::array<TColor, 2> CuloareUmbrela_{clNone, clNone};
    std::array<TVokCuloriColoana, 10> Stiluri_;
    int Width_ = 128;
    TVokCitesteText OnGetText_;
};

// The grid's owned collection of columns. Adding or removing a column lays the grid out at
// once (unless an update is open) and once more when the posted layout message is served.
class TVokVirtualGridColumns {
public:
    explicit TVokVirtualGridColumns(TVokVirtualGrid* Grid = nullptr) : Grid_(Grid) {}
    ~TVokVirtualGridColumns();
    TVokVirtualGridColumns(const TVokVirtualGridColumns&) = delete;
    TVokVirtualGridColumns& operator=(const TVokVirtualGridColumns&) = delete;

    TVokVirtualGrid* Grid() const { return Grid_; }

    TVokVirtualGridColumn* Add();
    void Delete(int Index);
    void Clear();
    // Throws std::out_of_range "List index out of bounds (<index>)".
    TVokVirtualGridColumn* Items(int Index) const;
    int Count() const { return static_cast<int>(Items_.size()); }
    int IndexOf(const TVokVirtualGridColumn* Column) const;

    // Replaces the columns by copies of other's.
    void Assign(const TVokVirtualGridColumns& Other);

private:
    void CollectionChanged();

    TVokVirtualGrid* Grid_;
    std::vector<std::unique_ptr<TVokVirtualGridColumn>> Items_;
};

} // namespace kpv

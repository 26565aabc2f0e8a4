#pragma once
// The grid of every table on screen and in print. It holds column definitions, one line
// object per body row and the texts of a printout, and no cell data: it asks its owner for
// every value through the events below each time it needs one (painting, printing, keys).
//
// Row 0 is the header; grid row r >= 1 shows line r - 1; grid column c shows column c.
// The grid keeps its columns, lines, layout, hover and the keys that open the popup editor;
// it hands the painting of a cell to TVokCellPainter and the editing to TVokGridEditing
// (which shows TVokVGridEditorForm). The core below it (TVokCustomGrid) keeps the geometry,
// navigation and the walk over the cells to paint.
//
// Errors (std::runtime_error): "EndUpdate fara BeginUpdate", and those of the columns, lines
// and value holder. Raised while painting or handling a key they reach the process-wide
// exception handler (VokEventGuard.h); the grid stays usable.
// Main thread only; the hover tick thread only posts the tick event to the grid.
#include "ui/controls/grid/TVokCustomGrid.h"
#include "ui/controls/grid/TVokVirtualGridColumn.h"
#include "ui/controls/grid/TVokVirtualGridLine.h"

#include <QFlags>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kpv {

class TVokGridEditing;
class TVokTickTackThread;

enum TVokGridOption {
    goSelectezLinia = 0x1,           // whole-line focus and hover
    goNuAfisezLiniiVerticale = 0x2,  // no vertical lines in body rows
    goNuAfisezLiniiOrizontale = 0x4, // no horizontal lines, except in the first column's header cell
};
Q_DECLARE_FLAGS(TVokGridOptions, TVokGridOption)

// Value events; Coloana is always the index of a column in Coloane.
using TVokCitesteValoareGrid = std::function<void(TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V)>;
using TVokStabilesteValoareGrid = std::function<void(TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V)>;
using TVokVGridPotEdita = std::function<void(TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita)>;
using TVokVGridFormatCell =
    std::function<void(TVokVirtualGridLine* Obj, int Coloana, TColor& BkColor, TFontVokCuloriColoana& Font)>;
using TVokGenText = std::function<void(TVokVirtualGridLine* Obj, const TVokValoareDate& V, int Coloana, QString& Text)>;

// One hovered cell; Intensitate is 10 while the mouse is on it and falls by 2 a tick after.
struct TVokCelulaGrid {
    int Coloana = 0;
    int Rand = 0;
    int Intensitate = 10;
};
// The hovered cells in the order they were first hovered.
using TVokListaCeluleGrid = std::vector<TVokCelulaGrid>;

class TVokVirtualGrid;
// The program's grid print procedure (in its services), stored by the printing subsystem
// at start; empty until then.
std::function<void(TVokVirtualGrid& Grid)>& GridPrintHook();

class TVokVirtualGrid : public TVokCustomDrawGrid {
    Q_OBJECT
public:
    explicit TVokVirtualGrid(QWidget* Parent = nullptr);
    ~TVokVirtualGrid() override;

    TVokVirtualGridColumns& Coloane() { return Coloane_; }
    const TVokVirtualGridColumns& Coloane() const { return Coloane_; }
    void SetColoane(const TVokVirtualGridColumns& Value); // copies the columns
    TVokVirtualGridList& Linii() { return Linii_; }
    const TVokVirtualGridList& Linii() const { return Linii_; }

    // Height of row 0 in pixels, never scaled (default 48).
    int HeaderHeight() const;
    void SetHeaderHeight(int Value);
    // Wanted fixed columns (default 1); the layout gives fewer when there are not enough columns.
    int NrColoaneFixe() const { return NrColoaneFixe_; }
    void SetNrColoaneFixe(int Value);
    TVokGridOptions Optiuni() const { return Optiuni_; }
    void SetOptiuni(TVokGridOptions Value); // shown from the next paint

    // Texts and orientation of a printout; the grid only keeps them.
    QString TitluMare = QStringLiteral("TITLUL MARE");
    QString TitluMic = QStringLiteral("TITLUL MIC");
    QString TitluDreaptaSus;
    QString AntetLinia1 = QStringLiteral("Linia #1 din antet");
    QString AntetLinia2 = QStringLiteral("Linia #2 din antet");
    QString AntetLinia3 = QStringLiteral("Linia #3 din antet");
    QString InfoSemnaturi_func1, InfoSemnaturi_func2, InfoSemnaturi_func3;
    QString InfoSemnaturi_nume1, InfoSemnaturi_nume2, InfoSemnaturi_nume3;
    bool PrintPortrait = false;

    // OnGetCellValue fills a new holder (kind atAuto) with a setter; OnSetCellValue receives
    // the edited value once after the popup editor closed with OK; OnPotEdita may refuse the
    // editor (PotEdita starts true); OnFormatCell may change an unselected body cell's
    // background and font; OnCustomText may replace a formatted cell text.
    TVokCitesteValoareGrid OnGetCellValue;
    TVokStabilesteValoareGrid OnSetCellValue;
    TVokVGridPotEdita OnPotEdita;
    TVokVGridFormatCell OnFormatCell;
    TVokGenText OnCustomText;

    void BeginUpdate();
    // Throws "EndUpdate fara BeginUpdate" without an open update; the last one lays out.
    void EndUpdate();
    // Sets counts, fixed counts, column widths and row heights from the columns and lines
    // (widths and heights through the large-font ScaleSize), then repaints.
    void UpdateLayout();

    // False without OnGetCellValue; otherwise raises it and returns true.
    bool GetCellValue(TVokVirtualGridLine* Line, int Coloana, TVokValoareDate& V);
    void SetCellValue(TVokVirtualGridLine* Line, int Coloana, const TVokValoareDate& V);

    // Prints through GridPrintHook(); nothing when it is not set.
    void Print();

    // The look of a body cell: style (the line's Stil down to 2, the first active; else
    // Stil1), background and font by selection, the line's colour and font overrides, the
    // text and the alignment; with RaiseFormat, OnFormatCell with Column's index.
    void CellAppearance(TFontVokCuloriColoana& Font, TColor& PenColor, TColor& BkColor, TVokVirtualGridLine* Line,
                        TVokVirtualGridColumn* Column, QString& Text, Qt::AlignmentFlag& Align, TVokGridDrawState State,
                        bool RaiseFormat);
    // colour with the hover tint of the cell (ACol, ARow); unchanged for a cell not hovered.
    TColor HoverColor(int ACol, int ARow, TColor Colour) const;
    // Marks a scrollable body cell as under the mouse (full intensity) and repaints it.
    void SetHover(int ACol, int ARow);
    const TVokListaCeluleGrid& CeluleHover() const { return Hover_; }
    // True once a hover started the tick thread and until the grid goes.
    bool TickActiv() const;

    // Opens the popup editor over the cell (ACol, ARow) of Line with V's current value and
    // returns when it closed; TypedText is the key that started it ("" for Enter). On OK the
    // value goes back through SetCellValue and the grid repaints; a refused value is thrown
    // from here. Keys that reach the grid while the editor is open go on to the editor.
    virtual void EditCell(int ACol, int ARow, const QString& TypedText, TVokVirtualGridLine* Line, TVokValoareDate& V);

    void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) override;

protected:
    void DrawCell(int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) override;
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString& Text) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) override;
    bool event(QEvent* Event) override;
    // The tooltip of a body cell whose text does not fit (an amount shown as '#'): its whole text.
    bool viewportEvent(QEvent* Event) override;
    // The hover tick: fades every hovered cell the mouse is no longer on.
    void WMTickTack();

private:
    friend class TVokVirtualGridColumns;
    friend class TVokVirtualGridList;
    friend class TVokVirtualGridColumn;
    void ColumnsChanged();
    bool BeingDestroyed() const { return Destroying_; }

    TVokVirtualGridColumns Coloane_{this};
    TVokVirtualGridList Linii_{this};
    int NrColoaneFixe_ = 1;
    TVokGridOptions Optiuni_;
    int UpdateCount_ = 0;
    bool Destroying_ = false;
    TVokListaCeluleGrid Hover_;
    std::unique_ptr<TVokTickTackThread> Tick_;
    std::unique_ptr<TVokGridEditing> Editing_;
};

} // namespace kpv

Q_DECLARE_OPERATORS_FOR_FLAGS(kpv::TVokGridOptions)

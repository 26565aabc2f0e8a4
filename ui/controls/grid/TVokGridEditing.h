#pragma once
// The virtual grid's editing through the popup editor (TVokVGridEditorForm): whether the
// focused cell opens it (its value and the owner's OnPotEdita), the editor laid over the
// cell with the cell's value and the key that started it, and the value written back
// through the grid's SetCellValue when it closes with OK. While it is open, the keys that
// reach the grid go on to it. Main thread only.
#include <QPointer>
#include <QString>

class QKeyEvent;

namespace kpv {

class TVokVGridEditorForm;
class TVokValoareDate;
class TVokVirtualGrid;
class TVokVirtualGridLine;

class TVokGridEditing {
public:
    explicit TVokGridEditing(TVokVirtualGrid& Grid) : Grid_(Grid) {}

    // Opens the editor (the grid's EditCell) over the focused body cell when its value
    // event gives a value and the owner allows it; true when it was allowed.
    bool OpenFocused(const QString& TypedText);
    // The work of TVokVirtualGrid::EditCell: returns when the editor closed; a value the
    // owner refused is thrown from here.
    void Edit(int ACol, int ARow, const QString& TypedText, TVokVirtualGridLine* Line, TVokValoareDate& V);
    // True when an open editor took the key event.
    bool Forward(QKeyEvent* Event);

private:
    TVokVirtualGrid& Grid_;
    QPointer<TVokVGridEditorForm> Editor_;
};

} // namespace kpv

#pragma once
// One body row of a virtual grid and the owning list of them. A grid's owner derives its
// own line class to carry its data per line; the grid reads only the look fields below.
#include "core/documents/Colors.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kpv {

class TVokVirtualGrid;
class TVokVirtualGridList;

class TVokVirtualGridLine {
public:
    explicit TVokVirtualGridLine(TVokVirtualGridList* Lista) : Lista_(Lista) {}
    virtual ~TVokVirtualGridLine() = default;
    TVokVirtualGridLine(const TVokVirtualGridLine&) = delete;
    TVokVirtualGridLine& operator=(const TVokVirtualGridLine&) = delete;

    TVokVirtualGridList* Lista() const { return Lista_; }

    // Style number 1..10 of the line's cells; another number throws std::runtime_error
    // "Stil trebuie sa fie de la 1 la 10".
    int Stil() const { return Stil_; }
    void SetStil(int Value);

    TColor CuloareBackground = clNone; // background of the line's unselected cells, clNone: the style's
    TColor CuloareFont = clNone;       // font colour of the line's unselected cells, clNone: the style's
    // Bit 0 bold on, 1 bold off, 2 italic on, 3 italic off, 4..7 size 6, 8, 10, 11 points.
    uint8_t FlagsFont = 0;
    uint8_t Inaltime = 0; // own height in pixels before scaling; 0: the grid's default

private:
    TVokVirtualGridList* Lista_;
    int Stil_ = 1;
};

// Owns the lines of one grid; every change lays the grid out (inside BeginUpdate/EndUpdate).
class TVokVirtualGridList {
public:
    explicit TVokVirtualGridList(TVokVirtualGrid* Grid) : Grid_(Grid) {}
    ~TVokVirtualGridList();

    TVokVirtualGrid* Grid() const { return Grid_; }

    TVokVirtualGridLine* Add(std::unique_ptr<TVokVirtualGridLine> Line);
    // Creates a line of class L with this list and args, and appends it.
    template <class L = TVokVirtualGridLine, class... Args>
    L* AddNew(Args&&... args) {
        auto line = std::make_unique<L>(this, std::forward<Args>(args)...);
        L* raw = line.get();
        Add(std::move(line));
        return raw;
    }
    void Clear();
    // Throws std::out_of_range "List index out of bounds (<index>)".
    TVokVirtualGridLine* Items(int Index) const;
    int Count() const { return static_cast<int>(Lines_.size()); }

private:
    TVokVirtualGrid* Grid_;
    std::vector<std::unique_ptr<TVokVirtualGridLine>> Lines_;
};

} // namespace kpv

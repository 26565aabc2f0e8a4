#pragma once
// A drawable object of a continuous-paper page and the owning list of a page's objects.
// Objects are measured when they are made and drawn once per sheet, shifted left by the
// sheet's horizontal offset; an object wholly left of the offset draws nothing.
#include "print/continuous/IPrinterCanvas.h"

#include <memory>
#include <vector>

namespace kpv {

class PrinterObject {
public:
    virtual ~PrinterObject() = default;
    virtual void Draw(IPrinterCanvas& Canvas, int Offset) = 0;
    virtual int Left() const = 0;
    virtual int Width() const = 0;
    // Moves every vertical position of the object down by d pixels.
    virtual void MoveDown(int D) = 0;
};

class PrinterObjectList {
public:
    template <class T>
    T* Add(std::unique_ptr<T> Object) {
        T* Raw = Object.get();
        Items_.push_back(std::move(Object));
        return Raw;
    }
    PrinterObject* Items(int Index) const { return Items_.at(static_cast<size_t>(Index)).get(); }
    int Count() const { return static_cast<int>(Items_.size()); }

private:
    std::vector<std::unique_ptr<PrinterObject>> Items_;
};

} // namespace kpv

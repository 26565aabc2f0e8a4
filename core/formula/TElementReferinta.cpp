#include "core/formula/TElementReferinta.h"

TPointerCelula& TSerieSuma::Adauga(std::unique_ptr<TPointerCelula> Termen)
{
    Termeni_.push_back(std::move(Termen));
    return *Termeni_.back();
}

std::unique_ptr<TPointerCelula> TSerieSuma::Extrage(int Index)
{
    auto& Loc = Termeni_.at(static_cast<std::size_t>(Index));
    std::unique_ptr<TPointerCelula> Termen = std::move(Loc);
    Termeni_.erase(Termeni_.begin() + Index);
    return Termen;
}

/*
 * Gives elements a readable class name and moves signed cells into and out of a sum run that owns
 * them.
 */
#include "core/formula/TElementReferinta.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>
#include <typeinfo>

namespace kpv {

std::string NumeClasa(const TElementReferinta& Element) {
    const char* Intern = typeid(Element).name();
    int Stare = 0;
    // The demangled text is allocated with malloc, hence std::free as deleter; if demangling
    // fails, the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> Nume(abi::__cxa_demangle(Intern, nullptr, nullptr, &Stare), std::free);
    std::string_view Text = Stare == 0 && Nume ? Nume.get() : Intern;
    constexpr std::string_view Spatiu = "kpv::";
    if (Text.substr(0, Spatiu.size()) == Spatiu)
        Text.remove_prefix(Spatiu.size());
    return std::string(Text);
}

TPointerCelula& TSerieSuma::Adauga(std::unique_ptr<TPointerCelula> Termen) {
    Termeni_.push_back(std::move(Termen));
    return *Termeni_.back();
}

std::unique_ptr<TPointerCelula> TSerieSuma::Extrage(int Index) {
    // at() throws before anything changes; a negative Index becomes a huge one and is refused too.
    auto& Loc = Termeni_.at(static_cast<std::size_t>(Index));
    std::unique_ptr<TPointerCelula> Termen = std::move(Loc);
    Termeni_.erase(Termeni_.begin() + Index);
    return Termen;
}

} // namespace kpv

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TExpresie;
class TExpresieDataRef;

// Owning list of expression nodes (the arguments of a call).
using TListaExpresii = std::vector<std::unique_ptr<TExpresie>>;
// The data-reference nodes of a tree, in text order; the tree owns them.
using TListaExpresiiRef = std::vector<TExpresieDataRef*>;

enum class TTipExpresie {
    Constanta,     // TExpresieConstanta
    ConstantaText, // TExpresieConstantaText
    UniOp,         // TExpresieUniOp
    BiOp,          // TExpresieBiOp
    DataRef,       // TExpresieDataRef
    ApelFunc       // TExpresieApelFunc
};

// A node of a parsed formula. Every node owns its sub-nodes; the tree is only
// a stepping stone between the text and the compiled cells.
class TExpresie {
public:
    virtual ~TExpresie() = default;
    TExpresie(const TExpresie&) = delete;
    TExpresie& operator=(const TExpresie&) = delete;

    virtual TTipExpresie Tip() const = 0;

    // The node written back as formula text; parsing it again gives the same tree
    // (within the parser's nesting limit).
    virtual std::string Tipareste() const = 0;

    // Appends the data-reference nodes of this subtree, left before right.
    virtual void ColecteazaReferinte(TListaExpresiiRef& Lista) = 0;

    // Number of nesting levels of this subtree: 1 for a leaf; a chain of "+" and "-"
    // takes one level however many terms it has.
    int Adancime() const { return Adancime_; }

protected:
    explicit TExpresie(int Adancime) : Adancime_(Adancime) {}

private:
    int Adancime_;
};

} // namespace kpv

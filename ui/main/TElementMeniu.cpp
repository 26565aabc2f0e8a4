/*
 * Keeps a menu as a tree in which an item owns its children and they point back to it. Adauga and
 * Insereaza hand an item over to the tree, Cauta finds a direct child by caption, and ScoateCuTag
 * takes items out at any depth and gives them to the caller.
 */
#include "ui/main/TElementMeniu.h"

#include "core/containers/IndexLista.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kpv {

TElementMeniu::TElementMeniu(QString Caption, int IndexImagine, int Tag, TClick OnClick)
    : Caption(std::move(Caption)), IndexImagine(IndexImagine), Tag(Tag), OnClick(std::move(OnClick)) {}

TElementMeniu::~TElementMeniu() = default;

TElementMeniu& TElementMeniu::Element(int Index) const {
    VerificaIndexLista(Index, Count());
    return *Copii_[static_cast<std::size_t>(Index)];
}

TElementMeniu& TElementMeniu::Adauga(std::unique_ptr<TElementMeniu> Element) {
    return Insereaza(Count(), std::move(Element));
}

TElementMeniu& TElementMeniu::Insereaza(int Index, std::unique_ptr<TElementMeniu> Element) {
    // Positions out of range are brought in, not refused: with 3 children, -1 inserts at 0 and 9
    // at the end.
    Index = std::clamp(Index, 0, Count());
    // Must come before the move, which leaves Element null.
    Element->Parinte_ = this;
    return **Copii_.insert(Copii_.begin() + Index, std::move(Element));
}

TElementMeniu* TElementMeniu::Cauta(QStringView Text) const {
    if (Text == u"-")
        return nullptr;
    // A large menu build looks up thousands of paths, mostly among captions of other
    // lengths. A comparison without regard to case keeps the length, so only a caption as
    // long as the text, or a longer one with '&' in it, can match.
    for (auto It = Copii_.rbegin(); It != Copii_.rend(); ++It) {
        // Going backwards, the last of several equal captions is found. "&Fisier" has 7 characters
        // and "Fisier" 6, so it takes the second branch and matches once '&' is removed. A caption
        // as long as the text but holding '&' would be shorter without it, so it is refused.
        const QString& Caption = (*It)->Caption;
        const bool Gasit = Caption.size() == Text.size()
                               ? !Caption.contains(QLatin1Char('&')) &&
                                     QStringView(Caption).compare(Text, Qt::CaseInsensitive) == 0
                               : Caption.size() > Text.size() && Caption.contains(QLatin1Char('&')) &&
                                     FaraAmpersand(Caption).compare(Text, Qt::CaseInsensitive) == 0;
        if (Gasit)
            return It->get();
    }
    return nullptr;
}

void TElementMeniu::ScoateCuTag(int TagCautat, std::vector<std::unique_ptr<TElementMeniu>>& Scoase) {
    // Backwards, so that erasing does not shift the children still to visit. A matching item
    // leaves with its whole subtree, unsearched: for tags 5, 2, 5 and a search for 5, index 2 goes
    // out first, then index 0.
    for (int I = Count() - 1; I >= 0; --I) {
        auto& Copil = Copii_[static_cast<std::size_t>(I)];
        if (Copil->Tag == TagCautat) {
            Copil->Parinte_ = nullptr;
            Scoase.push_back(std::move(Copil));
            Copii_.erase(Copii_.begin() + I);
        } else {
            Copil->ScoateCuTag(TagCautat, Scoase);
        }
    }
}

QString TElementMeniu::FaraAmpersand(const QString& Text) {
    QString Rezultat = Text;
    Rezultat.remove(QLatin1Char('&'));
    return Rezultat;
}

} // namespace kpv

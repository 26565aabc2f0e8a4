#pragma once
// One item of the main window's menu model: a caption, a picture index, a Tag and a click
// action, with its children in order. The menu bar is drawn from this model; the model
// knows nothing of widgets.
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace kpv {

class TElementMeniu {
public:
    using TClick = std::function<void(QObject* Sender)>;

    explicit TElementMeniu(QString Caption, int IndexImagine = -1, int Tag = 0, TClick OnClick = {});
    ~TElementMeniu();
    TElementMeniu(const TElementMeniu&) = delete;
    TElementMeniu& operator=(const TElementMeniu&) = delete;

    QString Caption;
    int IndexImagine;
    int Tag;
    bool Visible = true;
    // Empty for a submenu, a separator or a command that does nothing.
    TClick OnClick;

    bool EsteSeparator() const { return Caption == QLatin1String("-"); }

    TElementMeniu* Parinte() const { return Parinte_; }
    int Count() const { return static_cast<int>(Copii_.size()); }
    // std::out_of_range outside the children.
    TElementMeniu& Element(int Index) const;

    TElementMeniu& Adauga(std::unique_ptr<TElementMeniu> Element);
    // Index is clamped to 0..Count().
    TElementMeniu& Insereaza(int Index, std::unique_ptr<TElementMeniu> Element);

    // The last child whose caption, without '&', equals Text without regard to case; a
    // separator ("-") is never found. Null when none matches.
    TElementMeniu* Cauta(QStringView Text) const;

    // Takes every descendant whose Tag is Tag out of the tree (with its own children) and
    // appends it to Scoase, the most recently added first at each level.
    void ScoateCuTag(int Tag, std::vector<std::unique_ptr<TElementMeniu>>& Scoase);

    // The caption with every '&' removed.
    static QString FaraAmpersand(const QString& Text);

private:
    TElementMeniu* Parinte_ = nullptr;
    std::vector<std::unique_ptr<TElementMeniu>> Copii_;
};

} // namespace kpv

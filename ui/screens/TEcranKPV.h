#pragma once
// The base of every screen shown in the main window's screen area. The main window
// keeps each unit's current screen (Permanent) and a cache of hidden screens, each
// with its remaining life; before a screen enters the cache it is told to drop the
// cells it holds, so that nothing in the cache points into the data bank.
#include <QWidget>

#include <cstdint>
#include <vector>

namespace kpv {

class TUnitate;

class TEcranKPV : public QWidget {
    Q_OBJECT

public:
    explicit TEcranKPV(QWidget* Parinte = nullptr);
    ~TEcranKPV() override;

    // Drops every cell the screen holds; nothing to drop here.
    virtual void DezlegaCelulele();
    // Gives the keyboard focus to where the user types on this screen, once it is shown;
    // a screen with nothing to type leaves the focus where it is.
    virtual void PrimesteFocusul();

    // The unit shown; not owned, null for a screen of all units.
    TUnitate* Unitate = nullptr;
    // The screen is a unit's current screen and stays when hidden.
    bool Permanent = false;
    // Remaining life of a hidden screen in the main window's cache.
    std::int32_t ViataInCache = 0;
};

// Screens in order, not owned: whoever frees a screen takes it out first.
class TListaEcrane {
public:
    int Count() const { return static_cast<int>(Ecrane_.size()); }
    // std::out_of_range outside the list.
    TEcranKPV* Ecran(int Index) const;
    // -1 when the screen is not in the list.
    int IndexDe(const TEcranKPV* Ecran) const;

    void Adauga(TEcranKPV* Ecran);
    // std::out_of_range outside the list.
    void Sterge(int Index);
    void Goleste() { Ecrane_.clear(); }

private:
    std::vector<TEcranKPV*> Ecrane_;
};

} // namespace kpv

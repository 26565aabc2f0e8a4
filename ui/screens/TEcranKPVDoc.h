#pragma once
// The screen on which one statement table of one unit is seen and edited: a grid whose
// amount and check cells are bound to live cells of the data bank.
#include "ui/screens/TEcranKPV.h"

#include <memory>

class TDXBLink;
class TTabelGUI;

class TEcranKPVDoc : public TEcranKPV {
    Q_OBJECT

public:
    explicit TEcranKPVDoc(QWidget* Parinte = nullptr);
    ~TEcranKPVDoc() override;

    // Builds the screen from the layout, once, right after creation. The screen takes
    // the link; the layout stays the caller's (nothing of it is kept).
    void IncarcaTabel(const TTabelGUI& Definitie, std::unique_ptr<TDXBLink> Link);

    void DezlegaCelulele() override;

private:
    std::unique_ptr<TDXBLink> Link_;
};

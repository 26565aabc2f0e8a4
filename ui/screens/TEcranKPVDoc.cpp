#include "ui/screens/TEcranKPVDoc.h"

#include "core/doclink/TDXBLink.h"

TEcranKPVDoc::TEcranKPVDoc(QWidget* Parinte) : TEcranKPV(Parinte) {}

TEcranKPVDoc::~TEcranKPVDoc() = default;

void TEcranKPVDoc::IncarcaTabel(const TTabelGUI& Definitie, std::unique_ptr<TDXBLink> Link) {
    Link_ = std::move(Link);
}

void TEcranKPVDoc::DezlegaCelulele() {}

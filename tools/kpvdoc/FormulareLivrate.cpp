/*
 * Pairs each layout that prints on a form picture with the bare file name of that picture. The
 * entries only point at the layouts, which remain with the configurators.
 */
#include "tools/kpvdoc/FormulareLivrate.h"

#include "config/budget/TPerSursaDeFinantare.h"

#include <filesystem>

namespace kpv {

TFormulareLivrate::TFormulareLivrate() {
    // The local budget ("02") is the source whose screens carry the budget forms.
    const TPerSursaDeFinantare& Local = Buget_.PerSursa("02");
    // The cast gives the braced list a single element type; filename() drops the folders.
    for (const TTabelGUI* Gui :
         {static_cast<const TTabelGUI*>(&Balanta_.GuiBilant()), &Balanta_.GuiAnexa40b(), &Balanta_.GuiAnexa14b(),
          &Local.EcranCRP, &Local.EcranPR, &Local.EcranSVC, &Local.EcranVenituri})
        Formulare_.push_back({std::filesystem::path(Gui->FisierPoza).filename().string(), Gui});
}

void TFormulareLivrate::Configureaza(TBancaDeDate& Banca, TUnitate& Unitate) {
    Balanta_.ConfigureazaUnitate(Banca, Unitate);
    Buget_.ConfigureazaUnitate(Banca, Unitate);
}

} // namespace kpv

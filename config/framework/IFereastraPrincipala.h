#pragma once
// What the configurators' menu commands ask of the main window: open a table screen,
// run one of the window's own commands, or show a dialog that lives with the widgets.
// The main window implements it; until then (and in tests) a fake records the calls.
#include "core/interaction/DialogService.h"

#include <memory>
#include <string>

namespace kpv {

class TDXBLink;
class TTabelGUI;
class TUnitate;
class TClasificatiiBuget;

class IFereastraPrincipala {
public:
    virtual ~IFereastraPrincipala() = default;

    // Creates and shows a table screen for the layout and unit (null: all units);
    // the screen takes the link. The layout stays the caller's.
    virtual void OpenTableScreen(const TTabelGUI& Definitie, TUnitate* Unitate, std::unique_ptr<TDXBLink> Link) = 0;

    // The window's own commands that configurators put into their menus.
    virtual void Rotunjestevalorile() = 0;      // rounding of the current unit
    virtual void ImportaBalantaDinFisier() = 0; // import of the accounting export
    virtual void RefreshUnitsAndMenus() = 0;

    // Dialogs of the widget layer, shown modally; each returns true on OK.
    virtual void ArataValidare() = 0;                  // validation form on the current unit
    virtual void ArataExportLOT() = 0;                 // LOT export dialog
    virtual bool EditeazaAntet(TUnitate& Unitate) = 0; // unit identity and header texts
    virtual bool AlegeClasificatieFunctionala(const TClasificatiiBuget& Clasificari, std::string& Sursa,
                                              std::string& Cod) = 0;
    virtual kpv::IDialogService& Mesaje() = 0; // message boxes and confirmations
};

// The main window of this process, or null while none exists (commands then do nothing).
IFereastraPrincipala* FereastraPrincipala();
void SetFereastraPrincipala(IFereastraPrincipala* Fereastra);

} // namespace kpv

#pragma once
// What LumoKPV is made of: its configurators, printers, transmissions and dialogs. The
// libraries know none of them by name; main plugs them in here.
namespace kpv {

class TLumoKPVMain;
class TResurseCoBrand;

// Before the profile is read and the main window is made; needs the application object.
void CableazaLumoKPV();

// The commands that need the profile or the main window: the e-mail transmissions, the
// version check and the LOT export.
void CableazaFereastraLumoKPV(TLumoKPVMain& Fereastra, TResurseCoBrand& Profil);

} // namespace kpv

#pragma once
// What PreluareKPV is made of: its configurators and dialogs. The libraries know none of
// them by name; main plugs them in here.
namespace kpv {

// Before the main window is made; needs the application object.
void CableazaPreluareKPV();

} // namespace kpv

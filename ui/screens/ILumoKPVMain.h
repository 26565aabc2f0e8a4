#pragma once
// What a table screen asks of LumoKPV's main window. The main window implements it and
// registers itself; without one (tests of a lone screen) the screens ask nothing.

namespace kpv {

class ILumoKPVMain {
public:
    virtual ~ILumoKPVMain() = default;

    // Counts one stored value written from a screen; may save the statement.
    virtual void AutoSaveTick() = 0;
    // Stored values changed outside the screens' editors (rounding, an import, a command):
    // every table screen shows the values now in the bank.
    virtual void ValoriSchimbate() {}
};

// The main window of this process, or null while none exists.
ILumoKPVMain* LumoKPVMain();
void SetLumoKPVMain(ILumoKPVMain* Fereastra);

} // namespace kpv

#pragma once
// Continuous-paper printing of a grid, as the grid print dialog asks for it (its two
// "LUNG" formats). The dialog knows only this interface; the program installs the
// implementation at start.
#include <memory>

namespace kpv {
class TVokVirtualGrid;
}

namespace kpv {

class IPrintContinuous {
public:
    virtual ~IPrintContinuous() = default;
    // Prints Grid on continuous paper. Errors are exceptions carrying the user's text; they
    // reach the grid print dialog, which shows them, writes no remembered format and stays
    // open.
    virtual void PrintContinuous(TVokVirtualGrid& Grid) = 0;
};

// The installed implementation, owned by the process; nullptr until one is installed (the
// dialog then prints nothing for those formats). Installing nullptr removes it (tests).
// Main thread only.
void InstaleazaPrintContinuous(std::unique_ptr<IPrintContinuous> Implementation);
IPrintContinuous* GetPrintContinuous();

} // namespace kpv

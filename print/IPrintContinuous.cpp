#include "print/IPrintContinuous.h"

namespace kpv {
namespace {

std::unique_ptr<IPrintContinuous>& Installed() {
    static std::unique_ptr<IPrintContinuous> Implementation;
    return Implementation;
}

} // namespace

void InstallPrintContinuous(std::unique_ptr<IPrintContinuous> Implementation) {
    Installed() = std::move(Implementation);
}

IPrintContinuous* GetPrintContinuous() { return Installed().get(); }

} // namespace kpv

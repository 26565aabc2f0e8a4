/*
 * The owning pointer sits in a part of the Servicii() object; setter and getter share that one
 * slot, and installing a new implementation destroys the old one.
 */
#include "print/IPrintContinuous.h"

#include "core/servicii/TServicii.h"

namespace kpv {
namespace {

struct TTiparireContinua final : TServicii::TParte {
    std::unique_ptr<IPrintContinuous> Implementation;
};

std::unique_ptr<IPrintContinuous>& Installed() { return Servicii().Parte<TTiparireContinua>().Implementation; }

} // namespace

void InstaleazaPrintContinuous(std::unique_ptr<IPrintContinuous> Implementation) {
    Installed() = std::move(Implementation);
}

IPrintContinuous* GetPrintContinuous() { return Installed().get(); }

} // namespace kpv

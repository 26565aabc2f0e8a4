/*
 * Sets this edition's default statement name and update folder; the other settings keep the base
 * class's defaults.
 */
#include "ui/profile/TResurseCoBrandTORVA.h"

namespace kpv {

TResurseCoBrandTORVA::TResurseCoBrandTORVA() {
    NumeFisierImplicit = "KPVDB";
    BazaUpdate = "https://www.brevok.ro/Fisiere/LumoKPV200601TORVA/";
}

std::unique_ptr<TResurseCoBrand> CreeazaResurseCoBrandTORVA() { return std::make_unique<TResurseCoBrandTORVA>(); }

} // namespace kpv

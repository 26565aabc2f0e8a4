#pragma once
// The layout of the program's list windows: a band of fixed height across the top, the
// list taking the rest of the height between side margins, a band across the bottom.
class QWidget;

namespace kpv {

// Lays Fereastra out so: Sus and Jos keep the height they set, Mijloc takes the rest with
// MargineLaterala pixels on each side; no margin around the window, no spacing.
void AsazaInBenzi(QWidget& Fereastra, QWidget* Sus, QWidget* Mijloc, int MargineLaterala, QWidget* Jos);

} // namespace kpv

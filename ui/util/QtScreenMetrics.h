#pragma once
// Hands the real screen's resolution and message font to the large-font scaling.

namespace kpv {

// Call once after the QApplication exists.
void InstaleazaQtScreenMetrics();

} // namespace kpv

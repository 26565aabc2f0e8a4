#pragma once
// A picture as a one-page bilevel TIFF file compressed with CCITT G4, at the given
// resolution: what the form pictures hold. Pixels darker than mid-grey are black.
// Throws std::runtime_error when libtiff refuses the page.
#include <QImage>

#include <vector>

namespace kpv {

std::vector<unsigned char> ScrieTIFFG4(const QImage& Imagine, int Dpi);

} // namespace kpv

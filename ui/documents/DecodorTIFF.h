#pragma once
// The page images of form pictures: one complete TIFF file in memory (uncompressed, LZW,
// PackBits, CCITT G3/G4, deflate or JPEG) decoded into an image of its first page.
#include <QImage>

#include <stdexcept>
#include <vector>

namespace kpv {

class EImagineTIFF : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Before anything is allocated for the page, its strips or tiles are checked against the
// file's bytes and against what its claimed size needs, and its size against a cap far
// above any page shipped: a small file that claims a huge page is refused at once.
// Errors: EImagineTIFF "Nu pot citi imaginea paginii: <reason>" for an empty, damaged or
// unsupported file, one whose data cannot fill its claimed size, or one whose page is too
// large to hold in memory.
QImage DecodeazaTIFF(const std::vector<unsigned char>& Octeti);

} // namespace kpv

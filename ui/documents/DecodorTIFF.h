#pragma once
// The page images of form pictures: one complete TIFF file in memory (uncompressed, LZW,
// PackBits, CCITT G3/G4, deflate or JPEG) decoded into an image of its first page.
#include <QImage>

#include <stdexcept>
#include <vector>

class EImagineTIFF : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Errors: EImagineTIFF "Nu pot citi imaginea paginii: <reason>" for an empty, damaged or
// unsupported file, or one whose page is too large to hold in memory.
QImage DecodeazaTIFF(const std::vector<unsigned char>& Octeti);

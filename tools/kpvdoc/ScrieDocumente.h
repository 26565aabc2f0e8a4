#pragma once
// Writes DXB variants and form pictures in every version the readers take. The writer
// follows the same records as the readers, so a few reader tests also spell files out
// byte by byte.
#include "core/documents/TDocumentFormatDXB.h"
#include "core/documents/TLumoDocFile.h"
#include "tools/kpvdoc/ScriitorDocument.h"

namespace kpv {

struct TVersiuniDXB {
    int Document = 2; // 1 or 2
    int Coloane = 3;  // column records: 1 to 3
    int Linii = 3;    // row records: 1 to 3
};

void ScrieFormat(TScriitorDocument& S, const TSpecificatiiFormatDXB& Format);
void ScrieDocumentDXB(TScriitorDocument& S, const TDocumentFormatDXB& Document, const TVersiuniDXB& Versiuni = {});
// Version 1 has no overlay fields.
void ScrieLumoDocFile(TScriitorDocument& S, const TLumoDocFile& Document, int Versiune = 2);

} // namespace kpv

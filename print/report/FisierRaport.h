#pragma once
// The report file: a report saved with QDataStream for the preview to load.
//
// Layout: the magic "KPVR", a format version (quint16, VersiuneFisierRaport), paper and
// orientation, the page count and each page's items, each item a one-byte kind and its
// fields; texts are UTF-8 and pictures PNG, both as a length and the bytes.
//
// Errors (std::runtime_error): "Fisierul raportului are o versiune mai noua (<n>)" for a
// version above this program's; "Fisierul raportului este deteriorat" for anything else the
// reader cannot take: a bad magic or value, a coordinate or a rectangle's far edge beyond
// a million layout pixels either way, a count or length beyond the bytes left, a
// picture that does not decode, trailing bytes. "Nu pot scrie fisierul raportului <name>"
// and "Nu pot citi fisierul raportului <name>" when the file cannot be opened or written.
#include "print/report/TRaport.h"

#include <QString>

class QIODevice;

namespace kpv {

inline constexpr quint16 VersiuneFisierRaport = 1;

void ScrieRaport(const TRaport& Raport, QIODevice& Dispozitiv);
TRaport CitesteRaport(QIODevice& Dispozitiv);

// Writes into an existing file (created beforehand, see TFisierRaportTemporar), truncating it.
void SalveazaRaport(const TRaport& Raport, const QString& NumeFisier);
TRaport IncarcaRaport(const QString& NumeFisier);

} // namespace kpv

#pragma once
// Prints chosen pages of a report on a printer of the print target: one job titled "Raport
// grafic", in the report's orientation, on A3 paper when asked (else A4); each page drawn
// over the whole printer page, a new printer page between two of them. The target prepares
// the print first (the PDF destination asks for its file; giving up there prints nothing).
// The job is ended on every way out.
//
// Errors (std::runtime_error): "Nu pot tipari pe imprimanta <name>" when the job cannot
// start ("Nu pot scrie fisierul <file>" for a file); those of the printer.
#include "print/report/TRaport.h"

#include <QString>

#include <vector>

namespace kpv {

inline constexpr const char* TitluLucrareTiparire = "Raport grafic";

// Pagini: indexes from 0, in the order to print; an empty list prints nothing.
void TiparesteRaport(const TRaport& Raport, const std::vector<int>& Pagini, const QString& Imprimanta, bool A3);

} // namespace kpv

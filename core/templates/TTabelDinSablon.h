#pragma once
// Table creation from a data template, as TUnitate::AdaugaTabelDinSablon states it.
#include <string>

namespace kpv {

class TSablonTabelDate;
class TUnitate;

class TTabelDinSablon {
public:
    static void Adauga(TUnitate& Unitate, const std::string& Id, const TSablonTabelDate& Sablon,
                       const std::string& Titlu);
};

} // namespace kpv

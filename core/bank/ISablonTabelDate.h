#pragma once
// What a data table reads of the template it was created from: the template's column
// and line codes and titles, in template order. Table templates implement it; a table
// keeps a pointer to its template without owning it (templates outlive the tables).
#include <string>

namespace kpv {

class ISablonTabelDate {
public:
    virtual ~ISablonTabelDate() = default;

    virtual int NumarColoaneSablon() const = 0;
    virtual const std::string& CodColoanaSablon(int Index) const = 0;
    virtual const std::string& TitluColoanaSablon(int Index) const = 0;
    virtual int NumarLiniiSablon() const = 0;
    virtual const std::string& CodLinieSablon(int Index) const = 0;
    virtual const std::string& TitluLinieSablon(int Index) const = 0;
};

} // namespace kpv

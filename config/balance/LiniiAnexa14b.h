#pragma once
#include <functional>
#include <string>

namespace kpv {

// (code, title, line formula) of one DSP row; the formula is "" for a typed row.
using TProcAdaugaLinieSablon =
    std::function<void(const std::string& cod, const std::string& titlu, const std::string& formula)>;

// The eleven rows of Anexa 14b (special-purpose funds, table DSP), "01" to "11", in the
// order the DSP template adds them: row 01 adds rows 02 to 11.
void IncarcaLiniiAnexa14b(const TProcAdaugaLinieSablon& Callback);

} // namespace kpv

#pragma once
// Test layouts given as rows of texts: the line code, then one text per column.
#include "core/templates/TTabelGUI.h"

#include <string>
#include <vector>

namespace kpv {

inline void AdaugaLinii(TTabelGUI& Definitie, const std::vector<std::vector<std::string>>& Linii) {
    for (const auto& Texte : Linii) {
        TLinieTabelGui& L = Definitie.AdaugaLinie();
        L.Cod = Texte[0];
        for (std::size_t J = 1; J < Texte.size(); ++J)
            L.Texte[J - 1] = Texte[J];
    }
}

} // namespace kpv

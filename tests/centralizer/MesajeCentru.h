#pragma once
// A dialog service that records what it is asked and gives a set answer.
#include "core/util/DialogService.h"

#include <string>
#include <vector>

namespace centru {

struct TMesaj {
    std::string Text;
    kpv::TMessageKind Fel;
    unsigned Butoane;
};

class TMesaje : public kpv::IDialogService {
public:
    int Ask(const std::string& Text, kpv::TMessageKind Fel, unsigned Butoane) override {
        Primite.push_back({Text, Fel, Butoane});
        return Raspuns;
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> T;
        for (const TMesaj& M : Primite)
            T.push_back(M.Text);
        return T;
    }

    int Raspuns = kpv::ResultOk;
    std::vector<TMesaj> Primite;
};

} // namespace centru

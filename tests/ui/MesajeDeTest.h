#pragma once
// A dialog service that records what it is asked and answers Raspuns (OK unless set).
#include "core/util/DialogService.h"

#include <string>
#include <vector>

struct TMesajPrimit {
    std::string Text;
    kpv::TMessageKind Fel;
    unsigned Butoane;
};

class TMesajeDeTest : public kpv::IDialogService {
public:
    int Ask(const std::string& Text, kpv::TMessageKind Fel, unsigned Butoane) override {
        Primite.push_back({Text, Fel, Butoane});
        return Raspuns;
    }
    std::vector<TMesajPrimit> Primite;
    int Raspuns = kpv::ResultOk;
};

#pragma once
// A dialog service that records what it is asked and answers from Raspunsuri while it holds
// answers, then Raspuns (OK unless set). LaIntrebare may look around while the box would be up.
#include "core/interaction/DialogService.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kpv {

struct TMesajPrimit {
    std::string Text;
    kpv::TMessageKind Fel;
    unsigned Butoane;
};

class TMesajeDeTest : public kpv::IDialogService {
public:
    int Ask(const std::string& Text, kpv::TMessageKind Fel, unsigned Butoane) override {
        Primite.push_back({Text, Fel, Butoane});
        if (LaIntrebare)
            LaIntrebare(Primite.back());
        if (Raspunsuri.empty())
            return Raspuns;
        const int Urmator = Raspunsuri.front();
        Raspunsuri.pop_front();
        return Urmator;
    }
    // Whether a question beginning with Inceput was asked.
    bool AIntrebat(const std::string& Inceput) const {
        for (const TMesajPrimit& M : Primite)
            if (M.Text.rfind(Inceput, 0) == 0)
                return true;
        return false;
    }
    int Raspuns = kpv::ResultOk;
    std::deque<int> Raspunsuri;
    std::function<void(const TMesajPrimit&)> LaIntrebare;
    std::vector<TMesajPrimit> Primite;
};

} // namespace kpv

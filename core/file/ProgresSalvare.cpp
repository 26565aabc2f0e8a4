/*
 * Keeps one program-wide pointer to the progress display and hands out a do-nothing object while
 * it is null, so callers need no null check.
 */
#include "core/file/ProgresSalvare.h"

namespace {

class TFaraProgres : public IProgresSalvare {
public:
    void Porneste(const std::string&) override {}
    void Progres(const std::string&) override {}
    void Opreste() noexcept override {}
};

IProgresSalvare*& Instalat() {
    static IProgresSalvare* Progres = nullptr;
    return Progres;
}

} // namespace

void SeteazaProgresSalvare(IProgresSalvare* Progres) { Instalat() = Progres; }

IProgresSalvare& ProgresSalvare() {
    static TFaraProgres Nimic;
    IProgresSalvare* Progres = Instalat();
    return Progres ? *Progres : Nimic;
}

#include "core/interaction/IAsteptatiPutin.h"

#include "core/servicii/TServicii.h"

namespace kpv {

namespace {

class TAsteptatiPutinNul final : public IAsteptatiPutin {
public:
    void Porneste(const std::string&) override {}
    void Progres(const std::string&) override {}
    void Opreste() override {}
};

TAsteptatiPutinNul g_nothing; // stateless

struct TFereastraAsteptare final : TServicii::TParte {
    IAsteptatiPutin* Fereastra = &g_nothing;
};

IAsteptatiPutin*& Instalata() { return Servicii().Parte<TFereastraAsteptare>().Fereastra; }

} // namespace

IAsteptatiPutin& AsteptatiPutin() { return *Instalata(); }

void SetAsteptatiPutin(IAsteptatiPutin* Window) { Instalata() = Window != nullptr ? Window : &g_nothing; }

} // namespace kpv

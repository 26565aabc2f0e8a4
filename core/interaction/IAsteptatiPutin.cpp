#include "core/interaction/IAsteptatiPutin.h"

namespace kpv {

namespace {

class TAsteptatiPutinNul final : public IAsteptatiPutin {
public:
    void Porneste(const std::string&) override {}
    void Progres(const std::string&) override {}
    void Opreste() override {}
};

TAsteptatiPutinNul g_nothing;
IAsteptatiPutin* g_window = &g_nothing;

} // namespace

IAsteptatiPutin& AsteptatiPutin() { return *g_window; }

void SetAsteptatiPutin(IAsteptatiPutin* Window) { g_window = Window != nullptr ? Window : &g_nothing; }

} // namespace kpv

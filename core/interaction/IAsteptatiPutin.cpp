/*
 * Keeps the installed wait window and the number of open scopes together in one part of
 * Servicii(), which the functions and scopes here share. The window pointer is never null, because
 * a do-nothing window takes the place of a missing one. The count tells a new scope whether it is
 * the outermost, the only one that drives its window.
 */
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
    int ScopuriDeschise = 0;
};

TFereastraAsteptare& Parte() { return Servicii().Parte<TFereastraAsteptare>(); }
IAsteptatiPutin*& Instalata() { return Parte().Fereastra; }

} // namespace

IAsteptatiPutin& AsteptatiPutin() { return *Instalata(); }

void SetAsteptatiPutin(IAsteptatiPutin* Window) { Instalata() = Window != nullptr ? Window : &g_nothing; }

TAsteptatiPutinScope::TAsteptatiPutinScope(const std::string& Mesaj, IAsteptatiPutin& Window)
    : Window_(Window), Interior_(Parte().ScopuriDeschise > 0) {
    ++Parte().ScopuriDeschise;
    if (Interior_)
        return;
    // The destructor does not run for an object whose constructor throws, so the count and the
    // window are put back here.
    try {
        Window_.Porneste(Mesaj);
    } catch (...) {
        Inchide();
        throw;
    }
}

TAsteptatiPutinScope::~TAsteptatiPutinScope() { Inchide(); }

void TAsteptatiPutinScope::Progres(const std::string& Text) {
    if (!Interior_)
        Window_.Progres(Text);
}

void TAsteptatiPutinScope::Inchide() noexcept {
    --Parte().ScopuriDeschise;
    if (Interior_)
        return;
    try {
        Window_.Opreste();
    } catch (...) {
    }
}

} // namespace kpv

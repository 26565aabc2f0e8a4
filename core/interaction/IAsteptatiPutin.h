#pragma once
// The wait window as the engine sees it: long operations on the main thread (the
// verified save) announce themselves and report progress through it. Without a user
// interface it does nothing, so engine code and its tests run without a window.
#include <string>

namespace kpv {

class IAsteptatiPutin {
public:
    virtual ~IAsteptatiPutin() = default;
    // Shows the wait window with the message; the user cannot reach other windows until
    // Opreste. Pair every Porneste with an Opreste, also when the work fails
    // (TAsteptatiPutinScope does).
    virtual void Porneste(const std::string& Mesaj) = 0;
    // Shows a progress text and lets it be painted.
    virtual void Progres(const std::string& Text) = 0;
    // Gives the other windows back and hides the wait window.
    virtual void Opreste() = 0;
};

// The process-wide wait window: the one the user interface installed, else one that
// does nothing.
IAsteptatiPutin& AsteptatiPutin();
// Installs window (not owned; it must outlive its use); nullptr goes back to nothing.
void SetAsteptatiPutin(IAsteptatiPutin* Window);

// Porneste on construction, Opreste on destruction. A scope opened while another is open
// (a save inside a batch of saves) shows nothing of its own: the outer scope's window stays
// up with its own progress text, so a batch pays the window's pause once, not per save.
class TAsteptatiPutinScope {
public:
    // Opreste also runs when Porneste fails half way (the window may already hold the
    // hourglass then).
    explicit TAsteptatiPutinScope(const std::string& Mesaj, IAsteptatiPutin& Window = AsteptatiPutin());
    // A window that fails to close neither ends the program nor hides the error that
    // is leaving the scope.
    ~TAsteptatiPutinScope();
    TAsteptatiPutinScope(const TAsteptatiPutinScope&) = delete;
    TAsteptatiPutinScope& operator=(const TAsteptatiPutinScope&) = delete;

    // Shows Text; inside another scope, nothing.
    void Progres(const std::string& Text);

private:
    void Inchide() noexcept;

    IAsteptatiPutin& Window_;
    bool Interior_ = false;
};

} // namespace kpv

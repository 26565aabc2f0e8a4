#pragma once
// What the verified save shows while it runs: the hourglass and the wait window with a
// message, then a progress text per step. The window layer installs its own through
// SeteazaProgresSalvare; until then nothing is shown.
#include <string>

class IProgresSalvare {
public:
    virtual ~IProgresSalvare() = default;

    // Shows the hourglass and the wait window with Mesaj.
    virtual void Porneste(const std::string& Mesaj) = 0;
    virtual void Progres(const std::string& Text) = 0;
    // Closes the window and restores the cursor. Runs on every way out of a save, so it
    // must not throw.
    virtual void Opreste() noexcept = 0;
};

// Not owned; it must outlive every save. nullptr goes back to showing nothing.
void SeteazaProgresSalvare(IProgresSalvare* Progres);
IProgresSalvare& ProgresSalvare();

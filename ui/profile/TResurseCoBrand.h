#pragma once
// The deployment profile: the settings one edition of the statement program is built with.
// Created on first use through GetResurseCoBrand and kept until the program ends.
// QtCore only, so that code without widgets may read it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace kpv {

class TResurseCoBrand {
public:
    virtual ~TResurseCoBrand() = default;

    // The units the centre accepts, one line each: fiscal code, a TAB, the unit's name.
    // Empty: units are added freely.
    std::vector<std::string> ListaCodFiscal;
    // Default statement name without folder and extension, or the full path of the
    // statement named by the ".pi" file.
    std::string NumeFisierImplicit;
    // Single-file mode: the File commands that change the statement file are hidden.
    bool LimitatFisier = true;
    // The centre's mailbox; empty hides the e-mail transmission. Setting "profil/email".
    std::string EMAIL;
    bool EfectivLimitat = true;
    // Base URL of the update folder, ending in "/". Setting "profil/bazaUpdate".
    std::string BazaUpdate;

    // Lifts single-file mode when an argument, lower-cased, contains "fisier".
    void FormCreate(const std::vector<std::string>& Argumente);

    // Replaces the e-mail address and update folder by the settings, where they are set.
    void AplicaSetarile(const QSettings& Setari);
};

// Makes the profile of one edition, with that edition's compiled-in values.
using FabricaEditie = std::function<std::unique_ptr<TResurseCoBrand>()>;

// Adds an edition to the program's build; the statement program registers exactly one
// before the profile is first used, the centre's program none.
void InregistreazaEditia(FabricaEditie Fabrica);

// Builds a profile: with a ".pi" file whose statement exists, the TORVA edition with that
// statement as default file; otherwise the one edition given. Then the settings and the
// command line are applied.
// Throws "DUAL BRAND!" with two or more editions, "NO BRAND!" with none, and
// EroareFisierParametri when the ".pi" file cannot be read.
std::unique_ptr<TResurseCoBrand> CreeazaResurseCoBrand(const std::vector<std::string>& Argumente,
                                                       const std::vector<FabricaEditie>& Editii,
                                                       const QSettings& Setari);

// The process-wide profile, built on the first call from the command line, the registered
// editions and the program's settings. Main thread only.
TResurseCoBrand& GetResurseCoBrand();

} // namespace kpv

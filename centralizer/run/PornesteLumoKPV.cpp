/*
 * Finds an executable LumoKPV among an ordered list of candidate paths and starts it on a
 * parameter file. CandidatiLumoKPV builds the list, CautaLumoKPVCuMotive walks it and also
 * remembers the files it had to pass over, and DeschideInLumoKPV turns that result into either a
 * launch or a warning. The search is repeated at every call, so a changed setting or a newly
 * installed program counts at once.
 */
#include "centralizer/run/PornesteLumoKPV.h"

#include <QFileInfo>

#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/interaction/DialogService.h"

namespace kpv {

// The extern declaration in the header gives this constant external linkage; a namespace-level
// const would otherwise be local to this source.
const char* const MesajLumoKPVNegasit =
    "Nu gasesc fisierul LumoKPV.exe. A fost instalat programul pentru culegerea situatiilor financiare pentru "
    "trimestrul I anul 2006 pe acest calculator?";

std::string MesajLumoKPVNeexecutabil(const std::string& Fisier) {
    return "Fisierul \"" + Fisier + "\" exista, dar nu poate fi rulat: nu are drept de executie.";
}

std::vector<std::string> CandidatiLumoKPV() {
    std::vector<std::string> Candidati;
    // An unset path is left out rather than tried as an empty candidate.
    if (std::string Ales = PathSetting("lumokpv/path"); !Ales.empty())
        Candidati.push_back(std::move(Ales));
    Candidati.push_back(JoinPath(ProgramDir(), "LumoKPV"));
    Candidati.push_back(PathSetting("lumokpv/installPath", "/opt/LumoKPV/LumoKPV"));
    return Candidati;
}

TCautareLumoKPV CautaLumoKPVCuMotive() {
    TCautareLumoKPV Rezultat;
    for (const std::string& Candidat : CandidatiLumoKPV()) {
        const QFileInfo Info(QString::fromStdString(Candidat));
        if (!Info.isFile())
            continue;
        // The search ends at the first hit. With a missing file, then one without the execute
        // right, then a good one, Program is the third and Neexecutabile holds just the second.
        if (Info.isExecutable()) {
            Rezultat.Program = Candidat;
            break;
        }
        Rezultat.Neexecutabile.push_back(Candidat);
    }
    return Rezultat;
}

std::string CautaLumoKPV() { return CautaLumoKPVCuMotive().Program; }

bool DeschideInLumoKPV(const std::string& CaleParametri, IDialogService& Mesaje) {
    const TCautareLumoKPV Cautare = CautaLumoKPVCuMotive();
    // Files passed over are mentioned only when nothing can be run; otherwise the launch goes
    // ahead without a word about them.
    if (Cautare.Program.empty()) {
        std::string Mesaj;
        for (const std::string& Fisier : Cautare.Neexecutabile)
            Mesaj += (Mesaj.empty() ? "" : "\n") + MesajLumoKPVNeexecutabil(Fisier);
        Mesaje.Ask(Mesaj.empty() ? MesajLumoKPVNegasit : Mesaj, TMessageKind::Warning, ButtonOk);
        return false;
    }
    RunProgram(Cautare.Program, {CaleParametri});
    return true;
}

} // namespace kpv

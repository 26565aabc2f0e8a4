#include "centralizer/run/PornesteLumoKPV.h"

#include <QFileInfo>
#include <QSettings>

#include "core/util/AppPaths.h"
#include "core/util/DialogService.h"
#include "core/util/WinFiles.h"

namespace kpv {

const char* const MesajLumoKPVNegasit =
    "Nu gasesc fisierul LumoKPV.exe. A fost instalat programul pentru culegerea situatiilor financiare pentru "
    "trimestrul I anul 2006 pe acest calculator?";

std::vector<std::string> CandidatiLumoKPV() {
    const QSettings Setari;
    std::vector<std::string> Candidati;
    const QString Ales = Setari.value(QStringLiteral("lumokpv/path")).toString();
    if (!Ales.isEmpty())
        Candidati.push_back(Ales.toStdString());
    Candidati.push_back(JoinPath(ProgramDir(), "LumoKPV"));
    Candidati.push_back(
        Setari.value(QStringLiteral("lumokpv/installPath"), QStringLiteral("/opt/LumoKPV/LumoKPV")).toString().toStdString());
    return Candidati;
}

std::string CautaLumoKPV() {
    for (const std::string& Candidat : CandidatiLumoKPV()) {
        const QFileInfo Info(QString::fromStdString(Candidat));
        if (Info.isFile() && Info.isExecutable())
            return Candidat;
    }
    return {};
}

bool DeschideInLumoKPV(const std::string& CaleParametri, IDialogService& Mesaje) {
    const std::string Program = CautaLumoKPV();
    if (Program.empty()) {
        Mesaje.Ask(MesajLumoKPVNegasit, TMessageKind::Warning, ButtonOk);
        return false;
    }
    RunProgram(Program, {CaleParametri});
    return true;
}

} // namespace kpv

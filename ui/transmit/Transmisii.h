#pragma once
// Plugs the e-mail transmissions and the version check into the main window's commands.
namespace kpv {

class TResurseCoBrand;

// Profil (not owned) must outlive the main window: its EMAIL is the centre's mailbox and
// its BazaUpdate the update folder (unless "update/baseUrl" is set). The dialogs speak
// through the main window's message service.
void InstaleazaTransmisiile(const TResurseCoBrand& Profil);

// "LumoKPV --parola-mail": reads the mail account's password from standard input (not
// echoed on a terminal), stores it in its owner-only file and prints the file's path.
// The process's exit code.
int SalveazaParolaMailDinIntrare();

} // namespace kpv

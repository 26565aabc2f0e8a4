#pragma once
// Secrets of the programs' settings (the mailbox passwords of the e-mail import and of the
// e-mail sender), each in a file of its own readable and writable by its owner alone,
// "<name>.secret" beside the settings file (QSettings' own file), never in the settings.
//
// Names are ASCII letters, digits, '-' and '_' (std::invalid_argument otherwise). A write
// makes a new owner-only file and puts it in place once complete; a missing file reads as
// empty. Nothing here logs or shows a secret, and no error text holds one.
#include <string>

namespace kpv {

std::string CaleParola(const std::string& Nume);
std::string CitesteParola(const std::string& Nume);
// Throws std::runtime_error "Nu pot scrie fisierul <path>" when it cannot be written.
void ScrieParola(const std::string& Nume, const std::string& Parola);

} // namespace kpv

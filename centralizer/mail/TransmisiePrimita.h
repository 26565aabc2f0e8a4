#pragma once
// What the e-mail import takes from one received message, free of the mailbox: the subject
// rule, and the message's single attachment (the ".z" file the statement is inflated from,
// net/Zlib.h). What the fuzz target of received mail reads.
#include <cstddef>
#include <string>

namespace kpv {

extern const char* const SubiectTransmisie; // "LumoKPV - Transmisie baza de date catre centru"

// The subject of a transmission (trimmed, any letter case) or of a forwarded copy
// ("[" and "]" and "fwd" in any case).
bool EsteSubiectTransmisie(const std::string& Subiect);

struct TLimitePosta {
    std::size_t MaximMesaj = 32u << 20;    // "import/maxMessageBytes"
    std::size_t MaximSituatie = 64u << 20; // "import/maxStatementBytes"
};

// The single attachment of a transmission, decoded. Errors (std::runtime_error, the user's
// text): the message cannot be read; "nu are atasament"; "are <n> atasamente in loc de
// unul"; an attachment beyond Maxim bytes.
std::string AtasamentulTransmisiei(const std::string& Mesaj, std::size_t Maxim);

} // namespace kpv

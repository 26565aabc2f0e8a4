#pragma once
// What the e-mail import reads from a received message (RFC 5322 / MIME), through GMime:
// the subject and the sender's address, decoded, and the attachments' decoded content.
// Kept free of Qt, whose keywords clash with GLib's headers.
#include <string>
#include <vector>

namespace kpv {

struct TAntetMesaj {
    std::string Subiect;   // decoded (RFC 2047), UTF-8
    std::string Expeditor; // the first "From" mailbox's address, decoded; empty without one
};

// Reads the headers of a message (headers only, as POP3 TOP gives them, or the whole one).
TAntetMesaj CitesteAntetul(const std::string& Mesaj);

// The decoded content of every attachment of the message (a leaf part marked as an
// attachment or carrying a file name), in order. Content beyond Maxim bytes in one part
// throws std::runtime_error. Throws std::runtime_error when the message cannot be parsed.
std::vector<std::string> CitesteAtasamentele(const std::string& Mesaj, std::size_t Maxim);

} // namespace kpv

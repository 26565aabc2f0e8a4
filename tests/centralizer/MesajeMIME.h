#pragma once
// Mail messages for the e-mail import's tests, built with GMime (this header and its source
// include no Qt, whose keywords clash with GLib's).
#include <string>
#include <utility>
#include <vector>

namespace kpv {

struct TAtasamentDeTest {
    std::string Nume;
    std::string Continut;
};

// A whole RFC 5322 message from De with the subject (encoded as needed) and a text part,
// followed by the attachments (application/octet-stream, base64), CRLF line ends.
std::string MesajMIME(const std::string& De, const std::string& Subiect,
                      const std::vector<TAtasamentDeTest>& Atasamente);

} // namespace kpv

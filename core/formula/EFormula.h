#pragma once

#include <stdexcept>
#include <string>

namespace kpv {

// The error raised by the formula text layer: the lexer, the parser and the
// splitting of a reference text. Mesaj() is the exact text the user sees
// (what() gives the same text, cut at a NUL character the formula may hold).
class EFormula : public std::runtime_error {
public:
    explicit EFormula(const std::string& Mesaj) : std::runtime_error(Mesaj), Mesaj_(Mesaj) {}

    const std::string& Mesaj() const { return Mesaj_; }

private:
    std::string Mesaj_;
};

} // namespace kpv

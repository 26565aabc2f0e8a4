#pragma once
// Writes the typed values of document files (DXB variants and form pictures) byte by
// byte, with the tag chosen by the caller, so that fixtures can hold every encoding the
// readers take and files the readers must refuse. Never linked into the programs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

enum class TTagIntreg : std::uint8_t { Scurt = 2, Mediu = 3, Lung = 4, Automat = 0 };
// 6: 1-byte length, single-byte text; 12: 4-byte length; 18: UTF-16LE; 20: UTF-8.
enum class TTagText : std::uint8_t { Scurt = 6, Lung = 12, Utf16 = 18, Utf8 = 20, Automat = 0 };

class TScriitorDocument {
public:
    // Automat: the shortest integer tag; a text of ASCII below 256 bytes as 6, other
    // ASCII as 12, anything else as 20.
    void Intreg(std::int32_t Valoare, TTagIntreg Tag = TTagIntreg::Automat);
    void Text(std::string_view Utf8, TTagText Tag = TTagText::Automat);
    void Boolean(bool Valoare) { Octeti_.push_back(Valoare ? 9 : 8); }
    void Octeti(const void* Date, std::size_t Numar);

    const std::vector<std::uint8_t>& Continut() const { return Octeti_; }
    // Throws std::runtime_error when the file cannot be written whole.
    void SalveazaIn(const std::string& Cale) const;

private:
    void Intreg32(std::uint32_t Valoare);
    std::vector<std::uint8_t> Octeti_;
};

} // namespace kpv

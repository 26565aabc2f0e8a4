#pragma once
// Writes a typed value stream (the encoding is described in TCititorFlux.h) into a file,
// through a buffer, or into memory. The writer emits only these kinds:
//   texts all of whose characters are ASCII: 0x06 with a 1-byte length below 256 bytes,
//   else 0x0C with a 4-byte length; any other text: 0x14 with its UTF-8 bytes;
//   integers: 0x02, 0x03 or 0x04, the shortest that holds the value; money: 0x10.
// Errors (EroareFlux): "Cannot create file "<Cale>". <the system's reason>" when the file
// cannot be created, also when a symbolic link stands at its name (it is never followed);
// "Stream write error. <the system's reason>" when the system refuses the bytes.
#include "core/cells/Currency.h"
#include "core/bankfile/EroareFlux.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QFile;

namespace kpv {

class TScriitorFlux {
public:
    // Creates the file, replacing any file of that name.
    explicit TScriitorFlux(const std::string& Cale);
    // Into memory (Continut).
    TScriitorFlux();
    // Closes an open file without reporting errors: call Inchide to know the bytes arrived.
    ~TScriitorFlux();
    TScriitorFlux(const TScriitorFlux&) = delete;
    TScriitorFlux& operator=(const TScriitorFlux&) = delete;

    void ScrieText(std::string_view Text);
    void ScrieIntreg(std::int32_t Valoare);
    void ScrieBani(Currency Valoare) {
        unsigned char* P = Rezerva(9);
        P[0] = 0x10;
        auto V = static_cast<std::uint64_t>(Valoare);
        for (int I = 1; I <= 8; ++I, V >>= 8)
            P[I] = static_cast<unsigned char>(V);
        Folosit_ += 9;
    }
    // Bytes without a tag.
    void ScrieOcteti(const void* Date, std::size_t Numar);
    // Writes out the buffer and closes the file.
    void Inchide();

    // In memory: every byte written so far.
    std::string Continut() const;

private:
    // Room for Numar more bytes at the end of the buffer.
    unsigned char* Rezerva(std::size_t Numar) {
        if (Tampon_.size() - Folosit_ < Numar)
            FaLoc(Numar);
        return Tampon_.data() + Folosit_;
    }
    void FaLoc(std::size_t Numar);
    void Goleste();
    std::string MesajScriere() const;

    std::unique_ptr<QFile> Fisier_;
    std::vector<unsigned char> Tampon_;
    std::size_t Folosit_ = 0;
};

} // namespace kpv

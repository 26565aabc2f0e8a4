#pragma once
// The readers of files are given the fuzzer's bytes as a file: one per process, in a
// folder of its own under the temporary folder, written anew for every input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kpv::fuzz {

// The folder, made at the first call.
inline const std::string& DosarDeLucru() {
    static const std::string Dosar = [] {
        std::string Sablon = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/kpvfuzz.XXXXXX";
        if (!::mkdtemp(Sablon.data()))
            std::abort();
        return Sablon;
    }();
    return Dosar;
}

// Writes the bytes to <folder>/<Nume> and gives its path.
inline std::string ScrieIntrarea(const std::string& Nume, const std::uint8_t* Date, std::size_t Lungime) {
    const std::string Cale = DosarDeLucru() + "/" + Nume;
    std::FILE* F = std::fopen(Cale.c_str(), "wb");
    if (!F || std::fwrite(Date, 1, Lungime, F) != Lungime || std::fclose(F) != 0)
        std::abort();
    return Cale;
}

} // namespace kpv::fuzz

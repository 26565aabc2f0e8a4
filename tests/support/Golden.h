#pragma once
// Golden files: what the program makes, compared with a copy kept under tests/data. A
// difference fails the test with the lines (or the first bytes) that differ. A maintainer
// remakes the copies on purpose only, by running the tests with KPV_REGENEREAZA_GOLDEN=1
// (see CitesteGolden); commit the new copy after reading its diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kpv::golden {

inline bool Regenereaza() {
    const char* Valoare = std::getenv("KPV_REGENEREAZA_GOLDEN");
    return Valoare && std::string_view(Valoare) == "1";
}

// The whole file, or nothing in Exista when it cannot be read.
inline std::string CitesteFisier(const std::string& Cale, bool* Exista = nullptr) {
    std::ifstream Fisier(Cale, std::ios::binary);
    if (Exista)
        *Exista = static_cast<bool>(Fisier);
    return std::string(std::istreambuf_iterator<char>(Fisier), std::istreambuf_iterator<char>());
}

inline void ScrieFisier(const std::string& Cale, const std::string& Continut) {
    std::ofstream Fisier(Cale, std::ios::binary | std::ios::trunc);
    Fisier.write(Continut.data(), static_cast<std::streamsize>(Continut.size()));
    ASSERT_TRUE(Fisier.good()) << "cannot write " << Cale;
}

inline std::vector<std::string> Linii(const std::string& Text) {
    std::vector<std::string> Rezultat;
    std::istringstream Flux(Text);
    for (std::string Linie; std::getline(Flux, Linie);)
        Rezultat.push_back(Linie);
    return Rezultat;
}

// The lines that differ, as "-" (golden) and "+" (program) lines numbered in their files,
// from the longest common subsequence; at most Maxim lines.
inline std::string Diferente(const std::string& Golden, const std::string& Program, std::size_t Maxim = 60) {
    const std::vector<std::string> A = Linii(Golden);
    const std::vector<std::string> B = Linii(Program);
    // Lcs[i][j]: the common subsequence of A[i..] and B[j..].
    std::vector<std::vector<int>> Lcs(A.size() + 1, std::vector<int>(B.size() + 1, 0));
    for (std::size_t I = A.size(); I-- > 0;)
        for (std::size_t J = B.size(); J-- > 0;)
            Lcs[I][J] = A[I] == B[J] ? Lcs[I + 1][J + 1] + 1 : std::max(Lcs[I + 1][J], Lcs[I][J + 1]);
    std::string Iesire;
    std::size_t Scrise = 0;
    const auto Adauga = [&](char Semn, std::size_t Numar, const std::string& Linie) {
        if (Scrise++ < Maxim)
            Iesire += Semn + std::to_string(Numar + 1) + ": " + Linie + "\n";
    };
    std::size_t I = 0, J = 0;
    while (I < A.size() || J < B.size()) {
        if (I < A.size() && J < B.size() && A[I] == B[J]) {
            ++I;
            ++J;
        } else if (I < A.size() && (J == B.size() || Lcs[I + 1][J] >= Lcs[I][J + 1])) {
            Adauga('-', I, A[I]);
            ++I;
        } else {
            Adauga('+', J, B[J]);
            ++J;
        }
    }
    if (Scrise > Maxim)
        Iesire += "... and " + std::to_string(Scrise - Maxim) + " more differing lines\n";
    return Iesire;
}

// The golden file at Cale, to compare with what the program made. With
// KPV_REGENEREAZA_GOLDEN=1 it first writes Program over the file and fails the test, so
// that such a run never passes unnoticed. Nothing (and a failure) when there is no file.
inline std::optional<std::string> CitesteGolden(const std::string& Cale, const std::string& Program) {
    if (Regenereaza()) {
        ScrieFisier(Cale, Program);
        ADD_FAILURE() << "KPV_REGENEREAZA_GOLDEN=1: rewrote " << Cale << "; run again without it";
    }
    bool Exista = false;
    std::string Golden = CitesteFisier(Cale, &Exista);
    if (!Exista) {
        ADD_FAILURE() << "no golden file " << Cale;
        return std::nullopt;
    }
    return Golden;
}

// Compares the text the program makes with the golden file at Cale.
inline void ComparaText(const std::string& Cale, const std::string& Program) {
    const std::optional<std::string> Golden = CitesteGolden(Cale, Program);
    if (Golden && *Golden != Program)
        ADD_FAILURE() << "the program no longer makes " << Cale << " (- golden, + program):\n"
                      << Diferente(*Golden, Program);
}

// Empty when the bytes are equal; otherwise the sizes and the first differing offset.
inline std::string DiferentaOcteti(const std::string& Golden, const std::string& Program) {
    if (Golden == Program)
        return {};
    const auto Diferit = std::mismatch(Golden.begin(), Golden.end(), Program.begin(), Program.end());
    return "golden " + std::to_string(Golden.size()) + " bytes, program " + std::to_string(Program.size()) +
           " bytes, first difference at offset " + std::to_string(Diferit.first - Golden.begin());
}

// Compares bytes the program writes with the golden file at Cale.
inline void ComparaOcteti(const std::string& Cale, const std::string& Program) {
    const std::optional<std::string> Golden = CitesteGolden(Cale, Program);
    const std::string Diferenta = Golden ? DiferentaOcteti(*Golden, Program) : std::string();
    if (!Diferenta.empty())
        ADD_FAILURE() << "the program no longer writes " << Cale << " byte for byte: " << Diferenta;
}

} // namespace kpv::golden

/*
 * Folds ASCII letters by hand, so the locale plays no part and two codes compare equal exactly
 * when their upper-cased forms match.
 */
#include "core/bank/ComparareCoduri.h"

#include <algorithm>

namespace kpv {

namespace {

unsigned char Mica(char C) {
    const auto U = static_cast<unsigned char>(C);
    return (U >= 'A' && U <= 'Z') ? static_cast<unsigned char>(U - 'A' + 'a') : U;
}

} // namespace

std::string CodMajuscule(std::string_view Cod) {
    std::string Rezultat(Cod);
    for (char& C : Rezultat)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Rezultat;
}

int ComparaCoduri(std::string_view A, std::string_view B) {
    const std::size_t N = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < N; ++I) {
        const unsigned char X = Mica(A[I]);
        const unsigned char Y = Mica(B[I]);
        if (X != Y)
            return X < Y ? -1 : 1;
    }
    if (A.size() == B.size())
        return 0;
    // The shorter code sorts first when it is a prefix of the longer: "ab" against "ABC" gives -1.
    return A.size() < B.size() ? -1 : 1;
}

} // namespace kpv

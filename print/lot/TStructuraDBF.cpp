/*
 * Turns the header bytes of a dBASE table into a checked field list and keeps those bytes as the
 * start of an empty copy. Citeste fills one object in order: the fixed part, the counts and
 * lengths, a check against the file size, the rest of the header, then the field descriptors. The
 * field lookup and the empty header work from what it stored and do not touch the file again.
 */
#include "print/lot/TStructuraDBF.h"

#include "print/lot/EroareLOT.h"

#include <algorithm>
#include <cctype>

namespace kpv {

namespace {

constexpr int LungimeAntetFix = 32;
constexpr int LungimeDescriptor = 32;
constexpr unsigned char TerminatorAntet = 0x0D;

unsigned Octet(const std::vector<unsigned char>& B, int I) { return B[static_cast<std::size_t>(I)]; }

bool EgaleFaraMajuscule(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::toupper(static_cast<unsigned char>(X)) == std::toupper(static_cast<unsigned char>(Y));
           });
}

} // namespace

TStructuraDBF TStructuraDBF::Citeste(std::FILE* F, std::uint64_t Marime, const std::string& Nume) {
    const EroareLOT Invalid("Fisierul " + Nume + " nu este un tabel DBF valid");
    TStructuraDBF S;
    if (Marime < LungimeAntetFix + 1 || std::fseek(F, 0, SEEK_SET) != 0)
        throw Invalid;
    S.Antet_.resize(LungimeAntetFix);
    if (std::fread(S.Antet_.data(), 1, LungimeAntetFix, F) != LungimeAntetFix)
        throw Invalid;

    // Numbers are stored low byte first: bytes 2C 01 00 00 give 300 records.
    S.NumarInregistrari_ = Octet(S.Antet_, 4) | Octet(S.Antet_, 5) << 8 | Octet(S.Antet_, 6) << 16 |
                           static_cast<std::uint32_t>(Octet(S.Antet_, 7)) << 24;
    const int LungimeAntet = static_cast<int>(Octet(S.Antet_, 8) | Octet(S.Antet_, 9) << 8);
    S.LungimeInregistrare_ = static_cast<int>(Octet(S.Antet_, 10) | Octet(S.Antet_, 11) << 8);
    if (LungimeAntet < LungimeAntetFix + 1 || S.LungimeInregistrare_ < 2)
        throw Invalid;
    // Worked out in 64 bits, as the product can pass 32: a header of 97 bytes and 10 records of 50
    // need 597.
    const std::uint64_t Necesar =
        static_cast<std::uint64_t>(LungimeAntet) +
        static_cast<std::uint64_t>(S.NumarInregistrari_) * static_cast<std::uint64_t>(S.LungimeInregistrare_);
    if (Necesar > Marime)
        throw Invalid;

    // Grown only now that the length is known to fit in the file; the 32 bytes already read stay
    // in front.
    S.Antet_.resize(static_cast<std::size_t>(LungimeAntet));
    const auto Rest = static_cast<std::size_t>(LungimeAntet - LungimeAntetFix);
    if (std::fread(S.Antet_.data() + LungimeAntetFix, 1, Rest, F) != Rest)
        throw Invalid;

    // Offset 0 is the deletion flag. Fields of width 5 and 3 start at 1 and 6 and need a record of
    // at least 9 bytes.
    int Deplasament = 1;
    // Stops at the terminator or when no whole descriptor is left, so the reads below stay inside
    // Antet_.
    for (int Pozitie = LungimeAntetFix; Pozitie + LungimeDescriptor <= LungimeAntet; Pozitie += LungimeDescriptor) {
        if (Octet(S.Antet_, Pozitie) == TerminatorAntet)
            break;
        TCampDBF Camp;
        for (int I = 0; I < 11 && Octet(S.Antet_, Pozitie + I) != 0; ++I)
            Camp.Nume += static_cast<char>(Octet(S.Antet_, Pozitie + I));
        while (!Camp.Nume.empty() && Camp.Nume.back() == ' ')
            Camp.Nume.pop_back();
        Camp.Tip = static_cast<char>(std::toupper(static_cast<int>(Octet(S.Antet_, Pozitie + 11))));
        Camp.Latime = static_cast<int>(Octet(S.Antet_, Pozitie + 16));
        Camp.Zecimale = static_cast<int>(Octet(S.Antet_, Pozitie + 17));
        if (Camp.Tip == 'C') {
            // Long text fields keep the high byte of their width in the decimals.
            Camp.Latime += Camp.Zecimale * 256;
            Camp.Zecimale = 0;
        }
        Camp.Deplasament = Deplasament;
        Deplasament += Camp.Latime;
        if (Camp.Nume.empty() || Camp.Latime == 0 || Deplasament > S.LungimeInregistrare_)
            throw Invalid;
        S.Campuri_.push_back(std::move(Camp));
    }
    if (S.Campuri_.empty())
        throw Invalid;
    return S;
}

// With duplicate names the first field wins. The pointer leads into Campuri_, so it must not
// outlive this object.
const TCampDBF* TStructuraDBF::Camp(std::string_view Nume) const {
    for (const TCampDBF& Camp : Campuri_)
        if (EgaleFaraMajuscule(Camp.Nume, Nume))
            return &Camp;
    return nullptr;
}

std::vector<unsigned char> TStructuraDBF::AntetGol() const {
    std::vector<unsigned char> Gol = Antet_;
    std::fill(Gol.begin() + 4, Gol.begin() + 8, 0);
    return Gol;
}

} // namespace kpv

#pragma once
// The centre's data folder, "DateCentralizare" in the data folder, and what lives directly
// in it: one folder per unit ("cf<fiscal code>", any letter case) with its "info.ui", and the
// temporary folders of an import.
//
// A fiscal code names a folder, so only a non-empty run of ASCII digits is accepted as one.
// Names are compared without regard to letter case: "CF123" and "cf123" are the same unit,
// and of several such folders the first by name is the one new imports go to. A unit folder
// is a real folder (never a link) directly inside the data folder.
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

// DataDir() + "/DateCentralizare", without a final "/".
std::string DosarDateCentralizare();

// True for a non-empty text of the ASCII digits "0" to "9" only.
bool CodFiscalValid(std::string_view CodFiscal);

// The text without CR, LF and the other control characters (below 0x20, and 0x7F), so
// that a value written into "info.ui" or a ".pi" file stays one line.
std::string FaraCaractereDeControl(std::string_view Text);

// What a case-blind look-up of "cf<fiscal code>" finds directly inside Baza.
struct TDosarUnitate {
    // Every real folder of that name, sorted by name without regard to case (then byte
    // order): the first is the unit's folder. Empty when there is none.
    std::vector<std::string> Dosare;
    // An entry of that name that is not a real folder (a file, a link), which keeps a
    // new folder from being made; empty when there is none.
    std::string Blocat;

    bool Exista() const { return !Dosare.empty(); }
};
TDosarUnitate CautaDosarUnitate(const std::string& Baza, const std::string& CodFiscal);

// What "info.ui" holds: "codfiscal=<code>" and "denumire=<name>", CR LF line ends, control
// characters removed from both values.
std::string ContinutInfoUnitate(const std::string& CodFiscal, const std::string& Denumire);
// Writes ContinutInfoUnitate into "<Dosar>/info.ui". Throws std::runtime_error
// "Nu pot scrie fisierul <path>" when it cannot be written.
void ScrieInfoUnitate(const std::string& Dosar, const std::string& CodFiscal, const std::string& Denumire);

// Creates a fresh folder "<Baza>/<Prefix><four digits>" (the digits drawn at random), never
// reusing an existing one: an existing name is drawn again. The data folder is created
// when missing (DeschideDosar: no link followed below the program's data folder). Returns
// its path. Throws std::runtime_error "Nu pot crea dosarul <path>".
std::string CreeazaDosarTemporar(const std::string& Baza, const std::string& Prefix);
// Four decimal digits made from random numbers below 10000: digits of one number, extended
// by those of another while at most three long, then cut by dropping the second character
// while longer than four.
std::string NumeTemporarAleator();

// An import's temporary folder: made fresh by CreeazaDosarTemporar(Baza, Prefix) and removed
// with all its content (StergeDosarDinCentralizare) when the object goes.
class TDosarTemporar {
public:
    TDosarTemporar(std::string Baza, const std::string& Prefix);
    ~TDosarTemporar();
    TDosarTemporar(const TDosarTemporar&) = delete;
    TDosarTemporar& operator=(const TDosarTemporar&) = delete;

    const std::string& Cale() const { return Cale_; }

private:
    std::string Baza_;
    std::string Cale_;
};

// Deletes Dosar with everything in it when it lies strictly inside Baza (after resolving
// "." and ".."), and neither it nor a folder between Baza and it is a link; otherwise
// nothing is deleted. Links inside are deleted as links. Returns whether the deletion was
// attempted.
bool StergeDosarDinCentralizare(const std::string& Baza, const std::string& Dosar);

} // namespace kpv

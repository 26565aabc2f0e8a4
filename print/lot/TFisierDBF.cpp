#include "print/lot/TFisierDBF.h"

#include "print/lot/EroareLOT.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

namespace kpv {

// What the hooks know of the one file they serve; shapelib carries it as its file pointer.
struct TFisierDBF::TStare {
    std::FILE* F = nullptr;
    bool Durabil = false;
    std::string Eroare;

    void Noteaza(const std::string& Cauza) {
        if (Eroare.empty())
            Eroare = Cauza.empty() ? "eroare de intrare/iesire" : Cauza;
    }
    void NoteazaErrno() { Noteaza(std::strerror(errno)); }
};

namespace {

using TStare = TFisierDBF::TStare;

// The file the next open hands over; shapelib's hooks carry no context of their own.
thread_local TStare* DePredat = nullptr;
// shapelib's messages of the call in progress (its error hook names no file).
thread_local TStare* InLucru = nullptr;

TStare* Stare(SAFile F) { return reinterpret_cast<TStare*>(F); }

SAFile Deschide(const char*, const char*) {
    // The first name asked for is the table itself; ".cpg" and other guesses get nothing.
    TStare* S = DePredat;
    DePredat = nullptr;
    return reinterpret_cast<SAFile>(S);
}

SAOffset Citeste(void* Tampon, SAOffset Marime, SAOffset Numar, SAFile F) {
    const std::size_t N = std::fread(Tampon, Marime, Numar, Stare(F)->F);
    if (N != Numar && std::ferror(Stare(F)->F))
        Stare(F)->NoteazaErrno();
    return N;
}

SAOffset Scrie(void* Tampon, SAOffset Marime, SAOffset Numar, SAFile F) {
    const std::size_t N = std::fwrite(Tampon, Marime, Numar, Stare(F)->F);
    if (N != Numar)
        Stare(F)->NoteazaErrno();
    return N;
}

SAOffset Cauta(SAFile F, SAOffset Pozitie, int Origine) {
    if (fseeko(Stare(F)->F, static_cast<off_t>(Pozitie), Origine) != 0) {
        Stare(F)->NoteazaErrno();
        return static_cast<SAOffset>(-1);
    }
    return 0;
}

SAOffset Pozitie(SAFile F) { return static_cast<SAOffset>(ftello(Stare(F)->F)); }

int Goleste(SAFile F) {
    if (std::fflush(Stare(F)->F) != 0) {
        Stare(F)->NoteazaErrno();
        return EOF;
    }
    return 0;
}

int Inchide(SAFile F) {
    TStare* S = Stare(F);
    int Rezultat = 0;
    if (std::fflush(S->F) != 0 || (S->Durabil && fsync(fileno(S->F)) != 0)) {
        S->NoteazaErrno();
        Rezultat = EOF;
    }
    if (std::fclose(S->F) != 0) {
        S->NoteazaErrno();
        Rezultat = EOF;
    }
    S->F = nullptr;
    return Rezultat;
}

int Sterge(const char*) { return -1; }

void Eroare(const char* Mesaj) {
    if (InLucru)
        InLucru->Noteaza(Mesaj ? Mesaj : "");
}

double Atof(const char* Text) {
    // Independent of the locale's decimal separator.
    double Valoare = 0;
    while (*Text == ' ')
        ++Text;
    std::from_chars(Text, Text + std::strlen(Text), Valoare);
    return Valoare;
}

SAHooks Hookuri() {
    SAHooks H{};
    H.FOpen = Deschide;
    H.FRead = Citeste;
    H.FWrite = Scrie;
    H.FSeek = Cauta;
    H.FTell = Pozitie;
    H.FFlush = Goleste;
    H.FClose = Inchide;
    H.Remove = Sterge;
    H.Error = Eroare;
    H.Atof = Atof;
    return H;
}

// Routes shapelib's error messages to the file of the call in progress.
class TApel {
public:
    explicit TApel(TStare* S) : Anterior_(InLucru) { InLucru = S; }
    ~TApel() { InLucru = Anterior_; }

private:
    TStare* Anterior_;
};

} // namespace

TFisierDBF::TFisierDBF(std::FILE* F, bool Durabil, const std::string& Nume)
    : Stare_(std::make_unique<TStare>()), Nume_(Nume) {
    Stare_->F = F;
    Stare_->Durabil = Durabil;
    SAHooks H = Hookuri();
    const TApel Apel(Stare_.get());
    // shapelib reads the header from where the file stands.
    std::rewind(F);
    DePredat = Stare_.get();
    // The name only decides the access shapelib asks for; the file is ours.
    Tabel_ = DBFOpenLL("tabel.dbf", Durabil ? "rb+" : "rb", &H);
    DePredat = nullptr;
    if (!Tabel_) {
        if (Stare_->F)
            std::fclose(Stare_->F);
        throw EroareLOT("Nu pot deschide fisierul " + Nume_);
    }
}

TFisierDBF::~TFisierDBF() {
    if (Tabel_) {
        const TApel Apel(Stare_.get());
        DBFClose(Tabel_);
    }
}

void TFisierDBF::VerificaErori() const {
    if (!Stare_->Eroare.empty())
        throw EroareLOT("Eroare de intrare/iesire la fisierul " + Nume_ + ": " + Stare_->Eroare);
}

void TFisierDBF::Inchide() {
    if (Tabel_) {
        const TApel Apel(Stare_.get());
        DBFClose(Tabel_);
        Tabel_ = nullptr;
    }
    VerificaErori();
}

} // namespace kpv

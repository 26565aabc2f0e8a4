/*
 * Encodes texts, integers and raw bytes into one buffer, which is emptied into a file when room
 * runs out or, without a file, grows to hold everything. Texts and integers start with a type byte
 * that tells the reader how the length or value is stored, low byte first. Folosit_ marks the end
 * of the valid bytes, and each write reserves room before advancing it. A file stream must end
 * with Inchide, which pushes out the last bytes and reports a failed close.
 */
#include "core/bankfile/TScriitorFlux.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "core/filesystem/TDosarDeschis.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>

namespace kpv {

namespace {

constexpr std::size_t MarimeTampon = 64 * 1024;

void PuneIntreg32(unsigned char* P, std::int32_t Valoare) {
    // Shifting the unsigned form gives the two's complement bytes for negatives too: -2 becomes FE
    // FF FF FF.
    const auto V = static_cast<std::uint32_t>(Valoare);
    for (int I = 0; I < 4; ++I)
        P[I] = static_cast<unsigned char>(V >> (8 * I));
}

} // namespace

TScriitorFlux::TScriitorFlux(const std::string& Cale) : Fisier_(std::make_unique<QFile>()) {
    const std::string Mesaj = "Cannot create file \"" + Cale + "\". ";
#ifdef Q_OS_UNIX
    // Truncating through a link planted at the name, or at a folder the program made under
    // its data or temporary folder, would write somewhere else: the file is opened through
    // its folder.
    const QFileInfo Unde(QString::fromStdString(Cale));
    int Descriptor = -1;
    try {
        const kpv::TDosarDeschis Dosar = kpv::DeschideDosar(Unde.path().toStdString());
        // O_NOFOLLOW makes a link at the last part of the path fail with ELOOP instead of being
        // followed; an existing regular file is emptied.
        Descriptor = ::openat(Dosar.Descriptor(), QFile::encodeName(Unde.fileName()).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    } catch (const kpv::EroareDosar& Eroare) {
        throw EroareFlux(Mesaj + Eroare.what());
    }
    if (Descriptor < 0) {
        // Copied at once, because building the message could change errno.
        const int Eroare = errno;
        throw EroareFlux(Mesaj + (Eroare == ELOOP ? std::string("Is a symbolic link") : std::strerror(Eroare)));
    }
    // On success the QFile owns the descriptor and closes it; on failure it is still ours and is
    // closed here. The file is unbuffered because Tampon_ already gathers the small writes.
    if (!Fisier_->open(Descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(Descriptor);
        throw EroareFlux(Mesaj + Fisier_->errorString().toStdString());
    }
#else
    Fisier_->setFileName(QString::fromStdString(Cale));
    if (Fisier_->symLinkTarget() != QString() ||
        !Fisier_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw EroareFlux(Mesaj + Fisier_->errorString().toStdString());
#endif
    Tampon_.resize(MarimeTampon);
}

std::string TScriitorFlux::MesajScriere() const {
    const QString Motiv = Fisier_ ? Fisier_->errorString() : QString();
    return Motiv.isEmpty() ? std::string(MesajeFlux::ScriereEsuata)
                           : std::string(MesajeFlux::ScriereEsuata) + ". " + Motiv.toStdString();
}

TScriitorFlux::TScriitorFlux() { Tampon_.resize(MarimeTampon); }

// Bytes still in Tampon_ are not written here, so leaving through an exception drops them.
TScriitorFlux::~TScriitorFlux() = default;

// With a file, the buffer grows only for a request larger than itself: 100000 bytes against 65536
// make it 131072. In memory, doubling keeps repeated small writes from copying the content each
// time.
void TScriitorFlux::FaLoc(std::size_t Numar) {
    if (Fisier_) {
        Goleste();
        if (Tampon_.size() >= Numar)
            return;
    }
    Tampon_.resize(std::max(Tampon_.size() * 2, Folosit_ + Numar));
}

// Needs Fisier_ to be set, which FaLoc and Inchide check before calling.
void TScriitorFlux::Goleste() {
    if (Folosit_ == 0)
        return;
    if (!Fisier_->isOpen())
        throw EroareFlux(MesajeFlux::ScriereEsuata);
    // A short write is tried again for the rest, so that the refusal, and its reason,
    // comes from the system.
    const char* Date = reinterpret_cast<const char*>(Tampon_.data());
    std::size_t Ramas = Folosit_;
    while (Ramas > 0) {
        const qint64 Scris = Fisier_->write(Date, static_cast<qint64>(Ramas));
        if (Scris <= 0)
            throw EroareFlux(MesajScriere());
        Date += Scris;
        Ramas -= static_cast<std::size_t>(Scris);
    }
    Folosit_ = 0;
}

void TScriitorFlux::ScrieOcteti(const void* Date, std::size_t Numar) {
    std::memcpy(Rezerva(Numar), Date, Numar);
    Folosit_ += Numar;
}

void TScriitorFlux::ScrieText(std::string_view Text) {
    const bool Ascii =
        std::all_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; });
    // The length is stored as a signed 32-bit number, and it counts bytes, not characters.
    if (Text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EroareFlux(MesajeFlux::ScriereEsuata);
    // "AB" becomes 06 02 41 42. A text with a byte of 0x80 or above takes the long form however
    // short it is, since only type 0x14 marks it as not plain ASCII.
    if (Ascii && Text.size() < 256) {
        unsigned char* P = Rezerva(2 + Text.size());
        P[0] = 0x06;
        P[1] = static_cast<unsigned char>(Text.size());
        std::memcpy(P + 2, Text.data(), Text.size());
        Folosit_ += 2 + Text.size();
        return;
    }
    unsigned char* P = Rezerva(5);
    P[0] = Ascii ? 0x0C : 0x14;
    PuneIntreg32(P + 1, static_cast<std::int32_t>(Text.size()));
    Folosit_ += 5;
    ScrieOcteti(Text.data(), Text.size());
}

void TScriitorFlux::ScrieIntreg(std::int32_t Valoare) {
    // Room for the longest form is reserved up front; Folosit_ then advances only by the bytes
    // used.
    unsigned char* P = Rezerva(5);
    // The shortest form that holds the value is chosen: 127 gives 02 7F, 128 gives 03 80 00 and
    // 40000 gives 04 40 9C 00 00.
    if (Valoare >= -128 && Valoare <= 127) {
        P[0] = 0x02;
        P[1] = static_cast<unsigned char>(static_cast<std::int8_t>(Valoare));
        Folosit_ += 2;
    } else if (Valoare >= -32768 && Valoare <= 32767) {
        const auto V = static_cast<std::uint16_t>(static_cast<std::int16_t>(Valoare));
        P[0] = 0x03;
        P[1] = static_cast<unsigned char>(V);
        P[2] = static_cast<unsigned char>(V >> 8);
        Folosit_ += 3;
    } else {
        P[0] = 0x04;
        PuneIntreg32(P + 1, Valoare);
        Folosit_ += 5;
    }
}

void TScriitorFlux::Inchide() {
    // A memory stream or an already closed file has nothing to finish, so a second call does
    // nothing.
    if (!Fisier_ || !Fisier_->isOpen())
        return;
    Goleste();
    // QFile::close reports nothing: a failed flush shows in error().
    Fisier_->close();
    if (Fisier_->error() != QFileDevice::NoError)
        throw EroareFlux(MesajScriere());
}

std::string TScriitorFlux::Continut() const {
    // Holds everything written for a memory stream, but only the bytes not yet emptied for a file
    // stream.
    return std::string(reinterpret_cast<const char*>(Tampon_.data()), Folosit_);
}

} // namespace kpv

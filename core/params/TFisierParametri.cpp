#include "core/params/TFisierParametri.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

#include "core/filesystem/TDosarDeschis.h"
#include "core/params/EroareFisierParametri.h"
#include "core/text/CodePages.h"
#include "core/text/Utf8.h"

namespace kpv {

namespace {

bool EgaleFaraMajuscule(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               auto Mic = [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; };
               return Mic(X) == Mic(Y);
           });
}

std::string_view NumeDinLinie(std::string_view Linie) {
    const auto Egal = Linie.find('=');
    return Egal == std::string_view::npos ? std::string_view() : Linie.substr(0, Egal);
}

} // namespace

TFisierParametri TFisierParametri::Incarca(const std::string& Cale) {
    const std::string Mesaj = "Nu pot citi fisierul de parametri " + Cale;
    QFile Fisier(QString::fromStdString(Cale));
    if (!Fisier.open(QIODevice::ReadOnly))
        throw EroareFisierParametri(Mesaj, Fisier.errorString().toStdString());
    // A parameter file holds a few lines; anything larger is not one. A file is read at its
    // own size (and one byte more, to see it grow past the bound), not at the bound's.
    const qint64 Cerut = Fisier.isSequential() ? MarimeMaxima : std::min<qint64>(Fisier.size(), MarimeMaxima);
    const QByteArray Continut = Fisier.read(Cerut + 1);
    if (Fisier.error() != QFileDevice::NoError)
        throw EroareFisierParametri(Mesaj, Fisier.errorString().toStdString());
    if (Continut.size() > MarimeMaxima)
        throw EroareFisierParametri("Fisierul de parametri " + Cale + " este prea mare",
                                    "mai mult de " + std::to_string(MarimeMaxima) + " octeti");

    TFisierParametri Rezultat;
    std::string Linie;
    for (qsizetype I = 0; I < Continut.size(); ++I) {
        const char C = Continut[I];
        if (C == '\r' || C == '\n') {
            Rezultat.Linii_.push_back(std::move(Linie));
            Linie.clear();
            if (C == '\r' && I + 1 < Continut.size() && Continut[I + 1] == '\n')
                ++I;
        } else {
            Linie += C;
        }
    }
    if (!Linie.empty())
        Rezultat.Linii_.push_back(std::move(Linie));
    return Rezultat;
}

std::vector<std::string>::const_iterator TFisierParametri::GasesteNume(std::string_view Nume) const {
    return std::find_if(Linii_.begin(), Linii_.end(), [Nume](const std::string& Linie) {
        return Linie.find('=') != std::string::npos && EgaleFaraMajuscule(NumeDinLinie(Linie), Nume);
    });
}

std::string TFisierParametri::Valoare(std::string_view Nume) const {
    const auto It = GasesteNume(Nume);
    if (It == Linii_.end())
        return {};
    std::string Valoare = It->substr(It->find('=') + 1);
    if (IsValidUtf8(Valoare))
        return Valoare;
    return AnsiToWideCP(Valoare, CodePage1250);
}

void TFisierParametri::SeteazaValoare(std::string_view Nume, std::string_view Valoare) {
    if (Nume.empty() || Nume.find_first_of("=\r\n") != std::string_view::npos)
        throw std::invalid_argument("Nume de parametru nevalid: " + std::string(Nume));

    std::string Linie(Nume);
    Linie += '=';
    for (size_t I = 0; I < Valoare.size(); ++I) {
        const char C = Valoare[I];
        if (C == '\r' || C == '\n') {
            Linie += ' ';
            if (C == '\r' && I + 1 < Valoare.size() && Valoare[I + 1] == '\n')
                ++I;
        } else {
            Linie += C;
        }
    }

    const auto It = GasesteNume(Nume);
    if (It == Linii_.end())
        Linii_.push_back(std::move(Linie));
    else
        Linii_[static_cast<size_t>(It - Linii_.begin())] = std::move(Linie);
}

std::string TFisierParametri::Continut() const {
    std::string Continut;
    for (const auto& Linie : Linii_)
        Continut += Linie + "\r\n";
    return Continut;
}

void TFisierParametri::Salveaza(const std::string& Cale) const {
    const std::string Continut = this->Continut();

    // The centre's program may read the file at any moment: it must never see half of it,
    // so there is no writing in place when the new file cannot be made beside it. The new
    // file goes through the opened folder: a link at the name is replaced, not followed.
    const QFileInfo Unde(QString::fromStdString(Cale));
    try {
        DeschideDosar(Unde.path().toStdString()).ScrieFisier(Unde.fileName().toStdString(), Continut);
    } catch (const EroareDosar& Eroare) {
        throw EroareFisierParametri("Nu pot salva fisierul de parametri " + Cale, Eroare.what());
    }
}

} // namespace kpv

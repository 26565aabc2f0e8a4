#include "core/params/TFisierParametri.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

#include "core/files/TDosarDeschis.h"
#include "core/params/EroareFisierParametri.h"
#include "core/text/CodePages.h"
#include "core/text/Utf8.h"

namespace kpv {

namespace {

bool EgaleFaraMajuscule(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto mic = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return mic(x) == mic(y);
           });
}

std::string_view NumeDinLinie(std::string_view linie) {
    const auto egal = linie.find('=');
    return egal == std::string_view::npos ? std::string_view() : linie.substr(0, egal);
}

} // namespace

TFisierParametri TFisierParametri::Incarca(const std::string& cale) {
    const std::string mesaj = "Nu pot citi fisierul de parametri " + cale;
    QFile fisier(QString::fromStdString(cale));
    if (!fisier.open(QIODevice::ReadOnly))
        throw EroareFisierParametri(mesaj, fisier.errorString().toStdString());
    // A parameter file holds a few lines; anything larger is not one.
    const QByteArray continut = fisier.read(MarimeMaxima + 1);
    if (fisier.error() != QFileDevice::NoError)
        throw EroareFisierParametri(mesaj, fisier.errorString().toStdString());
    if (continut.size() > MarimeMaxima)
        throw EroareFisierParametri("Fisierul de parametri " + cale + " este prea mare",
                                    "mai mult de " + std::to_string(MarimeMaxima) + " octeti");

    TFisierParametri rezultat;
    std::string linie;
    for (qsizetype i = 0; i < continut.size(); ++i) {
        const char c = continut[i];
        if (c == '\r' || c == '\n') {
            rezultat.Linii_.push_back(std::move(linie));
            linie.clear();
            if (c == '\r' && i + 1 < continut.size() && continut[i + 1] == '\n')
                ++i;
        } else {
            linie += c;
        }
    }
    if (!linie.empty())
        rezultat.Linii_.push_back(std::move(linie));
    return rezultat;
}

std::vector<std::string>::const_iterator TFisierParametri::GasesteNume(std::string_view nume) const {
    return std::find_if(Linii_.begin(), Linii_.end(), [nume](const std::string& linie) {
        return linie.find('=') != std::string::npos && EgaleFaraMajuscule(NumeDinLinie(linie), nume);
    });
}

std::string TFisierParametri::Valoare(std::string_view nume) const {
    const auto it = GasesteNume(nume);
    if (it == Linii_.end())
        return {};
    std::string valoare = it->substr(it->find('=') + 1);
    if (IsValidUtf8(valoare))
        return valoare;
    return AnsiToWideCP(valoare, kCodePage1250);
}

void TFisierParametri::SeteazaValoare(std::string_view nume, std::string_view valoare) {
    if (nume.empty() || nume.find_first_of("=\r\n") != std::string_view::npos)
        throw std::invalid_argument("Nume de parametru nevalid: " + std::string(nume));

    std::string linie(nume);
    linie += '=';
    for (size_t i = 0; i < valoare.size(); ++i) {
        const char c = valoare[i];
        if (c == '\r' || c == '\n') {
            linie += ' ';
            if (c == '\r' && i + 1 < valoare.size() && valoare[i + 1] == '\n')
                ++i;
        } else {
            linie += c;
        }
    }

    const auto it = GasesteNume(nume);
    if (it == Linii_.end())
        Linii_.push_back(std::move(linie));
    else
        Linii_[static_cast<size_t>(it - Linii_.begin())] = std::move(linie);
}

void TFisierParametri::Salveaza(const std::string& cale) const {
    QByteArray continut;
    for (const auto& linie : Linii_) {
        continut.append(linie.data(), static_cast<qsizetype>(linie.size()));
        continut.append("\r\n");
    }

    // The centre's program may read the file at any moment: it must never see half of it,
    // so there is no writing in place when the new file cannot be made beside it. The new
    // file goes through the opened folder: a link at the name is replaced, not followed.
    const QFileInfo unde(QString::fromStdString(cale));
    try {
        DeschideDosar(unde.path().toStdString())
            .ScrieFisier(unde.fileName().toStdString(),
                         std::string_view(continut.constData(), static_cast<std::size_t>(continut.size())));
    } catch (const EroareDosar& eroare) {
        throw EroareFisierParametri("Nu pot salva fisierul de parametri " + cale, eroare.what());
    }
}

} // namespace kpv

/*
 * Keeps each secret in a file whose path is built from a checked name. Reading and writing both go
 * through that path, so a bad name throws before a file is touched. Writing fills a side file and
 * renames it over the old one, so a failed write leaves the previous secret in place.
 */
#include "core/util/ParolaStocata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <stdexcept>

namespace kpv {

namespace {

void VerificaNumele(const std::string& Nume) {
    // With no '/' or '.' allowed, a name cannot point outside the settings folder.
    const bool Bun = !Nume.empty() && Nume.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                             "0123456789-_") == std::string::npos;
    if (!Bun)
        throw std::invalid_argument("nume de parola invalid");
}

} // namespace

std::string CaleParola(const std::string& Nume) {
    VerificaNumele(Nume);
    const QString Dosar = QFileInfo(QSettings().fileName()).absolutePath();
    return (Dosar + "/" + QString::fromStdString(Nume) + QStringLiteral(".secret")).toStdString();
}

std::string CitesteParola(const std::string& Nume) {
    QFile Fisier(QString::fromStdString(CaleParola(Nume)));
    // Failing to open for any reason, not just a missing file, gives the same empty text.
    if (!Fisier.open(QIODevice::ReadOnly))
        return {};
    return Fisier.readAll().toStdString();
}

void ScrieParola(const std::string& Nume, const std::string& Parola) {
    const QString Cale = QString::fromStdString(CaleParola(Nume));
    const QString Nou = Cale + QStringLiteral(".nou");
    QDir().mkpath(QFileInfo(Cale).absolutePath());
    // NewOnly refuses an existing file, so a side file left by an interrupted write must go first.
    QFile::remove(Nou);
    QFile Fisier(Nou);
    // Created owner-only: the secret is never readable by others, not even for a moment.
    const bool Scris = Fisier.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       Fisier.write(Parola.data(), static_cast<qint64>(Parola.size())) == static_cast<qint64>(Parola.size()) &&
                       Fisier.flush();
    // close() returns nothing; the flush above is what reveals buffered bytes that could not be
    // written.
    Fisier.close();
    if (!Scris || std::rename(Nou.toLocal8Bit().constData(), Cale.toLocal8Bit().constData()) != 0) {
        QFile::remove(Nou);
        throw std::runtime_error("Nu pot scrie fisierul " + Cale.toStdString());
    }
}

} // namespace kpv

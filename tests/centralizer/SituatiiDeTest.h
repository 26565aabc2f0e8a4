#pragma once
// Statement files for the centre's tests, made with the program's own bank, configurators
// and writer, and small helpers over folder trees.
#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/Currency.h"
#include "tests/ui/MesajeDeTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

struct TUnitateDeTest {
    std::string Cod;
    std::string CodFiscal;
    std::string Denumire;
};

// A stored value of a unit's table, set through its cell.
inline void ScrieValoare(TUnitate& Unitate, const std::string& Tabel, const std::string& Linie,
                         const std::string& Coloana, std::int64_t Unitati) {
    TTabelDate* T = Unitate.Tabele().Cauta(Tabel);
    TLinieDate* L = T ? T->Linii().Cauta(Linie) : nullptr;
    const int C = T ? T->IndexColoana(Coloana) : -1;
    if (!L || C < 0)
        throw std::out_of_range("nu exista " + Linie + "/" + Coloana + "@" + Tabel);
    L->Celula(C)->SetValoare(Bani::DinUnitati(Unitati));
}

// Writes a statement with the given units (tables from the configurators, values 0 unless
// Modifica sets some) to Cale.
inline void ScrieSituatie(const std::string& Cale, const std::vector<TUnitateDeTest>& Unitati,
                          const std::function<void(TBancaDeDate&)>& Modifica = {}) {
    TBancaDeDate Banca;
    for (const TUnitateDeTest& U : Unitati) {
        auto Unitate = std::make_unique<TUnitate>(&Banca);
        Unitate->SetCod(U.Cod);
        Unitate->CodFiscal = U.CodFiscal;
        Unitate->Denumire = U.Denumire;
        Banca.Unitati().Adauga(std::move(Unitate));
    }
    Banca.AplicaConfiguratoarele();
    if (Modifica)
        Modifica(Banca);
    Banca.SalveazaInFisier(Cale);
    QFile::remove(QString::fromStdString(Cale + "2"));
}

using TSume = std::map<std::string, Currency>; // "<table>/<row>/<column>" -> value

inline std::string Cheie(const TTabelDate& T, const TLinieDate& L, int C) {
    return T.Id() + "/" + L.Cod() + "/" + T.Coloana(C);
}

inline bool EsteBalanta(const TTabelDate& T) {
    return QString::fromStdString(T.Id()).contains(QStringLiteral("balanta"), Qt::CaseInsensitive);
}

// Calls Fa for every stored position of every table of the unit.
inline void PentruFiecareStocata(const TUnitate& U,
                                 const std::function<void(const TTabelDate&, TLinieDate&, int)>& Fa) {
    for (const TTabelDate& T : U.Tabele())
        for (TLinieDate& L : T.Linii())
            for (int C = 0; C < std::min(T.NumarColoane(), L.NumarSloturi()); ++C)
                if (L.EsteStocata(C) && !L.Celula(C)->EsteReadOnly())
                    Fa(T, L, C);
}

// What a consolidation of the files must hold, worked out without it: every stored cell of
// each file's first unit added up, then, in the trial balances of the consolidated unit
// Centru, each pair of columns 0/1 and 2/3 netted (the larger side keeps the difference,
// equal sides stay).
inline TSume SumaAsteptata(const std::vector<std::string>& Fisiere, const TUnitate& Centru) {
    TSume Asteptat;
    for (const std::string& Fisier : Fisiere) {
        TBancaDeDate Banca;
        Banca.IncarcaDinFisier(Fisier);
        PentruFiecareStocata(*Banca.Unitati().begin(), [&](const TTabelDate& T, TLinieDate& L, int C) {
            Asteptat[Cheie(T, L, C)] += L.Valoare(C);
        });
    }
    for (const TTabelDate& T : Centru.Tabele())
        if (EsteBalanta(T))
            for (const TLinieDate& L : T.Linii())
                for (int Stanga : {0, 2}) {
                    Currency& A = Asteptat[Cheie(T, L, Stanga)];
                    Currency& B = Asteptat[Cheie(T, L, Stanga + 1)];
                    if (A == B)
                        continue; // equal sides are left as they are
                    const Currency Mic = std::min(A, B);
                    A -= Mic;
                    B -= Mic;
                }
    return Asteptat;
}

// The positions where the unit's stored values differ from Asteptat (a missing key is 0),
// both ways, as "<key>: <value> in loc de <wanted>".
inline std::vector<std::string> Diferente(const TUnitate& Centru, const TSume& Asteptat) {
    std::vector<std::string> Diferite;
    std::set<std::string> Vazute;
    PentruFiecareStocata(Centru, [&](const TTabelDate& T, TLinieDate& L, int C) {
        const std::string K = Cheie(T, L, C);
        Vazute.insert(K);
        const auto It = Asteptat.find(K);
        const Currency Dorit = It == Asteptat.end() ? 0 : It->second;
        if (L.Valoare(C) != Dorit)
            Diferite.push_back(K + ": " + std::to_string(L.Valoare(C)) + " in loc de " + std::to_string(Dorit));
    });
    for (const auto& [K, V] : Asteptat)
        if (V != 0 && !Vazute.count(K))
            Diferite.push_back(K + " lipseste din centralizare");
    return Diferite;
}

// The texts the dialog service was given, in order.
inline std::vector<std::string> Texte(const TMesajeDeTest& Mesaje) {
    std::vector<std::string> T;
    for (const TMesajPrimit& M : Mesaje.Primite)
        T.push_back(M.Text);
    return T;
}

inline std::string Citeste(const std::string& Cale) {
    QFile F(QString::fromStdString(Cale));
    if (!F.open(QIODevice::ReadOnly))
        return {};
    return F.readAll().toStdString();
}

inline void Scrie(const std::string& Cale, const std::string& Continut) {
    QDir().mkpath(QFileInfo(QString::fromStdString(Cale)).path());
    QFile F(QString::fromStdString(Cale));
    F.open(QIODevice::WriteOnly | QIODevice::Truncate);
    F.write(Continut.data(), static_cast<qint64>(Continut.size()));
}

// Every entry below Dosar (relative paths, links listed but not followed).
inline std::set<std::string> Arbore(const std::string& Dosar) {
    std::set<std::string> Intrari;
    QDirIterator It(QString::fromStdString(Dosar),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir Baza(QString::fromStdString(Dosar));
    while (It.hasNext())
        Intrari.insert(Baza.relativeFilePath(It.next()).toStdString());
    return Intrari;
}

// A test's own root folder, with the settings kept in it and the configurators installed;
// the centre's data folder is Baza (not created).
class TRadacina : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("kpv-test"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir_.filePath(QStringLiteral("setari")));
        QSettings().clear();
        Radacina_ = Dir_.path().toStdString();
        Baza_ = Radacina_ + "/DateCentralizare";
        InstaleazaConfiguratoareleProgramelor();
    }
    void TearDown() override { SeteazaSursaConfiguratoare({}); }

    std::string InBaza(const std::string& Relativ) const { return Baza_ + "/" + Relativ; }

    QTemporaryDir Dir_;
    std::string Radacina_;
    std::string Baza_;
};

// Waits for the stub's record; an empty list when it never came.
inline std::vector<std::string> AsteaptaInregistrarea(const std::string& Cale) {
    QElapsedTimer Ceas;
    Ceas.start();
    while (!QFileInfo::exists(QString::fromStdString(Cale)) && Ceas.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::vector<std::string> Parti;
    const std::string Continut = Citeste(Cale);
    for (std::size_t Inceput = 0, Nul; (Nul = Continut.find('\0', Inceput)) != std::string::npos; Inceput = Nul + 1)
        Parti.push_back(Continut.substr(Inceput, Nul - Inceput));
    return Parti;
}

// Saves a picture of the widget as build/test-output/centralizer/<name>.png.
inline void SalveazaImagine(QWidget& Fereastra, const QString& Nume) {
    const QString Dosar = QStringLiteral(KPV_TEST_OUTPUT_DIR "/centralizer");
    QDir().mkpath(Dosar);
    EXPECT_TRUE(Fereastra.grab().save(Dosar + "/" + Nume + ".png"));
}

} // namespace kpv

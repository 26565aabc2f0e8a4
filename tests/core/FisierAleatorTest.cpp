// Random damage to a valid statement file, with a fixed seed, and the regression inputs
// (tests/data/bankfile/reader: hostile hand-made files, and any input that ever broke the
// reader): each load ends cleanly or with one of the reader's own messages.
#include "tests/core/IncarcareAleatoare.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>

namespace kpv {

namespace {

// A valid file: two units (one named with diacritics, one with configuration records) and
// values for both tables in both units.
std::string FisierValid() {
    IncarcareAleatoare::TConfigurator Configurator;
    TBancaDeDate Banca;
    for (const char* Cod : {"0001", "0002"}) {
        auto Unitate = std::make_unique<TUnitate>(&Banca);
        Unitate->SetCod(Cod);
        Unitate->Denumire = std::string(
                                "\xC8\x98"
                                "coala ") +
                            Cod;
        Unitate->Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori = {"02", "10"};
        // Unitate must not be used once moved into the bank, so the configurator gets the unit
        // that Adauga gives back.
        Configurator.ConfigureazaUnitate(Banca, Banca.Unitati().Adauga(std::move(Unitate)));
    }
    // Each slot gets the next number of a chain, -1129567, -9141536 and so on, so values that
    // swapped places would show in the file.
    Currency Valoare = 15000;
    for (TUnitate& Unitate : Banca.Unitati())
        for (TTabelDate& Tabel : Unitate.Tabele())
            for (TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < Linie.NumarSloturi(); ++C)
                    Linie.SetValoareDirect(C, Valoare = Valoare * 7 - 1234567);
    return IncarcareAleatoare::Scrie(Banca);
}

// Works on its own copy and makes one to four changes, each at a random place: a flipped bit, a
// byte from the list, an added byte, a gap, a cut or a repeated stretch. Stops once nothing is
// left, since size() - 1 of an empty string would wrap to a huge position.
std::string Strica(std::string Octeti, std::mt19937& Aleator) {
    // Both ends count, so a position needs size() - 1 as the limit, while 1 + Oriunde(8) gives
    // lengths 1 to 9.
    const auto Oriunde = [&](std::size_t Lungime) {
        return std::uniform_int_distribution<std::size_t>(0, Lungime)(Aleator);
    };
    static const unsigned char Interesante[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x06, 0x0C, 0x10, 0x12,
                                                0x13, 0x14, 0x7F, 0x80, 0xFE, 0xFF, '*',  '@',  '.'};
    const int Schimbari = std::uniform_int_distribution<int>(1, 4)(Aleator);
    for (int S = 0; S < Schimbari && !Octeti.empty(); ++S) {
        const std::size_t Unde = Oriunde(Octeti.size() - 1);
        switch (std::uniform_int_distribution<int>(0, 5)(Aleator)) {
        case 0:
            Octeti[Unde] = static_cast<char>(Octeti[Unde] ^ (1 << (Aleator() % 8)));
            break;
        case 1:
            Octeti[Unde] = static_cast<char>(Interesante[Aleator() % sizeof Interesante]);
            break;
        case 2:
            Octeti.insert(Unde, 1, static_cast<char>(Aleator()));
            break;
        case 3:
            Octeti.erase(Unde, 1 + Oriunde(8));
            break;
        case 4:
            Octeti.resize(Unde);
            break;
        default: {
            const std::size_t De = Oriunde(Octeti.size() - 1);
            // substr makes a separate copy first, and shortens a stretch of 1 to 17 bytes that
            // would pass the end.
            Octeti.insert(Unde, Octeti.substr(De, 1 + Oriunde(16)));
            break;
        }
        }
    }
    return Octeti;
}

TEST(FisierAleator, AValidFileIsReadAndRewrittenUnchanged) {
    EXPECT_EQ(IncarcareAleatoare::Verifica(FisierValid()), "");
}

TEST(FisierAleator, RandomlyDamagedFilesPassTheLoadCheck) {
    const std::string Valid = FisierValid();
    std::mt19937 Aleator(20060415);
    for (int I = 0; I < 10000; ++I) {
        const std::string Stricat = Strica(Valid, Aleator);
        const std::string Rezultat = IncarcareAleatoare::Verifica(Stricat);
        ASSERT_EQ(Rezultat, "") << "incercarea " << I << ", " << Stricat.size() << " octeti";
    }
}

TEST(FisierAleator, TheRegressionInputsPassTheLoadCheck) {
    const QDir Dosar(QStringLiteral(KPV_TEST_DATA_DIR "/bankfile/reader"));
    const QStringList Fisiere = Dosar.entryList(QDir::Files, QDir::Name);
    // Without this an empty or missing folder would pass with nothing checked.
    ASSERT_FALSE(Fisiere.isEmpty());
    for (const QString& Nume : Fisiere) {
        QFile Fisier(Dosar.filePath(Nume));
        ASSERT_TRUE(Fisier.open(QIODevice::ReadOnly)) << Nume.toStdString();
        const QByteArray Octeti = Fisier.readAll();
        // The length goes along because the bytes may hold zeros.
        EXPECT_EQ(
            IncarcareAleatoare::Verifica(std::string_view(Octeti.constData(), static_cast<std::size_t>(Octeti.size()))),
            "")
            << Nume.toStdString();
    }
}

} // namespace

} // namespace kpv

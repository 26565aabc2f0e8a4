#pragma once
// Statement-file fixtures written byte by byte (independent of the writer under test), a
// configurator that builds fixed tables, and small file helpers.
#include "tests/core/BancaDeTest.h"

#include "core/bank/IConfiguratorUnitate.h"
#include "core/bank/SursaConfiguratoare.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

// Typed values, each with the tag given explicitly.
class TOcteti {
public:
    TOcteti& Brut(std::initializer_list<int> Octeti) {
        for (int B : Octeti)
            Date.push_back(static_cast<char>(B));
        return *this;
    }
    TOcteti& Brut(std::string_view Octeti) {
        Date.append(Octeti);
        return *this;
    }
    // 0x06, or 0x14 when the text is not all ASCII; 0x0C from 256 bytes.
    TOcteti& Text(std::string_view T) {
        const bool Ascii = std::all_of(T.begin(), T.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; });
        if (Ascii && T.size() < 256)
            return Brut({0x06, static_cast<int>(T.size())}).Brut(T);
        return Brut({Ascii ? 0x0C : 0x14}).Le(static_cast<std::int64_t>(T.size()), 4).Brut(T);
    }
    TOcteti& Text12(std::u16string_view T) {
        Brut({0x12}).Le(static_cast<std::int64_t>(T.size()), 4);
        for (char16_t C : T)
            Le(C, 2);
        return *this;
    }
    // 0x02, 0x03 or 0x04 by size.
    TOcteti& Intreg(std::int32_t V) {
        if (V >= -128 && V <= 127)
            return Brut({0x02}).Le(V, 1);
        if (V >= -32768 && V <= 32767)
            return Brut({0x03}).Le(V, 2);
        return Brut({0x04}).Le(V, 4);
    }
    TOcteti& Bani(std::int64_t ZeciMiimi) { return Brut({0x10}).Le(ZeciMiimi, 8); }
    TOcteti& Le(std::int64_t V, int Octeti) {
        for (int I = 0; I < Octeti; ++I)
            Date.push_back(static_cast<char>(static_cast<std::uint64_t>(V) >> (8 * I)));
        return *this;
    }

    // Signature, four zero bytes and the unit count.
    TOcteti& Inceput(int Unitati) { return Text("VOKKPV::2006.01").Brut({0, 0, 0, 0}).Intreg(Unitati); }
    TOcteti& ConfiguratiiGoale() { return Text("TListaConfiguratieGUID").Intreg(1).Intreg(0); }
    // A "TUnitate/3" record: code, name, seven empty texts, no configuration records.
    TOcteti& Unitate(std::string_view Cod, std::string_view Denumire = "") {
        Text("TUnitate/3").Text(Cod).Text(Denumire);
        for (int I = 0; I < 7; ++I)
            Text("");
        return ConfiguratiiGoale();
    }
    // One table of a value section: id, rows and columns, then per row its code and values.
    TOcteti& Tabel(std::string_view Id, const std::vector<std::string>& Coloane,
                   const std::vector<std::pair<std::string, std::vector<std::int64_t>>>& Linii) {
        Text(Id).Intreg(static_cast<std::int32_t>(Linii.size())).Intreg(static_cast<std::int32_t>(Coloane.size()));
        for (const std::string& C : Coloane)
            Text(C);
        for (const auto& [Cod, Valori] : Linii) {
            Text(Cod);
            for (std::int64_t V : Valori)
                Bani(V);
        }
        return *this;
    }
    TOcteti& Sfarsit() { return Text("<<DONE>>"); }

    std::string Date;
};

// Creates, in every unit it configures, the tables it is given (those the unit lacks), and
// notes each call as "<name>:<unit code>".
class TConfiguratorDeTest : public IConfiguratorUnitate {
public:
    struct TTabelCerut {
        std::string Id;
        const TSablonDeTest* Sablon;
        // Only units whose code is listed; every unit when empty.
        std::vector<std::string> Unitati;
    };

    explicit TConfiguratorDeTest(std::string Nume = "C", std::vector<std::string>* Jurnal = nullptr)
        : Nume_(std::move(Nume)), Jurnal_(Jurnal) {}

    void Cere(std::string Id, const TSablonDeTest& Sablon, std::vector<std::string> Unitati = {}) {
        Tabele_.push_back({std::move(Id), &Sablon, std::move(Unitati)});
    }

    void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) override {
        if (Jurnal_)
            Jurnal_->push_back(Nume_ + ":" + Unitate.Cod() + ":" + std::to_string(Banca.Unitati().Count()));
        for (const TTabelCerut& T : Tabele_) {
            if (PentruUnitate(T, Unitate) && !Unitate.Tabele().Cauta(T.Id))
                CreeazaTabel(Unitate, T.Id, *T.Sablon);
        }
    }

    std::vector<std::string> TabeleCerute(const TUnitate& Unitate) override {
        std::vector<std::string> Iduri;
        for (const TTabelCerut& T : Tabele_)
            if (PentruUnitate(T, Unitate))
                Iduri.push_back(T.Id);
        return Iduri;
    }

private:
    static bool PentruUnitate(const TTabelCerut& T, const TUnitate& Unitate) {
        return T.Unitati.empty() || std::find(T.Unitati.begin(), T.Unitati.end(), Unitate.Cod()) != T.Unitati.end();
    }

    std::string Nume_;
    std::vector<std::string>* Jurnal_;
    std::vector<TTabelCerut> Tabele_;
};

// Installs configurators for one test and removes them after it.
class TConfiguratoareInstalate {
public:
    explicit TConfiguratoareInstalate(std::vector<IConfiguratorUnitate*> Lista) {
        SeteazaSursaConfiguratoare([Lista] { return Lista; });
    }
    ~TConfiguratoareInstalate() { SeteazaSursaConfiguratoare({}); }
    TConfiguratoareInstalate(const TConfiguratoareInstalate&) = delete;
    TConfiguratoareInstalate& operator=(const TConfiguratoareInstalate&) = delete;
};

inline std::string CitesteFisier(const std::string& Cale) {
    QFile F(QString::fromStdString(Cale));
    if (!F.open(QIODevice::ReadOnly))
        return "<lipsa>";
    return F.readAll().toStdString();
}

inline void ScrieFisier(const std::string& Cale, std::string_view Continut) {
    QFile F(QString::fromStdString(Cale));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(F.write(Continut.data(), static_cast<qint64>(Continut.size())), static_cast<qint64>(Continut.size()));
}

// The message of what Actiune throws, or "<nimic>".
inline std::string MesajulLui(const std::function<void()>& Actiune) {
    try {
        Actiune();
    } catch (const std::exception& Eroare) {
        return Eroare.what();
    }
    return "<nimic>";
}

} // namespace kpv

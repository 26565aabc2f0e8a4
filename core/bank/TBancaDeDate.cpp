/*
 * Keeps the bank's own state and forwards file work and formula compilation to the stateless
 * OperatiiBanca(), passing itself along. The formula name and the table memory are cached here and
 * shared through shared_ptr, so their holders can outlast the bank's own reference. The current
 * bank sits in the BancaCurenta() slot, filled on first use and swapped on reset.
 */
#include "core/bank/TBancaDeDate.h"

#include "core/bank/IOperatiiBanca.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/StareBanca.h"
#include "core/bank/TMemorieTabele.h"

#include <QDateTime>

#include <memory>
#include <utility>

namespace kpv {

TBancaDeDate::TBancaDeDate() = default;

TBancaDeDate::~TBancaDeDate() = default;

void TBancaDeDate::IncarcaDinFisier(const std::string& NumeFisier) {
    OperatiiBanca().IncarcaDinFisier(*this, NumeFisier);
}

void TBancaDeDate::SalveazaInFisier(const std::string& NumeFisier) {
    OperatiiBanca().SalveazaInFisier(*this, NumeFisier);
}

void TBancaDeDate::SalveazaCopiiDeSiguranta(const std::string& NumeFisier) {
    // The clock is read once, so one moment serves the whole backup run.
    SalveazaCopiiDeSiguranta(NumeFisier, QDateTime::currentDateTime());
}

void TBancaDeDate::SalveazaCopiiDeSiguranta(const std::string& NumeFisier, const QDateTime& Momentul) {
    OperatiiBanca().SalveazaCopiiDeSiguranta(*this, NumeFisier, Momentul);
}

PCelulaDate TBancaDeDate::CompileazaExpresie(const std::string& Text, const std::string& Nume, bool Tolerant) {
    // Consecutive compilations mostly share their name: the cells share one copy of it.
    if (!UltimulNumeFormula_ || *UltimulNumeFormula_ != Nume)
        UltimulNumeFormula_ = std::make_shared<const std::string>(Nume);
    // Only the last name is remembered: compiling under "A", "A", "B", "A" makes three strings.
    // Cells already built keep theirs when the member moves on.
    return OperatiiBanca().CompileazaExpresie(*this, Text, UltimulNumeFormula_, Tolerant);
}

std::shared_ptr<TMemorieTabele> TBancaDeDate::MemorieTabele() {
    if (!MemorieTabele_)
        MemorieTabele_ = std::make_shared<TMemorieTabele>();
    return MemorieTabele_;
}

void TBancaDeDate::ListeazaTabelele(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const {
    for (const TUnitate& Unitate : Unitati_)
        Unitate.ListeazaTabelele(Vazute, Iesire);
}

// The configurator list is taken once, but the unit count is read again each turn, so a unit
// appended during the walk is configured too.
void TBancaDeDate::AplicaConfiguratoarele() {
    const std::vector<IConfiguratorUnitate*> Configuratoare = ConfiguratoareInregistrate();
    // By index, so that a configurator adding a unit does not invalidate the walk.
    for (int I = 0; I < Unitati_.Count(); ++I) {
        TUnitate& Unitate = Unitati_.Unitate(I);
        for (IConfiguratorUnitate* Configurator : Configuratoare)
            Configurator->ConfigureazaUnitate(*this, Unitate);
    }
}

TBancaDeDate& BancaDeDate() {
    std::unique_ptr<TBancaDeDate>& Banca = BancaCurenta();
    if (!Banca)
        Banca = std::make_unique<TBancaDeDate>();
    return *Banca;
}

TBancaDeDate& ReseteazaBancaDeDate() {
    // If this construction throws, the current bank stays in place untouched.
    auto Noua = std::make_unique<TBancaDeDate>();
    // The new bank is in place while the old one is freed.
    std::unique_ptr<TBancaDeDate> Veche = std::exchange(BancaCurenta(), std::move(Noua));
    // Code run by the old bank's destruction that calls BancaDeDate() gets the new bank.
    Veche.reset();
    return *BancaCurenta();
}

} // namespace kpv

/*
 * Turns a table into tab-separated text and reads such text back, matching fields to cells by line
 * and column position. Reading checks the line count and the captions before it parses amounts,
 * and it only returns them: the cells are not written, so a mismatch on the last line still leaves
 * the table unchanged.
 */
#include "ui/screens/ClipboardTabel.h"

#include "core/cells/TextBani.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <QRegularExpression>

#include <stdexcept>

namespace kpv {

QString TextTabel(const QStringList& Titluri, const std::vector<const TLinieEcranKPV*>& Linii, char SeparatorZecimal) {
    QStringList Randuri{Titluri.join(QLatin1Char('\t'))};
    for (const TLinieEcranKPV* Linie : Linii) {
        QStringList Campuri;
        for (int J = 0; J < Titluri.size(); ++J) {
            const ICelulaDate* Celula = Linie->Celula(J);
            // A column without a cell takes the line's literal; at() throws if the line has fewer
            // texts than there are captions.
            Campuri << (Celula ? QString::fromStdString(
                                     Bani::Text(Celula->Valoare(), Bani::ScriereSimpla(SeparatorZecimal)))
                               : Linie->Texte.at(static_cast<std::size_t>(J)));
        }
        Randuri << Campuri.join(QLatin1Char('\t'));
    }
    return Randuri.join(QStringLiteral("\r\n"));
}

std::vector<std::vector<std::optional<Currency>>> CitesteTextTabel(const QString& Text, const QStringList& Titluri,
                                                                   const std::vector<const TLinieEcranKPV*>& Linii) {
    const auto Nepotrivire = [] { return std::runtime_error("Datele din clipboard nu corespund cu tabelul curent"); };

    // CR LF comes first in the pattern, otherwise each such pair would count as two breaks with an
    // empty line between.
    QStringList Randuri = Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Only one empty end piece is dropped: "A\r\n1\r\n" splits into three and leaves two, right
    // for a one-line screen, while a further break fails the count.
    if (!Randuri.isEmpty() && Randuri.last().isEmpty())
        Randuri.removeLast();
    if (static_cast<std::size_t>(Randuri.size()) != Linii.size() + 1)
        throw Nepotrivire();

    const QStringList Antet = Randuri[0].split(QLatin1Char('\t'));
    if (Antet.size() != Titluri.size())
        throw Nepotrivire();
    for (int J = 0; J < Titluri.size(); ++J)
        if (Antet[J].trimmed().toLower() != Titluri[J].trimmed().toLower())
            throw Nepotrivire();

    std::vector<std::vector<std::optional<Currency>>> Sume;
    for (std::size_t I = 0; I < Linii.size(); ++I) {
        const QStringList Campuri = Randuri[static_cast<qsizetype>(I + 1)].split(QLatin1Char('\t'));
        if (Campuri.size() != Titluri.size())
            throw Nepotrivire();
        // Every column starts as nullopt, and unbound ones stay so whatever text their field
        // holds.
        std::vector<std::optional<Currency>>& Linie = Sume.emplace_back(static_cast<std::size_t>(Titluri.size()));
        for (int J = 0; J < Titluri.size(); ++J) {
            if (!Linii[I]->Celula(J))
                continue;
            try {
                Linie[static_cast<std::size_t>(J)] = Bani::DinText(Campuri[J].toStdString(), Bani::TCitire::Simplu);
            } catch (const ESumaInvalida&) {
                throw Nepotrivire();
            }
        }
    }
    return Sume;
}

} // namespace kpv

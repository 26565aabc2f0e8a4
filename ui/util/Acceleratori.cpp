#include "ui/util/Acceleratori.h"

#include <set>

namespace kpv {

namespace {

bool PoateFiAccelerator(QChar C) { return C.isLetterOrNumber() && C.unicode() < 0x80; }

// The positions to try in Text: its first character, the first characters of its other
// words, then the rest, left to right.
std::vector<qsizetype> Candidati(const QString& Text) {
    std::vector<qsizetype> Initiale, Restul;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const bool Inceput = I == 0 || !Text.at(I - 1).isLetterOrNumber();
        (Inceput ? Initiale : Restul).push_back(I);
    }
    Initiale.insert(Initiale.end(), Restul.begin(), Restul.end());
    return Initiale;
}

} // namespace

QChar LiteraAccelerator(const QString& Caption) {
    for (qsizetype I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption.at(I) != QLatin1Char('&'))
            continue;
        if (Caption.at(I + 1) != QLatin1Char('&'))
            return Caption.at(I + 1).toLower();
        ++I; // "&&" is a '&' shown as such
    }
    return QChar();
}

QString TextVizibil(const QString& Caption) {
    QString Text;
    Text.reserve(Caption.size());
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        if (Caption.at(I) == QLatin1Char('&') && ++I >= Caption.size())
            break;
        Text += Caption.at(I);
    }
    return Text;
}

std::vector<QString> CuAcceleratori(const std::vector<TCaptionMeniu>& Captions) {
    std::set<QChar> Luate;
    for (const TCaptionMeniu& C : Captions)
        if (C.CuMarcaj && !LiteraAccelerator(C.Text).isNull())
            Luate.insert(LiteraAccelerator(C.Text));

    std::vector<QString> Rezultat;
    Rezultat.reserve(Captions.size());
    for (const TCaptionMeniu& C : Captions) {
        if (C.Text == QLatin1String("-") || (C.CuMarcaj && !LiteraAccelerator(C.Text).isNull())) {
            Rezultat.push_back(C.Text);
            continue;
        }
        // The words as they read: a caption with marks drops them (it has no letter of its
        // own), any other keeps its '&' as a character.
        const QString Vizibil = C.CuMarcaj ? TextVizibil(C.Text) : C.Text;
        QString Marcat = QString(Vizibil).replace(QLatin1Char('&'), QLatin1String("&&"));
        for (const qsizetype I : Candidati(Vizibil)) {
            const QChar Litera = Vizibil.at(I).toLower();
            if (!PoateFiAccelerator(Litera) || !Luate.insert(Litera).second)
                continue;
            // Every '&' before the letter became two.
            const qsizetype Inainte = Vizibil.left(I).count(QLatin1Char('&'));
            Marcat.insert(I + Inainte, QLatin1Char('&'));
            break;
        }
        Rezultat.push_back(Marcat);
    }
    return Rezultat;
}

} // namespace kpv

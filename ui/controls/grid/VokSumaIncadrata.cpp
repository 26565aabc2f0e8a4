/*
 * Recognises formatted amounts and replaces one too wide for its box with a run of '#', measuring
 * through the caller's function.
 */
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <algorithm>

namespace kpv {

bool EsteSumaFormatata(const QString& Text) {
    const QString T = Text.trimmed();
    qsizetype I = T.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool Cifra = false;
    for (; I < T.size(); ++I) {
        const QChar C = T.at(I);
        if (C.isDigit())
            Cifra = true;
        else if (C != QLatin1Char('.') && C != QLatin1Char(','))
            return false;
    }
    // At least one digit is required, so "-", "." and blank text are no amounts; the order of
    // separators is not checked.
    return Cifra;
}

QString SumaIncadrata(const QString& Text, int Latime, const std::function<int(const QString&)>& LatimeText) {
    if (!EsteSumaFormatata(Text) || LatimeText(Text) <= Latime)
        return Text;
    qsizetype Prim = 0;
    while (Prim < Text.size() && Text.at(Prim).isSpace())
        ++Prim;
    qsizetype Ultim = Text.size();
    while (Ultim > Prim && Text.at(Ultim - 1).isSpace())
        --Ultim;
    const QString Stanga = Text.left(Prim);
    const QString Dreapta = Text.mid(Ultim);
    const int Diez = LatimeText(QStringLiteral("#"));
    // With a width of 50 and '#' 8 wide, 50 / 8 gives 6 signs. Blanks wider than the box give 0,
    // and an unmeasurable '#' avoids the division.
    int Numar = Diez > 0 ? std::max(0, (Latime - LatimeText(Stanga + Dreapta)) / Diez) : 0;
    QString Umplut = Stanga + QString(Numar, QLatin1Char('#')) + Dreapta;
    // Measured whole, a run of '#' may come out a little wider than its parts.
    while (Numar > 0 && LatimeText(Umplut) > Latime)
        Umplut = Stanga + QString(--Numar, QLatin1Char('#')) + Dreapta;
    return Umplut;
}

} // namespace kpv

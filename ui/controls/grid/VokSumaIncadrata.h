#pragma once
// A formatted amount is never shown cut: a cut number reads as another number. When an
// amount does not fit in its box, the box shows a fill of '#' instead (as spreadsheets do);
// the full value stays reachable elsewhere (the grid's tooltip, the cell editor, the formula
// explanation). The grid on screen and every printout that puts amounts into fixed boxes
// use this one rule.
#include <QString>

#include <functional>

namespace kpv {

// True for the text of a number as the program writes amounts: an optional "-", digits,
// "." between thousands and "," before decimals ("-1.234,56", "300"); blanks around it are
// allowed. Texts, codes with letters and markers such as "#EROARE" are not amounts.
bool EsteSumaFormatata(const QString& Text);

// Text when it is no amount or fits in Latime (as LatimeText measures it); otherwise as
// many '#' as fit, keeping the blanks Text has around the number.
QString SumaIncadrata(const QString& Text, int Latime, const std::function<int(const QString&)>& LatimeText);

} // namespace kpv

#pragma once
// The tab-separated text through which a table screen copies its table to the clipboard
// and takes it back: a first line of column captions, then one line per screen line with
// one field per column (a bound cell's amount as plain decimal text, else the literal),
// lines joined by CR LF.
#include "core/cells/Currency.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kpv {

class TLinieEcranKPV;

// The text of the table; an error reading a bound cell passes on.
QString TextTabel(const QStringList& Titluri, const std::vector<const TLinieEcranKPV*>& Linii, char SeparatorZecimal);

// Reads such a text back against the screen's captions and lines: per line, per column,
// the amount of a field at a bound cell (nullopt at an unbound one). Lines may end in
// CR LF, LF or CR; a final line break adds no line. Raises std::runtime_error
// "Datele din clipboard nu corespund cu tabelul curent" unless the text has one line more
// than the screen, every line one field per column, the first line the captions (trimmed,
// without regard to case) and every field at a bound cell a plain amount (Bani::TCitire::Simplu).
std::vector<std::vector<std::optional<Currency>>> CitesteTextTabel(const QString& Text, const QStringList& Titluri,
                                                                   const std::vector<const TLinieEcranKPV*>& Linii);

} // namespace kpv

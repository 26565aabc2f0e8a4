#pragma once
// The continuous-paper printer's settings: the user's settings of organisation "Brevok",
// application "Pondix 2000", all held as texts ("Da"/"Nu", decimal numbers) except a custom
// font's "Size". Every value read is written back (or its default written), so the entries
// exist after the first print; a write that fails is ignored.
//
// Errors: a number that is not a decimal integer throws std::runtime_error
// "'<text>' is not a valid integer value".
#include <QSettings>
#include <QString>

#include <memory>

namespace kpv {

// The settings root; groups such as "General" are opened by the callers.
std::unique_ptr<QSettings> OpenPrinterSettings();

// Writes value unless the entry already holds it (so repeated prints leave the file alone).
void StoreSetting(QSettings& Settings, const QString& Key, const QVariant& Value);

// A decimal integer as text: optional blanks, an optional sign, digits, within 32 bits.
int ParseDecimal(const QString& Text);

// The value's text when present, else `absent` is written and returned.
QString ReadTextSetting(QSettings& Settings, const QString& Key, const QString& Absent);
// A decimal number stored as text, written back; `absent` is written when it is missing.
int ReadIntSetting(QSettings& Settings, const QString& Key, int Absent);
// "Da" (exactly) is on, any other text off; "Da" or "Nu" is written back.
bool ReadYesNoSetting(QSettings& Settings, const QString& Key, bool Absent);

inline QString YesNo(bool Value) { return Value ? QStringLiteral("Da") : QStringLiteral("Nu"); }

} // namespace kpv

/*
 * Opens the user's settings store and reads and writes its entries as text. The readers for text
 * and yes/no settings settle on the stored value or the default and pass it through StoreSetting,
 * which skips a write that would change nothing. Numbers go through ParseDecimal, so a malformed
 * entry throws instead of turning into zero.
 */
#include "print/continuous/PrinterSettings.h"

#include <stdexcept>

namespace kpv {

std::unique_ptr<QSettings> OpenPrinterSettings() {
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Brevok"), QStringLiteral("Pondix 2000"));
}

void StoreSetting(QSettings& Settings, const QString& Key, const QVariant& Value) {
    // Compared as text, so a number 12 and a stored text 12 count as equal and the entry is left
    // as it is.
    if (!Settings.contains(Key) || Settings.value(Key).toString() != Value.toString())
        Settings.setValue(Key, Value);
}

int ParseDecimal(const QString& Text) {
    qsizetype I = 0;
    while (I < Text.size() && Text[I] == QLatin1Char(' '))
        ++I;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == QLatin1Char('-') || Text[I] == QLatin1Char('+')))
        Negative = Text[I++] == QLatin1Char('-');
    const qsizetype First = I;
    int64_t Value = 0;
    for (; I < Text.size() && Text[I] >= QLatin1Char('0') && Text[I] <= QLatin1Char('9'); ++I) {
        Value = Value * 10 + (Text[I].unicode() - '0');
        if (Value > int64_t(INT32_MAX) + 1)
            break;
    }
    const int64_t SignedValue = Negative ? -Value : Value;
    if (I == First || I != Text.size() || SignedValue < INT32_MIN || SignedValue > INT32_MAX)
        throw std::runtime_error("'" + Text.toStdString() + "' is not a valid integer value");
    return static_cast<int>(SignedValue);
}

QString ReadTextSetting(QSettings& Settings, const QString& Key, const QString& Absent) {
    const QString Text = Settings.contains(Key) ? Settings.value(Key).toString() : Absent;
    StoreSetting(Settings, Key, Text);
    return Text;
}

int ReadIntSetting(QSettings& Settings, const QString& Key, int Absent) {
    if (!Settings.contains(Key)) {
        StoreSetting(Settings, Key, QString::number(Absent));
        return Absent;
    }
    return ParseDecimal(Settings.value(Key).toString());
}

bool ReadYesNoSetting(QSettings& Settings, const QString& Key, bool Absent) {
    const bool Value = Settings.contains(Key) ? Settings.value(Key).toString() == QLatin1String("Da") : Absent;
    StoreSetting(Settings, Key, YesNo(Value));
    return Value;
}

} // namespace kpv

#include "print/continuous/PrinterSettings.h"

#include <stdexcept>

namespace kpv {

std::unique_ptr<QSettings> OpenPrinterSettings() {
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Brevok"), QStringLiteral("Pondix 2000"));
}

void StoreSetting(QSettings& settings, const QString& key, const QVariant& value) {
    if (!settings.contains(key) || settings.value(key).toString() != value.toString())
        settings.setValue(key, value);
}

int ParseDecimal(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    const qsizetype first = i;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > int64_t(INT32_MAX) + 1)
            break;
    }
    const int64_t signedValue = negative ? -value : value;
    if (i == first || i != text.size() || signedValue < INT32_MIN || signedValue > INT32_MAX)
        throw std::runtime_error("'" + text.toStdString() + "' is not a valid integer value");
    return static_cast<int>(signedValue);
}

QString ReadTextSetting(QSettings& settings, const QString& key, const QString& absent) {
    const QString text = settings.contains(key) ? settings.value(key).toString() : absent;
    StoreSetting(settings, key, text);
    return text;
}

int ReadIntSetting(QSettings& settings, const QString& key, int absent) {
    if (!settings.contains(key)) {
        StoreSetting(settings, key, QString::number(absent));
        return absent;
    }
    return ParseDecimal(settings.value(key).toString());
}

bool ReadYesNoSetting(QSettings& settings, const QString& key, bool absent) {
    const bool value = settings.contains(key) ? settings.value(key).toString() == QLatin1String("Da") : absent;
    StoreSetting(settings, key, YesNo(value));
    return value;
}

} // namespace kpv

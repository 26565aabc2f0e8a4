#include "ui/util/LargeFontScaler.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <optional>

#include "core/files/AppPaths.h"

namespace kpv {

namespace {

// A positive decimal number that fits an int, or nothing.
std::optional<int> ReadPart(const std::string& digits) {
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    const int value = std::stoi(digits);
    if (value <= 0)
        return std::nullopt;
    return value;
}

struct Ratio {
    int n = 1;
    int d = 1;
};

Ratio ParseRatio(const QByteArray& firstLine) {
    std::string kept;
    for (const char c : firstLine.trimmed())
        if ((c >= '0' && c <= '9') || c == ':')
            kept += c;
    if (firstLine.trimmed().isEmpty())
        return {};
    const std::size_t colon = kept.find(':');
    const std::string left = colon == std::string::npos ? kept : kept.substr(0, colon);
    const std::string right = colon == std::string::npos ? kept : kept.substr(colon + 1);
    const auto n = ReadPart(left);
    const auto d = ReadPart(right);
    if (!n || !d)
        return {};
    return {*n, *d};
}

std::optional<Ratio> ReadRatioFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseRatio(file.readLine());
}

bool CreateRatioFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return file.write("1:1\n") == 4 && file.flush();
}

long long Clamp(long long v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : v;
}

} // namespace

TLargeFontScaler::TLargeFontScaler(std::string folder) : Folder_(std::move(folder)) {}

void TLargeFontScaler::SetScreenMetrics(std::function<TScreenMetrics()> metrics) {
    Metrics_ = std::move(metrics);
}

void TLargeFontScaler::LoadFontScale() {
    if (D_ != 0)
        return;
    const std::string first = Folder_.empty() ? ProgramDir() : Folder_;
    const QString inFirst = QString::fromStdString(JoinPath(first, kLargeFontsFileName));
    std::optional<Ratio> ratio;
    if (QFileInfo::exists(inFirst)) {
        ratio = ReadRatioFile(inFirst);
    } else {
        // The program's folder may be read-only; the data folder then keeps the file.
        const QString inData = QString::fromStdString(
            JoinPath(Folder_.empty() ? DataDir() : Folder_, kLargeFontsFileName));
        if (QFileInfo::exists(inData))
            ratio = ReadRatioFile(inData);
        else if (CreateRatioFile(inData))
            ratio = Ratio{};
    }
    if (!ratio) {
        const TScreenMetrics m = Metrics_ ? Metrics_() : TScreenMetrics{};
        if (m.MessageFontHeight < 0)
            ratio = Ratio{-m.MessageFontHeight, 11};
        else if (m.MessageFontHeight > 0)
            ratio = Ratio{m.MessageFontHeight, 8};
        else
            ratio = Ratio{};
    }
    N_ = ratio->n;
    D_ = ratio->d;
}

int TLargeFontScaler::ScaleSize(int size) {
    LoadFontScale();
    const int ppi = Metrics_ ? Metrics_().PixelsPerInch : 96;
    // n is below 10^9, so size * n fits 64 bits; the ratio's result is kept within the
    // int range before the resolution multiplies it.
    const long long ratioScaled = Clamp(static_cast<long long>(size) * N_ / D_);
    return static_cast<int>(Clamp(ratioScaled * ppi / 96));
}

TLargeFontScaler& LargeFontScaler() {
    static TLargeFontScaler scaler;
    return scaler;
}

void LoadFontScale() { LargeFontScaler().LoadFontScale(); }

int ScaleSize(int size) { return LargeFontScaler().ScaleSize(size); }

void SetScreenMetricsProvider(std::function<TScreenMetrics()> metrics) {
    LargeFontScaler().SetScreenMetrics(std::move(metrics));
}

} // namespace kpv

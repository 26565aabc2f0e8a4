/*
 * Finds the font ratio once, from a file or else from the message font, and scales sizes by it and
 * by the screen resolution. ScaleSize calls LoadFontScale itself, so no explicit load is needed.
 * The free functions work on one shared scaler kept among the program's services.
 */
#include "ui/util/LargeFontScaler.h"

#include "core/servicii/TServicii.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <optional>

#include "core/filesystem/AppPaths.h"

namespace kpv {

namespace {

// A positive decimal number that fits an int, or nothing.
std::optional<int> ReadPart(const std::string& Digits) {
    // Nine digits reach at most 999999999, which fits an int; ten could overflow it.
    if (Digits.empty() || Digits.size() > 9)
        return std::nullopt;
    const int Value = std::stoi(Digits);
    if (Value <= 0)
        return std::nullopt;
    return Value;
}

struct Ratio {
    int N = 1;
    int D = 1;
};

Ratio ParseRatio(const QByteArray& FirstLine) {
    std::string Kept;
    for (const char C : FirstLine.trimmed())
        if ((C >= '0' && C <= '9') || C == ':')
            Kept += C;
    if (FirstLine.trimmed().isEmpty())
        return {};
    // Without a colon both parts are the same number, so "5" becomes 5:5 and scales nothing. Other
    // characters were dropped above: "5 : 4 x" gives 5:4.
    const std::size_t Colon = Kept.find(':');
    const std::string Left = Colon == std::string::npos ? Kept : Kept.substr(0, Colon);
    const std::string Right = Colon == std::string::npos ? Kept : Kept.substr(Colon + 1);
    const auto N = ReadPart(Left);
    const auto D = ReadPart(Right);
    if (!N || !D)
        return {};
    return {*N, *D};
}

std::optional<Ratio> ReadRatioFile(const QString& Path) {
    QFile File(Path);
    // Nothing is returned only when the file cannot be opened; unusable content still yields 1:1.
    // The caller turns to the message font only in the first case.
    if (!File.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseRatio(File.readLine());
}

bool CreateRatioFile(const QString& Path) {
    QFile File(Path);
    // NewOnly makes the open fail if the file exists, so a ratio already there is not overwritten.
    if (!File.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return File.write("1:1\n") == 4 && File.flush();
}

long long Clamp(long long V) { return V > INT_MAX ? INT_MAX : V < INT_MIN ? INT_MIN : V; }

} // namespace

TLargeFontScaler::TLargeFontScaler(std::string Folder) : Folder_(std::move(Folder)) {}

void TLargeFontScaler::SetScreenMetrics(std::function<TScreenMetrics()> Metrics) { Metrics_ = std::move(Metrics); }

void TLargeFontScaler::LoadFontScale() {
    // Zero means not loaded yet: every ratio chosen below has a positive denominator.
    if (D_ != 0)
        return;
    const std::string First = Folder_.empty() ? ProgramDir() : Folder_;
    const QString InFirst = QString::fromStdString(JoinPath(First, LargeFontsFileName));
    std::optional<Ratio> Chosen;
    if (QFileInfo::exists(InFirst)) {
        Chosen = ReadRatioFile(InFirst);
    } else {
        // The program's folder may be read-only; the data folder then keeps the file.
        const QString InData =
            QString::fromStdString(JoinPath(Folder_.empty() ? DataDir() : Folder_, LargeFontsFileName));
        if (QFileInfo::exists(InData))
            Chosen = ReadRatioFile(InData);
        else if (CreateRatioFile(InData))
            Chosen = Ratio{};
    }
    if (!Chosen) {
        const TScreenMetrics M = Metrics_ ? Metrics_() : TScreenMetrics{};
        // A height of -14 gives 14:11, and a height of 16 gives 16:8, which doubles sizes.
        if (M.MessageFontHeight < 0)
            Chosen = Ratio{-M.MessageFontHeight, 11};
        else if (M.MessageFontHeight > 0)
            Chosen = Ratio{M.MessageFontHeight, 8};
        else
            Chosen = Ratio{};
    }
    N_ = Chosen->N;
    D_ = Chosen->D;
}

int TLargeFontScaler::ScaleSize(int Size) {
    LoadFontScale();
    // Asked anew on each call, unlike the ratio. For size 100, ratio 5:4 and 120 pixels per inch:
    // 100 * 5 / 4 = 125, then 125 * 120 / 96 = 156.
    const int Ppi = Metrics_ ? Metrics_().PixelsPerInch : 96;
    // n is below 10^9, so size * n fits 64 bits; the ratio's result is kept within the
    // int range before the resolution multiplies it.
    const long long RatioScaled = Clamp(static_cast<long long>(Size) * N_ / D_);
    return static_cast<int>(Clamp(RatioScaled * Ppi / 96));
}

namespace {

struct TScalareProgram final : TServicii::TParte {
    TLargeFontScaler Scaler;
};

} // namespace

TLargeFontScaler& LargeFontScaler() { return Servicii().Parte<TScalareProgram>().Scaler; }

void LoadFontScale() { LargeFontScaler().LoadFontScale(); }

int ScaleSize(int Size) { return LargeFontScaler().ScaleSize(Size); }

// Has to run before the first load for the message font to count; later it changes only the
// resolution.
void SetScreenMetricsProvider(std::function<TScreenMetrics()> Metrics) {
    LargeFontScaler().SetScreenMetrics(std::move(Metrics));
}

} // namespace kpv

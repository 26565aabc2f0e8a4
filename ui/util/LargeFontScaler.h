#pragma once
// The large-font ratio "n:d" kept in "LargeFonts.txt", by which the grid scales its
// column widths and row heights, and the screen resolution that scales them further.
//
// The file is looked for in ProgramDir(), then in DataDir(); when it is in neither it is
// created holding "1:1" in DataDir(). A ratio that cannot be read (a part that is not a
// number, a zero part) counts as 1:1. When the file can neither be found nor created,
// the ratio comes from the message font: a character height h (negative) gives -h:11, a
// cell height h gives h:8.
#include <functional>
#include <string>

namespace kpv {

inline constexpr const char* LargeFontsFileName = "LargeFonts.txt";

struct TScreenMetrics {
    int PixelsPerInch = 96;
    int MessageFontHeight = -11; // negative: character height in pixels
};

class TLargeFontScaler {
public:
    // folder: where to look first; empty means ProgramDir() at the time of loading.
    explicit TLargeFontScaler(std::string Folder = {});

    // Loads the ratio unless it is loaded already.
    void LoadFontScale();
    // ((size * n) div d) * pixels per inch div 96, each division truncating; the result
    // is kept within the int range.
    int ScaleSize(int Size);

    int Numerator() const { return N_; }
    int Denominator() const { return D_; }

    // Where the screen's resolution and message font come from; the default gives
    // 96 pixels per inch and an 11-pixel font.
    void SetScreenMetrics(std::function<TScreenMetrics()> Metrics);

private:
    std::string Folder_;
    int N_ = 0;
    int D_ = 0;
    std::function<TScreenMetrics()> Metrics_;
};

// The process-wide ratio, loaded at the first ScaleSize and kept for the run.
TLargeFontScaler& LargeFontScaler();
void LoadFontScale();
int ScaleSize(int Size);
// The user interface installs the real screen's metrics at start.
void SetScreenMetricsProvider(std::function<TScreenMetrics()> Metrics);

} // namespace kpv

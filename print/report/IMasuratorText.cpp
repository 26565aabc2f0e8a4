/*
 * Measures texts with QFontMetricsF against a 1 x 1 picture that serves only for its resolution.
 * Both measures go through Metrica, which keeps the metrics of each font it has met.
 */
#include "print/report/IMasuratorText.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <vector>

namespace kpv {
namespace {

class TMasuratorText : public IMasuratorText {
public:
    TMasuratorText() : Imagine_(1, 1, QImage::Format_RGB32) {
        // Qt wants dots per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
        const int PunctePeMetru = static_cast<int>(std::lround(RezolutieMacheta / 0.0254));
        Imagine_.setDotsPerMeterX(PunctePeMetru);
        Imagine_.setDotsPerMeterY(PunctePeMetru);
    }

    int Latime(const TFontRaport& Font, const QString& Text) override {
        // The small subtraction absorbs floating-point noise: 12.0000001 gives 12, while 12.1
        // gives 13.
        return static_cast<int>(std::ceil(Metrica(Font).horizontalAdvance(Text) - 1e-6));
    }
    int Inaltime(const TFontRaport& Font) override {
        return static_cast<int>(std::ceil(Metrica(Font).height() - 1e-6));
    }

private:
    // A layout asks for the same few fonts over and over.
    const QFontMetricsF& Metrica(const TFontRaport& Font) {
        // Tries the last font used before searching. The reference returned holds until a new font
        // is added.
        if (Ultima_ < Cache_.size() && Cache_[Ultima_].first == Font)
            return Cache_[Ultima_].second;
        for (size_t I = 0; I < Cache_.size(); ++I)
            if (Cache_[I].first == Font)
                return Cache_[Ultima_ = I].second;
        Cache_.emplace_back(Font, QFontMetricsF(Font.ToQFont(), &Imagine_));
        return Cache_[Ultima_ = Cache_.size() - 1].second;
    }

    QImage Imagine_;
    std::vector<std::pair<TFontRaport, QFontMetricsF>> Cache_;
    size_t Ultima_ = 0;
};

} // namespace

std::unique_ptr<IMasuratorText> CreeazaMasuratorText() { return std::make_unique<TMasuratorText>(); }

} // namespace kpv

#include "ui/controls/TVokNumEdit.h"

#include <QFontMetrics>
#include <QPainter>

#include <optional>
#include <stdexcept>

namespace kpv {

namespace {

[[noreturn]] void Overflow() { throw std::overflow_error("Integer overflow"); }

// An optional "-" and at least one digit; empty when the text is no such number.
// Errors: "Integer overflow" beyond 64 bits.
std::optional<std::int64_t> ParseInt64(const QString& text) {
    int i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative) i = 1;
    if (i >= text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Built towards the sign, so that the most negative value is readable.
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, negative ? -digit : digit, &value))
            Overflow();
    }
    return value;
}

std::int64_t CheckedMul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) Overflow();
    return r;
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) Overflow();
    return r;
}

std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

QString PaddedDigits(std::uint64_t value, int digits) {
    return QString::number(value).rightJustified(digits, u'0');
}

std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

QString DecimalsOf(const QString& text, qsizetype separator, int digits) {
    const QString after = separator < 0 ? QString() : text.mid(separator + 1);
    return (after + QString(digits, u'0')).left(digits);
}

}  // namespace

TVokNumEdit::TVokNumEdit(QWidget* parent) : TVokTextEdit(parent) {
    SetRightAlignNonEdit(true);
}

void TVokNumEdit::SetNoDots(bool noDots) {
    NoDots_ = noDots;
    update();
}

bool TVokNumEdit::TestText(QString& candidate) {
    int signs = 0, separators = 0, decimals = 0, others = 0;
    for (qsizetype i = 0; i < candidate.size(); ++i) {
        const QChar c = candidate[i];
        if (c == u',' || c == u'.') {
            ++separators;
            continue;
        }
        if (c == u'-') {
            if (i != 0) return false;
            ++signs;
        } else if (c < u'0' || c > u'9') {
            return false;
        } else if (separators > 0) {
            ++decimals;
        }
        ++others;
    }
    if (signs > 1 || separators > 1 || decimals > NrCifreDupaVirgula_ || others >= 18) return false;
    candidate.replace(u'.', u',');
    return TVokTextEdit::TestText(candidate);
}

std::int64_t TVokNumEdit::AsCurrency() const {
    QString t = Text();
    const bool negative = t.contains(u'-');
    if (negative) t = t.mid(1);
    const qsizetype comma = t.indexOf(u',');
    QString whole = comma < 0 ? t : t.left(comma);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    const std::int64_t units = ParseInt64(whole).value_or(0);
    const std::int64_t fraction = ParseInt64(DecimalsOf(t, comma, 4)).value_or(0);
    const std::int64_t value = CheckedAdd(CheckedMul(units, 10000), fraction);
    return negative ? -value : value;
}

void TVokNumEdit::SetAsCurrency(std::int64_t amount) {
    const std::uint64_t a = Magnitude(amount);
    SetText((amount < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10000) + u',' +
            PaddedDigits(a % 10000, 4).left(2));
}

std::int64_t TVokNumEdit::ReadScaled(int decimals) const {
    const QString t = Text();
    if (t.isEmpty()) return 0;
    qsizetype separator = t.indexOf(u',');
    const qsizetype dot = t.indexOf(u'.');
    if (separator < 0 || (dot >= 0 && dot < separator)) separator = dot;
    const QString whole = separator < 0 ? t : t.left(separator);
    return ParseInt64(whole + DecimalsOf(t, separator, decimals)).value_or(0);
}

void TVokNumEdit::WriteScaled(std::int64_t value, int decimals) {
    const std::uint64_t a = Magnitude(value);
    const std::uint64_t scale = PowerOfTen(decimals);
    QString text = QString::number(a / scale);
    if (a % scale != 0) text += u',' + PaddedDigits(a % scale, decimals);
    SetText(value < 0 ? u'-' + text : text);
}

std::int64_t TVokNumEdit::CuDouaZecimale() const { return ReadScaled(2); }
void TVokNumEdit::SetCuDouaZecimale(std::int64_t hundredths) { WriteScaled(hundredths, 2); }
std::int64_t TVokNumEdit::CuPatruZecimale() const { return ReadScaled(4); }
void TVokNumEdit::SetCuPatruZecimale(std::int64_t tenThousandths) { WriteScaled(tenThousandths, 4); }

std::int64_t TVokNumEdit::CuDoiPatruZecimale() const {
    return CheckedMul(CuDouaZecimale(), 100);
}

void TVokNumEdit::SetCuDoiPatruZecimale(std::int64_t tenThousandths) {
    SetCuDouaZecimale(tenThousandths / 100);
}

std::int64_t TVokNumEdit::FaraZecimale() const {
    QString digits = Text();
    digits.remove(u'.');
    digits.remove(u',');
    return ParseInt64(digits).value_or(0);
}

void TVokNumEdit::SetFaraZecimale(std::int64_t units) {
    SetText(QString::number(units));
}

void TVokNumEdit::ChooseTextColor(int, bool outsideSelection, TColor& color) {
    if (outsideSelection && HasText(u'-')) color = clRed;
}

void TVokNumEdit::PaintText(QPainter& painter, int state) {
    TVokTextEdit::PaintText(painter, state);
    const QString& t = Text();
    const QFontMetrics fm(TextFont(state));
    const int left = TextLeft(state);
    const int baseline = TextBaseline(state);
    const qsizetype comma = t.indexOf(u',');
    const int end = static_cast<int>(comma < 0 ? t.size() : comma);
    const int start = t.startsWith(u'-') ? 1 : 0;

    if (!NoDots_) {
        const QColor blue = ToQColor(clBlue);
        for (int i = start; i < end; ++i) {
            const int after = end - 1 - i;
            if (after == 0 || after % 3 != 0) continue;
            const int x = left + fm.horizontalAdvance(t.left(i + 1)) - 1;
            painter.fillRect(QRect(x, baseline, 1, 2), blue);
            painter.fillRect(QRect(x - 1, baseline + 1, 1, 1), blue);
        }
    }
    if (comma >= 0) {
        const int x = left + fm.horizontalAdvance(t.left(comma)) + fm.horizontalAdvance(u',') / 2;
        painter.fillRect(QRect(x, height() / 2, 1, height() - 4 - height() / 2), ToQColor(clRed));
    }
}

}  // namespace kpv

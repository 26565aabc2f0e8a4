/*
 * Restricts a text editor to one signed decimal number and converts between its text and scaled
 * 64-bit integers. TestText() filters a candidate and turns a dot into a comma, the form
 * PaintText() looks for. The fixed-scale accessors go through ReadScaled() and WriteScaled(),
 * which work on digits and integers and so avoid floating-point rounding. PaintText() lays
 * thousands marks and a decimal line over the text without changing it.
 */
#include "ui/controls/TVokNumEdit.h"

#include "core/cells/TextBani.h"

#include <QFontMetrics>
#include <QPainter>

#include <optional>
#include <stdexcept>

namespace kpv {

namespace {

[[noreturn]] void Overflow() { throw std::overflow_error("Integer overflow"); }

// An optional "-" and at least one digit; empty when the text is no such number.
// Errors: "Integer overflow" beyond 64 bits.
std::optional<std::int64_t> ParseInt64(const QString& Text) {
    int I = 0;
    const bool Negative = !Text.isEmpty() && Text[0] == u'-';
    if (Negative)
        I = 1;
    // Covers the empty text and a lone "-", which TestText() lets through its own checks; callers
    // turn the empty result into 0.
    if (I >= Text.size())
        return std::nullopt;
    std::int64_t Value = 0;
    for (; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (C < u'0' || C > u'9')
            return std::nullopt;
        const int Digit = C.unicode() - u'0';
        // Built towards the sign, so that the most negative value is readable.
        if (__builtin_mul_overflow(Value, 10, &Value) ||
            __builtin_add_overflow(Value, Negative ? -Digit : Digit, &Value))
            Overflow();
    }
    return Value;
}

std::int64_t CheckedMul(std::int64_t A, std::int64_t B) {
    std::int64_t R = 0;
    if (__builtin_mul_overflow(A, B, &R))
        Overflow();
    return R;
}

// Negates in unsigned arithmetic, since the most negative 64-bit value has no positive counterpart
// in the signed type.
std::uint64_t Magnitude(std::int64_t V) {
    return V < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
}

QString PaddedDigits(std::uint64_t Value, int Digits) { return QString::number(Value).rightJustified(Digits, u'0'); }

std::uint64_t PowerOfTen(int N) {
    std::uint64_t P = 1;
    while (N-- > 0)
        P *= 10;
    return P;
}

// Pads or cuts to exactly Digits places, without rounding: for two places "5" after the separator
// gives "50" and "567" gives "56".
QString DecimalsOf(const QString& Text, qsizetype Separator, int Digits) {
    const QString After = Separator < 0 ? QString() : Text.mid(Separator + 1);
    return (After + QString(Digits, u'0')).left(Digits);
}

} // namespace

TVokNumEdit::TVokNumEdit(QWidget* Parent) : TVokTextEdit(Parent) { SetRightAlignNonEdit(true); }

void TVokNumEdit::SetNoDots(bool NoDots) {
    NoDots_ = NoDots;
    update();
}

bool TVokNumEdit::TestText(QString& Candidate) {
    int Signs = 0, Separators = 0, Decimals = 0, Others = 0;
    for (qsizetype I = 0; I < Candidate.size(); ++I) {
        const QChar C = Candidate[I];
        if (C == u',' || C == u'.') {
            ++Separators;
            continue;
        }
        if (C == u'-') {
            if (I != 0)
                return false;
            ++Signs;
        } else if (C < u'0' || C > u'9') {
            return false;
        } else if (Separators > 0) {
            ++Decimals;
        }
        ++Others;
    }
    // Others counts the sign and the digits on both sides, so a negative number has room for 16
    // digits where an unsigned one has 17.
    if (Signs > 1 || Separators > 1 || Decimals > NrCifreDupaVirgula_ || Others >= 18)
        return false;
    Candidate.replace(u'.', u',');
    return TVokTextEdit::TestText(Candidate);
}

std::int64_t TVokNumEdit::AsCurrency() const { return Bani::DinText(Text().toStdString(), Bani::TCitire::Editor); }

void TVokNumEdit::SetAsCurrency(std::int64_t Amount) {
    SetText(QString::fromStdString(Bani::Text(Amount, Bani::ScriereEditor)));
}

std::int64_t TVokNumEdit::ReadScaled(int Decimals) const {
    const QString T = Text();
    if (T.isEmpty())
        return 0;
    qsizetype Separator = T.indexOf(u',');
    const qsizetype Dot = T.indexOf(u'.');
    if (Separator < 0 || (Dot >= 0 && Dot < Separator))
        Separator = Dot;
    const QString Whole = Separator < 0 ? T : T.left(Separator);
    // Joining the digits before parsing keeps the sign of a zero whole part: "-0,05" at two places
    // becomes "-005", that is -5. Seventeen nines at four places exceed 64 bits and raise "Integer
    // overflow".
    return ParseInt64(Whole + DecimalsOf(T, Separator, Decimals)).value_or(0);
}

void TVokNumEdit::WriteScaled(std::int64_t Value, int Decimals) {
    const std::uint64_t A = Magnitude(Value);
    const std::uint64_t Scale = PowerOfTen(Decimals);
    QString Text = QString::number(A / Scale);
    // The fraction is left out when zero, otherwise written at full width: at two places 105 gives
    // "1,05", 150 gives "1,50" and 200 gives "2".
    if (A % Scale != 0)
        Text += u',' + PaddedDigits(A % Scale, Decimals);
    SetText(Value < 0 ? u'-' + Text : Text);
}

std::int64_t TVokNumEdit::CuDouaZecimale() const { return ReadScaled(2); }
void TVokNumEdit::SetCuDouaZecimale(std::int64_t Hundredths) { WriteScaled(Hundredths, 2); }
std::int64_t TVokNumEdit::CuPatruZecimale() const { return ReadScaled(4); }
void TVokNumEdit::SetCuPatruZecimale(std::int64_t TenThousandths) { WriteScaled(TenThousandths, 4); }

// Places beyond the second are dropped before scaling: "1,2345" gives 123, then 12300.
std::int64_t TVokNumEdit::CuDoiPatruZecimale() const { return CheckedMul(CuDouaZecimale(), 100); }

void TVokNumEdit::SetCuDoiPatruZecimale(std::int64_t TenThousandths) { SetCuDouaZecimale(TenThousandths / 100); }

std::int64_t TVokNumEdit::FaraZecimale() const {
    QString Digits = Text();
    Digits.remove(u'.');
    Digits.remove(u',');
    return ParseInt64(Digits).value_or(0);
}

void TVokNumEdit::SetFaraZecimale(std::int64_t Units) { SetText(QString::number(Units)); }

void TVokNumEdit::ChooseTextColor(int, bool OutsideSelection, TColor& Color) {
    if (OutsideSelection && HasText(u'-'))
        Color = clRed;
}

void TVokNumEdit::PaintText(QPainter& Painter, int State) {
    TVokTextEdit::PaintText(Painter, State);
    const QString& T = Text();
    const QFontMetrics Fm(TextFont(State));
    const int Left = TextLeft(State);
    const int Baseline = TextBaseline(State);
    const qsizetype Comma = T.indexOf(u',');
    const int End = static_cast<int>(Comma < 0 ? T.size() : Comma);
    // Skips the sign; otherwise "-123" would get a mark between the sign and the first digit.
    const int Start = T.startsWith(u'-') ? 1 : 0;

    if (!NoDots_) {
        const QColor Blue = ToQColor(clBlue);
        for (int I = Start; I < End; ++I) {
            // Counts the whole digits to the right of this one: "1234567" is marked after 1 and
            // after 4, where 6 and 3 remain.
            const int After = End - 1 - I;
            if (After == 0 || After % 3 != 0)
                continue;
            const int X = Left + Fm.horizontalAdvance(T.left(I + 1)) - 1;
            Painter.fillRect(QRect(X, Baseline, 1, 2), Blue);
            Painter.fillRect(QRect(X - 1, Baseline + 1, 1, 1), Blue);
        }
    }
    if (Comma >= 0) {
        const int X = Left + Fm.horizontalAdvance(T.left(Comma)) + Fm.horizontalAdvance(u',') / 2;
        // Runs from mid-height to four pixels above the bottom: at height 20 it covers rows 10 to
        // 15.
        Painter.fillRect(QRect(X, height() / 2, 1, height() - 4 - height() / 2), ToQColor(clRed));
    }
}

} // namespace kpv

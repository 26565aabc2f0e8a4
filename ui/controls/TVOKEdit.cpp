/*
 * A line edit for numbers whose value is exchanged as a scaled 64-bit integer, with no floating
 * point and so no rounding noise. The validator filters what can be typed, IntValue parses the
 * text and SetIntValue formats it back; both depend on Zecimale_, and changing that leaves the
 * text as it is. Painting lets QLineEdit draw first and then adds the grouping ticks, recomputed
 * from the current text each time.
 */
#include "ui/controls/TVOKEdit.h"

#include "ui/controls/VokColors.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace kpv {

namespace {

// Answers Acceptable or Invalid, without Intermediate: unfinished texts such as "" and "-" already
// count as acceptable, so typing can pass through them.
class NumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Input, int&) const override { return TVOKEdit::IsNumberText(Input) ? Acceptable : Invalid; }
};

// QChar::isDigit also accepts digits of other scripts; the limit of 128 keeps ASCII ones.
bool DigitsAndMinusOnly(const QString& S) {
    for (QChar C : S)
        if (!(C.isDigit() && C.unicode() < 128) && C != u'-')
            return false;
    return true;
}

[[noreturn]] void RaiseOverflow() { throw std::overflow_error("Integer overflow"); }

// Digits only, read as a magnitude; an empty text is 0.
std::optional<std::int64_t> ParseDigits(const QString& Digits) {
    std::int64_t Value = 0;
    for (QChar C : Digits) {
        // A "-" inside the digits, as in "1-2", passes DigitsAndMinusOnly but ends here, and
        // IntValue then returns 0.
        if (C < u'0' || C > u'9')
            return std::nullopt;
        if (__builtin_mul_overflow(Value, 10, &Value) || __builtin_add_overflow(Value, C.unicode() - u'0', &Value))
            RaiseOverflow();
    }
    return Value;
}

// Negating as unsigned also works for the lowest 64-bit value, whose magnitude 2^63 does not fit
// the signed type.
std::uint64_t MagnitudeOf(std::int64_t V) {
    return V < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
}

QString ClassName(const std::exception& E) {
    int Status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter; if demangling fails
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> Name(abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &Status),
                                                std::free);
    return QString::fromUtf8(Status == 0 && Name ? Name.get() : typeid(E).name());
}

} // namespace

TVOKEdit::TVOKEdit(QWidget* Parent) : QLineEdit(Parent) { setValidator(new NumberValidator(this)); }

// Counts the digits on each side of the separator: "-12,5" gives 2 and 1. Neither side needs a
// digit.
bool TVOKEdit::IsNumberText(const QString& Text) {
    qsizetype I = Text.startsWith(u'-') ? 1 : 0;
    int Before = 0, After = 0, Separators = 0;
    for (; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (C == u',' || C == u'.') {
            if (++Separators > 1)
                return false;
        } else if (C >= u'0' && C <= u'9') {
            ++(Separators ? After : Before);
        } else {
            return false;
        }
    }
    return Before <= 17 && After <= 17;
}

// The zeros of a power of ten are its digits less one: 100 has 3 digits, so 2 decimals.
int TVOKEdit::Decimals() const { return static_cast<int>(QString::number(Zecimale_).size()) - 1; }

std::int64_t TVOKEdit::IntValue() const {
    const QString T = text();
    if (Zecimale_ == 0) {
        if (!DigitsAndMinusOnly(T))
            return 0;
        const bool Negative = T.startsWith(u'-');
        const QString Digits = Negative ? T.mid(1) : T;
        if (Digits.isEmpty())
            return 0;
        const std::optional<std::int64_t> V = ParseDigits(Digits);
        return V ? (Negative ? -*V : *V) : 0;
    }
    const qsizetype Comma = T.indexOf(u',');
    QString Whole = Comma < 0 ? T : T.left(Comma);
    QString DecimalDigits = Comma < 0 ? QStringLiteral("0") : T.mid(Comma + 1);
    // A missing side counts as 0, so ",5" and "5," are both read.
    if (Whole.isEmpty())
        Whole = QStringLiteral("0");
    if (DecimalDigits.isEmpty())
        DecimalDigits = QStringLiteral("0");
    const int N = Decimals();
    // Cuts or pads to exactly N digits without rounding: with N = 2, "5" becomes "50" and "129"
    // becomes "12".
    DecimalDigits = DecimalDigits.left(N).leftJustified(N, u'0');
    if (!DigitsAndMinusOnly(Whole) || !DigitsAndMinusOnly(DecimalDigits))
        return 0;
    // The sign comes from the text, since a whole part of "-0" would lose it: "-0,50" with
    // Zecimale 100 is -50.
    const bool Negative = Whole.startsWith(u'-');
    const std::optional<std::int64_t> W = ParseDigits(Negative ? Whole.mid(1) : Whole);
    const std::optional<std::int64_t> D = ParseDigits(DecimalDigits);
    if (!W || !D)
        return 0;
    std::int64_t Value = 0;
    // For "12,5" with Zecimale 100: 12 x 100 + 50 = 1250. The builtins return true on overflow.
    if (__builtin_mul_overflow(*W, static_cast<std::int64_t>(Zecimale_), &Value) ||
        __builtin_add_overflow(Value, *D, &Value))
        RaiseOverflow();
    return Negative ? -Value : Value;
}

void TVOKEdit::SetIntValue(std::int64_t Value) {
    try {
        if (Zecimale_ == 0) {
            setText(QString::number(Value));
            return;
        }
        const std::uint64_t A = MagnitudeOf(Value);
        const auto Z = static_cast<std::uint64_t>(Zecimale_);
        // Padding keeps the zeros after the comma: -5 with Zecimale 100 has magnitude 5, giving 0
        // and "05", so "-0,05".
        const QString Text = QString::number(A / Z) + u',' + QString::number(A % Z).rightJustified(Decimals(), u'0');
        setText(Value < 0 ? u'-' + Text : Text);
    } catch (const std::exception& E) {
        // A failure is shown with its type and the control's object name instead of reaching the
        // caller.
        QMessageBox::critical(this, QStringLiteral("Eroare"),
                              QStringLiteral("%1 cu mesajul %2, TVOKEdit = %3")
                                  .arg(ClassName(E), QString::fromUtf8(E.what()), objectName()));
    }
}

void TVOKEdit::keyPressEvent(QKeyEvent* E) {
    if (E->text() == QStringLiteral(".")) {
        // The line edit receives a comma event in place of the dot, and its accepted state is
        // copied back so Qt treats the original key alike.
        QKeyEvent Comma(E->type(), Qt::Key_Comma, E->modifiers(), QStringLiteral(","), E->isAutoRepeat(),
                        static_cast<ushort>(E->count()));
        QLineEdit::keyPressEvent(&Comma);
        E->setAccepted(Comma.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(E);
}

// Subtracting the width of the text before the cursor gives the x of the first character, even
// when a long text is scrolled, where it can be negative.
int TVOKEdit::TextOriginX() const {
    // The line edit's cursor rectangle starts 5 pixels left of the cursor line.
    return cursorRect().left() + 5 - fontMetrics().horizontalAdvance(text().left(cursorPosition()));
}

int TVOKEdit::TickTop() const {
    const QRect Cursor = cursorRect();
    const QFontMetrics Fm = fontMetrics();
    return Cursor.top() + Fm.ascent() + 1;
}

// Boundaries count characters from the text's start. "1234567,1234" gets ticks at 1 and 4 in the
// whole part and at 11, after the third decimal.
std::vector<int> TVOKEdit::ComputeTicks() const {
    const QString T = text();
    if (T.count(u',') > 1)
        throw std::runtime_error("Doua virgule in acelasi numar!");
    const QFontMetrics Fm = fontMetrics();
    const int Origin = TextOriginX();
    const int Start = T.startsWith(u'-') ? 1 : 0;
    const qsizetype Comma = T.indexOf(u',');
    const int End = static_cast<int>(Comma < 0 ? T.size() : Comma);

    std::vector<int> Ticks;
    // Ticks beyond MaxTicks are dropped; the whole part is served first.
    auto Add = [&](int Boundary) {
        if (static_cast<int>(Ticks.size()) < MaxTicks)
            Ticks.push_back(Origin + Fm.horizontalAdvance(T.left(Boundary)));
    };
    for (int I = Start + 1; I < End; ++I) // before a digit with a multiple of 3 after it
        if ((End - I) % 3 == 0)
            Add(I);
    if (Comma >= 0)
        for (int I = End + 4; I < T.size(); I += 3)
            Add(I); // after every third decimal
    return Ticks;
}

void TVOKEdit::paintEvent(QPaintEvent* E) {
    QLineEdit::paintEvent(E);
    try {
        // ComputeTicks can throw, and an exception must not leave a Qt event handler.
        Ticks_ = ComputeTicks();
    } catch (const std::exception&) {
        Ticks_.clear();
    }
    QPainter Painter(this);
    const QColor Color = palette().color(QPalette::Text);
    const int Top = TickTop();
    // Each tick is a 2 x 2 square straddling the boundary between two digits.
    for (int X : Ticks_)
        Painter.fillRect(QRect(X - 1, Top, 2, 2), Color);
}

void TVOKEdit::mouseReleaseEvent(QMouseEvent* E) {
    QLineEdit::mouseReleaseEvent(E);
    // Releasing outside the box cancels the click, as with a button.
    if (E->button() == Qt::LeftButton && rect().contains(E->position().toPoint()) && OnClick_)
        OnClick_(this);
}

} // namespace kpv

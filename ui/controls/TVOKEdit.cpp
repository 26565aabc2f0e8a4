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

class NumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return TVOKEdit::IsNumberText(input) ? Acceptable : Invalid;
    }
};

bool DigitsAndMinusOnly(const QString& s) {
    for (QChar c : s)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'-') return false;
    return true;
}

[[noreturn]] void RaiseOverflow() { throw std::overflow_error("Integer overflow"); }

// Digits only, read as a magnitude; an empty text is 0.
std::optional<std::int64_t> ParseDigits(const QString& digits) {
    std::int64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, c.unicode() - u'0', &value))
            RaiseOverflow();
    }
    return value;
}

std::uint64_t MagnitudeOf(std::int64_t v) {
    return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

QString ClassName(const std::exception& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : typeid(e).name());
}

}  // namespace

TVOKEdit::TVOKEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new NumberValidator(this));
}

bool TVOKEdit::IsNumberText(const QString& text) {
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    int before = 0, after = 0, separators = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u',' || c == u'.') {
            if (++separators > 1) return false;
        } else if (c >= u'0' && c <= u'9') {
            ++(separators ? after : before);
        } else {
            return false;
        }
    }
    return before <= 17 && after <= 17;
}

int TVOKEdit::Decimals() const {
    return static_cast<int>(QString::number(Zecimale_).size()) - 1;
}

std::int64_t TVOKEdit::IntValue() const {
    const QString t = text();
    if (Zecimale_ == 0) {
        if (!DigitsAndMinusOnly(t)) return 0;
        const bool negative = t.startsWith(u'-');
        const QString digits = negative ? t.mid(1) : t;
        if (digits.isEmpty()) return 0;
        const std::optional<std::int64_t> v = ParseDigits(digits);
        return v ? (negative ? -*v : *v) : 0;
    }
    const qsizetype comma = t.indexOf(u',');
    QString whole = comma < 0 ? t : t.left(comma);
    QString decimals = comma < 0 ? QStringLiteral("0") : t.mid(comma + 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    if (decimals.isEmpty()) decimals = QStringLiteral("0");
    const int n = Decimals();
    decimals = decimals.left(n).leftJustified(n, u'0');
    if (!DigitsAndMinusOnly(whole) || !DigitsAndMinusOnly(decimals)) return 0;
    const bool negative = whole.startsWith(u'-');
    const std::optional<std::int64_t> w = ParseDigits(negative ? whole.mid(1) : whole);
    const std::optional<std::int64_t> d = ParseDigits(decimals);
    if (!w || !d) return 0;
    std::int64_t value = 0;
    if (__builtin_mul_overflow(*w, static_cast<std::int64_t>(Zecimale_), &value) ||
        __builtin_add_overflow(value, *d, &value))
        RaiseOverflow();
    return negative ? -value : value;
}

void TVOKEdit::SetIntValue(std::int64_t value) {
    try {
        if (Zecimale_ == 0) {
            setText(QString::number(value));
            return;
        }
        const std::uint64_t a = MagnitudeOf(value);
        const auto z = static_cast<std::uint64_t>(Zecimale_);
        const QString text = QString::number(a / z) + u',' +
                             QString::number(a % z).rightJustified(Decimals(), u'0');
        setText(value < 0 ? u'-' + text : text);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Eroare"),
                              QStringLiteral("%1 cu mesajul %2, TVOKEdit = %3")
                                  .arg(ClassName(e), QString::fromUtf8(e.what()), objectName()));
    }
}

void TVOKEdit::keyPressEvent(QKeyEvent* e) {
    if (e->text() == QStringLiteral(".")) {
        QKeyEvent comma(e->type(), Qt::Key_Comma, e->modifiers(), QStringLiteral(","),
                        e->isAutoRepeat(), static_cast<ushort>(e->count()));
        QLineEdit::keyPressEvent(&comma);
        e->setAccepted(comma.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

int TVOKEdit::TextOriginX() const {
    // The line edit's cursor rectangle starts 5 pixels left of the cursor line.
    return cursorRect().left() + 5 - fontMetrics().horizontalAdvance(text().left(cursorPosition()));
}

int TVOKEdit::TickTop() const {
    const QRect cursor = cursorRect();
    const QFontMetrics fm = fontMetrics();
    return cursor.top() + fm.ascent() + 1;
}

std::vector<int> TVOKEdit::ComputeTicks() const {
    const QString t = text();
    if (t.count(u',') > 1) throw std::runtime_error("Doua virgule in acelasi numar!");
    const QFontMetrics fm = fontMetrics();
    const int origin = TextOriginX();
    const int start = t.startsWith(u'-') ? 1 : 0;
    const qsizetype comma = t.indexOf(u',');
    const int end = static_cast<int>(comma < 0 ? t.size() : comma);

    std::vector<int> ticks;
    auto add = [&](int boundary) {
        if (static_cast<int>(ticks.size()) < MaxTicks)
            ticks.push_back(origin + fm.horizontalAdvance(t.left(boundary)));
    };
    for (int i = start + 1; i < end; ++i)  // before a digit with a multiple of 3 after it
        if ((end - i) % 3 == 0) add(i);
    if (comma >= 0)
        for (int i = end + 4; i < t.size(); i += 3) add(i);  // after every third decimal
    return ticks;
}

void TVOKEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    try {
        Ticks_ = ComputeTicks();
    } catch (const std::exception&) {
        Ticks_.clear();
    }
    QPainter painter(this);
    const QColor color = palette().color(QPalette::Text);
    const int top = TickTop();
    for (int x : Ticks_) painter.fillRect(QRect(x - 1, top, 2, 2), color);
}

void TVOKEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick_)
        OnClick_(this);
}

}  // namespace kpv

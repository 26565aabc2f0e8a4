#include "ui/util/QtDialogService.h"

#include <QMessageBox>

namespace kpv {

namespace {

struct ButtonMap {
    TMessageButton ours;
    QMessageBox::StandardButton qt;
    TModalResult result;
};

constexpr ButtonMap kButtons[] = {
    {ButtonYes, QMessageBox::Yes, ResultYes},          {ButtonNo, QMessageBox::No, ResultNo},
    {ButtonOk, QMessageBox::Ok, ResultOk},             {ButtonCancel, QMessageBox::Cancel, ResultCancel},
    {ButtonAbort, QMessageBox::Abort, ResultAbort},    {ButtonRetry, QMessageBox::Retry, ResultRetry},
    {ButtonIgnore, QMessageBox::Ignore, ResultIgnore},
};

} // namespace

int TQtDialogService::Ask(const std::string& text, TMessageKind kind, unsigned buttons) {
    return Show(nullptr, text, kind, buttons);
}

int TQtDialogService::AskWithCaption(const std::string& caption, const std::string& text, TMessageKind kind,
                                     unsigned buttons) {
    return Show(&caption, text, kind, buttons);
}

int TQtDialogService::Show(const std::string* caption, const std::string& text, TMessageKind kind, unsigned buttons) {
    QMessageBox box(parent_);
    switch (kind) {
    case TMessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    case TMessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Warning"));
        break;
    case TMessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Error"));
        break;
    case TMessageKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Confirm"));
        break;
    }
    if (caption)
        box.setWindowTitle(QString::fromStdString(*caption));
    // The texts carry Windows line ends.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QMessageBox::StandardButtons standard;
    for (const ButtonMap& b : kButtons)
        if (buttons & b.ours)
            standard |= b.qt;
    box.setStandardButtons(standard == QMessageBox::NoButton ? QMessageBox::Ok : standard);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonMap& b : kButtons)
        if (b.qt == chosen)
            return b.result;
    return ResultCancel;
}

} // namespace kpv

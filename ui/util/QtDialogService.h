#pragma once
// Answers the engine's questions with message boxes.
#include "core/util/DialogService.h"

class QWidget;

namespace kpv {

class TQtDialogService : public IDialogService {
public:
    explicit TQtDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    int Ask(const std::string& text, TMessageKind kind, unsigned buttons) override;
    int AskWithCaption(const std::string& caption, const std::string& text, TMessageKind kind,
                       unsigned buttons) override;

private:
    int Show(const std::string* caption, const std::string& text, TMessageKind kind, unsigned buttons);

    QWidget* parent_;
};

} // namespace kpv

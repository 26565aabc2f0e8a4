#pragma once
// Answers the engine's questions with message boxes.
#include "core/util/DialogService.h"

#include <memory>

class QWidget;

namespace kpv {

class TQtDialogService : public IDialogService {
public:
    explicit TQtDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    int Ask(const std::string& text, TMessageKind kind, unsigned buttons) override;

private:
    QWidget* parent_;
};

// The dialog service of a window: the one it was given (not owned), else the fallback its
// caller names, else message boxes over the window, made on first need.
class TMesajeFereastra {
public:
    explicit TMesajeFereastra(QWidget* Fereastra) : Fereastra_(Fereastra) {}

    void Seteaza(IDialogService* Mesaje) { Ales_ = Mesaje; }
    IDialogService& Serviciu(IDialogService* Rezerva = nullptr);

private:
    QWidget* Fereastra_;
    IDialogService* Ales_ = nullptr;
    std::unique_ptr<IDialogService> Implicit_;
};

} // namespace kpv

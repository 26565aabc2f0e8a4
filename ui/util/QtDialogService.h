#pragma once
// Answers the engine's questions with message boxes, in Romanian: the captions by the kind
// of message ("Informatie", "Atentie", "Eroare", "Confirmare") and the buttons ("Da", "Nu",
// "OK", "Anuleaza", ...). No Romanian translation of the toolkit ships with the system, so
// the toolkit's own texts of message boxes and standard dialogs (buttons, file dialog
// labels) are given here too, once installed. A box asked while a modal dialog is up
// stands beside that dialog (below it when the screen has room), not over its text.
#include "core/interaction/DialogService.h"

class QWidget;

namespace kpv {

// Puts the Romanian texts of the toolkit's message boxes and standard dialogs in place for
// the whole program; called once at start (the dialog service also does it on first use).
// Needs the application object.
void InstaleazaTexteleDialogurilor();

class TQtDialogService : public IDialogService {
public:
    explicit TQtDialogService(QWidget* Parent = nullptr) : Parent_(Parent) {}
    int Ask(const std::string& Text, TMessageKind Kind, unsigned Buttons) override;
    int AskWithCaption(const std::string& Caption, const std::string& Text, TMessageKind Kind,
                       unsigned Buttons) override;

private:
    int Show(const std::string* Caption, const std::string& Text, TMessageKind Kind, unsigned Buttons);

    QWidget* Parent_;
};

// The dialog service a window speaks through: the one it was given, or, without one,
// message boxes over the window itself.
class TMesajeFereastra : public IDialogService {
public:
    TMesajeFereastra(QWidget* Fereastra, IDialogService* Dat) : Implicit_(Fereastra), Dat_(Dat) {}
    int Ask(const std::string& Text, TMessageKind Kind, unsigned Buttons) override {
        return Dat_ ? Dat_->Ask(Text, Kind, Buttons) : Implicit_.Ask(Text, Kind, Buttons);
    }
    // The service given, or null.
    IDialogService* Dat() const { return Dat_; }

private:
    TQtDialogService Implicit_;
    IDialogService* Dat_;
};

} // namespace kpv

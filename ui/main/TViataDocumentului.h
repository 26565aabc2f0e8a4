#pragma once
// The life of the statement the main window shows: the start-up file, "Nou", "Deschide",
// "Salveaza", "Salveaza cu numele", the question before the statement is closed, and the
// autosave. It works on the current statement's bank (BancaDeDate); the window gives it the
// means to empty and refresh itself and names the statement in its caption.
//
// With a default file in the profile (NumeFisierImplicit) and a statement that has a file
// name, closing, "Nou", "Deschide" and the version check first save silently, and only then
// does the autosave write. A statement without a file name is never saved silently.
//
// Errors of loading and saving pass on to the command, except at start-up and in the
// autosave, where they are shown through the window's messages. Main thread only.
#include <QDateTime>

#include <functional>
#include <string>

class QWidget;

namespace kpv {

class IDialogService;
class TResurseCoBrand;

// The file dialogs of the document commands; tests answer them.
struct TDialoguriFisier {
    // The path chosen to save to, empty when cancelled.
    std::function<std::string(QWidget* Parinte)> Salvare;
    // The path chosen to open, empty when cancelled.
    std::function<std::string(QWidget* Parinte)> Deschidere;
};

class TViataDocumentului {
public:
    static constexpr int AutosaveEditari = 50;
    static constexpr int AutosaveMinute = 10;

    struct TLegaturi {
        // The main window: the file dialogs' parent; its caption names the statement.
        QWidget* Fereastra = nullptr;
        std::function<IDialogService&()> Mesaje;
        // Units, screens and menus anew, for what the bank now holds.
        std::function<void()> Reimprospateaza;
        // Frees every screen and replaces the bank by an empty one.
        std::function<void()> DocumentNou;
    };

    // Profil (not owned) outlives the part.
    TViataDocumentului(TResurseCoBrand& Profil, TLegaturi Legaturi);

    void SetCeas(std::function<QDateTime()> Ceas) { Ceas_ = std::move(Ceas); }
    void SetDialoguriFisier(TDialoguriFisier Dialoguri) { DialoguriFisier_ = std::move(Dialoguri); }

    // Starts the autosave clock and opens the start-up file: the one the ".pi" file names,
    // else the profile's default in the data folder (kept as the file name when it does not
    // exist yet, so that the first close writes it there). One that fails to load leaves an
    // empty statement with no file name, and the error, naming the path, is shown.
    void Porneste();

    // The silent save, then the question for a modified statement; false to keep it open.
    bool CanCloseDocument();
    // To the statement's file, or as SaveDocumentAs without one; false when cancelled.
    bool SaveDocument();
    bool SaveDocumentAs();
    // "Nou" and "Deschide", each after CanCloseDocument agrees. When the opened file fails
    // to load, the window is refreshed for the empty statement before the error passes on.
    void Nou();
    void Deschide();

    // One stored value written from a screen. Saves (backups first) at the edit that takes
    // the counter above AutosaveEditari, or at any edit AutosaveMinute minutes or more after
    // the last autosave or the start, when the profile names a default file and the
    // statement has a file name; either way the counter and the clock start again.
    void AutoSaveTick();

    int ContorEditari() const { return ContorEditari_; }
    QDateTime UltimaSalvareAutomata() const { return UltimaSalvare_; }

private:
    // True when loaded; on failure an empty statement without a name, refreshed, and the
    // error with the path.
    bool IncarcaLaPornire(const std::string& Cale);
    void Salveaza(const std::string& Cale);
    void Numeste(const std::string& Cale);

    TResurseCoBrand& Profil_;
    TLegaturi L_;
    std::function<QDateTime()> Ceas_;
    TDialoguriFisier DialoguriFisier_;
    int ContorEditari_ = 0;
    QDateTime UltimaSalvare_;
};

} // namespace kpv

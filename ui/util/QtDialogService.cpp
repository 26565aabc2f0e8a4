/*
 * Shows the program's questions as Qt message boxes and supplies Romanian texts for Qt's own
 * buttons and dialogs. Ask and AskWithCaption both end in Show, which installs the translator if
 * needed, builds the box, runs it and maps the pressed button back to the program's result code.
 * One table serves both directions of that mapping. The translator is shared through the program's
 * services and belongs to the application object, while each box lives only for its call.
 */
#include "ui/util/QtDialogService.h"

#include "core/servicii/TServicii.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <array>

namespace kpv {

namespace {

// The toolkit's texts that a user of these programs meets in message boxes and standard
// dialogs, by the toolkit's context and source text.
class TTexteRomanesti final : public QTranslator {
public:
    // The application becomes the parent and deletes the translator, so an application object has
    // to exist by now.
    TTexteRomanesti() : QTranslator(QCoreApplication::instance()) {
        // The key is the context, a U+001F separator and the source text. The context keeps the
        // same source text apart in different dialogs, and the separator stops the two parts from
        // running together.
        const auto Adauga = [this](const char* Context, std::initializer_list<std::pair<const char*, const char*>> T) {
            for (const auto& [Sursa, Text] : T)
                Texte_.insert(QString::fromLatin1(Context) + QLatin1Char('\x1f') + QString::fromLatin1(Sursa),
                              QString::fromLatin1(Text));
        };
        Adauga("QPlatformTheme", {{"OK", "OK"},
                                  {"&Yes", "&Da"},
                                  {"&No", "&Nu"},
                                  {"Yes to &All", "Da la &toate"},
                                  {"N&o to All", "N&u la toate"},
                                  {"Cancel", "Anuleaza"},
                                  {"Close", "Inchide"},
                                  {"Close without Saving", "Inchide fara salvare"},
                                  {"Save", "Salveaza"},
                                  {"Save All", "Salveaza tot"},
                                  {"Open", "Deschide"},
                                  {"Abort", "Abandoneaza"},
                                  {"Retry", "Reincearca"},
                                  {"Ignore", "Ignora"},
                                  {"Discard", "Renunta"},
                                  {"Apply", "Aplica"},
                                  {"Reset", "Reseteaza"},
                                  {"Restore Defaults", "Valorile initiale"},
                                  {"Help", "Ajutor"}});
        // Sources are matched whole, so each '&', line break and "%1" must be exactly as Qt has
        // it. The "%1" must also stay in the translation, since Qt puts the file name there.
        Adauga("QFileDialog",
               {{"Look in:", "Cauta in:"},
                {"File &name:", "&Nume fisier:"},
                {"Files of type:", "Fisiere de tipul:"},
                {"Directory:", "Dosar:"},
                {"Back", "Inapoi"},
                {"Forward", "Inainte"},
                {"Parent Directory", "Dosarul parinte"},
                {"Create New Folder", "Dosar nou"},
                {"List View", "Lista"},
                {"Detail View", "Detalii"},
                {"Open", "Deschide"},
                {"&Open", "&Deschide"},
                {"Save As", "Salveaza ca"},
                {"&Save", "&Salveaza"},
                {"&Choose", "&Alege"},
                {"Find Directory", "Alege dosarul"},
                {"Directories", "Dosare"},
                {"All Files (*)", "Toate fisierele (*)"},
                {"New Folder", "Dosar nou"},
                {"&New Folder", "Dosar &nou"},
                {"&Rename", "&Redenumeste"},
                {"&Delete", "&Sterge"},
                {"Show &hidden files", "Arata fisierele &ascunse"},
                {"Recent Places", "Locuri recente"},
                {"%1 already exists.\nDo you want to replace it?", "%1 exista deja.\nDoriti sa il inlocuiti?"},
                {"%1\nFile not found.\nPlease verify the correct file name was given.",
                 "%1\nNu gasesc fisierul.\nVerificati numele fisierului."},
                {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
                 "%1\nNu gasesc dosarul.\nVerificati numele dosarului."},
                {"'%1' is write protected.\nDo you want to delete it anyway?",
                 "'%1' este protejat la scriere.\nDoriti sa il stergeti totusi?"},
                {"Are you sure you want to delete '%1'?", "Sigur doriti sa stergeti '%1'?"},
                {"Could not delete directory.", "Nu pot sterge dosarul."}});
        Adauga("QFileSystemModel", {{"Name", "Nume"},
                                    {"Size", "Marime"},
                                    {"Type", "Tip"},
                                    {"Kind", "Fel"},
                                    {"Date Modified", "Data modificarii"},
                                    {"My Computer", "Calculatorul meu"},
                                    {"Computer", "Calculator"}});
        // The edit fields' context menu, in the line edits and the text boxes alike.
        for (const char* Context : {"QWidgetTextControl", "QLineEdit"})
            Adauga(Context, {{"&Undo", "&Anuleaza"},
                             {"&Redo", "&Refa"},
                             {"Cu&t", "&Taie"},
                             {"&Copy", "&Copiaza"},
                             {"&Paste", "&Lipeste"},
                             {"Delete", "Sterge"},
                             {"Select All", "Selecteaza tot"}});
    }

    // The base class knows only loaded translation files and would report this table as empty, in
    // which case installTranslator does not announce a language change.
    bool isEmpty() const override { return false; }

    // The disambiguation and the plural count are ignored. For an unknown text the hash gives a
    // null string, which makes Qt try the next translator and finally show the source text.
    QString translate(const char* Context, const char* Sursa, const char*, int) const override {
        if (!Context || !Sursa)
            return {};
        return Texte_.value(QString::fromLatin1(Context) + QLatin1Char('\x1f') + QString::fromUtf8(Sursa));
    }

private:
    QHash<QString, QString> Texte_;
};

struct ButtonMap {
    TMessageButton Ours;
    QMessageBox::StandardButton Qt;
    TModalResult Result;
};

// Show reads this table forwards to choose the buttons and backwards to find the result, so a new
// button needs just one row here. ButtonDefaultNo has no row because it is a modifier, not a
// button.
constexpr ButtonMap ButtonTable[] = {
    {ButtonYes, QMessageBox::Yes, ResultYes},
    {ButtonNo, QMessageBox::No, ResultNo},
    {ButtonOk, QMessageBox::Ok, ResultOk},
    {ButtonCancel, QMessageBox::Cancel, ResultCancel},
    {ButtonAbort, QMessageBox::Abort, ResultAbort},
    {ButtonRetry, QMessageBox::Retry, ResultRetry},
    {ButtonIgnore, QMessageBox::Ignore, ResultIgnore},
};

// A box asked while a modal dialog is up reports on that dialog's work (the rounding's
// last progress lines, a check window's list): it stands beside the dialog, below it when
// the screen has room, rather than over the text it reports on.
class TCasetaMesaj final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Eveniment) override {
        QMessageBox::showEvent(Eveniment); // gives the box its final size
        QWidget* Dialog = QApplication::activeModalWidget();
        // With no other visible modal dialog, the box stays where Qt placed it.
        if (!Dialog || Dialog == this || !Dialog->isVisible() || !Dialog->screen())
            return;
        const QRect Ecran = Dialog->screen()->availableGeometry();
        const QRect D = Dialog->frameGeometry();
        // The window manager frames the box as it framed the dialog.
        const QMargins Rama(Dialog->geometry().left() - D.left(), Dialog->geometry().top() - D.top(),
                            D.right() - Dialog->geometry().right(), D.bottom() - Dialog->geometry().bottom());
        // The size with the expected frame added, so that the fit test below covers the title bar
        // and borders too.
        const QSize M = size().grownBy(Rama);
        constexpr int Spatiu = 8;
        const int X = std::clamp(D.center().x() - M.width() / 2, Ecran.left(), Ecran.right() + 1 - M.width());
        const int Y = std::clamp(D.center().y() - M.height() / 2, Ecran.top(), Ecran.bottom() + 1 - M.height());
        // Tried in this order: below, above, right, left. QRect::bottom() and right() name the
        // last pixel inside, hence the + 1: for a dialog whose bottom is 599 the box starts at
        // 608, leaving 8 free pixels.
        const std::array<QPoint, 4> Locuri = {
            QPoint(X, D.bottom() + 1 + Spatiu), QPoint(X, D.top() - Spatiu - M.height()),
            QPoint(D.right() + 1 + Spatiu, Y), QPoint(D.left() - Spatiu - M.width(), Y)};
        // Placed by its client area: before it is shown, the box's own frame is not known.
        for (const QPoint& Loc : Locuri)
            if (Ecran.contains(QRect(Loc, M))) {
                // setGeometry takes the client area, so the frame's left and top are added. With a
                // frame of 1 and 30 pixels, a place at (100, 608) becomes (101, 638). If none of
                // the four places fits, the box is not moved.
                setGeometry(QRect(Loc + QPoint(Rama.left(), Rama.top()), size()));
                return;
            }
    }
};

struct TTexteInstalate final : TServicii::TParte {
    // QPointer turns null when the application deletes the translator, so a later application
    // object gets a new one instead of a dangling pointer.
    QPointer<TTexteRomanesti> Texte; // owned by the application
};

} // namespace

void InstaleazaTexteleDialogurilor() {
    QPointer<TTexteRomanesti>& Instalate = Servicii().Parte<TTexteInstalate>().Texte;
    // Repeated calls are harmless: a live translator is not installed twice. Without an
    // application nothing is recorded, so a later call can still install it.
    if (Instalate || !QCoreApplication::instance())
        return;
    Instalate = new TTexteRomanesti;
    QCoreApplication::installTranslator(Instalate);
}

int TQtDialogService::Ask(const std::string& Text, TMessageKind Kind, unsigned Buttons) {
    return Show(nullptr, Text, Kind, Buttons);
}

int TQtDialogService::AskWithCaption(const std::string& Caption, const std::string& Text, TMessageKind Kind,
                                     unsigned Buttons) {
    return Show(&Caption, Text, Kind, Buttons);
}

int TQtDialogService::Show(const std::string* Caption, const std::string& Text, TMessageKind Kind, unsigned Buttons) {
    // Done before the box gets its buttons, because Qt looks up their texts when it creates them.
    InstaleazaTexteleDialogurilor();
    TCasetaMesaj Box(Parent_);
    switch (Kind) {
    case TMessageKind::Information:
        Box.setIcon(QMessageBox::Information);
        Box.setWindowTitle(QStringLiteral("Informatie"));
        break;
    case TMessageKind::Warning:
        Box.setIcon(QMessageBox::Warning);
        Box.setWindowTitle(QStringLiteral("Atentie"));
        break;
    case TMessageKind::Error:
        Box.setIcon(QMessageBox::Critical);
        Box.setWindowTitle(QStringLiteral("Eroare"));
        break;
    case TMessageKind::Confirmation:
        Box.setIcon(QMessageBox::Question);
        Box.setWindowTitle(QStringLiteral("Confirmare"));
        break;
    }
    // Comes after the switch so that the caller's caption replaces the one chosen by kind, while
    // the icon stays.
    if (Caption)
        Box.setWindowTitle(QString::fromStdString(*Caption));
    // The texts carry Windows line ends.
    Box.setTextFormat(Qt::PlainText);
    Box.setText(QString::fromStdString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QMessageBox::StandardButtons Standard;
    for (const ButtonMap& B : ButtonTable)
        if (Buttons & B.Ours)
            Standard |= B.Qt;
    // A mask with no button from the table would leave the choice to Qt, so the box gets an
    // explicit Ok.
    Box.setStandardButtons(Standard == QMessageBox::NoButton ? QMessageBox::Ok : Standard);
    // Enter, Esc and closing the window then all answer No. The flag counts only when No is among
    // the buttons, as both calls need a button that is in the box.
    if ((Buttons & ButtonDefaultNo) && (Buttons & ButtonNo)) {
        Box.setDefaultButton(QMessageBox::No);
        Box.setEscapeButton(QMessageBox::No);
    }
    const auto Chosen = static_cast<QMessageBox::StandardButton>(Box.exec());
    for (const ButtonMap& B : ButtonTable)
        if (B.Qt == Chosen)
            return B.Result;
    // Reached when exec() returns something that is not in the table; the caller then sees a
    // cancel.
    return ResultCancel;
}

} // namespace kpv

/*
 * Builds the About dialog entirely in its constructor: first the widgets, then the layouts that
 * arrange them, then the final size and position. Both links come from one helper, which passes an
 * activated address to the desktop's handler. The version text is read once, at construction. The
 * widgets belong to the dialog, so Qt frees them with it and the pointers kept as members must not
 * be deleted.
 */
#include "ui/about/TDespreLumoKPV.h"

#include <QDesktopServices>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/filesystem/CEVersionInfo.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

// The maker's contacts are placeholders until the maker gives its own.
const char* const TDespreLumoKPV::AdresaWeb = "https://www.example.com/lumokpv";
const char* const TDespreLumoKPV::AdresaEmail = "contact@example.com";

namespace {

// QLabel emits linkActivated only while it does not open external links itself, which is its
// default, so the lambda is the one place that opens the address. The label is also the
// connection's context, which ends the connection when the label is destroyed. The interaction
// flags let the link be reached with Tab as well as with the mouse.
QLabel* Legatura(const QString& Text, const QUrl& Adresa, QWidget* Parinte) {
    auto* Eticheta =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(Adresa.toString(), Text.toHtmlEscaped()), Parinte);
    Eticheta->setTextFormat(Qt::RichText);
    Eticheta->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(Eticheta, &QLabel::linkActivated, Eticheta,
                     [](const QString& Link) { QDesktopServices::openUrl(QUrl(Link)); });
    return Eticheta;
}

} // namespace

// CustomizeWindowHint drops the default window decorations, and only the title is asked for again.
// The dialog is closed with Ok, or with Esc through QDialog.
TDespreLumoKPV::TDespreLumoKPV(QWidget* Parinte)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Despre"));

    auto* Titlu = new QLabel(QStringLiteral("Dare de seama contabila - Trim I - 2006"), this);
    QFont Font = Titlu->font();
    Font.setBold(true);
    // Scales the font the label already has instead of fixing a size, so the title follows the
    // desktop's setting: 10 points become 14.
    Font.setPointSizeF(Font.pointSizeF() * 1.4);
    Titlu->setFont(Font);

    auto* Descriere =
        new QLabel(QStringLiteral("Programul permite intocmirea, editarea si centralizarea documentelor darii de seama "
                                  "contabile pentru trimestrul I al anului 2006.\n\n"
                                  "Program realizat de Brevok SOFT. Toate drepturile rezervate."),
                   this);
    Descriere->setWordWrap(true);
    // A label that wraps has no natural width of its own; the minimum keeps adjustSize from
    // settling on a narrow, tall column.
    Descriere->setMinimumWidth(380);

    LegaturaWeb_ = Legatura(QString::fromLatin1(AdresaWeb), QUrl(QString::fromLatin1(AdresaWeb)), this);
    // The mailto scheme makes the desktop open its mail program, while the visible text stays the
    // bare address.
    LegaturaEmail_ = Legatura(QString::fromLatin1(AdresaEmail),
                              QUrl(QStringLiteral("mailto:") + QString::fromLatin1(AdresaEmail)), this);

    auto* Contact = new QGridLayout;
    Contact->addWidget(new QLabel(QStringLiteral("Telefon:"), this), 0, 0);
    Contact->addWidget(new QLabel(QStringLiteral("0000 000 000"), this), 0, 1);
    Contact->addWidget(new QLabel(QStringLiteral("Fax:"), this), 1, 0);
    Contact->addWidget(new QLabel(QStringLiteral("0000 000 001"), this), 1, 1);
    Contact->addWidget(new QLabel(QStringLiteral("E-mail:"), this), 2, 0);
    Contact->addWidget(LegaturaEmail_, 2, 1);
    Contact->setColumnStretch(1, 1);

    Label7_ = new QLabel(QString::fromStdString(GetProgramVersion()), this);
    // The object name lets the label be found with findChild, apart from the Label7 accessor.
    Label7_->setObjectName(QStringLiteral("Label7"));
    auto* Versiune = new QHBoxLayout;
    Versiune->addWidget(new QLabel(QStringLiteral("Versiune program:"), this));
    Versiune->addWidget(Label7_, 1);

    Ok_ = new QPushButton(QStringLiteral("Ok"), this);
    Ok_->setDefault(true);
    // Before the links, which would otherwise take the keyboard first.
    Ok_->setFocus();
    connect(Ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch(1);
    Butoane->addWidget(Ok_);

    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(Titlu);
    Asezare->addWidget(Descriere);
    Asezare->addWidget(LegaturaWeb_);
    Asezare->addSpacing(6);
    Asezare->addWidget(new QLabel(QStringLiteral("Modalitati de contact:"), this));
    Asezare->addLayout(Contact);
    Asezare->addSpacing(6);
    Asezare->addLayout(Versiune);
    Asezare->addLayout(Butoane);
    // Must come after the layouts are filled and before the centring, which needs the final size
    // to work out the position.
    adjustSize();
    CenterFormOnWorkArea(this);
}

} // namespace kpv

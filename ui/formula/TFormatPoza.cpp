/*
 * Builds a fixed-size question with three buttons and turns the answer into a dialog result. Each
 * button closes the dialog through done() with its own code, and reject() is overridden so that
 * Esc gives the same code as "Renunt". The caller can read the choice from the result alone.
 */
#include "ui/formula/TFormatPoza.h"

#include "core/interaction/DialogService.h"
#include "ui/formula/StilButoane.h"
#include "ui/util/FormPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kpv {

TFormatPoza::TFormatPoza(QWidget* Parinte) : QDialog(Parinte) {
    setWindowTitle(QStringLiteral("Format \"poza\""));
    // With CustomizeWindowHint only the named decorations appear, so the title bar carries no
    // close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(480, 230);

    Titlu_ = new QLabel(QStringLiteral("Format \"POZA\""), this);
    QFont FontTitlu(QStringLiteral("Arial"));
    FontTitlu.setPixelSize(16);
    FontTitlu.setBold(true);
    Titlu_->setFont(FontTitlu);
    Text_ = new QLabel(QStringLiteral("Acest document poate fi tiparit in formatul \"poza\". Atunci cand formatul "
                                      "\"poza\" este disponibil, este preferabil sa tipariti in format \"poza\".\r\n"
                                      "\r\nIn ce mod doriti sa tipariti?"),
                       this);
    Text_->setFont(QFont(QStringLiteral("Arial")));
    Text_->setWordWrap(true);
    Text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    RzBitBtn1_ = new QPushButton(QStringLiteral("Format tabel obisnuit"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Format poza"), this);
    RzBitBtn3_ = new QPushButton(QStringLiteral("Renunt"), this);
    auto* Butoane = new QHBoxLayout;
    for (QPushButton* Buton : {RzBitBtn1_, RzBitBtn2_, RzBitBtn3_}) {
        AplicaStilButon(Buton);
        Butoane->addWidget(Buton);
    }
    RzBitBtn1_->setDefault(true);
    auto* Asezare = new QVBoxLayout(this);
    Asezare->setContentsMargins(12, 12, 12, 12);
    Asezare->addWidget(Titlu_);
    // The text takes the spare height, which keeps the title at the top and the buttons at the
    // bottom.
    Asezare->addWidget(Text_, 1);
    Asezare->addLayout(Butoane);

    connect(RzBitBtn1_, &QPushButton::clicked, this, [this] { done(ResultNo); });
    connect(RzBitBtn2_, &QPushButton::clicked, this, [this] { done(ResultYes); });
    connect(RzBitBtn3_, &QPushButton::clicked, this, [this] { done(ResultCancel); });

    // Comes after the size is fixed, since centring depends on it.
    CenterFormOnWorkArea(this);
}

TFormatPoza::~TFormatPoza() = default;

// QDialog's own reject() would end with Rejected (0), which is none of the three codes the buttons
// give.
void TFormatPoza::reject() { done(ResultCancel); }

} // namespace kpv

#include "ui/screens/TEcranKPVDoc.h"

#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "core/doclink/TDXBLink.h"
#include "core/formula/EFormula.h"
#include "core/formula/TListaFuncHookPair.h"
#include "core/formula/TManagerFuncHook.h"
#include "core/templates/TTabelGUI.h"
#include "core/text/TextFormat.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/formula/TInfoFormula1.h"
#include "ui/util/CelulaEditabila.h"
#include "ui/screens/ClipboardTabel.h"
#include "ui/screens/ILumoKPVMain.h"
#include "ui/screens/TLinieEcranKPV.h"
#include "ui/screens/TReferintaLinieTabel.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/AntetGrila.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/TextQt.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kpv {

namespace {

// Takes a function list out of the registry however the load ends.
class TInregistrareFunctii {
public:
    explicit TInregistrareFunctii(TListaFuncHookPair& Lista) : Lista_(Lista) { ManagerFuncHook().AdaugaLista(Lista_); }
    ~TInregistrareFunctii() { ManagerFuncHook().ScoateLista(Lista_); }
    TInregistrareFunctii(const TInregistrareFunctii&) = delete;
    TInregistrareFunctii& operator=(const TInregistrareFunctii&) = delete;

private:
    TListaFuncHookPair& Lista_;
};

QToolButton* ButonMeniu(const QString& Titlu, QMenu* Meniu, QWidget* Parinte) {
    auto* Buton = new QToolButton(Parinte);
    Buton->setText(Titlu);
    Buton->setMenu(Meniu);
    Buton->setPopupMode(QToolButton::InstantPopup);
    Buton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Buton;
}

} // namespace

TEcranKPVDoc::TEcranKPVDoc(QWidget* Parinte) : TEcranKPV(Parinte), MesajeImplicite_(this) { ConstruiesteInterfata(); }

TEcranKPVDoc::~TEcranKPVDoc() = default;

void TEcranKPVDoc::ConstruiesteInterfata() {
    PopupMenu1_ = new QMenu(this);
    TiparesteToate_ = PopupMenu1_->addAction(QStringLiteral("Tipareste toate liniile"));
    TiparesteFaraZero_ = PopupMenu1_->addAction(QStringLiteral("Tipareste numai liniile fara zero"));
    RzBitBtn3M_ = PopupMenu1_->addAction(QStringLiteral("Tipareste \"poza\""));
    RzBitBtn3M_->setEnabled(false);
    N4_ = PopupMenu1_->addSeparator();
    AlteVariante_ = PopupMenu1_->addMenu(QStringLiteral("Alte variante pentru tiparit"));

    PopComenziCopyPaste_ = new QMenu(this);
    connect(PopComenziCopyPaste_->addAction(QStringLiteral("Copiaza in clipboard")), &QAction::triggered, this,
            [this] { VokRunGuarded([&] { CopiazaInClipboard(); }); });
    connect(PopComenziCopyPaste_->addAction(QStringLiteral("Copiaza din clipboard")), &QAction::triggered, this,
            [this] { VokRunGuarded([&] { CopiazaDinClipboard(false); }); });
    connect(PopComenziCopyPaste_->addAction(QStringLiteral("Copiaza din clipboard CUMULAR")), &QAction::triggered, this,
            [this] { VokRunGuarded([&] { CopiazaDinClipboard(true); }); });
    connect(PopComenziCopyPaste_->addAction(QStringLiteral("Sterge datele din tabel")), &QAction::triggered, this,
            [this] { VokRunGuarded([&] { StergeDateleDinTabel(); }); });
    QMenu* Dxb = PopComenziCopyPaste_->addMenu(QStringLiteral("Operatiuni \"DXB\""));
    ListaFunctii_ = Dxb->addAction(QStringLiteral("Lista cu functiile disponibile"));
    ListaCoduri_ = Dxb->addAction(QStringLiteral("Lista cu codurile disponibile pt tabelul curent"));

    const auto Comanda = [this](QAction* Element, void (TEcranKPVDoc::*Handler)()) {
        connect(Element, &QAction::triggered, this, [this, Handler] { VokRunGuarded([&] { (this->*Handler)(); }); });
    };
    Comanda(TiparesteToate_, &TEcranKPVDoc::RzBitBtn1Click);
    Comanda(TiparesteFaraZero_, &TEcranKPVDoc::RzBitBtn2Click);
    Comanda(RzBitBtn3M_, &TEcranKPVDoc::RzBitBtn3Click);
    Comanda(ListaFunctii_, &TEcranKPVDoc::Listacufunctiiledisponibile1Click);
    Comanda(ListaCoduri_, &TEcranKPVDoc::Listacucoduriledisponibilepttabelulcurent1Click);

    PopComenziVok_ = new QMenu(this);
    ExportaDefinitia_ = PopComenziVok_->addAction(QStringLiteral("Exporta definitia tabelului"));
    PozaDinTemp_ = PopComenziVok_->addAction(QStringLiteral("Tipareste \"poza\" cu poza din \"C:\\Temp\\..bin\""));
    NumeleCelulei_ = PopComenziVok_->addAction(QStringLiteral("Numele celulei"));
    Comanda(ExportaDefinitia_, &TEcranKPVDoc::Exportadefinitiatabelului1Click);
    Comanda(PozaDinTemp_, &TEcranKPVDoc::iparestepozacupozadinCTempbin1Click);
    Comanda(NumeleCelulei_, &TEcranKPVDoc::Numelecelulei1Click);

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(31);
    RzMenuButton3_ = ButonMeniu(QStringLiteral("Tipareste"), PopupMenu1_, Panel1);
    RzMenuButton3_->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    RzMenuButton3_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    RzBitBtn4_ = new QPushButton(QStringLiteral("Explicatii formula"), Panel1);
    RzBitBtn4_->setEnabled(false);
    RzBitBtn4_->setFocusPolicy(Qt::NoFocus);
    connect(RzBitBtn4_, &QPushButton::clicked, this, [this] { VokRunGuarded([&] { ExplicaFormula(); }); });
    // A developer's menu that the shipped program keeps hidden.
    RzMenuButton1_ = ButonMeniu(QStringLiteral("Comenzi VOK"), PopComenziVok_, Panel1);
    RzMenuButton1_->setVisible(false);
    auto* Panel2 = new QWidget(Panel1);
    RzMenuButton2_ = ButonMeniu(QString(), PopComenziCopyPaste_, Panel2);
    RzMenuButton2_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    RzMenuButton2_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    RzMenuButton2_->setToolTip(QStringLiteral("Copiaza, preia sau sterge datele tabelului"));
    auto* Asezare2 = new QHBoxLayout(Panel2);
    Asezare2->setContentsMargins(0, 0, 0, 0);
    Asezare2->addWidget(RzMenuButton2_);

    auto* Asezare1 = new QHBoxLayout(Panel1);
    Asezare1->setContentsMargins(2, 2, 2, 2);
    Asezare1->addWidget(RzMenuButton3_);
    Asezare1->addWidget(RzBitBtn4_);
    Asezare1->addWidget(RzMenuButton1_);
    Asezare1->addStretch();
    Asezare1->addWidget(Panel2);

    G_ = new TVokVirtualGrid(this);
    G_->SetHeaderHeight(48);
    G_->OnGetCellValue = [this](TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V) {
        GGetCellValue(Obj, Coloana, V);
    };
    G_->OnSetCellValue = [this](TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V) {
        GSetCellValue(Obj, Coloana, V);
    };
    G_->OnPotEdita = [this](TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita) {
        PotEditaUserDriven(Obj, Coloana, PotEdita);
    };
    G_->OnFormatCell = [this](TVokVirtualGridLine* Obj, int Coloana, TColor& BkColor, TFontVokCuloriColoana& Font) {
        if (!GPotEdita(Obj, Coloana))
            BkColor = CuloareNeeditabila;
        const ICelulaDate* Celula = LinieEcran(Obj)->Celula(Coloana);
        if (!Celula)
            return;
        bool Negativa = false;
        try {
            Negativa = Celula->Valoare() < 0;
        } catch (...) {
            // The text shows the error; the cell keeps its plain look.
        }
        if (Negativa) {
            Font.Color = clRed;
            Font.Bold = true;
            Font.Italic = Font.Underline = Font.StrikeOut = false;
            BkColor = DarkenGB20(BkColor);
        }
    };
    G_->OnCustomText = [this](TVokVirtualGridLine* Obj, const TVokValoareDate& V, int Coloana, QString& Text) {
        GCustomText(Obj, V, Coloana, Text);
    };
    G_->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { Timer1Timer(); };

    auto* Asezare = new QVBoxLayout(this);
    Asezare->setContentsMargins(0, 0, 0, 0);
    Asezare->setSpacing(0);
    Asezare->addWidget(Panel1);
    Asezare->addWidget(G_, 1);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(400);
    connect(Timer1_, &QTimer::timeout, this, [this] { VokRunGuarded([&] { Timer1Timer(); }); });
    Timer1_->start();
}

void TEcranKPVDoc::IncarcaTabel(const TTabelGUI& Definitie, std::unique_ptr<TDXBLink> Link) {
    Link_ = Link ? std::move(Link) : std::make_unique<TDXBLink>();
    AdaugaFunctiiDocument();
    IncarcaVarianteDXB();

    G_->SetNrColoaneFixe(0);

    FisierPoza_ = Definitie.FisierPoza;
    AjustareFont_ = Definitie.AjustareFont;
    RzBitBtn3M_->setEnabled(!FisierPoza_.empty() && QFileInfo(Text(FisierPoza_)).isFile());

    TListaFuncHookPair Functii;
    Functii.Inregistreaza("in_doc", [this](const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat) {
        FunctiaInDoc(Argumente, Rezultat);
    });
    {
        const TInregistrareFunctii Inregistrare(Functii);

        CopiazaAntetulSiTitlurile(*G_, Definitie, [](const std::string& T) { return Text(T); });
        if (const TUnitate* Unitate = BancaDeDate().UnitateCurenta()) {
            G_->AntetLinia1 = Text(Unitate->Antet1);
            G_->AntetLinia2 = Text(Unitate->Antet2);
            G_->AntetLinia3 = Text(Unitate->Antet3);
            G_->InfoSemnaturi_func1 = QStringLiteral("Conducatorul unitatii");
            G_->InfoSemnaturi_nume1 = Text(Unitate->Director);
            G_->InfoSemnaturi_func3 = QStringLiteral("Conducatorul comp. financiar-contabil");
            G_->InfoSemnaturi_nume3 = Text(Unitate->SefFinanciar);
            DenumireCf_ = Unitate->Denumire + " cf. " + Unitate->CodFiscal;
        } else {
            DenumireCf_.clear();
        }
        G_->PrintPortrait = Definitie.PrintPortrait;

        ConstruiesteGrila(Definitie);
    }
    VerificaUnitatiIntregi();
    FocuseazaPrimaCelula();
}

void TEcranKPVDoc::FocuseazaPrimaCelula() {
    if (G_->Linii().Count() == 0)
        return;
    for (int I = 0; I < G_->Linii().Count(); ++I)
        for (int J = G_->FixedCols(); J < G_->Coloane().Count(); ++J)
            if (CelulaEditabila(G_->Linii().Items(I), J)) {
                G_->MoveCurrent(J, I + 1, true, false);
                return;
            }
    G_->MoveCurrent(G_->FixedCols(), 1, true, false);
}

void TEcranKPVDoc::PrimesteFocusul() {
    // Scrolled only now: before the screen is shown the grid does not know its size.
    if (G_->Linii().Count() > 0)
        G_->MoveCurrent(G_->Col(), G_->Row(), true, true);
    G_->setFocus(Qt::OtherFocusReason);
}

void TEcranKPVDoc::ConstruiesteGrila(const TTabelGUI& Definitie) {
    const TActualizareGrila Actualizare(*G_);
    G_->Linii().Clear();
    G_->Coloane().Clear();
    TipuriColoane_.clear();

    const int NumarColoane = static_cast<int>(Definitie.Coloane.Count());
    for (int J = 0; J < NumarColoane; ++J) {
        const TColoanaTabelGui& Def = Definitie.Coloane.Coloana(J);
        TVokVirtualGridColumn* Coloana = G_->Coloane().Add();
        Coloana->SetNumeColoana(Text(Def.Titlu));
        Coloana->SetUmbrela1(Text(Def.Umbrela1));
        Coloana->SetUmbrela2(Text(Def.Umbrela2));
        Coloana->SetWidth(Def.Latime);
        Coloana->AllowMultiLineGridPrint = Def.MaiMulteRanduri;
        switch (Def.Tip) {
        case TipColoanaText:
            Coloana->SetTipDeDate(atString);
            break;
        case TipColoanaSuma:
            Coloana->SetTipDeDate(atCurrency);
            Coloana->Stil(1).SetAliniere(Qt::AlignRight);
            break;
        case TipColoanaBifa:
            Coloana->SetTipDeDate(atString);
            Coloana->Stil(1).SetAliniere(Qt::AlignHCenter);
            break;
        default:
            throw std::runtime_error("Tip de date necunoscut");
        }
        TipuriColoane_.push_back(Def.Tip);
    }

    TBancaDeDate& Banca = BancaDeDate();
    for (int I = 0; I < static_cast<int>(Definitie.Linii.Count()); ++I) {
        const TLinieTabelGui& Def = Definitie.Linii.Linie(I);
        auto* Linie = G_->Linii().AddNew<TLinieEcranKPV>(NumarColoane);
        Linie->Cod = KeepDigits(Def.Cod);
        for (int J = 0; J < NumarColoane; ++J) {
            const auto IndexColoana = static_cast<std::size_t>(J);
            const std::string& TextDef = Def.Texte.at(IndexColoana);
            if (TipuriColoane_[IndexColoana] == TipColoanaText) {
                Linie->Texte[IndexColoana] = Text(TextDef);
                continue;
            }
            if (TipuriColoane_[IndexColoana] == TipColoanaBifa)
                Linie->Texte[IndexColoana] = TLinieEcranKPV::LiteralBifa();
            Linie->Celule[IndexColoana] =
                Banca.CompileazaExpresie(TextDef, Def.Cod + "::" + Definitie.Coloane.Coloana(J).Titlu, false);
        }
    }
}

// in_doc(code, column): the amount that line <code> of this screen shows in the column,
// counted from 0 for the grid's first column.
void TEcranKPVDoc::FunctiaInDoc(const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat) {
    if (Argumente.size() < 2 || !Argumente[0] || !Argumente[1])
        throw EFormula("Functia \"in_doc\" are nevoie de 2 argumente");
    const std::string Cod = Argumente[0]->CaText();
    const std::int64_t Coloana = Bani::UnitatiIntregi(Argumente[1]->Valoare());
    if (Coloana < 0 || Coloana >= static_cast<std::int64_t>(TipuriColoane_.size()))
        throw EFormula("Functia \"in_doc\": tabelul nu are coloana " + std::to_string(Coloana));
    if (TipuriColoane_[static_cast<std::size_t>(Coloana)] == TipColoanaText)
        throw EFormula("Functia \"in_doc\": coloana " + std::to_string(Coloana) + " este o coloana de text");
    Rezultat = std::make_shared<TReferintaLinieTabel>(Cod, static_cast<int>(Coloana), *G_);
}

void TEcranKPVDoc::DezlegaCelulele() {
    TEcranKPV::DezlegaCelulele();
    for (int I = 0; I < G_->Linii().Count(); ++I)
        for (PCelulaDate& Celula : LinieEcran(G_->Linii().Items(I))->Celule)
            if (Celula)
                Celula = TCellDataConst::Create(0);
}

void TEcranKPVDoc::VerificaUnitatiIntregi() {
    UnitatiIntregi_ = true;
    for (int I = 0; I < G_->Linii().Count(); ++I)
        for (const PCelulaDate& Celula : LinieEcran(G_->Linii().Items(I))->Celule) {
            if (!Celula)
                continue;
            // An unreadable cell shows "#EROARE" and has no decimals to show; it must not
            // keep the table from opening or every edit from completing.
            try {
                if (Celula->Valoare() % Bani::Scala != 0)
                    UnitatiIntregi_ = false;
            } catch (const std::exception&) {
            }
        }
}

void TEcranKPVDoc::ArataValorileNoi() {
    VerificaUnitatiIntregi();
    G_->InvalidateGrid();
}

void TEcranKPVDoc::SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

IDialogService& TEcranKPVDoc::Mesaje() {
    if (Mesaje_)
        return *Mesaje_;
    if (IFereastraPrincipala* Fereastra = FereastraPrincipala())
        return Fereastra->Mesaje();
    return MesajeImplicite_;
}

// ---- grid events ------------------------------------------------------------------------

void TEcranKPVDoc::GGetCellValue(TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V) {
    const TLinieEcranKPV* Linie = LinieEcran(Obj);
    const ICelulaDate* Celula = Linie->Celula(Coloana);
    CitireEsuata_ = false;
    if (!Celula) {
        V.SetString(Linie->Texte.at(static_cast<std::size_t>(Coloana)));
        return;
    }
    if (Linie->EsteBifa(Coloana)) {
        try {
            V.SetString(Celula->Valoare() != 0 ? QStringLiteral("X") : QStringLiteral(" "));
        } catch (...) {
            V.SetString(QStringLiteral("?"));
        }
        return;
    }
    try {
        V.SetCurrency(Celula->Valoare());
    } catch (...) {
        CitireEsuata_ = true;
        V.SetCurrency(0);
    }
}

ICelulaDate* TEcranKPVDoc::CelulaEditabila(const TVokVirtualGridLine* Linie, int Coloana) const {
    ICelulaDate* Celula = LinieEcran(Linie)->Celula(Coloana);
    return Celula && Celula->EsteEditabila() ? Celula : nullptr;
}

bool TEcranKPVDoc::GPotEdita(const TVokVirtualGridLine* Obj, int Coloana) const {
    return CelulaEditabila(Obj, Coloana) != nullptr;
}

void TEcranKPVDoc::PotEditaUserDriven(TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita) {
    ICelulaDate* Celula = CelulaEditabila(Obj, Coloana);
    PotEdita = Celula != nullptr;
    if (!PotEdita || !LinieEcran(Obj)->EsteBifa(Coloana))
        return;
    // A check mark flips in place; it is not an edit the autosave counts.
    PotEdita = false;
    Celula->SetValoare(Celula->Valoare() == 0 ? Bani::Scala : 0);
    G_->InvalidateGrid();
}

void TEcranKPVDoc::GSetCellValue(TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V) {
    if (ICelulaDate* Celula = CelulaEditabila(Obj, Coloana)) {
        Celula->SetValoare(V.GetCurrency());
        if (ILumoKPVMain* Principala = LumoKPVMain())
            Principala->AutoSaveTick();
    }
    VerificaUnitatiIntregi();
}

void TEcranKPVDoc::GCustomText(TVokVirtualGridLine*, const TVokValoareDate& V, int, QString& Text) {
    if (V.Tip() != atCurrency)
        return;
    if (CitireEsuata_) {
        Text = MarcajEroare();
        return;
    }
    if (!UnitatiIntregi_)
        return;
    if (V.GetCurrency() % Bani::Scala != 0) {
        UnitatiIntregi_ = false;
        return;
    }
    const qsizetype Virgula = Text.indexOf(QLatin1Char(','));
    if (Virgula >= 0 && Text.mid(Virgula + 1) == QLatin1String("00"))
        Text.truncate(Virgula);
}

// ---- focused cell and the formula explanation -------------------------------------------

bool TEcranKPVDoc::CelulaCurenta(TLinieEcranKPV*& Linie, int& Coloana) const {
    const int Rand = G_->Row();
    if (Rand < 1 || Rand > G_->Linii().Count() || G_->Col() >= G_->Coloane().Count())
        return false;
    Linie = LinieEcran(G_->Linii().Items(Rand - 1));
    Coloana = G_->Col();
    return true;
}

namespace {

// The focused cell when it is bound and computed (or a formula of its position).
PCelulaDate CelulaDeExplicat(const TEcranKPVDoc& Ecran) {
    TLinieEcranKPV* Linie = nullptr;
    int Coloana = 0;
    if (!Ecran.CelulaCurenta(Linie, Coloana) || !Linie->Celula(Coloana) || Ecran.CelulaEditabila(Linie, Coloana))
        return nullptr;
    return Linie->Celule[static_cast<std::size_t>(Coloana)];
}

} // namespace

void TEcranKPVDoc::Timer1Timer() {
    const bool Activ = CelulaDeExplicat(*this) != nullptr;
    if (RzBitBtn4_->isEnabled() != Activ)
        RzBitBtn4_->setEnabled(Activ);
}

void TEcranKPVDoc::ExplicaFormula() {
    const PCelulaDate Celula = CelulaDeExplicat(*this);
    if (!Celula)
        return;
    {
        TInfoFormula1 Dialog(this);
        Dialog.SetMesaje(&Mesaje());
        Dialog.Afiseaza(Celula);
    }
    G_->InvalidateGrid();
}

// ---- clipboard and clearing -------------------------------------------------------------

namespace {

std::vector<const TLinieEcranKPV*> LiniileEcranului(const TVokVirtualGrid& Grid) {
    std::vector<const TLinieEcranKPV*> Linii;
    for (int I = 0; I < Grid.Linii().Count(); ++I)
        Linii.push_back(LinieEcran(Grid.Linii().Items(I)));
    return Linii;
}

QStringList Titluri(const TVokVirtualGrid& Grid) {
    QStringList T;
    for (int J = 0; J < Grid.Coloane().Count(); ++J)
        T << Grid.Coloane().Items(J)->NumeColoana();
    return T;
}

} // namespace

void TEcranKPVDoc::CopiazaInClipboard() {
    const QString Separator = QLocale::system().decimalPoint();
    QApplication::clipboard()->setText(
        TextTabel(Titluri(*G_), LiniileEcranului(*G_), Separator.isEmpty() ? ',' : Separator.at(0).toLatin1()));
}

void TEcranKPVDoc::CopiazaDinClipboard(bool Cumular) {
    const QString Sursa = QApplication::clipboard()->text();
    if (Sursa.isEmpty()) {
        Mesaje().Ask("Clipboard-ul nu contine niciun text de preluat in tabel.", TMessageKind::Information, ButtonOk);
        return;
    }
    const std::vector<const TLinieEcranKPV*> Tinte = LiniileEcranului(*G_);
    const std::vector<std::vector<std::optional<Currency>>> Sume = CitesteTextTabel(Sursa, Titluri(*G_), Tinte);
    if (Mesaje().Ask("Sigur doriti sa preluati datele din Clipboard?\r\nNota: Preluarea datelor din clipboard va "
                     "sterge toate datele deja existente in acest tabel!",
                     TMessageKind::Confirmation, ButtonYes | ButtonNo) != ResultYes)
        return;

    // Every new value is worked out before the first one is written, so that an amount
    // that does not fit stops the paste with the table as it was.
    std::vector<std::pair<ICelulaDate*, Currency>> DeScris;
    for (std::size_t I = 0; I < Tinte.size(); ++I)
        for (std::size_t J = 0; J < Sume[I].size(); ++J) {
            ICelulaDate* Celula = CelulaEditabila(Tinte[I], static_cast<int>(J));
            if (!Celula || !Sume[I][J])
                continue;
            DeScris.emplace_back(Celula, Cumular ? Bani::Aduna(Celula->Valoare(), *Sume[I][J]) : *Sume[I][J]);
        }
    for (const auto& [Celula, Valoare] : DeScris)
        Celula->SetValoare(Valoare);
    VerificaUnitatiIntregi();
    G_->InvalidateGrid();
}

void TEcranKPVDoc::StergeDateleDinTabel() {
    for (int I = 0; I < G_->Linii().Count(); ++I) {
        TVokVirtualGridLine* Linie = G_->Linii().Items(I);
        for (int J = 0; J < G_->Coloane().Count(); ++J)
            if (ICelulaDate* Celula = CelulaEditabila(Linie, J))
                Celula->SetValoare(0);
    }
    VerificaUnitatiIntregi();
    G_->InvalidateGrid();
}

} // namespace kpv

/*
 * Turns a TRaport into bytes and back. TScriitor is handed to std::visit, which picks the overload
 * for the item at hand; TCititor reads the same fields in the same order, so a change on one side
 * needs its twin on the other. What is read is checked before it is used, and a bad value leaves
 * by an exception, so a caller gets a whole report or none. SalveazaRaport and IncarcaRaport put a
 * file around these two device functions.
 */
#include "print/report/FisierRaport.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "core/filesystem/TDosarDeschis.h"

namespace kpv {
namespace {

constexpr quint32 Magic = 0x4B505652; // "KPVR"
// Set on both streams, so the encoding does not follow the Qt the program is built with.
constexpr int VersiuneQt = QDataStream::Qt_6_0;

// These numbers are stored in files: renumbering them makes saved reports unreadable. 0 is no kind
// and ends in Deteriorat.
enum TTipElement : quint8 { tText = 1, tLinie = 2, tDreptunghi = 3, tImagine = 4 };

// The fewest bytes a page and an item take, to bound counts before anything is allocated.
constexpr qint64 MinimPagina = 4;
// The kind byte, then the four 32-bit numbers that start every item: a rectangle, or a line's two
// points.
constexpr qint64 MinimElement = 1 + 16;

// Every coordinate, and every rectangle's far edge, lies within this many layout pixels of
// the sheet's corner (over 250 metres), so that no sum the drawing makes can overflow.
constexpr qint32 LimitaCoordonate = 1'000'000;

// Being noreturn, it lets the default branch of TCititor::Element end without a value.
[[noreturn]] void Deteriorat() { throw std::runtime_error("Fisierul raportului este deteriorat"); }

class TScriitor {
public:
    explicit TScriitor(QIODevice& D) : S_(&D) { S_.setVersion(VersiuneQt); }

    // The length goes first as 32 bits. A null array is written like an empty one, as length 0.
    void Octeti(const QByteArray& B) {
        S_ << static_cast<quint32>(B.size());
        S_.writeRawData(B.constData(), static_cast<int>(B.size()));
    }
    void Text(const QString& T) { Octeti(T.toUtf8()); }
    void Dreptunghi(const QRect& R) { S_ << qint32(R.x()) << qint32(R.y()) << qint32(R.width()) << qint32(R.height()); }
    void Font(const TFontRaport& F) {
        Text(F.Nume);
        // The styles share one byte: bold and underlined gives 1 + 4 = 5. All four give 15, the
        // highest value the reader takes.
        S_ << qint32(F.Marime)
           << quint8((F.Bold ? 1 : 0) | (F.Italic ? 2 : 0) | (F.Underline ? 4 : 0) | (F.StrikeOut ? 8 : 0));
    }

    void operator()(const TTextRaport& E) {
        S_ << quint8(tText);
        Dreptunghi(E.Loc);
        Text(E.Text);
        Font(E.Font);
        S_ << quint32(E.Culoare) << quint32(E.Aliniere.toInt());
    }
    void operator()(const TLinieRaport& E) {
        S_ << quint8(tLinie) << qint32(E.De.x()) << qint32(E.De.y()) << qint32(E.La.x()) << qint32(E.La.y())
           << qint32(E.Grosime) << quint32(E.Culoare);
    }
    void operator()(const TDreptunghiRaport& E) {
        S_ << quint8(tDreptunghi);
        Dreptunghi(E.Loc);
        S_ << qint32(E.Grosime) << quint32(E.Contur) << quint8(E.Umplut ? 1 : 0) << quint32(E.Umplere);
    }
    void operator()(const TImagineRaport& E) {
        S_ << quint8(tImagine);
        Dreptunghi(E.Loc);
        QByteArray Png;
        QBuffer B(&Png);
        B.open(QIODevice::WriteOnly);
        // A null picture is stored as length 0, which the reader turns back into a null picture.
        if (!E.Imagine.isNull())
            E.Imagine.save(&B, "PNG");
        Octeti(Png);
    }

    QDataStream S_;
};

class TCititor {
public:
    explicit TCititor(QIODevice& D) : S_(&D) { S_.setVersion(VersiuneQt); }

    qint64 Ramas() const { return S_.device()->bytesAvailable(); }
    // A read past the end leaves the stream's status bad, so a file cut short is caught at the
    // first value it lacks.
    void Verifica() const {
        if (S_.status() != QDataStream::Ok)
            Deteriorat();
    }
    template <class T>
    T Valoare() {
        T V{};
        S_ >> V;
        Verifica();
        return V;
    }
    // A count of things each at least Minim bytes long, checked against the bytes left.
    quint32 Numar(qint64 Minim) {
        // Multiplied in 64 bits, so that a huge count cannot wrap round. With 100 bytes left and
        // Minim 17, 5 items pass (85) and 6 do not (102).
        const quint32 N = Valoare<quint32>();
        if (static_cast<qint64>(N) * Minim > Ramas())
            Deteriorat();
        return N;
    }
    QByteArray Octeti() {
        const quint32 N = Numar(1);
        QByteArray B(static_cast<qsizetype>(N), Qt::Uninitialized);
        if (N > 0 && S_.readRawData(B.data(), static_cast<int>(N)) != static_cast<int>(N))
            Deteriorat();
        return B;
    }
    QString Text() { return QString::fromUtf8(Octeti()); }
    // A coordinate within the bound; sums of two of them and a width stay far from overflow.
    qint32 Coordonata() {
        const qint32 C = Valoare<qint32>();
        if (C < -LimitaCoordonate || C > LimitaCoordonate)
            Deteriorat();
        return C;
    }
    QRect Dreptunghi() {
        // Variables in one declaration are set from left to right, so this reads x, y, width,
        // height. The same calls as arguments of QRect would have no fixed order.
        const qint32 X = Coordonata(), Y = Coordonata(), W = Valoare<qint32>(), H = Valoare<qint32>();
        // The sums are made in 64 bits because the width and height are not bounded yet. From x =
        // 999990 a width of 10 passes and 11 does not; 0 is allowed.
        if (W < 0 || H < 0 || qint64{X} + W > LimitaCoordonate || qint64{Y} + H > LimitaCoordonate)
            Deteriorat();
        return QRect(X, Y, W, H);
    }
    int Grosime() {
        const qint32 G = Valoare<qint32>();
        if (G < 0 || G > 1000)
            Deteriorat();
        return G;
    }
    TFontRaport Font() {
        TFontRaport F;
        F.Nume = Text();
        F.Marime = Valoare<qint32>();
        if (F.Marime < 1 || F.Marime > 1000)
            Deteriorat();
        const quint8 Stil = Valoare<quint8>();
        if (Stil > 15)
            Deteriorat();
        F.Bold = Stil & 1;
        F.Italic = Stil & 2;
        F.Underline = Stil & 4;
        F.StrikeOut = Stil & 8;
        return F;
    }

    // The first byte picks the kind. Each field is read in its own statement or declarator, which
    // keeps the file's order.
    TElementRaport Element() {
        switch (Valoare<quint8>()) {
        case tText: {
            TTextRaport E;
            E.Loc = Dreptunghi();
            E.Text = Text();
            E.Font = Font();
            E.Culoare = Valoare<quint32>();
            // Any alignment the writer can write: horizontal and vertical flags, nothing else.
            const quint32 Aliniere = Valoare<quint32>();
            if (Aliniere & ~quint32(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask))
                Deteriorat();
            E.Aliniere = Qt::Alignment::fromInt(static_cast<int>(Aliniere));
            return E;
        }
        case tLinie: {
            TLinieRaport E;
            const qint32 X1 = Coordonata(), Y1 = Coordonata(), X2 = Coordonata(), Y2 = Coordonata();
            E.De = QPoint(X1, Y1);
            E.La = QPoint(X2, Y2);
            E.Grosime = Grosime();
            E.Culoare = Valoare<quint32>();
            return E;
        }
        case tDreptunghi: {
            TDreptunghiRaport E;
            E.Loc = Dreptunghi();
            E.Grosime = Grosime();
            E.Contur = Valoare<quint32>();
            const quint8 Umplut = Valoare<quint8>();
            if (Umplut > 1)
                Deteriorat();
            E.Umplut = Umplut == 1;
            E.Umplere = Valoare<quint32>();
            return E;
        }
        case tImagine: {
            TImagineRaport E;
            E.Loc = Dreptunghi();
            const QByteArray Png = Octeti();
            // Length 0 leaves the picture null; any other length must decode as PNG.
            if (!Png.isEmpty() && !E.Imagine.loadFromData(Png, "PNG"))
                Deteriorat();
            return E;
        }
        default:
            Deteriorat();
        }
    }

    QDataStream S_;
};

} // namespace

void ScrieRaport(const TRaport& Raport, QIODevice& Dispozitiv) {
    TScriitor W(Dispozitiv);
    // The header takes 4 + 2 + 1 + 1 + 4 = 12 bytes, which is the whole file for a report without
    // pages.
    W.S_ << Magic << VersiuneFisierRaport << quint8(Raport.Hartie) << quint8(Raport.Orientare)
         << quint32(Raport.Pagini.size());
    for (const TPaginaRaport& Pagina : Raport.Pagini) {
        W.S_ << quint32(Pagina.Elemente.size());
        for (const TElementRaport& Element : Pagina.Elemente)
            std::visit(W, Element);
    }
}

TRaport CitesteRaport(QIODevice& Dispozitiv) {
    TCititor R(Dispozitiv);
    if (R.Valoare<quint32>() != Magic)
        Deteriorat();
    const quint16 Versiune = R.Valoare<quint16>();
    // Tested before the rest is read, since a newer format may lay out what follows differently.
    if (Versiune > VersiuneFisierRaport)
        throw std::runtime_error("Fisierul raportului are o versiune mai noua (" + std::to_string(Versiune) + ")");
    if (Versiune < 1)
        Deteriorat();
    TRaport Raport;
    const quint8 Hartie = R.Valoare<quint8>(), Orientare = R.Valoare<quint8>();
    // Compared with the last value of each enum: a value added after it needs this test moved too.
    if (Hartie > quint8(THartie::A3) || Orientare > quint8(TOrientare::Peisaj))
        Deteriorat();
    Raport.Hartie = THartie(Hartie);
    Raport.Orientare = TOrientare(Orientare);
    // The count is bounded first, so resize makes at most one page for every 4 bytes left.
    const quint32 Pagini = R.Numar(MinimPagina);
    Raport.Pagini.resize(Pagini);
    for (TPaginaRaport& Pagina : Raport.Pagini) {
        const quint32 Elemente = R.Numar(MinimElement);
        Pagina.Elemente.reserve(Elemente);
        for (quint32 I = 0; I < Elemente; ++I)
            Pagina.Elemente.push_back(R.Element());
    }
    // The device must hold the report and nothing after it.
    if (R.Ramas() != 0)
        Deteriorat();
    return Raport;
}

void SalveazaRaport(const TRaport& Raport, const QString& NumeFisier) {
    // The existing file is opened through its folder, never through a link at its name or
    // in a folder below the temporary folder.
    const QFileInfo Unde(NumeFisier);
    int Descriptor = -1;
    try {
        const TDosarDeschis Dosar = DeschideDosar(Unde.path().toStdString());
        // Without O_CREAT a missing file is an error. The new descriptor stays open after Dosar is
        // gone.
        Descriptor = ::openat(Dosar.Descriptor(), QFile::encodeName(Unde.fileName()).constData(),
                              O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    } catch (const EroareDosar&) {
    }
    QFile Fisier;
    // Once open succeeds, Fisier owns the descriptor and closes it; until then it is closed here.
    // A folder that could not be opened also ends here, with Descriptor still -1.
    if (Descriptor < 0 || !Fisier.open(Descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (Descriptor >= 0)
            ::close(Descriptor);
        throw std::runtime_error("Nu pot scrie fisierul raportului " + NumeFisier.toStdString());
    }
    ScrieRaport(Raport, Fisier);
    // ScrieRaport returns no result and bytes may still wait in the buffer, so a full disk may
    // show only after the flush.
    if (!Fisier.flush() || Fisier.error() != QFileDevice::NoError)
        throw std::runtime_error("Nu pot scrie fisierul raportului " + NumeFisier.toStdString());
}

TRaport IncarcaRaport(const QString& NumeFisier) {
    QFile Fisier(NumeFisier);
    if (!Fisier.open(QIODevice::ReadOnly))
        throw std::runtime_error("Nu pot citi fisierul raportului " + NumeFisier.toStdString());
    return CitesteRaport(Fisier);
}

} // namespace kpv

/*
 * Fills a DXB print variant from its JSON description. Missing or wrongly typed texts, numbers and
 * lists fall back to defaults, while a bad root, mode, format, formula count or cell count throws.
 * Columns are read before rows, because each row's cells are counted against the columns already
 * in the document. An error can come midway, so after an exception the target may be partly
 * filled.
 */
#include "tools/kpvdoc/DescriereDXB.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace kpv {

namespace {

[[noreturn]] void Refuza(const std::string& Ce) { throw std::runtime_error("Descriere DXB: " + Ce); }

std::string Text(const QJsonObject& O, const char* Cheie) {
    return O.value(QLatin1String(Cheie)).toString().toStdString();
}

// A missing or non-integer value becomes 0, the implicit mode. The upper bound matters later:
// ScrieFormat uses these modes as indexes into its word tables, so "bold": 3 has to be refused
// here.
std::uint8_t Mod(const QJsonObject& O, const char* Cheie, int Maxim) {
    const int V = O.value(QLatin1String(Cheie)).toInt(0);
    if (V < 0 || V > Maxim)
        Refuza(std::string(Cheie) + " trebuie sa fie intre 0 si " + std::to_string(Maxim));
    return static_cast<std::uint8_t>(V);
}

void Format(const QJsonValue& V, TSpecificatiiFormatDXB& F) {
    // Only an absent key leaves the defaults in place. An explicit null is not undefined, so it
    // reaches the next test and is refused.
    if (V.isUndefined())
        return;
    if (!V.isObject())
        Refuza("format trebuie sa fie un obiect");
    const QJsonObject O = V.toObject();
    F.ModBold = Mod(O, "bold", 2);
    F.ModItalic = Mod(O, "italic", 2);
    F.ModDimensiune = Mod(O, "modDimensiune", 2);
    F.Dimensiune = O.value(QLatin1String("dimensiune")).toInt(0);
    // The presence of the key makes the font explicit, not its content, so an empty name still
    // sets the mode to 1. The colour below works the same way.
    if (O.contains(QLatin1String("font"))) {
        F.ModNumeFont = 1;
        F.NumeFont = Text(O, "font");
    }
    if (O.contains(QLatin1String("culoare"))) {
        F.ModCuloareFont = 1;
        F.CuloareFont = O.value(QLatin1String("culoare")).toInt();
    }
    F.ModAliniere = Mod(O, "aliniere", 2);
}

} // namespace

void CitesteDescriereDXB(const QByteArray& Json, TDocumentFormatDXB& D) {
    QJsonParseError Eroare;
    const QJsonDocument Doc = QJsonDocument::fromJson(Json, &Eroare);
    // This is true both for text that does not parse and for valid JSON with another root, such as
    // an array. The parser's own message is used only in the first case.
    if (!Doc.isObject())
        Refuza(Eroare.error != QJsonParseError::NoError ? Eroare.errorString().toStdString()
                                                        : std::string("documentul trebuie sa fie un obiect"));
    const QJsonObject O = Doc.object();
    D.Header.Nume = Text(O, "nume");
    D.Header.Titlu = Text(O, "titlu");
    D.PrintPortrait = O.value(QLatin1String("portret")).toBool(false);
    const QJsonArray Antet = O.value(QLatin1String("antet")).toArray();
    std::string* Antete[] = {&D.AntetLinia1, &D.AntetLinia2, &D.AntetLinia3};
    // Entries after the third are ignored, and a shorter list leaves the remaining header lines as
    // they were.
    for (int I = 0; I < 3 && I < Antet.size(); ++I)
        *Antete[I] = Antet[I].toString().toStdString();
    D.TitluMare = Text(O, "titluMare");
    D.TitluMic = Text(O, "titluMic");
    D.TitluDreaptaSus = Text(O, "titluDreaptaSus");
    const QJsonArray Semnaturi = O.value(QLatin1String("semnaturi")).toArray();
    std::string* Functii[] = {&D.Semnatura1Functie, &D.Semnatura2Functie, &D.Semnatura3Functie};
    std::string* Nume[] = {&D.Semnatura1Nume, &D.Semnatura2Nume, &D.Semnatura3Nume};
    for (int I = 0; I < 3 && I < Semnaturi.size(); ++I) {
        *Functii[I] = Text(Semnaturi[I].toObject(), "functie");
        *Nume[I] = Text(Semnaturi[I].toObject(), "nume");
    }
    for (const QJsonValue& V : O.value(QLatin1String("coloane")).toArray()) {
        const QJsonObject C = V.toObject();
        TColoanaDXB& Coloana = D.Coloane.Adauga(std::make_unique<TColoanaDXB>());
        Coloana.Titlu = Text(C, "titlu");
        Coloana.Umbrela1 = Text(C, "umbrela1");
        Coloana.Umbrela2 = Text(C, "umbrela2");
        Coloana.Latime = C.value(QLatin1String("latime")).toInt(200);
        Coloana.MultiLinie = C.value(QLatin1String("multiLinie")).toBool(false);
        const QJsonArray Formule = C.value(QLatin1String("formule")).toArray();
        // Must come before the copy loop, which runs over the whole list while F has only four
        // slots.
        if (Formule.size() > 4)
            Refuza("o coloana are cel mult 4 formule");
        std::string* F[] = {&Coloana.Formula1, &Coloana.Formula2, &Coloana.Formula3, &Coloana.Formula4};
        for (int I = 0; I < Formule.size(); ++I)
            *F[I] = Formule[I].toString().toStdString();
        Format(C.value(QLatin1String("format")), Coloana.Format);
    }
    for (const QJsonValue& V : O.value(QLatin1String("linii")).toArray()) {
        const QJsonObject L = V.toObject();
        TLinieDXB& Linie = D.Linii.Adauga(std::make_unique<TLinieDXB>());
        Linie.Cod = Text(L, "cod");
        Linie.CodLinie = Text(L, "codLinie");
        Linie.AfiseazaMereu = L.value(QLatin1String("afiseazaMereu")).toBool(false);
        Format(L.value(QLatin1String("format")), Linie.Format);
        const QJsonArray Celule = L.value(QLatin1String("celule")).toArray();
        // An empty or missing cell list is accepted only when there are no columns. With three
        // columns, a row of two cells throws.
        if (Celule.size() != D.Coloane.Count())
            Refuza("linia \"" + Linie.Cod + "\" trebuie sa aiba cate o celula pentru fiecare coloana");
        // Cells take only a text and a formula from the JSON; their format keeps its defaults.
        for (const QJsonValue& CV : Celule) {
            TCelulaDXB& Celula = Linie.Celule.Adauga(std::make_unique<TCelulaDXB>());
            Celula.Text = Text(CV.toObject(), "text");
            Celula.Formula = Text(CV.toObject(), "formula");
        }
    }
}

} // namespace kpv

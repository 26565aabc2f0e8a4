// kpvdoc: makes the documents shipped beside LumoKPV and shows what a document holds.
//   kpvdoc forms <folder>                         the seven form pictures
//   kpvdoc dxb <description.json> <out.dxb>       a print variant from its description
//   kpvdoc poza <out.bin> <fields.json> <page.tif>...   a form picture from its pages
//   kpvdoc dump <file>                            a DXB variant or form picture as text
#include "core/documents/TDocumentFormatDXB.h"
#include "core/documents/TLumoDocFile.h"
#include "core/filesystem/AppPaths.h"
#include "tools/kpvdoc/DescriereDXB.h"
#include "tools/kpvdoc/FormularPoza.h"
#include "tools/kpvdoc/FormulareLivrate.h"
#include "tools/kpvdoc/ScrieDocumente.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <stdexcept>

namespace kpv {

namespace {

// Returns the whole content as bytes, unchanged, because no text mode is asked for. A file that
// cannot be opened throws, and main turns the message into one line on std::cerr. An empty file is
// no error here and gives an empty array.
QByteArray CitesteFisier(const QString& Cale) {
    QFile F(Cale);
    if (!F.open(QIODevice::ReadOnly))
        throw std::runtime_error("Nu pot citi " + Cale.toStdString() + ": " + F.errorString().toStdString());
    return F.readAll();
}

// Draws each supplied form into a fresh document and serialises it with a fresh writer, because a
// TScriitorDocument gathers bytes: reusing one would put the earlier forms in front of the next.
// The first exception ends the loop, and the files saved before it stay in the folder.
int Forms(const QString& Dosar) {
    const TFormulareLivrate Livrate;
    for (const TFormularLivrat& F : Livrate.Formulare()) {
        TLumoDocFile Document;
        DeseneazaFormular(*F.Gui, Document);
        TScriitorDocument S;
        ScrieLumoDocFile(S, Document);
        S.SalveazaIn(kpv::JoinPath(Dosar.toStdString(), F.NumeFisier));
    }
    return 0;
}

// The description is read and the bytes are built in memory before SalveazaIn runs, so a
// description refused with an exception leaves an existing output file as it was.
int Dxb(const QString& Descriere, const QString& Iesire) {
    TDocumentFormatDXB D;
    CitesteDescriereDXB(CitesteFisier(Descriere), D);
    TScriitorDocument S;
    ScrieDocumentDXB(S, D);
    S.SalveazaIn(Iesire.toStdString());
    return 0;
}

// Builds the picture from its pages, in command-line order, and then its fields. Every input is
// read before SalveazaIn runs, so an unreadable page or field list leaves the output untouched.
int Poza(const QString& Iesire, const QString& Campuri, const QStringList& Pagini) {
    TLumoDocFile D;
    for (const QString& Pagina : Pagini) {
        const QByteArray Octeti = CitesteFisier(Pagina);
        // Adauga hands back the stored page, so the bytes go straight into it. They are copied as
        // read, without decoding the image.
        D.Pagini.Adauga(std::make_unique<TLumoDocPage>()).Imagine.assign(Octeti.begin(), Octeti.end());
    }
    const QJsonDocument Json = QJsonDocument::fromJson(CitesteFisier(Campuri));
    // Text that does not parse gives a null document, which is not an array either, so broken JSON
    // and a top-level JSON object both end here.
    if (!Json.isArray())
        throw std::runtime_error("Lista campurilor trebuie sa fie un vector JSON");
    for (const QJsonValue& V : Json.array()) {
        // A missing key or a value of the wrong type gives Qt's default, 0 for numbers and an
        // empty string for text. For instance {"pagina": 1, "sus": "40"} gives Pagina 1 but Sus 0,
        // because a quoted number is a string.
        const QJsonObject O = V.toObject();
        auto& C = D.Overlayuri.Adauga(std::make_unique<TOverlayDocLumo>());
        C.Pagina = O.value(QLatin1String("pagina")).toInt();
        C.Stanga = O.value(QLatin1String("stanga")).toInt();
        C.Sus = O.value(QLatin1String("sus")).toInt();
        C.Latime = O.value(QLatin1String("latime")).toInt();
        C.Inaltime = O.value(QLatin1String("inaltime")).toInt();
        C.Text = O.value(QLatin1String("text")).toString().toStdString();
    }
    TScriitorDocument S;
    ScrieLumoDocFile(S, D);
    S.SalveazaIn(Iesire.toStdString());
    return 0;
}

// Where a property has both, its mode stands before its value: a size mode of 1 with size 12 reads
// "dimensiune 1/12". The int casts print the modes as numbers.
void DumpFormat(const char* Eticheta, const TSpecificatiiFormatDXB& F) {
    std::cout << "  " << Eticheta << ": bold " << int(F.ModBold) << ", italic " << int(F.ModItalic) << ", dimensiune "
              << int(F.ModDimensiune) << "/" << F.Dimensiune << ", font " << int(F.ModNumeFont) << " \"" << F.NumeFont
              << "\", culoare " << int(F.ModCuloareFont) << "/" << F.CuloareFont << ", aliniere " << int(F.ModAliniere)
              << "\n";
}

int Dump(const QString& Cale) {
    const std::string Fisier = Cale.toStdString();
    TLumoDocFile Poza;
    try {
        // Loading is itself the test for the kind of file: an exception sends control to the
        // variant code below. Nothing is printed before the load succeeds, so a variant's dump
        // does not begin with stray picture lines.
        Poza.IncarcaDinFisier(Fisier);
        std::cout << "Poza: " << Poza.Pagini.Count() << " pagini, " << Poza.Overlayuri.Count() << " campuri\n";
        for (int I = 0; I < Poza.Pagini.Count(); ++I)
            std::cout << "pagina " << I << ": " << Poza.Pagini.Pagina(I).Imagine.size() << " octeti\n";
        for (const TOverlayDocLumo& C : Poza.Overlayuri)
            std::cout << "camp pagina " << C.Pagina << " (" << C.Stanga << ", " << C.Sus << ", " << C.Latime << " x "
                      << C.Inaltime << "): \"" << C.Text << "\"\n";
        return 0;
    } catch (const std::exception&) {
        // not a picture: read it as a variant
    }
    TDocumentFormatDXB D;
    // This load stands outside the try, so its exception goes up to main, which prints the message
    // and returns 1.
    D.IncarcaDinFisier(Fisier);
    std::cout << "DXB \"" << D.Header.Nume << "\": \"" << D.Header.Titlu << "\"" << (D.PrintPortrait ? ", portret" : "")
              << "\n";
    // The pointers let one loop visit separate string fields without copying them. Empty ones are
    // skipped and the others share the label "text", so only their order tells them apart.
    for (const std::string* T : {&D.AntetLinia1, &D.AntetLinia2, &D.AntetLinia3, &D.TitluMare, &D.TitluMic,
                                 &D.TitluDreaptaSus, &D.Semnatura1Functie, &D.Semnatura1Nume, &D.Semnatura2Functie,
                                 &D.Semnatura2Nume, &D.Semnatura3Functie, &D.Semnatura3Nume})
        if (!T->empty())
            std::cout << "text: \"" << *T << "\"\n";
    for (const TColoanaDXB& C : D.Coloane) {
        std::cout << "coloana \"" << C.Titlu << "\" [" << C.Umbrela1 << " / " << C.Umbrela2 << "] latime " << C.Latime
                  << (C.MultiLinie ? ", mai multe randuri" : "") << "\n";
        for (const std::string* F : {&C.Formula1, &C.Formula2, &C.Formula3, &C.Formula4})
            if (!F->empty())
                std::cout << "  formula: " << *F << "\n";
        DumpFormat("format", C.Format);
    }
    for (const TLinieDXB& L : D.Linii) {
        std::cout << "linia \"" << L.Cod << "\" / \"" << L.CodLinie << "\"" << (L.AfiseazaMereu ? ", mereu" : "")
                  << "\n";
        for (const TCelulaDXB& C : L.Celule)
            std::cout << "  celula \"" << C.Text << "\" = " << C.Formula << "\n";
    }
    return 0;
}

// Returns 2 for a command line that matches no command, so that a script can tell it from 1, a
// command that failed while running.
int Folosire() {
    std::cerr << "Folosire: kpvdoc forms <dosar> | dxb <descriere.json> <iesire.dxb> | "
                 "poza <iesire.bin> <campuri.json> <pagina.tif>... | dump <fisier>\n";
    return 2;
}

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    // Drawing needs fonts only, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable must be set before
    // this line. A value already in the environment is kept.
    QGuiApplication App(Argc, Argv);
    const QStringList A = App.arguments();
    try {
        // A[0] is the program's name, so "forms" and its folder make three arguments. A known
        // command with a wrong number of arguments matches no branch and falls through to the
        // usage text.
        if (A.size() == 3 && A[1] == QLatin1String("forms"))
            return kpv::Forms(A[2]);
        if (A.size() == 4 && A[1] == QLatin1String("dxb"))
            return kpv::Dxb(A[2], A[3]);
        // The arguments from A[4] on are the pages; the size test asks for at least one.
        if (A.size() >= 5 && A[1] == QLatin1String("poza"))
            return kpv::Poza(A[2], A[3], A.mid(4));
        if (A.size() == 3 && A[1] == QLatin1String("dump"))
            return kpv::Dump(A[2]);
    } catch (const std::exception& Eroare) {
        std::cerr << "kpvdoc: " << Eroare.what() << "\n";
        return 1;
    }
    return kpv::Folosire();
}

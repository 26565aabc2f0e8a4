#pragma once
// A DXB document: a print variant of a statement table, read from a typed value stream
// prepared outside the program (columns with their formulas, rows of text and formula
// cells, fonts, titles and signatures). The program never writes these files.
//
// Errors (EroareFlux, what() is the user's text): "Cannot open file "<name>". <reason>";
// "Stream read error" at a premature end and for a list count above the bytes left (every
// item takes at least one byte); "Invalid property value" for a value of the wrong kind;
// "Invalid ckpoint: <marker>" for a wrong marker; "Invalid stream format or bad version",
// "Invalid stream or bad version", "Invalid stream format" and "Corrupt file or bad
// version" for versions; "<property> <-> <keyword>" for an unknown keyword.
// A failed read leaves the document partly filled.
#include "core/cells/Currency.h"
#include "core/containers/TListaDetinuta.h"
#include "core/documents/Colors.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kpv {

class TCititorFlux;
class ISocoteala;

// The four header values; the table screen reads only these to offer a file as a variant.
struct THeaderDXB {
    std::int32_t Neutilizat = 0;
    std::string Nume;
    std::string Titlu;
    bool NeutilizatBool = false;

    void Citeste(TCititorFlux& Flux);
    // Reads the header of a file and closes it.
    void CitesteDinFisier(const std::string& NumeFisier);
};

enum class TAliniereDXB { Stanga, Dreapta };

// A font as the variants describe it; the widgets map it onto a real font.
struct TFontDXB {
    std::string Nume;
    int Dimensiune = 0;
    bool Bold = false;
    bool Italic = false;
    kpv::TColor Culoare;
};

// The format of a column, cell or row (each has one).
struct TSpecificatiiFormatDXB {
    std::uint8_t ModBold = 0;       // 0 implicit, 1 bold, 2 not bold
    std::uint8_t ModItalic = 0;     // 0 implicit, 1 italic, 2 not italic
    std::uint8_t ModDimensiune = 0; // 0 implicit, 1 relative (added), 2 explicit (set)
    std::int32_t Dimensiune = 0;
    std::uint8_t ModNumeFont = 0; // 0 implicit, 1 explicit
    std::string NumeFont;
    std::uint8_t ModCuloareFont = 0; // 0 implicit, 1 explicit
    std::int32_t CuloareFont = 0x1FFFFFFF;
    std::uint8_t ModAliniere = 0; // 0 implicit, 1 left, 2 right

    void Citeste(TCititorFlux& Flux);
    // The document default: Arial 9, no style, the window-text colour, left aligned.
    static void FontImplicit(TFontDXB& Font, TAliniereDXB& Aliniere);
    // This format on top of Font; implicit modes leave their property alone.
    void AplicaPeFont(TFontDXB& Font, TAliniereDXB& Aliniere) const;
};

struct TColoanaDXB {
    std::string Titlu;
    std::string Umbrela1;
    std::string Umbrela2;
    std::int32_t Latime = 200;
    TSpecificatiiFormatDXB Format;
    // What a cell reaches as "!1" to "!4".
    std::string Formula1, Formula2, Formula3, Formula4;
    bool MultiLinie = false;
};

struct TCelulaDXB {
    std::string Text;
    std::string Formula; // empty for a text cell
    TSpecificatiiFormatDXB Format;
    // Filled by the variant's evaluation: the cell's calculation (none for a text cell or
    // a formula that did not compile) and its value.
    std::shared_ptr<ISocoteala> Socoteala;
    Currency Valoare = 0;
};

// Owning lists whose items are reached by index ("List index out of bounds (<i>)").
template <class T>
class TListaDXB : public TListaDetinuta<T> {
public:
    T& Element(int Index) const { return this->ElementLa(Index); }
    using TListaDetinuta<T>::Goleste;
};

class TListaCeluleDXB : public TListaDXB<TCelulaDXB> {
public:
    TCelulaDXB& Celula(int Index) const { return Element(Index); }
};

struct TLinieDXB {
    std::string Cod;        // replaces "%cod%" in the row's formulas
    TListaCeluleDXB Celule; // cell i belongs to column i
    std::string CodLinie;   // replaces "%codlinie%"
    bool AfiseazaMereu = false;
    TSpecificatiiFormatDXB Format;
};

class TListaColoaneDXB : public TListaDXB<TColoanaDXB> {
public:
    TColoanaDXB& Coloana(int Index) const { return Element(Index); }
};

class TListaLiniiDXB : public TListaDXB<TLinieDXB> {
public:
    TLinieDXB& Linie(int Index) const { return Element(Index); }
};

class TDocumentFormatDXB {
public:
    THeaderDXB Header;
    TListaColoaneDXB Coloane;
    TListaLiniiDXB Linii;
    bool PrintPortrait = false;
    std::string AntetLinia1, AntetLinia2, AntetLinia3;
    std::string TitluMare, TitluMic, TitluDreaptaSus;
    std::string Semnatura1Functie, Semnatura2Functie, Semnatura3Functie;
    std::string Semnatura1Nume, Semnatura2Nume, Semnatura3Nume;

    // Reads the whole document; the column and row lists are emptied first.
    void IncarcaDinFisier(const std::string& NumeFisier);
    void Citeste(TCititorFlux& Flux);
};

} // namespace kpv

/*
 * Writes print variants and form pictures as a flat run of values with marker texts between the
 * parts. Nothing but order identifies a value, so the sequence of calls is the format itself.
 * Lists are preceded by their count, and version numbers come before the fields they govern, so
 * that a reader knows what follows.
 */
#include "tools/kpvdoc/ScrieDocumente.h"

namespace kpv {

namespace {

// The position in each table is the mode's numeric value, so reordering the words would change
// what is written. The font name and colour tables have two entries, so those modes must stay 0 or
// 1.
const char* const CuvinteBold[] = {"dxBoldImplict", "dxExplicitBold", "dxExplicitNonBold"};
const char* const CuvinteItalic[] = {"dxItalicImplicit", "dxExplicitItalic", "dxExplicitNonItalic"};
const char* const CuvinteDimensiune[] = {"dxDimensiuneImplicit", "dxDimensiuneRelativ", "dxDimensiuneExplicit"};
const char* const CuvinteNumeFont[] = {"dxNumeFontImplicit", "dxNumeFontExplicit"};
const char* const CuvinteCuloare[] = {"dxCuloareFontImplicit", "dxCuloareFontExplicit"};
const char* const CuvinteAliniere[] = {"dxAliniereImplicit", "dxAliniereStanga", "dxAliniereDreapta"};

} // namespace

void ScrieFormat(TScriitorDocument& S, const TSpecificatiiFormatDXB& F) {
    S.Intreg(1);
    S.Text(CuvinteBold[F.ModBold]);
    S.Text(CuvinteItalic[F.ModItalic]);
    S.Text(CuvinteDimensiune[F.ModDimensiune]);
    S.Intreg(F.Dimensiune);
    S.Text(CuvinteNumeFont[F.ModNumeFont]);
    S.Text(F.NumeFont);
    S.Text(CuvinteCuloare[F.ModCuloareFont]);
    S.Text(CuvinteAliniere[F.ModAliniere]);
    // The colour comes after the alignment word, apart from its own mode word.
    S.Intreg(F.CuloareFont);
}

void ScrieDocumentDXB(TScriitorDocument& S, const TDocumentFormatDXB& D, const TVersiuniDXB& V) {
    S.Intreg(D.Header.Neutilizat);
    S.Text(D.Header.Nume);
    S.Text(D.Header.Titlu);
    S.Boolean(D.Header.NeutilizatBool);
    // This number tells whether the print settings follow the doc-3 marker. Columns and rows carry
    // their own versions, so the three can be combined freely.
    S.Intreg(V.Document);
    S.Text("doc-1");
    S.Text("lc-1");
    S.Intreg(1);
    S.Intreg(D.Coloane.Count());
    for (const TColoanaDXB& C : D.Coloane) {
        S.Text("lc-2");
        S.Intreg(V.Coloane);
        S.Text(C.Titlu);
        S.Text(C.Umbrela1);
        S.Text(C.Umbrela2);
        S.Intreg(C.Latime);
        ScrieFormat(S, C.Format);
        // Version 1 columns stop at the format, version 2 adds the four formulas and version 3
        // adds the multi-line flag.
        if (V.Coloane >= 2)
            for (const std::string* Formula : {&C.Formula1, &C.Formula2, &C.Formula3, &C.Formula4})
                S.Text(*Formula);
        if (V.Coloane >= 3)
            S.Boolean(C.MultiLinie);
        S.Text("lc-3");
    }
    S.Text("doc-2");
    S.Intreg(1);
    S.Intreg(D.Linii.Count());
    for (const TLinieDXB& L : D.Linii) {
        S.Intreg(V.Linii);
        S.Text(L.Cod);
        S.Intreg(1);
        S.Intreg(L.Celule.Count());
        for (const TCelulaDXB& C : L.Celule) {
            S.Intreg(1);
            S.Text(C.Text);
            S.Text(C.Formula);
            ScrieFormat(S, C.Format);
        }
        // These fields come after the cells: version 2 adds the line code and the flag, version 3
        // also the row's format.
        if (V.Linii >= 2) {
            S.Text(L.CodLinie);
            S.Boolean(L.AfiseazaMereu);
        }
        if (V.Linii >= 3)
            ScrieFormat(S, L.Format);
    }
    S.Text("doc-3");
    if (V.Document < 2)
        return;
    S.Boolean(D.PrintPortrait);
    // The three signature functions come first and then the three names, not in pairs.
    for (const std::string* T : {&D.AntetLinia1, &D.AntetLinia2, &D.AntetLinia3, &D.TitluMare, &D.TitluMic,
                                 &D.TitluDreaptaSus, &D.Semnatura1Functie, &D.Semnatura2Functie, &D.Semnatura3Functie,
                                 &D.Semnatura1Nume, &D.Semnatura2Nume, &D.Semnatura3Nume})
        S.Text(*T);
}

void ScrieLumoDocFile(TScriitorDocument& S, const TLumoDocFile& D, int Versiune) {
    S.Text("TLumoDocFile");
    S.Intreg(Versiune);
    S.Text("<lista pagini>");
    S.Text("TListLumoDocPage");
    S.Intreg(1);
    S.Intreg(D.Pagini.Count());
    for (const TLumoDocPage& P : D.Pagini) {
        S.Text("TLumoDocPage");
        S.Intreg(1);
        S.Text("<stream data>");
        // The length precedes the raw bytes, since the picture may contain any byte, including
        // those of the closing marker.
        S.Intreg(static_cast<std::int32_t>(P.Imagine.size()));
        S.Octeti(P.Imagine.data(), P.Imagine.size());
        S.Text("</stream data>");
        S.Text(P.Neutilizat);
        S.Intreg(P.Neutilizat1);
        S.Intreg(P.Neutilizat2);
        S.Intreg(P.Neutilizat3);
    }
    S.Text("</lista pagini>");
    // A version 1 file ends after the pages, and any fields in the document are left out.
    if (Versiune < 2)
        return;
    S.Text("<lista overlay>");
    S.Intreg(D.Overlayuri.Count());
    int I = 0;
    for (const TOverlayDocLumo& O : D.Overlayuri) {
        // Each field is enclosed by its own index, from 0( to 0) for the first.
        S.Text(std::to_string(I) + "(");
        S.Text("TOverlayDocLumo");
        S.Intreg(1);
        S.Text(O.Neutilizat1);
        S.Intreg(O.Pagina);
        S.Intreg(O.Stanga);
        S.Intreg(O.Sus);
        S.Intreg(O.Latime);
        S.Intreg(O.Inaltime);
        S.Text(O.Neutilizat2);
        S.Text(O.Text);
        S.Intreg(O.Neutilizat3);
        S.Text(std::to_string(I) + ")");
        ++I;
    }
    S.Text("</lista overlay>");
}

} // namespace kpv

#pragma once
// A DXB print variant described in JSON, the way the shipped samples are kept:
//   {"nume": "CE C 02", "titlu": "...", "portret": true,
//    "antet": ["%antet3_L1%", "", ""], "titluMare": "", "titluMic": "", "titluDreaptaSus": "",
//    "semnaturi": [{"functie": "", "nume": "%primar%"}, ...up to 3],
//    "coloane": [{"titlu": "", "umbrela1": "", "umbrela2": "", "latime": 200,
//                 "formule": ["ln_cod('%cod%', 1)", ...up to 4], "multiLinie": false, "format": {...}}],
//    "linii": [{"cod": "", "codLinie": "", "afiseazaMereu": false, "format": {...},
//               "celule": [{"text": "", "formula": ""}]}]}
// A format: {"bold": 0-2, "italic": 0-2, "modDimensiune": 0-2, "dimensiune": n,
// "font": "name" (explicit when given), "culoare": n (explicit when given), "aliniere": 0-2}.
// Errors (std::runtime_error): "Descriere DXB: <what is wrong>".
#include "core/documents/TDocumentFormatDXB.h"

#include <QByteArray>

namespace kpv {

void CitesteDescriereDXB(const QByteArray& Json, TDocumentFormatDXB& Document);

} // namespace kpv

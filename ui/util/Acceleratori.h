#pragma once
// Alt letters (mnemonics) for the captions of one menu level or one row of buttons: the
// caption's words stay as they are, one letter of each is marked with '&' so that the
// toolkit underlines it.
#include <QString>

#include <vector>

namespace kpv {

struct TCaptionMeniu {
    QString Text;
    // A caption written with its own '&' marks (a fixed menu's "&Fisier") keeps its letter;
    // any other text is taken as it reads, a '&' in it shown as such.
    bool CuMarcaj = false;
};

// The captions with their Alt letters. A caption that already has one keeps it; the others
// get, in order, the first free one of: the caption's first letter, the first letters of its
// other words, its other letters and digits. Letters are compared without regard to case;
// a caption whose letters are all taken gets none. A separator ("-") is passed through.
std::vector<QString> CuAcceleratori(const std::vector<TCaptionMeniu>& Captions);

// The letter a caption's '&' marks, lower-cased; a null character when it has none.
QChar LiteraAccelerator(const QString& Caption);

// The text the toolkit shows for a caption with marks: without its '&', "&&" as one '&'.
QString TextVizibil(const QString& Caption);

} // namespace kpv

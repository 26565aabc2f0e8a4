/*
 * Turns one "preluare.pi" into the fields of an import and keeps a unit's imports in a list
 * ordered by date. Text fields are parsed strictly: a bad date becomes a null QDate and a bad
 * image number becomes 2, while an unreadable file throws. The list's newest import is simply its
 * last element, so it is right only after SorteazaDupaData.
 */
#include "centralizer/register/TInfoPreluareUnitate.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>

#include "core/params/TFisierParametri.h"
#include "core/text/TextFormat.h"

namespace kpv {

namespace {

// The whole text must be a number that fits an int: "12a", " 12" and "" fail. std::from_chars
// takes no leading "+", hence the skip. On false Valoare may still have changed ("12a" stores 12),
// so callers must not use it.
bool CitesteIntreg(std::string_view Text, int& Valoare) {
    const char* Inceput = Text.data();
    const char* Sfarsit = Text.data() + Text.size();
    if (Inceput != Sfarsit && *Inceput == '+')
        ++Inceput;
    const auto [Capat, Eroare] = std::from_chars(Inceput, Sfarsit, Valoare);
    return Eroare == std::errc() && Capat == Sfarsit && Inceput != Sfarsit;
}

bool EsteFisier(const std::string& Cale) {
    const QFileInfo Info(QString::fromStdString(Cale));
    return Info.isFile();
}

} // namespace

QDate CitesteDataPreluare(std::string_view Text) {
    const std::size_t Punct1 = Text.find('.');
    if (Punct1 == std::string_view::npos)
        return {};
    const std::size_t Punct2 = Text.find('.', Punct1 + 1);
    if (Punct2 == std::string_view::npos)
        return {};
    int Zi = 0, Luna = 0, An = 0;
    // In "5.3.2006" the dots are at 1 and 3, giving "5", "3" and "2006". A third dot stays in the
    // year's text and makes it fail.
    if (!CitesteIntreg(Text.substr(0, Punct1), Zi) ||
        !CitesteIntreg(Text.substr(Punct1 + 1, Punct2 - Punct1 - 1), Luna) ||
        !CitesteIntreg(Text.substr(Punct2 + 1), An))
        return {};
    const QDate Data(An, Luna, Zi);
    return Data.isValid() ? Data : QDate();
}

void TInfoPreluareUnitate::IncarcaDinFisier(const std::string& CaleParametri) {
    FisierParametri_ = CaleParametri;
    const TFisierParametri Parametri = TFisierParametri::Incarca(CaleParametri);
    Data_ = CitesteDataPreluare(Parametri.Valoare("data"));
    Info_ = Parametri.Valoare("info");
    // Set again on failure, because the parse may have stored the leading digits.
    if (!CitesteIntreg(Parametri.Valoare("img"), IndexImagine_))
        IndexImagine_ = 2;
    FisierSituatie_ = Parametri.Valoare("fisier");
    std::replace(FisierSituatie_.begin(), FisierSituatie_.end(), '\\', '/');

    // A unit folder copied or moved elsewhere still finds its statement beside the ".pi".
    if (!EsteFisier(FisierSituatie_) && EsteFisier(CaleParametri)) {
        // Without a "/" rfind gives npos, and npos + 1 is 0, so the whole text is the name. If no
        // such file lies beside the ".pi", the recorded path is kept.
        const std::string Nume = FisierSituatie_.substr(FisierSituatie_.rfind('/') + 1);
        const std::string Alaturi =
            CollapseBackslashes(QFileInfo(QString::fromStdString(CaleParametri)).path().toStdString() + "/" + Nume);
        if (!Nume.empty() && EsteFisier(Alaturi))
            FisierSituatie_ = Alaturi;
    }
}

std::string TInfoPreluareUnitate::DataAfisata() const {
    return Data_.isValid() ? FormatDateLongRo(Data_) : std::string("data necunoscuta");
}

// The reference stays valid when the list grows or is sorted, since only the owning pointers move.
TInfoPreluareUnitate& TListaInfoPreluareUnitate::Adauga(std::unique_ptr<TInfoPreluareUnitate> Preluare) {
    Elemente_.push_back(std::move(Preluare));
    return *Elemente_.back();
}

void TListaInfoPreluareUnitate::SorteazaDupaData() {
    // An invalid QDate has the smallest Julian day, so unknown dates come first.
    std::stable_sort(Elemente_.begin(), Elemente_.end(),
                     [](const auto& A, const auto& B) { return A->Data().toJulianDay() < B->Data().toJulianDay(); });
}

} // namespace kpv

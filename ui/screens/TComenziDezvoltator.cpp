/*
 * Writes two text dumps, the current table's definition and the list of the bank's tables, and
 * starts a picture print from a fixed file in the temporary folder. The dumps go through
 * SalveazaText, whose returned path is then shown to the user.
 */
#include "ui/screens/TComenziDezvoltator.h"

#include "core/bank/TBancaDeDate.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/TDosarDeschis.h"
#include "core/interaction/DialogService.h"
#include "ui/screens/TComenziTiparire.h"
#include "ui/screens/TLegareCelule.h"
#include "ui/screens/TLinieEcranKPV.h"
#include "ui/util/TextQt.h"

#include <QStringList>

#include <set>
#include <stdexcept>

namespace kpv {

namespace {

// Writes a dump into the private temporary folder and returns its path.
std::string SalveazaText(const std::string& Nume, const QString& Continut) {
    const TDosarDeschis Temporar(GetTempDir());
    // Octeti must outlive the write, because the string_view below only points into it.
    const QByteArray Octeti = Continut.toUtf8();
    Temporar.ScrieFisier(Nume, std::string_view(Octeti.constData(), static_cast<std::size_t>(Octeti.size())));
    return Temporar.CaleDe(Nume);
}

} // namespace

void TComenziDezvoltator::ExportaDefinitiaTabelului() {
    const std::vector<const TLinieEcranKPV*> Linii = Legare_.Linii();
    if (Linii.empty())
        throw std::runtime_error("Tabelul nu contine linii - nu am ce exporta");
    // The bound cells are counted on the first line alone and head the file: 3 bound cells there
    // give "3" as the first row.
    int Legate = 0;
    for (const PCelulaDate& Celula : Linii.front()->Celule)
        Legate += Celula ? 1 : 0;
    QStringList Text{QString::number(Legate)};
    bool AreCoduri = false;
    for (const TLinieEcranKPV* Linie : Linii) {
        AreCoduri = AreCoduri || !Linie->Cod.empty();
        QString Rand = kpv::Text(Linie->Cod) + QStringLiteral(": ");
        // Only texts of unbound positions are written, so a line with code 12, the text Total and
        // one bound amount gives 12:  "Total". Celule must be at least as long as Texte.
        for (std::size_t J = 0; J < Linie->Texte.size(); ++J)
            if (!Linie->Celule[J])
                Rand += QStringLiteral(" \"") + Linie->Texte[J] + QLatin1Char('"');
        Text << Rand;
    }
    // One line with a code is enough to go on. The check comes before the save, so a refused
    // export writes no file.
    if (!AreCoduri)
        throw std::runtime_error("UPS! Documentul nu are coduri pe linii! Nu pot stabili asocierile");
    const std::string Cale = SalveazaText("def_doc.txt", Text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Mesaje_().Ask("Vezi fisierul \"" + Cale + "\"", TMessageKind::Information, ButtonOk);
}

void TComenziDezvoltator::TiparestePozaDinTemp() {
    // TiparestePozaDin swaps the picture path only for the duration of the call.
    Tiparire_.TiparestePozaDin(JoinPath(GetTempDir(), "doc_lumo_test.bin"));
}

void TComenziDezvoltator::NumeleCelulei() {
    std::set<std::string> Vazute;
    std::vector<std::string> Linii;
    BancaDeDate().ListeazaTabelele(Vazute, Linii);
    QString Continut;
    for (const std::string& Linie : Linii)
        Continut += kpv::Text(Linie) + QLatin1Char('\n');
    const std::string Cale = SalveazaText("dump.txt", Continut);
    Mesaje_().Ask("Vezi " + Cale, TMessageKind::Information, ButtonOk);
}

} // namespace kpv

/*
 * Turns the table into text for the system clipboard, reads such a text back into the editable
 * cells, and sets those cells to 0. Each command takes lines and cells from Legare_; the two that
 * write finish by rechecking whole units and repainting the grid.
 */
#include "ui/screens/TComenziClipboard.h"

#include "core/cells/TextBani.h"
#include "core/interaction/DialogService.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/screens/ClipboardTabel.h"
#include "ui/screens/TLegareCelule.h"
#include "ui/screens/TLinieEcranKPV.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>

namespace kpv {

namespace {

QStringList TitluriColoane(const TVokVirtualGrid& Grid) {
    QStringList T;
    for (int J = 0; J < Grid.Coloane().Count(); ++J)
        T << Grid.Coloane().Items(J)->NumeColoana();
    return T;
}

} // namespace

void TComenziClipboard::CopiazaInClipboard() {
    // An empty system separator falls back to a comma.
    const QString Separator = QLocale::system().decimalPoint();
    QApplication::clipboard()->setText(
        TextTabel(TitluriColoane(G_), Legare_.Linii(), Separator.isEmpty() ? ',' : Separator.at(0).toLatin1()));
}

void TComenziClipboard::CopiazaDinClipboard(bool Cumular) {
    const QString Sursa = QApplication::clipboard()->text();
    if (Sursa.isEmpty()) {
        Mesaje_().Ask("Clipboard-ul nu contine niciun text de preluat in tabel.", TMessageKind::Information, ButtonOk);
        return;
    }
    const std::vector<const TLinieEcranKPV*> Tinte = Legare_.Linii();
    // Parsed before the question, so a text that does not match the table raises its error without
    // asking the user anything. Sume[I] belongs to Tinte[I].
    const std::vector<std::vector<std::optional<Currency>>> Sume = CitesteTextTabel(Sursa, TitluriColoane(G_), Tinte);
    if (Mesaje_().Ask("Sigur doriti sa preluati datele din Clipboard?\r\nNota: Preluarea datelor din clipboard va "
                      "sterge toate datele deja existente in acest tabel!",
                      TMessageKind::Confirmation, ButtonYes | ButtonNo) != ResultYes)
        return;

    // Every new value is worked out before the first one is written, so that an amount
    // that does not fit stops the paste with the table as it was.
    std::vector<std::pair<ICelulaDate*, Currency>> DeScris;
    for (std::size_t I = 0; I < Tinte.size(); ++I)
        for (std::size_t J = 0; J < Sume[I].size(); ++J) {
            ICelulaDate* Celula = Legare_.CelulaEditabila(Tinte[I], static_cast<int>(J));
            // An absent amount leaves its cell as it is; an amount of 0 is present and gets
            // written.
            if (!Celula || !Sume[I][J])
                continue;
            // With 100 in the cell and 50 in the text, CUMULAR writes 150 and the plain paste 50.
            DeScris.emplace_back(Celula, Cumular ? Bani::Aduna(Celula->Valoare(), *Sume[I][J]) : *Sume[I][J]);
        }
    for (const auto& [Celula, Valoare] : DeScris)
        Celula->SetValoare(Valoare);
    // Runs after the last write, since the new amounts may change whether the table is whole.
    Legare_.VerificaUnitatiIntregi();
    G_.InvalidateGrid();
}

void TComenziClipboard::StergeDateleDinTabel() {
    for (int I = 0; I < G_.Linii().Count(); ++I) {
        TVokVirtualGridLine* Linie = G_.Linii().Items(I);
        // Positions without an editable cell give null and are passed over.
        for (int J = 0; J < G_.Coloane().Count(); ++J)
            if (ICelulaDate* Celula = Legare_.CelulaEditabila(Linie, J))
                Celula->SetValoare(0);
    }
    Legare_.VerificaUnitatiIntregi();
    G_.InvalidateGrid();
}

} // namespace kpv

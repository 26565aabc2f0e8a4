#pragma once
// A table screen's clipboard and clearing commands: "Copiaza in clipboard" writes the table
// as tab-separated text (ClipboardTabel.h); "Copiaza din clipboard" and its CUMULAR form
// take such a text back into the positions that take a value, after the user confirms;
// "Sterge datele din tabel" sets those positions to 0. Positions that are unbound or
// computed are never written.
//
// Errors: the paste raises "Datele din clipboard nu corespund cu tabelul curent" before any
// value changes; an amount that does not fit stops it with the table as it was.
#include <functional>

namespace kpv {

class IDialogService;
class TLegareCelule;
class TVokVirtualGrid;

class TComenziClipboard {
public:
    // Grila and Legare are the screen's (not owned); Mesaje gives the service that asks the
    // paste's question.
    TComenziClipboard(TVokVirtualGrid& Grila, TLegareCelule& Legare, std::function<IDialogService&()> Mesaje)
        : G_(Grila), Legare_(Legare), Mesaje_(std::move(Mesaje)) {}

    void CopiazaInClipboard();
    void CopiazaDinClipboard(bool Cumular);
    void StergeDateleDinTabel();

private:
    TVokVirtualGrid& G_;
    TLegareCelule& Legare_;
    std::function<IDialogService&()> Mesaje_;
};

} // namespace kpv

#pragma once
// The table screen's developer menu ("Comenzi VOK", hidden in the shipped program): the
// table's definition into "def_doc.txt", the picture print from "doc_lumo_test.bin", and
// the definitions of every table of the bank into "dump.txt", all in the private temporary
// folder (never through a link planted at a file's name).
//
// Errors: "Tabelul nu contine linii - nu am ce exporta"; "UPS! Documentul nu are coduri pe
// linii! Nu pot stabili asocierile"; the temporary folder's write errors.
#include <functional>

namespace kpv {

class IDialogService;
class TComenziTiparire;
class TLegareCelule;

class TComenziDezvoltator {
public:
    TComenziDezvoltator(TLegareCelule& Legare, TComenziTiparire& Tiparire, std::function<IDialogService&()> Mesaje)
        : Legare_(Legare), Tiparire_(Tiparire), Mesaje_(std::move(Mesaje)) {}

    void ExportaDefinitiaTabelului();
    void TiparestePozaDinTemp();
    void NumeleCelulei();

private:
    TLegareCelule& Legare_;
    TComenziTiparire& Tiparire_;
    std::function<IDialogService&()> Mesaje_;
};

} // namespace kpv

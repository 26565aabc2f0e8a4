#pragma once
// A configurator decides, for every unit of a statement, which tables the unit has
// (each created from a template) and which menu commands open them.
#include "core/bank/IConfiguratorUnitate.h"

#include <cstdint>
#include <functional>
#include <string>

class QObject;

namespace kpv {

class TBancaDeDate;
class TUnitate;

// A command's action; Sender is whatever the click came from (may be null).
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Adds one menu item.
// Cale: the menu path, elements separated by '/'; the first names a top-level menu,
//   the last is the command; an element "-" is a separator.
// IndexImagine: the command's picture in the main window's image list, -1 for none.
// Rezervat1, Rezervat2: passed as 1 by every configurator, never read.
// Handler: the command's action; empty for a separator.
// Unitate: the unit the command acts on (made current while it runs); null for a
//   command that acts on all units together.
using TProcAdaugaComandaMeniu =
    std::function<void(const std::string& Cale, std::int32_t IndexImagine, std::int32_t Rezervat1,
                       std::int32_t Rezervat2, const TNotifyEvent& Handler, TUnitate* Unitate)>;

class TConfigurator : public IConfiguratorUnitate {
public:
    ~TConfigurator() override = default;

    // Calls Callback once per menu item, in the order the items appear; keeps neither
    // the callback nor the items.
    virtual void AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) = 0;

    // Makes sure the configurator's tables exist in the unit, creating each one with
    // TUnitate::AdaugaTabelDinSablon: only what is missing is added, so it may run any
    // number of times; nothing is removed, renamed or rebuilt. Errors propagate.
    void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) override = 0;
};

} // namespace kpv

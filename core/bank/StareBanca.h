#pragma once
// The bank's process state: slots kept in the program's services and defined with them
// (core/servicii), so that the bank reaches them without including the services.
#include "core/bank/SursaConfiguratoare.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TBancaDeDate;

// The bank behind BancaDeDate().
std::unique_ptr<TBancaDeDate>& BancaCurenta();
// The source SeteazaSursaConfiguratoare installs.
TSursaConfiguratoare& SursaConfiguratoareInstalata();
// The next row identity; any thread.
std::atomic<std::uint64_t>& ContorIdentitatiLinii();

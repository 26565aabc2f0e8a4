#pragma once
#include <functional>
#include <string>

// The built-in account catalogues of the public-institution chart of accounts. Each
// catalogue hands its entries, one call per entry and always in the same order, to a
// callback of the caller, who keeps what it needs. Texts are plain ASCII.

namespace kpv {

// (Simbol, Denumire, Tip): Tip is "A" (active), "P" (passive) or "B" (bifunctional).
using TProcAdaugaCont =
    std::function<void(const std::string& simbol, const std::string& denumire, const std::string& tip)>;
using TProcAdaugaSimbol = std::function<void(const std::string& simbol)>;

// The whole chart, 579 accounts (268 "A", 272 "P", 39 "B"), in ascending order of the
// symbols compared as text: every sub-account follows its parent.
void IncarcaConturiBalanta(const TProcAdaugaCont& Callback);

// The 48 accounts of the treasury cash-flow statement, in the statement's order.
void IncarcaConturiTrezorerie(const TProcAdaugaSimbol& Callback);

// The 19 accounts of the bank cash-flow statement, in the statement's order.
void IncarcaConturiBanci(const TProcAdaugaSimbol& Callback);

} // namespace kpv

/*
 * Hands the rows of one statement table to the caller's callback, one call per row, and keeps
 * nothing itself. CreeazaAnexa14b turns each call into a template row.
 */
#include "config/balance/LiniiAnexa14b.h"

namespace kpv {

void IncarcaLiniiAnexa14b(const TProcAdaugaLinieSablon& Callback) {
    // The formula names each detail row by its code, so a row added or renumbered below must be
    // changed here too. With 100 in row 02, 50 in row 11 and zero elsewhere, row 01 gives 150.
    Callback("01", "TOTAL (rd 02 la 01)", "{02}+{03}+{04}+{05}+{06}+{07}+{08}+{09}+{10}+{11}");
    Callback("02", " - Sume primite ca donatii si sponsorizari (ct.550/analitic distinct)", "");
    Callback("03", " - Garantii materiale retinute gestionarilor conform Legii nr. 22/1969", "");
    Callback("04", " - Sume primite din fondurile de contrapartida constituite potrivit legii", "");
    Callback("05", " - Paza obsteasca comuncala", "");
    Callback("06",
             " - Disponibil din fonduri cu destinatie speciala reprezentand alocatia pentru nou "
             "nascuti",
             "");
    Callback("07",
             " - Disponibil din fonduri cu destinatie speciala reprezentand sprijin producatorilor "
             "agricoli",
             "");
    Callback("08",
             " - Sume primite din credite externe contractate de stat pentru finantarea "
             "programului de pietruire a drumurilor comunale",
             "");
    Callback("09", " - Sume din fondul de tezaur", "");
    Callback("10", " - Sume primite din fondul de rulment", "");
    Callback("11", " - Alte disponibilitati cu destinatie speciala", "");
}

} // namespace kpv

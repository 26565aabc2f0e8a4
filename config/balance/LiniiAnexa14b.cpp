#include "config/balance/LiniiAnexa14b.h"

namespace kpv {

void IncarcaLiniiAnexa14b(const TProcAdaugaLinieSablon& callback) {
    callback("01", "TOTAL (rd 02 la 01)", "{02}+{03}+{04}+{05}+{06}+{07}+{08}+{09}+{10}+{11}");
    callback("02", " - Sume primite ca donatii si sponsorizari (ct.550/analitic distinct)", "");
    callback("03", " - Garantii materiale retinute gestionarilor conform Legii nr. 22/1969", "");
    callback("04", " - Sume primite din fondurile de contrapartida constituite potrivit legii", "");
    callback("05", " - Paza obsteasca comuncala", "");
    callback("06",
             " - Disponibil din fonduri cu destinatie speciala reprezentand alocatia pentru nou "
             "nascuti",
             "");
    callback("07",
             " - Disponibil din fonduri cu destinatie speciala reprezentand sprijin producatorilor "
             "agricoli",
             "");
    callback("08",
             " - Sume primite din credite externe contractate de stat pentru finantarea "
             "programului de pietruire a drumurilor comunale",
             "");
    callback("09", " - Sume din fondul de tezaur", "");
    callback("10", " - Sume primite din fondul de rulment", "");
    callback("11", " - Alte disponibilitati cu destinatie speciala", "");
}

} // namespace kpv

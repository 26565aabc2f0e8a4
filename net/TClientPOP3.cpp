/*
 * Runs a POP3 session on one libcurl handle. The public commands go through Comanda, which sets
 * the URL, the request and the callbacks on that handle, runs it, and gives back the answer's text
 * or throws. Between commands the object remembers how many DELEs went out on the present
 * connection and whether a connection carrying some was lost. Incheie needs this to tell whether
 * the deletions may be reported as done, and after it Comanda refuses further work.
 */
#include "net/TClientPOP3.h"

#include <sstream>

#include "net/Curl.h"

namespace kpv {

namespace {

// The host goes unescaped into the URL, so '/', '@' and, outside brackets, ':' are turned down. In
// the bracket form the first character outside the set must be the closing bracket: in "[::1]" the
// search from 1 stops at 4, which is size 5 less 1.
bool GazdaValida(const std::string& Gazda) {
    if (Gazda.size() > 2 && Gazda.front() == '[' && Gazda.back() == ']')
        return Gazda.find_first_not_of("0123456789abcdefABCDEF:.", 1) == Gazda.size() - 1;
    return !Gazda.empty() && Gazda.front() != '-' &&
           Gazda.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") ==
               std::string::npos;
}

} // namespace

const char* const MesajFaraTLS =
    "Serverul POP3 nu ofera o conexiune criptata (STLS), iar parola nu se trimite necriptata. Intr-o retea "
    "inchisa, autentificarea fara criptare se permite din \"Setari eMail\" (setarea pop3/allowPlainLogin).";

// What one run of Comanda shares with the two libcurl callbacks, which reach it through their void
// pointer.
struct TClientPOP3::TStare {
    std::string Date;
    std::size_t Maxim = 0;
    bool Depasit = false;
    bool Blocat = false;
    // Bytes sent and received at the last report. No real sum equals -1, so the first report
    // counts as movement and starts the wait.
    curl_off_t Vazut = -1;
    std::chrono::steady_clock::time_point Ultimul;
    TClientPOP3* Client = nullptr;
};

// Opens no connection: it sets the options that hold for the whole session, and Comanda adds those
// of a single command.
TClientPOP3::TClientPOP3(TSetariPOP3 Setari, TCeas Ceas)
    : Setari_(std::move(Setari)),
      Ceas_(Ceas ? std::move(Ceas) : TCeas([] { return std::chrono::steady_clock::now(); })) {
    if (!GazdaValida(Setari_.Gazda) || Setari_.Port <= 0 || Setari_.Port > 65535)
        throw EroarePOP3("Adresa serverului POP3 nu este valida: " + Setari_.Gazda);
    try {
        Curl_ = std::make_unique<TCurl>();
    } catch (const std::runtime_error&) {
        throw EroarePOP3("Nu pot initializa clientul POP3");
    }
    CURL* C = Curl_->Handle();
    curl_easy_setopt(C, CURLOPT_PROTOCOLS_STR, "pop3,pop3s");
    curl_easy_setopt(C, CURLOPT_PORT, static_cast<long>(Setari_.Port));
    curl_easy_setopt(C, CURLOPT_USERNAME, Setari_.Utilizator.c_str());
    curl_easy_setopt(C, CURLOPT_PASSWORD, Setari_.Parola.c_str());
    TPoliticaConexiune Politica;
    Politica.TimpConectare = Setari_.TimpConectare;
    Politica.FisierCA = Setari_.FisierCA;
    Politica.Autentificare = true;
    Politica.PermiteParolaInClar = Setari_.PermiteParolaInClar;
    Politica.MesajFaraTLS = MesajFaraTLS;
    Curl_->Aplica(Politica);
    // libcurl calls the transfer callback only with progress switched on; without this the
    // TimpCitire limit would not be checked.
    curl_easy_setopt(C, CURLOPT_NOPROGRESS, 0L);
}

// Ends the session with QUIT (TCurl's cleanup), which commits the deletions.
TClientPOP3::~TClientPOP3() = default;

// Cale is a message number, or empty for the whole mailbox. An empty Cerere leaves libcurl its
// default: LIST without a number, RETR with one.
std::string TClientPOP3::Comanda(const std::string& Cale, const std::string& Cerere, TRaspuns Raspuns,
                                 std::size_t Maxim, bool* Refuzata) {
    if (Incheiata_)
        throw EroarePOP3("Eroare POP3: sesiunea s-a incheiat");
    CURL* C = Curl_->Handle();
    TStare Stare;
    Stare.Maxim = Maxim;
    Stare.Ultimul = Ceas_();
    Stare.Client = this;
    const std::string Url = (Setari_.TlsImplicit ? "pop3s://" : "pop3://") + Setari_.Gazda + "/" + Cale;
    curl_easy_setopt(C, CURLOPT_URL, Url.c_str());
    // The handle keeps its options between commands, so null has to clear the previous request;
    // otherwise Mesaj after Sterge would send DELE again.
    curl_easy_setopt(C, CURLOPT_CUSTOMREQUEST, Cerere.empty() ? nullptr : Cerere.c_str());
    // DELE and QUIT are answered by a status line alone, so libcurl must not wait for a body.
    curl_easy_setopt(C, CURLOPT_NOBODY, Raspuns == TRaspuns::Fara ? 1L : 0L);
    curl_write_callback Scrie = [](char* Octeti, size_t Marime, size_t Numar, void* Date) -> size_t {
        auto* S = static_cast<TStare*>(Date);
        const std::size_t N = Marime * Numar;
        // Tested before the append, so Date stays within Maxim and a body of exactly Maxim bytes
        // passes. Returning 0 for a non-empty block makes libcurl abort.
        if (S->Date.size() + N > S->Maxim) {
            S->Depasit = true;
            return 0;
        }
        S->Date.append(Octeti, N);
        return N;
    };
    curl_easy_setopt(C, CURLOPT_WRITEFUNCTION, Scrie);
    curl_easy_setopt(C, CURLOPT_WRITEDATA, &Stare);
    curl_xferinfo_callback Progres = [](void* Date, curl_off_t, curl_off_t Primit, curl_off_t,
                                        curl_off_t Trimis) -> int {
        auto* S = static_cast<TStare*>(Date);
        const auto Acum = S->Client->Ceas_();
        // Movement in either direction restarts the wait, so a slow transfer goes on as long as
        // bytes keep passing.
        if (Primit + Trimis != S->Vazut) {
            S->Vazut = Primit + Trimis;
            S->Ultimul = Acum;
            return 0;
        }
        if (Acum - S->Ultimul >= S->Client->Setari_.TimpCitire) {
            S->Blocat = true;
            return 1;
        }
        return 0;
    };
    curl_easy_setopt(C, CURLOPT_XFERINFOFUNCTION, Progres);
    curl_easy_setopt(C, CURLOPT_XFERINFODATA, &Stare);

    const CURLcode Rezultat = Curl_->Ruleaza();
    long ConexiuniNoi = 0;
    curl_easy_getinfo(C, CURLINFO_NUM_CONNECTS, &ConexiuniNoi);
    if (ConexiuniNoi > 0) {
        // After two DELEs and a reconnection the count goes from 2 to 0 and the flag stays true
        // for good. This comes before the result is examined, so a command that fails records the
        // loss too.
        StergeriPierdute_ = StergeriPierdute_ || StergeriTrimise_ > 0;
        StergeriTrimise_ = 0;
    }
    if (Rezultat == CURLE_OK)
        return std::move(Stare.Date);
    // Only a refusal by the server is reported through the flag; other failures still throw, so
    // Uidl does not take a lost connection for a missing command.
    if (Refuzata && Rezultat == CURLE_WEIRD_SERVER_REPLY) {
        *Refuzata = true;
        return {};
    }
    // The callbacks' own flags are tested before libcurl's code, which would name only an aborted
    // transfer and not the reason.
    if (Stare.Depasit)
        throw EroareMesajPreaMare("Mesajul depaseste " + std::to_string(Maxim) + " octeti si nu a fost citit");
    if (Stare.Blocat)
        throw EroarePOP3("Eroare POP3: Serverul POP3 nu a raspuns in " +
                         std::to_string(Setari_.TimpCitire.count() / 1000) + " secunde");
    throw EroarePOP3("Eroare POP3: " + Curl_->Motiv(Rezultat, Setari_.Parola));
}

// A line "3 1500" gives Dimensiuni[3] = 1500; lines that do not begin with two numbers are
// skipped, and an empty mailbox gives an empty map.
std::map<int, std::size_t> TClientPOP3::Lista() {
    std::istringstream Linii(Comanda("", "", TRaspuns::Linii, 16u << 20));
    std::map<int, std::size_t> Dimensiuni;
    int Numar = 0;
    unsigned long long Marime = 0;
    for (std::string Linie; std::getline(Linii, Linie);)
        if (std::istringstream(Linie) >> Numar >> Marime && Numar > 0)
            Dimensiuni[Numar] = static_cast<std::size_t>(Marime);
    return Dimensiuni;
}

std::optional<std::map<int, std::string>> TClientPOP3::Uidl() {
    bool Refuzata = false;
    std::istringstream Linii(Comanda("", "UIDL", TRaspuns::Linii, 16u << 20, &Refuzata));
    if (Refuzata)
        return std::nullopt;
    std::map<int, std::string> Iduri;
    int Numar = 0;
    std::string Id;
    for (std::string Linie; std::getline(Linii, Linie);)
        if (std::istringstream(Linie) >> Numar >> Id && Numar > 0)
            Iduri[Numar] = Id;
    return Iduri;
}

std::string TClientPOP3::Antet(int Numar) {
    return Comanda("", "TOP " + std::to_string(Numar) + " 0", TRaspuns::Linii, 1u << 20);
}

std::string TClientPOP3::Mesaj(int Numar, std::size_t Maxim) {
    return Comanda(std::to_string(Numar), "", TRaspuns::Linii, Maxim);
}

void TClientPOP3::Sterge(int Numar) {
    // libcurl appends the number from the URL to the request, giving "DELE 4" for message 4. Antet
    // writes its number into the request instead, because TOP takes a second argument.
    Comanda(std::to_string(Numar), "DELE", TRaspuns::Fara, 0);
    // Reached only when the DELE was accepted. Comanda may just have reset the count for a new
    // connection, to which this deletion then belongs.
    ++StergeriTrimise_;
}

TRaspunsPOP3 TClientPOP3::Incheie() {
    if (Incheiata_)
        return {false, "sesiunea POP3 era deja incheiata"};
    // The answer line comes only through libcurl's trace of the exchange: it is switched on
    // for QUIT alone (no password goes by then), and only the server's lines are kept.
    std::string Linii;
    curl_debug_callback Urmareste = [](CURL*, curl_infotype Fel, char* Date, size_t Marime, void* Tinta) -> int {
        if (Fel == CURLINFO_HEADER_IN)
            static_cast<std::string*>(Tinta)->append(Date, Marime);
        return 0;
    };
    CURL* C = Curl_->Handle();
    curl_easy_setopt(C, CURLOPT_DEBUGFUNCTION, Urmareste);
    curl_easy_setopt(C, CURLOPT_DEBUGDATA, &Linii);
    curl_easy_setopt(C, CURLOPT_VERBOSE, 1L);
    TRaspunsPOP3 Raspuns;
    try {
        Comanda("", "QUIT", TRaspuns::Fara, 0);
        Raspuns.Acceptat = true;
    } catch (const std::exception& Eroare) {
        Raspuns.Text = Eroare.what();
    }
    curl_easy_setopt(C, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(C, CURLOPT_DEBUGFUNCTION, nullptr);
    // Linii is a local variable, so the handle must not keep its address after the return.
    curl_easy_setopt(C, CURLOPT_DEBUGDATA, nullptr);
    // Set after a failed QUIT too, so that a later command cannot open a new session.
    Incheiata_ = true;

    // The last line the server sent: the answer to QUIT.
    while (!Linii.empty() && (Linii.back() == '\n' || Linii.back() == '\r'))
        Linii.pop_back();
    const std::string Ultima =
        Linii.substr(Linii.find_last_of('\n') == std::string::npos ? 0 : Linii.find_last_of('\n') + 1);
    // After a network failure the last line may belong to an earlier step, so the exception's text
    // stays unless the server answered -ERR.
    if (Raspuns.Acceptat || Ultima.rfind("-ERR", 0) == 0)
        Raspuns.Text = Ultima;
    // This overrides even a "+OK", which speaks for the last connection and not for the marks lost
    // with an earlier one.
    if (StergeriPierdute_) {
        Raspuns.Acceptat = false;
        Raspuns.Text = "conexiunea cu serverul s-a intrerupt dupa ce mesajele au fost marcate pentru stergere";
    }
    return Raspuns;
}

} // namespace kpv

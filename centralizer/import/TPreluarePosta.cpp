/*
 * Carries an e-mail import from the mailbox to the filed statements and then deletes the mail that
 * is done with. Preia drives the steps and Sterge runs one deletion session, used both for ids
 * owed from earlier and for those of this import. DeSters_, the stored list of owed ids, links one
 * import to the next: ids are added before the server is asked and removed after it confirms.
 * Problems that need not stop the import become texts in Rezultat.Note, which the caller shows at
 * the end.
 */
#include "centralizer/import/TPreluarePosta.h"

#include "centralizer/register/DepunerePreluare.h"
#include "centralizer/register/DosarCentralizare.h"

#include <algorithm>
#include <stdexcept>

namespace kpv {

const char* const MesajFaraUidl =
    "Serverul de eMail nu ofera identificatori unici (UIDL): mesajele preluate nu au fost sterse din casuta postala.";
const char* const MesajStergereAmanata = "Mesajele preluate vor fi sterse la urmatoarea preluare prin eMail.";

TPreluarePosta::TPreluarePosta(std::string Baza, TSetariPOP3 Setari, TLimitePosta Limite, TClientPOP3::TCeas Ceas)
    : Baza_(Baza.empty() ? DosarDateCentralizare() : std::move(Baza)), Posta_(Setari, Limite, std::move(Ceas)),
      DeSters_(Baza_, Setari) {}

// Both early returns leave the stored list untouched, so the ids are tried again by the next
// import. Sterse grows only past them, since DELE marks alone prove nothing until QUIT is
// accepted.
void TPreluarePosta::Sterge(const std::set<std::string>& Uidl, TRezultatPreluarePosta& Rezultat) {
    const TRezultatStergere Sesiune = Posta_.StergeDupaUidl(Uidl);
    if (!Sesiune.AreUidl) {
        Rezultat.Note.push_back(MesajFaraUidl);
        return;
    }
    if (!Sesiune.Quit.Acceptat) {
        Rezultat.Note.push_back("Serverul de eMail nu a confirmat stergerea mesajelor preluate (raspunsul la QUIT: " +
                                (Sesiune.Quit.Text.empty() ? std::string("niciunul") : Sesiune.Quit.Text) + ").\n" +
                                MesajStergereAmanata);
        return;
    }
    Rezultat.Sterse += Sesiune.Marcate;
    // The list is read again and only the ids of this session are taken out, so others stay owed:
    // with A, B and C stored and A and B deleted, C is written back.
    std::set<std::string> Ramase = DeSters_.Citeste();
    for (const std::string& Id : Uidl)
        Ramase.erase(Id);
    try {
        DeSters_.Scrie(Ramase);
    } catch (const std::runtime_error&) {
        // The list keeps ids that are gone: the next import finds nothing to delete for them.
    }
}

TRezultatPreluarePosta TPreluarePosta::Preia(const TStare& Stare, const TRefuzateFn& Refuzate,
                                             const TPreluareFinalaFn& PreluareFinala) {
    // The lock comes before the cleaning, so leftovers are removed only while this import holds
    // the data folder. Being declared first, it is also released last, after the temporary folder
    // is gone.
    const TBlocarePreluare Blocare(Baza_);
    CurataPreluarileIntrerupte(Baza_);
    TRezultatPreluarePosta Rezultat;
    auto Spune = [&Stare](const std::string& Text) {
        if (Stare)
            Stare(Text);
    };

    // An EroarePOP3 from this session is not caught here and ends the import before anything is
    // collected, unlike the one from the second session below.
    if (const std::set<std::string> Datorate = DeSters_.Citeste(); !Datorate.empty()) {
        Spune("Sterg mesajele preluate anterior");
        Sterge(Datorate, Rezultat);
    }

    const TDosarTemporar Temporar(Baza_, "eMail_");
    // The owed ids are read afresh, because the session above may have taken some off the list;
    // those that remain are the ones the collection has to pass over.
    const TRezultatPosta Primite = Posta_.Citeste(Temporar.Cale(), DeSters_.Citeste(), Stare);
    Rezultat.Refuzate = Primite.Refuzate;
    if (!Rezultat.Refuzate.empty() && Refuzate)
        Refuzate(Rezultat.Refuzate);
    if (Primite.Fisiere.empty())
        return Rezultat;

    TSurseFisiere Surse;
    for (const TFisierPrimit& F : Primite.Fisiere)
        Surse[F.Fisier] = {F.Expeditor.empty() ? std::string("necunoscut") : F.Expeditor, F.Mesaj};
    const std::optional<std::vector<TRezultatFisierColectat>> Preluate = PreluareFinala(Temporar.Cale(), Surse);
    // Set before the answer is examined, so a final import closed without "Ok" still counts as run
    // and the caller does not report an empty mailbox.
    Rezultat.FinalaRulata = true;
    if (!Preluate)
        return Rezultat;

    // Only mail whose every unit is now filed goes.
    std::set<std::string> DeSterse;
    bool FaraId = false;
    for (const TRezultatFisierColectat& Fisier : *Preluate) {
        if (!Fisier.TotulPreluat)
            continue;
        const auto Primit = std::find_if(Primite.Fisiere.begin(), Primite.Fisiere.end(),
                                         [&](const TFisierPrimit& F) { return F.Fisier == Fisier.Fisier; });
        if (Primit == Primite.Fisiere.end())
            continue;
        // A file without a UIDL cannot be named in a later session, so its message stays in the
        // mailbox. The flag yields one note, however many such files there are.
        if (Primit->Uidl.empty())
            FaraId = true;
        else
            DeSterse.insert(Primit->Uidl);
    }
    if (FaraId)
        Rezultat.Note.push_back(MesajFaraUidl);
    if (DeSterse.empty())
        return Rezultat;

    // Owed before the server is asked: a process that ends in between leaves them owed.
    try {
        // Joined with what is already stored, because Scrie receives the whole list: writing
        // DeSterse alone would forget ids still owed from earlier.
        std::set<std::string> Toate = DeSters_.Citeste();
        Toate.insert(DeSterse.begin(), DeSterse.end());
        DeSters_.Scrie(Toate);
    } catch (const std::runtime_error& Eroare) {
        Rezultat.Note.push_back(std::string(Eroare.what()) +
                                "\nMesajele preluate nu au fost sterse; vor fi citite din nou la urmatoarea preluare.");
        return Rezultat;
    }
    if (Oprire_)
        Oprire_();
    // The statements are filed by now, so a mail error becomes a note and the result is still
    // returned; the ids are already stored for the next import.
    try {
        Spune("Sterg mesajele preluate");
        Sterge(DeSterse, Rezultat);
    } catch (const EroarePOP3& Eroare) {
        Rezultat.Note.push_back(std::string(Eroare.what()) + "\n" + MesajStergereAmanata);
    }
    return Rezultat;
}

} // namespace kpv

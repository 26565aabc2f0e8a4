/*
 * Reads a raw mail message with GMime and gives back plain strings, so callers handle no GMime
 * objects. CitesteAntetul takes the subject and sender, CitesteAtasamentele the decoded
 * attachments; each parses the bytes anew through Analizeaza. TPtrG owns the objects created here,
 * while pointers obtained from a message are borrowed and hold only as long as that message. Bytes
 * that give no message, and attachments that cannot be decoded or are too large, raise
 * std::runtime_error.
 */
#include "centralizer/mail/MesajPosta.h"

#include <gmime/gmime.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace kpv {

namespace {

// GMime must be initialised before its first use; call_once does it a single time, even if two
// threads arrive together.
void InitializeazaGMime() {
    static std::once_flag Odata;
    std::call_once(Odata, [] { g_mime_init(); });
}

struct TEliberareGObject {
    void operator()(gpointer Obiect) const {
        if (Obiect)
            g_object_unref(Obiect);
    }
};
template <class T>
using TPtrG = std::unique_ptr<T, TEliberareGObject>;

// The parser and the stream are released on return. GMime counts references, so the message keeps
// alive what its parts still need.
TPtrG<GMimeMessage> Analizeaza(const std::string& Octeti) {
    InitializeazaGMime();
    TPtrG<GMimeStream> Flux(g_mime_stream_mem_new_with_buffer(Octeti.data(), Octeti.size()));
    TPtrG<GMimeParser> Parser(g_mime_parser_new_with_stream(Flux.get()));
    TPtrG<GMimeMessage> Mesaj(g_mime_parser_construct_message(Parser.get(), nullptr));
    if (!Mesaj)
        throw std::runtime_error("Mesajul nu poate fi citit");
    return Mesaj;
}

// Collects the attachments below a part, in order.
void Colecteaza(GMimeObject* Parte, std::vector<GMimePart*>& Atasamente) {
    // Multiparts may be nested, so the walk goes down depth first, which keeps the attachments in
    // the order they have in the message. The collected pointers are not referenced, so the
    // message must outlive the vector.
    if (GMIME_IS_MULTIPART(Parte)) {
        GMimeMultipart* Multi = GMIME_MULTIPART(Parte);
        for (int I = 0; I < g_mime_multipart_get_count(Multi); ++I)
            Colecteaza(g_mime_multipart_get_part(Multi, I), Atasamente);
        return;
    }
    if (GMIME_IS_MESSAGE_PART(Parte)) {
        // A message inside the message is an attachment only if it says so; its own parts
        // are the forwarded message's business.
        return;
    }
    if (!GMIME_IS_PART(Parte))
        return;
    GMimePart* Leaf = GMIME_PART(Parte);
    // A file name is enough: a part marked inline but named is collected too, while an unnamed
    // text body is not.
    if (g_mime_part_is_attachment(Leaf) || g_mime_part_get_filename(Leaf) != nullptr)
        Atasamente.push_back(Leaf);
}

// The decoded content; the message it comes from is already bounded in size.
std::string Decodeaza(GMimeDataWrapper* Continut, std::size_t Maxim) {
    TPtrG<GMimeStream> Memorie(g_mime_stream_mem_new());
    // Writing through the wrapper undoes the transfer encoding, such as base64, so Maxim is
    // compared with the decoded size. Exactly Maxim bytes still pass.
    if (g_mime_data_wrapper_write_to_stream(Continut, Memorie.get()) < 0)
        throw std::runtime_error("Atasamentul nu poate fi decodat");
    GByteArray* Octeti = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(Memorie.get()));
    if (Octeti->len > Maxim)
        throw std::runtime_error("Atasamentul este prea mare");
    // Copied because the byte array belongs to the memory stream, which is released on return.
    return std::string(reinterpret_cast<const char*>(Octeti->data), Octeti->len);
}

} // namespace

TAntetMesaj CitesteAntetul(const std::string& Octeti) {
    const TPtrG<GMimeMessage> Mesaj = Analizeaza(Octeti);
    TAntetMesaj Antet;
    if (const char* Subiect = g_mime_message_get_subject(Mesaj.get()))
        Antet.Subiect = Subiect;
    InternetAddressList* De = g_mime_message_get_from(Mesaj.get());
    // Takes the first mailbox that has a non-empty address and ignores its display name. Group
    // entries are passed over; with no usable From the sender stays empty.
    for (int I = 0; De && I < internet_address_list_length(De) && Antet.Expeditor.empty(); ++I) {
        InternetAddress* Adresa = internet_address_list_get_address(De, I);
        if (INTERNET_ADDRESS_IS_MAILBOX(Adresa))
            if (const char* Text = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(Adresa)))
                Antet.Expeditor = Text;
    }
    return Antet;
}

std::vector<std::string> CitesteAtasamentele(const std::string& Octeti, std::size_t Maxim) {
    const TPtrG<GMimeMessage> Mesaj = Analizeaza(Octeti);
    std::vector<GMimePart*> Parti;
    if (GMimeObject* Corp = g_mime_message_get_mime_part(Mesaj.get()))
        Colecteaza(Corp, Parti);
    std::vector<std::string> Continut;
    for (GMimePart* Parte : Parti) {
        GMimeDataWrapper* Date = g_mime_part_get_content(Parte);
        // An attachment without content gives an empty string, so the result keeps one entry per
        // collected part, in order. An exception from Decodeaza discards the whole result,
        // including parts already decoded.
        Continut.push_back(Date ? Decodeaza(Date, Maxim) : std::string());
    }
    return Continut;
}

} // namespace kpv

/*
 * Builds a mail message in memory as a GMime object tree and returns it serialised to bytes. A
 * multipart/mixed body takes the text part first and then one part per attachment, in the order
 * given; the finished body is hung on the message, which is written to a memory stream. Each
 * parent takes its own reference to what is added, so the local reference is dropped right after
 * the hand-over.
 */
#include "tests/centralizer/MesajeMIME.h"

#include <gmime/gmime.h>

#include <mutex>

namespace kpv {

std::string MesajMIME(const std::string& De, const std::string& Subiect,
                      const std::vector<TAtasamentDeTest>& Atasamente) {
    static std::once_flag Odata;
    // GMime must be initialised before its other calls; call_once does it on the first message
    // only, even with several threads.
    std::call_once(Odata, [] { g_mime_init(); });
    GMimeMessage* Mesaj = g_mime_message_new(TRUE);
    g_mime_message_add_mailbox(Mesaj, GMIME_ADDRESS_TYPE_FROM, nullptr, De.c_str());
    g_mime_message_add_mailbox(Mesaj, GMIME_ADDRESS_TYPE_TO, nullptr, "centru@primarie.test");
    g_mime_message_set_subject(Mesaj, Subiect.c_str(), "utf-8");

    GMimeTextPart* Text = g_mime_text_part_new_with_subtype("plain");
    g_mime_text_part_set_text(Text, "Situatia financiara.\n");
    GMimeMultipart* Multi = g_mime_multipart_new_with_subtype("mixed");
    g_mime_multipart_add(Multi, GMIME_OBJECT(Text));
    g_object_unref(Text);
    for (const TAtasamentDeTest& A : Atasamente) {
        GMimePart* Parte = g_mime_part_new_with_type("application", "octet-stream");
        // The size is passed explicitly, so compressed content with zero bytes in it is kept
        // whole.
        GMimeStream* Flux = g_mime_stream_mem_new_with_buffer(A.Continut.data(), A.Continut.size());
        GMimeDataWrapper* Date = g_mime_data_wrapper_new_with_stream(Flux, GMIME_CONTENT_ENCODING_DEFAULT);
        g_mime_part_set_content(Parte, Date);
        g_object_unref(Date);
        g_object_unref(Flux);
        g_mime_part_set_filename(Parte, A.Nume.c_str());
        g_mime_part_set_content_encoding(Parte, GMIME_CONTENT_ENCODING_BASE64);
        g_mime_multipart_add(Multi, GMIME_OBJECT(Parte));
        g_object_unref(Parte);
    }
    g_mime_message_set_mime_part(Mesaj, GMIME_OBJECT(Multi));
    g_object_unref(Multi);

    // Cloning nullptr copies the default options, so the CRLF choice stays local to this message.
    GMimeFormatOptions* Optiuni = g_mime_format_options_clone(nullptr);
    g_mime_format_options_set_newline_format(Optiuni, GMIME_NEWLINE_FORMAT_DOS);
    GMimeStream* Iesire = g_mime_stream_mem_new();
    g_mime_object_write_to_stream(GMIME_OBJECT(Mesaj), Optiuni, Iesire);
    GByteArray* Octeti = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(Iesire));
    // The byte array belongs to the stream, so it is copied before the stream is released.
    std::string Rezultat(reinterpret_cast<const char*>(Octeti->data), Octeti->len);
    g_object_unref(Iesire);
    g_mime_format_options_free(Optiuni);
    g_object_unref(Mesaj);
    return Rezultat;
}

} // namespace kpv

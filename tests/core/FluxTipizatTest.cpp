/*
 * Pins down the byte layout of a tagged value stream from both ends. The writer tests run a lambda
 * on an in-memory stream and compare its bytes as hex text, while the reader tests decode byte
 * strings built by hand, including forms and damage that the writer tests do not produce. A value
 * is a tag byte followed by its content, with multi-byte numbers least significant byte first. One
 * test sends a long run of values through a real file and reads them back in the order they were
 * written. Failures are checked by their exact message, so a changed wording breaks these tests
 * too.
 */
#include "tests/core/FisierDeTest.h"

#include "core/cells/EroareAritmetica.h"
#include "core/bankfile/TCititorFlux.h"
#include "core/bankfile/TScriitorFlux.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <limits>

namespace kpv {

namespace {

// Gives the lambda a fresh stream built without a path, then returns what it collected, so the
// bytes of one call never mix with those of another.
std::string Scris(const std::function<void(TScriitorFlux&)>& Scrie) {
    TScriitorFlux Flux;
    Scrie(Flux);
    return Flux.Continut();
}

// Prints bytes as upper-case pairs with single spaces between them, so a mismatch shows up as
// readable text. An empty input gives an empty string.
std::string Hex(std::string_view Octeti) {
    static const char* Cifre = "0123456789ABCDEF";
    std::string Text;
    for (char C : Octeti) {
        if (!Text.empty())
            Text += ' ';
        // The cast matters where char is signed: C4 would otherwise be negative, and the shift
        // would give a negative index into the digits.
        Text += Cifre[static_cast<unsigned char>(C) >> 4];
        Text += Cifre[static_cast<unsigned char>(C) & 15];
    }
    return Text;
}

struct TCazIntreg {
    std::int32_t Valoare;
    const char* Octeti;
};

TEST(ScriitorFlux, AnIntegerTakesTheShortestTag) {
    // The values sit on both sides of the limits where the width changes. Tag 02 holds one byte
    // (-128 to 127), 03 holds two (-32768 to 32767) and 04 holds four. For example, 300 is 012C in
    // hex, so it is written as 03 2C 01.
    const TCazIntreg Cazuri[] = {
        {0, "02 00"},
        {127, "02 7F"},
        {-128, "02 80"},
        {128, "03 80 00"},
        {-129, "03 7F FF"},
        {300, "03 2C 01"},
        {32767, "03 FF 7F"},
        {-32768, "03 00 80"},
        {32768, "04 00 80 00 00"},
        {-32769, "04 FF 7F FF FF"},
        {std::numeric_limits<std::int32_t>::min(), "04 00 00 00 80"},
    };
    for (const TCazIntreg& Caz : Cazuri) {
        const std::string Octeti = Scris([&](TScriitorFlux& F) { F.ScrieIntreg(Caz.Valoare); });
        EXPECT_EQ(Hex(Octeti), Caz.Octeti) << Caz.Valoare;
        TCititorFlux Cititor(Octeti.data(), Octeti.size());
        EXPECT_EQ(Cititor.CitesteIntreg(), Caz.Valoare);
        // Nothing may be left over: a reader that took the right value but the wrong number of
        // bytes would misread whatever follows.
        EXPECT_EQ(Cititor.OctetiRamasi(), 0u);
    }
}

TEST(ScriitorFlux, WritesTextsAndAmounts) {
    EXPECT_EQ(Hex(Scris([](TScriitorFlux& F) { F.ScrieText(""); })), "06 00");
    EXPECT_EQ(Hex(Scris([](TScriitorFlux& F) { F.ScrieText("Ab"); })), "06 02 41 62");
    // "ă" is C4 83 in UTF-8: any non-ASCII text goes as UTF-8 with a 4-byte length.
    EXPECT_EQ(Hex(Scris([](TScriitorFlux& F) { F.ScrieText("\xC4\x83"); })), "14 02 00 00 00 C4 83");
    // 300 does not fit a one-byte length, so the text takes tag 0C and a four-byte length, 2C 01
    // 00 00. Tag and length make five bytes, which is why the text itself starts at offset 5.
    const std::string Lung(300, 'x');
    const std::string Octeti = Scris([&](TScriitorFlux& F) { F.ScrieText(Lung); });
    EXPECT_EQ(Hex(Octeti.substr(0, 5)), "0C 2C 01 00 00");
    EXPECT_EQ(Octeti.substr(5), Lung);
    // 255 is the largest length one byte can hold, so this text still gets the short form.
    EXPECT_EQ(Hex(Scris([](TScriitorFlux& F) { F.ScrieText(std::string(255, 'y')); }).substr(0, 2)), "06 FF");
    // Amounts are counted in ten-thousandths, so 15000 stands for 1.5. It is 3A98 in hex, and the
    // amount takes eight bytes whatever its size.
    EXPECT_EQ(Hex(Scris([](TScriitorFlux& F) { F.ScrieBani(15000); })), "10 98 3A 00 00 00 00 00 00");
    EXPECT_EQ(Hex(Scris([](TScriitorFlux& F) { F.ScrieBani(-1); })), "10 FF FF FF FF FF FF FF FF");
}

struct TCazText {
    const char* Nume;
    std::string Octeti;
    std::string Text;
};

// The reader takes every text kind; single-byte texts are code page 1250.
TEST(CititorFlux, ReadsTextsOfEveryKind) {
    // In code page 1250 the bytes AA, E2 and DE are Ş, â and Ţ, and the reader returns them as
    // UTF-8. A UTF-8 sequence cut short and a lone UTF-16 surrogate each become U+FFFD (EF BF BD)
    // instead of failing the read. Some literals are split in two because a following letter such
    // as 'c' would otherwise be taken as another digit of the hex escape.
    const TCazText Cazuri[] = {
        {"ascii 06", TOcteti().Text("Scoala").Date, "Scoala"},
        {"1250 in 06", TOcteti().Brut({0x06, 3, 0xAA, 'c', 0xE2}).Date,
         "\xC5\x9E"
         "c\xC3\xA2"},
        {"0C", TOcteti().Brut({0x0C, 2, 0, 0, 0, 'o', 'k'}).Date, "ok"},
        {"1250 in 0C", TOcteti().Brut({0x0C, 1, 0, 0, 0, 0xDE}).Date, "\xC5\xA2"},
        {"utf8 14",
         TOcteti()
             .Text("\xC8\x98"
                   "coal\xC4\x83")
             .Date,
         "\xC8\x98"
         "coal\xC4\x83"},
        {"utf8 stricat", TOcteti().Brut({0x14, 2, 0, 0, 0, 'a', 0xC4}).Date, "a\xEF\xBF\xBD"},
        {"utf16 12", TOcteti().Text12(u"\u0218a\U0001F600").Date,
         "\xC8\x98"
         "a\xF0\x9F\x98\x80"},
        {"surogat singur", TOcteti().Text12(u"a\xD800").Date, "a\xEF\xBF\xBD"},
        {"gol 12", TOcteti().Text12(u"").Date, ""},
    };
    for (const TCazText& Caz : Cazuri) {
        TCititorFlux Cititor(Caz.Octeti.data(), Caz.Octeti.size());
        EXPECT_EQ(Cititor.CitesteText(), Caz.Text) << Caz.Nume;
        EXPECT_EQ(Cititor.OctetiRamasi(), 0u) << Caz.Nume;
    }
}

TEST(CititorFlux, AmountsAlsoTakeIntegersInWholeUnits) {
    // A stored amount is returned as it is, but an integer counts whole units and is multiplied by
    // 10000. FE is -2 and gives -20000; 2C 01 is 300 and gives 3,000,000. Tag 13 carries an
    // eight-byte integer. The reads below must follow the order in which the values are laid out
    // here.
    const std::string Octeti = TOcteti()
                                   .Bani(15000)
                                   .Brut({0x02, 0xFE})
                                   .Brut({0x03, 0x2C, 0x01})
                                   .Brut({0x04, 0x40, 0x42, 0x0F, 0x00})
                                   .Brut({0x13})
                                   .Le(5'000'000'000LL, 8)
                                   .Date;
    TCititorFlux Cititor(Octeti.data(), Octeti.size());
    EXPECT_EQ(Cititor.CitesteBani(), 15000);
    EXPECT_EQ(Cititor.CitesteBani(), -20000);
    EXPECT_EQ(Cititor.CitesteBani(), 3'000'000);
    EXPECT_EQ(Cititor.CitesteBani(), 10'000'000'000LL);
    EXPECT_EQ(Cititor.CitesteBani(), 50'000'000'000'000LL);

    // The integer itself fits in 64 bits, but multiplying it by 10000 goes about ten times past
    // the limit, so the conversion has to throw and not wrap around.
    const std::string Prea = TOcteti().Brut({0x13}).Le(std::numeric_limits<std::int64_t>::max() / 1000, 8).Date;
    TCititorFlux Depasit(Prea.data(), Prea.size());
    EXPECT_THROW(Depasit.CitesteBani(), EDepasireBani);
}

struct TCazEroare {
    const char* Nume;
    std::string Octeti;
    // The read call to try. The same bytes can be valid for one call and wrong for another, as
    // with an amount read as an integer.
    std::function<void(TCititorFlux&)> Citeste;
    const char* Mesaj;
};

TEST(CititorFlux, ErrorsCarryTheirMessages) {
    const auto Text = [](TCititorFlux& F) { F.CitesteText(); };
    const auto Intreg = [](TCititorFlux& F) { F.CitesteIntreg(); };
    const auto Numar = [](TCititorFlux& F) { F.CitesteNumar(); };
    const auto Bani = [](TCititorFlux& F) { F.CitesteBani(); };
    const auto Sari = [](TCititorFlux& F) { F.SariValoare(); };
    // A document file's count, checked against the bytes left before its items.
    const auto NumarDocument = [](TCititorFlux& F) { F.VerificaNumar(F.CitesteNumar()); };
    // Three kinds of failure are kept apart. Content that runs past the end is a read error, even
    // for a claimed length of 7FFFFFFF. A negative length or count, such as FFFFFFFF (-1), makes
    // the stream invalid. A tag the call does not accept is an invalid property value: tag 13 is
    // fine for an amount but not for a plain integer. In the document count case, 3 items are
    // announced with only 2 bytes left.
    const TCazEroare Cazuri[] = {
        {"gol", "", Text, "Stream read error"},
        {"text taiat", TOcteti().Brut({0x06, 5, 'a', 'b'}).Date, Text, "Stream read error"},
        {"lungime taiata", TOcteti().Brut({0x0C, 1, 0}).Date, Text, "Stream read error"},
        {"lungime uriasa", TOcteti().Brut({0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}).Date, Text, "Stream read error"},
        {"utf16 uriasa", TOcteti().Brut({0x12, 0xFF, 0xFF, 0xFF, 0x7F}).Date, Text, "Stream read error"},
        {"lungime negativa", TOcteti().Brut({0x14, 0xFF, 0xFF, 0xFF, 0xFF}).Date, Text, "Invalid stream"},
        {"utf16 negativa", TOcteti().Brut({0x12, 0, 0, 0, 0x80}).Date, Text, "Invalid stream"},
        {"intreg in loc de text", TOcteti().Intreg(1).Date, Text, "Invalid property value"},
        {"text in loc de intreg", TOcteti().Text("1").Date, Intreg, "Invalid property value"},
        {"intreg de 8 octeti ca numar", TOcteti().Brut({0x13}).Le(1, 8).Date, Intreg, "Invalid property value"},
        {"bani ca numar", TOcteti().Bani(1).Date, Intreg, "Invalid property value"},
        {"intreg taiat", TOcteti().Brut({0x04, 1, 2}).Date, Intreg, "Stream read error"},
        {"numar negativ", TOcteti().Intreg(-1).Date, Numar, "Invalid stream"},
        {"numar peste octetii ramasi", TOcteti().Intreg(3).Brut({0x02, 0x01}).Date, NumarDocument, "Stream read error"},
        {"text in loc de bani", TOcteti().Text("1").Date, Bani, "Invalid property value"},
        {"bani taiati", TOcteti().Brut({0x10, 1, 2, 3}).Date, Bani, "Stream read error"},
        {"tag necunoscut", TOcteti().Brut({0x09}).Date, Sari, "Invalid property value"},
        {"sarit peste sfarsit", TOcteti().Brut({0x0C, 9, 0, 0, 0, 'a'}).Date, Sari, "Stream read error"},
    };
    for (const TCazEroare& Caz : Cazuri) {
        TCititorFlux Cititor(Caz.Octeti.data(), Caz.Octeti.size());
        EXPECT_EQ(MesajulLui([&] { Caz.Citeste(Cititor); }), Caz.Mesaj) << Caz.Nume;
    }
}

// A file larger than the reader's buffer reads the same as the same bytes in memory, and
// values that straddle the buffer's edge come out whole.
TEST(CititorFlux, AFileLargerThanTheBufferIsReadWhole) {
    // Declared before the streams so that it is destroyed after them; its destructor removes the
    // folder together with the file.
    QTemporaryDir Dosar;
    const std::string Cale = Dosar.filePath("mare.bin").toStdString();
    std::string Octeti;
    {
        TScriitorFlux Scriitor(Cale);
        // The text length cycles from 0 to 6 and the integers run from -100000 to 639963, passing
        // through the one-, two- and four-byte forms. Record sizes therefore vary, and values fall
        // at shifting offsets in the file.
        for (int I = 0; I < 20000; ++I) {
            Scriitor.ScrieText(std::string(static_cast<std::size_t>(I % 7), 'a' + I % 26));
            Scriitor.ScrieBani(I * 10001LL - 7);
            Scriitor.ScrieIntreg(I * 37 - 100000);
        }
        Scriitor.ScrieText(std::string(200000, 'z'));
        // Closing completes the file before the reader below opens it.
        Scriitor.Inchide();
    }
    TCititorFlux Cititor(Cale);
    for (int I = 0; I < 20000; ++I) {
        // ASSERT stops at the first difference; once one value is misread, the thousands after it
        // would only repeat the failure.
        ASSERT_EQ(Cititor.CitesteText(), std::string(static_cast<std::size_t>(I % 7), 'a' + I % 26));
        ASSERT_EQ(Cititor.CitesteBani(), I * 10001LL - 7);
        ASSERT_EQ(Cititor.CitesteIntreg(), I * 37 - 100000);
    }
    EXPECT_EQ(Cititor.CitesteText(), std::string(200000, 'z'));
    EXPECT_EQ(Cititor.OctetiRamasi(), 0u);
    EXPECT_EQ(MesajulLui([&] { Cititor.SariValoare(); }), "Stream read error");
}

TEST(FisierFlux, FailuresToOpenNameTheFile) {
    QTemporaryDir Dosar;
    const std::string Lipsa = Dosar.filePath("lipsa.kpv106").toStdString();
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test. The text after the fixed part is left unchecked. The constructor itself must
    // throw, since nothing is read afterwards.
    EXPECT_EQ(MesajulLui([&] { TCititorFlux F(Lipsa); }).rfind("Cannot open file \"" + Lipsa + "\". ", 0), 0u);
    // The folder "nu" was never made, so the file cannot be created inside it.
    const std::string InDosarLipsa = Dosar.filePath("nu/exista.kpv106").toStdString();
    EXPECT_EQ(
        MesajulLui([&] { TScriitorFlux F(InDosarLipsa); }).rfind("Cannot create file \"" + InDosarLipsa + "\". ", 0),
        0u);
}

} // namespace

} // namespace kpv

/*
 * Checks MD5 hashing of files and of bytes in memory, the text form of a digest, and the outcome
 * when a file cannot be read. The fixture writes the input files into a temporary folder. The
 * hasher fills a fixed-size buffer, which DigestToText then turns into upper case hexadecimal.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

#include "core/filesystem/Md5Hash.h"
#include "support/Asteptari.h"

namespace kpv {

namespace {

class Md5Hash : public testing::Test {
protected:
    // WriteOnly truncates, so writing the same name again replaces the earlier content. The file
    // is closed when F goes out of scope, before the caller can use the returned path.
    std::string Write(const QString& Name, const QByteArray& Content) {
        QFile F(Dir_.filePath(Name));
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Content);
        return Dir_.filePath(Name).toStdString();
    }

    static QByteArray Pattern(int Size) {
        QByteArray Bytes(Size, '\0');
        // The values repeat every 251 bytes, which does not divide 1024, so consecutive blocks
        // differ and a skipped or repeated block changes the digest.
        for (int I = 0; I < Size; ++I)
            Bytes[I] = static_cast<char>(I * 7 % 251);
        return Bytes;
    }

    // A new fixture object is made for each test, so no files pass between tests, and the folder
    // is removed with it.
    QTemporaryDir Dir_;
};

} // namespace

TEST_F(Md5Hash, KnownDigests) {
    struct Case {
        const char* Name;
        QByteArray Content;
        const char* Digest;
    };
    const Case Cases[] = {
        {"empty", "", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"alphabet", "abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"eighty digits", "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
        {"one byte short of a block", Pattern(1023), "B0A37B64CD5A2809811AF99DA4CAB04D"},
        {"exactly one block", Pattern(1024), "9B39CD2B118CBA2E82859A59859618C2"},
        {"one byte into the second block", Pattern(1025), "FA3714FF2FF0A19341BD1C15445E586A"},
        {"two blocks", Pattern(2048), "8D6611C62ED45E3116B3D827459FF1D1"},
        {"many blocks", Pattern(100000), "C260642229888763C0FA2A4843F50A36"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::string D = MD5OfFile(Write("f.bin", C.Content));
        EXPECT_EQ(D, C.Digest);
        EXPECT_EQ(D.find_first_of("abcdef"), std::string::npos);

        THashAlgMD5 Md5;
        TDigestBuffer Buffer{};
        // The size is passed explicitly because Pattern starts with a zero byte, at which a plain
        // C string would end.
        Md5.HashString(std::string_view(C.Content.constData(), C.Content.size()), Buffer);
        EXPECT_EQ(Md5.DigestToText(Buffer), C.Digest);
    }
}

TEST_F(Md5Hash, UnreadableFilesRaiseAnErrorAndNeverCompareEqual) {
    ASSERT_TRUE(QDir(Dir_.path()).mkdir("folder"));
    const std::string Missing = Dir_.filePath("missing.kpv106").toStdString();
    const std::string Folder = Dir_.filePath("folder").toStdString();
    // On Linux /proc/self/mem can be opened but not read at offset 0, so it covers a failure that
    // comes after a successful open.
    for (const std::string& path : {Missing, Folder, std::string("/proc/self/mem")}) {
        SCOPED_TRACE(path);
        EXPECT_THROW_MESAJ(MD5OfFile(path), std::runtime_error, "Nu pot calcula MD5 pentru fisierul " + path);
    }
}

TEST_F(Md5Hash, FailedHashLeavesTheBufferAsItWas) {
    THashAlgMD5 Md5;
    TDigestBuffer Buffer{};
    // A nonzero filling makes any write visible, even one that only clears the buffer.
    Buffer.fill(0xAB);
    EXPECT_FALSE(Md5.HashFile(Dir_.filePath("missing").toStdString(), Buffer));
    for (const uint8_t B : Buffer)
        EXPECT_EQ(B, 0xAB);
    // The engine starts afresh after a failure.
    EXPECT_TRUE(Md5.HashFile(Write("abc", "abc"), Buffer));
    EXPECT_EQ(Md5.DigestToText(Buffer), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Buffer[16], 0xAB); // only the first 16 bytes are the digest
}

TEST(HashAlg, DigestTextFollowsTheDigestSize) {
    struct FixedSize : THashAlg {
        explicit FixedSize(int Bits) : THashAlg(Bits) {}
        void HashString(std::string_view, TDigestBuffer&) override {}
        bool HashFile(const std::string&, TDigestBuffer&) override { return false; }
    };
    TDigestBuffer Buffer{};
    for (std::size_t I = 0; I < Buffer.size(); ++I)
        Buffer[I] = static_cast<uint8_t>(0xF0 + I);
    // Sizes are in bits and only whole bytes are written: 7 bits give no text, 24 bits give three
    // bytes.
    EXPECT_EQ(FixedSize(0).DigestToText(Buffer), "");
    EXPECT_EQ(FixedSize(7).DigestToText(Buffer), "");
    EXPECT_EQ(FixedSize(8).DigestToText(Buffer), "F0");
    EXPECT_EQ(FixedSize(24).DigestToText(Buffer), "F0F1F2");
    EXPECT_EQ(THashAlgMD5().DigestSize(), 128);
}

} // namespace kpv

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

#include "core/files/Md5Hash.h"
#include "support/Asteptari.h"

using namespace kpv;

namespace {

class Md5FileTest : public testing::Test {
protected:
    std::string Write(const QString& name, const QByteArray& content) {
        QFile f(Dir_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return Dir_.filePath(name).toStdString();
    }

    static QByteArray Pattern(int size) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 % 251);
        return bytes;
    }

    QTemporaryDir Dir_;
};

} // namespace

TEST_F(Md5FileTest, KnownDigests) {
    struct Case {
        const char* name;
        QByteArray content;
        const char* digest;
    };
    const Case cases[] = {
        {"empty", "", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"alphabet", "abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"eighty digits",
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
        {"one byte short of a block", Pattern(1023), "B0A37B64CD5A2809811AF99DA4CAB04D"},
        {"exactly one block", Pattern(1024), "9B39CD2B118CBA2E82859A59859618C2"},
        {"one byte into the second block", Pattern(1025), "FA3714FF2FF0A19341BD1C15445E586A"},
        {"two blocks", Pattern(2048), "8D6611C62ED45E3116B3D827459FF1D1"},
        {"many blocks", Pattern(100000), "C260642229888763C0FA2A4843F50A36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string digest = MD5OfFile(Write("f.bin", c.content));
        EXPECT_EQ(digest, c.digest);
        EXPECT_EQ(digest.find_first_of("abcdef"), std::string::npos);

        THashAlgMD5 md5;
        TDigestBuffer buffer{};
        md5.HashString(std::string_view(c.content.constData(), c.content.size()), buffer);
        EXPECT_EQ(md5.DigestToText(buffer), c.digest);
    }
}

TEST_F(Md5FileTest, UnreadableFilesRaiseAnErrorAndNeverCompareEqual) {
    ASSERT_TRUE(QDir(Dir_.path()).mkdir("folder"));
    const std::string missing = Dir_.filePath("missing.kpv106").toStdString();
    const std::string folder = Dir_.filePath("folder").toStdString();
    for (const std::string& path : {missing, folder, std::string("/proc/self/mem")}) {
        SCOPED_TRACE(path);
        EXPECT_THROW_MESAJ(MD5OfFile(path), std::runtime_error, "Nu pot calcula MD5 pentru fisierul " + path);
    }
}

TEST_F(Md5FileTest, FailedHashLeavesTheBufferAsItWas) {
    THashAlgMD5 md5;
    TDigestBuffer buffer{};
    buffer.fill(0xAB);
    EXPECT_FALSE(md5.HashFile(Dir_.filePath("missing").toStdString(), buffer));
    for (const uint8_t b : buffer)
        EXPECT_EQ(b, 0xAB);
    // The engine starts afresh after a failure.
    EXPECT_TRUE(md5.HashFile(Write("abc", "abc"), buffer));
    EXPECT_EQ(md5.DigestToText(buffer), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(buffer[16], 0xAB); // only the first 16 bytes are the digest
}

TEST(HashAlg, DigestTextFollowsTheDigestSize) {
    struct FixedSize : THashAlg {
        explicit FixedSize(int bits) : THashAlg(bits) {}
        void HashString(std::string_view, TDigestBuffer&) override {}
        bool HashFile(const std::string&, TDigestBuffer&) override { return false; }
    };
    TDigestBuffer buffer{};
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<uint8_t>(0xF0 + i);
    EXPECT_EQ(FixedSize(0).DigestToText(buffer), "");
    EXPECT_EQ(FixedSize(7).DigestToText(buffer), "");
    EXPECT_EQ(FixedSize(8).DigestToText(buffer), "F0");
    EXPECT_EQ(FixedSize(24).DigestToText(buffer), "F0F1F2");
    EXPECT_EQ(THashAlgMD5().DigestSize(), 128);
}

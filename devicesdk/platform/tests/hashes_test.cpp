// MD5 and Base64 against openssl, the password digest, the sequence counter
// and the small field codecs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "Platform/Md5.h"
#include "Utils/PasswordUtils.h"

using devsdktest::runCommand;
using devsdktest::writeTempFile;
using DuzAde::Utils::CMd5;

namespace {

std::string md5Of(const std::string& data)
{
    char hex[33] = {};
    md5_hexstr_Low(data.data(), data.size(), hex);
    return hex;
}

TEST(DevSdkMd5, AgreesWithOpensslOnAssortedInputs)
{
    std::string large;
    for (int i = 0; i < 100000; ++i) large += static_cast<char>(i * 7 + 3);
    for (const std::string& data : {std::string(), std::string("abc"), std::string(55, 'x'), std::string(64, 'y'), large}) {
        const std::string file = writeTempFile(data);
        bool ok = false;
        const std::string out = runCommand("openssl dgst -md5 -r " + file, ok);
        unlink(file.c_str());
        ASSERT_TRUE(ok) << "openssl is needed";
        EXPECT_EQ(md5Of(data), out.substr(0, 32)) << data.size();
    }
}

TEST(DevSdkMd5, FinishesOnceAndRestartsOnUpdate)
{
    CMd5 md5;
    unsigned char digest[16];
    md5.final(digest);
    char hex[34];
    hex[32] = '#';
    md5.hex(hex);
    EXPECT_EQ(std::string(hex, 32), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hex[32], '#');
    md5.update(reinterpret_cast<const unsigned char*>("abc"), 3);
    md5.hex(hex);
    EXPECT_EQ(std::string(hex, 32), "900150983cd24fb0d6963f7d28e17f72");
    md5.update(nullptr, 5);
    md5.hex(hex);
    EXPECT_EQ(std::string(hex, 32), "900150983cd24fb0d6963f7d28e17f72");

    char upper[33] = {};
    md5_hexstr("abc", 3, upper);
    EXPECT_STREQ(upper, "900150983CD24FB0D6963F7D28E17F72");
}

TEST(DevSdkMd5, NullOutputStopsTheProcess)
{
    EXPECT_DEATH(
        {
            CMd5 md5;
            md5.final(nullptr);
        },
        "digest != NULL");
}

TEST(DevSdkBase64, EncodingAgreesWithOpenssl)
{
    for (const std::string& data : {std::string("f"), std::string("fo"), std::string("foo"), std::string("foob"),
                                    std::string(1000, '\xA5')}) {
        std::vector<char> out(static_cast<size_t>(DuzAde::Utils::base64EncodeLen(static_cast<int>(data.size()))));
        const int written = DuzAde::Utils::base64Encode(out.data(), data.data(), static_cast<int>(data.size()));
        const std::string file = writeTempFile(data);
        bool ok = false;
        const std::string expected = runCommand("openssl base64 -A -in " + file, ok);
        unlink(file.c_str());
        ASSERT_TRUE(ok);
        EXPECT_EQ(std::string(out.data()), expected);
        EXPECT_EQ(written, static_cast<int>(expected.size()) + 1);
    }
    char empty[1] = {'x'};
    EXPECT_EQ(DuzAde::Utils::base64Encode(empty, "", 0), 1);
    EXPECT_EQ(empty[0], '\0');
    EXPECT_EQ(DuzAde::Utils::base64EncodeLen(0), 1);
    EXPECT_EQ(DuzAde::Utils::base64EncodeLen(1), 5);
    EXPECT_EQ(DuzAde::Utils::base64EncodeLen(3), 5);
}

TEST(DevSdkBase64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    struct Case {
        const char* text;
        int bytes;
        int decodeLen;
    };
    const Case cases[] = {{"Zm9vYmFy\nZm9v", 6, 7}, {"Zm9vY", 3, 7}, {"Zm9vYm", 4, 7},
                          {"Zm9vYmE", 5, 7},        {"=abc", 0, 1},  {"Zg==", 1, 4}};
    for (const Case& c : cases) {
        char out[32];
        EXPECT_EQ(DuzAde::Utils::base64Decode(out, c.text), c.bytes) << c.text;
        EXPECT_EQ(out[c.bytes], '\0');
        EXPECT_EQ(DuzAde::Utils::base64DecodeLen(c.text), c.decodeLen) << c.text;
    }
    char out[16];
    DuzAde::Utils::base64Decode(out, "Zm9vYmFy");
    EXPECT_STREQ(out, "foobar");
}

TEST(DevSdkPassword, DigestOfAbcAndItsAlphabet)
{
    signed char out[9];
    unsigned char abc[] = "abc";
    QX_Superencipherment(out, abc);
    EXPECT_STREQ(reinterpret_cast<char*>(out), "LkM7s2Ht");
    for (const char* text : {"", "admin", "a much longer password with spaces"}) {
        QX_Superencipherment(out, reinterpret_cast<unsigned char*>(const_cast<char*>(text)));
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(isalnum(out[i])) << text;
        EXPECT_EQ(out[8], 0);
    }
    signed char untouched[9] = "xxxxxxxx";
    QX_Superencipherment(untouched, nullptr);
    EXPECT_STREQ(reinterpret_cast<char*>(untouched), "xxxxxxxx");
    QX_Superencipherment(nullptr, abc);
}

TEST(DevSdkSequence, NumbersAreUniqueAcrossThreadsAndWrap)
{
    EXPECT_EQ(GetPacketSequence(), 1u);
    std::vector<std::vector<unsigned>> drawn(4);
    std::vector<std::thread> threads;
    for (auto& list : drawn)
        threads.emplace_back([&list] {
            for (int i = 0; i < 1000; ++i) list.push_back(GetPacketSequence());
        });
    for (auto& thread : threads) thread.join();
    std::set<unsigned> all;
    for (const auto& list : drawn) all.insert(list.begin(), list.end());
    EXPECT_EQ(all.size(), 4000u);
    unsigned value = 0;
    while ((value = GetPacketSequence()) != 0x7FFFF0u) ASSERT_NE(value, 0u);
    EXPECT_EQ(GetPacketSequence(), 1u);
}

TEST(DevSdkFieldCodecs, ByteOrderWordsAndPrefixes)
{
    unsigned char four[4];
    SetInt(0x12345678, four, 1);
    EXPECT_EQ(four[0], 0x78);
    EXPECT_EQ(GetInt(four, 1), 0x12345678);
    SetInt(0x12345678, four, 0);
    EXPECT_EQ(four[0], 0x12);
    EXPECT_EQ(GetInt(four, 0), 0x12345678);
    const unsigned char ff[2] = {0xFF, 0xFF};
    EXPECT_EQ(GetShort(ff, 0), -1);
    EXPECT_EQ(GetShort(ff, 1), -1);

    EXPECT_EQ(ParseStreamType("eXtRa2"), 3);
    EXPECT_EQ(ParseStreamType(""), 0);
    EXPECT_EQ(ParseStreamType("Other"), 0);
    EXPECT_EQ(PacketStreamType(10), "");
    EXPECT_EQ(PacketStreamType(1), "Main");
    char offline[] = "offline", realtime[] = "REALTIME", successed[] = "successed";
    EXPECT_EQ(ParseFailedCause(nullptr), 12);
    EXPECT_EQ(ParseFailedCause(offline), 11);
    EXPECT_EQ(ParseResultType(realtime), 1);
    EXPECT_EQ(ParseResultType(nullptr), 2);
    EXPECT_EQ(ParseCollectivityState(successed), 1);
    EXPECT_EQ(ParseCollectivityState(nullptr), 0);

    EXPECT_TRUE(StrBeginWith("Video", "vid", false));
    EXPECT_FALSE(StrBeginWith("Video", "vid", true));
    EXPECT_FALSE(StrBeginWith("Vi", "Vid", false));
    std::string path = std::string(20, 'd') + "zarizodu.dll";
    EXPECT_EQ(GetModulePathLen(&path[0]), 20);
    char shortPath[] = "zarizodu";
    EXPECT_EQ(GetModulePathLen(shortPath), -1);

    DuzADE::Json::Value node;
    packetStrToJsonNode(node, "text", 0);
    char field[3];
    parseJsonNodeToStr(node, field, sizeof field);
    EXPECT_STREQ(field, "te");
}

} // namespace

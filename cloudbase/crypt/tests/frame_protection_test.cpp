// Key derivations, checksums, frame checks and frame encryption against
// python3's hashlib/base64/zlib and the openssl tool.
#include <gtest/gtest.h>

#include <cstring>

#include "CryptTestSupport.h"
#include "KQCommon/Crypter.h"
#include "KQCommon/FrameProtection.h"

using namespace Velkor::KQCommon;
using ParserTest::Bytes;

namespace {

Bytes frameWith(const Bytes& heads, const Bytes& body) {
    ParserTest::QxavFrame frame;
    frame.heads = heads;
    frame.body = body;
    return ParserTest::BuildFrame(frame);
}

const char* chars(const Bytes& b) { return reinterpret_cast<const char*>(b.data()); }
int size(const Bytes& b) { return static_cast<int>(b.size()); }

}  // namespace

TEST(StreamKeys, DerivationsEqualHashlibAndBase64) {
    const std::string longText(140, 'k');
    for (const std::string& text : {std::string("camera-key-0123"), std::string(), longText,
                                    std::string("\xe5\xaf\x86\xe9\x92\xa5 key")}) {
        EXPECT_EQ(saltedStreamKey(text), crypttest::pythonSaltedKey(text)) << text;
        EXPECT_EQ(doubleDigestKey(text), crypttest::pythonDoubleDigestKey(text)) << text;
        EXPECT_EQ(saltedStreamKey(text).size(), 16u);
    }
    EXPECT_EQ(doubleDigestKey(longText), doubleDigestKey(longText.substr(0, 127) + "different tail"));
    EXPECT_NE(saltedStreamKey(longText), saltedStreamKey(longText.substr(0, 127) + "different tail"));
}

TEST(StreamKeys, KeyCheckValueEqualsZlibCrc32) {
    const std::string key = doubleDigestKey("abc");
    for (int b : {0, 1, 126, 255})
        EXPECT_EQ(keyCheckValue(key, uint8_t(b), uint8_t(255 - b)), crypttest::pythonKeyCheck(key, b, 255 - b));
    // Without a key only the tag and the check bytes are summed.
    EXPECT_EQ(keyCheckValue("", 1, 2), GetCRC32(reinterpret_cast<const unsigned char*>("QXAV\x01\x02"), 6));
}

TEST(Checksums, KnownValues) {
    const unsigned char five[] = {1, 0, 0, 0, 2};
    EXPECT_EQ(GetSum32(five, 5), 3u);
    const unsigned char seven[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0x03};
    EXPECT_EQ(GetSum32(seven, 7), 0xFFFFFFFFu + 0x030102u);
    EXPECT_EQ(GetXor32(five, 1), 0u);
    EXPECT_EQ(GetXor32(seven, 7), 0u ^ 2 ^ 1 ^ 3);
    EXPECT_EQ(GetCRC32(five, 0), 0u);
    EXPECT_EQ(GetCRC32(reinterpret_cast<const unsigned char*>("123456789"), 9), 0xCBF43926u);
}

TEST(FrameCheck, Cases) {
    const Bytes body = ParserTest::Pattern(37, 3);
    Bytes lengthWrong = frameWith({}, body);
    lengthWrong[12] ^= 1;
    Bytes magicWrong = frameWith({}, body);
    magicWrong[0] = 'X';
    Bytes tailWrong = frameWith({}, body);
    tailWrong[tailWrong.size() - 8] = 'Q';
    Bytes overrun = frameWith({}, {});
    overrun[22] = 4;  // extension heads claimed where only the tail lies
    const struct {
        const char* name;
        Bytes frame;
        bool passes;
    } cases[] = {
        {"empty body", frameWith({}, {}), true},
        {"any body without checksum", frameWith(ParserTest::HeadVideo(2, 25), body), true},
        {"sum", frameWith(ParserTest::HeadCheck(0, ParserTest::Sum32(body)), body), true},
        {"xor", frameWith(ParserTest::HeadCheck(1, GetXor32(body.data(), size(body))), body), true},
        {"crc", frameWith(ParserTest::HeadCheck(2, ParserTest::Crc32(body)), body), true},
        {"crc wrong", frameWith(ParserTest::HeadCheck(2, ParserTest::Crc32(body) + 1), body), false},
        {"kind 3 stored 0", frameWith(ParserTest::HeadCheck(3, 0), body), true},
        {"kind 3 stored 1", frameWith(ParserTest::HeadCheck(3, 1), body), false},
        {"length", lengthWrong, false},
        {"magic", magicWrong, false},
        {"tail", tailWrong, false},
        {"heads overrun", overrun, false},
    };
    CBaseCrypter crypter;
    for (const auto& c : cases)
        EXPECT_EQ(crypter.checkOneFrame(chars(c.frame), size(c.frame)), c.passes) << c.name;
    const Bytes minimal = frameWith({}, {});
    EXPECT_FALSE(crypter.checkOneFrame(chars(minimal), 31));
    EXPECT_FALSE(crypter.checkOneFrame(nullptr, 40));
}

TEST(FrameCheck, ExtensionWalk) {
    // 0x70 is no known head: skipped as four bytes; 0x86 is never found.
    Bytes frame = frameWith(ParserTest::Concat({{0x70, 1, 2, 3}, {0x86, 0, 0, 0}, ParserTest::HeadCipher(0, 4, 16)}),
                            ParserTest::Pattern(40, 1));
    const unsigned char* head = findExtHead(frame.data(), size(frame), kExtEncrypt);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head - frame.data(), 32);
    EXPECT_EQ(findExtHead(frame.data(), size(frame), 0x86), nullptr);
    // A head cut by the end of the area is not answered.
    Bytes cut = frameWith(Bytes{0x81, 0, 0, 0, 0x95, 0, 0, 0}, ParserTest::Pattern(16, 1));
    EXPECT_EQ(findExtHead(cut.data(), size(cut), kExtEncrypt), nullptr);
    EXPECT_EQ(findExtHead(static_cast<const unsigned char*>(nullptr), 100, kExtEncrypt), nullptr);

    CBaseCrypter crypter;
    int pos = -1, len = -1;
    EXPECT_EQ(crypter.getEncryptType(chars(frame), size(frame), pos, len), 1);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(len, 16);
    const Bytes other = frameWith(ParserTest::HeadCipher(3, 0, 16), ParserTest::Pattern(16, 1));
    EXPECT_EQ(crypter.getEncryptType(chars(other), size(other), pos, len), 99);
    const Bytes plain = frameWith({}, {});
    EXPECT_EQ(crypter.getEncryptType(chars(plain), size(plain), pos, len), 0);
    EXPECT_EQ(crypter.getEncryptType("JFIF-not-a-frame-at-all-0123456789", 34, pos, len), 100);
}

TEST(EncryptData, RegionEqualsOpensslAndChecksPass) {
    const std::string keyText = "device-secret-17";
    const Bytes body = ParserTest::Pattern(100, 9);
    const Bytes in = frameWith(ParserTest::Concat({ParserTest::HeadVideo(2, 25), ParserTest::HeadCheck(2, ParserTest::Crc32(body))}), body);
    std::vector<char> out(in.size() + 16);
    int outLen = 0;
    CEncrypter encrypter;
    ASSERT_EQ(encrypter.encryptData(chars(in), size(in), keyText.c_str(), 10, 20, out.data(), outLen), 0);
    ASSERT_EQ(outLen, size(in) + 16);
    const Bytes frame(out.begin(), out.end());
    // Header, the old heads, then encryption and key-check heads.
    EXPECT_EQ(frame[22], 12 + 16);
    EXPECT_EQ(frame[23], uint8_t([&] { unsigned s = 0; for (int i = 0; i < 23; ++i) s += frame[i]; return s; }()));
    const std::string key = crypttest::pythonSaltedKey(keyText);
    const int bodyAt = 24 + frame[22];
    const Bytes plainRegion(body.begin() + 10, body.begin() + 42);  // 20 rounded up to 32
    const Bytes cipher(frame.begin() + bodyAt + 10, frame.begin() + bodyAt + 42);
    EXPECT_EQ(cipher, ParserTest::OpensslEncrypt(Bytes(key.begin(), key.end()), plainRegion));
    EXPECT_TRUE(std::equal(body.begin(), body.begin() + 10, frame.begin() + bodyAt));
    EXPECT_TRUE(std::equal(body.begin() + 42, body.end(), frame.begin() + bodyAt + 42));
    EXPECT_TRUE(encrypter.checkOneFrame(out.data(), outLen)) << "the checksum head follows the new body";
    int pos = 0, len = 0;
    EXPECT_EQ(encrypter.getEncryptType(out.data(), outLen, pos, len), 1);
    EXPECT_EQ(pos, 10);
    EXPECT_EQ(len, 32);
    EXPECT_TRUE(encrypter.checkEncryptKey(out.data(), outLen, keyText.c_str()));
    EXPECT_FALSE(encrypter.checkEncryptKey(out.data(), outLen, "another key"));
    const unsigned char* head = findExtHead(frame.data(), size(frame), kExtKeyCheck);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(keyCheckHeadMatches(head, key));
    EXPECT_EQ(keyCheckValue(key, head[4], head[5]), crypttest::pythonKeyCheck(key, head[4], head[5]));
    EXPECT_LT(head[4], 127);

    // Refusals.
    EXPECT_EQ(encrypter.encryptData(out.data(), outLen, keyText.c_str(), 0, 16, out.data(), outLen), 2);
    const Bytes otherType = frameWith(ParserTest::HeadCipher(5, 0, 16), body);
    std::vector<char> scratch(otherType.size() + 16);
    int scratchLen = 0;
    EXPECT_EQ(encrypter.encryptData(chars(otherType), size(otherType), "k", 0, 16, scratch.data(), scratchLen), 2);
    Bytes broken = in;
    broken[0] = 'Z';
    EXPECT_EQ(encrypter.encryptData(chars(broken), size(broken), "k", 0, 16, scratch.data(), scratchLen), 1);
    EXPECT_EQ(encrypter.encryptData(chars(in), size(in), "k", 70, 32, scratch.data(), scratchLen), 99);
    EXPECT_EQ(encrypter.encryptData(chars(in), size(in), "k", 0, 0, scratch.data(), scratchLen), 99);
    EXPECT_EQ(encrypter.encryptData(chars(in), size(in), "k", -1, 16, scratch.data(), scratchLen), 99);
    EXPECT_EQ(encrypter.encryptData(chars(in), size(in), nullptr, 0, 16, scratch.data(), scratchLen), 99);
    EXPECT_EQ(encrypter.encryptData(nullptr, size(in), "k", 0, 16, scratch.data(), scratchLen), 99);
    EXPECT_EQ(scratchLen, 0);
}

TEST(EncryptData, KeyCheckWithoutHeadPasses) {
    const Bytes plain = frameWith({}, ParserTest::Pattern(16, 2));
    EXPECT_TRUE(CBaseCrypter().checkEncryptKey(chars(plain), size(plain), "any"));
}

TEST(VerifyCrypt, EqualsOpensslEncAndBase64) {
    const char key[] = "0123456789abcdefIGNORED";
    const char data[] = "sixteen bytes!!!and more";
    const std::string expected = MediaTools::RunOutput(
        "printf 'sixteen bytes!!!' | openssl enc -aes-128-ecb -nopad -K 30313233343536373839616263646566 | base64");
    char out[25];
    int outLen = 0;
    CEncrypter encrypter;
    ASSERT_EQ(encrypter.verifyCrypt(key, data, out, outLen), 0);
    EXPECT_EQ(outLen, 25);
    EXPECT_EQ(std::string(out) + "\n", expected);
    EXPECT_EQ(encrypter.verifyCrypt(nullptr, data, out, outLen), 99);
    EXPECT_EQ(encrypter.verifyCrypt(key, nullptr, out, outLen), 99);
    EXPECT_EQ(encrypter.verifyCrypt(key, data, nullptr, outLen), 99);
    EXPECT_EQ(encrypter.verifyCrypt("short", data, out, outLen), 99);
}

// Secure configuration encryption checked with openssl: the RSA-wrapped
// session key decrypts with the device's private key, the AES cipher text
// decrypts with the session key, in each scheme the ability word selects.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "OpensslTool.h"
#include "Utils/AESEncryptDecrypt.h"
#include "Utils/ParseEncryptInfo.h"
#include "Utils/RSAInterface.h"

using devsdktest::deviceKey;
using devsdktest::DeviceKey;
using devsdktest::hexOf;
using devsdktest::hexToBytes;
using devsdktest::opensslAesDecrypt;
using devsdktest::opensslRsaDecrypt;
using devsdktest::readFile;
using devsdktest::runCommand;
using devsdktest::writeTempFile;

TEST(DevSdkSecure, EncryptionInfoAndSchemeTable)
{
    tagENCRYPT_INFO info{};
    strcpy(info.pub, "N:C0FFEE,E:010001");
    strcpy(info.cipher[0], "aes");
    strcpy(info.cipher[1], "RPAC");
    strcpy(info.cipher[2], "RPAC");
    std::string modulus, exponent;
    // Starts at a value the parser should replace. "RPAC" is listed twice and the result is still
    // 3, so a repeated name adds nothing.
    unsigned ability = 99;
    CParseEncryptInfo parser;
    ASSERT_EQ(parser.ParseEncryptInfo(info, modulus, exponent, ability), 0);
    EXPECT_EQ(modulus, "C0FFEE");
    EXPECT_EQ(exponent, "010001");
    EXPECT_EQ(ability, 3u);
    // A third field, a missing colon and a missing exponent are each refused with -1.
    for (const char* bad : {"N:1,E:2,X:3", "N1,E:2", "N:1"}) {
        strcpy(info.pub, bad);
        EXPECT_EQ(parser.ParseEncryptInfo(info, modulus, exponent, ability), -1) << bad;
    }
    struct Row {
        unsigned ability;
        ENCRYPT_TYPE type;
        PADDING_TYPE padding;
    };
    // Ability 7 selects OAEP with ECB and 3 selects CBC with PKCS#1 v1.5; 0 gives the same pair as
    // 1.
    for (const Row& row : {Row{7, ENCRYPT_AES_ECB, PADDING_OAEP_SHA1}, Row{3, ENCRYPT_AES_CBC, PADDING_PKCS1_V15},
                           Row{1, ENCRYPT_AES_ECB, PADDING_PKCS1_V15}, Row{0, ENCRYPT_AES_ECB, PADDING_PKCS1_V15}}) {
        ENCRYPT_TYPE type = ENCRYPT_AES_ECB;
        PADDING_TYPE padding = PADDING_PKCS1_V15;
        parser.GetEncryptType(row.ability, type);
        parser.GetPaddingType(row.ability, padding);
        EXPECT_EQ(type, row.type) << row.ability;
        EXPECT_EQ(padding, row.padding) << row.ability;
    }
}

TEST(DevSdkSecure, EveryPartDecryptsWithOpensslInEachScheme)
{
    const DeviceKey& key = deviceKey();
    ASSERT_FALSE(key.modulus.empty()) << "openssl could not make a key";
    struct Scheme {
        unsigned ability;
        const char* name;
        const char* rsaMode;
        bool cbc;
    };
    const std::string plain = "{\"method\":\"configManager.setConfig\",\"params\":{\"password\":\"x\"}}";
    for (const Scheme& s : {Scheme{1, "AES-128", "pkcs1", false}, Scheme{3, "RPAC-128", "pkcs1", true},
                            Scheme{7, "ROAE-128", "oaep", false}}) {
        // Key 0 stands for no key yet: EncryptData makes the session key, and getKey returns it
        // afterwards.
        CAESEncryptDecrypt encrypter(0, s.ability);
        NET_ENCRYPT_INFO out;
        ASSERT_EQ(encrypter.EncryptData(plain, key.modulus, key.exponent, out), 0) << s.name;
        EXPECT_EQ(out.cipher, s.name);
        // The wrapped key is hexadecimal text: 256 digits are 128 bytes, one block of a 1024-bit
        // RSA key.
        ASSERT_EQ(out.salt.size(), 256u);
        const std::string sessionText = opensslRsaDecrypt(hexToBytes(out.salt), s.rsaMode);
        // What is wrapped is the key number written as signed decimal text, not its raw bytes,
        // hence the conversion to int.
        EXPECT_EQ(sessionText, std::to_string(static_cast<int>(encrypter.getKey())));

        std::string expected = plain;
        // The text is filled with zero bytes to whole 16-byte blocks. Its 62 characters give (62 +
        // 15) / 16 = 4 blocks, so 64 bytes with two zeros at the end.
        expected.resize((plain.size() + 15) / 16 * 16, '\0');
        EXPECT_EQ(opensslAesDecrypt(out.content, sessionText, s.cbc), expected) << s.name;

        CAESEncryptDecrypt decrypter(encrypter.getKey(), s.ability);
        char* back = decrypter.DecryptData(out.content);
        ASSERT_NE(back, nullptr);
        // The comparison stops at the first zero byte, so the padding does not show. The caller
        // owns the returned array and frees it with delete[].
        EXPECT_STREQ(back, plain.c_str());
        delete[] back;
    }
}

TEST(DevSdkSecure, SessionKeysDifferAndLengthsFollowTheBlocks)
{
    const DeviceKey& key = deviceKey();
    ASSERT_FALSE(key.modulus.empty());
    CAESEncryptDecrypt first(0, 1), second(0, 1);
    NET_ENCRYPT_INFO a, b;
    ASSERT_EQ(first.EncryptData(std::string(16, 'p'), key.modulus, key.exponent, a), 0);
    ASSERT_EQ(second.EncryptData(std::string(17, 'p'), key.modulus, key.exponent, b), 0);
    EXPECT_NE(first.getKey(), second.getKey());
    // Content is Base64. Sixteen bytes stay one block, without an extra padding block, and give 24
    // characters; 17 bytes fill two blocks, 32 bytes, and give 44.
    EXPECT_EQ(a.content.size(), 24u);
    EXPECT_EQ(b.content.size(), 44u);
    NET_ENCRYPT_INFO empty;
    // Empty text is not an error: the call returns 0 and the content stays empty.
    ASSERT_EQ(first.EncryptData("", key.modulus, key.exponent, empty), 0);
    EXPECT_EQ(empty.content, "");

    CAESEncryptDecrypt unchanged(1234, 1);
    NET_ENCRYPT_INFO untouched{"s", "c", "x"};
    // An empty exponent fails the call, and neither the key given at construction nor the output's
    // earlier content changes.
    EXPECT_EQ(unchanged.EncryptData("p", key.modulus, "", untouched), -1);
    EXPECT_EQ(unchanged.getKey(), 1234u);
    EXPECT_EQ(untouched.content, "x");
    EXPECT_EQ(unchanged.EncryptData("p", "not hex", key.exponent, untouched), -1);

    std::vector<char> out;
    EXPECT_FALSE(unchanged.DecryptData("", out));
    EXPECT_FALSE(unchanged.DecryptData("QUJD", out)); // three bytes: not a whole block
    // "!" is not in the Base64 alphabet; this overload reports failure with null, the one above
    // with false.
    EXPECT_EQ(unchanged.DecryptData(std::string("!!!!")), nullptr);
}

TEST(DevSdkSecure, RsaPiecesRoundTripAndMatchOpenssl)
{
    const DeviceKey& key = deviceKey();
    ASSERT_FALSE(key.privateExponent.empty());
    const std::string text(300, 'q'); // three PKCS#1 pieces of at most 117 bytes
    for (PADDING_TYPE padding : {PADDING_PKCS1_V15, PADDING_OAEP_SHA1}) {
        // With a 128-byte modulus a piece holds 128 - 11 = 117 bytes under PKCS#1 v1.5 and 128 - 2
        // * 20 - 2 = 86 under OAEP with SHA-1. The 300 characters thus make three or four pieces,
        // each 256 hexadecimal digits long.
        RSAInterface rsa(key.modulus, key.privateExponent, key.exponent, padding);
        const std::string cipher = rsa.RSAEncryptString(text);
        ASSERT_EQ(cipher.size() % 256, 0u);
        // Upper-casing the cipher text must change nothing, which shows that its hexadecimal
        // digits are upper case.
        EXPECT_EQ(cipher, [&] {
            std::string upper = cipher;
            for (char& c : upper) c = static_cast<char>(toupper(c));
            return upper;
        }());
        EXPECT_EQ(rsa.RSADecryptString(cipher), text);
        // Pieces are encrypted independently, so openssl can decrypt the first 256 digits alone
        // and must get the first 117 or 86 characters.
        EXPECT_EQ(opensslRsaDecrypt(hexToBytes(cipher.substr(0, 256)), padding == PADDING_OAEP_SHA1 ? "oaep" : "pkcs1"),
                  text.substr(0, padding == PADDING_OAEP_SHA1 ? 86 : 117));
        EXPECT_EQ(rsa.RSAEncryptString(""), "");
    }
    // Given a key size instead of key parts, the object makes its own key pair, so the same object
    // has to do both directions.
    RSAInterface fresh(1024, PADDING_OAEP_SHA1);
    EXPECT_EQ(fresh.RSADecryptString(fresh.RSAEncryptString("fresh key")), "fresh key");
}

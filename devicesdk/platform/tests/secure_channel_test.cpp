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

using devsdktest::readFile;
using devsdktest::runCommand;
using devsdktest::writeTempFile;

namespace {

// A device key made by openssl once per test program.
struct DeviceKey {
    ~DeviceKey()
    {
        if (!pemPath.empty()) unlink(pemPath.c_str());
    }
    std::string pemPath, modulus, exponent, privateExponent;
};

void makeDeviceKey(DeviceKey& made)
{
        made.pemPath = writeTempFile("");
        bool ok = false;
        runCommand("openssl genrsa -out " + made.pemPath + " 1024 2>/dev/null", ok);
        if (!ok) return;
        const std::string modulus = runCommand("openssl rsa -in " + made.pemPath + " -noout -modulus", ok);
        made.modulus = modulus.substr(modulus.find('=') + 1);
        made.modulus.erase(made.modulus.find_last_not_of("\r\n") + 1);
        const std::string text = runCommand("openssl rsa -in " + made.pemPath + " -noout -text", ok);
        const size_t exponentAt = text.find("(0x", text.find("publicExponent:"));
        if (exponentAt != std::string::npos)
            made.exponent = text.substr(exponentAt + 3, text.find(')', exponentAt) - exponentAt - 3);
        // The private exponent is printed as colon-separated bytes over several lines.
        const size_t start = text.find("privateExponent:");
        const size_t end = text.find("prime1:");
        for (size_t i = start; start != std::string::npos && i < end; ++i)
            if (isxdigit(static_cast<unsigned char>(text[i])) && (text[i - 1] == ' ' || text[i - 1] == ':'))
                made.privateExponent += text.substr(i, 2), ++i;
}

const DeviceKey& deviceKey()
{
    static DeviceKey key;
    static const bool made = (makeDeviceKey(key), true);
    (void)made;
    return key;
}

std::string hexToBytes(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 15]};
    return hex;
}

std::string opensslRsaDecrypt(const std::string& block, const char* mode)
{
    const std::string in = writeTempFile(block);
    bool ok = false;
    const std::string plain = runCommand("openssl pkeyutl -decrypt -inkey " + deviceKey().pemPath + " -in " + in +
                                             " -pkeyopt rsa_padding_mode:" + mode +
                                             (std::string(mode) == "oaep" ? " -pkeyopt rsa_oaep_md:sha1" : ""),
                                         ok);
    unlink(in.c_str());
    EXPECT_TRUE(ok) << "openssl could not decrypt the block";
    return plain;
}

std::string opensslAesDecrypt(const std::string& base64, const std::string& keyText, bool cbc)
{
    std::string key = keyText;
    key.resize(16, '\0');
    const std::string in = writeTempFile(base64 + "\n");
    bool ok = false;
    std::string command = std::string("openssl enc -d -a -A -nopad -") + (cbc ? "aes-128-cbc" : "aes-128-ecb") +
                          " -K " + hexOf(key) + " -in " + in;
    if (cbc) command += " -iv " + hexOf(std::string(reinterpret_cast<const char*>(IV_AES_CBC), 16));
    const std::string plain = runCommand(command, ok);
    unlink(in.c_str());
    EXPECT_TRUE(ok) << command;
    return plain;
}

TEST(DevSdkSecure, EncryptionInfoAndSchemeTable)
{
    tagENCRYPT_INFO info{};
    strcpy(info.pub, "N:C0FFEE,E:010001");
    strcpy(info.cipher[0], "aes");
    strcpy(info.cipher[1], "RPAC");
    strcpy(info.cipher[2], "RPAC");
    std::string modulus, exponent;
    unsigned ability = 99;
    CParseEncryptInfo parser;
    ASSERT_EQ(parser.ParseEncryptInfo(info, modulus, exponent, ability), 0);
    EXPECT_EQ(modulus, "C0FFEE");
    EXPECT_EQ(exponent, "010001");
    EXPECT_EQ(ability, 3u);
    for (const char* bad : {"N:1,E:2,X:3", "N1,E:2", "N:1"}) {
        strcpy(info.pub, bad);
        EXPECT_EQ(parser.ParseEncryptInfo(info, modulus, exponent, ability), -1) << bad;
    }
    struct Row {
        unsigned ability;
        ENCRYPT_TYPE type;
        PADDING_TYPE padding;
    };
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
        CAESEncryptDecrypt encrypter(0, s.ability);
        NET_ENCRYPT_INFO out;
        ASSERT_EQ(encrypter.EncryptData(plain, key.modulus, key.exponent, out), 0) << s.name;
        EXPECT_EQ(out.cipher, s.name);
        ASSERT_EQ(out.salt.size(), 256u);
        const std::string sessionText = opensslRsaDecrypt(hexToBytes(out.salt), s.rsaMode);
        EXPECT_EQ(sessionText, std::to_string(static_cast<int>(encrypter.getKey())));

        std::string expected = plain;
        expected.resize((plain.size() + 15) / 16 * 16, '\0');
        EXPECT_EQ(opensslAesDecrypt(out.content, sessionText, s.cbc), expected) << s.name;

        CAESEncryptDecrypt decrypter(encrypter.getKey(), s.ability);
        char* back = decrypter.DecryptData(out.content);
        ASSERT_NE(back, nullptr);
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
    EXPECT_EQ(a.content.size(), 24u);
    EXPECT_EQ(b.content.size(), 44u);
    NET_ENCRYPT_INFO empty;
    ASSERT_EQ(first.EncryptData("", key.modulus, key.exponent, empty), 0);
    EXPECT_EQ(empty.content, "");

    CAESEncryptDecrypt unchanged(1234, 1);
    NET_ENCRYPT_INFO untouched{"s", "c", "x"};
    EXPECT_EQ(unchanged.EncryptData("p", key.modulus, "", untouched), -1);
    EXPECT_EQ(unchanged.getKey(), 1234u);
    EXPECT_EQ(untouched.content, "x");
    EXPECT_EQ(unchanged.EncryptData("p", "not hex", key.exponent, untouched), -1);

    std::vector<char> out;
    EXPECT_FALSE(unchanged.DecryptData("", out));
    EXPECT_FALSE(unchanged.DecryptData("QUJD", out)); // three bytes: not a whole block
    EXPECT_EQ(unchanged.DecryptData(std::string("!!!!")), nullptr);
}

TEST(DevSdkSecure, RsaPiecesRoundTripAndMatchOpenssl)
{
    const DeviceKey& key = deviceKey();
    ASSERT_FALSE(key.privateExponent.empty());
    const std::string text(300, 'q'); // three PKCS#1 pieces of at most 117 bytes
    for (PADDING_TYPE padding : {PADDING_PKCS1_V15, PADDING_OAEP_SHA1}) {
        RSAInterface rsa(key.modulus, key.privateExponent, key.exponent, padding);
        const std::string cipher = rsa.RSAEncryptString(text);
        ASSERT_EQ(cipher.size() % 256, 0u);
        EXPECT_EQ(cipher, [&] {
            std::string upper = cipher;
            for (char& c : upper) c = static_cast<char>(toupper(c));
            return upper;
        }());
        EXPECT_EQ(rsa.RSADecryptString(cipher), text);
        EXPECT_EQ(opensslRsaDecrypt(hexToBytes(cipher.substr(0, 256)), padding == PADDING_OAEP_SHA1 ? "oaep" : "pkcs1"),
                  text.substr(0, padding == PADDING_OAEP_SHA1 ? 86 : 117));
        EXPECT_EQ(rsa.RSAEncryptString(""), "");
    }
    RSAInterface fresh(1024, PADDING_OAEP_SHA1);
    EXPECT_EQ(fresh.RSADecryptString(fresh.RSAEncryptString("fresh key")), "fresh key");
}

} // namespace

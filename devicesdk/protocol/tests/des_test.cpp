// The login cipher: its own bit conventions, single and triple forms, padding
// and round trips; checked against openssl to show it is not stock DES.

#include <gtest/gtest.h>

#include <string>

#include "OpensslTool.h"
#include "qxdvr/Des.h"

namespace {

std::string encrypt(std::string plain, const std::string& key)
{
    std::string out(plain.size() + 8, '\0');
    int outLen = 0;
    EXPECT_TRUE(DesEncrypt(&out[0], &plain[0], static_cast<int>(plain.size()), key.data(),
                           static_cast<int>(key.size()), &outLen));
    out.resize(static_cast<size_t>(outLen));
    return out;
}

std::string decrypt(std::string cipher, const std::string& key)
{
    std::string out(cipher.size(), '\0');
    EXPECT_EQ(1, DesDecrypt(&out[0], &cipher[0], static_cast<int>(cipher.size()), key.data(),
                            static_cast<int>(key.size())));
    return out;
}

std::string toHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

TEST(DevSdkDes, RoundTripsAndPadsToWholeBlocks)
{
    for (const std::string& key : {std::string("k"), std::string("8bytekey"), std::string("ninebytes"),
                                  std::string("a sixteen b key!"), std::string("longer than sixteen bytes")}) {
        const std::string cipher = encrypt("admin", key);
        ASSERT_EQ(8u, cipher.size()) << key;
        EXPECT_NE(std::string("admin\0\0\0", 8), cipher) << key;
        EXPECT_EQ(std::string("admin\0\0\0", 8), decrypt(cipher, key)) << key;
        const std::string longer = "a password of 23 bytes!";
        EXPECT_EQ(longer + '\0', decrypt(encrypt(longer, key), key)) << key;
    }
}

TEST(DevSdkDes, BlocksAreIndependentAndWorkInPlace)
{
    const std::string key = "LoginKey";
    const std::string twice = encrypt("blockABCblockABC", key);
    EXPECT_EQ(twice.substr(0, 8), twice.substr(8, 8));
    std::string buffer = "blockABC";
    int outLen = 0;
    ASSERT_TRUE(DesEncrypt(&buffer[0], &buffer[0], 8, key.data(), 8, &outLen));
    EXPECT_EQ(twice.substr(0, 8), buffer);
}

// Bits 7 of every key byte are the dropped parity bits in the devices' bit
// order (stock DES drops bit 0).
TEST(DevSdkDes, KeyParityBitsAreTheHighBits)
{
    const std::string zero(8, '\0');
    const std::string highBits(8, '\x80');
    const std::string lowBits(8, '\x01');
    EXPECT_EQ(encrypt("plain", zero), encrypt("plain", highBits));
    EXPECT_NE(encrypt("plain", zero), encrypt("plain", lowBits));
}

TEST(DevSdkDes, TripleFormIsEncryptDecryptEncryptWithZeroFilledSecondKey)
{
    const std::string first = "firstkey";
    EXPECT_EQ(encrypt("credential", first), encrypt("credential", first + first));
    const std::string second("k2\0\0\0\0\0\0", 8);
    const std::string block = "ABCDEFGH";
    std::string manual = encrypt(block, first);
    manual = decrypt(manual, second);
    manual = encrypt(manual, first);
    EXPECT_EQ(manual, encrypt(block, first + "k2"));
    EXPECT_EQ(block, decrypt(encrypt(block, first + "k2"), first + "k2"));
}

TEST(DevSdkDes, RefusesBadArgumentsWithoutTouchingOutput)
{
    char in[8] = "abc";
    char out[8] = "keep";
    EXPECT_FALSE(DesEncrypt(out, in, 0, "key", 3, nullptr));
    EXPECT_FALSE(DesEncrypt(out, in, -1, "key", 3, nullptr));
    EXPECT_FALSE(DesEncrypt(nullptr, in, 3, "key", 3, nullptr));
    EXPECT_FALSE(DesEncrypt(out, nullptr, 3, "key", 3, nullptr));
    EXPECT_FALSE(DesEncrypt(out, in, 3, nullptr, 3, nullptr));
    EXPECT_EQ(0, DesDecrypt(out, in, 0, "key", 3));
    EXPECT_EQ(0, DesDecrypt(out, in, 3, nullptr, 3));
    EXPECT_STREQ("keep", out);
}

TEST(DevSdkDes, DiffersFromStockDes)
{
    const std::string key = "LoginKey";
    const std::string block = "ABCDEFGH";
    const std::string file = devsdktest::writeTempFile(block);
    bool ok = false;
    std::string stock = devsdktest::runCommand(
        "openssl enc -des-ecb -nopad -provider legacy -provider default -K " + toHex(key) + " -in " + file, ok);
    ASSERT_TRUE(ok) << "openssl with the legacy provider is needed";
    ASSERT_EQ(8u, stock.size());
    EXPECT_NE(stock, encrypt(block, key));
}

} // namespace

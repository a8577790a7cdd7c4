// Signing helpers: RFC 2202 HMAC-SHA1 vectors, MD5 and SHA-1 against openssl.
#include "CSignHelper.h"
#include "cloud/CloudStandIn.h"

#include <QSet>

#include <cctype>
#include <climits>

#include <gtest/gtest.h>

namespace {

using cloudtest::runCommand;

// The RFC lists its digests in hex while the helper returns Base64, so the expected bytes are
// re-encoded before they are compared.
QString b64(const char* hex) { return QString::fromLatin1(QByteArray::fromHex(hex).toBase64()); }

TEST(SignHelperTest, HmacSha1MatchesRfc2202) {
    // 80 bytes exceed SHA-1's 64-byte block, so HMAC must hash this key first; the 20-byte key is
    // used as it is.
    const std::string k3(20, '\xaa'), k6(80, '\xaa');
    std::string k4;
    // Builds the bytes 0x01 to 0x19. Keys and texts are passed through c_str(), so a zero byte in
    // one would cut it short.
    for (char c = 1; c <= 25; ++c)
        k4 += c;
    const struct {
        std::string key, data;
        const char* hex;
    } vectors[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {k3, std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {k4, std::string(50, '\xcd'), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {std::string(20, '\x0c'), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {k6, "Test Using Larger Than Block-Size Key - Hash Key First", "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {k6, "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    // The helper takes the text first and the key second, the reverse of the order in the table.
    for (const auto& v : vectors)
        EXPECT_EQ(CSignHelper::GetInstance()->HmacSha1Base64(v.data.c_str(), v.key.c_str()), b64(v.hex)) << v.hex;
    // Empty key and empty text: the RFC 2104 results, as openssl gives them.
    EXPECT_EQ(CSignHelper::GetInstance()->HmacSha1Base64("", ""),
              QString::fromStdString(runCommand("printf '' | openssl dgst -sha1 -hmac '' -binary | base64 | tr -d '\\n'")));
    // A null key yields an empty string, unlike the empty key above, which yields a real MAC.
    EXPECT_EQ(CSignHelper::GetInstance()->HmacSha1Base64("abc", nullptr), "");
}

TEST(SignHelperTest, DigestsMatchOpenssl) {
    CSignHelper* sign = CSignHelper::GetInstance();
    for (const char* text : {"", "transformInformation", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"}) {
        SCOPED_TRACE(text);
        // The text stands in single quotes for the shell, so a text added to the list must not
        // contain an apostrophe.
        const std::string quoted = "printf '%s' '" + std::string(text) + "'";
        EXPECT_EQ(sign->Md5HexUpper(text).toStdString(),
                  runCommand(quoted + " | openssl dgst -md5 -r | cut -c1-32 | tr a-f A-F | tr -d '\\n'"));
        EXPECT_EQ(sign->Sha1Base64(text).toStdString(),
                  runCommand(quoted + " | openssl dgst -sha1 -binary | base64 | tr -d '\\n'"));
    }
    EXPECT_EQ(sign->Sha1Base64(""), "2jmj7l5rSw0yVb/vlWAYkK/YBwk=");  // the real digest of nothing
    // The joined text has 300 characters and the expected digest covers the first 255: all of a
    // and b, then 55 of c.
    const std::string a(100, 'a'), b(100, 'b'), c(100, 'c');
    EXPECT_EQ(sign->Sha1Base64Concat(a.c_str(), b.c_str(), c.c_str()),
              sign->Sha1Base64((a + b + c).substr(0, 255).c_str()));
    // One null part empties the whole result; the other two are not hashed without it.
    EXPECT_EQ(sign->Sha1Base64Concat("n", nullptr, "p"), "");
    EXPECT_EQ(sign->Md5HexUpper(nullptr), "");
}

TEST(SignHelperTest, NoncesComeFromTheAlphabetAndDoNotRepeat) {
    CSignHelper* sign = CSignHelper::GetInstance();
    EXPECT_EQ(sign->CreateNonce(0), "");
    EXPECT_EQ(sign->CreateNonce(-3), "");
    // Past the longest nonce a page can use: empty, not gigabytes.
    EXPECT_EQ(sign->CreateNonce(CSignHelper::kLongestNonce).size(), CSignHelper::kLongestNonce);
    EXPECT_EQ(sign->CreateNonce(CSignHelper::kLongestNonce + 1), "");
    EXPECT_EQ(sign->CreateNonce(INT_MAX), "");
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString nonce = sign->CreateNonce(8);
        ASSERT_EQ(nonce.size(), 8);
        // The range check comes first because std::isalnum is undefined for values beyond unsigned
        // char, and a QChar can hold such values.
        for (QChar ch : nonce)
            EXPECT_TRUE(ch.unicode() < 128 && std::isalnum(ch.unicode())) << nonce.toStdString();
        seen.insert(nonce);
    }
    // The set drops duplicates, so a single repeated nonce would leave 199.
    EXPECT_EQ(seen.size(), 200);
}

}  // namespace

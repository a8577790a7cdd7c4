/*
 * Holds the stream parser's checksums and AES class to hand-worked values, zlib and OpenSSL.
 * Inputs come from seeded patterns, so each run sees the same bytes. In the AES tests a key is set
 * first; the length argument goes in as the output buffer's size and comes back as the bytes
 * written, so it is set again before each call.
 */
#include "QxavBuilder.h"
#include "SPAes.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace Velkor::StreamParser;
using namespace ParserTest;

TEST(Verify, ChecksumsAgainstReferences)
{
    const unsigned char abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(CSPVerify::GetCRC32(abc, 3), 0x352441C2u);
    const Bytes data = Pattern(1000, 3);
    EXPECT_EQ(CSPVerify::GetCRC32(data.data(), 1000), crc32(0L, data.data(), 1000));
    EXPECT_EQ(CSPVerify::GetCRC32(data.data(), 0), 0u);

    // The fifth byte lies past the last full 32-bit word and still counts: 1 + 2 = 3.
    const unsigned char five[] = {1, 0, 0, 0, 2};
    EXPECT_EQ(CSPVerify::GetSum32(five, 5), 3u);
    // A lone byte gives 0, not 0x41, while three bytes fold to 1 ^ 2 ^ 4 = 7.
    const unsigned char single[] = {0x41};
    EXPECT_EQ(CSPVerify::GetXor32(single, 1), 0u);
    const unsigned char three[] = {1, 2, 4};
    EXPECT_EQ(CSPVerify::GetXor32(three, 3), 7u);
    // The sum wraps at eight bits: 0xFF + 0x02 = 0x101, which leaves 1.
    const unsigned char bytes[] = {0xFF, 0x02};
    EXPECT_EQ(CSPVerify::GetSum8(bytes, 2), 1);
}

TEST(Aes, MatchesOpensslForEveryKeySize)
{
    for (size_t keySize : {16u, 24u, 32u}) {
        SCOPED_TRACE(keySize);
        const Bytes key = Pattern(keySize, 7);
        const Bytes plain = Pattern(64, 8);
        const Bytes reference = OpensslEncrypt(key, plain);
        CSPAes aes;
        ASSERT_TRUE(aes.SetKey(key.data(), static_cast<unsigned>(key.size())));
        Bytes out(64);
        unsigned int outLength = 64;
        ASSERT_TRUE(aes.Encrypt(plain.data(), 64, out.data(), outLength));
        EXPECT_EQ(out, reference);
        Bytes back(64);
        outLength = 64;
        // Decrypting OpenSSL's output instead of our own keeps matching mistakes in both
        // directions from cancelling out.
        ASSERT_TRUE(aes.Decrypt(reference.data(), 64, back.data(), outLength));
        EXPECT_EQ(back, plain);
    }
}

TEST(Aes, KeyRulesAndPartialBlocks)
{
    CSPAes aes;
    const Bytes key = Pattern(16, 1);
    EXPECT_FALSE(aes.HaveKey());
    ASSERT_TRUE(aes.SetKey(key.data(), 16));
    EXPECT_FALSE(aes.SetKey(key.data(), 15)); // odd length: refused, old key kept
    EXPECT_TRUE(aes.HaveKey());
    EXPECT_FALSE(aes.SetKey(nullptr, 16));
    EXPECT_TRUE(aes.HaveKey());
    EXPECT_FALSE(aes.SetKey(key.data(), 8));  // passes the first test: key removed
    EXPECT_FALSE(aes.HaveKey());

    ASSERT_TRUE(aes.SetKey(key.data(), 16));
    Bytes src = Pattern(20, 2);
    // The 0xEE fill shows whether anything is written past the one whole block in 20 bytes.
    Bytes dst(20, 0xEE);
    unsigned int n = 20;
    ASSERT_TRUE(aes.Decrypt(src.data(), 20, dst.data(), n));
    EXPECT_EQ(n, 16u);
    EXPECT_EQ(dst[16], 0xEE);
    n = 20;
    // Under 16 bytes, decryption succeeds with no output, but encryption fails.
    EXPECT_TRUE(aes.Decrypt(src.data(), 10, dst.data(), n));
    EXPECT_EQ(n, 0u);
    n = 20;
    EXPECT_FALSE(aes.Encrypt(src.data(), 10, dst.data(), n));
}

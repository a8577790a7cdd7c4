/*
 * Checks the MD5 and SHA-1 classes against published test vectors, against the output of the
 * openssl command line tool, and against their own rules for finishing, restarting and output
 * size. The helpers feed a message to a fresh digest object in pieces of a chosen size and return
 * its hex text, so the tests can compare whole messages with the same messages cut up. The two hex
 * calls differ: MD5 writes 32 characters without a terminator, while SHA-1 takes the buffer size
 * and adds a terminator when there is room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ToolOutput.h"
#include "Utils/Md5.h"
#include "Utils/Sha1.h"

using Velkor::Utils::CMd5;
using Velkor::Utils::CSha1;

namespace {

const unsigned char* bytesOf(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The last piece is cut to what is left: 64 bytes in pieces of 13 give four updates of 13 and one
// of 12. The piece size must not be zero, or the loop would not advance. Empty input makes no
// update at all, so its digest comes from an untouched object.
std::string md5Hex(const unsigned char* data, size_t size, size_t piece)
{
    CMd5 md5;
    for (size_t done = 0; done < size; done += piece)
        md5.update(data + done, std::min(piece, size - done));
    // hex() writes no terminator here, so the string has to be built with an explicit length.
    char text[32];
    md5.hex(text);
    return std::string(text, sizeof text);
}

std::string sha1Hex(const unsigned char* data, size_t size, size_t piece)
{
    CSha1 sha1;
    for (size_t done = 0; done < size; done += piece)
        sha1.update(data + done, std::min(piece, size - done));
    // Forty digits and a terminator, which lets the array be returned as a C string.
    char text[41];
    sha1.hex(text, sizeof text);
    return text;
}

std::string md5Hex(const std::string& text)
{
    // A piece one longer than the message passes it in a single update, and is still non-zero when
    // the message is empty.
    return md5Hex(bytesOf(text), text.size(), text.size() + 1);
}

std::string sha1Hex(const std::string& text)
{
    return sha1Hex(bytesOf(text), text.size(), text.size() + 1);
}

} // namespace

TEST(DigestTest, Md5MatchesRfc1321Vectors)
{
    const struct {
        const char* message;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(md5Hex(c.message), c.digest) << '"' << c.message << '"';
}

TEST(DigestTest, Sha1MatchesFips180Vectors)
{
    // A million bytes are exactly 15625 blocks of 64, so the padding gets a block of its own.
    const std::string millionA(1000000, 'a');
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {millionA, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sha1Hex(c.message), c.digest) << c.message.size() << " bytes";
        // The same message fed in uneven pieces.
        EXPECT_EQ(sha1Hex(bytesOf(c.message), c.message.size(), 7), c.digest);
    }
}

// Sizes around the 64-byte block and its 56-byte padding limit, and one large
// input, each fed in uneven pieces and compared with the openssl tool.
TEST(DigestTest, MatchOpensslToolOnGeneratedData)
{
    // 55 bytes leave just enough room in one block for the padding byte and the 8-byte length (55
    // + 1 + 8 = 64), while 56 need a second block. 119 and 120 repeat that limit one block later.
    const size_t sizes[] = {1, 55, 56, 63, 64, 65, 119, 120, 4097, 1000003};
    for (size_t size : sizes) {
        const auto data = base_test::generatedBytes(size, static_cast<unsigned>(size));
        base_test::TempFile file(data);
        // Without a file name openssl would read standard input instead, so an empty path ends the
        // test here.
        ASSERT_FALSE(file.path().empty());
        // With -r the tool prints the digest first and the file name after it, so the leading 32
        // or 40 characters are the digest.
        const std::string md5Tool = base_test::toolOutput("openssl dgst -md5 -r " + file.path());
        const std::string sha1Tool = base_test::toolOutput("openssl dgst -sha1 -r " + file.path());
        ASSERT_GE(md5Tool.size(), 32u);
        ASSERT_GE(sha1Tool.size(), 40u);
        // 13 runs across block boundaries, 64 matches them, and the full size makes a single
        // update.
        for (size_t piece : {size_t(13), size_t(64), size}) {
            EXPECT_EQ(md5Hex(data.data(), size, piece), md5Tool.substr(0, 32)) << size << '/' << piece;
            EXPECT_EQ(sha1Hex(data.data(), size, piece), sha1Tool.substr(0, 40)) << size << '/' << piece;
        }
    }
}

TEST(DigestTest, HexWritesOnlyTheDigestCharacters)
{
    CMd5 md5;
    md5.update(bytesOf("abc"), 3);
    char md5Text[33];
    // The filler shows which characters hex() touched: the one behind the digest must still be 'x'
    // afterwards.
    std::memset(md5Text, 'x', sizeof md5Text);
    md5.hex(md5Text);
    EXPECT_EQ(std::string(md5Text, 32), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Text[32], 'x');

    CSha1 sha1;
    sha1.update(bytesOf("abc"), 3);
    char sha1Text[41];
    std::memset(sha1Text, 'x', sizeof sha1Text);
    // With room for exactly 40 characters the digits are written without a terminator; the call
    // with 41 below adds it.
    sha1.hex(sha1Text, 40);
    EXPECT_EQ(std::string(sha1Text, 40), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Text[40], 'x');
    sha1.hex(sha1Text, 41);
    EXPECT_STREQ(sha1Text, "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(DigestTest, FinishedDigestRepeatsUntilNewDataStartsOver)
{
    CMd5 md5;
    md5.update(bytesOf("ab"), 2);
    unsigned char first[16], again[16];
    md5.final(first);
    md5.final(again);
    EXPECT_EQ(0, std::memcmp(first, again, 16));
    char text[32];
    md5.hex(text);
    EXPECT_EQ(std::string(text, 32), md5Hex("ab"));
    // Ignored updates neither add data nor restart the finished digest.
    md5.update(nullptr, 5);
    md5.update(bytesOf("c"), 0);
    md5.hex(text);
    EXPECT_EQ(std::string(text, 32), md5Hex("ab"));
    md5.update(bytesOf("c"), 1);
    md5.hex(text);
    // The first byte after a finished digest begins a new message, so the result is that of "c"
    // and not of "abc".
    EXPECT_EQ(std::string(text, 32), md5Hex("c"));

    CSha1 sha1;
    sha1.update(bytesOf("ab"), 2);
    char sha1Text[41];
    sha1.hex(sha1Text, sizeof sha1Text);
    sha1.update(bytesOf("c"), 1);
    sha1.hex(sha1Text, sizeof sha1Text);
    EXPECT_STREQ(sha1Text, sha1Hex("c").c_str());

    // init() drops data not yet finished.
    CMd5 restarted;
    restarted.update(bytesOf("xyz"), 3);
    restarted.init();
    restarted.update(bytesOf("abc"), 3);
    restarted.hex(text);
    EXPECT_EQ(std::string(text, 32), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DigestDeathTest, BrokenPreconditionsEndTheProcess)
{
    // A death test runs its statement in a child process, so the objects here stay as they are.
    // The lengths 19 and 39 are each one short of what the call needs.
    CMd5 md5;
    EXPECT_DEATH(md5.final(nullptr), "digest != NULL");
    CSha1 sha1;
    unsigned char digest[20];
    EXPECT_DEATH(sha1.final(digest, 19), "hash != NULL && len >= Sha1HashSize");
    char text[40];
    EXPECT_DEATH(sha1.hex(text, 39), "str != NULL && len >= Sha1HexLength");
}

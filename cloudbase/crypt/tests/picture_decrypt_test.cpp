// A JPEG made by ffmpeg, wrapped as a protected frame whose region the
// openssl tool enciphered under the double-digest key, decrypts to itself.
#include <gtest/gtest.h>

#include "CryptTestSupport.h"
#include "KQCommon/PicDecrypter.h"

using namespace Velkor::KQCommon;
using ParserTest::Bytes;

namespace {

const std::string kKeyText = "picture-key-text";

// An empty result means no picture could be made; both tests assert on the size first, so they
// stop there instead of comparing empty buffers.
Bytes jpeg() {
    const std::string path = MediaTools::MakeOnce(
        MediaTools::FixtureDir("cloudcrypt") + "/picture.jpg",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240 -frames:v 1 -f mjpeg {out}"));
    return path.empty() ? Bytes() : MediaTools::ReadFile(path);
}

// `outLen` goes in as the room in `out` and comes back as the number of bytes written. The size of
// `out` itself is not passed on, so a caller must keep `outLen` within it.
int decrypt(const Bytes& frame, const char* key, std::vector<char>& out, int& outLen) {
    return WinDecryptComponent::getInstance()->decryptPic(reinterpret_cast<const char*>(frame.data()),
                                                          static_cast<int>(frame.size()), key, out.data(), outLen);
}

}  // namespace

TEST(PictureDecryption, JpegComesBack) {
    const Bytes picture = jpeg();
    ASSERT_GT(picture.size(), 1000u) << "ffmpeg gave no JPEG";
    // The frame is enciphered under this derived key, while `decrypt` gets the plain key text, so
    // the match also proves that the decrypter derives the same key.
    const std::string key = crypttest::pythonDoubleDigestKey(kKeyText);
    // The region covers bytes 100 to 611 (100 + 512 = 612), which the size check above keeps
    // inside the picture, with clear bytes on both sides.
    const Bytes frame = crypttest::protectedFrame(picture, key, 100, 512);
    std::vector<char> out(picture.size() + 16);
    int outLen = static_cast<int>(out.size());
    ASSERT_EQ(decrypt(frame, kKeyText.c_str(), out, outLen), 0);
    // Comparing whole vectors checks the length too: an `outLen` left at the capacity would fail
    // by 16 bytes.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + outLen), picture);
}

TEST(PictureDecryption, ResultCodes) {
    const Bytes picture = jpeg();
    ASSERT_GT(picture.size(), 1000u) << "ffmpeg gave no JPEG";
    const std::string key = crypttest::pythonDoubleDigestKey(kKeyText);
    const Bytes frame = crypttest::protectedFrame(picture, key, 0, 64);
    ParserTest::QxavFrame plainFrame;
    plainFrame.body = picture;
    ParserTest::QxavFrame otherType;
    otherType.heads = ParserTest::HeadCipher(2, 0, 16);
    otherType.body = picture;
    ParserTest::QxavFrame beyond;
    // Starting at 16 and as long as the whole body, the region ends 16 bytes past it.
    beyond.heads = ParserTest::HeadCipher(0, 16, uint32_t(picture.size()));
    beyond.body = picture;
    const Bytes needRoom = frame;
    const int room = static_cast<int>(picture.size()) + 16;
    const struct {
        const char* name;
        Bytes data;
        const char* key;
        int capacity;
        int result;
    } cases[] = {
        {"a plain picture is no frame", picture, kKeyText.c_str(), room, 1},
        {"no encryption head", ParserTest::BuildFrame(plainFrame), kKeyText.c_str(), room, 3},
        {"no key", frame, nullptr, room, 2},
        {"wrong key", frame, "another camera", room, 2},
        {"not AES", ParserTest::BuildFrame(otherType), kKeyText.c_str(), room, 4},
        {"room of body + 16", needRoom, kKeyText.c_str(), room, 0},
        {"one byte less", needRoom, kKeyText.c_str(), room - 1, 5},
        {"region beyond the body", ParserTest::BuildFrame(beyond), kKeyText.c_str(), room, 99},
    };
    for (const auto& c : cases) {
        // The buffer has the full `room` even where the case claims one byte less, so only the
        // stated capacity differs; the fill byte makes a stray write visible.
        std::vector<char> out(static_cast<size_t>(room), '\x5a');
        int outLen = c.capacity;
        EXPECT_EQ(decrypt(c.data, c.key, out, outLen), c.result) << c.name;
        if (c.result != 0) {
            EXPECT_EQ(outLen, c.capacity) << c.name;
            EXPECT_EQ(out, std::vector<char>(static_cast<size_t>(room), '\x5a')) << c.name << ": nothing written";
        }
    }
    std::vector<char> out(16);
    int outLen = 16;
    EXPECT_EQ(WinDecryptComponent::getInstance()->decryptPic(nullptr, 40, "k", out.data(), outLen), 99);
    // The assignment empties `out` before the call, so the decrypter gets an empty vector's
    // pointer although `outLen` still claims room.
    EXPECT_EQ(decrypt(frame, kKeyText.c_str(), out = std::vector<char>(), outLen), 99);

    // An encrypted region of length 0 gives the body unchanged.
    const Bytes empty = crypttest::protectedFrame(picture, key, 10, 0);
    std::vector<char> whole(static_cast<size_t>(room));
    int wholeLen = room;
    ASSERT_EQ(decrypt(empty, kKeyText.c_str(), whole, wholeLen), 0);
    EXPECT_EQ(Bytes(whole.begin(), whole.begin() + wholeLen), picture);
}

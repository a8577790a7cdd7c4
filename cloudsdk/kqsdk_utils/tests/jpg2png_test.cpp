// jpg2Png against libjpeg's own decoder: every PNG must hold exactly the
// pixels that `djpeg` writes for the same JPEG (ImageMagick counts them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KQSDK/KQSDK_Utils.h"
#include "MediaTools.h"

namespace {

struct JpegCase {
    const char* name;
    const char* size;
    const char* cjpegOptions;
};

const JpegCase kCases[] = {
    {"baseline", "64x48", "-quality 85"},
    {"progressive", "96x64", "-progressive -quality 70"},
    {"grey", "40x30", "-grayscale"},
    {"odd-sized", "37x23", "-sample 2x2 -quality 90"},
    {"odd-progressive-444", "1x9", "-progressive -sample 1x1"},
};

// A JPEG made by cjpeg from ffmpeg's test picture, once per build.
std::string makeJpeg(const JpegCase& c) {
    const std::string dir = MediaTools::FixtureDir("kqsdk_utils");
    const std::string ppm = MediaTools::MakeOnce(dir + "/" + c.size + ".ppm",
        std::string("ffmpeg -loglevel error -f lavfi -i testsrc=size=") + c.size + " -frames 1 -y {out}");
    if (ppm.empty())
        return "";
    return MediaTools::MakeOnce(dir + "/" + c.name + ".jpg",
                                std::string("cjpeg ") + c.cjpegOptions + " " + MediaTools::Quote(ppm) + " > {out}");
}

std::vector<unsigned char> toPng(std::vector<unsigned char> jpeg, bool& ok) {
    int needed = 0;
    EXPECT_FALSE(KQSDK_Utils::jpg2Png(jpeg.data(), jpeg.size(), nullptr, needed));
    EXPECT_GT(needed, 0);
    std::vector<unsigned char> png(needed + 8, 0xEE);
    // One byte short: refused, and the exact size is reported again.
    int room = needed - 1;
    EXPECT_FALSE(KQSDK_Utils::jpg2Png(jpeg.data(), jpeg.size(), png.data(), room));
    EXPECT_EQ(needed, room);
    EXPECT_EQ(0xEE, png[0]);
    ok = KQSDK_Utils::jpg2Png(jpeg.data(), jpeg.size(), png.data(), room);
    EXPECT_EQ(needed, room);
    png.resize(room);
    return png;
}

}  // namespace

TEST(Jpg2Png, PixelsEqualDjpegForEveryKindOfJpeg) {
    const std::string dir = MediaTools::FixtureDir("kqsdk_utils");
    for (const JpegCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string jpegPath = makeJpeg(c);
        ASSERT_FALSE(jpegPath.empty()) << "ffmpeg or cjpeg could not make the fixture";
        bool ok = false;
        const auto png = toPng(MediaTools::ReadFile(jpegPath), ok);
        ASSERT_TRUE(ok);
        const std::string pngPath = dir + "/" + c.name + "." + std::to_string(getpid()) + ".png";
        const std::string pnmPath = dir + "/" + c.name + "." + std::to_string(getpid()) + ".pnm";
        MediaTools::WriteFile(pngPath, png.data(), png.size());
        ASSERT_EQ(0, std::system(("djpeg -pnm " + MediaTools::Quote(jpegPath) + " > " + MediaTools::Quote(pnmPath))
                                     .c_str()));
        const std::string identify = MediaTools::RunOutput("identify -format '%wx%h %[channels]' " +
                                                           MediaTools::Quote(pngPath));
        EXPECT_EQ(0u, identify.rfind(c.size, 0)) << identify;
        if (std::string(c.name) == "grey") {
            EXPECT_NE(std::string::npos, identify.find("gray")) << identify;
        }
        const std::string differing = MediaTools::RunOutput("compare -metric AE " + MediaTools::Quote(pngPath) + " " +
                                                            MediaTools::Quote(pnmPath) + " null: 2>&1");
        EXPECT_EQ("0", differing);
        std::remove(pngPath.c_str());
        std::remove(pnmPath.c_str());
    }
}

TEST(Jpg2Png, InputThatIsNoJpegIsRefused) {
    JpegCase baseline = kCases[0];
    const std::string jpegPath = makeJpeg(baseline);
    ASSERT_FALSE(jpegPath.empty());
    const auto jpeg = MediaTools::ReadFile(jpegPath);
    std::vector<unsigned char> png(1 << 16);
    const std::vector<std::vector<unsigned char>> broken = {
        {},                                               // nothing
        {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0},       // another format
        std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + 20),  // the header cut short
        {0xFF, 0xD8, 0xFF, 0xD9},                         // start and end, no picture
    };
    for (auto bytes : broken) {
        int room = static_cast<int>(png.size());
        EXPECT_FALSE(KQSDK_Utils::jpg2Png(bytes.data(), bytes.size(), png.data(), room));
        EXPECT_EQ(static_cast<int>(png.size()), room);
    }
    int room = static_cast<int>(png.size());
    EXPECT_FALSE(KQSDK_Utils::jpg2Png(nullptr, 100, png.data(), room));
}

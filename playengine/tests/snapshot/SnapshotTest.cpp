// Snapshots and picture files: every file is read back by ImageMagick and
// compared with ffmpeg's rendering of the same picture.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "../filesource/FileSourceTestSupport.h"
#include "play/ImageConvert.h"
#include "play/PlaySnapshotApi.h"

using namespace filetest;

namespace {

std::string Dir() { return videotest::BinaryDir() + "/snapshot"; }

long FileSize(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// "WIDTHxHEIGHT FORMAT" as identify reads the file; empty when it refuses it.
std::string Identify(const std::string& path)
{
    std::string out = videotest::RunCommand("identify -format '%wx%h %m' '" + path + "' 2>/dev/null");
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// The JPEG encoder widens luma to full range and keeps chroma as it is, so
// its colours come out a little pale: JPEG files are compared on their
// luminance, BMP files in full colour.
double Psnr(std::string a, std::string b, bool luminance = false)
{
    // Tests side by side compare against the same reference: each makes its
    // own grey copies, so none reads another's half-written one.
    std::vector<std::string> greys;
    if (luminance) {
        for (std::string* path : {&a, &b}) {
            greys.push_back(*path + "." + std::to_string(getpid()) + ".gray.png");
            videotest::RunCommand("convert '" + *path + "' -colorspace Gray '" + greys.back() + "'");
            *path = greys.back();
        }
    }
    // compare prints the figure on standard error and exits 1 when the
    // pictures differ at all.
    const std::string out =
        videotest::RunCommand("compare -metric PSNR '" + a + "' '" + b + "' null: 2>&1 >/dev/null; true");
    for (const std::string& grey : greys)
        std::remove(grey.c_str());
    if (out.find("inf") != std::string::npos) return 1000;
    return std::atof(out.c_str());
}

// The last picture of the QXAV file as ffmpeg renders it.
std::string ReferencePicture(const std::string& es, int frame, const std::string& name, const std::string& size = "",
                             const std::string& format = "")
{
    const std::string png = Dir() + "/" + name + ".png";
    const std::string scale = (size.empty() ? "" : ",scale=" + size + ":flags=bicubic") +
                              (format.empty() ? "" : ",format=" + format);
    // Tests running side by side make the same picture: each writes its own
    // file and renames it, so a reader never sees a half-written one.
    const std::string own = Dir() + "/" + name + "." + std::to_string(getpid()) + ".png";
    videotest::RunCommand("ffmpeg -nostdin -loglevel error -y -f h264 -i '" + es + "' -vf 'select=eq(n\\," +
                          std::to_string(frame) + ")" + scale + "' -frames:v 1 '" + own + "'");
    std::rename(own.c_str(), png.c_str());
    return png;
}

// A port that has played the whole QXAV file: its last shown picture is the
// file's last frame.
class PlayedPort : public ::testing::Test {
protected:
    static constexpr int kFrames = 30;
    void SetUp() override
    {
        mkdir(Dir().c_str(), 0755);
        path = MakeKav("snapshot", kFrames, 10);
        es = videotest::BinaryDir() + "/video_fixture_snapshot.264";
        port = OpenFilePort(path, events);
        ASSERT_GE(port, 0);
        ASSERT_EQ(PLAY_SetDisplayCallBack(port, &OnDisplay, &events), 1);
        ASSERT_EQ(PLAY_Play(port, nullptr), 1);
        ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds >= 1; }, 60));
        // Without a window the port plays at full speed and may leave pictures
        // out: the reference is the picture it showed last.
        const std::vector<std::string> md5 = videotest::FrameMd5(es);
        std::string shown;
        {
            std::lock_guard<std::mutex> guard(events.displayLock);
            ASSERT_FALSE(events.displayed.empty());
            shown = events.displayed.back();
        }
        shownFrame = static_cast<int>(std::find(md5.begin(), md5.end(), shown) - md5.begin());
        ASSERT_LT(shownFrame, kFrames);
        reference = ReferencePicture(es, shownFrame, "last" + std::to_string(shownFrame));
        ASSERT_EQ(Identify(reference), "352x288 PNG");
    }
    void TearDown() override
    {
        if (port < 0) return;
        PLAY_Stop(port);
        PLAY_CloseFile(port);
        PLAY_ReleasePort(port);
    }
    FileEvents events;
    std::string path, es, reference;
    int port = -1;
    int shownFrame = -1;
};

TEST_F(PlayedPort, FilesOfEveryFormatMatchFfmpegsPicture)
{
    struct Case {
        int format;
        const char* kind;
        double minPsnr;
        long size;  // -1: any
    };
    const Case cases[] = {
        {0, "BMP", 35, 352 * 288 * 4 + 54}, {6, "BMP", 35, 352 * 288 * 3 + 54}, {9, "BMP", 35, 352 * 288 * 4 + 54},
        {1, "JPEG", 34, -1},                {2, "JPEG", 31, -1},                {3, "JPEG", 30, -1},
        {4, "JPEG", 29, -1},                {5, "JPEG", 26, -1},
    };
    long lastJpegSize = 1L << 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string file = Dir() + "/deeper/dirs/format" + std::to_string(c.format) +
                                 (std::string(c.kind) == "BMP" ? ".bmp" : ".jpg");
        std::remove(file.c_str());
        ASSERT_EQ(PLAY_CatchPicEx(port, file.c_str(), c.format), 1);
        const bool jpeg = std::string(c.kind) == "JPEG";
        // identify names BMP files of this header "BMP3".
        EXPECT_EQ(Identify(file).substr(0, 8 + std::strlen(c.kind)), std::string("352x288 ") + c.kind);
        EXPECT_GE(Psnr(file, reference, jpeg), c.minPsnr);
        if (c.size >= 0) {
            EXPECT_EQ(FileSize(file), c.size);
        }
        if (jpeg) {
            EXPECT_GE(Psnr(file, reference), 20);
            // Lower quality, smaller file.
            EXPECT_LT(FileSize(file), lastJpegSize);
            lastJpegSize = FileSize(file);
        }
    }
    ASSERT_EQ(PLAY_CatchPic(port, (Dir() + "/plain.bmp").c_str()), 1);
    EXPECT_EQ(FileSize(Dir() + "/plain.bmp"), 352 * 288 * 4 + 54);
    // TIFF through the stand-in TIFF library beside the test program (it
    // writes the luma plane).
    const std::string tiff = Dir() + "/picture.tif";
    ASSERT_EQ(PLAY_CatchPicEx(port, tiff.c_str(), 7), 1);
    EXPECT_EQ(Identify(tiff), "352x288 TIFF");
    const std::string luma = ReferencePicture(es, shownFrame, "luma" + std::to_string(shownFrame), "", "gray");
    EXPECT_GE(Psnr(tiff, luma), 35);
}

TEST_F(PlayedPort, ResizedCaptureHasTheTargetSize)
{
    const std::string file = Dir() + "/resized.jpg";
    ASSERT_EQ(PLAY_CatchResizePic(port, file.c_str(), 176, 144, 1), 1);
    EXPECT_EQ(Identify(file), "176x144 JPEG");
    EXPECT_GE(Psnr(file, ReferencePicture(es, shownFrame, "small" + std::to_string(shownFrame), "176:144"), true), 26);
    ASSERT_EQ(PLAY_CatchResizePic(port, file.c_str(), 0, 0, 6), 1);
    EXPECT_EQ(Identify(file).substr(0, 11), "352x288 BMP");
}

TEST_F(PlayedPort, BufferCapturesNeedRoomForTheWholePicture)
{
    const unsigned int bmpSize = 352 * 288 * 4 + 54;
    std::vector<unsigned char> buffer(bmpSize);
    unsigned int out = 12345;
    EXPECT_EQ(PLAY_GetPicBMP(port, buffer.data(), bmpSize - 1, &out), 0);
    EXPECT_EQ(out, 12345u);
    ASSERT_EQ(PLAY_GetPicBMP(port, buffer.data(), bmpSize, &out), 1);
    EXPECT_EQ(out, bmpSize);
    EXPECT_EQ(std::memcmp(buffer.data(), "BM", 2), 0);
    ASSERT_EQ(PLAY_GetPicBMPEx(port, buffer.data(), bmpSize, &out, 0, 0, 1), 1);
    EXPECT_EQ(out, 352u * 288 * 3 + 54);
    // A size larger than the shown picture would read past it.
    EXPECT_EQ(PLAY_GetPicBMPEx(port, buffer.data(), bmpSize, &out, 704, 576, 1), 0);
    ASSERT_EQ(PLAY_GetPicJPEG(port, buffer.data(), bmpSize, &out, 80), 1);
    EXPECT_EQ(buffer[0], 0xFF);
    EXPECT_EQ(buffer[1], 0xD8);
    const std::string jpeg = Dir() + "/buffer.jpg";
    std::ofstream(jpeg, std::ios::binary).write(reinterpret_cast<char*>(buffer.data()), out);
    EXPECT_GE(Psnr(jpeg, reference, true), 31);
    ASSERT_EQ(PLAY_GetPicTIFF(port, buffer.data(), bmpSize, &out), 1);
    EXPECT_EQ(std::memcmp(buffer.data(), "II*", 3), 0);
    EXPECT_EQ(PLAY_GetPicTIFF(port, buffer.data(), 100, &out), 0);  // no room

    FRAME_DECODE_INFO planes;
    std::memset(&planes, 0xCD, sizeof planes);
    ASSERT_EQ(PLAY_GetLastYUVFrame(port, &planes), 1);
    EXPECT_EQ(planes.nFrameType, 0);
    EXPECT_EQ(planes.nWidth[0], 352);
    EXPECT_EQ(planes.nHeight[2], 144);
    EXPECT_EQ(PLAY_GetLastYUVFrame(port, nullptr), 0);
}

TEST_F(PlayedPort, AFailedWriteIsAFailedSnapshot)
{
    // The device takes the file but none of its bytes.
    EXPECT_EQ(PLAY_CatchPicEx(port, "/dev/full", 1), 0);
    EXPECT_EQ(PLAY_CatchPicEx(port, "/dev/full", 0), 0);
    // A directory where the file should be.
    EXPECT_EQ(PLAY_CatchPicEx(port, Dir().c_str(), 0), 0);
}

TEST(Snapshot, NothingShownNothingCaptured)
{
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    unsigned char buffer[64];
    unsigned int out = 0;
    EXPECT_EQ(PLAY_CatchPic(p, (Dir() + "/none.bmp").c_str()), 0);
    EXPECT_EQ(PLAY_GetPicBMP(p, buffer, sizeof buffer, &out), 0);
    EXPECT_EQ(PLAY_CatchPic(-1, "x.bmp"), 0);
    PLAY_ReleasePort(p);
}

// A raw picture of a width that is no multiple of 4, through the conversion
// functions, against ffmpeg's rendering of the same bytes.
TEST(ConvertFunctions, OddWidthPicturesKeepTheirRowsApart)
{
    mkdir(Dir().c_str(), 0755);
    const int w = 350, h = 200;
    const std::string raw = Dir() + "/odd.yuv";
    videotest::RunCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc=size=350x200 -frames:v 1 "
                          "-pix_fmt yuv420p -f rawvideo '" + raw + "'");
    std::vector<uint8_t> yuv = videotest::ReadFile(raw);
    ASSERT_EQ(yuv.size(), static_cast<size_t>(w * h * 3 / 2));
    const std::string png = Dir() + "/odd.png";
    videotest::RunCommand("ffmpeg -nostdin -loglevel error -y -f rawvideo -pix_fmt yuv420p -s 350x200 -i '" + raw +
                          "' '" + png + "'");
    char* data = reinterpret_cast<char*>(yuv.data());

    const std::string bmp24 = Dir() + "/odd24.bmp";
    ASSERT_EQ(PLAY_ConvertToBmpFile(data, static_cast<int>(yuv.size()), w, h, 3, bmp24.c_str()), 1);
    EXPECT_EQ(Identify(bmp24).substr(0, 11), "350x200 BMP");
    EXPECT_EQ(FileSize(bmp24), 54 + 1052 * h);  // rows padded to 4 bytes
    EXPECT_GE(Psnr(bmp24, png), 35);
    const std::string bmp32 = Dir() + "/odd32.bmp";
    ASSERT_EQ(PLAY_ConvertToBmpFileEx(data, static_cast<int>(yuv.size()), w, h, 3, bmp32.c_str(), 5), 1);
    EXPECT_EQ(FileSize(bmp32), 54 + 1400 * h);
    EXPECT_GE(Psnr(bmp32, png), 35);
    // Too few bytes for the picture named.
    EXPECT_EQ(PLAY_ConvertToBmpFile(data, w * h, w, h, 3, bmp24.c_str()), 0);

    // The JPEG layout 3 takes luma rows of 352 and chroma rows of 176 bytes.
    const std::vector<unsigned char> laid = [&] {
        std::vector<unsigned char> out(352 * h + 2 * 176 * (h / 2), 0);
        for (int y = 0; y < h; ++y) std::memcpy(&out[352 * y], &yuv[w * y], w);
        for (int plane = 0; plane < 2; ++plane)
            for (int y = 0; y < h / 2; ++y)
                std::memcpy(&out[352 * h + plane * 176 * (h / 2) + 176 * y], &yuv[w * h + plane * 175 * 100 + 175 * y],
                            175);
        return out;
    }();
    const std::string jpeg = Dir() + "/odd.jpg";
    ASSERT_EQ(PLAY_ConvertToJpegFile(reinterpret_cast<char*>(const_cast<unsigned char*>(laid.data())), w, h, 3, 100,
                                     jpeg.c_str()),
              1);
    EXPECT_EQ(Identify(jpeg), "350x200 JPEG");
    EXPECT_GE(Psnr(jpeg, png, true), 35);
    EXPECT_EQ(PLAY_ConvertToJpegFile(data, w, h, 10, 100, jpeg.c_str()), 0);  // no such layout
}

TEST(JpegEncoder, QuantisationFollowsQualityAndRowsEndInRestartMarkers)
{
    std::vector<unsigned char> yuv(352 * 288 * 3 / 2, 128);
    qxplay::CImageConvert encoder;
    ASSERT_EQ(encoder.Convert(yuv.data(), yuv.size(), 352, 288, 3, SF_IMAGE_JPEG, 50), 1);
    const unsigned char* jpeg = reinterpret_cast<unsigned char*>(encoder.GetImageBuffer());
    // Quality 50 writes the base tables: luminance starts 16, 11, 12.
    EXPECT_EQ(jpeg[6], 0);
    EXPECT_EQ(jpeg[7], 16);
    EXPECT_EQ(jpeg[8], 11);
    EXPECT_EQ(jpeg[9], 12);
    int restarts = 0;
    for (int i = 595; i + 1 < encoder.GetImageSize(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] >= 0xD0 && jpeg[i + 1] <= 0xD7) ++restarts;
    EXPECT_EQ(restarts, 17);
    ASSERT_EQ(encoder.Convert(yuv.data(), yuv.size(), 352, 288, 3, SF_IMAGE_JPEG, 75), 1);
    EXPECT_EQ(jpeg[7], 8);
    ASSERT_EQ(encoder.Convert(yuv.data(), yuv.size(), 352, 288, 3, SF_IMAGE_JPEG, 0), 1);
    EXPECT_EQ(jpeg[7], 255);
    EXPECT_EQ(encoder.Convert(yuv.data(), yuv.size(), 352, 288, 3, static_cast<__SF_IMAGE_TYPE>(4), 50), 0);
}

TEST(PictureAtTime, DeliversTheFirstPictureOfTheSecond)
{
    // 60 frames dated 12:00:00 + frame / 25 s: second 1 holds frames 25 to 49.
    const std::string path = MakeKav("timepicture", 60, 5);
    const std::vector<std::string> expected =
        videotest::FrameMd5(videotest::BinaryDir() + "/video_fixture_timepicture.264");
    ASSERT_EQ(expected.size(), 60u);
    struct Got {
        int calls = 0, port = -1, reserved = -1, width = 0;
        std::string md5;
    } got;
    auto callback = [](int port, char* data, int size, FRAME_INFO* info, void* user, int reserved) {
        auto* g = static_cast<Got*>(user);
        ++g->calls;
        g->port = port;
        g->reserved = reserved;
        g->width = info->nWidth;
        g->md5 = playtest::Md5Hex(data, static_cast<size_t>(size));
    };
    // The time as callers pass it: the year in full, the month from 1.
    auto at = [](int hour, int second) {
        tm t{};
        t.tm_year = 2024;
        t.tm_mon = 3;
        t.tm_mday = 1;
        t.tm_hour = hour;
        t.tm_sec = second;
        return t;
    };
    tm when = at(12, 1);
    ASSERT_EQ(PLAY_GetTimePicture(path.c_str(), &when, callback, &got), 1);
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(got.port, 600);
    EXPECT_EQ(got.reserved, 0);
    EXPECT_EQ(got.width, 352);
    // A picture of the second asked for: the seek lands on a key frame of it.
    const auto frame = std::find(expected.begin(), expected.end(), got.md5) - expected.begin();
    EXPECT_GE(frame, 25);
    EXPECT_LT(frame, 50);
    EXPECT_EQ(when.tm_year, 124);  // the caller's record now in the C library's form
    EXPECT_EQ(when.tm_mon, 2);

    tm later = at(13, 0);
    EXPECT_EQ(PLAY_GetTimePicture(path.c_str(), &later, callback, &got), 0);
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(PLAY_GetTimePicture((Dir() + "/missing.kav").c_str(), &later, callback, &got), 0);
}

}  // namespace

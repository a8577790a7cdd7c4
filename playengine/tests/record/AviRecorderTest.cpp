// The AVI recorder over the container writer: chunk reports, format changes
// and the MPEG-4 adapter's encoder reuse.
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "record/AVIRecorder.h"
#include "record/Mpeg4Encoder.h"

using namespace qxplay;
using namespace recordtest;

namespace {

// Two key-frame groups of made-up H.264 bytes; the second may change size.
std::vector<Bytes> Bodies()
{
    std::vector<Bytes> bodies;
    for (int i = 0; i < 6; ++i) bodies.emplace_back(100 + i * 13, static_cast<uint8_t>(i + 1));
    return bodies;
}

int Feed(CAVIRecorder& avi, std::vector<Bytes>& bodies, uint16_t secondWidth)
{
    int last = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const bool key = i % 3 == 0;
        __SF_FRAME_INFO f = Video(bodies[i], key, static_cast<int>(i + 1), i >= 3 ? secondWidth : 352, 288);
        last = avi.Write(&f, nullptr, nullptr);
        if (last < 0) return last;
    }
    return last;
}

}  // namespace

// Without a path nothing is stored, yet the listener sees every chunk at its
// file offset: laid out by those offsets they are the file written to disk.
TEST(AviRecorder, ChunksReachTheListenerWithTheirOffsets)
{
    const std::string dir = TestDir("avi_chunks");
    std::vector<Bytes> bodies = Bodies();
    struct Collect : RecordingListener {
        Bytes image;
        int OnRecordDataCallBack(unsigned char* d, int n, long long at) override
        {
            if (image.size() < static_cast<size_t>(at + n)) image.resize(static_cast<size_t>(at + n));
            std::copy(d, d + n, image.begin() + at);
            return RecordingListener::OnRecordDataCallBack(d, n, at);
        }
    } listener;
    {
        CAVIRecorder memory;
        ASSERT_EQ(memory.Open(nullptr, 0, 0, &listener), 1);
        EXPECT_GT(Feed(memory, bodies, 352), 0);
        memory.Close();
    }
    std::string path = dir + "/disk.avi";
    {
        CAVIRecorder disk;
        ASSERT_EQ(disk.Open(&path[0], 0, 0, nullptr), 1);
        Feed(disk, bodies, 352);
        disk.Close();
    }
    EXPECT_FALSE(listener.report.positions.empty());
    EXPECT_EQ(listener.image, ReadAll(path));
}

TEST(AviRecorder, ResolutionChangeAsksTheListener)
{
    const std::string dir = TestDir("avi_change");
    std::vector<Bytes> bodies = Bodies();
    {
        // Going on in the same file: asked at the change and at every later
        // key frame of the new size.
        RecordingListener listener;
        std::string path = dir + "/same.avi";
        CAVIRecorder avi;
        ASSERT_EQ(avi.Open(&path[0], 0, 0, &listener), 1);
        std::vector<Bytes> longer = bodies;
        longer.insert(longer.end(), bodies.begin(), bodies.begin() + 3);
        for (size_t i = 0; i < longer.size(); ++i) {
            __SF_FRAME_INFO f = Video(longer[i], i % 3 == 0, static_cast<int>(i + 1), i >= 3 ? 176 : 352, 144);
            EXPECT_GT(avi.Write(&f, nullptr, nullptr), 0);
        }
        EXPECT_EQ(listener.report.formatCalls, 2);
    }
    {
        // Answering 0 stops the recording.
        RecordingListener listener;
        listener.answer = 0;
        std::string path = dir + "/stop.avi";
        CAVIRecorder avi;
        ASSERT_EQ(avi.Open(&path[0], 0, 0, &listener), 1);
        EXPECT_EQ(Feed(avi, bodies, 176), -1);
        EXPECT_EQ(listener.report.formatCalls, 1);
        const Bytes file = ReadAll(path);
        ASSERT_GT(file.size(), 12u);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    }
    {
        // A new name with the reopen flag: the first file ends, the second
        // begins at the key frame of the new size.
        RecordingListener listener;
        listener.reopenPath = dir + "/second.avi";
        std::string path = dir + "/first.avi";
        CAVIRecorder avi;
        ASSERT_EQ(avi.Open(&path[0], 0, 0, &listener), 1);
        EXPECT_GT(Feed(avi, bodies, 176), 0);
        avi.Close();
        for (const std::string& name : {path, listener.reopenPath}) {
            const Bytes file = ReadAll(name);
            ASSERT_GT(file.size(), 12u) << name;
            EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 12), "AVI ") << name;
        }
    }
}

// The adapter opens one library encoder per picture geometry and sizes its
// output by the target, also for a target taller than the source.
TEST(Mpeg4Encoder, ReusesTheEncoderForOneGeometry)
{
    ASSERT_EQ(CMpeg4Encoder::LoadMpeg4EncLibrary(), 1) << "the stand-in encoder library is missing";
    CMpeg4Encoder encoder;
    Bytes picture(176 * 144 * 3 / 2, 128);
    Bytes wide(192 * 144 * 3 / 2, 128);
    MPEG4_INPUT_PARAM input{picture.data(), picture.data() + 176 * 144, picture.data() + 176 * 144 * 5 / 4};
    MPEG4_OUTPUT_PARAM output{nullptr, 0};
    MPEG4_OPEN_PARAM open{900000, 176, 144, 176, 352, 576, 25, 25, 25, 20};
    ASSERT_EQ(encoder.Encode(&open, &input, &output), 0);
    EXPECT_GT(output.nLength, 0);
    ASSERT_EQ(encoder.Encode(&open, &input, &output), 0);
    EXPECT_EQ(encoder.GetOpenCount(), 1);
    MPEG4_INPUT_PARAM wideInput{wide.data(), wide.data() + 192 * 144, wide.data() + 192 * 144 * 5 / 4};
    open.nSrcStride = 192;
    ASSERT_EQ(encoder.Encode(&open, &wideInput, &output), 0);
    EXPECT_EQ(encoder.GetOpenCount(), 2);
    EXPECT_EQ(encoder.Encode(nullptr, &input, &output), -1);
    open.nDstWidth = 0;
    EXPECT_EQ(encoder.Encode(&open, &input, &output), -1);
}

TEST(Mpeg4Encoder, WithoutTheLibraryEncodingFailsSoftly)
{
    CMpeg4Encoder::SetLibraryNameForTest("libqxmpeg4enc_absent.so");
    CMpeg4Encoder encoder;
    Bytes picture(176 * 144 * 3 / 2, 128);
    MPEG4_INPUT_PARAM input{picture.data(), picture.data() + 176 * 144, picture.data() + 176 * 144 * 5 / 4};
    MPEG4_OUTPUT_PARAM output{nullptr, 0};
    MPEG4_OPEN_PARAM open{900000, 176, 144, 176, 176, 144, 25, 25, 25, 20};
    EXPECT_EQ(encoder.Encode(&open, &input, &output), -1);
    EXPECT_EQ(encoder.GetOpenCount(), 0);
}

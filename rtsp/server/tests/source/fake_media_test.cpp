// The fake device media framework that the stream-source tests stand on:
// what it delivers must be what the sources are written against.
#include "FakeMedia.h"

#include "Media/IDevEncoders.h"
#include "Media/IEncode.h"
#include "Media/ILogicDeviceManager.h"
#include "Media/MediaComponents.h"
#include "Stream/IStreamSource.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using namespace Velkor;
using FakeMedia::Bytes;

// Joins the encoder's pieces back into frames. onPiece runs on the encoder's thread, so the mutex
// guards every other member. frames and newFormat grow together, one entry each per end mark, so
// the same index in both means the same frame.
struct Collected {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Bytes> frames;   // joined from pieces
    std::vector<int> newFormat;  // mark of each frame's first piece
    Bytes joining;
    int mark = 0;

    void onPiece(int, Memory::CPacket& piece)
    {
        const uint8_t* info = piece.getExtraData();
        std::lock_guard<std::mutex> lock(mutex);
        // A begin mark drops whatever is still unjoined, so bytes of an unfinished frame can't
        // leak into the next one.
        if (info[Stream::MediaFrameInfo::beginMark]) {
            joining.clear();
            // Only the first piece's mark is kept, until the end mark stores it. The cast makes
            // the byte signed, so 0xFF is kept as -1.
            mark = int8_t(info[Stream::MediaFrameInfo::newFormat]);
        }
        joining.insert(joining.end(), piece.getBuffer(), piece.getBuffer() + piece.size());
        if (info[Stream::MediaFrameInfo::endMark]) {
            uint32_t total;
            // The length in the extra data is that of the whole frame, not of this piece: 2500
            // bytes arriving as 1000, 1000 and 500 must carry 2500 on the last piece. memcpy
            // avoids assuming that the field is aligned.
            std::memcpy(&total, info + Stream::MediaFrameInfo::frameLength, 4);
            EXPECT_EQ(total, joining.size());
            frames.push_back(joining);
            newFormat.push_back(mark);
            changed.notify_all();
        }
    }
    // The encoder's thread adds frames while the test reads how many.
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }
    // wanted is a total since construction, not a number of further frames; callers wanting more
    // add count() first. Returns at once if enough have come, and false after 30 seconds.
    bool waitFor(size_t wanted)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), [&] { return frames.size() >= wanted; });
    }
};

// Reads four bytes, lowest first: 10 27 00 00 (hex) gives 10000. The caller makes sure that at + 3
// is inside b. The cast keeps a top byte of 0x80 or more from being shifted into an int's sign
// bit.
uint32_t Le32(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24; }

TEST(FakeMedia, ComponentsAnswerOnlyWhileTheDeviceLives)
{
    {
        FakeMedia::Device device(4, 2);
        EXPECT_EQ(Media::inputChannelCount<Media::IDevVideoIn>(), 4);
        EXPECT_EQ(Media::inputChannelCount<Media::IDevAudioIn>(), 2);
        device.setVideoInputs(-1);
        // Starts as true so that the false checked below can only have been written by the call. A
        // count of 0 alone would not tell "no inputs" from "count unknown".
        bool known = true;
        EXPECT_EQ(Media::inputChannelCount<Media::IDevVideoIn>(&known), 0);
        EXPECT_FALSE(known);
        EXPECT_TRUE(Media::instanceOf<Media::IDevVideoEnc>(0, 0, 0));
        EXPECT_FALSE(Media::objectOf<Media::ILogicDeviceManager>()) << "no logic devices set";
    }
    // The device was destroyed at the end of the block above, so the lookup that succeeded there
    // must now give nothing.
    EXPECT_FALSE(Media::instanceOf<Media::IDevVideoEnc>(0, 0, 0));
    EXPECT_FALSE(Media::objectOf<Media::IEncode>());
}

TEST(FakeMedia, EncoderPiecesJoinIntoQxavFramesAndFollowTheEncodeTable)
{
    FakeMedia::Device device;
    device.setPieceSize(1000);
    auto encode = Media::objectOf<Media::IEncode>();
    ASSERT_TRUE(encode);
    int heard = 0;
    Json::Value lastTable;
    struct Listener {
        int* heard;
        Json::Value* table;
        void on(int channel, const Json::Value& t)
        {
            EXPECT_EQ(channel, 0);
            ++*heard;
            *table = t;
        }
    } listener{&heard, &lastTable};
    // Kept in a variable because the same proc has to be handed to both attach and detach.
    const Media::IEncode::RealEncodeProc proc(&Listener::on, &listener);
    ASSERT_TRUE(encode->attachRealEncodeProc(proc));

    Collected got;
    auto video = Media::instanceOf<Media::IDevVideoEnc>(0, 0, 0);
    ASSERT_TRUE(video);
    const Media::EncodedFrameProc onPiece(&Collected::onPiece, &got);
    ASSERT_TRUE(video->start(onPiece));
    ASSERT_TRUE(got.waitFor(3));

    FakeMedia::Format h265;
    h265.video = FakeMedia::VideoCodec::H265;
    device.setFormat(0, 0, h265);
    // heard is a plain int read without waiting, so this expects the callback to have run by the
    // time setFormat returns.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(lastTable[0]["Video"]["Compression"].asString(), "H.265");
    // Counts on from the frames already there: with 7 collected it waits for 12, which lets frames
    // made after the change come in.
    ASSERT_TRUE(got.waitFor(got.count() + 5));
    ASSERT_TRUE(encode->detachRealEncodeProc(proc));
    device.setFormat(0, 0, FakeMedia::Format());
    EXPECT_EQ(heard, 1) << "a detached callback hears nothing";

    const size_t before = got.count();
    ASSERT_TRUE(got.waitFor(before + 30));
    video->stop(onPiece);
    std::lock_guard<std::mutex> lock(got.mutex);
    int marks = 0;
    for (size_t i = 0; i < got.frames.size(); ++i) {
        const Bytes& f = got.frames[i];
        ASSERT_GE(f.size(), 32u);
        EXPECT_EQ(std::memcmp(f.data(), "QXAV", 4), 0);
        // Bytes 12 to 15 hold the length of the whole frame, header included. The size check above
        // keeps this read in bounds.
        EXPECT_EQ(Le32(f, 12), f.size());
        marks += got.newFormat[i] != 0;
    }
    EXPECT_GE(marks, 1) << "the first frame after a codec change carries the new-format mark";
    // This frame was collected before the first setFormat, so it has no change to announce.
    EXPECT_EQ(got.newFormat[0], 0);
}

TEST(FakeMedia, RecordingSeeksLimitsAndEndsWithAnEmptyFrame)
{
    FakeMedia::Device device;
    const Infra::CTime begin(2024, 3, 1, 10, 0, 0);
    device.addRecording({"rec_a.kav", 0, begin, 2, true});
    auto file = Component::createComponentObject<Stream::IStreamSource>("rec_a.kav", "Velkor",
                                                                      "Local.MediaFileStream", Component::ServerInfo::none);
    ASSERT_TRUE(file);
    Infra::CTime t;
    ASSERT_TRUE(file->seek(0, Stream::seekEnd));
    ASSERT_TRUE(file->getTime(t));
    EXPECT_EQ(t - begin, 2);
    // Playing from here leaves one of the recording's two seconds, which the frame count below
    // depends on.
    ASSERT_TRUE(file->seekByTime(begin + 1));
    ASSERT_TRUE(file->getTime(t));
    EXPECT_EQ(t - begin, 1);

    struct Sink {
        std::mutex mutex;
        std::condition_variable done;
        int frames = 0;
        bool over = false;
        void on(const Stream::CMediaFrame& f)
        {
            std::lock_guard<std::mutex> lock(mutex);
            // An invalid frame is the end signal and is not counted.
            if (!f.valid())
                over = true;
            else
                ++frames;
            done.notify_all();
        }
    } sink;
    // Shortens the wait only; the number of frames expected stays that of normal speed.
    ASSERT_TRUE(file->setSpeed(8.0f));
    const Stream::IStreamSource::FrameProc proc(&Sink::on, &sink);
    ASSERT_TRUE(file->start(proc));
    {
        std::unique_lock<std::mutex> lock(sink.mutex);
        ASSERT_TRUE(sink.done.wait_for(lock, std::chrono::seconds(30), [&] { return sink.over; }));
        // One second is left after the seek: 25 pictures and 25 sound frames, 50 in all.
        EXPECT_EQ(sink.frames, 2 * 25) << "one second of pictures and sound";
    }
    int type = 0;
    ASSERT_TRUE(file->getPacketType(type));
    EXPECT_EQ(type, 1);
    file->stop(proc);

    Json::Value section;
    section["Channel"] = 0;
    // An hour before the recording begins, and with no end time given.
    section["StartTime"] = "2024-03-01 09:00:00";
    auto none = Component::createComponentObject<Stream::IStreamSource>(section, "Velkor", "Local.MediaFileStream",
                                                                        Component::ServerInfo::none);
    EXPECT_TRUE(none) << "a section reaching into the recording finds it";
    // Only the channel differs from the section that was found, so the failure comes from the
    // channel.
    section["Channel"] = 3;
    EXPECT_FALSE(Component::createComponentObject<Stream::IStreamSource>(section, "Velkor", "Local.MediaFileStream",
                                                                         Component::ServerInfo::none));
}

// The live stream joins the encoder's pieces: each frame it hands on is
// whole, so it is its own first and last piece and carries its own length.
TEST(FakeMedia, LiveStreamFramesAreWholeAndMarkedFirstAndLast)
{
    FakeMedia::Device device;
    // Makes the encoder split larger frames, so a source passing pieces on unjoined would show up
    // in the marks.
    device.setPieceSize(1000);
    auto* factory = Media::Detail::localFactory<Stream::IStreamSource>("Local.MediaRealStream");
    ASSERT_NE(factory, nullptr);
    Component::TComPtr<Stream::IStreamSource> live(factory->instance(0, 0, nullptr));
    ASSERT_TRUE(live);
    struct Sink {
        std::mutex mutex;
        std::condition_variable changed;
        // The first 1000-byte piece of a 2500-byte frame would give {1, 0, 1500}; a whole frame
        // gives {1, 1, 0}.
        std::vector<std::array<int, 3>> marks;  // begin, end, length - size
        void on(const Stream::CMediaFrame& f)
        {
            const uint8_t* info = f.getExtraData();
            uint32_t length;
            std::memcpy(&length, info + Stream::MediaFrameInfo::frameLength, 4);
            std::lock_guard<std::mutex> lock(mutex);
            marks.push_back({info[Stream::MediaFrameInfo::beginMark], info[Stream::MediaFrameInfo::endMark],
                             int(length) - int(f.size())});
            changed.notify_all();
        }
    } sink;
    const Stream::IStreamSource::FrameProc proc(&Sink::on, &sink);
    ASSERT_TRUE(live->start(proc));
    {
        std::unique_lock<std::mutex> lock(sink.mutex);
        ASSERT_TRUE(sink.changed.wait_for(lock, std::chrono::seconds(30), [&] { return sink.marks.size() >= 30; }));
    }
    live->stop(proc);
    std::lock_guard<std::mutex> lock(sink.mutex);
    for (size_t i = 0; i < sink.marks.size(); ++i)
        EXPECT_EQ(sink.marks[i], (std::array<int, 3>{1, 1, 0})) << "frame " << i;
}

} // namespace

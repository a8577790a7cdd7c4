// The time line of audio-only files, timed by decoding each G.711 frame.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "play/RawAudioManager.h"

using qxplay::CRawAudioManager;

namespace {

// Counts the seeks a manager asks for, so a test can tell a move that reached the file from one
// that was refused.
struct SeekCount : qxplay::IFileSeek {
    int seeks = 0;
    int OnFileSeek() override { return ++seeks; }
    int GetFileSize(int64_t*) override { return 0; }
};

// 40 ms of G.711 A-law at 8 kHz: 320 one-byte samples.
struct Entry {
    // The index below points into this buffer, so a copied Entry would still point at the bytes of
    // the one it was copied from.
    std::vector<uint8_t> body = std::vector<uint8_t>(320, 0xD5);
    __SF_AVINDEX_INFO index;

    Entry(int seq, int64_t offset, uint8_t type = SF_FRAME_TYPE_AUDIO, uint8_t encode = 14)
    {
        std::memset(&index, 0, sizeof index);
        __SF_FRAME_INFO& f = index.stFrameInfo;
        f.nFrameType = type;
        f.nEncodeType = encode;
        f.nSamplesPerSec = 8000;
        f.nBitsPerSample = 16;
        f.nChannels = 1;
        f.nFrameID = seq;
        f.pHeader = body.data();
        f.pContent = body.data();
        f.nFrameBodyLength = static_cast<uint32_t>(body.size());
        index.nFileOffset = offset;
        // No time is set here; the times read back later are worked out by the manager from the
        // decoded sound.
        index.nFrameTime = -1;
    }
};

TEST(RawAudioManager, AudioFramesMakeATimeLine)
{
    CRawAudioManager manager;
    // Each good frame lasts 320 / 8000 s = 40 ms, so frames 1, 2 and 4 end at 40, 80 and 120 ms.
    Entry first(1, 0), second(2, 400), undecodable(3, 800, SF_FRAME_TYPE_AUDIO, 200), third(4, 1200);
    for (Entry* e : {&first, &second, &undecodable, &third}) manager.PushBack(&e->index);
    manager.PushBack(nullptr);

    ASSERT_TRUE(manager.IsValid());
    ASSERT_EQ(manager.GetFrameNum(), 3);  // the frame that cannot be decoded is left out
    EXPECT_EQ(manager.GetTotalTime(), 120u);
    // Looked up by frame number, not by position: frame 4 is the third one kept and ends at 120
    // ms, while the dropped frame 3 gives 0.
    EXPECT_EQ(manager.GetPlayedTime(2), 80u);
    EXPECT_EQ(manager.GetPlayedTime(4), 120u);
    EXPECT_EQ(manager.GetPlayedTime(3), 0u);

    __SF_AVINDEX_INFO read;
    std::vector<int> times;
    while (manager.ReadOneFrame(read)) times.push_back(read.nFrameTime);
    EXPECT_EQ(times, (std::vector<int>{40, 80, 120}));

    SeekCount seek;
    // 50 ms falls inside the second frame (40 to 80 ms), so the next read gives frame 2.
    EXPECT_TRUE(manager.SetPlayedTime(50, &seek));
    EXPECT_EQ(seek.seeks, 1);
    ASSERT_TRUE(manager.ReadOneFrame(read));
    EXPECT_EQ(read.stFrameInfo.nFrameID, 2);
    // 500 ms lies past the total of 120, so no seek is made and reading goes on with frame 4.
    EXPECT_FALSE(manager.SetPlayedTime(500, &seek));  // the cursor stays
    EXPECT_EQ(seek.seeks, 1);
    ASSERT_TRUE(manager.ReadOneFrame(read));
    EXPECT_EQ(read.stFrameInfo.nFrameID, 4);

    // Offset 300 lies between the frames at 0 and 400; the later one is read next.
    EXPECT_TRUE(manager.SetPositionByFilePos(300));
    ASSERT_TRUE(manager.ReadOneFrame(read));
    EXPECT_EQ(read.stFrameInfo.nFrameID, 2);
    EXPECT_TRUE(manager.SetPositionByFilePos(5000));  // past the end: the last frame
    ASSERT_TRUE(manager.ReadOneFrame(read));
    EXPECT_EQ(read.stFrameInfo.nFrameID, 4);
    EXPECT_FALSE(manager.ReadOneFrame(read));
}

// The first non-audio entry ends the time line for good, wherever it comes.
TEST(RawAudioManager, ANonAudioEntryGivesUpForGood)
{
    for (bool videoFirst : {true, false}) {
        SCOPED_TRACE(videoFirst ? "video first" : "video after audio");
        CRawAudioManager manager;
        Entry audio(1, 0), video(2, 400, SF_FRAME_TYPE_VIDEO, 4), later(3, 800);
        if (!videoFirst) manager.PushBack(&audio.index);
        manager.PushBack(&video.index);
        // Sound that comes after the video entry must not revive the time line.
        manager.PushBack(&later.index);
        EXPECT_FALSE(manager.IsValid());
        EXPECT_EQ(manager.GetFrameNum(), 0);
        EXPECT_EQ(manager.GetTotalTime(), 0u);
        EXPECT_FALSE(manager.SetPlayedTime(0, nullptr));
        __SF_AVINDEX_INFO read;
        EXPECT_FALSE(manager.ReadOneFrame(read));
    }
    CRawAudioManager manager;
    // With nothing pushed yet, audio is accepted as a type, but the manager itself is not valid.
    EXPECT_TRUE(manager.IsValid(SF_FRAME_TYPE_AUDIO));
    EXPECT_FALSE(manager.IsValid(SF_FRAME_TYPE_VIDEO));
    EXPECT_FALSE(manager.IsValid());
}

TEST(RawAudioManager, ElapseTimeOfADecodedBlock)
{
    __SF_AUDIO_DECODE audio;
    std::memset(&audio, 0, sizeof audio);
    audio.nPCMLen = 1920;
    EXPECT_EQ(CRawAudioManager::FrameElapseTime(audio), 0u);  // no format
    audio.nSampleRate = 48000;
    audio.nChannels = 1;
    audio.nBitsPerSample = 16;
    // 1920 bytes are 960 mono samples of two bytes, and 960 / 48000 s is 20 ms.
    EXPECT_EQ(CRawAudioManager::FrameElapseTime(audio), 20u);
}

}  // namespace

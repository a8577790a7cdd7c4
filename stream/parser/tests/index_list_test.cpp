// The frame index keeps what frames of one stream share once: every entry
// still comes back exactly as it was put in, through every way of reading it.
#include "IndexList.h"
#include "MediaFixtures.h"
#include "QxavBuilder.h"
#include "SPErrors.h"
#include "formats/QXAVFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

using namespace Velkor::StreamParser;

namespace {

struct Put {
    SP_INDEX_INFO index;
    SP_FRAME_INFO frame;
};

// An hour's worth of a camera's frames in miniature: pictures and sound of
// two kinds each, every frame at its own offset, length, sequence number,
// time stamp and date, every picture enciphered over its whole length and
// referring to a picture before it; now and then a picture of another size.
std::vector<Put> Frames(int count)
{
    std::vector<Put> frames;
    for (int i = 0; i < count; ++i) {
        Put p;
        std::memset(&p, 0, sizeof(p));
        const bool video = i % 3 != 2;
        p.index.frameOffset = 1000 + 7919LL * i;
        p.index.bodyOffset = p.index.frameOffset + 11;
        p.frame.frameType = video ? SP_FRAME_TYPE_VIDEO : SP_FRAME_TYPE_AUDIO;
        p.frame.frameSubType = video && i % 50 == 0 ? 0 : (video ? 1 : 0);
        p.frame.encodeType = video ? 4 : 26;
        p.frame.frameDataLen = p.frame.frameBodyLen = 100 + static_cast<uint32_t>(i * 37 % 5000);
        p.frame.frameSeq = i;
        p.frame.timeStamp = i * 40;
        p.frame.frameTime = SP_TIME{2026, 12, 31, 10, i / 60 % 60, i % 60, i * 7 % 1000};
        p.frame.width = video ? (i == 600 ? 1280 : 1920) : 0;
        p.frame.height = video ? (i == 600 ? 720 : 1080) : 0;
        p.frame.samplesPerSec = video ? 0 : 48000;
        p.frame.encryptLen = video ? p.frame.frameBodyLen : 0;
        p.frame.referenceSeq = video ? i - i % 50 : 0;
        p.frame.frameBody = p.frame.frameData = reinterpret_cast<unsigned char*>(0x1000 + i);
        frames.push_back(p);
    }
    return frames;
}

} // namespace

TEST(IndexList, EntriesComeBackAsPutInWhileTheirSharedFieldsAreKeptOnce)
{
    const std::vector<Put> frames = Frames(3000);
    CIndexList list;
    for (Put p : frames)
        ASSERT_EQ(list.InputFrame(&p.index, &p.frame, nullptr), SP_OK);
    // Key pictures, other pictures, sound, and the one picture of another size.
    EXPECT_EQ(list.SharedRecords(), 4u);
    ASSERT_EQ(list.Count(), frames.size());

    const auto expectSame = [](const Put& put, unsigned int number, const SP_INDEX_INFO& index,
                               const SP_FRAME_INFO& frame) {
        SP_INDEX_INFO wantIndex = put.index;
        wantIndex.index = number;
        SP_FRAME_INFO wantFrame = put.frame;
        wantFrame.frameBody = wantFrame.frameData = nullptr; // pointers of a parse pass are not kept
        EXPECT_EQ(0, std::memcmp(&index, &wantIndex, sizeof(index))) << number;
        EXPECT_EQ(0, std::memcmp(&frame, &wantFrame, sizeof(frame))) << number;
    };
    for (unsigned int i = 0; i < frames.size(); i += 7) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        ASSERT_EQ(list.GetOneIndex(static_cast<int>(i), &index, &frame, nullptr), SP_OK);
        expectSame(frames[i], i, index, frame);
        FILE_INDEX_INFO byOffset;
        ASSERT_EQ(list.GetFrameByOffset(frames[i].index.frameOffset, &byOffset, nullptr), SP_OK);
        expectSame(frames[i], i, byOffset.index, byOffset.frame);
    }
    // Key pictures only, by the flags.
    int keys = 0;
    ASSERT_EQ(list.GetIndexCount(0x01, &keys), SP_OK);
    std::vector<SP_INDEX_INFO> indexes(static_cast<size_t>(keys));
    std::vector<SP_FRAME_INFO> infos(static_cast<size_t>(keys));
    int got = 0;
    ASSERT_EQ(list.GetAllIndex(0x01, indexes.data(), infos.data(), keys, &got), SP_OK);
    ASSERT_EQ(got, keys);
    std::vector<unsigned int> wanted;
    for (unsigned int i = 0; i < frames.size(); ++i)
        if (frames[i].frame.frameType == SP_FRAME_TYPE_VIDEO && frames[i].frame.frameSubType == 0)
            wanted.push_back(i);
    ASSERT_EQ(wanted.size(), static_cast<size_t>(keys));
    for (size_t k = 0; k < wanted.size(); ++k)
        expectSame(frames[wanted[k]], wanted[k], indexes[k], infos[k]);
}

namespace {

// A recording of the private format: key and other pictures, each with the
// heads given, through the file reader's scan; the records its index shares.
size_t SharedRecordsOfARecording(const std::string& name, const ParserTest::Bytes& heads)
{
    using namespace ParserTest;
    Bytes file;
    for (uint32_t i = 0; i < 2000; ++i) {
        QxavFrame f;
        f.type = i % 25 == 0 ? 0xFD : 0xFC;
        f.seq = i;
        f.packedTime = PackTime(2026, 12, 31, 10, i / 25 / 60, i / 25 % 60);
        f.timeStamp = static_cast<uint16_t>(i * 40);
        f.heads = Concat({HeadSize(2, 704, 576), HeadVideo(2, 25), heads});
        f.body = Pattern(300 + i * 13 % 700, static_cast<uint8_t>(i));
        const Bytes frame = BuildFrame(f);
        file.insert(file.end(), frame.begin(), frame.end());
    }
    const std::string path = MediaTest::FixtureDir() + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    CQXAVFile reader;
    const MediaTest::ScanResult scan = MediaTest::ScanFile(&reader, path);
    std::remove(path.c_str());
    EXPECT_EQ(scan.frames.size(), 2000u) << name;
    return reader.Index().SharedRecords();
}

} // namespace

// Enciphered pictures (their enciphered length is their body's) and SVC
// pictures (each refers to a picture before it by its distance) cost the
// index what plain pictures do: their frames still share their records.
TEST(IndexList, EncipheredAndSvcPicturesShareTheirRecordsAsPlainOnesDo)
{
    using ParserTest::Head;
    const size_t plain = SharedRecordsOfARecording("index_plain.kav", {});
    EXPECT_LE(plain, 4u);
    EXPECT_EQ(SharedRecordsOfARecording("index_enciphered.kav", Head({0x89, 1, 0, 0})), plain);
    EXPECT_EQ(SharedRecordsOfARecording("index_svc.kav", Head({0xB2, 4, 3, 0})), plain);
}

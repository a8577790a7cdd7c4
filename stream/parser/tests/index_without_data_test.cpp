#include "MediaFixtures.h"
#include "formats/AVIStream.h"
#include "formats/FLVFile.h"
#include "formats/MKVFile.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

// A player answers every index entry with -1: it wants no frame data during
// the scan, and a reader may then step over the bytes the index does not
// need. Whatever it reads, the index and the file summary must be those of a
// scan that read everything.

const std::string kSources =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 -t 3 ";
const std::string kH264 = "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p ";

class AnsweringCollector : public IIndexCallBack {
public:
    AnsweringCollector(ScanResult& r, int answer) : m_r(r), m_answer(answer) {}
    int OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        if (frame)
            m_r.frames.push_back(Own(*frame, index));
        return m_answer;
    }
    int OnFileInfo(SP_FILE_INFO* info) override
    {
        m_r.gotInfo = true;
        m_r.fileInfo = *info;
        return 0;
    }

private:
    ScanResult& m_r;
    int m_answer;
};

ScanResult Scan(CFileParseBase& reader, const std::string& path, int answer)
{
    ScanResult r;
    CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj(path.c_str(), OPEN_READ);
    AnsweringCollector collector(r, answer);
    r.rc = reader.ParseFile(file, &collector);
    return r;
}

// Every field of a frame record but its pointers (those into frame data).
#define SP_FRAME_FIELDS(X)                                                                                             \
    X(frameType) X(frameSubType) X(encodeType) X(streamType) X(frameBodyLen) X(frameDataLen) X(frameTime.year)        \
    X(frameTime.month) X(frameTime.day) X(frameTime.hour) X(frameTime.minute) X(frameTime.second)                     \
    X(frameTime.millisecond) X(timeStamp) X(frameSeq) X(frameRate) X(width) X(height) X(deinterlace) X(mediaFlag)     \
    X(samplesPerSec) X(bitsPerSample) X(channels) X(frameStatus) X(fogPresent) X(encryptType) X(encryptLen)           \
    X(rateValue) X(rateDenominator) X(pictureStructure) X(signSampleLen) X(signLen) X(rotationAngle) X(b0DataLen)     \
    X(b0Value) X(bitsPerSec) X(reservedWord) X(externalByte) X(b1DataLen) X(referenceSeq) X(keyCheck) X(programCount) \
    X(programNumber) X(editHidden)

void ExpectSameEntries(const ScanResult& withData, const ScanResult& without)
{
    EXPECT_EQ(without.rc, withData.rc);
    ASSERT_EQ(without.frames.size(), withData.frames.size());
    for (size_t i = 0; i < withData.frames.size(); ++i) {
        SCOPED_TRACE(i);
        const OwnedFrame& a = withData.frames[i];
        const OwnedFrame& b = without.frames[i];
        EXPECT_EQ(b.index.bodyOffset, a.index.bodyOffset);
        EXPECT_EQ(b.index.frameOffset, a.index.frameOffset);
        EXPECT_EQ(b.index.index, a.index.index);
#define EXPECT_SAME_FIELD(f) EXPECT_EQ(b.info.f, a.info.f) << #f;
        SP_FRAME_FIELDS(EXPECT_SAME_FIELD)
#undef EXPECT_SAME_FIELD
    }
}

void ExpectSameIndex(const ScanResult& withData, const ScanResult& without)
{
    EXPECT_EQ(without.gotInfo, withData.gotInfo);
    EXPECT_EQ(0, std::memcmp(&without.fileInfo, &withData.fileInfo, sizeof(SP_FILE_INFO)));
    ExpectSameEntries(withData, without);
}

void ExpectSameFramesReadBack(CFileParseBase& a, CFileParseBase& b, size_t count)
{
    const std::vector<OwnedFrame> first = ReadBack(&a, count);
    const std::vector<OwnedFrame> second = ReadBack(&b, count);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].data, second[i].data) << i;
}

struct Case {
    const char* name;
    // The reader, or (reference true) one that reads every byte of the file
    // whatever the index callback answers.
    CFileParseBase* (*reader)(bool reference);
    std::string args;
};

CFileParseBase* Mkv(bool reference) { return new CMKVFile(!reference); }
CFileParseBase* Flv(bool) { return new CFLVFile(); }
CFileParseBase* Avi(bool) { return new CAVIFile(); }

// 720p pictures far apart, several slices to a picture, and pictures larger
// than any read window.
const std::string kFarApart = "-f lavfi -i testsrc2=size=1280x720:rate=25 -f lavfi -i sine=sample_rate=48000 -t 2 " +
                              kH264 + "-b:v 20M -c:a aac";
const std::string kSlices = "-f lavfi -i testsrc2=size=1280x720:rate=25 -f lavfi -i sine=sample_rate=48000 -t 2 " +
                            kH264 + "-x264-params slices=6 -b:v 8M -c:a aac";
const std::string kLargerThanAWindow =
    "-f lavfi -i 'nullsrc=s=1600x900:r=25,geq=lum=random(1)*255:cb=128:cr=128' -f lavfi -i sine=sample_rate=48000 "
    "-t 0.4 -c:v libx264 -qp 0 -g 3 -pix_fmt yuv420p -c:a aac";

std::vector<Case> Cases()
{
    return {
        {"steps_far_apart.mkv", Mkv, kFarApart},
        {"steps_slices.mkv", Mkv, kSlices},
        {"steps_larger_than_a_window.mkv", Mkv, kLargerThanAWindow},
        {"nodata_h264_aac.mkv", Mkv, kSources + kH264 + "-c:a aac"},
        {"nodata_h264_mp3.mkv", Mkv, kSources + kH264 + "-c:a libmp3lame"},
        {"nodata_h265_aac.mkv", Mkv, kSources + "-c:v libx265 -x265-params log-level=error -pix_fmt yuv420p -c:a aac"},
        {"nodata_mpeg4_alaw.mkv", Mkv, kSources + "-c:v mpeg4 -bf 0 -g 12 -c:a pcm_alaw"},
        {"nodata_h264_pcm.mkv", Mkv, kSources + kH264 + "-c:a pcm_s16le"},
        {"nodata_h264_aac.flv", Flv, kSources + kH264 + "-c:a aac"},
        {"nodata_h264_bframes_mp3.flv", Flv, kSources + "-c:v libx264 -bf 2 -g 12 -pix_fmt yuv420p -c:a libmp3lame"},
        {"nodata_flv1_alaw.flv", Flv, kSources + "-c:v flv1 -g 12 -c:a pcm_alaw -ar 8000"},
        {"nodata_h264_aac.avi", Avi, kSources + kH264 + "-c:a aac"},
        {"nodata_h265_mp3.avi", Avi, kSources + "-c:v libx265 -x265-params log-level=error -pix_fmt yuv420p -c:a libmp3lame"},
        {"nodata_mpeg4_pcm.avi", Avi, kSources + "-c:v mpeg4 -bf 0 -g 12 -c:a pcm_s16le"},
        {"nodata_mpeg4_alaw.avi", Avi, kSources + "-c:v mpeg4 -bf 0 -g 12 -c:a pcm_alaw"},
        {"nodata_mpeg4_mp2.avi", Avi, kSources + "-c:v mpeg4 -bf 0 -g 12 -c:a mp2"},
    };
}

// A copy of the file cut at 7/10 of its length at an odd offset, with a run
// of bytes overwritten shortly before the cut: a recording whose tail was
// damaged and then lost.
std::string DamagedCopy(const std::string& path)
{
    Bytes bytes = ReadAll(path);
    const size_t cut = bytes.size() * 7 / 10 | 1;
    bytes.resize(cut);
    for (size_t i = cut * 9 / 10; i < cut * 9 / 10 + 300 && i < cut; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37);
    const std::string out = path.substr(0, path.rfind('.')) + "_damaged" + path.substr(path.rfind('.'));
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    return out;
}

TEST(IndexWithoutData, SameEntriesAndSummaryAsAScanThatReadsEverything)
{
    for (const Case& c : Cases()) {
        const std::string path = Fixture(c.name, c.args);
        ASSERT_FALSE(path.empty()) << c.name;
        for (const std::string& file : {path, DamagedCopy(path)}) {
            SCOPED_TRACE(file);
            std::unique_ptr<CFileParseBase> full(c.reader(true));
            std::unique_ptr<CFileParseBase> sparse(c.reader(false));
            const ScanResult withData = Scan(*full, file, 0);
            const ScanResult without = Scan(*sparse, file, -1);
            EXPECT_GT(withData.frames.size(), 10u);
            ExpectSameIndex(withData, without);
            // Frames read back are those of the full scan's index.
            ExpectSameFramesReadBack(*full, *sparse, withData.frames.size());
        }
    }
}

// A whole FLV file is indexed by stepping from tag header to tag header; a
// slice of it is scanned by the stream parser's pass over every byte. Both
// find the same entries, on pictures that lie close together and far
// apart, several slices to a picture, tags larger than any read window, and
// a damaged tail (stepped over byte by byte). Where pictures lie far apart
// the steps read a fraction of the file.
TEST(IndexWithoutData, FlvTagStepsFindTheEntriesOfAPassOverEveryByte)
{
    struct File {
        const char* name;
        std::string args;
        double mostRead; // by the steps, in file sizes; 0: not looked at
    };
    const File files[] = {
        {"nodata_h264_aac.flv", kSources + kH264 + "-c:a aac", 0},
        {"nodata_h264_bframes_mp3.flv", kSources + "-c:v libx264 -bf 2 -g 12 -pix_fmt yuv420p -c:a libmp3lame", 0},
        {"nodata_flv1_alaw.flv", kSources + "-c:v flv1 -g 12 -c:a pcm_alaw -ar 8000", 0},
        {"steps_far_apart.flv", kFarApart, 0.3},
        {"steps_slices.flv", kSlices, 0},
        {"steps_larger_than_a_window.flv", kLargerThanAWindow, 0},
    };
    for (const File& f : files) {
        const std::string path = Fixture(f.name, f.args);
        ASSERT_FALSE(path.empty()) << f.name;
        for (const std::string& file : {path, DamagedCopy(path)}) {
            SCOPED_TRACE(file);
            CFLVFile stepped;
            CFLVFile passed;
            const long long before = BytesReadByThisProcess();
            const ScanResult steps = Scan(stepped, file, -1);
            const long long read = BytesReadByThisProcess() - before;
            if (f.mostRead > 0 && file == path) {
                EXPECT_LT(read, static_cast<long long>(static_cast<double>(ReadAll(path).size()) * f.mostRead));
            }
            ScanResult pass;
            {
                CSPSmartPtr<IFileManipulate> opened = CFileFactory::createFileManipObj(file.c_str(), OPEN_READ);
                AnsweringCollector collector(pass, -1);
                pass.rc = passed.ParseSlice(opened, &collector, 0, opened->GetSize());
            }
            EXPECT_GT(pass.frames.size(), 10u);
            ExpectSameEntries(pass, steps);
            ExpectSameFramesReadBack(passed, stepped, pass.frames.size());
        }
    }
}

} // namespace

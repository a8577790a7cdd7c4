// The "FilePackage" component: every format name writes a file that the
// format's reader takes; function mode, backup, error codes and failed writes.

#include "WriterFixture.h"

#include "StreamPackage/FilePackageComponent.h"

#include "Component/ComPtr.h"
#include "Infra/Error.h"

#include <gtest/gtest.h>

using namespace PackageTest;
using namespace Velkor::StreamPackage;
using Velkor::Component::TComPtr;
using Velkor::Memory::TSharedPtr;

namespace {

// Runs the library's initialiser before each lookup, so every test can be run alone or in any
// order. An unknown name still gives an object: the error test gets one for "Avi" and sees the
// failure only at open.
TComPtr<IFilePackage> Make(const char* format)
{
    initStreamPackageComponentLibrary();
    return Velkor::Component::createComponentObject<IFilePackage>(format);
}

// Builds the property set that inputFrame takes from the parser's frame record. Any frame that is
// not type 1 is described as sound, and the parser's time stamps are not passed on.
PackageProperties PropertiesOf(const SGFrameInfo& f)
{
    PackageProperties p;
    const bool video = f.nFrameType == 1;
    p["frametype"] = video ? 'V' : 'A';
    // The numbering shifts here: subtype 0, the key frame of a video, becomes 1, and every other
    // subtype becomes 2.
    p["framesubtype"] = f.nFrameSubType == 0 ? 1 : 2;
    // The codec is fixed by the frame type and not read from the frame, so these properties fit
    // only a source of H.264 and 16-bit PCM such as H264Pcm().
    p["encodetype"] = video ? 2 : 30; // H.264 and 16-bit PCM
    if (video) {
        p["width"] = f.nWidth, p["height"] = f.nHeight, p["rate"] = f.nFrameRate;
    } else {
        p["samplespersec"] = f.nSampleRate, p["bitspersample"] = f.nBitsPerSample, p["channels"] = f.nChannels;
    }
    return p;
}

// Every frame of the source through a component of `format`; false when any call failed.
bool Feed(IFilePackage& package, const Source& source)
{
    bool ok = true;
    // The call stands left of `&& ok` so that it runs for every frame, even after a failure. With
    // the operands swapped, the first refused sound frame would keep all later pictures out of the
    // file.
    for (const SourceFrame& f : source.frames)
        ok = package.inputFrame(f.data.data(), static_cast<unsigned>(f.data.size()), PropertiesOf(f.info)) && ok;
    return ok;
}

// One format name with the codecs ffprobe should report. With both codecs null the file is not
// given to ffprobe but read back by the stream parser.
struct FormatCase {
    const char* name;
    const char* extension;
    const char* videoCodec; // null: sound only
    const char* audioCodec; // null: video only
};

// Receiver for function mode. It notes the place of each chunk and also replays the chunk into a
// FileImage, so a test can check the order of the writes as well as the finished file.
struct Chunks {
    FileImage file;
    std::vector<std::pair<long long, long long>> places; // fileoffset, offsettype
    bool OnChunk(const PackageProperties& where, IStreamPackageData* data)
    {
        const long long offset = where.at("fileoffset"), type = where.at("offsettype");
        places.push_back({offset, type});
        SGOutputData chunk = {};
        chunk.pData = static_cast<unsigned char*>(data->getBuffer());
        chunk.nDataLen = data->getLen();
        chunk.nSeekMode = static_cast<uint32_t>(type);
        chunk.llOffset = offset;
        // The same offset goes into both fields; this one keeps only its low 32 bits, so llOffset
        // is the full value.
        chunk.nOffset = static_cast<uint32_t>(offset);
        FileImage::OnData(&chunk, &file);
        return true;
    }
};

} // namespace

TEST(FilePackage, EveryFormatWritesAReadableFile)
{
    const Source& source = H264Pcm();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    // Names are accepted in upper case and in lower case, but not in a mixture: "Avi" is refused
    // in ErrorsAndFailedWrites. A null audio codec on an MP4 or MKV row means that the PCM of the
    // source is expected to be refused.
    const FormatCase cases[] = {
        {"MP4", "mp4", "h264", nullptr},  {"mp464", "mp4", "h264", nullptr}, {"MP4NOSEEK", "mp4", "h264", nullptr},
        {"mov", "mov", "h264", nullptr},  {"MOV64", "mov", "h264", nullptr}, {"3gp", "3gp", "h264", nullptr},
        {"ASF", "asf", "h264", "pcm_s16le"}, {"avi", "avi", "h264", "pcm_s16le"},
        {"FLV", "flv", "h264", "pcm_s16le"}, {"mkv", "mkv", "h264", nullptr},
        {"WAV", "wav", nullptr, "pcm_s16le"}, {"kav", "kav", nullptr, nullptr},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        TComPtr<IFilePackage> package = Make(c.name);
        ASSERT_TRUE(package);
        const std::string path = ParserTest::FixtureDir() + "/out_file_package_" + c.name + "." + c.extension;
        ASSERT_TRUE(package->open(path.c_str()));
        // The result is left unchecked because formats that cannot carry PCM make Feed answer
        // false. The frame counts below show whether the pictures went in.
        Feed(*package.get(), source);
        // The file must be closed before it is probed, since formats such as AVI and FLV still
        // rewrite their header at this point.
        EXPECT_TRUE(package->close());
        if (!c.videoCodec && !c.audioCodec) {
            // The maker's frame stream, read back by our parser.
            const std::vector<ParserTest::PulledFrame> frames =
                ParserTest::StreamPass(8, ParserTest::ReadAll(path), 65536);
            // Only the pictures are counted: 200, the same number ffprobe has to find in the other
            // video formats.
            EXPECT_EQ(ParserTest::OfFrameType(frames, 1).size(), 200u);
            continue;
        }
        const std::vector<ProbeStream> streams = ProbeStreams(path);
        std::vector<std::string> codecs;
        for (const ProbeStream& s : streams)
            codecs.push_back(s.codec);
        if (c.videoCodec) {
            ASSERT_FALSE(streams.empty());
            EXPECT_EQ(streams[0].codec, c.videoCodec);
            EXPECT_EQ(streams[0].frames, 200);
        }
        // Sound is looked for at the back of the list: it is the only stream in a WAV file and
        // follows the video in ASF, AVI and FLV.
        if (c.audioCodec) {
            EXPECT_EQ(codecs.back(), c.audioCodec);
        }
    }
}

TEST(FilePackage, FunctionModeHandsChunksWithTheirPlaces)
{
    const Source& source = H264Pcm();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    // FLV and KAV both end at offset 0 but for different reasons: FLV goes back to the start of
    // the file with type 0, while KAV has no rewrite and its last chunk is an ordinary one of type
    // 1.
    struct PlaceCase {
        const char* format;
        long long type;      // of every chunk but a final header rewrite
        long long lastPlace; // of the last chunk
        bool backup;
    } cases[] = {{"MP4", 0, 40, true}, {"AVI", 0, 12, false}, {"FLV", 1, 0, false}, {"KAV", 1, 0, false}};
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.format);
        TComPtr<IFilePackage> package = Make(c.format);
        Chunks chunks;
        ASSERT_TRUE(package->open(FilePackageDataProc(&Chunks::OnChunk, &chunks)));
        Feed(*package.get(), source);
        TSharedPtr<IStreamPackageData> backup;
        PackageProperties where;
        // The backup is asked for while the file is still open and after frames have gone in. Of
        // these four formats only MP4 has one, so `backup` and `where` are read only in that case.
        EXPECT_EQ(package->getbackup(backup, where), c.backup);
        if (c.backup) {
            EXPECT_GT(backup->getLen(), 0u);
            EXPECT_EQ(where.count("seekpos"), 1u);
            EXPECT_EQ(where.count("seektype"), 1u);
        }
        EXPECT_TRUE(package->close());
        // Headers finished at close go back to their places with type 0.
        ASSERT_FALSE(chunks.places.empty());
        // Writing the bound as i + 1 leaves out the last chunk, whose type may differ: for FLV it
        // is 0 after a run of 1s.
        for (size_t i = 0; i + 1 < chunks.places.size(); ++i)
            ASSERT_EQ(chunks.places[i].second, c.type) << i;
        EXPECT_EQ(chunks.places.back().first, c.lastPlace);
        EXPECT_EQ(chunks.places.back().second, std::string(c.format) == "KAV" ? 1 : 0);
        // The chunks replayed at their places must make a playable file. AVI takes PCM, so both
        // streams are expected here.
        if (std::string(c.format) == "AVI") {
            const std::string path = SaveTemp("out_file_package_function.avi", chunks.file.bytes);
            const std::vector<ProbeStream> streams = ProbeStreams(path);
            ASSERT_EQ(streams.size(), 2u);
            EXPECT_EQ(streams[0].frames, 200);
        }
    }
}

TEST(FilePackage, ErrorsAndFailedWrites)
{
    TComPtr<IFilePackage> none = Make("Avi");
    ASSERT_TRUE(none);
    // Clears what an earlier call may have left, so the 1 below comes from this open.
    Velkor::Infra::setLastError(0);
    EXPECT_FALSE(none->open("/tmp/never.avi"));
    EXPECT_EQ(Velkor::Infra::getLastError(), 1);
    EXPECT_FALSE(none->close());
    EXPECT_EQ(Velkor::Infra::getLastError(), 1);

    TComPtr<IFilePackage> avi = Make("AVI");
    // The cast picks the overload that takes a path over the one that takes a callback. A null
    // path and a directory that does not exist give the same code, 5.
    EXPECT_FALSE(avi->open(static_cast<const char*>(nullptr)));
    EXPECT_EQ(Velkor::Infra::getLastError(), 5);
    EXPECT_FALSE(avi->open("/nonexistent-dir/out.avi"));
    EXPECT_EQ(Velkor::Infra::getLastError(), 5);
    // An empty callback is refused too. The three failed opens leave the object usable: it is
    // opened successfully further down.
    EXPECT_FALSE(avi->open(FilePackageDataProc()));

    // No frame type: the WAV writer refuses (4), the AVI writer ignores it.
    TComPtr<IFilePackage> wav = Make("wav");
    Chunks chunks;
    ASSERT_TRUE(wav->open(FilePackageDataProc(&Chunks::OnChunk, &chunks)));
    const unsigned char byte = 1;
    EXPECT_FALSE(wav->inputFrame(&byte, 1, PackageProperties()));
    EXPECT_EQ(Velkor::Infra::getLastError(), 4);
    ASSERT_TRUE(avi->open(FilePackageDataProc(&Chunks::OnChunk, &chunks)));
    EXPECT_TRUE(avi->inputFrame(&byte, 1, PackageProperties()));

    // A disk that takes nothing: close answers false with 5.
    TComPtr<IFilePackage> full = Make("MP4");
    // On Linux /dev/full can be opened but each write to it fails with "no space", so open
    // succeeds and the error has to be reported later.
    ASSERT_TRUE(full->open("/dev/full"));
    // Its PCM sound is refused (MP4 carries AAC and MPEG audio layer II); the
    // pictures go in.
    EXPECT_FALSE(Feed(*full.get(), H264Pcm()));
    EXPECT_EQ(Velkor::Infra::getLastError(), 4);
    // Resets the 4 left by the refused sound, so that the 5 below can only come from close.
    Velkor::Infra::setLastError(0);
    EXPECT_FALSE(full->close());
    EXPECT_EQ(Velkor::Infra::getLastError(), 5);
}

// The targets whose writers came last: "StreamToFile" to ASF, AVI, FLV and
// WAV and "StreamToStream" to ASF, FLV and TS, read back by ffprobe and ffmpeg.

#include "StreamConvertor/StreamConvertorComponent.h"

#include "Component/ComPtr.h"

#include "MediaTools.h"

#include <gtest/gtest.h>

using namespace Velkor::StreamConvertor;
using Velkor::Component::TComPtr;
using Velkor::Memory::TSharedPtr;

namespace {

// H.264 with 8,000 Hz mono A-law, and with 16,000 Hz stereo 16-bit PCM, in AVI.
std::string Source(const char* audio)
{
    // The text carries the rate and channel options along with the codec name, as it is pasted
    // right after -c:a. Any name other than "alaw" selects the PCM sound.
    const std::string codec = std::string(audio) == "alaw" ? "pcm_alaw -ar 8000 -ac 1" : "pcm_s16le -ar 16000 -ac 2";
    // The audio name is part of the file name, so the two sources do not replace each other. Four
    // seconds at 25 pictures a second give 100 pictures, and -bf 0 keeps their stored order equal
    // to their display order.
    return MediaTools::MakeOnce(MediaTools::FixtureDir("convert") + "/convert_h264_" + audio + ".avi",
                                MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240:rate=25 -f lavfi "
                                                   "-i sine=r=16000:f=500 -t 4 -c:v libx264 -g 25 -bf 0 -c:a " +
                                                   codec + " -f avi {out}"));
}

// -count_frames makes ffprobe decode the streams, so the counts are of frames that could be read.
// Error text is merged into the result, where it spoils the comparison instead of going unseen.
std::string Probe(const std::string& path, const std::string& entries)
{
    return MediaTools::RunOutput("ffprobe -v error -count_frames -show_entries stream=" + entries +
                                 " -of csv=p=0 " + MediaTools::Quote(path) + " 2>&1");
}

// Pieces of 7,001 bytes cut the input at places unrelated to its structure, so the object has to
// join headers and frames across calls. The last piece is whatever remains. A failed ASSERT_TRUE
// leaves only this function, and the calling test goes on.
void PutAll(IStreamToFile& object, const MediaTools::Bytes& input)
{
    for (size_t at = 0; at < input.size(); at += 7001)
        ASSERT_TRUE(object.put(input.data() + at, static_cast<unsigned>(std::min<size_t>(7001, input.size() - at))));
}

// Each put is followed by get until it answers false, so the output is collected in order while
// input is still arriving. A function that returns a value cannot use the ASSERT macros, hence
// EXPECT_TRUE.
MediaTools::Bytes Stream(IStreamToStream& object, const MediaTools::Bytes& input)
{
    MediaTools::Bytes out;
    for (size_t at = 0; at < input.size(); at += 9000) {
        EXPECT_TRUE(object.put(input.data() + at, static_cast<unsigned>(std::min<size_t>(9000, input.size() - at))));
        TSharedPtr<IStreamConvertorData> data;
        while (object.get(data)) {
            const unsigned char* bytes = static_cast<const unsigned char*>(data->getBuffer());
            // The bytes are copied out before the next get puts another block into data.
            out.insert(out.end(), bytes, bytes + data->getLen());
        }
    }
    return out;
}

// The template argument picks the interface, file or stream, and the two names pick the formats.
// The library is initialised before each object is created, so a test need not rely on another
// having done it.
template <class T>
TComPtr<T> Make(const char* source, const char* target)
{
    initStreamConvertorComponentLibrary();
    return Velkor::Component::createComponentObject<T>(source, target, Velkor::Component::ClassID::local,
                                                       Velkor::Component::ServerInfo::none);
}

// expected is compared as a prefix of what ffprobe prints. A text that ends in a comma leaves the
// frame count open, as for FLV and WAV, where the sound is converted and cut into frames anew.
struct FileCase {
    const char* target;
    const char* audio;    // source sound
    const char* expected; // ffprobe: codec, sample rate, channels, decoded frames per stream
};

} // namespace

TEST(ContainerTargets, StreamToFileWritesReadableFiles)
{
    // ASF and AVI pass A-law; FLV takes it as 16-bit PCM at 11,025 Hz; WAV
    // holds only sound, as 16-bit mono PCM at 8,000 Hz.
    const FileCase cases[] = {
        {"asf", "alaw", "h264,100\npcm_alaw,8000,1,63\n"},
        {"AVI", "alaw", "h264,100\npcm_alaw,8000,1,63\n"},
        {"flv", "alaw", "h264,100\npcm_s16le,11025,1,"},
        {"wav", "pcm", "pcm_s16le,8000,1,"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string source = Source(c.audio);
        ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
        // The source is named "UNKNOWN" although the input is AVI, so the object has to find the
        // format from the bytes it is given.
        TComPtr<IStreamToFile> object = Make<IStreamToFile>("UNKNOWN", c.target);
        // The target serves as both name and extension, giving stf_AVI.AVI or stf_wav.wav. The WAV
        // check after the loop opens the latter by its full name.
        const std::string path = MediaTools::FixtureDir("convert") + "/stf_" + c.target + "." + c.target;
        ASSERT_TRUE(object->open(path.c_str()));
        PutAll(*object.get(), MediaTools::ReadFile(source));
        // The file is closed before any tool reads it, since until then its last data may not be
        // written.
        EXPECT_TRUE(object->close());
        const std::string streams = Probe(path, "codec_name,sample_rate,channels,nb_read_frames");
        // The 100 pictures are 4 seconds at 25 a second. The same 4 seconds hold 32,000 A-law
        // samples, which the 63 sound frames share at about 508 each.
        EXPECT_EQ(streams.substr(0, std::string(c.expected).size()), c.expected) << streams;
        // A complete decode has to print nothing. head keeps the failure message short if a broken
        // file brings a flood of errors.
        EXPECT_EQ(MediaTools::RunOutput("ffmpeg -nostdin -v error -i " + MediaTools::Quote(path) +
                                        " -f null - 2>&1 | head -3"),
                  "");
        // WAV has no picture stream to compare. For the others equal sums show that the decoded
        // pictures are exactly those of the source, in the same number and order.
        if (std::string(c.target) != "wav") {
            EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(path), "0:v:0"),
                      MediaTools::FrameMd5("-i " + MediaTools::Quote(source), "0:v:0"));
        }
    }
    // WAV: the sound lasts as long as the source's, but for the first frame that only fixes the format.
    const std::string wav = MediaTools::FixtureDir("convert") + "/stf_wav.wav";
    // The range allows up to half a second to be lost at the start but nothing to be added.
    const double seconds = std::atof(MediaTools::RunOutput("soxi -D " + MediaTools::Quote(wav)).c_str());
    EXPECT_GT(seconds, 3.5);
    EXPECT_LE(seconds, 4.0);
}

TEST(ContainerTargets, StreamToStreamAsfFlvAndTs)
{
    const std::string source = Source("alaw");
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    const MediaTools::Bytes input = MediaTools::ReadFile(source);
    const std::vector<std::string> pictures = MediaTools::FrameMd5("-i " + MediaTools::Quote(source), "0:v:0");
    for (const char* target : {"ASF", "flv"}) {
        SCOPED_TRACE(target);
        // The source is named "avi" here, so this object is told the input format. The target
        // names also mix upper and lower case on purpose of the lookup: "ASF" and "flv" must both
        // be found.
        TComPtr<IStreamToStream> object = Make<IStreamToStream>("avi", target);
        const MediaTools::Bytes out = Stream(*object.get(), input);
        const std::string path = MediaTools::FixtureDir("convert") + "/sts_" + target + ".out";
        MediaTools::WriteFile(path, out.data(), out.size());
        std::vector<std::string> ours = MediaTools::FrameMd5("-i " + MediaTools::Quote(path), "0:v:0");
        ASSERT_GE(ours.size(), 99u); // a stream has no end step: the last frame may stay behind
        // Only as many source pictures are compared as came out, so 99 pictures must equal the
        // first 99 of the source.
        EXPECT_EQ(ours, std::vector<std::string>(pictures.begin(), pictures.begin() + ours.size()));
    }

    // TS: the time-stamp base moves the first picture's PTS.
    TComPtr<IStreamToStream> ts = Make<IStreamToStream>("avi", "ts");
    // The first read must replace this 0 with -1, the value before any base is set, which shows
    // that getParam really writes its result.
    long long base = 0;
    EXPECT_TRUE(ts->getParam("package_ts_timestamp_base", base));
    EXPECT_EQ(base, -1);
    // The base is set before the first put, so it applies from the first packet on.
    EXPECT_TRUE(ts->setParam("package_ts_timestamp_base", 900000));
    EXPECT_TRUE(ts->getParam("package_ts_timestamp_base", base));
    EXPECT_EQ(base, 900000);
    const MediaTools::Bytes out = Stream(*ts.get(), input);
    const std::string path = MediaTools::FixtureDir("convert") + "/sts_ts.ts";
    MediaTools::WriteFile(path, out.data(), out.size());
    // The transport stream clock runs at 90,000 ticks a second, so one picture at 25 a second
    // lasts 3,600 ticks. The first picture is stamped one picture after the base, 900,000 + 3,600
    // = 903,600, and the second 907,200. cut and grep drop extra columns and blank lines.
    EXPECT_EQ(MediaTools::RunOutput("ffprobe -v error -select_streams v -show_entries packet=pts -of csv=p=0 " +
                                    MediaTools::Quote(path) + " | cut -d, -f1 | grep . | head -2 | tr '\\n' ' '"),
              "903600 907200 ");
    std::vector<std::string> ours = MediaTools::FrameMd5("-i " + MediaTools::Quote(path), "0:v:0");
    ASSERT_GE(ours.size(), 99u);
    EXPECT_EQ(ours, std::vector<std::string>(pictures.begin(), pictures.begin() + ours.size()));
    // The nine characters cover both codec lines with their line ends, five for "h264" and four
    // for "aac", so the picture stream must come first.
    EXPECT_EQ(Probe(path, "codec_name").substr(0, 9), "h264\naac\n"); // A-law made AAC
}

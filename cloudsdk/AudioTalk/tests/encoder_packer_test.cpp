// Encoders against the coding vectors and ffmpeg's G.711 encoders, and QXAV
// frames read back by the stream parser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "AudioTalk/AudioEncoder.h"
#include "AudioTalk/AudioPacker.h"
#include "Component/ComPtr.h"
#include "MediaTools.h"
#include "StreamParser/StreamParserComponent.h"

using namespace Velkor;
using namespace Velkor::KQCommon;
using MediaTools::Bytes;

namespace {

struct Encoder {
    explicit Encoder(int type, int rate = 8000, int depth = 16)
    {
        __AENC_OPEN_PARAM param = {rate, depth, type};
        handle = CAudioEncoderManager::getAudioEncoder(&param);
    }
    ~Encoder() { CAudioEncoderManager::releaseAudioEncoder(handle); }
    // The encoded bytes of `pcm`, written behind `pos` bytes of room.
    Bytes encode(const Bytes& pcm, int pos = 0, unsigned char** buffer = nullptr)
    {
        __AENC_INPUT_PARAM in = {const_cast<unsigned char*>(pcm.data()), int(pcm.size())};
        __AENC_OUTPUT_PARAM out = {nullptr, 0, pos};
        if (CAudioEncoderManager::encode(handle, &in, &out) != 1)
            return Bytes();
        if (buffer != nullptr)
            *buffer = out.data;
        return Bytes(out.data + pos, out.data + pos + out.len);
    }
    void* handle;
};

Bytes samples(const std::vector<int>& values)
{
    Bytes pcm;
    for (int v : values) {
        pcm.push_back(uint8_t(v & 0xFF));
        pcm.push_back(uint8_t((v >> 8) & 0xFF));
    }
    return pcm;
}

std::vector<int16_t> asSamples(const Bytes& pcm)
{
    std::vector<int16_t> out(pcm.size() / 2);
    std::memcpy(out.data(), pcm.data(), out.size() * 2);
    return out;
}

double snrDb(const std::vector<int16_t>& reference, const std::vector<int16_t>& decoded)
{
    double signal = 0, noise = 0;
    for (size_t i = 0; i < reference.size() && i < decoded.size(); ++i) {
        signal += double(reference[i]) * reference[i];
        noise += double(reference[i] - decoded[i]) * (reference[i] - decoded[i]);
    }
    return 10 * std::log10(signal / std::max(noise, 1.0));
}

// One second of a 440 Hz sine at 8000 Hz, 16 bits, near full scale, by ffmpeg.
std::string sinePath()
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("audiotalk") + "/sine.raw",
                                MediaTools::Ffmpeg("-f lavfi -i sine=frequency=440:sample_rate=8000:duration=1 "
                                                   "-af volume=7.9 -ac 1 -f s16le {out}"));
}

std::string ffmpegEncoded(const std::string& format)
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("audiotalk") + "/sine." + format,
                                MediaTools::Ffmpeg("-f s16le -ar 8000 -ac 1 -i " + MediaTools::Quote(sinePath()) +
                                                   " -f " + format + " {out}"));
}

std::vector<int16_t> ffmpegDecoded(const std::string& format, const std::string& path)
{
    const std::string out = path + ".decoded.raw";
    std::remove(out.c_str());
    std::system(MediaTools::Ffmpeg("-f " + format + " -ar 8000 -ac 1 -i " + MediaTools::Quote(path) + " -f s16le " +
                                   MediaTools::Quote(out))
                    .c_str());
    return asSamples(MediaTools::ReadFile(out));
}

}  // namespace

TEST(TalkEncoders, CodingVectors)
{
    struct Case {
        int type;
        int sample;
        int code;
    } cases[] = {
        {kEncodeG711U, 0, 0xFF},     {kEncodeG711U, -1, 0x7F},    {kEncodeG711U, 32767, 0x80},
        {kEncodeG711U, -32768, 0x00}, {kEncodeG711A, 0, 0xD5},     {kEncodeG711A, 16, 0xD4},
        {kEncodeG711A, -8, 0x55},     {kEncodeG711A, -16, 0x54},   {kEncodeG711A, 32767, 0xAA},
        {kEncodeG711A, -32768, 0x2A}, {kEncodeG711A, -32767, 0x2A},
    };
    for (const Case& c : cases) {
        Encoder encoder(c.type);
        ASSERT_NE(nullptr, encoder.handle);
        EXPECT_EQ(Bytes{uint8_t(c.code)}, encoder.encode(samples({c.sample}))) << c.type << " " << c.sample;
    }
    // Raw PCM copies; G.711 leaves a trailing odd byte out.
    Encoder raw(kEncodeRawPcm), raw16(kEncodeRawPcm16), alaw(kEncodeG711A);
    EXPECT_EQ((Bytes{1, 2, 3}), raw.encode(Bytes{1, 2, 3}));
    EXPECT_EQ((Bytes{1, 2, 3}), raw16.encode(Bytes{1, 2, 3}));
    EXPECT_EQ(2u, alaw.encode(Bytes{0, 0, 0, 0, 9}).size());
    // A block that would run past the shared buffer is refused, not written.
    EXPECT_TRUE(raw.encode(Bytes(8192 - 28 - 8 + 1), 28).empty());
    EXPECT_EQ(8192u - 28 - 8, raw.encode(Bytes(8192 - 28 - 8), 28).size());
}

TEST(TalkEncoders, ManagerRefusesWhatItCannotMake)
{
    EXPECT_EQ(nullptr, CAudioEncoderManager::getAudioEncoder(nullptr));
    for (int type : {0, 8, 15, 26, -1}) {
        __AENC_OPEN_PARAM param = {8000, 16, type};
        EXPECT_EQ(nullptr, CAudioEncoderManager::getAudioEncoder(&param)) << type;
    }
    __AENC_INPUT_PARAM in = {nullptr, 0};
    __AENC_OUTPUT_PARAM out = {nullptr, 0, 0};
    EXPECT_EQ(-1, CAudioEncoderManager::encode(nullptr, &in, &out));
    CAudioEncoderManager::releaseAudioEncoder(nullptr);
}

// Against ffmpeg's encoders on every non-negative sample of a near-full-scale
// sine. Negative A-law samples take the magnitude's code, which the devices
// expect, so only the decoded quality is compared there.
TEST(TalkEncoders, G711AgreesWithFfmpeg)
{
    ASSERT_FALSE(sinePath().empty()) << "ffmpeg made no sine";
    const Bytes pcm = MediaTools::ReadFile(sinePath());
    ASSERT_EQ(16000u, pcm.size());
    const std::vector<int16_t> reference = asSamples(pcm);
    for (const auto& codec : {std::make_pair(kEncodeG711A, "alaw"), std::make_pair(kEncodeG711U, "mulaw")}) {
        const std::string theirsPath = ffmpegEncoded(codec.second);
        ASSERT_FALSE(theirsPath.empty()) << codec.second;
        const Bytes theirs = MediaTools::ReadFile(theirsPath);
        Encoder encoder(codec.first);
        Bytes ours;
        for (size_t at = 0; at < pcm.size(); at += 1024) {
            const Bytes block = encoder.encode(Bytes(pcm.begin() + long(at), pcm.begin() + long(std::min(at + 1024, pcm.size()))));
            ours.insert(ours.end(), block.begin(), block.end());
        }
        ASSERT_EQ(theirs.size(), ours.size()) << codec.second;
        // ffmpeg decides by the midpoint of neighbouring output levels, which
        // lies a little above G.711's decision level where a segment begins
        // (256, 512, ... 16384): there it takes the code one step lower.
        int compared = 0;
        for (size_t i = 0; i < ours.size(); ++i) {
            if (reference[i] < 0)
                continue;
            ++compared;
            if (ours[i] == theirs[i])
                continue;
            const int x = reference[i];
            int segmentStart = 256;
            while (segmentStart * 2 <= x)
                segmentStart *= 2;
            EXPECT_TRUE(codec.first == kEncodeG711A && x >= 256 && x - segmentStart < segmentStart / 32 &&
                        (ours[i] ^ 0x55) == (theirs[i] ^ 0x55) + 1)
                << codec.second << " sample " << x << ": ours " << int(ours[i]) << ", ffmpeg " << int(theirs[i]);
        }
        EXPECT_GT(compared, 3900) << codec.second;

        const std::string oursPath = MediaTools::FixtureDir("audiotalk") + "/ours_" + std::to_string(::getpid()) + "." +
                                     codec.second;
        MediaTools::WriteFile(oursPath, ours.data(), ours.size());
        const double oursSnr = snrDb(reference, ffmpegDecoded(codec.second, oursPath));
        const double theirsSnr = snrDb(reference, ffmpegDecoded(codec.second, theirsPath));
        EXPECT_GT(theirsSnr, 30.0) << codec.second;
        EXPECT_NEAR(theirsSnr, oursSnr, 1.0) << codec.second;
        std::remove(oursPath.c_str());
        std::remove((oursPath + ".decoded.raw").c_str());
    }
}

TEST(TalkPackers, QxavFrameTheParserReadsBack)
{
    Encoder encoder(kEncodeG711A);
    QXAVAudioPacker packer;
    Bytes stream;
    std::vector<Bytes> payloads;
    for (int block = 0; block < 2; ++block) {
        Bytes pcm(1024);
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = uint8_t(i * 7 + block);
        unsigned char* buffer = nullptr;
        payloads.push_back(encoder.encode(pcm, QXAVAudioPacker::kHeaderRoom, &buffer));
        ASSERT_EQ(512u, payloads.back().size());
        const int length = packer.pack(buffer, 512, kEncodeG711A, 8000, 16, false);
        ASSERT_EQ(548, length);
        const Bytes frame(buffer, buffer + length);
        uint32_t head = 0, tail = 0;
        std::memcpy(&head, &frame[12], 4);
        std::memcpy(&tail, &frame[544], 4);
        EXPECT_EQ(548u, head);
        EXPECT_EQ(548u, tail);
        EXPECT_EQ(0, std::memcmp(&frame[540], "qxav", 4));
        EXPECT_EQ(uint32_t(block), uint32_t(frame[8] | frame[9] << 8));
        EXPECT_EQ(32 * (block + 1), frame[20] | frame[21] << 8) << "timestamps run on";
        unsigned sum = 0;
        for (int i = 0; i < 23; ++i)
            sum += frame[i];
        EXPECT_EQ(uint8_t(sum), frame[23]);
        EXPECT_EQ((Bytes{0x83, 1, 14, 2}), Bytes(frame.begin() + 24, frame.begin() + 28));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }

    initStreamParserComponentLibrary();
    Component::TComPtr<StreamParser::IStreamParser> parser =
        Component::createComponentObject<StreamParser::IStreamParser>("UNKNOWN");
    ASSERT_TRUE(parser);
    ASSERT_TRUE(parser->put(stream.data(), unsigned(stream.size())));
    for (const Bytes& payload : payloads) {
        StreamParser::ParserProperties info;
        Memory::TSharedPtr<StreamParser::IStreamParserData> frame;
        ASSERT_TRUE(parser->get(info, frame));
        EXPECT_EQ('A', info["frametype"]);
        EXPECT_EQ(28, info["encodetype"]) << "the parser component's code of G.711 A-law";
        EXPECT_EQ(8000, info["samplespersec"]);
        ASSERT_EQ(548u, frame->getLen());
        const long long header = info["headerlen"];
        ASSERT_EQ(28, header);
        EXPECT_EQ(payload, Bytes(frame->getBuffer() + header, frame->getBuffer() + header + 512));
    }
}

TEST(TalkPackers, ShortHeaderRateCodesAndOddRates)
{
    struct Case {
        int type;
        int audioType;
    } cases[] = {{7, 7}, {14, 14}, {22, 10}, {16, 12}, {99, 12}};
    for (const Case& c : cases) {
        Bytes buffer(8 + 300 + 8);
        OldPacker packer;
        EXPECT_EQ(308, packer.pack(buffer.data(), 300, c.type, 16000, 16, false));
        EXPECT_EQ((Bytes{0, 0, 1, 0xF0, uint8_t(c.audioType), 4, 300 & 0xFF, 300 >> 8}), Bytes(buffer.begin(), buffer.begin() + 8));
    }
    Bytes frame(28 + 16 + 8);
    QXAVAudioPacker mulaw;
    mulaw.pack(frame.data(), 16, kEncodeG711U, 8000, 16, false);
    EXPECT_EQ(22, frame[26]) << "the QXAV head keeps the talker's code";

    const std::pair<int, int> codes[] = {{8000, 2}, {12000, 2}, {11025, 3}, {16000, 4}, {20000, 5}, {22050, 6},
                                         {32000, 7}, {44100, 8}, {48000, 9}, {0, 2}};
    for (const auto& c : codes)
        EXPECT_EQ(c.second, getExtHeadSampleRate(c.first)) << c.first;

    // Rates and depths that give no bytes per second add nothing, and large
    // ones neither overflow nor fault.
    QXAVAudioPacker odd;
    EXPECT_EQ(0u, odd.getTimeStemp(512, 0, 16));
    EXPECT_EQ(0u, odd.getTimeStemp(512, 8000, 0));
    EXPECT_EQ(0u, odd.getTimeStemp(512, -8000, 16));
    EXPECT_EQ(0u, odd.getTimeStemp(512, 2000000000, 2000000000));
    EXPECT_EQ(64u, odd.getTimeStemp(1024, 8000, 16));
}

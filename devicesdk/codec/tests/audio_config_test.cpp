// The audio configurations: hand-written tables back byte for byte through
// the caller's arrays, the narrow fields, and the capacities and refusals.
#include <cstring>
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/AudioConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

template <class Record>
std::string audioRoundTrip(const char* name, const std::string& table, Record& record)
{
    EXPECT_EQ(parse(name, reply(table), &record, sizeof record), 1) << name;
    return pack(name, &record, sizeof record);
}

TEST(AudioConfig, HandWrittenTablesPackBackByteForByte)
{
    tagCFG_AUDIO_SPIRIT_CHANNEL channels[4] = {};
    tagCFG_AUDIO_SPIRIT spirit{};
    spirit.pstuChannels = channels;
    spirit.nChannelCount = 4;
    const std::string spiritTable =
        "{ \"AudioLimit\" : 70, \"DelayTime\" : 5, \"Enable\" : true, \"Linkage\" : { \"LowerMatrix\" : { \"Out\" : [ 1, 3 ] "
        "} }, \"Property\" : [ { \"Channel\" : 0, \"Preset\" : 2, \"Priority\" : 1 }, { \"Channel\" : 1, \"Preset\" : 0, "
        "\"Priority\" : 9 } ] }\n";
    EXPECT_EQ(audioRoundTrip("AudioSpirit", spiritTable, spirit), spiritTable);
    EXPECT_EQ(spirit.nChannelCount, 2);

    auto matrix = std::make_unique<tagCFG_AUDIO_MATRIX_CONFIG>();
    const std::string matrixTable =
        "[ [ { \"InputChannel\" : [ 0, -2, 5 ] }, null, { \"InputChannel\" : null } ], null, [ { \"InputChannel\" : [ 7 ] } "
        "] ]\n";
    EXPECT_EQ(audioRoundTrip("AudioMatrixConfig", matrixTable, *matrix), matrixTable);

    tagCFG_AUDIO_MATRIX_SILENCE_ITEM items[8] = {};
    tagCFG_AUDIO_MATRIX_SILENCE silence{8, 0, items};
    const std::string silenceTable = "[ [ { \"InputChannel\" : [ 1, 2 ] } ], null, [ null, { \"InputChannel\" : [ 4 ] } ] ]\n";
    ASSERT_EQ(parse("AudioMatrixSilence", reply(silenceTable), &silence, sizeof silence), 1);
    EXPECT_EQ(silence.nRetSilence, 2);
    silence.nMaxSilence = silence.nRetSilence;
    EXPECT_EQ(pack("AudioMatrixSilence", &silence, sizeof silence), silenceTable);

    const std::string volumes = "[ 10, -5, 127 ]\n";
    tagCFG_AUDIO_INPUT_VOLUME input{};
    tagCFG_AUDIO_OUTPUT_VOLUME output{};
    tagCFG_AUDIO_MIX_VOLUME mix{};
    EXPECT_EQ(audioRoundTrip("AudioInputVolume", volumes, input), volumes);
    EXPECT_EQ(audioRoundTrip("AudioOutputVolume", volumes, output), volumes);
    EXPECT_EQ(audioRoundTrip("AudioMixVolume", volumes, mix), volumes);
    tagCFG_AUDIO_INPUT source{};
    EXPECT_EQ(audioRoundTrip("AudioInput", "{ \"AudioSource\" : \"Mic \xc3\xa9\" }", source),
              "{ \"AudioSource\" : \"Mic \xc3\xa9\" }\n");
}

TEST(AudioConfig, CapacitiesAndNarrowFields)
{
    // Five channels into a capacity of three: the count stays three.
    tagCFG_AUDIO_SPIRIT_CHANNEL channels[3] = {};
    tagCFG_AUDIO_SPIRIT spirit{};
    spirit.pstuChannels = channels;
    spirit.nChannelCount = 3;
    ASSERT_EQ(parse("AudioSpirit", reply("{\"Property\":" + codectest::arrayOf(R"({"Channel":4})", 5) + "}"), &spirit,
                    sizeof spirit),
              1);
    EXPECT_EQ(spirit.nChannelCount, 3);
    EXPECT_EQ(channels[2].nChannel, 4);
    spirit.pstuChannels = nullptr;
    const std::string text = pack("AudioSpirit", &spirit, sizeof spirit);
    EXPECT_EQ(text.find("Property"), std::string::npos);
    EXPECT_NE(text.find("\"Out\" : null"), std::string::npos) << text;

    auto matrix = std::make_unique<tagCFG_AUDIO_MATRIX_CONFIG>();
    const std::string forty = codectest::arrayOf("70000", 40);
    ASSERT_EQ(parse("AudioMatrixConfig", reply("[[{\"InputChannel\":" + forty + "}],null,[],[],[],[]]"), matrix.get(),
                    sizeof *matrix),
              1);
    EXPECT_EQ(matrix->nMatrixCount, 4);
    EXPECT_EQ(matrix->stuMatrix[0].stuOutput[0].nInputCount, 32);
    EXPECT_EQ(matrix->stuMatrix[0].stuOutput[0].nInputChannel[0], 4464); // the low 16 bits
    EXPECT_EQ(matrix->stuMatrix[1].bValid, 0);
    matrix->stuMatrix[0].bValid = 2; // only exactly 1 counts as valid
    EXPECT_EQ(pack("AudioMatrixConfig", matrix.get(), sizeof *matrix), "[ null, null, null, null ]\n");

    tagCFG_AUDIO_MATRIX_SILENCE_ITEM items[2] = {};
    tagCFG_AUDIO_MATRIX_SILENCE silence{2, 7, items};
    ASSERT_EQ(parse("AudioMatrixSilence", reply("[[{},{},{}]]"), &silence, sizeof silence), 1);
    EXPECT_EQ(silence.nRetSilence, 2);
    EXPECT_EQ(items[1].nMatrix, 0);
    EXPECT_EQ(items[1].nOutput, 1);
    items[1].nOutput = 8; // no such output
    EXPECT_EQ(pack("AudioMatrixSilence", &silence, sizeof silence), "<failed>");
    silence.nRetSilence = 7;
    EXPECT_EQ(parse("AudioMatrixSilence", "not json", &silence, sizeof silence), 0);
    EXPECT_EQ(silence.nRetSilence, 0);
    silence.pstuSilence = nullptr; // never written through
    EXPECT_EQ(parse("AudioMatrixSilence", reply("[[{}]]"), &silence, sizeof silence), 1);
    EXPECT_EQ(silence.nRetSilence, 0);

    tagCFG_AUDIO_INPUT_VOLUME input{};
    tagCFG_AUDIO_OUTPUT_VOLUME output{};
    ASSERT_EQ(parse("AudioInputVolume", reply(codectest::arrayOf("300", 20)), &input, sizeof input), 1);
    ASSERT_EQ(parse("AudioOutputVolume", reply(codectest::arrayOf("300", 20)), &output, sizeof output), 1);
    EXPECT_EQ(input.nCount, 20);
    EXPECT_EQ(output.nCount, 16);
    EXPECT_EQ(output.cVolume[0], 44);
    EXPECT_EQ(parse("AudioMixVolume", reply("null"), &output, sizeof output), 0);
    char out[64];
    EXPECT_EQ(AudioOutputVolumePacket(&output, sizeof output - 1, out, sizeof out), 0);
    EXPECT_EQ(AudioOutputVolumePacket(nullptr, sizeof output, out, sizeof out), 0);

    tagCFG_AUDIO_INPUT source{};
    ASSERT_EQ(parse("AudioInput", reply("{\"AudioSource\":\"" + std::string(300, 'a') + "\"}"), &source, sizeof source),
              1);
    EXPECT_EQ(strlen(source.szAudioSource), 255u);
    const std::string packed = pack("AudioInput", &source, sizeof source);
    EXPECT_EQ(pack("AudioInput", &source, sizeof source, packed.size()), "<failed>");
    EXPECT_TRUE(codectest::jqAccepts(packed));
}

TEST(AudioConfig, TalkCapabilities)
{
    auto caps = std::make_unique<tagCFG_SPEAK_CAPS>();
    memset(caps.get(), 0x11, sizeof *caps);
    unsigned retLen = 0;
    ASSERT_EQ(parse("speak.getCaps", R"({"result":true,"params":{}})", caps.get(), sizeof *caps, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *caps);
    EXPECT_EQ(caps->nFormatCount, 0x11111111); // untouched
    const std::string properties = codectest::arrayOf(R"({"BitRate":64,"SampleBit":16,"SampleRate":8000})", 40);
    const std::string text = R"({"result":true,"params":{"caps":{"SupportedAudioFormat":[{"Format":"G.711Mu","Property":)" +
                             properties + R"(},{"Format":"aac"},{"Format":"AAC","Property":null}]}}})";
    ASSERT_EQ(parse("speak.getCaps", text, caps.get(), sizeof *caps), 1);
    EXPECT_EQ(caps->nFormatCount, 3);
    EXPECT_EQ(caps->stuFormat[0].emAudioType, 3);
    EXPECT_EQ(caps->stuFormat[0].nPropertyCount, 32);
    EXPECT_EQ(caps->stuFormat[0].stuProperty[31].nSampleRate, 8000);
    EXPECT_EQ(caps->stuFormat[1].emAudioType, 0); // letter case differs: "PCM"
    EXPECT_EQ(caps->stuFormat[2].emAudioType, 8);
    EXPECT_EQ(parse("speak.getCaps", R"({"params":{"caps":{}}})", caps.get(), sizeof *caps), 0);
    // Python's own writing of the reply reads alike.
    auto again = std::make_unique<tagCFG_SPEAK_CAPS>();
    ASSERT_EQ(parse("speak.getCaps", codectest::pythonRewritten(text), again.get(), sizeof *again), 1);
    EXPECT_EQ(memcmp(caps.get(), again.get(), sizeof *caps), 0);
}

} // namespace

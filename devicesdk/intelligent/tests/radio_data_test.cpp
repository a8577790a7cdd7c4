// The raw radiometry picture: the compressed counter streams of the format
// table (deltas, absolute values, the realignment after a row), the cuts at
// the picture and stream ends, and the temperature against python3's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "intelligent/RadioData.h"

namespace {

std::vector<unsigned short> decode(const std::vector<unsigned char>& stream, int height, int width, size_t room)
{
    std::vector<unsigned short> values(room, 0xBEEF);
    QX_deCompressData(stream.data(), values.data(), height, width, static_cast<int>(stream.size()));
    return values;
}

double python(const std::string& expression)
{
    FILE* pipe = popen(("/usr/bin/python3 -c 'import math; print(" + expression + ")'").c_str(), "r");
    char text[64] = {};
    if (pipe) {
        if (!fgets(text, sizeof text, pipe)) text[0] = '\0';
        pclose(pipe);
    }
    return atof(text);
}

} // namespace

TEST(RadioData, StreamsOfTheFormat)
{
    const unsigned short untouched = 0xBEEF;
    const struct Case {
        const char* why;
        std::vector<unsigned char> stream;
        int height, width;
        std::vector<unsigned short> values;
    } cases[] = {
        {"an absolute value", {0x01, 0x2C}, 1, 1, {300}},
        {"deltas wrap below 0", {0x80, 0xC1}, 1, 2, {65472, 65473}},
        {"a row after an absolute value starts even", {0x01, 0x00, 0x00, 0x01}, 2, 1, {256, 1}},
        {"a padding byte after a row is skipped", {0x81, 0x00, 0x83}, 2, 1, {65473, 65412}},
        {"a two-delta byte ending a row at an even position", {0x5A, 0x00, 0x81}, 3, 1, {65535, 65533, 65470}},
        {"a two-delta byte ending a row at an odd position", {0x81, 0x5A, 0x03, 0x80}, 2, 2,
         {65473, 65472, 65471, 65407}},
        {"no more rows than the picture has", {0x81, 0x00, 0x81, 0x00, 0x81}, 2, 1, {65473, 65410, untouched}},
        {"an absolute value cut by the stream's end", {0x81, 0x01}, 2, 2, {65473, untouched}},
        {"a realigned byte past the stream's end", {0x81, 0x5A}, 2, 2, {65473, 65472, untouched}},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned short> values = decode(c.stream, c.height, c.width, c.values.size());
        EXPECT_EQ(c.values, values) << c.why;
    }
    std::vector<unsigned short> values(4, untouched);
    const unsigned char stream[] = {0x01, 0x2C};
    QX_deCompressData(stream, values.data(), 2, 2, 0);
    QX_deCompressData(stream, values.data(), 0, 2, 2);
    QX_deCompressData(stream, values.data(), 2, -1, 2);
    EXPECT_EQ(std::vector<unsigned short>(4, untouched), values) << "nothing for an empty stream or picture";
}

TEST(RadioData, CountersBecomeDegreesAsPythonComputesThem)
{
    const unsigned short counter = 20000;
    float temperature = 0;
    QX_counterToTemp(&counter, &temperature, 1, 300000.0f, 1400.0f, 1.0f, 0.0f);
    EXPECT_NEAR(python("1400/math.log(16)-273"), temperature, 1e-3);
    QX_counterToTemp(&counter, &temperature, 1, 300000.0f, 1400.0f, -20.0f, 0.0f);
    EXPECT_TRUE(std::isnan(temperature)) << "a logarithm of a negative number is not guarded";
}

TEST(RadioData, PushedPicturesAndTheirRefusals)
{
    unsigned char raw[] = {0x4E, 0x3F}; // 01 001 110: deltas -3 and +2 in one row
    tagNET_RADIOMETRY_DATA data{};
    data.stMetaData.nHeight = 1;
    data.stMetaData.nWidth = 2;
    data.stMetaData.nUnzipParamR = 300000;
    data.stMetaData.nUnzipParamB = 1400000;
    data.stMetaData.nUnzipParamF = 1000;
    data.pbDataBuf = raw;
    data.dwBufSize = sizeof raw;
    float temperatures[2] = {};
    ASSERT_EQ(0, RadiometryDataParse(&data, nullptr, temperatures)) << "counters of its own";
    unsigned short counters[2] = {};
    ASSERT_EQ(0, RadiometryDataParse(&data, counters, nullptr));
    EXPECT_EQ(65533, counters[0]);
    EXPECT_EQ(65535, counters[1]);
    EXPECT_NEAR(python("1400/math.log(300000/65535+1)-273"), temperatures[1], 1e-2);

    const int bad = static_cast<int>(0x80000007), unusable = static_cast<int>(0x80000015);
    EXPECT_EQ(bad, RadiometryDataParse(nullptr, counters, nullptr));
    tagNET_RADIOMETRY_DATA empty = data;
    empty.dwBufSize = 0;
    EXPECT_EQ(bad, RadiometryDataParse(&empty, counters, nullptr));
    for (const auto& size : {std::pair<int, int>{0, 2}, {-1, 2}, {65536, 65536}}) {
        tagNET_RADIOMETRY_DATA odd = data;
        odd.stMetaData.nHeight = size.first;
        odd.stMetaData.nWidth = size.second;
        EXPECT_EQ(unusable, RadiometryDataParse(&odd, nullptr, temperatures)) << size.first << "x" << size.second;
    }

    // A picture far larger than its data: the pixels the data cannot reach
    // read as counter 0, with counters of the caller's or without.
    tagNET_RADIOMETRY_DATA large = data;
    large.stMetaData.nHeight = 300;
    large.stMetaData.nWidth = 200;
    std::vector<unsigned short> given(300 * 200, 0);
    std::vector<float> withCounters(given.size()), alone(given.size());
    ASSERT_EQ(0, RadiometryDataParse(&large, given.data(), withCounters.data()));
    ASSERT_EQ(0, RadiometryDataParse(&large, nullptr, alone.data()));
    EXPECT_EQ(65533, given[0]);
    EXPECT_EQ(0, given[2]);
    for (size_t i : {size_t(0), size_t(1), size_t(2), given.size() - 1})
        EXPECT_EQ(std::isnan(withCounters[i]) ? 0.0f : withCounters[i], std::isnan(alone[i]) ? 0.0f : alone[i]) << i;
}

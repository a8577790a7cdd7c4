#include <cstdio>
#include <cstring>

#include "StreamApp/FrameInfoParser.h"

namespace Velkor {
namespace StreamApp {

namespace {

struct PayloadRow {
    int code;
    unsigned rate;
    int payloadType;
    const char* name;
};

const PayloadRow kPayloads[] = {
    {7, 8000, 8, "PCMA"},       {8, 8000, 18, "G729"},          {9, 8000, 5, "DVI4"},     {9, 16000, 6, "DVI4"},
    {10, 8000, 0, "PCMU"},      {11, 8000, 2, "G721"},          {12, 8000, 0, "PCM8_VWIS"},
    {13, 8000, 5, "MS_ADPCM"},  {14, 8000, 8, "PCMA"},          {15, 8000, 97, "AMR-NB"}, {16, 8000, 97, "L16"},
    {25, 8000, 97, "G723.1"},   {26, 8000, 97, "MPEG4-GENERIC"}, {27, 8000, 97, "G726-40"},
    {28, 8000, 97, "G726-32"},  {29, 8000, 97, "G726-24"},      {30, 8000, 97, "G726-16"},
    {31, 16000, 14, "MPA"},     {33, 16000, 14, "MPA"},         {34, 16000, 97, "G7221"},
};

struct NameRow {
    const char* name;
    int code;
};

const NameRow audio_name[] = {
    {"G711", 7},       {"G729", 8},      {"G.729", 8},     {"ADPCM", 9},      {"G.711", 10},    {"G.711U", 10},
    {"G.711Mu", 10},   {"PCMU", 10},     {"G721", 11},     {"PCM8_VWIS", 12}, {"MS_ADPCM", 13}, {"G.711A", 14},
    {"PCMA", 14},      {"PCM16", 16},    {"PCM", 16},      {"G723.1", 25},    {"AAC", 26},      {"G.726-40", 27},
    {"G.726-32", 28},  {"G.726-24", 29}, {"G.726", 30},    {"G.726-16", 30},  {"MPEG2-Layer2", 31},
    {"MP2L2", 31},     {"G.722.1", 34},  {"G722.1", 34},
};

const unsigned kAacRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};

} // namespace

const char* CQXAudioHeader::getAudioPlayload(int encodeType, unsigned int& rate, int& payloadType)
{
    for (const PayloadRow& row : kPayloads)
        if (row.code == encodeType && row.rate == rate) {
            payloadType = row.payloadType;
            return row.name;
        }
    for (const PayloadRow& row : kPayloads)
        if (row.code == encodeType) {
            payloadType = row.payloadType;
            return row.name;
        }
    return nullptr;
}

int CQXAudioHeader::getAudioEncodeType(const char* name, int& code)
{
    code = 7;
    if (name == nullptr)
        return -1;
    for (const NameRow& row : audio_name)
        if (std::strcmp(row.name, name) == 0) {
            code = row.code;
            return 0;
        }
    return -1;
}

int CQXAudioHeader::GetAACConfig(char* buf, int size, unsigned int rate, unsigned int channels)
{
    unsigned index = 11;
    for (unsigned i = 0; i < sizeof(kAacRates) / sizeof(kAacRates[0]); ++i)
        if (kAacRates[i] == rate) {
            index = i;
            break;
        }
    // AudioSpecificConfig of AAC Low Complexity (object type 2).
    const unsigned first = 0x10 | (index >> 1);
    const unsigned second = ((index & 1) << 7 | channels << 3) & 0xFF;
    if (buf == nullptr || size <= 0)
        return 0;
    std::snprintf(buf, static_cast<size_t>(size), "%02X", first);
    if (size > 2)
        std::snprintf(buf + 2, static_cast<size_t>(size - 2), "%02X", second);
    return 0;
}

} // namespace StreamApp
} // namespace Velkor

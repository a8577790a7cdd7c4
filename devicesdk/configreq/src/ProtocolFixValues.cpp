// The value converters the legacy tables share: codes of the encoder, image
// sizes, time sections, day codes, stream policy and video-input names.
#include <cstdint>
#include <cstdio>

#include "Platform/StringFunctions.h"
#include "configreq/ReqConfigProtocolFix.h"
#include "rpc/ImageSizes.h"
#include "FixTables.h"
#include "Utils/LegacyConfigStrings.h"
#include "CheckedJson.h"

using JsonValue = DuzADE::Json::Value;

namespace {

template <size_t N>
std::string nameAt(const char* const (&names)[N], int index, const char* otherwise)
{
    return index >= 0 && index < static_cast<int>(N) ? names[index] : otherwise;
}

const char* const kH264[] = {"Baseline", "Main", "Extended", "High"}; // codes 1..4
const char* const kBitRate[] = {"CBR", "VBR"};
const char* const kAudio[] = {"G.711A", "PCM", "G.711Mu", "AMR", "AAC"};
const char* const kWhiteBalance[] = {"Disable", "Auto", "Custom", "Sunny", "Cloudy", "Home", "Office", "Night",
                                     "HighColorTemperature", "LowColorTemperature", "AutoColorTemperature",
                                     "CustomColorTemperature"};
const char* const kSignalFormat[] = {"Inside", "BT656", "720p", "1080p", "1080i", "1080sF"};

// Record-type mask: legacy bit -> table bit.
const struct {
    int legacy;
    int table;
} kRecordBits[] = {{2, 0}, {0, 1}, {1, 2}, {3, 4}};

void writeSection(JsonValue& value, const char* format, const tagQX_TSECT& s, int lead)
{
    char text[96];
    if (lead == INT32_MIN)
        snprintf(text, sizeof text, format, s.iBeginHour, s.iBeginMin, s.iBeginSec, s.iEndHour, s.iEndMin, s.iEndSec);
    else
        snprintf(text, sizeof text, format, lead, s.iBeginHour, s.iBeginMin, s.iBeginSec, s.iEndHour, s.iEndMin,
                 s.iEndSec);
    value = text;
}

const char kSectionFormat[] = "%d %02d:%02d:%02d-%02d:%02d:%02d";
const char kSectionFormatEx[] = "%02d:%02d:%02d-%02d:%02d:%02d";

// Reads the seven numbers into `mask` and the six time fields; the count read.
int readSection(const char* text, int& mask, tagQX_TSECT& s)
{
    if (!text) return 0;
    return sscanf(text, "%d %d:%d:%d-%d:%d:%d", &mask, &s.iBeginHour, &s.iBeginMin, &s.iBeginSec, &s.iEndHour,
                  &s.iEndMin, &s.iEndSec);
}

} // namespace

std::string CReqConfigProtocolFix::Video_H264(int code)
{
    return nameAt(kH264, code - 1, "");
}

int CReqConfigProtocolFix::Video_H264(const std::string& text)
{
    const int index = fix::indexOf(kH264, 4, text, true);
    return index < 0 ? -1 : index + 1;
}

std::string CReqConfigProtocolFix::Video_BitRateControl(int code)
{
    return nameAt(kBitRate, code, "");
}

int CReqConfigProtocolFix::Video_BitRateControl(const std::string& text)
{
    return fix::indexOf(kBitRate, 2, text, false);
}

// The image-size table is the one the binary records share.
void CReqConfigProtocolFix::Video_WHTo_ImageSize(int& size, int standard, int width, int height)
{
    ::Video_WHTo_ImageSize(size, standard, width, height);
}

void CReqConfigProtocolFix::Video_ImageSize_ToWH(int size, int standard, int& width, int& height)
{
    ::Video_ImageSize_ToWH(size, standard, width, height);
}

std::string CReqConfigProtocolFix::Audio_Compression(int code)
{
    return nameAt(kAudio, code, "");
}

int CReqConfigProtocolFix::Audio_Compression(const std::string& text)
{
    const int index = fix::indexOf(kAudio, 5, text, false);
    return index < 0 ? 0 : index;
}

namespace {

int convertAudioFormat(const JsonValue& source, JsonValue& target, const char* from1, const char* to1, const char* from2,
                       const char* to2)
{
    if (source.isNull()) return 0;
    if (CheckedJson::TextOr(source) == from1) target = to1;
    else if (CheckedJson::TextOr(source) == from2) target = to2;
    else target = source;
    return 1;
}

} // namespace

int CReqConfigProtocolFix::ConvertAudioFormatF5ToF6(const JsonValue& source, JsonValue& target)
{
    return convertAudioFormat(source, target, "G711A", "G.711A", "G711U", "G.711Mu");
}

int CReqConfigProtocolFix::ConvertAudioFormatF6ToF5(const JsonValue& source, JsonValue& target)
{
    return convertAudioFormat(source, target, "G.711A", "G711A", "G.711Mu", "G711U");
}

int CReqConfigProtocolFix::PacketNormalTime(const tagQX_TSECT& section, JsonValue& value)
{
    writeSection(value, kSectionFormat, section, section.iEnable);
    return 1;
}

bool CReqConfigProtocolFix::ParseNormalTime(tagQX_TSECT& section, const char* text)
{
    return readSection(text, section.iEnable, section) == 7;
}

int CReqConfigProtocolFix::PacketNormalTimeEx(const tagQX_TSECT& section, JsonValue& value)
{
    writeSection(value, kSectionFormatEx, section, INT32_MIN);
    return 1;
}

bool CReqConfigProtocolFix::ParseNormalTimeEx(tagQX_TSECT& section, const char* text)
{
    return text && sscanf(text, "%d:%d:%d-%d:%d:%d", &section.iBeginHour, &section.iBeginMin, &section.iBeginSec,
                          &section.iEndHour, &section.iEndMin, &section.iEndSec) == 6;
}

int CReqConfigProtocolFix::PacketRecordTime(const tagQX_TSECT& section, JsonValue& value)
{
    int mask = 0;
    for (const auto& bit : kRecordBits)
        if (section.iEnable & (1 << bit.legacy)) mask |= 1 << bit.table;
    writeSection(value, kSectionFormat, section, mask);
    return 1;
}

int CReqConfigProtocolFix::ParseRecordTime(tagQX_TSECT& section, const char* text)
{
    int mask = 0;
    if (readSection(text, mask, section) != 7) return 0;
    int legacy = 0;
    for (const auto& bit : kRecordBits)
        if (mask & (1 << bit.table)) legacy |= 1 << bit.legacy;
    section.iEnable = legacy;
    return 1;
}

int CReqConfigProtocolFix::DateFix_2To3(int day)
{
    return day == 0 ? -1 : day == 1 ? 7 : day - 2;
}

int CReqConfigProtocolFix::DateFix_3To2(int day)
{
    return day == -1 ? 0 : day == 7 ? 1 : day + 2;
}

void CReqConfigProtocolFix::Parse_StreamPolicy(const JsonValue& value, QXDEV_TRANSFER_STRATEGY_CFG& config)
{
    static const char* const kPolicies[] = {"Quality", "Fluency", "AutoAdapt"};
    const std::string policy = fix::text(value);
    if (fix::sameText(policy, "None")) {
        config.bEnable = 0;
        return;
    }
    const int strategy = fix::indexOf(kPolicies, 3, policy, true);
    config.bEnable = strategy >= 0 ? 1 : 0;
    config.iStrategy = strategy >= 0 ? strategy : 0;
}

void CReqConfigProtocolFix::Packet_StreamPolicy(JsonValue& value, const QXDEV_TRANSFER_STRATEGY_CFG& config)
{
    static const char* const kPolicies[] = {"Quality", "Fluency", "AutoAdapt"};
    if (config.iStrategy >= 0 && config.iStrategy <= 2) value = kPolicies[config.iStrategy];
    if (config.bEnable == 0) value = "None";
}

unsigned char CReqConfigProtocolFix::ConvertWhiteBalanceToByte(const std::string& name)
{
    const int index = fix::indexOf(kWhiteBalance, 12, name, false);
    return static_cast<unsigned char>(index < 0 ? 0 : index);
}

std::string CReqConfigProtocolFix::ConvertWhiteBalanceToString(unsigned char index)
{
    return nameAt(kWhiteBalance, index, "Disable");
}

unsigned char CReqConfigProtocolFix::ConvertSignalFormatToByte(const std::string& name)
{
    const int index = fix::indexOf(kSignalFormat, 6, name, false);
    return static_cast<unsigned char>(index < 0 ? 0 : index);
}

std::string CReqConfigProtocolFix::ConvertSignalFormatToString(unsigned char index)
{
    return nameAt(kSignalFormat, index, "Inside");
}

#include "status/EncodeCapsRequests.h"

#include <cstring>
#include <functional>
#include <strings.h>


#include "StatusJson.h"
#include "VideoInCapsReading.h"
#include "CheckedJson.h"

using namespace vicaps;

namespace {

const char* const kStreamTypeNames[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot"};
const struct {
    const char* name;
    int value;
} kAudio[] = {{"PCM", 1}, {"G.711A", 2}, {"AMR", 3}, {"G.711Mu", 4}, {"G.726", 5}, {"AAC", 8}, {"ADPCM", 21}};
const char* const kVideo[] = {"MPEG4", "MS-MPEG4", "MPEG2", "MPEG1", "H.263", "MJPG", "FCC-MPEG4", "H.264", "H.265",
                              "SVAC"};
const char* const kProfiles[] = {"Baseline", "Main", "Extended", "High"};

int audioValue(const std::string& text)
{
    for (const auto& a : kAudio)
        if (strcasecmp(text.c_str(), a.name) == 0) return a.value;
    return 0;
}

int profileValue(const std::string& text)
{
    for (int i = 0; i < 4; ++i)
        if (strcasecmp(text.c_str(), kProfiles[i]) == 0) return i + 1;
    return 0;
}

unsigned int upTo64(const Value& list) { return static_cast<unsigned int>(listCount(list, 64)); }

// The valid sizes among the first 64 names, stored from the start.
int readResolutions(const Value& list, QX_RESOLUTION_INFO (&sizes)[64], int standard)
{
    int count = 0;
    for (unsigned int i = 0; i < upTo64(list); ++i) {
        const QX_RESOLUTION_INFO size = ResolutionOfName(CheckedJson::StringOrBoolText(list[i]), standard);
        if (size.snWidth && size.snHight) sizes[count++] = size;
    }
    return count;
}

void pair(const Value& list, int& low, int& high)
{
    if (!list.isArray() || list.size() < 2) return;
    low = CheckedJson::IntOr(list[0u]);
    high = CheckedJson::IntOr(list[1u]);
}

template <size_t N>
int readFormats(const Value& list, tagNET_STREAM_CFG_CAPS (&formats)[N],
                const std::function<void(const Value&, tagNET_STREAM_CFG_CAPS&)>& parse)
{
    const int count = listCount(list, N);
    for (int i = 0; i < count; ++i) parse(list[static_cast<unsigned int>(i)], formats[i]);
    return count;
}

} // namespace

CReqEncodeGetCfgCaps::CReqEncodeGetCfgCaps() : IREQ("encode.getConfigCaps") {}

void CReqEncodeGetCfgCaps::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ENCODE_CFG_CAPS& in,
                                          int videoStandard)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
    m_nVideoStandard = videoStandard;
}

bool CReqEncodeGetCfgCaps::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["channel"] = m_stuIn.nChannel;
    if (m_stuIn.nStreamType >= 0 && m_stuIn.nStreamType <= 4) params["stream"] = kStreamTypeNames[m_stuIn.nStreamType];
    DuzADE::Json::Value config;
    if (m_stuIn.pchEncodeJson &&
        DuzADE::Json::ReadText(m_stuIn.pchEncodeJson, strlen(m_stuIn.pchEncodeJson), config)) {
        if (config.isObject()) params["config"].subscript(0) = config;
        else if (config.isArray()) params["config"] = config;
    }
    return true;
}

bool CReqEncodeGetCfgCaps::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!statusjson::resultTrue(root)) return false;
    const Value& given = CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
    const Value* caps = &given;
    if (given.isArray()) {
        const unsigned int index = given.size() == 1 ? 0u : static_cast<unsigned int>(m_stuIn.nChannel);
        caps = &entry(given, index);
    } else if (!given.isObject()) {
        return true;
    }
    m_stuOut.dwSize = sizeof m_stuOut;
    const auto parse = [this](const Value& format, tagNET_STREAM_CFG_CAPS& c) { ParseFormat(format, c); };
    m_stuOut.nMainFormCaps = readFormats(CheckedJson::Member(*caps, "MainFormat"), m_stuOut.stuMainFormatCaps, parse);
    m_stuOut.nExtraFormCaps = readFormats(CheckedJson::Member(*caps, "ExtraFormat"), m_stuOut.stuExtraFormatCaps, parse);
    m_stuOut.nSnapFormCaps = readFormats(CheckedJson::Member(*caps, "SnapFormat"), m_stuOut.stuSnapFormatCaps, parse);
    return true;
}

void CReqEncodeGetCfgCaps::ParseFormat(const DuzADE::Json::Value& format, tagNET_STREAM_CFG_CAPS& c) const
{
    c.dwSize = sizeof c;
    const Value& audio = CheckedJson::Member(CheckedJson::Member(format, "Audio"), "CompressionTypes");
    if (audio.isArray()) {
        c.nAudioCompressionTypeNum = upTo64(audio);
        for (int i = 0; i < c.nAudioCompressionTypeNum; ++i)
            c.nAudioCompressionTypes[i] = audioValue(CheckedJson::StringOrBoolText(audio[i]));
    }
    const Value& video = CheckedJson::Member(format, "Video");
    if (!present(video)) return;
    const Value& individual = CheckedJson::Member(video, "IndividualResolution");
    c.bSupportIndividualResolution = present(individual) ? 1 : 0;
    if (!c.bSupportIndividualResolution)
        c.nResolutionTypeNum = readResolutions(CheckedJson::Member(video, "ResolutionTypes"), c.stuResolutionTypes, m_nVideoStandard);
    const Value& compressions = CheckedJson::Member(video, "CompressionTypes");
    for (unsigned int i = 0; compressions.isArray() && i < compressions.size(); ++i) {
        const std::string text = CheckedJson::StringOrBoolText(compressions[i]);
        int last = -1;
        for (int bit = 0; bit < 10; ++bit)
            if (text == kVideo[bit]) {
                c.dwEncodeModeMask |= 1u << bit;
                last = bit;
            }
        if (last < 0 || !c.bSupportIndividualResolution) continue;
        c.nIndividualResolutionNums[last] = readResolutions(CheckedJson::Member(individual, text.c_str()),
                                                            c.stuIndividualResolutionTypes[last], m_nVideoStandard);
        c.nResolutionTypeNum = c.nIndividualResolutionNums[last];
    }
    if (present(CheckedJson::Member(video, "FPSMax"))) c.nFPSMax = CheckedJson::IntOr(CheckedJson::Member(video, "FPSMax"));
    const Value& fpsMax = CheckedJson::Member(video, "ResolutionFPSMax");
    if (present(fpsMax)) {
        c.nFPSMax = 0;
        for (unsigned int i = 0; i < upTo64(fpsMax); ++i) c.nResolutionFPSMax[i] = CheckedJson::IntOr(fpsMax[i]);
    }
    pair(CheckedJson::Member(video, "BitRateOptions"), c.nMinBitRateOptions, c.nMaxBitRateOptions);
    const Value& profiles = CheckedJson::Member(video, "H264Profile");
    if (present(profiles)) {
        c.nH264ProfileRankNum = listCount(profiles, 4);
        for (int i = 0; i < c.nH264ProfileRankNum; ++i)
            c.bH264ProfileRank[i] = static_cast<uint8_t>(profileValue(CheckedJson::StringOrBoolText(profiles[i])));
    }
    pair(CheckedJson::Member(video, "CifPFrameSize"), c.nCifPFrameMinSize, c.nCifPFrameMaxSize);
}

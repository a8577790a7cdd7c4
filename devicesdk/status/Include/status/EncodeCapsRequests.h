// The encoder capability query ("encode.getConfigCaps") of one channel and
// stream: per main, extra and snapshot format the audio and video
// compressions, resolutions, frame rates, bit rates and H.264 profiles.
// Also the encode object's instance and destroy.
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/ResolutionInfo.h"
#include "status/InstanceRequest.h"

struct tagNET_IN_ENCODE_CFG_CAPS {
    uint32_t dwSize;
    int nChannel;
    // 0 main, 1-3 extra, 4 snapshot; any other value sends no stream.
    int nStreamType;
    // An encode configuration as JSON text, or null.
    const char* pchEncodeJson;
};

struct tagNET_STREAM_CFG_CAPS {
    uint32_t dwSize;
    int nAudioCompressionTypes[64];
    int nAudioCompressionTypeNum;
    uint32_t dwEncodeModeMask;
    QX_RESOLUTION_INFO stuResolutionTypes[64];
    int nResolutionFPSMax[64];
    int nResolutionTypeNum;
    int nMaxBitRateOptions;
    int nMinBitRateOptions;
    uint8_t bH264ProfileRank[4];
    int nH264ProfileRankNum;
    int nCifPFrameMaxSize;
    int nCifPFrameMinSize;
    int nFPSMax;
    QX_RESOLUTION_INFO stuIndividualResolutionTypes[16][64];
    int bSupportIndividualResolution;
    int nIndividualResolutionNums[16];
};

struct tagNET_OUT_ENCODE_CFG_CAPS {
    uint32_t dwSize;
    tagNET_STREAM_CFG_CAPS stuMainFormatCaps[3];
    tagNET_STREAM_CFG_CAPS stuExtraFormatCaps[3];
    tagNET_STREAM_CFG_CAPS stuSnapFormatCaps[2];
    int nMainFormCaps;
    int nExtraFormCaps;
    int nSnapFormCaps;
};

// A resolution name or "<width>x<height>" as a size for the video standard
// (0: 576 lines, 1: 480 lines); 0 x 0 when the text names none.
QX_RESOLUTION_INFO ResolutionOfName(const std::string& name, int videoStandard);

class CReqEncodeGetCfgCaps : public IREQ {
public:
    CReqEncodeGetCfgCaps();
    // The configuration text is kept as the caller's pointer until serialised.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ENCODE_CFG_CAPS& in, int videoStandard);
    const tagNET_OUT_ENCODE_CFG_CAPS& GetCaps() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void ParseFormat(const DuzADE::Json::Value& format, tagNET_STREAM_CFG_CAPS& caps) const;

    tagNET_IN_ENCODE_CFG_CAPS m_stuIn{};
    tagNET_OUT_ENCODE_CFG_CAPS m_stuOut{};
    int m_nVideoStandard = 0;
};

class CReqEncodeInstance : public CReqServiceInstance {
public:
    CReqEncodeInstance() : CReqServiceInstance("encode.factory.instance") {}
};

class CReqEncodeDestroy : public IREQ {
public:
    CReqEncodeDestroy() : IREQ("encode.destroy") {}
};

bool InterfaceParamConvert(const tagNET_IN_ENCODE_CFG_CAPS* source, tagNET_IN_ENCODE_CFG_CAPS* destination);
bool InterfaceParamConvert(const tagNET_STREAM_CFG_CAPS* source, tagNET_STREAM_CFG_CAPS* destination);
bool InterfaceParamConvert(const tagNET_OUT_ENCODE_CFG_CAPS* source, tagNET_OUT_ENCODE_CFG_CAPS* destination);

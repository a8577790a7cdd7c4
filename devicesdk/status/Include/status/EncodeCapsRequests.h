// The encoder capability query ("encode.getConfigCaps") of one channel and
// stream: per main, extra and snapshot format the audio and video
// compressions, resolutions, frame rates, bit rates and H.264 profiles.
// Also the encode object's instance and destroy.
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/EncodeCfgCaps.h"
#include "devicesdk/ShapesSdk.h"
#include "status/InstanceRequest.h"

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

// Network captures on a device's own storage ("NetworkSnifferManager") and
// the writer of the stream controller's "setMediaKind".
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/DeviceSdk.h"

class CReqStartSniffer : public IREQ {
public:
    CReqStartSniffer() : IREQ("NetworkSnifferManager.start") {}
    // The input is kept as the caller's pointer until serialised.
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_START_SNIFFER* in);
    unsigned int GetSnifferID() const { return m_nSnifferID; }
    // Every capture type is "Wireshark/Tcpdump", the only one there is.
    static const char* ConvertSnifferType(int type);
    static int ConvertSnifferType(const std::string& text);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const tagQX_IN_START_SNIFFER* m_pIn = nullptr;
    unsigned int m_nSnifferID = 0;
};

class CReqStopSniffer : public IREQ {
public:
    CReqStopSniffer() : IREQ("NetworkSnifferManager.stop") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int snifferID)
    {
        IREQ::SetRequestInfo(param);
        m_nSnifferID = snifferID;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nSnifferID = 0;
};

class CReqGetSnifferInfo : public IREQ {
public:
    CReqGetSnifferInfo() : IREQ("NetworkSnifferManager.getSnifferInfo") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* netCard)
    {
        IREQ::SetRequestInfo(param);
        m_pszNetCard = netCard;
    }
    const std::list<tagQX_SNIFFER_INFO>& GetSniffers() const { return m_sniffers; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const char* m_pszNetCard = nullptr;
    std::list<tagQX_SNIFFER_INFO> m_sniffers;
};

// The "params" of "StreamController.setMediaKind".
bool serialize(const tagNET_CTRL_SET_MEDIAKIND& in, DuzADE::Json::Value& params);

bool InterfaceParamConvert(const tagQX_IN_START_SNIFFER* source, tagQX_IN_START_SNIFFER* destination);
bool InterfaceParamConvert(const tagQX_OUT_START_SNIFFER* source, tagQX_OUT_START_SNIFFER* destination);
bool InterfaceParamConvert(const tagQX_IN_GET_SNIFFER_INFO* source, tagQX_IN_GET_SNIFFER_INFO* destination);
bool InterfaceParamConvert(const tagQX_OUT_GET_SNIFFER_INFO* source, tagQX_OUT_GET_SNIFFER_INFO* destination);
bool InterfaceParamConvert(const tagQX_SNIFFER_INFO* source, tagQX_SNIFFER_INFO* destination);

// The WPS connection and the two encode-plan queries: each writes its whole
// JSON-RPC envelope and reads the reply into the record it was given (which
// it does not own). The typed configuration module makes them through the
// maker registered here.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "newconfig/SelfWritingRequestMaker.h"

struct tagQXCTRL_CONNECT_WIFI_BYWPS;
struct tagQX_IN_GET_ENCODE_PLAN;
struct tagQX_OUT_GET_ENCODE_PLAN;
struct tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION;
struct tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION;

class CReqControlWifiConnectByWps : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& param, tagQXCTRL_CONNECT_WIFI_BYWPS* record)
    {
        m_param = param;
        m_pRecord = record;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    tagReqPublicParam m_param{};
    tagQXCTRL_CONNECT_WIFI_BYWPS* m_pRecord = nullptr;
};

// The two plan queries: the caller's input is written, the output filled.
template <class In, class Out>
class CPlanRequest : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& param, const In* in, Out* out)
    {
        m_param = param;
        m_pIn = in;
        m_pOut = out;
    }

protected:
    tagReqPublicParam m_param{};
    const In* m_pIn = nullptr;
    Out* m_pOut = nullptr;
};

class CReqEncodePlan : public CPlanRequest<tagQX_IN_GET_ENCODE_PLAN, tagQX_OUT_GET_ENCODE_PLAN> {
public:
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
};

class CReqEncodePlanByResolution
    : public CPlanRequest<tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION, tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION> {
public:
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
};

// Makes the three requests for the typed configuration module.
IPDU* MakeSelfWritingRequest(SelfWritingRequest kind, const tagReqPublicParam& param, const void* in, void* out);

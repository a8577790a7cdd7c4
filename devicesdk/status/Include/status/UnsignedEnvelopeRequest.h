// The base of the requests that write their whole envelope themselves
// ("method", "session", "id", "object" as unsigned numbers, "params") and
// parse their whole reply.
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"

class CUnsignedEnvelopeRequest : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& param)
    {
        m_nSession = static_cast<unsigned int>(param.nSessionId);
        m_nId = static_cast<unsigned int>(param.nRequestId);
        m_nObject = param.nObjectId;
    }
    unsigned int GetObjectId() const { return m_nObject; }

protected:
    // The compact text of the envelope with `params`; "object" only when
    // `withObject`. Null (length 0) when it cannot be allocated.
    char* writeEnvelope(const char* method, const DuzADE::Json::Value& params, bool withObject, int& len) const;
    // The reply's JSON, read within `len`; false when it is not JSON.
    static bool readReply(const char* text, int len, DuzADE::Json::Value& root);
    // The device's error code for a failed reply.
    static int deviceError(const DuzADE::Json::Value& root);

    unsigned int m_nSession = 0;
    unsigned int m_nId = 0;
    unsigned int m_nObject = 0;
};

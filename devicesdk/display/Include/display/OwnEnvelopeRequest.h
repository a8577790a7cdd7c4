// The older request form: the whole envelope written by the request.
#pragma once

#include <string>

#include "manager/Ipdu.h"

// A request that writes its whole envelope ("object" always, unless the
// request is made without one) and reads its own reply.
class COwnEnvelopeRequest : public IPDU {
public:
    explicit COwnEnvelopeRequest(const char* method, bool withObject = true)
        : m_strMethod(method), m_bWithObject(withObject)
    {
    }
    void SetRequestInfo(const tagReqPublicParam& param);
    char* Serialize(int& len) override;
    // CLIENT_ERR_BAD_REPLY for text that does not parse, the device's error for a
    // "result" that is not true, else what the reply reader says.
    int Deserialize(const char* text, int len) override;

protected:
    virtual void WriteParams(DuzADE::Json::Value& params);
    virtual int ReadReply(const DuzADE::Json::Value& root);
    tagReqPublicParam m_stuParam{};

private:
    std::string m_strMethod;
    bool m_bWithObject;
};

class CMatrixFunMdl;

// Sends the request with the login's session, a fresh id and `object` on the
// module's blocking exchange: its result.
int SendOwnEnvelope(CMatrixFunMdl& matrix, long login, COwnEnvelopeRequest& request, unsigned int object,
                    int waitTime);

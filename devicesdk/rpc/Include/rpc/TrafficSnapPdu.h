// The base of the trafficSnap requests that write their whole envelope,
// and the instance pair every trafficSnap operation runs inside: the
// device makes an object for a channel and destroys it on request.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// A new compact text of `root` the caller frees with delete[], or null.
char* NewRequestText(const DuzADE::Json::Value& root, int& len);
// The same for a request to a device object: "object" is written even when
// it is 0, "params" left out when `params` is null.
char* NewObjectRequestText(const char* method, unsigned int session, unsigned int id, unsigned int object,
                           const DuzADE::Json::Value* params, int& len);

class CTrafficSnapPdu : public IPDU {
public:
    unsigned int GetObjectId() const { return m_nObject; }

protected:
    CTrafficSnapPdu() = default;
    CTrafficSnapPdu(unsigned int session, unsigned int id, unsigned int object)
        : m_nSession(session), m_nId(id), m_nObject(object)
    {
    }
    void setPublic(const tagReqPublicParam& param)
    {
        m_nSession = static_cast<unsigned int>(param.nSessionId);
        m_nId = static_cast<unsigned int>(param.nRequestId);
        m_nObject = param.nObjectId;
    }
    // The envelope of `method` with the given "params" (left out when
    // `params` is null); "object" with every request but the instance.
    char* writeEnvelope(const char* method, const DuzADE::Json::Value* params, bool withObject, int& len) const;
    // The JSON text at the start of a received message.
    bool readMessage(const char* text, int len, DuzADE::Json::Value& root) const;
    // A detach-style reply: "result" as the respond type, false answering the device's error.
    int readOutcome(const char* text, int len);
    // An attach's message: its reply ("result" as the respond type, false
    // refused with CLIENT_ERR_BAD_REPLY) or a push of `notice` (kPush, `root` holding
    // it); anything else CLIENT_ERR_BAD_REPLY. The last error follows the answer.
    static const int kPush = 1;
    int readAttachMessage(const char* text, int len, const char* notice, DuzADE::Json::Value& root);

    unsigned int m_nSession = 0;
    unsigned int m_nId = 0;
    unsigned int m_nObject = 0;
};

class CReqTrafficSnapInstance : public CTrafficSnapPdu {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int channel)
    {
        m_nSession = session;
        m_nId = id;
        m_nChannel = channel;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    unsigned int m_nChannel = 0;
};

class CReqTrafficSnapDestroy : public CTrafficSnapPdu {
public:
    CReqTrafficSnapDestroy(unsigned int session, unsigned int id, unsigned int object);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override { return readOutcome(text, len); }
};

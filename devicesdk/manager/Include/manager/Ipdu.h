// The JSON-RPC message family: `IPDU` gives its request text and reads its
// reply; `IREQ` adds the envelope every request carries ("method",
// "session", "id", "object", "params", "target") and two hooks for its own
// members. The JSON value type stays out of this header.
#pragma once

#include <string>

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// Session, request id (packet sequence << 8 | channel kind) and object id.
struct tagReqPublicParam {
    int nSessionId;
    int nRequestId;
    unsigned int nObjectId;
};

class IPDU {
public:
    virtual ~IPDU() = default;
    // A new text the caller releases with delete[], or null; `len` is its
    // length without the terminating zero.
    virtual char* Serialize(int& len) = 0;
    // 0, or an SDK error code.
    virtual int Deserialize(const char* text, int len) = 0;
    virtual int GetRespondTpye() { return m_nRespondType; }
    virtual int GetLastErr() { return m_nLastError; }

    int m_nRequestType = 0;
    int m_nSubType = 0;
    int m_nRequestId = 0;
    int m_nRespondType = 0;
    int m_nLastError = 0;
    int m_nReceivedLength = 0;
    // The caller's output record a pushed-data parser writes into (a
    // query's total count, for one); not owned.
    void* m_pOutput = nullptr;
    // The JSON text at the start of the last received message; any binary
    // part follows it.
    int m_nJsonLength = 0;
};

class IREQ : public IPDU {
public:
    explicit IREQ(const char* method) : m_strMethod(method ? method : "") {}

    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    void SetTargetID(const char* target)
    {
        if (target) m_strTarget = target;
    }
    void SetRequestInfo(const tagReqPublicParam& param)
    {
        m_nSession = param.nSessionId;
        m_nId = param.nRequestId;
        m_nObject = param.nObjectId;
    }
    tagReqPublicParam GetRequestInfo() const { return {m_nSession, m_nId, m_nObject}; }
    const std::string& GetMethod() const { return m_strMethod; }

protected:
    virtual bool OnSerialize(DuzADE::Json::Value&) { return true; }
    virtual bool OnDeserialize(const DuzADE::Json::Value&) { return true; }

    int m_nSession = 0;
    int m_nId = 0;
    unsigned int m_nObject = 0;
    std::string m_strMethod;
    std::string m_strTarget;
};

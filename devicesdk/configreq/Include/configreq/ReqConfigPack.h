// The whole configuration as one binary pack: exported after the reply's
// JSON text, imported after the request's.
#pragma once

#include "manager/Ipdu.h"

class CReqConfigPackExport : public IREQ {
public:
    CReqConfigPackExport() : IREQ("configManager.exportPackConfig") {}
    using IREQ::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, char* buffer, int capacity)
    {
        IREQ::SetRequestInfo(param);
        m_pBuffer = buffer;
        m_nCapacity = capacity;
    }
    // `text` holds `total` bytes: the JSON text, the pack of "params"."length"
    // bytes and one closing byte. -1 without a buffer, CLIENT_ERR_BUFFER_TOO_SMALL when the
    // pack does not fit it, CLIENT_ERR_BAD_REPLY when it does not fit the reply.
    int Deserialize(const char* text, int total) override;
    int GetPackLength() const { return m_nPackLength; }

private:
    char* m_pBuffer = nullptr;
    int m_nCapacity = 0;
    int m_nPackLength = 0;
};

class CReqConfigPackImport : public IREQ {
public:
    CReqConfigPackImport() : IREQ("configManager.importPackConfig") {}
    using IREQ::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, int length)
    {
        IREQ::SetRequestInfo(param);
        m_nLength = length;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nLength = 0;
};

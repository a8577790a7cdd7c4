// "Security.getConfig" and "Security.setConfig" of the four configurations
// that carry credentials ("NAS", "PPPoE", "Email", "DDNS"), and the converter
// between their tables and the caller's records. The requests build and read
// plain "params": the typed configuration module sends them only inside the
// encrypted call of the manager.
#pragma once

#include "manager/Ipdu.h"

class CReqSecureConfigProtocolFix {
public:
    virtual ~CReqSecureConfigProtocolFix() = default;

    // The caller's array: `count` records of the size the first one states.
    // -1 when either is missing.
    int SetParam(void* buffer, int count);

    // From a whole reply (its "params"."table"); -1 when "params" is null or
    // no buffer is set, else 0.
    int Parse_NAS(const DuzADE::Json::Value& reply);
    int Parse_PPPoE(const DuzADE::Json::Value& reply);
    int Parse_Email(const DuzADE::Json::Value& reply);
    int Parse_DDNS(const DuzADE::Json::Value& reply);
    // Into a request's "params"."table"; -1 without a buffer.
    int Packet_NAS(DuzADE::Json::Value& root);
    int Packet_PPPoE(DuzADE::Json::Value& root);
    int Packet_Email(DuzADE::Json::Value& root);
    int Packet_DDNS(DuzADE::Json::Value& root);

private:
    template <class Record, class Reader>
    int parseRecords(const DuzADE::Json::Value& reply, Reader read);
    template <class Record, class Writer>
    int packRecords(DuzADE::Json::Value& root, Writer write);
    char* element(int index) const;

    char* m_pBuffer = nullptr;
    int m_nCount = 0;
};

class CConfigGetSecureReq : public IREQ {
public:
    CConfigGetSecureReq() : IREQ("Security.getConfig") {}
    void SetParam(int type) { m_nType = type; }
    using IREQ::SetRequestInfo;
    // Takes the buffer and count only when both are given.
    void SetRequestInfo(const tagReqPublicParam& param, void* buffer, int count);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void* m_pBuffer = nullptr;
    int m_nCount = 0;
    int m_nType = 1700;
};

class CConfigSetSecureReq : public IREQ {
public:
    CConfigSetSecureReq() : IREQ("Security.setConfig") {}
    void SetParam(int type) { m_nType = type; }
    using IREQ::SetRequestInfo;
    // -1, taking nothing, when the buffer or the count is missing.
    int SetRequestInfo(const tagReqPublicParam& param, void* buffer, int count);
    bool GetResult() const { return m_bResult; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void* m_pBuffer = nullptr;
    int m_nCount = 0;
    int m_nType = 1700;
    bool m_bResult = false;
};

// The configuration manager's instances: the older requests that write and
// read their whole text themselves, and the newer ones the remote-object
// guard sends around a restore.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"

class CReqConfigInstance : public IPDU {
public:
    void SetRequestInfo(uint32_t session, uint32_t id)
    {
        m_nSession = session;
        m_nId = id;
    }
    char* Serialize(int& len) override;
    // "result" is the instance; 0 gives the device's mapped error.
    int Deserialize(const char* text, int len) override;
    uint32_t GetInstance() const { return m_nObject; }

private:
    uint32_t m_nSession = 0;
    uint32_t m_nId = 0;
    uint32_t m_nObject = 0;
};

class CReqConfigDestroy : public IPDU {
public:
    void SetRequestInfo(uint32_t session, uint32_t id, uint32_t object)
    {
        m_nSession = session;
        m_nId = id;
        m_nObject = object;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    bool GetResult() const { return m_bResult; }

private:
    uint32_t m_nSession = 0;
    uint32_t m_nId = 0;
    uint32_t m_nObject = 0;
    bool m_bResult = false;
};

// The instance lands in the request's object; none fails the exchange.
class CReqConfigInstanceNew : public IREQ {
public:
    CReqConfigInstanceNew() : IREQ("configManager.factory.instance") {}
    unsigned int GetInstance() const { return m_nObject; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqConfigDestroyNew : public IREQ {
public:
    CReqConfigDestroyNew() : IREQ("configManager.destroy") {}
};

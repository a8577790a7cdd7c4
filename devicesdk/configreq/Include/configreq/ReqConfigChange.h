// Watching a configuration: "configManager.attach" and "configManager.detach",
// and the reader that tells a pushed "client.notifyConfigChange" apart.
#pragma once

#include <cstdint>
#include "devicesdk/ConfigSdk.h"
#include "manager/Ipdu.h"

class ReqAttachConfigChange : public IREQ {
public:
    ReqAttachConfigChange();
    using IREQ::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_IN_ATTACH_CONFIGCHANNGE info)
    {
        IREQ::SetRequestInfo(param);
        m_stuInfo = info;
    }
    // Field by field, each only when both sizes cover it.
    static void InterfaceParamConvert(const tagNET_IN_ATTACH_CONFIGCHANNGE* from, tagNET_IN_ATTACH_CONFIGCHANNGE* to);

protected:
    // "proc" is session XOR id: the number the detach sends back.
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_ATTACH_CONFIGCHANNGE m_stuInfo;
};

class ReqDetachConfigChange : public IREQ {
public:
    ReqDetachConfigChange() : IREQ("configManager.detach") {}
    using IREQ::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, const char* name, int proc)
    {
        IREQ::SetRequestInfo(param);
        m_pszName = name;
        m_nProc = proc;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszName = nullptr;
    int m_nProc = 0;
};

// Succeeds only for a push whose "method" is exactly "client.notifyConfigChange".
class ReqConfigChangeNotify : public IREQ {
public:
    ReqConfigChangeNotify() : IREQ("client.notifyConfigChange") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

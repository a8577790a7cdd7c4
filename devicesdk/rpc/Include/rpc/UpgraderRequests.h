// Requests of a device's "upgrader" service: the upgrader object, preparing
// an upgrade, the firmware pieces (each the binary part of its packet),
// executing or cancelling, an upgrade from the device's own source, and the
// upgrade state.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "devicesdk/DeviceSdk.h"

// The requests that write their whole envelope and read their whole reply.
class CReqUpgradeOwnText : public IREQ {
public:
    char* Serialize(int& len) override;

protected:
    CReqUpgradeOwnText(const char* method, bool withObject) : IREQ(nullptr), m_pszMethod(method),
        m_bObject(withObject) {}
    // The reply's JSON, or false when it is not JSON.
    static bool readReply(const char* text, int len, DuzADE::Json::Value& root);

private:
    const char* m_pszMethod;
    bool m_bObject;
};

class CReqUpgradeInstance : public CReqUpgradeOwnText {
public:
    CReqUpgradeInstance() : CReqUpgradeOwnText("upgrader.factory.instance", false) {}
    int Deserialize(const char* text, int len) override;
    unsigned int GetInstance() const { return m_nObject; }
};

class CReqUpgradeInstanceDestroy : public CReqUpgradeOwnText {
public:
    CReqUpgradeInstanceDestroy() : CReqUpgradeOwnText("upgrader.destroy", true) {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object)
    {
        IREQ::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
    }
    int Deserialize(const char* text, int len) override;
};

class CReqUpgradeStart : public CReqUpgradeOwnText {
public:
    CReqUpgradeStart() : CReqUpgradeOwnText("upgrader.start", true) {}
    int Deserialize(const char* text, int len) override;
};

class ReqUpgradeCheck : public CReqUpgradeOwnText {
public:
    ReqUpgradeCheck() : CReqUpgradeOwnText("upgrader.check", true) {}
    int Deserialize(const char* text, int len) override;
    // Copies the whole state record; a null pointer copies nothing (logged).
    void GetUpgradeState(tagQXDEV_UPGRADE_STATE_INFO* state) const;

private:
    tagQXDEV_UPGRADE_STATE_INFO m_state{};
};

// Prepare, execute and cancel: "params" null, the reply's "result".
class CReqUpgradeStep : public IREQ {
protected:
    explicit CReqUpgradeStep(const char* method) : IREQ(method) {}
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqUpgradePrepare : public CReqUpgradeStep {
public:
    CReqUpgradePrepare() : CReqUpgradeStep("upgrader.prepare") {}
};

class CReqUpgradeExecute : public CReqUpgradeStep {
public:
    CReqUpgradeExecute() : CReqUpgradeStep("upgrader.execute") {}
};

class CReqUpgradeCancel : public CReqUpgradeStep {
public:
    CReqUpgradeCancel() : CReqUpgradeStep("upgrader.cancel") {}
};

// One firmware piece: its length in "params", its bytes as the binary part.
class CReqUpgradeAppenData : public CReqUpgradeStep {
public:
    CReqUpgradeAppenData() : CReqUpgradeStep("upgrader.appendData") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int length)
    {
        IREQ::SetRequestInfo(param);
        m_nLength = length;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nLength = 0;
};

// The reply "params" of "upgrader.check" for the extended state query.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_UPGRADE_STATE& out);

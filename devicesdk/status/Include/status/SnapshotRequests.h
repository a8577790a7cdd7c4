// Requests of a device's "snapManager" service: confirming that an uploaded
// picture file was stored, and acknowledging an event picture received.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "status/InstanceRequest.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

class CReqSnapManagerInstance : public CReqServiceInstance {
public:
    CReqSnapManagerInstance() : CReqServiceInstance("snapManager.factory.instance") {}
};

class CReqSnapManagerDestroy : public IREQ {
public:
    CReqSnapManagerDestroy() : IREQ("snapManager.destroy") {}
};

class CReqSnapManagerConfirmUpload : public IREQ {
public:
    CReqSnapManagerConfirmUpload() : IREQ("snapManager.confirmUpload") {}
    // The record is kept as the caller's pointer until serialised; null
    // produces no text.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* m_pIn = nullptr;
};

class CReqSnapManagerAckUpload : public IREQ {
public:
    CReqSnapManagerAckUpload() : IREQ("snapManager.ackUpload") {}
    // `unused` is not sent.
    void SetRequestInfo(const tagReqPublicParam& param, const unsigned int& unused, const QX_ACK_PICID& picture,
                        const unsigned int& result);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nResult = 0;
    QX_ACK_PICID m_picture{};
};

bool InterfaceParamConvert(const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* source,
                           tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* destination);
bool InterfaceParamConvert(const tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* source,
                           tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* destination);

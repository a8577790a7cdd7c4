// Requests of a device's "storage" service: its instance, the subscription
// to the state of files being added to storage (with its pushes), and the
// iSCSI targets the device can reach. The record-information subscription
// is the record module's own request.
#pragma once

#include <cstdint>
#include <list>

#include "rpc/StorageDeviceRecords.h"
#include "status/UnsignedEnvelopeRequest.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

// "storage.factory.instance": "method", "session" and "id" only.
class CReqStorageMgrInstance : public CUnsignedEnvelopeRequest {
public:
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
};

// The destroy and detach requests: their "result", or the device's error.
class CReqStorageMgrRelease : public CUnsignedEnvelopeRequest {
public:
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

protected:
    explicit CReqStorageMgrRelease(const char* method) : m_pszMethod(method) {}

private:
    const char* m_pszMethod;
};

class CReqStorageMgrDestroy : public CReqStorageMgrRelease {
public:
    CReqStorageMgrDestroy() : CReqStorageMgrRelease("storage.destroy") {}
};

class CReqStorageMgrDetachFileState : public CReqStorageMgrRelease {
public:
    CReqStorageMgrDetachFileState() : CReqStorageMgrRelease("storage.detachAddFileInfoState") {}
};

// "storage.attachAddFileInfoState": its reply, then every
// "client.notifyAddFileInfoState" push of the subscription.
class CReqStorageMgrAttachFileState : public CUnsignedEnvelopeRequest {
public:
    using CUnsignedEnvelopeRequest::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ADDFILE_STATE& in, long login, long attach);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    tagNET_IN_ADDFILE_STATE m_in{};
    long m_lLogin = 0;
    long m_lAttach = 0;
};

// The iSCSI targets of one server ("storage.getiSCSITargets") or of every
// known one ("storage.getiSCSITargetsAll").
class CReqStorageTargetList : public CUnsignedEnvelopeRequest {
public:
    int Deserialize(const char* text, int len) override;
    const std::list<tagQX_ISCSI_TARGET>& GetTargets() const { return m_targets; }

protected:
    explicit CReqStorageTargetList(bool all) : m_bAll(all) {}

private:
    bool m_bAll;
    std::list<tagQX_ISCSI_TARGET> m_targets;
};

class CReqStorageGetISCSITargets : public CReqStorageTargetList {
public:
    CReqStorageGetISCSITargets() : CReqStorageTargetList(false) {}
    using CUnsignedEnvelopeRequest::SetRequestInfo;
    // The texts are kept as the caller's pointers until serialised.
    void SetRequestInfo(const tagReqPublicParam& param, const char* address, int port, const char* user,
                        const char* password);
    // No text without an address.
    char* Serialize(int& len) override;

private:
    const char* m_pszAddress = nullptr;
    int m_nPort = 0;
    const char* m_pszUser = nullptr;
    const char* m_pszPassword = nullptr;
};

class CReqStorageGetISCSITargetsAll : public CReqStorageTargetList {
public:
    CReqStorageGetISCSITargetsAll() : CReqStorageTargetList(true) {}
    char* Serialize(int& len) override;
};

bool InterfaceParamConvert(const tagNET_IN_ADDFILE_STATE* source, tagNET_IN_ADDFILE_STATE* destination);
bool InterfaceParamConvert(const tagNET_OUT_ADDFILE_STATE* source, tagNET_OUT_ADDFILE_STATE* destination);
bool InterfaceParamConvert(const tagQX_IN_ISCSI_TARGETS* source, tagQX_IN_ISCSI_TARGETS* destination);
bool InterfaceParamConvert(const tagQX_OUT_ISCSI_TARGETS* source, tagQX_OUT_ISCSI_TARGETS* destination);

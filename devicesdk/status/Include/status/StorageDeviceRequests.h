// Requests of a device's "devStorage" objects (one per disk, RAID or iSCSI
// volume, made by device name) and of its "StorageDeviceManager": the
// storage record, the device names, formatting, eject and load, hot spares
// and the disk temperature (SMART attribute 194).
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "manager/Ipdu.h"
#include "rpc/StorageDeviceRecords.h"
#include "status/InstanceRequest.h"
#include "status/UnsignedEnvelopeRequest.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

// One hot-spare assignment.
struct _CTRL_SPARE_DISK_INFO {
    // "Enable" (in any case) enables; any other text disables.
    char szAction[16];
    // "Global" (in any case) makes a global spare.
    char szScope[16];
    char szName[16];
    int nSequence;
    // The storage device whose object receives the request.
    const char* pszStorageName;
    char byReserved[128];
};

enum tagNET_VOLUME_TYPE {
    VOLUME_TYPE_ALL = 0,
    VOLUME_TYPE_PHYSICAL = 1,
    VOLUME_TYPE_RAID = 2,
    VOLUME_TYPE_VG = 3,
    VOLUME_TYPE_ISCSI = 4,
    VOLUME_TYPE_INDEPENDENT = 5,
    VOLUME_TYPE_GLOBAL_SPARE = 6,
};

// The text of a volume type; null above 6.
const char* VolumeTypeText(int type);

class CReqStorageDevInstance : public CReqServiceInstance {
public:
    CReqStorageDevInstance() : CReqServiceInstance("devStorage.factory.instance") {}
    // The name is kept as the caller's pointer until serialised.
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszName = nullptr;
};

class CReqStorageDevDestroy : public IREQ {
public:
    CReqStorageDevDestroy() : IREQ("devStorage.destroy") {}
};

class CReqStorageDevFormatPatition : public IREQ {
public:
    CReqStorageDevFormatPatition() : IREQ("devStorage.formatPatition") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_FORMAT_PATITION& format);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszPatition = nullptr;
    const char* m_pszFileSystem = nullptr;
};

class CReqStorageDevEject : public IREQ {
public:
    CReqStorageDevEject() : IREQ("devStorage.eject") {}
};

class CReqStorageDevLoad : public IREQ {
public:
    CReqStorageDevLoad() : IREQ("devStorage.load") {}
};

class CReqStorageDevSetHotSpare : public IREQ {
public:
    CReqStorageDevSetHotSpare() : IREQ("devStorage.setAsHotSpare") {}
    void SetRequestInfo(const tagReqPublicParam& param, const _CTRL_SPARE_DISK_INFO& spare);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    _CTRL_SPARE_DISK_INFO m_spare{};
};

class CReqGetHarddiskTemperature : public IREQ {
public:
    CReqGetHarddiskTemperature();
    // Null only when it could not be allocated.
    const tagNET_OUT_HDD_TEMPERATURE* GetTemperature() const { return m_out.get(); }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::unique_ptr<tagNET_OUT_HDD_TEMPERATURE> m_out;
};

class CReqStorageDevMgrInstance : public CReqServiceInstance {
public:
    CReqStorageDevMgrInstance() : CReqServiceInstance("StorageDeviceManager.factory.instance") {}
};

class CReqStorageDevMgrDestroy : public IREQ {
public:
    CReqStorageDevMgrDestroy() : IREQ("StorageDeviceManager.factory.destroy") {}
};

class CReqStorageDevMgrGetDevNames : public IREQ {
public:
    CReqStorageDevMgrGetDevNames();
    void SetRequestInfo(const tagReqPublicParam& param, int volumeType);
    const tagNET_OUT_STORAGE_DEV_NAMES& GetNames() const { return *m_out; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::unique_ptr<tagNET_OUT_STORAGE_DEV_NAMES> m_out;
    int m_nVolumeType = 0;
};

class CReqStorageDevMgrGetDevInfos : public IREQ {
public:
    CReqStorageDevMgrGetDevInfos();
    void SetRequestInfo(const tagReqPublicParam& param, int volumeType);
    // Null when it could not be allocated: the caller then answers
    // CLIENT_ERR_NO_MEMORY without sending.
    const tagNET_OUT_STORAGE_DEV_INFOS* GetInfos() const { return m_out.get(); }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::unique_ptr<tagNET_OUT_STORAGE_DEV_INFOS> m_out;
    int m_nVolumeType = 0;
};

// "devStorage.factory.getCollect": the names of every storage device.
class CReqStorageDevCollect : public CUnsignedEnvelopeRequest {
public:
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    const std::list<tagQX_STORAGE_DEVICE_NAME>& GetNames() const { return m_names; }

private:
    std::list<tagQX_STORAGE_DEVICE_NAME> m_names;
};

// "devStorage.getDeviceInfo": the storage record of the object's device.
class CReqStorageDevGetDeviceInfo : public CUnsignedEnvelopeRequest {
public:
    CReqStorageDevGetDeviceInfo();
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    const tagQX_STORAGE_DEVICE& GetDevice() const { return m_device; }
    // The storage record reader; false only for a null value.
    static bool ParseDeviceInfo(const DuzADE::Json::Value& value, tagQX_STORAGE_DEVICE& device)
    {
        return ReadStorageDevice(value, device);
    }

private:
    tagQX_STORAGE_DEVICE m_device;
};

// The size-versioned copies of the callers' structures (the storage record
// and its blocks are copied by the record's own family).
bool InterfaceParamConvert(const tagQX_FORMAT_PATITION* source, tagQX_FORMAT_PATITION* destination);
bool InterfaceParamConvert(const tagQX_EJECT_STORAGE_DEVICE* source, tagQX_EJECT_STORAGE_DEVICE* destination);
bool InterfaceParamConvert(const tagQX_LOAD_STORAGE_DEVICE* source, tagQX_LOAD_STORAGE_DEVICE* destination);
bool InterfaceParamConvert(const tagNET_IN_STORAGE_DEV_NAMES* source, tagNET_IN_STORAGE_DEV_NAMES* destination);
bool InterfaceParamConvert(const tagNET_IN_STORAGE_DEV_INFOS* source, tagNET_IN_STORAGE_DEV_INFOS* destination);
bool InterfaceParamConvert(const tagNET_OUT_STORAGE_DEV_NAMES* source, tagNET_OUT_STORAGE_DEV_NAMES* destination);
bool InterfaceParamConvert(const tagNET_OUT_STORAGE_DEV_INFOS* source, tagNET_OUT_STORAGE_DEV_INFOS* destination);
bool InterfaceParamConvert(const tagNET_OUT_HDD_TEMPERATURE* source, tagNET_OUT_HDD_TEMPERATURE* destination);

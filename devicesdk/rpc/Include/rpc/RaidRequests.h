// RAID requests of a recorder's "RaidManager" object: creating, changing and
// removing arrays with the per-array results of the device's answer, and the
// SMART values of a member disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/StorageDeviceRecords.h"
#include "devicesdk/StorageSdk.h"

static_assert(sizeof(tagNET_RAID_INFO) == 2136 && sizeof(tagNET_IN_RAID_ADD) == 34184 &&
                  sizeof(tagNET_IN_RAID_REMOVE) == 1032 && sizeof(tagNET_OUT_RAID_ADD) == 1224 &&
                  sizeof(tagNET_OUT_RAID_REMOVE) == 200,
              "the caller's records");
static_assert(sizeof(tagNET_RAID_SMART_INFO) == 104 && sizeof(tagNET_OUT_RAID_GET_SUBSMART) == 8 + 30 * 104,
              "the SMART records");

// "RaidManager.add" / "RaidManager.modify" / "RaidManager.remove" over one
// working input; the reply's per-array results land in one working output.
template <class In, class Out>
class CReqRaidManagerChange : public IREQ {
public:
    CReqRaidManagerChange(const char* method, const In& in, Out& out) : IREQ(method), m_in(in), m_out(out) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const In& m_in;
    Out& m_out;
};
using CReqRaidManagerAdd = CReqRaidManagerChange<tagNET_IN_RAID_ADD, tagNET_OUT_RAID_ADD>;
using CReqRaidManagerModify = CReqRaidManagerChange<tagNET_IN_RAID_MODIFY, tagNET_OUT_RAID_MODIFY>;
using CReqRaidManagerRemove = CReqRaidManagerChange<tagNET_IN_RAID_REMOVE, tagNET_OUT_RAID_REMOVE>;

// "RaidManager.getSubSmartInfos": the SMART values of one member disk, every
// one the device lists (a null value gives a record with only its size).
class CReqRaidManagerGetSubSmart : public IREQ {
public:
    CReqRaidManagerGetSubSmart() : IREQ("RaidManager.getSubSmartInfos") {}
    // A null name is asked as the empty text.
    void SetRequestInfo(const tagReqPublicParam& param, const char* diskName);
    const std::vector<tagNET_RAID_SMART_INFO>& GetSmartInfos() const { return m_infos; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::string m_strName;
    std::vector<tagNET_RAID_SMART_INFO> m_infos;
};

// "RaidManager.getSubDeviceInfos" names the array whose member disks it asks
// for; their records are read by the storage-device reader.
class CReqRaidManagerGetSubDevcie : public IREQ {
public:
    CReqRaidManagerGetSubDevcie() : IREQ("RaidManager.getSubDeviceInfos") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* raidName);
    const std::vector<tagQX_STORAGE_DEVICE>& GetSubDevices() const { return m_devices; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::string m_strName;
    std::vector<tagQX_STORAGE_DEVICE> m_devices;
};

// The size-versioned copies. The 16 (or 30) elements inside are copied one
// by one, each side stepping by its own first element's size, and only when
// both outer structures hold all of them; texts stay terminated.
bool InterfaceParamConvert(const tagNET_IN_RAID_ADD* source, tagNET_IN_RAID_ADD* destination);
bool InterfaceParamConvert(const tagNET_IN_RAID_MODIFY* source, tagNET_IN_RAID_MODIFY* destination);
bool InterfaceParamConvert(const tagNET_IN_RAID_REMOVE* source, tagNET_IN_RAID_REMOVE* destination);
bool InterfaceParamConvert(const tagNET_OUT_RAID_ADD* source, tagNET_OUT_RAID_ADD* destination);
bool InterfaceParamConvert(const tagNET_OUT_RAID_REMOVE* source, tagNET_OUT_RAID_REMOVE* destination);
bool InterfaceParamConvert(const tagNET_OUT_RAID_MODIFY* source, tagNET_OUT_RAID_MODIFY* destination);
bool InterfaceParamConvert(const tagNET_IN_RAID_GET_SUBDEVICE* source, tagNET_IN_RAID_GET_SUBDEVICE* destination);
bool InterfaceParamConvert(const tagNET_IN_RAID_GET_SUBSMART* source, tagNET_IN_RAID_GET_SUBSMART* destination);
bool InterfaceParamConvert(const tagNET_OUT_RAID_GET_SUBSMART* source, tagNET_OUT_RAID_GET_SUBSMART* destination);
bool InterfaceParamConvert(const tagNET_OUT_RAID_GET_SUBDEVICE* source, tagNET_OUT_RAID_GET_SUBDEVICE* destination);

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

struct tagNET_RAID_INFO {
    uint32_t dwSize;
    char szName[64];
    char szLevel[16];
    int nMemberNum;
    char szMembers[32][64];
};
struct tagNET_IN_RAID_ADD {
    uint32_t dwSize;
    int nRaidNum;
    tagNET_RAID_INFO stuRaids[16];
};
struct tagNET_IN_RAID_MODIFY {
    uint32_t dwSize;
    int nRaidNum;
    tagNET_RAID_INFO stuRaids[16];
};
struct tagNET_IN_RAID_REMOVE {
    uint32_t dwSize;
    int nRaidNum;
    char szNames[16][64];
};
struct tagNET_RAID_ADD_RESULT {
    uint32_t dwSize;
    int bResult;
    uint32_t dwErrorCode; // 0xFFFFFFFF for a device code without an SDK one
    char szName[64];
};
struct tagNET_RAID_REMOVE_RESULT {
    uint32_t dwSize;
    int bResult;
    uint32_t dwErrorCode;
};
struct tagNET_RAID_MODIFY_RESULT {
    uint32_t dwSize;
    int bResult;
    uint32_t dwErrorCode;
};
struct tagNET_OUT_RAID_ADD {
    uint32_t dwSize;
    int nResultNum;
    tagNET_RAID_ADD_RESULT stuResults[16];
};
struct tagNET_OUT_RAID_REMOVE {
    uint32_t dwSize;
    int nResultNum;
    tagNET_RAID_REMOVE_RESULT stuResults[16];
};
struct tagNET_OUT_RAID_MODIFY {
    uint32_t dwSize;
    int nResultNum;
    tagNET_RAID_MODIFY_RESULT stuResults[16];
};
// The member-disk and SMART queries name one array or disk.
struct tagNET_IN_RAID_GET_SUBDEVICE {
    uint32_t dwSize;
    const char* szRaidName;
};
// At most 32 member disks, each a storage-device record.
struct tagNET_OUT_RAID_GET_SUBDEVICE {
    uint32_t dwSize;
    int nSubDeviceNum;
    tagQX_STORAGE_DEVICE stuSubDevices[32];
};
struct tagNET_IN_RAID_GET_SUBSMART {
    uint32_t dwSize;
    const char* szSubDeviceName;
};
// One SMART attribute of a disk.
struct tagNET_RAID_SMART_INFO {
    uint32_t dwSize;
    uint32_t dwID;
    char szName[64];
    int nCurrent;
    int nWorst;
    int nThreshold;
    int nPredict;
    char szRaw[16];
};
struct tagNET_OUT_RAID_GET_SUBSMART {
    uint32_t dwSize;
    int nSmartNum; // at most 30
    tagNET_RAID_SMART_INFO stuSmartInfos[30];
};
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

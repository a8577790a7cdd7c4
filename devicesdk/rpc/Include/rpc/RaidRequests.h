// RAID requests of a recorder's "RaidManager" object: creating, changing and
// removing arrays, and the per-array results of the device's answer.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"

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
    char szRaidNames[16][64];
};
struct tagNET_RAID_ADD_RESULT {
    uint32_t dwSize;
    int bSuccess;
    uint32_t dwErrorCode; // 0xFFFFFFFF for a device code without an SDK one
    char szName[64];
};
struct tagNET_RAID_REMOVE_RESULT {
    uint32_t dwSize;
    int bSuccess;
    uint32_t dwErrorCode;
};
struct tagNET_RAID_MODIFY_RESULT {
    uint32_t dwSize;
    int bSuccess;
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
    const char* pszName;
};
struct tagNET_IN_RAID_GET_SUBSMART {
    uint32_t dwSize;
    const char* pszName;
};
static_assert(sizeof(tagNET_RAID_INFO) == 2136 && sizeof(tagNET_IN_RAID_ADD) == 34184 &&
                  sizeof(tagNET_IN_RAID_REMOVE) == 1032 && sizeof(tagNET_OUT_RAID_ADD) == 1224 &&
                  sizeof(tagNET_OUT_RAID_REMOVE) == 200,
              "the caller's records");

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

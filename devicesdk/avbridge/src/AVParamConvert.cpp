// Size-tolerant copies between a caller's version of a structure and the
// bridge's, by the field rule of AVVersionedCopy.h.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "AVVersionedCopy.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/DeviceStateRecords.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/RecordSearchSdk.h"
#include "rpc/AlarmRecords.h"

using avbridge::copyVersioned;

namespace {

#define PLAIN AV_PLAIN
#define TEXT AV_TEXT

const avbridge::Field kCodeIdInfo[] = {
    PLAIN(tagNET_CODEID_INFO, nWirelessId), PLAIN(tagNET_CODEID_INFO, emType),
    TEXT(tagNET_CODEID_INFO, szUser),   PLAIN(tagNET_CODEID_INFO, bEnable),
    TEXT(tagNET_CODEID_INFO, szName), PLAIN(tagNET_CODEID_INFO, nChannelID),
    PLAIN(tagNET_CODEID_INFO, emMode),
};
const avbridge::Field kCodeIdCount[] = {PLAIN(tagNET_GET_CODEID_COUNT, nCount)};
const avbridge::Field kCodeIdList[] = {
    PLAIN(tagNET_GET_CODEID_LIST, nStartIndex), PLAIN(tagNET_GET_CODEID_LIST, nQueryNum),
    PLAIN(tagNET_GET_CODEID_LIST, nRetCodeIDNum), PLAIN(tagNET_GET_CODEID_LIST, pstuCodeIDInfo),
};
const avbridge::Field kFindIn[] = {PLAIN(_NET_IN_FIND_RECORD_PARAM, emType), PLAIN(_NET_IN_FIND_RECORD_PARAM, pQueryCondition)};
const avbridge::Field kFindOut[] = {PLAIN(_NET_OUT_FIND_RECORD_PARAM, lFindHandle)};
const avbridge::Field kFindNextIn[] = {
    PLAIN(_NET_IN_FIND_NEXT_RECORD_PARAM, lFindHandle), PLAIN(_NET_IN_FIND_NEXT_RECORD_PARAM, nFileCount),
};
const avbridge::Field kFindNextOut[] = {
    PLAIN(_NET_OUT_FIND_NEXT_RECORD_PARAM, pRecordList), PLAIN(_NET_OUT_FIND_NEXT_RECORD_PARAM, nMaxRecordNum),
    PLAIN(_NET_OUT_FIND_NEXT_RECORD_PARAM, nRetRecordNum),
};
const avbridge::Field kRecordCountOut[] = {PLAIN(_NET_OUT_QUEYT_RECORD_COUNT_PARAM, nRecordCount)};

const avbridge::Field kSubSystemState[] = {PLAIN(tagNET_ALARM_SUBSYSTEM_STATE, nStateNum),
                                 PLAIN(tagNET_ALARM_SUBSYSTEM_STATE, emStates)};
const avbridge::Field kFaultIn[] = {PLAIN(tagNET_IN_ALARM_FAULT_STATE, nValue)};
const avbridge::Field kFaultOut[] = {
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nState),    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum1),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList1),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum2),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList2),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum3),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList3),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum4),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList4),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum5),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList5),
};
const avbridge::Field kDefenceIn[] = {PLAIN(tagNET_IN_DEFENCE_STATE_INFO, nChannelNum),
                            PLAIN(tagNET_IN_DEFENCE_STATE_INFO, anChannels)};
const avbridge::Field kDefenceOut[] = {PLAIN(tagNET_OUT_DEFENCE_STATE_INFO, nStateNum),
                             PLAIN(tagNET_OUT_DEFENCE_STATE_INFO, emStates)};
// The lock record is two blocks: what is asked, and the version answered.
const avbridge::Field kLockVersion[] = {
    avbridge::Field{offsetof(tagNET_ACCESS_LOCK_VER, nChannel), 132, false},
    avbridge::Field{offsetof(tagNET_ACCESS_LOCK_VER, szVersion), 568, false},
};
const avbridge::Field kRedundantPower[] = {PLAIN(tagNET_GET_REDUNDANCE_POWER_INFO, nPowerNum),
                                 PLAIN(tagNET_GET_REDUNDANCE_POWER_INFO, emPowerState)};

template <const auto& Fields>
int copyNested(const void* from, void* to)
{
    return copyVersioned(from, to, Fields);
}
#define NESTED(type, member, fields) \
    avbridge::Field{offsetof(type, member), sizeof(type::member), false, &copyNested<fields>}

const avbridge::Field kFaultInfo[] = {NESTED(tagNET_ALARM_FAULT_STATE_INFO, stuIn, kFaultIn),
                            NESTED(tagNET_ALARM_FAULT_STATE_INFO, stuOut, kFaultOut)};
const avbridge::Field kDefenceInfo[] = {NESTED(tagNET_DEFENCE_STATE_INFO, stuIn, kDefenceIn),
                              NESTED(tagNET_DEFENCE_STATE_INFO, stuOut, kDefenceOut)};
#undef NESTED

#undef PLAIN
#undef TEXT

} // namespace

int CAVDuzADEMgr::ConvertParam(const tagNET_CODEID_INFO* from, tagNET_CODEID_INFO* to)
{
    return copyVersioned(from, to, kCodeIdInfo);
}

int CAVDuzADEMgr::ConvertParam(const tagNET_GET_CODEID_COUNT* from, tagNET_GET_CODEID_COUNT* to)
{
    return copyVersioned(from, to, kCodeIdCount);
}

int CAVDuzADEMgr::ConvertParam(const tagNET_GET_CODEID_LIST* from, tagNET_GET_CODEID_LIST* to)
{
    return copyVersioned(from, to, kCodeIdList);
}

int CAVDuzADEMgr::ConvertParam(const _NET_IN_FIND_RECORD_PARAM* from, _NET_IN_FIND_RECORD_PARAM* to)
{
    return copyVersioned(from, to, kFindIn);
}

int CAVDuzADEMgr::ConvertParam(const _NET_OUT_FIND_RECORD_PARAM* from, _NET_OUT_FIND_RECORD_PARAM* to)
{
    return copyVersioned(from, to, kFindOut);
}

int CAVDuzADEMgr::ConvertParam(const _NET_IN_FIND_NEXT_RECORD_PARAM* from, _NET_IN_FIND_NEXT_RECORD_PARAM* to)
{
    return copyVersioned(from, to, kFindNextIn);
}

int CAVDuzADEMgr::ConvertParam(const _NET_OUT_FIND_NEXT_RECORD_PARAM* from, _NET_OUT_FIND_NEXT_RECORD_PARAM* to)
{
    return copyVersioned(from, to, kFindNextOut);
}

int CAVDuzADEMgr::ConvertParam(const _NET_OUT_QUEYT_RECORD_COUNT_PARAM* from, _NET_OUT_QUEYT_RECORD_COUNT_PARAM* to)
{
    return copyVersioned(from, to, kRecordCountOut);
}

int CAVDuzADEMgr::ConvertParam(const tagNET_ALARM_SUBSYSTEM_STATE* from, tagNET_ALARM_SUBSYSTEM_STATE* to)
{
    return copyVersioned(from, to, kSubSystemState);
}

int CAVDuzADEMgr::ConvertParam(const tagNET_ALARM_FAULT_STATE_INFO* from, tagNET_ALARM_FAULT_STATE_INFO* to)
{
    return copyVersioned(from, to, kFaultInfo);
}

int CAVDuzADEMgr::ConvertParam(const tagNET_DEFENCE_STATE_INFO* from, tagNET_DEFENCE_STATE_INFO* to)
{
    return copyVersioned(from, to, kDefenceInfo);
}

int CAVDuzADEMgr::ConvertParam(const tagNET_ACCESS_LOCK_VER* from, tagNET_ACCESS_LOCK_VER* to)
{
    return copyVersioned(from, to, kLockVersion);
}

int CAVDuzADEMgr::ConvertParam(const tagNET_GET_REDUNDANCE_POWER_INFO* from, tagNET_GET_REDUNDANCE_POWER_INFO* to)
{
    return copyVersioned(from, to, kRedundantPower);
}

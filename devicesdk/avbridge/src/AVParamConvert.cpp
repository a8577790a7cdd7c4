// Size-tolerant copies between a caller's version of a structure and the
// bridge's. Fields are taken in order; each has a threshold, the sum of the
// widths of dwSize and every field up to it (alignment gaps not counted). A
// field is copied when both sizes reach its threshold, and the copy ends at
// the first field the source's size does not reach.
#include <cstddef>
#include <cstring>

#include "avbridge/AVDuzADEMgr.h"
#include "manager/DeviceStateRecords.h"
#include "manager/RecordFinderConditions.h"
#include "rpc/AlarmRecords.h"

namespace {

struct Field {
    size_t offset;
    uint32_t width;
    bool text; // at most width - 1 characters, then a terminating zero
    // A nested versioned record: counted with its own dwSize (its full
    // width when that is 0) and copied by its own copy.
    int (*nested)(const void* from, void* to) = nullptr;
};

template <size_t N>
int copyVersioned(const void* from, void* to, const Field (&fields)[N])
{
    if (!from || !to) return 0;
    uint32_t fromSize, toSize;
    memcpy(&fromSize, from, sizeof(fromSize));
    memcpy(&toSize, to, sizeof(toSize));
    if (!fromSize || !toSize) return 0;
    const char* source = static_cast<const char*>(from);
    char* target = static_cast<char*>(to);
    uint32_t threshold = sizeof(uint32_t);
    for (const Field& field : fields) {
        uint32_t width = field.width;
        if (field.nested) {
            uint32_t nestedSize;
            memcpy(&nestedSize, source + field.offset, sizeof(nestedSize));
            if (nestedSize) width = nestedSize < field.width ? nestedSize : field.width;
        }
        threshold += width;
        if (fromSize < threshold) break;
        if (toSize < threshold) continue;
        if (field.nested) {
            field.nested(source + field.offset, target + field.offset);
        } else if (field.text) {
            const size_t length = strnlen(source + field.offset, field.width - 1);
            memcpy(target + field.offset, source + field.offset, length);
            target[field.offset + length] = '\0';
        } else {
            memcpy(target + field.offset, source + field.offset, field.width);
        }
    }
    return 1;
}

#define PLAIN(type, member) Field{offsetof(type, member), sizeof(type::member), false}
#define TEXT(type, member) Field{offsetof(type, member), sizeof(type::member), true}

const Field kCodeIdInfo[] = {
    PLAIN(tagNET_CODEID_INFO, nWirelessId), PLAIN(tagNET_CODEID_INFO, emType),
    TEXT(tagNET_CODEID_INFO, szUserName),   PLAIN(tagNET_CODEID_INFO, bEnable),
    TEXT(tagNET_CODEID_INFO, szCustomName), PLAIN(tagNET_CODEID_INFO, nChannel),
    PLAIN(tagNET_CODEID_INFO, emMode),
};
const Field kCodeIdCount[] = {PLAIN(tagNET_GET_CODEID_COUNT, nCount)};
const Field kCodeIdList[] = {
    PLAIN(tagNET_GET_CODEID_LIST, nStartIndex), PLAIN(tagNET_GET_CODEID_LIST, nQueryNum),
    PLAIN(tagNET_GET_CODEID_LIST, nRetCodeIDNum), PLAIN(tagNET_GET_CODEID_LIST, pstuCodeIDInfo),
};
const Field kFindIn[] = {PLAIN(_NET_IN_FIND_RECORD_PARAM, emType), PLAIN(_NET_IN_FIND_RECORD_PARAM, pQueryCondition)};
const Field kFindOut[] = {PLAIN(_NET_OUT_FIND_RECORD_PARAM, lFindHandle)};
const Field kFindNextIn[] = {
    PLAIN(_NET_IN_FIND_NEXT_RECORD_PARAM, lFindHandle), PLAIN(_NET_IN_FIND_NEXT_RECORD_PARAM, nFileCount),
};
const Field kFindNextOut[] = {
    PLAIN(_NET_OUT_FIND_NEXT_RECORD_PARAM, pRecordList), PLAIN(_NET_OUT_FIND_NEXT_RECORD_PARAM, nMaxRecordNum),
    PLAIN(_NET_OUT_FIND_NEXT_RECORD_PARAM, nRetRecordNum),
};
const Field kRecordCountOut[] = {PLAIN(_NET_OUT_QUEYT_RECORD_COUNT_PARAM, nRecordCount)};

const Field kSubSystemState[] = {PLAIN(tagNET_ALARM_SUBSYSTEM_STATE, nStateNum),
                                 PLAIN(tagNET_ALARM_SUBSYSTEM_STATE, emStates)};
const Field kFaultIn[] = {PLAIN(tagNET_IN_ALARM_FAULT_STATE, nValue)};
const Field kFaultOut[] = {
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nState),    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum1),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList1),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum2),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList2),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum3),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList3),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum4),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList4),   PLAIN(tagNET_OUT_ALARM_FAULT_STATE, nListNum5),
    PLAIN(tagNET_OUT_ALARM_FAULT_STATE, anList5),
};
const Field kDefenceIn[] = {PLAIN(tagNET_IN_DEFENCE_STATE_INFO, nChannelNum),
                            PLAIN(tagNET_IN_DEFENCE_STATE_INFO, anChannels)};
const Field kDefenceOut[] = {PLAIN(tagNET_OUT_DEFENCE_STATE_INFO, nStateNum),
                             PLAIN(tagNET_OUT_DEFENCE_STATE_INFO, emStates)};
// The lock record is two blocks: what is asked, and the version answered.
const Field kLockVersion[] = {
    Field{offsetof(tagNET_ACCESS_LOCK_VER, nChannel), 132, false},
    Field{offsetof(tagNET_ACCESS_LOCK_VER, szVersion), 568, false},
};
const Field kRedundantPower[] = {PLAIN(tagNET_GET_REDUNDANCE_POWER_INFO, nPowerNum),
                                 PLAIN(tagNET_GET_REDUNDANCE_POWER_INFO, emPowerState)};

template <const auto& Fields>
int copyNested(const void* from, void* to)
{
    return copyVersioned(from, to, Fields);
}
#define NESTED(type, member, fields) \
    Field{offsetof(type, member), sizeof(type::member), false, &copyNested<fields>}

const Field kFaultInfo[] = {NESTED(tagNET_ALARM_FAULT_STATE_INFO, stuIn, kFaultIn),
                            NESTED(tagNET_ALARM_FAULT_STATE_INFO, stuOut, kFaultOut)};
const Field kDefenceInfo[] = {NESTED(tagNET_DEFENCE_STATE_INFO, stuIn, kDefenceIn),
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

// Size-tolerant copies between a caller's version of a structure and the
// bridge's. Fields are taken in order; each has a threshold, the sum of the
// widths of dwSize and every field up to it (alignment gaps not counted). A
// field is copied when both sizes reach its threshold, and the copy ends at
// the first field the source's size does not reach.
#include <cstddef>
#include <cstring>

#include "avbridge/AVDuzADEMgr.h"
#include "manager/RecordFinderConditions.h"
#include "rpc/AlarmRecords.h"

namespace {

struct Field {
    size_t offset;
    uint32_t width;
    bool text; // at most width - 1 characters, then a terminating zero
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
        threshold += field.width;
        if (fromSize < threshold) break;
        if (toSize < threshold) continue;
        if (field.text) {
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
    TEXT(tagNET_CODEID_INFO, szUser),   PLAIN(tagNET_CODEID_INFO, bEnable),
    TEXT(tagNET_CODEID_INFO, szName), PLAIN(tagNET_CODEID_INFO, nChannelID),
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

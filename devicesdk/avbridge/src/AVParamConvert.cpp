// Size-tolerant copies between a caller's version of a structure and the
// bridge's, by the field rule of AVVersionedCopy.h.
#include <cstddef>
#include <cstring>

#include "AVVersionedCopy.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/RecordFinderConditions.h"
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

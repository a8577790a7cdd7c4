// Size-tolerant copies between a caller's version of a structure and the
// bridge's. Fields are taken in order; each has a threshold, the sum of the
// widths of dwSize and every field up to it (alignment gaps not counted). A
// field is copied when both sizes reach its threshold, and the copy ends at
// the first field the source's size does not reach.
#include <cstddef>
#include <cstring>

#include "avbridge/AVDuzADEMgr.h"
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
    TEXT(tagNET_CODEID_INFO, szUserName),   PLAIN(tagNET_CODEID_INFO, bEnable),
    TEXT(tagNET_CODEID_INFO, szCustomName), PLAIN(tagNET_CODEID_INFO, nChannel),
    PLAIN(tagNET_CODEID_INFO, emMode),
};
const Field kCodeIdCount[] = {PLAIN(tagNET_GET_CODEID_COUNT, nCount)};
const Field kCodeIdList[] = {
    PLAIN(tagNET_GET_CODEID_LIST, nStartIndex), PLAIN(tagNET_GET_CODEID_LIST, nQueryNum),
    PLAIN(tagNET_GET_CODEID_LIST, nRetCodeIDNum), PLAIN(tagNET_GET_CODEID_LIST, pstuCodeIDInfo),
};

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

#include "rpc/NetStorageRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

bool usable(const void* src, const void* dst) { return src && dst; }

} // namespace

void InterfaceParamConvert(const tagNET_IN_STORAGE_ATTACH_WRITE_INFO* src, tagNET_IN_STORAGE_ATTACH_WRITE_INFO* dst)
{
    if (!usable(src, dst) || src->dwSize == 0 || dst->dwSize == 0) return;
    const uint32_t both = std::min(src->dwSize, dst->dwSize);
    if (both > 11) dst->szName = src->szName;
    if (both >= 20) dst->cbNotify = src->cbNotify;
    if (both > 27) dst->dwUser = src->dwUser;
}

void InterfaceParamConvert(const tagNET_IN_STORAGE_GET_WRITE_INFO* src, tagNET_IN_STORAGE_GET_WRITE_INFO* dst)
{
    if (!usable(src, dst) || src->dwSize == 0 || dst->dwSize == 0) return;
    if (std::min(src->dwSize, dst->dwSize) > 11) dst->szName = src->szName;
}

void InterfaceParamConvert(const tagNET_OUT_STORAGE_GET_WRITE_INFO* src, tagNET_OUT_STORAGE_GET_WRITE_INFO* dst)
{
    if (!usable(src, dst) || src->dwSize == 0 || dst->dwSize == 0) return;
    const size_t both = std::min<size_t>(std::min(src->dwSize, dst->dwSize), sizeof *src);
    const size_t blocks = offsetof(tagNET_OUT_STORAGE_GET_WRITE_INFO, stuBlocks);
    if (both >= blocks) dst->nBlockCount = src->nBlockCount;
    if (both > blocks)
        memcpy(reinterpret_cast<char*>(dst) + blocks, reinterpret_cast<const char*>(src) + blocks, both - blocks);
}

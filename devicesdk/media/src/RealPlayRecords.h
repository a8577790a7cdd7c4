// The live-view module's record lookups, shared by its source files: the
// work runs under the live-view lock on the record of a handle.
#pragma once

#include "media/RealPlay.h"

template <class Work>
int CRealPlay::withRecord(long handle, Work work)
{
    m_csMonitors.Lock();
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    for (tag_st_Monitor_Info* info : m_lstMonitors) {
        if (info && reinterpret_cast<long>(info->channel.load()) == handle) {
            result = work(*info);
            break;
        }
    }
    m_csMonitors.UnLock();
    return result;
}

template <class Work>
int CRealPlay::withRender(long handle, unsigned int noRender, Work work)
{
    return withRecord(handle, [&](tag_st_Monitor_Info& info) {
        if (!info.render) return static_cast<int>(noRender);
        return work(info);
    });
}

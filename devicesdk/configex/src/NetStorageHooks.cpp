#include "configex/NetStorageHooks.h"

#include <mutex>

#include "ConfigExErrors.h"

namespace {

int noInstance(CManager&, long, const char*, unsigned int& object, int)
{
    object = 0;
    return cfgexerr::kNotSupported;
}
int noWriteInfo(CManager&, long, unsigned int, tagNET_OUT_STORAGE_GET_WRITE_INFO&, int)
{
    return cfgexerr::kNotSupported;
}
bool noNotice(const char*, int, tagNET_STORAGE_WRITE_INFO&) { return false; }

std::mutex g_lock;
NetStorageRequests& slot()
{
    static NetStorageRequests requests;
    return requests;
}

} // namespace

NetStorageRequests::NetStorageRequests() : Instance(noInstance), GetWriteInfo(noWriteInfo), ParseWriteInfoNotice(noNotice)
{
}

void SetNetStorageRequests(const NetStorageRequests& requests)
{
    std::lock_guard<std::mutex> guard(g_lock);
    slot() = requests;
}

NetStorageRequests NetStorageRequestsInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return slot();
}

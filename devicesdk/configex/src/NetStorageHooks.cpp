#include "configex/NetStorageHooks.h"

#include "ConfigExLogCodes.h"
#include "devicesdk/SdkCodes.h"
#include "manager/RegisteredCalls.h"

namespace {

int noInstance(CManager&, long, const char*, unsigned int& object, int)
{
    object = 0;
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noWriteInfo(CManager&, long, unsigned int, tagNET_OUT_STORAGE_GET_WRITE_INFO&, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
bool noNotice(const char*, int, tagNET_STORAGE_WRITE_INFO&) { return false; }

} // namespace

NetStorageRequests::NetStorageRequests() : Instance(noInstance), GetWriteInfo(noWriteInfo), ParseWriteInfoNotice(noNotice)
{
}

void SetNetStorageRequests(const NetStorageRequests& requests)
{
    RegisteredSlot<NetStorageRequests>().Set(requests);
}

NetStorageRequests NetStorageRequestsInUse()
{
    return RegisteredSlot<NetStorageRequests>().Get();
}

#include "configex/LogServiceHooks.h"

#include "ConfigExLogCodes.h"
#include "manager/RegisteredCalls.h"

namespace {

int noInstance(CManager&, long, unsigned int& instance, int)
{
    instance = 0;
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noDestroy(CManager&, long, unsigned int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int noStart(CManager&, long, unsigned int, const tagNET_QUERYLOG_CONDITION&, unsigned int&, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noFind(CManager&, long, unsigned int, unsigned int, unsigned int, tagNET_OUT_QUERYNEXTLOG&, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noCount(CManager&, long, unsigned int, unsigned int, unsigned int&, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noStop(CManager&, long, unsigned int, unsigned int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

} // namespace

LogServiceRequests::LogServiceRequests()
    : Instance(noInstance), Destroy(noDestroy), StartFind(noStart), DoFind(noFind), GetCount(noCount),
      StopFind(noStop), Clear(noDestroy)
{
}

void SetLogServiceRequests(const LogServiceRequests& requests)
{
    RegisteredSlot<LogServiceRequests>().Set(requests);
}

LogServiceRequests LogServiceRequestsInUse()
{
    return RegisteredSlot<LogServiceRequests>().Get();
}

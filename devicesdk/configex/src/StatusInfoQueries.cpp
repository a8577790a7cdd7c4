#include "configex/StatusInfoQueries.h"

#include "ConfigExLogCodes.h"
#include "devicesdk/SdkCodes.h"
#include "manager/RegisteredCalls.h"

namespace {

int notRegistered(long, void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

} // namespace

StatusInfoQueries::StatusInfoQueries()
    : StorageNames(notRegistered), StorageInfos(notRegistered), RemoteDeviceInfo(notRegistered),
      CameraStates(notRegistered), HddTemperature(notRegistered),
      RemoteAudioEncode(notRegistered), CommPorts(notRegistered)
{
}

void SetStatusInfoQueries(const StatusInfoQueries& queries)
{
    RegisteredSlot<StatusInfoQueries>().Set(queries);
}

StatusInfoQueries StatusInfoQueriesInUse()
{
    return RegisteredSlot<StatusInfoQueries>().Get();
}

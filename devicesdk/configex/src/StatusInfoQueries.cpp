#include "configex/StatusInfoQueries.h"

#include <mutex>

#include "ConfigExLogCodes.h"
#include "devicesdk/SdkCodes.h"

namespace {

int notRegistered(long, void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::mutex g_lock;
StatusInfoQueries& slot()
{
    static StatusInfoQueries queries;
    return queries;
}

} // namespace

StatusInfoQueries::StatusInfoQueries()
    : StorageNames(notRegistered), StorageInfos(notRegistered), RemoteDeviceInfo(notRegistered),
      CameraStates(notRegistered), HddTemperature(notRegistered),
      RemoteAudioEncode(notRegistered), CommPorts(notRegistered)
{
}

void SetStatusInfoQueries(const StatusInfoQueries& queries)
{
    std::lock_guard<std::mutex> guard(g_lock);
    slot() = queries;
}

StatusInfoQueries StatusInfoQueriesInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return slot();
}

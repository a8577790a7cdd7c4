#include "config/StatusStateHooks.h"

#include <mutex>

#include "ConfigLogCodes.h"
#include "devicesdk/SdkCodes.h"

namespace {

int unregisteredWhole(const StateRequestSend&, int&) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int unregisteredDevices(long, char*, int, int*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int unregisteredUrls(long, char*, int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::mutex g_lock;
StatusStateRequests& slot()
{
    static StatusStateRequests requests;
    return requests;
}

} // namespace

StatusStateRequests::StatusStateRequests()
    : EncodeWholeState(unregisteredWhole), ExternalDevices(unregisteredDevices), StreamUrlList(unregisteredUrls)
{
}

void SetStatusStateRequests(const StatusStateRequests& requests)
{
    std::lock_guard<std::mutex> guard(g_lock);
    slot() = requests;
}

StatusStateRequests StatusStateRequestsInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return slot();
}

#include "config/ScadaQueryHooks.h"

#include <mutex>

#include "ConfigLogCodes.h"
#include "devicesdk/SdkCodes.h"

namespace {

template <class Record>
int unregisteredQuery(CManager&, afk_device_s*, Record*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

std::mutex g_queriesLock;
ScadaQueries& queriesSlot()
{
    static ScadaQueries queries;
    return queries;
}

} // namespace

ScadaQueries::ScadaQueries()
    : PointList(&unregisteredQuery<tagNET_SCADA_POINT_LIST_INFO>), Info(&unregisteredQuery<tagNET_SCADA_INFO>),
      Caps(&unregisteredQuery<tagNET_SCADA_CAPS>), InfoByID(&unregisteredQuery<tagNET_SCADA_INFO_BY_ID>),
      DeviceList(&unregisteredQuery<tagNET_SCADA_DEVICE_LIST>)
{
}

void SetScadaQueries(const ScadaQueries& queries)
{
    std::lock_guard<std::mutex> lock(g_queriesLock);
    queriesSlot() = queries;
}

ScadaQueries ScadaQueriesInUse()
{
    std::lock_guard<std::mutex> lock(g_queriesLock);
    return queriesSlot();
}

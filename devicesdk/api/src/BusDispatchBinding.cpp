#include "BusDispatchBinding.h"

#include "ControlBindingSupport.h"

#include "peripheral/BusRequests.h"
#include "peripheral/PeripheralObjects.h"

namespace {

using namespace ctlbind;

// The command on a bus object made for it, destroyed whatever its result.
int onBus(CManager& manager, long login, IREQ& command, int waitMs)
{
    CReqBusInstance instance;
    CReqBusDestroy destroy;
    return onObject(manager, login, instance, destroy, command, waitMs, false);
}

int refusal(long login, const void* in)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || sizeOf(in) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return 0;
}

} // namespace

int CheckBusLine(CManager& manager, long login, const tagNET_IN_CHECK_BUS_LINE* in, tagNET_OUT_CHECK_BUS_LINE* out,
                 int waitMs)
{
    if (const int refused = refusal(login, in)) return refused;
    if (!out || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_CHECK_BUS_LINE local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(in, &local);
    CReqBusCheckLineInfo command;
    command.SetRequestInfo(header(login), local);
    const int result = onBus(manager, login, command, waitMs);
    if (result >= 0) InterfaceParamConvert(&command.GetResult(), out);
    return result;
}

int DispatchLineInfo(CManager& manager, long login, const tagNET_IN_DISPATCH_BUS_LINE_INFO* in, const void*,
                     int waitMs)
{
    if (const int refused = refusal(login, in)) return refused;
    tagNET_IN_DISPATCH_BUS_LINE_INFO local{};
    local.dwSize = sizeof local;
    // Each site is versioned on its own: the copy needs ours sized.
    for (auto& site : local.stuSiteInfos) site.dwSize = sizeof site;
    InterfaceParamConvert(in, &local);
    CReqBusDispatchLineInfo command;
    command.SetRequestInfo(header(login), local);
    return onBus(manager, login, command, waitMs);
}

int BusSchedule(CManager& manager, long login, const tagNET_IN_BUS_SCHEDULE_INFO* in, const void*, int waitMs)
{
    if (const int refused = refusal(login, in)) return refused;
    tagNET_IN_BUS_SCHEDULE_INFO local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(in, &local);
    CReqBusScheduleInfo command;
    command.SetRequestInfo(header(login), local);
    return onBus(manager, login, command, waitMs);
}

int DispatchWorkPlan(CManager& manager, long login, const tagNET_IN_BUS_DISPATCH_WORK_PLAN* in, const void*,
                     int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (in->dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    tagNET_IN_BUS_DISPATCH_WORK_PLAN local{};
    local.dwSize = sizeof local;
    local.stuPlan.dwSize = sizeof local.stuPlan;
    InterfaceParamConvert(in, &local);
    // Only the plan itself goes out.
    CReqBusDispatchWorkPlan command;
    command.SetRequestInfo(header(login), local.stuPlan);
    return onBus(manager, login, command, waitMs);
}

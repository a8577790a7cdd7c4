// A vehicle device's bus-dispatch service, one request on a "bus" object
// made for it: the line check, the line's sites, the schedule and the work
// plan. Each gives 0 or an SDK error.
#pragma once

class CManager;
struct tagNET_IN_CHECK_BUS_LINE;
struct tagNET_OUT_CHECK_BUS_LINE;
struct tagNET_IN_DISPATCH_BUS_LINE_INFO;
struct tagNET_IN_BUS_SCHEDULE_INFO;
struct tagNET_IN_BUS_DISPATCH_WORK_PLAN;

// The device's check result lands in `out` on success.
int CheckBusLine(CManager& manager, long login, const tagNET_IN_CHECK_BUS_LINE* in, tagNET_OUT_CHECK_BUS_LINE* out,
                 int waitMs);
// The output records of these three are not written.
int DispatchLineInfo(CManager& manager, long login, const tagNET_IN_DISPATCH_BUS_LINE_INFO* in, const void* out,
                     int waitMs);
int BusSchedule(CManager& manager, long login, const tagNET_IN_BUS_SCHEDULE_INFO* in, const void* out, int waitMs);
int DispatchWorkPlan(CManager& manager, long login, const tagNET_IN_BUS_DISPATCH_WORK_PLAN* in, const void* out,
                     int waitMs);

// One asynchronous record query: its window, the caller's callback, the
// entries found so far and the search channel that brings them.
#pragma once

#include <atomic>
#include <list>

#include "Utils/TimeFunctions.h"
#include "media/record/RecordTypes.h"

class CManager;
class CSearchRecordAndPlayBack;
class afk_device_s;
class afk_channel_s;

struct __st_Query_RecordFile_Info {
    CSearchRecordAndPlayBack* module = nullptr;
    CManager* manager = nullptr;
    afk_device_s* device = nullptr;
    std::atomic<afk_channel_s*> channel{nullptr};
    NET_TIME stStartTime{};
    NET_TIME stEndTime{};
    fQueryRecordFileCallBack cbFunc = nullptr;
    long dwUser = 0;
    int bContinues = 0;
    int bTime = 0;
    std::list<NET_RECORDFILE_INFO> lstFound;
    // 0 more passes expected, 1 last pass received, 2 stop requested, 3 finished.
    std::atomic<int> nState{0};
    int nResult = 0;
};

// Closes the query's channel and frees it unsent (device gone, SDK cleaned up).
void CancelQuery(__st_Query_RecordFile_Info* query);
// Queues the caller's callback with the found entries on the response
// thread; the entries are freed after it returns.
void QueueQueryResult(CManager& manager, long handle, fQueryRecordFileCallBack callback, long user, int result,
                      const std::list<NET_RECORDFILE_INFO>& entries);

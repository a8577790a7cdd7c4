// A stand-in for the outside AV network library, built as a module the tests
// bind through dlopen. It exports the library's names and nothing more; its
// behaviour follows the control block a test exposes (FakeAVLibrary.h) and it
// refuses every record whose dwSize is not the library's.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

#include "FakeAVLibrary.h"
#include "avbridge/AVControlTypes.h"
#include "avbridge/AVFileTypes.h"
#include "avbridge/AVLibraryTypes.h"
#include "avbridge/AVLogTypes.h"
#include "avbridge/AVRecordSetTypes.h"

#define AV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

FakeAVControl* control()
{
    static FakeAVControl fallback;
    const char* text = getenv("FAKE_AV_CONTROL");
    if (!text) return &fallback;
    return reinterpret_cast<FakeAVControl*>(strtoull(text, nullptr, 16));
}

// A record of the wrong size: refused with the library's argument error.
const unsigned int kBadArgument = 0x80001001;

template <class Record>
bool sized(const Record* record, uint32_t size)
{
    if (record && record->dwSize == size) return true;
    control()->badSizes++;
    control()->lastError = kBadArgument;
    return false;
}

int unserved()
{
    control()->lastError = 0x80001002;
    return 0;
}

} // namespace

AV_EXPORT int AV_Startup(int value)
{
    control()->startupCalls++;
    control()->startupParam = value;
    return control()->startupResult;
}

AV_EXPORT int AV_Cleanup()
{
    control()->cleanupCalls++;
    return 1;
}

AV_EXPORT unsigned int AV_GetLastError()
{
    return control()->lastError;
}

AV_EXPORT int AV_AdjustFluency(long, const AV_DUZADE::tagAV_Fluency* level)
{
    if (!sized(level, 8)) return 0;
    control()->fluencyLevel = level->nLevel;
    return 1;
}

AV_EXPORT int AV_RigisterDrawFun(void*, void* user)
{
    control()->drawRegistered = user != nullptr;
    return 1;
}

AV_EXPORT int AV_SetDecCallBack(void*, void* user, long)
{
    control()->decodeRegistered = user != nullptr;
    return 1;
}

AV_EXPORT int AV_QueryConfig(long, const AV_DUZADE::tagAV_IN_QueryConfig* in, AV_DUZADE::tagAV_OUT_QueryConfig* out,
                             int)
{
    if (!sized(in, 24) || !sized(out, 24) || !in->szCommand || !out->pBuf || out->nBufLen <= 0) return 0;
    FakeAVControl* c = control();
    c->configCalls++;
    snprintf(c->queriedName, sizeof(c->queriedName), "%s", in->szCommand);
    c->queriedChannel = in->nChannelID;
    const char* reply = c->configs ? nullptr : c->configReply;
    for (int i = 0; i < c->configCount; ++i)
        if (strcmp(c->configs[i].name, in->szCommand) == 0) reply = c->configs[i].text;
    if (!reply) return unserved();
    const size_t length = strlen(reply);
    if (length >= static_cast<size_t>(out->nBufLen)) return 0;
    memcpy(out->pBuf, reply, length + 1);
    out->nRetLen = static_cast<int>(length);
    return 1;
}

namespace {

// The threads the stand-in calls back on, each owned by a login, joined
// when their handle stops or their login logs out.
std::mutex g_threadsLock;
struct Owned {
    long login;
    std::thread thread;
};
std::map<long, Owned> g_threads;
long g_nextHandle = 0x7000;
// The handles whose stop or logout is joining their threads.
std::set<long> g_stopping;

long startThread(long login, std::thread thread)
{
    std::lock_guard<std::mutex> lock(g_threadsLock);
    const long handle = ++g_nextHandle;
    g_threads.emplace(handle, Owned{login, std::move(thread)});
    return handle;
}

// Joins the threads of `handle`, or of every handle `login` owns as well.
int stopThreads(long handle, bool owned)
{
    std::vector<std::thread> stopping;
    std::vector<long> handles;
    {
        std::lock_guard<std::mutex> lock(g_threadsLock);
        for (auto it = g_threads.begin(); it != g_threads.end();) {
            if (it->first == handle || (owned && it->second.login == handle)) {
                stopping.push_back(std::move(it->second.thread));
                handles.push_back(it->first);
                g_stopping.insert(it->first);
                it = g_threads.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (std::thread& thread : stopping) thread.join();
    std::lock_guard<std::mutex> lock(g_threadsLock);
    for (long stopped : handles) g_stopping.erase(stopped);
    return stopping.empty() ? 0 : 1;
}

// Whether a pushing thread goes on to round `round` of `rounds`: with
// `pushUntilStopped` it goes on past them until its handle is stopped.
bool keepPushing(long handle, int round, int rounds)
{
    if (round < rounds) return true;
    if (!control()->pushUntilStopped) return false;
    std::lock_guard<std::mutex> lock(g_threadsLock);
    return !g_stopping.count(handle);
}

int stopThread(long handle) { return stopThreads(handle, false); }

} // namespace

AV_EXPORT long AV_Login(const AV_DUZADE::tagAV_IN_Login* in, AV_DUZADE::tagAV_OUT_Login* out)
{
    if (!sized(&in->stuHead, 72) || !sized(out, 156) || !in->stuHead.szIp || !in->stuHead.szUserName ||
        !in->stuHead.szPassword)
        return 0;
    control()->loginPort = in->stuHead.nPort;
    out->nError = control()->loginReplyError;
    if (control()->loginError) {
        control()->lastError = control()->loginError.load();
        return 0;
    }
    out->emSerialType = control()->serialType;
    snprintf(out->szDevType, sizeof(out->szDevType), "%s", control()->deviceType);
    out->nChannelCount = control()->channelCount;
    out->nExtChannelCount = control()->extChannelCount;
    out->nAlarmInCount = control()->alarmIn;
    out->nAlarmOutCount = control()->alarmOut;
    std::lock_guard<std::mutex> lock(g_threadsLock);
    return ++g_nextHandle;
}

AV_EXPORT long AV_StartLogin(const AV_DUZADE::tagAV_IN_StartLogin* in, AV_DUZADE::tagAV_OUT_Login* out)
{
    if (!sized(&in->stuHead, 88) || !sized(out, 108) || !in->cbLogin || !in->stuHead.szIp) return 0;
    const auto callback = in->cbLogin;
    void* user = in->pLoginUser;
    const std::string ip = in->stuHead.szIp;
    const int port = in->stuHead.nPort;
    const int state = control()->startLoginState;
    auto handle = std::make_shared<std::atomic<long>>(0);
    const long login = startThread(0, std::thread([=] {
        while (!*handle) std::this_thread::yield();
        AV_DUZADE::tagAV_OUT_Login reply{};
        reply.dwSize = 108;
        reply.nAlarmInCount = control()->alarmIn;
        callback(*handle, const_cast<char*>(ip.c_str()), port, state, &reply, user);
    }));
    *handle = login;
    return login;
}

AV_EXPORT int AV_StopLogin(long handle)
{
    return stopThread(handle);
}

AV_EXPORT int AV_Logout(long handle)
{
    // A library's logout ends its login's services; one that does not is
    // the harder case for the bridge, and tests ask for it.
    stopThreads(handle, control()->logoutJoins);
    control()->logouts++;
    return 1;
}

AV_EXPORT int AV_QueryNewSystemInfo(long, const AV_DUZADE::tagAV_IN_QueryNewSystemInfo* in)
{
    if (!sized(in, 40) || !in->szOutBuffer) return 0;
    const char* reply = control()->capsReply;
    if (strlen(reply) >= in->dwOutBufferSize) return 0;
    strcpy(in->szOutBuffer, reply);
    return 1;
}

AV_EXPORT long AV_Subscribe(long login, const AV_DUZADE::tagAV_IN_Subscribe* in, AV_DUZADE::tagAV_Small* out, int)
{
    if (!sized(in, 1048) || !sized(&in->stuEvent, 1028) || !sized(out, 4) || !in->cbAlarm) return 0;
    if (strcmp(in->stuEvent.szCode, "All") != 0) return 0;
    control()->subscribes++;
    const auto callback = in->cbAlarm;
    void* user = in->pAlarmUser;
    const FakeAVControl::Event* events = control()->events;
    const int count = control()->eventCount;
    const int rounds = control()->eventRounds;
    return startThread(login, std::thread([=] {
        for (int round = 0; round < rounds; ++round)
            for (int i = 0; i < count; ++i) callback(login, events[i].name, events[i].event, user);
    }));
}

AV_EXPORT int AV_StopSubscribe(long handle)
{
    return stopThread(handle);
}

AV_EXPORT int AV_QueryRealPlayURL(long, const AV_DUZADE::tagAV_IN_RealPlayURL* in, AV_DUZADE::tagAV_OUT_RealPlayURL* out)
{
    if (!sized(in, 16) || !sized(out, 260)) return 0;
    control()->streamType = in->nStreamType;
    snprintf(out->szURL, sizeof(out->szURL), "rtsp://fake/%d/%d", in->nChannel, in->nStreamType);
    return 1;
}

AV_EXPORT long AV_RealPlay(long login, const AV_DUZADE::tagAV_IN_RealPlay* in, AV_DUZADE::tagAV_Small* out)
{
    if (!sized(in, 56) || !sized(out, 4) || !in->pURL || !sized(in->pURL, 260) || !in->cbRealData) return 0;
    control()->liveViews++;
    const auto callback = in->cbRealData;
    void* user = in->pRealUser;
    const uint8_t* media = control()->media;
    const unsigned int length = control()->mediaLength;
    const int repeats = control()->mediaRepeats;
    auto handle = std::make_shared<std::atomic<long>>(0);
    const long real = startThread(login, std::thread([=] {
        while (!*handle || !control()->mediaGo) std::this_thread::yield();
        for (int i = 0; i < repeats && media; ++i) callback(*handle, const_cast<uint8_t*>(media), length, nullptr, user);
    }));
    *handle = real;
    return real;
}

AV_EXPORT int AV_StopRealPlay(long handle)
{
    return stopThread(handle);
}

AV_EXPORT long AV_StartPTZ(long, const int* start)
{
    if (!start || start[0] != 8) return 0;
    std::lock_guard<std::mutex> lock(g_threadsLock);
    return ++g_nextHandle;
}

AV_EXPORT int AV_ControlPTZ(long, const uint8_t* block)
{
    uint32_t size;
    memcpy(&size, block, 4);
    if (size != 24) return 0;
    int command;
    memcpy(&command, block + 4, 4);
    const uint8_t* param;
    memcpy(&param, block + 8, sizeof(param));
    uint32_t paramSize = 0;
    memcpy(&paramSize, param, 4);
    control()->ptzCommand = command;
    control()->ptzCalls++;
    memcpy(control()->ptzBlock, param, paramSize >= 4 && paramSize <= 96 ? paramSize : 24);
    return 1;
}

AV_EXPORT int AV_StopPTZ(long)
{
    return 1;
}

AV_EXPORT int AV_LogOpen(const AV_DUZADE::tagAV_LogSetInfo* info)
{
    if (!sized(info, 292)) return 0;
    memcpy(control()->logSettings, info, sizeof(control()->logSettings));
    control()->logOpens++;
    return 1;
}

AV_EXPORT int AV_LogClose()
{
    control()->logCloses++;
    return 1;
}

namespace {

// The library's record and condition sizes by record-set type.
struct RecordSetSizes {
    uint32_t record;
    uint32_t condition;
};
RecordSetSizes recordSetSizes(int type)
{
    static const RecordSetSizes sizes[] = {{0, 0},    {1744, 72}, {332, 36}, {480, 108}, {240, 4},
                                           {852, 40}, {316, 216}, {224, 56}, {448, 72},  {84, 72}};
    return type > 0 && type < 10 ? sizes[type] : RecordSetSizes{0, 0};
}

// The open finders and their types.
std::map<long, int> g_finders;

// Every embedded time of a record the bridge offers carries its own size.
bool presetTimes(int type, const uint8_t* record)
{
    static const std::map<int, std::vector<size_t>> times = {
        {1, {8, 444, 476}}, {2, {8}}, {3, {104}}, {4, {140, 172}}, {5, {8}},
        {6, {8}},           {7, {8, 148, 180}},  {8, {8, 40, 408}}, {9, {8}}};
    for (size_t offset : times.at(type)) {
        uint32_t size;
        memcpy(&size, record + offset, sizeof(size));
        if (size != 32) return false;
    }
    if (type == 1) {
        uint32_t size;
        memcpy(&size, record + 512, sizeof(size));
        if (size != 24) return false;
    }
    return true;
}

} // namespace

AV_EXPORT long AV_FindRecordSet(long, const AV_DUZADE::tagAV_IN_FindRecordSet* in, AV_DUZADE::tagAV_Small* out, int)
{
    if (!sized(in, 16) || !sized(out, 4)) return 0;
    const RecordSetSizes sizes = recordSetSizes(in->emType);
    if (!sizes.record) return unserved();
    control()->findType = in->emType;
    control()->findConditionSize = -1;
    if (in->pCondition) {
        if (!sized(static_cast<const AV_DUZADE::tagAV_Small*>(in->pCondition), sizes.condition)) return 0;
        memcpy(control()->findCondition, in->pCondition, sizes.condition);
        control()->findConditionSize = static_cast<int>(sizes.condition);
    }
    std::lock_guard<std::mutex> lock(g_threadsLock);
    const long handle = ++g_nextHandle;
    g_finders[handle] = in->emType;
    return handle;
}

AV_EXPORT int AV_FindNextRecordSet(long handle, const AV_DUZADE::tagAV_IN_FindNextRecordSet* in,
                                   AV_DUZADE::tagAV_OUT_FindNextRecordSet* out, int)
{
    if (!sized(in, 8) || !sized(out, 24) || !out->pRecords) return 0;
    int type;
    {
        std::lock_guard<std::mutex> lock(g_threadsLock);
        auto it = g_finders.find(handle);
        if (it == g_finders.end()) return unserved();
        type = it->second;
    }
    const uint32_t size = recordSetSizes(type).record;
    uint8_t* records = static_cast<uint8_t*>(out->pRecords);
    for (int i = 0; i < out->nMaxCount; ++i) {
        const AV_DUZADE::tagAV_Small* record = reinterpret_cast<const AV_DUZADE::tagAV_Small*>(records + i * size);
        if (!sized(record, size)) return 0;
        if (!presetTimes(type, records + i * size)) {
            control()->badSizes++;
            return 0;
        }
    }
    if (control()->pageError) {
        control()->lastError = control()->pageError.load();
        return 0;
    }
    control()->pageWanted = in->nCount;
    control()->pageOffered = out->nMaxCount;
    const int fill = control()->pageRecordCount < out->nMaxCount ? control()->pageRecordCount : out->nMaxCount;
    if (control()->pageRecords) memcpy(records, control()->pageRecords, static_cast<size_t>(fill) * size);
    out->nRetCount = control()->pageRetCount;
    return 1;
}

AV_EXPORT int AV_QueryRecordSetSize(long, const AV_DUZADE::tagAV_Small* in,
                                    AV_DUZADE::tagAV_OUT_QueryRecordSetSize* out, int)
{
    if (!sized(in, 4) || !sized(out, 8)) return 0;
    out->nCount = control()->recordSetSize;
    return 1;
}

AV_EXPORT int AV_FindCloseRecordSet(long handle)
{
    control()->closes++;
    if (!control()->closeResult) return 0;
    std::lock_guard<std::mutex> lock(g_threadsLock);
    return g_finders.erase(handle) ? 1 : 0;
}

AV_EXPORT int AV_InsertAccessControlCards(long, int count, const AV_DUZADE::tagAV_RecordSet_AccessCtlCard* cards,
                                          int* recordNumbers, int)
{
    for (int i = 0; i < count; ++i)
        if (!sized(&cards[i], 1744) || !presetTimes(1, reinterpret_cast<const uint8_t*>(&cards[i]))) return 0;
    memcpy(control()->insertedFirst, cards, sizeof(control()->insertedFirst));
    control()->insertedCount = count;
    for (int i = 0; i < count; ++i) recordNumbers[i] = 100 + i;
    return 1;
}

AV_EXPORT int AV_ClearRepeatEnter(long, const char* cardNo, int)
{
    if (!cardNo || strnlen(cardNo, 32) == 32) return 0;
    memcpy(control()->clearedCard, cardNo, 32);
    return 1;
}

namespace {

// The library's sizes of a state record, its embedded records and its input
// record (0 for none).
struct StateShape {
    int type;
    uint32_t size;
    uint32_t inSize;
    uint32_t embedded; // size of each embedded record, 0 for none
    size_t firstAt, stride;
    int count;
};
const StateShape kStateShapes[] = {
    {1, 420, 0, 32, 388, 0, 1},   {2, 1800, 0, 28, 8, 28, 64}, {7, 16, 0, 0, 0, 0, 0},
    {14, 524, 0, 12, 8, 12, 16},  {28, 40, 0, 0, 0, 0, 0},     {29, 4140, 8, 0, 0, 0, 0},
    {30, 1032, 1032, 0, 0, 0, 0}, {34, 68, 8, 0, 0, 0, 0},     {36, 72, 0, 0, 0, 0, 0},
};

bool presetAt(const uint8_t* record, size_t at, uint32_t size)
{
    uint32_t value;
    memcpy(&value, record + at, 4);
    if (value == size) return true;
    control()->badSizes++;
    return false;
}

int answerStateRecord(int type, const void* in, AV_DUZADE::tagAV_OUT_QueryState* out)
{
    FakeAVControl* c = control();
    for (const StateShape& shape : kStateShapes) {
        if (shape.type != type) continue;
        const auto* record = static_cast<const uint8_t*>(out->pBuf);
        if (out->nBufLen != static_cast<int>(shape.size) || !presetAt(record, 0, shape.size)) return 0;
        for (int i = 0; i < shape.count; ++i)
            if (!presetAt(record, shape.firstAt + i * shape.stride, shape.embedded)) return 0;
        if (shape.size == 524) // the batteries follow the powers and a count
            for (int i = 0; i < 16; ++i)
                if (!presetAt(record, 204 + i * 20, 20)) return 0;
        if (shape.inSize) {
            if (!in || !presetAt(static_cast<const uint8_t*>(in), 0, shape.inSize)) return 0;
            memcpy(c->stateIn, in, shape.inSize);
        } else if (in) {
            c->badSizes++;
            return 0;
        }
        if (!c->stateRecords[type]) return unserved();
        memcpy(out->pBuf, c->stateRecords[type], shape.size);
        out->nRetLen = static_cast<int>(shape.size);
        return 1;
    }
    return unserved();
}

} // namespace

AV_EXPORT int AV_QueryState(long, const AV_DUZADE::tagAV_IN_QueryState* in, AV_DUZADE::tagAV_OUT_QueryState* out,
                            int)
{
    if (!sized(in, 16) || !sized(out, 24) || !out->pBuf) return 0;
    FakeAVControl* c = control();
    const int type = in->emType;
    c->lastStateType = type;
    auto answerInt = [&](size_t at) {
        if (out->nBufLen < static_cast<int>(at + 4)) return 0;
        memcpy(static_cast<char*>(out->pBuf) + at, &c->stateInts[type], 4);
        out->nRetLen = static_cast<int>(at + 4);
        return 1;
    };
    switch (type) {
    case 3:  // protocol version
    case 4:  // a raw record's first int
    case 9:  // channels
    case 10: // streams
    case 26: // online
        return answerInt(0);
    case 22: // keyboards
    case 31: // code-ID count
        return sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 8) ? answerInt(4) : 0;
    case 25: // door status
    case 35: // door mode
    {
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 12)) return 0;
        int* door = static_cast<int*>(out->pBuf);
        door[2] = c->stateInts[type] + door[1];
        out->nRetLen = 12;
        return 1;
    }
    case 6: { // trade names
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 8712)) return 0;
        uint8_t* record = static_cast<uint8_t*>(out->pBuf);
        memcpy(record + 4, &c->tradeCount, 4);
        for (int i = 0; i < c->tradeCount && i < 128; ++i) {
            uint32_t size;
            memcpy(&size, record + 8 + i * 68, 4);
            if (size != 68) {
                c->badSizes++;
                return 0;
            }
            snprintf(reinterpret_cast<char*>(record + 8 + i * 68 + 4), 64, "%s", c->tradeNames[i]);
        }
        return 1;
    }
    case 24: // a record by number
    case 33: // the card with its extended data
    {
        auto* param = static_cast<AV_DUZADE::tagAV_RecordSet_Param*>(out->pBuf);
        if (!sized(param, 24) || !param->pRecord) return 0;
        const uint32_t size = recordSetSizes(param->emType).record;
        uint8_t* record = static_cast<uint8_t*>(param->pRecord);
        if (!sized(reinterpret_cast<AV_DUZADE::tagAV_Small*>(record), size) || !presetTimes(param->emType, record)) {
            c->badSizes++;
            return 0;
        }
        c->readBufLen = param->nBufLen;
        int recNo;
        memcpy(&recNo, record + 4, 4);
        c->readRecNo = recNo;
        if (c->readRecord) memcpy(record, c->readRecord, size);
        return 1;
    }
    case 1:  // version
    case 2:  // talk formats
    case 7:  // remote channel counts
    case 14: // power supplies
    case 28: // sub-systems
    case 29: // faults
    case 30: // defence areas
    case 34: // lock version
    case 36: // redundant power
        return answerStateRecord(type, in->pInParam, out);
    case 32: { // code-ID list
        struct List {
            uint32_t dwSize;
            int nStart, nQuery, nRet;
            AV_DUZADE::tagAV_CodeID_Info* pInfo;
        };
        auto* list = static_cast<List*>(out->pBuf);
        if (!sized(list, 24)) return 0;
        for (int i = 0; i < list->nQuery; ++i)
            if (!sized(&list->pInfo[i], 144)) return 0;
        const int fill = c->codeIdCount < list->nQuery ? c->codeIdCount : list->nQuery;
        if (c->codeIds) memcpy(list->pInfo, c->codeIds, static_cast<size_t>(fill) * 144);
        list->nRet = c->codeIdRet;
        return 1;
    }
    case 19: { // channel states: each of the five arrays gets its returned count of ones
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 104)) return 0;
        char* record = static_cast<char*>(out->pBuf);
        for (size_t pair : {8, 24, 40, 56, 80}) {
            int capacity;
            int* array;
            memcpy(&capacity, record + pair, 4);
            memcpy(&array, record + pair + 8, sizeof(array));
            for (int i = 0; array && i < capacity && i < c->stateInts[type]; ++i) array[i] = 1;
            memcpy(record + pair + 4, &c->stateInts[type], 4);
        }
        return 1;
    }
    case 20: { // extension channels: the two returned counts
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 40)) return 0;
        char* record = static_cast<char*>(out->pBuf);
        for (size_t at : {8, 28}) memcpy(record + at, &c->stateInts[type], 4);
        return 1;
    }
    case 21: { // bypass: the first local mode
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 48)) return 0;
        char* record = static_cast<char*>(out->pBuf);
        int count;
        int* modes;
        memcpy(&count, record + 4, 4);
        memcpy(&modes, record + 32, sizeof(modes));
        if (count > 0 && modes) modes[0] = c->stateInts[type];
        return 1;
    }
    case 23: { // defence areas: entries with their channel and a time
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 40)) return 0;
        char* record = static_cast<char*>(out->pBuf);
        const size_t pairs[2][2] = {{4, 16}, {24, 32}}; // capacity and entries; the count follows the capacity
        for (const auto& pair : pairs) {
            int capacity;
            uint8_t* entries;
            memcpy(&capacity, record + pair[0], 4);
            memcpy(&entries, record + pair[1], sizeof(entries));
            for (int i = 0; i < capacity; ++i) {
                uint32_t sizes[2];
                memcpy(&sizes[0], entries + i * 40, 4);
                memcpy(&sizes[1], entries + i * 40 + 8, 4);
                if (sizes[0] != 40 || sizes[1] != 32) {
                    c->badSizes++;
                    return 0;
                }
                const int channel = i + 1;
                const int year = 2024;
                memcpy(entries + i * 40 + 4, &channel, 4);
                memcpy(entries + i * 40 + 12, &year, 4);
            }
            memcpy(record + pair[0] + 4, &c->stateInts[type], 4);
        }
        return 1;
    }
    case 11: { // a network interface: its physical address at 116
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 516)) return 0;
        memcpy(static_cast<char*>(out->pBuf) + 116, "00:11:22:33:44:55", 18);
        return 1;
    }
    case 27: { // a sub-system's activation
        if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(out->pBuf), 12)) return 0;
        int* record = static_cast<int*>(out->pBuf);
        record[2] = record[1] + c->stateInts[type];
        return 1;
    }
    default:
        return unserved();
    }
}

AV_EXPORT int AV_SetupConfig(long, const AV_DUZADE::tagAV_IN_SetupConfig* in, AV_DUZADE::tagAV_OUT_SetupConfig* out,
                             int)
{
    if (!sized(in, 32) || !sized(out, 8) || !in->szCommand || !in->pBuf) return 0;
    snprintf(control()->setupCommand, sizeof(control()->setupCommand), "%s", in->szCommand);
    snprintf(control()->setupText, sizeof(control()->setupText), "%s", in->pBuf);
    control()->setupChannel = in->nChannelID;
    out->nOptions = control()->setupOptions;
    return 1;
}

AV_EXPORT int AV_GetDeviceTime(long, const AV_DUZADE::tagAV_Small* in, AV_DUZADE::tagAV_DeviceTime* out, int)
{
    if (!sized(in, 4) || !sized(out, 36) || !sized(&out->stuTime, 32)) return 0;
    const int* t = control()->deviceTime;
    out->stuTime = {32, t[0], t[1], t[2], t[3], t[4], t[5], 0};
    return 1;
}

AV_EXPORT int AV_SetDeviceTime(long, const AV_DUZADE::tagAV_DeviceTime* in, AV_DUZADE::tagAV_Small* out, int)
{
    if (!sized(in, 36) || !sized(&in->stuTime, 32) || !sized(out, 4) || in->stuTime.nReserved != 0) return 0;
    const AV_DUZADE::tagAV_Time& time = in->stuTime;
    const int values[6] = {time.nYear, time.nMonth, time.nDay, time.nHour, time.nMinute, time.nSecond};
    memcpy(control()->deviceTime, values, sizeof(values));
    control()->timeSets++;
    return 1;
}

AV_EXPORT long AV_QueryLog(long, const AV_DUZADE::tagAV_IN_QueryLog* in, AV_DUZADE::tagAV_Small* out, int)
{
    if (!sized(in, 200) || !sized(out, 4)) return 0;
    // A paged search is whole: its condition, times included, is all zero.
    const bool whole = in->stuStartTime.dwSize == 0 && in->stuEndTime.dwSize == 0;
    if (!whole && (!sized(&in->stuStartTime, 32) || !sized(&in->stuEndTime, 32))) return 0;
    snprintf(control()->logType, sizeof(control()->logType), "%s", in->szLogType);
    control()->logStart = in->nStartNum;
    std::lock_guard<std::mutex> lock(g_threadsLock);
    return ++g_nextHandle;
}

AV_EXPORT int AV_QueryLogCount(long, const AV_DUZADE::tagAV_Small* in, AV_DUZADE::tagAV_OUT_QueryLogCount* out, int)
{
    if (!sized(in, 4) || !sized(out, 8)) return 0;
    out->nCount = control()->logCount;
    return 1;
}

AV_EXPORT int AV_GetNextLog(long, const AV_DUZADE::tagAV_IN_GetNextLog* in, AV_DUZADE::tagAV_OUT_GetNextLog* out,
                            int)
{
    if (!sized(in, 8) || !sized(out, 24) || !out->pstuLogs) return 0;
    for (int i = 0; i < out->nMaxCount; ++i) {
        const AV_DUZADE::tagAV_Log_Info& entry = out->pstuLogs[i];
        if (!sized(&entry, 1224) || !sized(&entry.stuTime, 32) || !sized(&entry.stuDetail, 1028)) return 0;
    }
    control()->logWanted = in->nCount;
    const int fill = control()->logEntryCount < out->nMaxCount ? control()->logEntryCount : out->nMaxCount;
    for (int i = 0; i < fill; ++i) {
        AV_DUZADE::tagAV_Log_Info& entry = out->pstuLogs[i];
        entry.stuTime = {32, 2025, 3, 4, 5, 6, i, 99};
        snprintf(entry.szUser, sizeof(entry.szUser), "user%d", i);
        snprintf(entry.szLogType, sizeof(entry.szLogType), "Reboot");
        const int length = control()->logDetailLength < 1023 ? control()->logDetailLength : 1023;
        memset(entry.stuDetail.szDetail, 'd', static_cast<size_t>(length));
    }
    out->nRetCount = control()->logRet;
    return 1;
}

AV_EXPORT int AV_StopQueryLog(long)
{
    control()->logStops++;
    return 1;
}

AV_EXPORT int AV_GetUserAuthorityList(long, int capacity, AV_DUZADE::tagAV_User_Authority* names, int)
{
    for (int i = 0; i < capacity; ++i)
        if (!sized(&names[i], 68)) return 0;
    const int count = control()->rightNameCount < capacity ? control()->rightNameCount : capacity;
    for (int i = 0; i < count; ++i) snprintf(names[i].szName, sizeof(names[i].szName), "%s", control()->rightNames[i]);
    return count;
}

AV_EXPORT int AV_GetUserGroupList(long, int capacity, AV_DUZADE::tagAV_User_Group* groups, int)
{
    for (int i = 0; i < capacity; ++i)
        if (!sized(&groups[i], 38084) || !sized(&groups[i].stuChannelAuth, 5144)) return 0;
    const int count = control()->groupCount < capacity ? control()->groupCount : capacity;
    for (int i = 0; i < count; ++i) {
        groups[i].nID = i + 1;
        snprintf(groups[i].szName, sizeof(groups[i].szName), "group%d", i);
    }
    return count;
}

AV_EXPORT int AV_GetUserList(long, int capacity, AV_DUZADE::tagAV_User_Info* users, int)
{
    for (int i = 0; i < capacity; ++i)
        if (!sized(&users[i], 38328) || !sized(&users[i].stuTime, 32) || !sized(&users[i].stuChannelAuth, 5144))
            return 0;
    const int count = control()->userCount < capacity ? control()->userCount : capacity;
    for (int i = 0; i < count; ++i) {
        users[i].nID = i + 1;
        snprintf(users[i].szName, sizeof(users[i].szName), "user%d", i);
        snprintf(users[i].szPassword, sizeof(users[i].szPassword), "pw%d", i);
        const int groups = control()->groupCount > 0 ? control()->groupCount : 1;
        snprintf(users[i].szGroupName, sizeof(users[i].szGroupName), "GROUP%d", i % groups);
    }
    return count;
}

AV_EXPORT int AV_OperateUser(long, const AV_DUZADE::tagAV_IN_OperateUser* in, AV_DUZADE::tagAV_Small* out)
{
    if (!sized(in, 24) || !sized(out, 4) || !in->pParam) return 0;
    FakeAVControl* c = control();
    c->lastUserOperation = in->emOperateType;
    const AV_DUZADE::tagAV_User_Info* user = nullptr;
    if (in->emOperateType == 3) user = static_cast<const AV_DUZADE::tagAV_User_Info*>(in->pParam);
    if (in->emOperateType == 5) {
        struct Modify {
            uint32_t dwSize;
            const char* pszOldName;
            const AV_DUZADE::tagAV_User_Info* pstuNew;
        };
        const auto* modify = static_cast<const Modify*>(in->pParam);
        if (!sized(modify, 24)) return 0;
        snprintf(c->oldName, sizeof(c->oldName), "%s", modify->pszOldName);
        user = modify->pstuNew;
    }
    if (user) {
        if (!sized(user, 38328) || !sized(&user->stuChannelAuth, 5144)) return 0;
        c->userAuthNum = user->nAuthNum;
        for (int i = 0; i < user->nAuthNum && i < 16; ++i) memcpy(c->userAuthNames[i], user->szAuthList[i], 32);
        c->bypassCount = user->stuChannelAuth.stuBypass.nCount;
        for (int i = 0; i < c->bypassCount && i < 16; ++i) c->bypassList[i] = user->stuChannelAuth.stuBypass.anChannel[i];
    }
    return 1;
}

AV_EXPORT long AV_AttachLowRateWPAN(long login, const AV_DUZADE::tagAV_IN_AttachLowRateWPAN* in,
                                    AV_DUZADE::tagAV_Small* out, int)
{
    if (!sized(in, 24) || !sized(out, 4) || !in->cbLowRateWPAN) return 0;
    const auto callback = in->cbLowRateWPAN;
    void* user = in->pUser;
    const auto* ids = static_cast<const AV_DUZADE::tagAV_CodeID_Info*>(control()->codeIds);
    const int count = control()->codeIdCount;
    const int rounds = control()->codeIdRounds;
    auto handle = std::make_shared<std::atomic<long>>(0);
    const long attach = startThread(login, std::thread([=] {
        while (!*handle) std::this_thread::yield();
        for (int round = 0; keepPushing(*handle, round, rounds); ++round)
            for (int i = 0; ids && i < count; ++i) callback(login, *handle, &ids[i], 0, user);
    }));
    *handle = attach;
    return attach;
}

AV_EXPORT int AV_DetachLowRateWPAN(long handle)
{
    return stopThread(handle);
}

namespace {

// The block size each library control type takes; -1 for none, 0 for a
// block of any size (the remote talk passes the SDK's own record).
int controlBlockSize(int type, bool hasBlock)
{
    switch (type) {
    case 0: case 4: case 9: case 20: return -1;
    case 2: return hasBlock ? 16 : -1; // a reboot, or a restore with its names
    case 3: return 264;
    case 5: case 6: case 7: case 16: case 19: case 30: return 8;
    case 8: case 10: case 12: case 13: case 14: case 15: case 21: case 22: return 24;
    case 11: case 25: return 48;
    case 17: case 18: return 12;
    case 23: return 40;
    case 24: return 32;
    case 26: case 28: return 152;
    case 27: return 8712;
    case 29: return 4;
    case 31: return 4;
    case 32: return 8;
    case 33: return 536;
    case 34: return 0;
    case 35: return static_cast<int>(AV_DUZADE::kAVDeliveryFileSize);
    default: return -2;
    }
}

// A record-set block: insert and update carry the library's record of the
// type (or none), removal the address of a record number, clearing nothing.
bool recordSetBlock(int type, const AV_DUZADE::tagAV_RecordSet_Param& block)
{
    FakeAVControl* c = control();
    c->controlRecordAddress = block.pRecord;
    c->controlRecordLength = block.nBufLen;
    if (type == 14) return block.pRecord && block.nBufLen == 4;
    if (type == 15) return !block.pRecord && block.nBufLen == 0;
    if (!block.pRecord) return block.nBufLen == 0;
    const uint32_t size = recordSetSizes(block.emType).record;
    const auto* record = static_cast<const AV_DUZADE::tagAV_Small*>(block.pRecord);
    if (!size || block.nBufLen != static_cast<int>(size) || !sized(record, size)) return false;
    if (!presetTimes(block.emType, static_cast<const uint8_t*>(block.pRecord))) return false;
    memcpy(c->controlRecord, block.pRecord, std::min<size_t>(size, sizeof(c->controlRecord)));
    return true;
}

// The embedded records of a block carry their own sizes.
bool embeddedSizes(int type, const uint8_t* block)
{
    auto at = [&](size_t offset) {
        uint32_t size;
        memcpy(&size, block + offset, sizeof(size));
        return size;
    };
    if (type == 26 || type == 28) return at(8) == 144;
    if (type == 27) {
        const auto* files = reinterpret_cast<const AV_DUZADE::tagAV_Ctrl_UpdateFiles*>(block);
        if (files->nFileCount < 0 || files->nFileCount > AV_DUZADE::kAVSpeakFilesMax) return false;
        for (int i = 0; i < AV_DUZADE::kAVSpeakFilesMax; ++i)
            if (files->stuFiles[i].dwSize != (i < files->nFileCount ? 272u : 0u)) return false;
    }
    return true;
}

// The reply block comes zeroed but for its size (and an extended arming's
// result size).
bool zeroedReply(int type, const AV_DUZADE::tagAV_OUT_ControlDevice* out)
{
    AV_DUZADE::tagAV_OUT_ControlDevice expected{};
    expected.dwSize = sizeof(expected);
    if (type == 24) expected.stuArmResult.dwSize = sizeof(expected.stuArmResult);
    return memcmp(out, &expected, sizeof(expected)) == 0;
}

bool controlRefused()
{
    control()->badSizes++;
    control()->lastError = kBadArgument;
    return false;
}

bool checkControl(const AV_DUZADE::tagAV_IN_ControlDevice* in, const AV_DUZADE::tagAV_OUT_ControlDevice* out)
{
    if (!sized(in, 16) || !sized(out, 2132)) return false;
    const int expected = controlBlockSize(in->emType, in->pParam != nullptr);
    if (expected == -2) return controlRefused();
    if (!zeroedReply(in->emType, out)) return controlRefused();
    if (expected == -1) return in->pParam ? controlRefused() : true;
    if (!in->pParam) return controlRefused();
    const auto* block = static_cast<const uint8_t*>(in->pParam);
    uint32_t size;
    memcpy(&size, block, 4);
    if (expected && size != static_cast<uint32_t>(expected)) return controlRefused();
    if (!embeddedSizes(in->emType, block)) return controlRefused();
    FakeAVControl* c = control();
    memcpy(c->controlParam, block, std::min<size_t>(size, sizeof(c->controlParam)));
    const bool recordSet = (in->emType >= 12 && in->emType <= 15) || in->emType == 21 || in->emType == 22;
    if (recordSet && !recordSetBlock(in->emType, *reinterpret_cast<const AV_DUZADE::tagAV_RecordSet_Param*>(block)))
        return controlRefused();
    if (in->emType == 8) {
        const auto* clear = reinterpret_cast<const AV_DUZADE::tagAV_Ctrl_ClearAlarm*>(block);
        snprintf(c->controlText, sizeof(c->controlText), "%s", clear->szEventName ? clear->szEventName : "");
    }
    return true;
}

} // namespace

AV_EXPORT int AV_ControlDevice(long, const AV_DUZADE::tagAV_IN_ControlDevice* in, AV_DUZADE::tagAV_OUT_ControlDevice* out,
                               int waitTime)
{
    FakeAVControl* c = control();
    c->controlCalls++;
    c->controlWait = waitTime;
    c->controlHadBlock = in && in->pParam;
    if (!checkControl(in, out)) return 0;
    c->controlType = in->emType;
    if (!c->controlResult) {
        c->lastError = c->controlError;
        if (in->emType == 24) {
            AV_DUZADE::tagAV_Ctrl_ArmResult& result = out->stuArmResult;
            result.nSourceCount = c->armSources;
            result.nLinkCount = c->armLinks;
            for (int i = 0; i < 256; ++i) {
                result.anSource[i] = 1000 + i;
                result.anLink[i] = 2000 + i;
            }
        }
        return 0;
    }
    if (in->emType == 12 || in->emType == 21) out->nRecNo = c->controlRecNo;
    return 1;
}

namespace {

// A record pair of the sizes given; its answer marks the output's first
// field after dwSize with 0x5a bytes, as far as it reaches.
int answerPair(void* in, uint32_t inSize, void* out, uint32_t outSize)
{
    if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(in), inSize) ||
        !sized(static_cast<AV_DUZADE::tagAV_Small*>(out), outSize))
        return 0;
    control()->pairCalls++;
    if (outSize > 4) memset(static_cast<char*>(out) + 4, 0x5a, outSize - 4 < 4 ? outSize - 4 : 4);
    return 1;
}

} // namespace

AV_EXPORT int AV_ControlCabinLED(long, int type, void* in, void* out, int)
{
    static const uint32_t sizes[4][2] = {{8, 532}, {232, 4}, {8, 228}, {4, 8}};
    if (type < 4 || type > 7) return unserved();
    return answerPair(in, sizes[type - 4][0], out, sizes[type - 4][1]);
}

AV_EXPORT int AV_SelectLockToUpdate(long, void* in, void* out, int) { return answerPair(in, 136, out, 4); }
AV_EXPORT int AV_GetCapsuleLockState(long, void* in, void* out, int) { return answerPair(in, 8, out, 12); }
AV_EXPORT int AV_GetCapsuleHumanNum(long, void* in, void* out, int) { return answerPair(in, 8, out, 8); }
AV_EXPORT int AV_GetAuthClassifyList(long, void* in, void* out, int) { return answerPair(in, 4, out, 35848); }

AV_EXPORT int AV_GetEventLog(long, void* in, void* out, int)
{
    if (!sized(static_cast<AV_DUZADE::tagAV_Small*>(in), 8) || !sized(static_cast<AV_DUZADE::tagAV_Small*>(out), 24))
        return 0;
    char* data;
    int length;
    memcpy(&data, static_cast<char*>(out) + 8, sizeof(data));
    memcpy(&length, static_cast<char*>(out) + 16, sizeof(length));
    snprintf(data, static_cast<size_t>(length), "event-log");
    const int written = 9 < length ? 9 : length - 1;
    memcpy(static_cast<char*>(out) + 20, &written, sizeof(written));
    return 1;
}

AV_EXPORT int AV_SendNotifyToDev(long, int type, const void* in, void* out, int)
{
    if (!in || !out) return 0;
    control()->notifyType = type;
    return 1;
}

AV_EXPORT int AV_SetSubsystemArmMode(long, void* in, void* out, int) { return answerPair(in, 76, out, 2060); }
AV_EXPORT int AV_SetDefenceArmMode(long, void* in, void* out, int) { return answerPair(in, 76, out, 4); }
AV_EXPORT int AV_GetDefenceArmMode(long, void* in, void* out, int) { return answerPair(in, 520, out, 520); }

namespace {

int loginCall(std::atomic<int>& calls)
{
    calls++;
    if (!control()->loginCallResult) control()->lastError = 0x80001003;
    return control()->loginCallResult;
}

} // namespace

AV_EXPORT int AV_AudioBroadcastAddDev(long) { return loginCall(control()->broadcastAdds); }
AV_EXPORT int AudioBroadcastDelDev(long) { return loginCall(control()->broadcastDels); }
AV_EXPORT int AV_StartRecord(long) { return loginCall(control()->recordStarts); }
AV_EXPORT int AV_StopRecord(long) { return loginCall(control()->recordStops); }

AV_EXPORT long AV_StartTalk(long login, const AV_DUZADE::tagAV_IN_StartTalk* in, AV_DUZADE::tagAV_Small* out)
{
    if (!sized(in, 224) || !sized(out, 4) || !in->cbTalkData || strcmp(in->szProtocol, "RTP") != 0 ||
        strcmp(in->szTransport, "UDP") != 0)
        return 0;
    control()->talkParam1 = in->nTalkParam1;
    const auto callback = in->cbTalkData;
    void* user = in->pUser;
    const int rounds = control()->talkRounds;
    auto handle = std::make_shared<std::atomic<long>>(0);
    const long talk = startThread(login, std::thread([=] {
        while (!*handle) std::this_thread::yield();
        char frame[4] = {1, 2, 3, 4};
        for (int round = 0; keepPushing(*handle, round, rounds); ++round)
            for (int type = 0; type <= 4; ++type) callback(*handle, type, frame, sizeof(frame), user);
    }));
    *handle = talk;
    return talk;
}

AV_EXPORT int AV_StopTalk(long handle)
{
    return stopThread(handle);
}

AV_EXPORT int AV_SendTalkData(long, const AV_DUZADE::tagAV_IN_SendTalkData* in)
{
    if (!sized(in, 24) || !in->pData) return 0;
    control()->talkSent++;
    control()->talkSentBytes += static_cast<int>(in->nDataLen);
    return 1;
}

AV_EXPORT void AV_AudioDec(char*, unsigned int)
{
    control()->audioDecs++;
}

AV_EXPORT int AV_AudioDecEx(long, char*, unsigned int)
{
    control()->audioDecs++;
    return 1;
}

AV_EXPORT long AV_StartUpgrade(long login, const AV_DUZADE::tagAV_IN_StartUpgrade* in, AV_DUZADE::tagAV_Small* out,
                               int)
{
    if (!sized(in, 32) || !sized(out, 4) || !in->pszFileName || !in->cbUpgrade) return 0;
    snprintf(control()->upgradeFile, sizeof(control()->upgradeFile), "%s", in->pszFileName);
    const auto callback = in->cbUpgrade;
    void* user = in->pUser;
    const int rounds = control()->upgradeRounds;
    auto handle = std::make_shared<std::atomic<long>>(0);
    const long upgrade = startThread(login, std::thread([=] {
        while (!*handle) std::this_thread::yield();
        for (int round = 0; keepPushing(*handle, round, rounds); ++round)
            for (int state = 0; state <= 6; ++state) {
                AV_DUZADE::tagAV_UpgradeProgress progress{};
                progress.dwSize = sizeof(progress);
                progress.nState = state;
                progress.nTotal = 100;
                progress.nSent = 10 * state;
                progress.lUpgradeHandle = *handle;
                callback(login, &progress, user);
            }
    }));
    *handle = upgrade;
    return upgrade;
}

AV_EXPORT int AV_ExecuteUpgrade(long)
{
    control()->upgradeExecutions++;
    return 1;
}

AV_EXPORT int AV_StopUpgrade(long handle)
{
    stopThread(handle);
    return 1;
}

AV_EXPORT int AV_SetDeviceMode(long, int mode, const void* record)
{
    FakeAVControl* c = control();
    const int at = c->deviceModeCount;
    if (at < 8) {
        c->deviceModes[at] = mode;
        if (record) {
            uint32_t size;
            memcpy(&size, record, 4);
            memcpy(c->deviceModeRecords[at], record, size < 64 ? size : 64);
        }
    }
    c->deviceModeCount++;
    if (!c->deviceModeResult) c->lastError = 0x80001004;
    return c->deviceModeResult;
}

// The library functions no test drives yet answer failure.
#define FAKE_UNSERVED(name) \
    AV_EXPORT int name() { return unserved(); }
FAKE_UNSERVED(AV_GetSDKVersion)
FAKE_UNSERVED(AV_SaveRealData)
FAKE_UNSERVED(AV_StopSaveRealData)
FAKE_UNSERVED(AV_CapturePicture)
FAKE_UNSERVED(AV_ClientSetVideoEffect)
FAKE_UNSERVED(AV_ClientGetVideoEffect)
FAKE_UNSERVED(AV_OpenSound)
FAKE_UNSERVED(AV_SetVolume)
FAKE_UNSERVED(AV_CloseSound)
FAKE_UNSERVED(AV_QuerySystemInfo)
FAKE_UNSERVED(AV_GetActiveUserList)

AV_EXPORT long AV_StartDownLoadFile(long login, const AV_DUZADE::tagAV_IN_FileTransfer* in, AV_DUZADE::tagAV_Small* out,
                                    int)
{
    if (!sized(in, 304) || !sized(out, 4) || !in->cbFileData || in->pData) return 0;
    FakeAVControl* c = control();
    c->downloadStarts++;
    snprintf(c->downloadName, sizeof(c->downloadName), "%s", in->szFileName);
    const auto callback = in->cbFileData;
    void* user = in->pUser;
    const char* data = c->downloadData;
    const unsigned int length = c->downloadLength, chunk = c->downloadChunk ? c->downloadChunk : 1;
    auto handle = std::make_shared<std::atomic<long>>(0);
    const long download = startThread(login, std::thread([=] {
        while (!*handle || !control()->downloadGo) std::this_thread::yield();
        for (unsigned int at = 0; at < length; at += chunk)
            callback(*handle, data + at, length - at < chunk ? length - at : chunk, 0, user);
    }));
    *handle = download;
    return download;
}

AV_EXPORT int AV_StopDownLoadFile(long handle, int)
{
    return stopThread(handle);
}

AV_EXPORT long AV_StartUpLoadFile(long, const AV_DUZADE::tagAV_IN_FileTransfer* in, AV_DUZADE::tagAV_Small* out, int)
{
    if (!sized(in, 304) || !sized(out, 4) || in->cbFileData || in->pUser || (!in->pData && in->nDataLen)) return 0;
    FakeAVControl* c = control();
    c->uploadStarts++;
    snprintf(c->uploadName, sizeof(c->uploadName), "%s", in->szFileName);
    if (c->uploadSink) {
        FILE* sink = fopen(c->uploadSink, "wb");
        if (!sink) return unserved();
        const bool written = fwrite(in->pData, 1, in->nDataLen, sink) == in->nDataLen;
        if (fclose(sink) != 0 || !written) return unserved();
    }
    return 0x6000 + c->uploadStarts;
}

AV_EXPORT int AV_StopUpLoadFile(long, int)
{
    control()->uploadStops++;
    return 1;
}

AV_EXPORT int AV_GetFileList(long, const AV_DUZADE::tagAV_IN_GetFileList* in, AV_DUZADE::tagAV_OUT_GetFileList* out, int)
{
    if (!sized(in, 268) || !sized(out, 24) || !out->pstuFiles || out->nMaxCount <= 0) return 0;
    for (int i = 0; i < out->nMaxCount; ++i)
        if (!sized(&out->pstuFiles[i], 264)) return 0;
    FakeAVControl* c = control();
    snprintf(c->listPath, sizeof(c->listPath), "%s", in->szPath);
    for (int i = 0; i < c->fileCount && i < out->nMaxCount; ++i)
        snprintf(out->pstuFiles[i].szPath, sizeof(out->pstuFiles[i].szPath), "%s", c->files[i]);
    out->nRetCount = c->fileRet;
    if (!c->listResult) c->lastError = 0x80001005;
    return c->listResult;
}

AV_EXPORT int AV_RemoveRemoteFiles(long, const AV_DUZADE::tagAV_IN_RemoveFiles* in, AV_DUZADE::tagAV_Small* out, int)
{
    if (!sized(in, 24) || !sized(out, 4)) return 0;
    FakeAVControl* c = control();
    c->removedCount = in->nFileCount;
    if (in->ppszFiles && in->nFileCount > 0 && in->ppszFiles[0])
        snprintf(c->removedFirst, sizeof(c->removedFirst), "%s", in->ppszFiles[0]);
    return 1;
}

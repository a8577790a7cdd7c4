// Device state through the library's state query: one call (or two) per
// SDK state type with a record built here, converted into the caller's
// buffer. The abilities of the system-information query are fixed data.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "AVRecordKinds.h"
#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "manager/Manager.h"
#include "devicesdk/RecordSearchSdk.h"
#include "rpc/AlarmRecords.h"
#include "rpc/ReqNetInterfaces.h"

using namespace avbridge;

namespace {


void setRet(int* pRetLen, int length)
{
    if (pRetLen) *pRetLen = length;
}

// The library's network record: only its physical address is taken.
const size_t kNetRecordSize = 516;
const size_t kNetAddressAt = 116;
const size_t kNetAddressLength = 32;

// A defence area's activation as the library lists it.
struct LibraryDefenceArea {
    uint32_t dwSize;
    int nChannel;
    AV_DUZADE::tagAV_Time stuActivationTime;
};
static_assert(sizeof(LibraryDefenceArea) == 40, "library defence area");

// The trade-type names: the library's list and the caller's record.
const int kLibraryTrades = 128;
struct LibraryTrades {
    uint32_t dwSize;
    int nCount;
    struct {
        uint32_t dwSize;
        char szName[64];
    } stuTypes[kLibraryTrades];
};
static_assert(sizeof(LibraryTrades) == 8712, "library trade types");
const int kCallerTrades = 1024;
const int kTradeRecordSize = 8 + 2 * kCallerTrades * 64;

const int kCapabilityRecordSize = 280;

// The library records of a door's state and of a code-ID count.
struct DoorRecord {
    uint32_t dwSize;
    int nChannel;
    int nAnswer;
};
struct CodeIdList {
    uint32_t dwSize;
    int nStartIndex;
    int nQueryNum;
    int nRetCodeIDNum;
    AV_DUZADE::tagAV_CodeID_Info* pInfo;
};

} // namespace

// One call of the library's state query; on refusal its error passes on
// unless `quiet`.
int CAVDuzADEMgr::QueryLibraryState(long lLoginID, int type, void* in, void* buffer, int length, int* returned,
                                    int waittime, bool quiet)
{
    AV_DUZADE::tagAV_IN_QueryState request{sizeof(request), type, in};
    AV_DUZADE::tagAV_OUT_QueryState reply{sizeof(reply), buffer, length, 0};
    if (!m_AVDuzADEAPI.AV_QueryState(lLoginID, &request, &reply, waittime)) {
        if (!quiet) TransmitLastError();
        return 0;
    }
    if (returned) *returned = reply.nRetLen;
    return 1;
}

int CAVDuzADEMgr::QueryState(long lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (!pBuf || !pRetLen) return Fail(CLIENT_ERR_INVALID_PARAM);
    *pRetLen = 0;
    if (!m_AVDuzADEAPI.AV_QueryState) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    auto atLeast = [&](int minimum) { return nBufLen >= minimum; };
    switch (nType) {
    case 3:
        return QueryLibraryState(lLoginID, kStateRaw, nullptr, pBuf, nBufLen, pRetLen, waittime);
    case 4:
    case 10: return Fail(CLIENT_ERR_NOT_SUPPORTED);
    case 8: {
        if (!atLeast(4)) return Fail(CLIENT_ERR_INVALID_PARAM);
        if (!QueryLibraryState(lLoginID, kStateProtocol, nullptr, pBuf, nBufLen, pRetLen, waittime)) return 0;
        int version;
        memcpy(&version, pBuf, sizeof(version));
        version += 100;
        memcpy(pBuf, &version, sizeof(version));
        return 1;
    }
    case 17: {
        if (!atLeast(kCapabilityRecordSize)) return Fail(CLIENT_ERR_INVALID_PARAM);
        memset(pBuf, 0, kCapabilityRecordSize);
        int streams = 0, channels = 0;
        if (!QueryLibraryState(lLoginID, kStateStreamCount, nullptr, &streams, sizeof(streams), nullptr, waittime) ||
            !QueryLibraryState(lLoginID, kStateChannelCount, nullptr, &channels, sizeof(channels), nullptr, waittime))
            return 0;
        // Bits 0 to N; beyond the mask's width every bit is set.
        const uint32_t mask = streams <= 0 ? 1u : streams >= 31 ? 0xffffffffu : (2u << streams) - 1;
        memcpy(pBuf, &channels, sizeof(channels));
        memcpy(pBuf + 3 * sizeof(int), &mask, sizeof(mask));
        *pRetLen = kCapabilityRecordSize;
        return 1;
    }
    case 20:
        return QueryDevType(lLoginID, pBuf, nBufLen, pRetLen);
    case 28: {
        if (!atLeast(kTradeRecordSize)) return Fail(CLIENT_ERR_INVALID_PARAM);
        memset(pBuf, 0, kTradeRecordSize);
        auto trades = std::make_unique<LibraryTrades>();
        memset(trades.get(), 0, sizeof(*trades));
        trades->dwSize = sizeof(*trades);
        for (auto& entry : trades->stuTypes) entry.dwSize = sizeof(entry);
        if (!QueryLibraryState(lLoginID, kStateTradeTypes, nullptr, trades.get(), sizeof(*trades), nullptr,
                               waittime))
            return 0;
        const int count = trades->nCount < 0 ? 0 : trades->nCount > kLibraryTrades ? kLibraryTrades : trades->nCount;
        char* names = pBuf + 8;
        for (int i = 0; i < count; ++i) {
            const char* name = trades->stuTypes[i].szName;
            memcpy(names + i * 64, name, strnlen(name, 63));
        }
        memcpy(pBuf, &count, sizeof(count));
        *pRetLen = kTradeRecordSize;
        return 1;
    }
    case 69: {
        using Interface = tagQXDEV_NETINTERFACE_INFO;
        if (!atLeast(sizeof(Interface))) return Fail(CLIENT_ERR_INVALID_PARAM);
        uint32_t given;
        memcpy(&given, pBuf, sizeof(given));
        if (!given) return Fail(CLIENT_ERR_INVALID_PARAM);
        auto local = std::make_unique<Interface>();
        memset(local.get(), 0, sizeof(*local));
        local->dwSize = sizeof(*local);
        CopyCoveredRecord(pBuf, local.get());
        alignas(8) char record[kNetRecordSize] = {};
        const uint32_t size = kNetRecordSize;
        memcpy(record, &size, sizeof(size));
        if (!QueryLibraryState(lLoginID, kStateNetInterface, nullptr, record, sizeof(record), nullptr, waittime))
            return 0;
        memcpy(local->szMAC, record + kNetAddressAt, kNetAddressLength);
        local->szMAC[sizeof(local->szMAC) - 1] = '\0';
        CopyCoveredRecord(local.get(), pBuf);
        *pRetLen = sizeof(Interface);
        return 1;
    }
    case 53:
        return QueryDevOnline(lLoginID, pBuf, nBufLen, pRetLen);
    case 93:
    case 345:
        return QueryDoor(lLoginID, nType == 93 ? kStateDoorMode : kStateDoorStatus, pBuf, nBufLen, pRetLen,
                         waittime);
    case 340: {
        if (!atLeast(static_cast<int>(sizeof(tagNET_ALARMKEYBOARD_COUNT)))) return Fail(CLIENT_ERR_INVALID_PARAM);
        tagNET_ALARMKEYBOARD_COUNT count{sizeof(count), 0};
        if (!QueryLibraryState(lLoginID, kStateKeyboards, nullptr, &count, sizeof(count), nullptr, waittime))
            return 0;
        memcpy(pBuf + offsetof(tagNET_ALARMKEYBOARD_COUNT, nAlarmKeyboardCount), &count.nAlarmKeyboardCount,
               sizeof(count.nAlarmKeyboardCount));
        *pRetLen = sizeof(count);
        return 1;
    }
    case 339:
    case 341:
    case 342:
    case 343:
    case 5475:
        return QueryAlarmChannels(lLoginID, nType, pBuf, nBufLen, pRetLen, waittime);
    case 344:
    case 5490:
        return QueryRecordSet(lLoginID, nType == 5490, pBuf, nBufLen, pRetLen, waittime);
    case 5484:
        return QueryCodeIDCount(lLoginID, reinterpret_cast<tagNET_GET_CODEID_COUNT*>(pBuf), pRetLen, waittime);
    case 5485:
        return QueryCodeIDList(lLoginID, reinterpret_cast<tagNET_GET_CODEID_LIST*>(pBuf), pRetLen, waittime);
    case 9:
        return QueryTalkFormats(lLoginID, pBuf, nBufLen, pRetLen, waittime);
    case 15:
        return QueryVersion(lLoginID, pBuf, nBufLen, pRetLen, waittime);
    case 338:
        return QueryPowerStatus(lLoginID, pBuf, nBufLen, pRetLen, waittime);
    case 5477:
        return QueryAlarmSubSystemState(lLoginID, pBuf, nBufLen, pRetLen, waittime);
    case 5478:
        return QueryAlarmFaultState(lLoginID, pBuf, nBufLen, pRetLen, waittime);
    case 5479:
        return QueryDefenceStatus(lLoginID, pBuf, nBufLen, pRetLen, waittime);
    case 5491:
        return QueryLockVersion(lLoginID, pBuf, nBufLen, pRetLen, waittime);
    case 5498: {
        // A record claiming more than the buffer holds is refused as missing.
        uint32_t size = 0;
        if (nBufLen >= static_cast<int>(sizeof(size))) memcpy(&size, pBuf, sizeof(size));
        auto* power = size && size <= static_cast<uint32_t>(nBufLen)
                          ? reinterpret_cast<tagNET_GET_REDUNDANCE_POWER_INFO*>(pBuf)
                          : nullptr;
        return QueryRedundancePowerInfo(lLoginID, power, pRetLen, waittime);
    }
    default: return Fail(CLIENT_ERR_INVALID_PARAM);
    }
}

int CAVDuzADEMgr::QueryDevOnline(long lLoginID, char* pBuf, int nBufLen, int* pRetLen)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pBuf || nBufLen < static_cast<int>(sizeof(int))) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_QueryState) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    int online = 0;
    int returned = 0;
    if (!QueryLibraryState(lLoginID, kStateOnline, nullptr, &online, sizeof(online), &returned, 0)) return 0;
    memcpy(pBuf, &online, sizeof(online));
    setRet(pRetLen, returned);
    return 1;
}

// The door's status or work mode: the caller's record holds the channel as
// its second field and receives the answer as its third.
int CAVDuzADEMgr::QueryDoor(long lLoginID, int libraryType, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    uint32_t size = 0;
    if (pBuf && nBufLen >= static_cast<int>(sizeof(DoorRecord))) memcpy(&size, pBuf, sizeof(size));
    if (!size || size < sizeof(DoorRecord)) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_QueryState) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    DoorRecord door{sizeof(door), 0, 0};
    memcpy(&door.nChannel, pBuf + offsetof(DoorRecord, nChannel), sizeof(door.nChannel));
    int returned = 0;
    if (!QueryLibraryState(lLoginID, libraryType, nullptr, &door, sizeof(door), &returned, waittime, true)) return 0;
    memcpy(pBuf + offsetof(DoorRecord, nAnswer), &door.nAnswer, sizeof(door.nAnswer));
    setRet(pRetLen, returned);
    return 1;
}

int CAVDuzADEMgr::QueryDevType(long lLoginID, char* pBuf, int nBufLen, int* pRetLen)
{
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pBuf || nBufLen <= 0) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_QueryState) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const std::string type = device->m_strDeviceType;
    if (type.size() >= static_cast<size_t>(nBufLen)) return Fail(CLIENT_ERR_INVALID_PARAM);
    memset(pBuf, 0, static_cast<size_t>(nBufLen));
    memcpy(pBuf, type.data(), type.size());
    setRet(pRetLen, static_cast<int>(type.size()));
    return 1;
}

int CAVDuzADEMgr::QueryCodeIDCount(long lLoginID, tagNET_GET_CODEID_COUNT* pCount, int* pRetLen, int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pCount) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!pCount->dwSize) return Fail(CLIENT_ERR_BAD_SIZE);
    if (!m_AVDuzADEAPI.AV_QueryState) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    tagNET_GET_CODEID_COUNT count{sizeof(count), 0};
    if (!QueryLibraryState(lLoginID, kStateCodeIdCount, nullptr, &count, sizeof(count), nullptr, waittime)) return 0;
    ConvertParam(&count, pCount);
    setRet(pRetLen, sizeof(count));
    return 1;
}

int CAVDuzADEMgr::QueryCodeIDList(long lLoginID, tagNET_GET_CODEID_LIST* pList, int* pRetLen, int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pList) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!pList->dwSize) return Fail(CLIENT_ERR_BAD_SIZE);
    if (!m_AVDuzADEAPI.AV_QueryState) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    tagNET_GET_CODEID_LIST list{};
    list.dwSize = sizeof(list);
    ConvertParam(pList, &list);
    // The caller's entries lie its first entry's dwSize apart.
    uint32_t stride = 0;
    if (list.nQueryNum > 0 && list.pstuCodeIDInfo) memcpy(&stride, list.pstuCodeIDInfo, sizeof(stride));
    if (list.nQueryNum < 0 || (list.nQueryNum > 0 && !stride)) return Fail(CLIENT_ERR_INVALID_PARAM);
    const size_t wanted = static_cast<size_t>(list.nQueryNum);
    std::unique_ptr<AV_DUZADE::tagAV_CodeID_Info[]> entries(new (std::nothrow)
                                                                AV_DUZADE::tagAV_CodeID_Info[wanted ? wanted : 1]());
    if (!entries) return Fail(CLIENT_ERR_NO_MEMORY);
    for (size_t i = 0; i < wanted; ++i) entries[i].dwSize = sizeof(entries[i]);
    CodeIdList request{sizeof(request), list.nStartIndex, list.nQueryNum, 0, entries.get()};
    if (!QueryLibraryState(lLoginID, kStateCodeIdList, nullptr, &request, sizeof(request), nullptr, waittime))
        return 0;
    const int written = request.nRetCodeIDNum < list.nQueryNum ? request.nRetCodeIDNum : list.nQueryNum;
    char* target = reinterpret_cast<char*>(list.pstuCodeIDInfo);
    for (int i = 0; i < written; ++i) {
        const AV_DUZADE::tagAV_CodeID_Info& from = entries[i];
        tagNET_CODEID_INFO info{};
        info.dwSize = sizeof(info);
        info.nWirelessId = from.nWirelessId;
        info.emType = from.emType;
        memcpy(info.szUser, from.szUserName, strnlen(from.szUserName, 7));
        info.bEnable = from.bEnable;
        memcpy(info.szName, from.szCustomName, strnlen(from.szCustomName, 63));
        info.nChannelID = from.nChannel;
        info.emMode = from.emMode;
        ConvertParam(&info, reinterpret_cast<tagNET_CODEID_INFO*>(target + static_cast<size_t>(i) * stride));
    }
    list.nRetCodeIDNum = request.nRetCodeIDNum;
    ConvertParam(&list, pList);
    setRet(pRetLen, sizeof(list));
    return 1;
}

// The alarm channel families: the library writes the element arrays straight
// into the caller's memory, so only capacities and array pointers go in and
// the returned counts come back. The defence areas are the exception: their
// entries hold library times and are converted here.
int CAVDuzADEMgr::QueryAlarmChannels(long lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    using States = tagNET_CLIENT_ALARM_CHANNELS_STATE;
    using Channels = tagNET_EXALARMCHANNELS;
    using Bypass = tagNET_DEVSTATE_GET_BYPASS;
    using Areas = tagNET_ACTIVATEDEFENCEAREA;
    using Active = tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES;
    const size_t size = nType == 339   ? sizeof(States)
                        : nType == 341 ? sizeof(Channels)
                        : nType == 342 ? sizeof(Bypass)
                        : nType == 343 ? sizeof(Areas)
                                       : sizeof(Active);
    if (nBufLen < static_cast<int>(size)) return Fail(CLIENT_ERR_INVALID_PARAM);
    uint32_t given;
    memcpy(&given, pBuf, sizeof(given));
    if (!given) return Fail(CLIENT_ERR_INVALID_PARAM);
    // The caller's record in its newest form, and the library's copy.
    alignas(8) char local[sizeof(States)] = {};
    alignas(8) char library[sizeof(States)] = {};
    const uint32_t localSize = static_cast<uint32_t>(size);
    memcpy(local, &localSize, sizeof(localSize));
    memcpy(library, &localSize, sizeof(localSize));
    CopyCoveredRecord(pBuf, local);
    int result = 0;
    switch (nType) {
    case 339: {
        auto& in = *reinterpret_cast<States*>(local);
        auto& out = *reinterpret_cast<States*>(library);
        out.emType = in.emType;
        out.nAlarmInCount = in.nAlarmInCount;
        out.pbAlarmInState = in.pbAlarmInState;
        out.nAlarmOutCount = in.nAlarmOutCount;
        out.pbAlarmOutState = in.pbAlarmOutState;
        out.nAlarmBellCount = in.nAlarmBellCount;
        out.pbAlarmBellState = in.pbAlarmBellState;
        out.nExAlarmInCount = in.nExAlarmInCount;
        out.pbExAlarmInState = in.pbExAlarmInState;
        out.nExAlarmOutCount = in.nExAlarmOutCount;
        out.pbExAlarmOutState = in.pbExAlarmOutState;
        result = QueryLibraryState(lLoginID, kStateChannelStates, nullptr, &out, sizeof(out), nullptr, waittime);
        if (result) {
            in.nAlarmInRetCount = out.nAlarmInRetCount;
            in.nAlarmOutRetCount = out.nAlarmOutRetCount;
            in.nAlarmBellRetCount = out.nAlarmBellRetCount;
            in.nExAlarmInRetCount = out.nExAlarmInRetCount;
            in.nExAlarmOutRetCount = out.nExAlarmOutRetCount;
        }
        break;
    }
    case 341: {
        auto& in = *reinterpret_cast<Channels*>(local);
        auto& out = *reinterpret_cast<Channels*>(library);
        out.nExAlarmInCount = in.nExAlarmInCount;
        out.pstuExAlarmInInfo = in.pstuExAlarmInInfo;
        out.nExAlarmOutCount = in.nExAlarmOutCount;
        out.pstuExAlarmOutInfo = in.pstuExAlarmOutInfo;
        result = QueryLibraryState(lLoginID, kStateExChannels, nullptr, &out, sizeof(out), nullptr, waittime);
        if (result) {
            in.nRetExAlarmInNum = out.nRetExAlarmInNum;
            in.nRetExAlarmOutNum = out.nRetExAlarmOutNum;
        }
        break;
    }
    case 342: {
        auto& out = *reinterpret_cast<Bypass*>(library);
        out = *reinterpret_cast<Bypass*>(local);
        out.dwSize = sizeof(out);
        result = QueryLibraryState(lLoginID, kStateBypass, nullptr, &out, sizeof(out), nullptr, waittime);
        break;
    }
    case 343:
        result = QueryDefenceAreas(lLoginID, *reinterpret_cast<Areas*>(local), waittime);
        break;
    default: {
        auto& in = *reinterpret_cast<Active*>(local);
        Active out{sizeof(out), in.nChannelId, 0};
        result = QueryLibraryState(lLoginID, kStateSubsystemActive, nullptr, &out, sizeof(out), nullptr, waittime);
        if (result) in.bActive = out.bActive;
        break;
    }
    }
    if (!result) return 0;
    CopyCoveredRecord(local, pBuf);
    *pRetLen = static_cast<int>(size);
    return 1;
}

int CAVDuzADEMgr::QueryDefenceAreas(long lLoginID, tagNET_ACTIVATEDEFENCEAREA& areas, int waittime)
{
    struct LibraryAreas {
        uint32_t dwSize;
        int nAlarmInCount;
        int nAlarmInRet;
        LibraryDefenceArea* pAlarmIn;
        int nExAlarmInCount;
        int nExAlarmInRet;
        LibraryDefenceArea* pExAlarmIn;
    };
    static_assert(sizeof(LibraryAreas) == sizeof(tagNET_ACTIVATEDEFENCEAREA), "same layout as the caller's");
    const int localCount = areas.nAlarmInCount > 0 ? areas.nAlarmInCount : 0;
    const int extendedCount = areas.nExAlarmInCount > 0 ? areas.nExAlarmInCount : 0;
    auto entries = [](int count) {
        std::unique_ptr<LibraryDefenceArea[]> block;
        if (count) block.reset(new (std::nothrow) LibraryDefenceArea[count]());
        for (int i = 0; block && i < count; ++i) {
            block[i].dwSize = sizeof(LibraryDefenceArea);
            block[i].stuActivationTime.dwSize = sizeof(AV_DUZADE::tagAV_Time);
        }
        return block;
    };
    auto local = entries(localCount);
    auto extended = entries(extendedCount);
    if ((localCount && !local) || (extendedCount && !extended)) return Fail(CLIENT_ERR_BUFFER_TOO_SMALL);
    LibraryAreas request{sizeof(request), localCount, 0, local.get(), extendedCount, 0, extended.get()};
    if (!QueryLibraryState(lLoginID, kStateDefenceAreas, nullptr, &request, sizeof(request), nullptr, waittime))
        return 0;
    // The caller's entries are 32 bytes each; their dwSize stays the caller's.
    auto copyOut = [](const LibraryDefenceArea* from, int capacity, int returned,
                      tagNET_ACTIVATEDEFENCEAREA_INFO* to) {
        const int count = returned < capacity ? returned : capacity;
        for (int i = 0; to && i < count; ++i) {
            to[i].nChannel = from[i].nChannel;
            to[i].stuActivationTime = ConvertAVTimeToNetTime(from[i].stuActivationTime);
        }
    };
    copyOut(local.get(), localCount, request.nAlarmInRet, areas.pstuAlarmInDefenceAreaInfo);
    copyOut(extended.get(), extendedCount, request.nExAlarmInRet, areas.pstuExAlarmInDefenceAreaInfo);
    areas.nAlarmInRet = request.nAlarmInRet;
    areas.nExAlarmInRet = request.nExAlarmInRet;
    return 1;
}

// A record read by number: the caller's record in its newest form goes
// through the getter of its type and back.
int CAVDuzADEMgr::QueryRecordSet(long lLoginID, bool extended, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    tagNET_CTRL_RECORDSET_PARAM param{};
    param.dwSize = sizeof(param);
    uint32_t size = 0;
    if (nBufLen >= 1 && nBufLen >= static_cast<int>(sizeof(size))) memcpy(&size, pBuf, sizeof(size));
    if (!size) return Fail(CLIENT_ERR_INVALID_PARAM);
    CopyCoveredRecord(pBuf, &param);
    static const struct {
        int sdkType;
        int libType;
    } kReads[] = {{4, AV_DUZADE::AV_RECORDSET_CARD},
                  {5, AV_DUZADE::AV_RECORDSET_PASSWORD},
                  {6, AV_DUZADE::AV_RECORDSET_CARDREC},
                  {7, AV_DUZADE::AV_RECORDSET_HOLIDAY}};
    int libType = 0;
    for (const auto& read : kReads)
        if (read.sdkType == param.emType && (!extended || read.sdkType == 4)) libType = read.libType;
    int result = 0;
    const AVRecordKind* kind = FindAVRecordKind(libType);
    if (kind && param.pBuf) {
        std::unique_ptr<char[]> local(new (std::nothrow) char[kind->sdkSize]());
        std::unique_ptr<char[]> record(new (std::nothrow) char[kind->libSize]());
        if (!local || !record) return Fail(CLIENT_ERR_NO_MEMORY);
        kind->presetSdk(local.get());
        CopyCoveredRecord(param.pBuf, local.get());
        kind->presetLibrary(record.get());
        memcpy(record.get() + 4, local.get() + 4, sizeof(int)); // the record number
        AV_DUZADE::tagAV_RecordSet_Param read{sizeof(read), libType, record.get(), 0};
        int stateType = kStateRecord;
        if (extended) {
            auto* sdkCard = reinterpret_cast<tagNET_RECORDSET_ACCESS_CTL_CARD*>(local.get());
            auto* libCard = reinterpret_cast<AV_DUZADE::tagAV_RecordSet_AccessCtlCard*>(record.get());
            libCard->bEnableExtended = sdkCard->bEnableExtended;
            libCard->stuFingerPrintInfoEx.pPacketData = sdkCard->stuFingerPrintInfoEx.pPacketData;
            libCard->stuFingerPrintInfoEx.nPacketLen = sdkCard->stuFingerPrintInfoEx.nPacketLen;
            read.nBufLen = 8;
            stateType = kStateRecordEx;
        }
        if (QueryLibraryState(lLoginID, stateType, nullptr, &read, sizeof(read), nullptr, waittime)) {
            result = kind->toSdk(local.get(), record.get());
            CopyCoveredRecord(local.get(), param.pBuf);
        }
    }
    CopyCoveredRecord(&param, pBuf);
    *pRetLen = sizeof(param);
    return result;
}

int CAVDuzADEMgr::QueryAbility(long, int nSystemType, char* pSysInfoBuffer, int maxlen, int* nSysInfolen)
{
    if (!nSysInfolen || !pSysInfoBuffer || !m_AVDuzADEAPI.AV_QueryState) return 0;
    *nSysInfolen = 0;
    auto answer = [&](int length) {
        if (maxlen < length) return Fail(CLIENT_ERR_INVALID_PARAM);
        memset(pSysInfoBuffer, 0, static_cast<size_t>(length));
        *nSysInfolen = length;
        return 1;
    };
    switch (nSystemType) {
    case 26: {
        if (!answer(2048)) return 0;
        auto put = [&](int index, int value) { memcpy(pSysInfoBuffer + index * sizeof(int), &value, sizeof(value)); };
        for (int index : {3, 20}) put(index, 7);
        for (int index : {4, 19, 30, 33}) put(index, 1);
        return 1;
    }
    case 256:
        return answer(4);
    case 257:
        return answer(12);
    default:
        return 0;
    }
}

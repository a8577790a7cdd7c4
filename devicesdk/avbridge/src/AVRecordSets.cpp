// Access-control record sets through the library: a search started with a
// condition, read page by page into the caller's array, counted and closed;
// cards inserted in bulk and a card's repeat-entry state cleared. The
// finder's library type, kept at its start, decides how every page is
// converted.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "AVRecordKinds.h"
#include "Platform/log_interface.h"
#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "manager/Manager.h"
#include "devicesdk/RecordSearchSdk.h"

using namespace avbridge;

namespace {

const int kMaxInsertCards = 20;

int failCode(unsigned int code)
{
    g_Manager.SetLastError(code);
    return static_cast<int>(code);
}


// The caller's condition in its newest form: the bytes its dwSize covers.
template <class Condition>
Condition callerCondition(const void* given)
{
    Condition condition{};
    condition.dwSize = sizeof(condition);
    CopyCoveredRecord(given, &condition);
    return condition;
}

void setTime(AV_DUZADE::tagAV_Time& to, const NET_TIME& from) { to = CAVDuzADEMgr::ConvertNetTimeToAVTime(&from); }

// Shapes of the SDK conditions the storage family has no record for: the
// plain card-swipe search, and the time range of announcements and alarm
// records.
struct CardRecCondition {
    uint32_t dwSize;
    char szCardNo[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
};
struct TimeRangeCondition {
    uint32_t dwSize;
    int nSwitch;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
};
// The call-log condition's two times end it, after its filters and a
// switch.
const size_t kTalkLogTimes = 152;
static_assert(sizeof(tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION) == kTalkLogTimes + 2 * sizeof(NET_TIME),
              "the call-log condition's times end it");

// Room for the largest library condition.
union LibraryCondition {
    AV_DUZADE::tagAV_Condition_Card card;
    AV_DUZADE::tagAV_Condition_Password password;
    AV_DUZADE::tagAV_Condition_CardRec cardrec;
    AV_DUZADE::tagAV_Small holiday;
    AV_DUZADE::tagAV_Condition_Contact contact;
    AV_DUZADE::tagAV_Condition_TalkLog talklog;
    AV_DUZADE::tagAV_Condition_UserState userstate;
    AV_DUZADE::tagAV_Condition_TimeRange range;
};

void buildCard(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<tagFIND_RECORD_ACCESSCTLCARD_CONDITION>(given);
    out.card.dwSize = sizeof(out.card);
    BoundedCopy(out.card.szCardNo, in.szCardNo, sizeof(out.card.szCardNo));
    BoundedCopy(out.card.szUserID, in.szUserID, sizeof(out.card.szUserID));
    out.card.bIsValid = in.bIsValid;
}

void buildPassword(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<tagFIND_RECORD_ACCESSCTLPWD_CONDITION>(given);
    out.password.dwSize = sizeof(out.password);
    BoundedCopy(out.password.szUserID, in.szUserID, sizeof(out.password.szUserID));
}

void fillCardRec(const char* cardNo, const NET_TIME& start, const NET_TIME& end, LibraryCondition& out)
{
    out.cardrec.dwSize = sizeof(out.cardrec);
    BoundedCopy(out.cardrec.szCardNo, cardNo, sizeof(out.cardrec.szCardNo));
    setTime(out.cardrec.stuStartTime, start);
    setTime(out.cardrec.stuEndTime, end);
}

// The plain search always filters by both the card and the time.
void buildCardRec(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<CardRecCondition>(given);
    fillCardRec(in.szCardNo, in.stuStartTime, in.stuEndTime, out);
    out.cardrec.bCardNoEnable = 1;
    out.cardrec.bTimeEnable = 1;
}

void buildCardRecEx(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<tagFIND_RECORD_ACCESSCTLCARDREC_CONDITION_EX>(given);
    fillCardRec(in.szCardNo, in.stuStartTime, in.stuEndTime, out);
    out.cardrec.bCardNoEnable = in.bCardNoEnable;
    out.cardrec.bTimeEnable = in.bTimeEnable;
}

// Holidays are searched whole, whatever the caller's condition holds.
void buildHoliday(const void*, LibraryCondition& out) { out.holiday.dwSize = sizeof(out.holiday); }

void buildContact(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION>(given);
    out.contact.dwSize = sizeof(out.contact);
    out.contact.nSwitch = in.bVTShortNumberEnable;
    BoundedCopy(out.contact.szText, in.szVTShortNumber, sizeof(out.contact.szText));
}

void buildTalkLog(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION>(given);
    const char* raw = reinterpret_cast<const char*>(&in);
    out.talklog.dwSize = sizeof(out.talklog);
    memcpy(out.talklog.byFilters, raw + sizeof(uint32_t), sizeof(out.talklog.byFilters));
    NET_TIME start, end;
    memcpy(&start, raw + kTalkLogTimes, sizeof(start));
    memcpy(&end, raw + kTalkLogTimes + sizeof(start), sizeof(end));
    setTime(out.talklog.stuStartTime, start);
    setTime(out.talklog.stuEndTime, end);
}

void buildUserState(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<tagFIND_RECORD_REGISTER_USER_STATE_CONDITION>(given);
    out.userstate.dwSize = sizeof(out.userstate);
    out.userstate.nSwitch = in.bUserIDEnable;
    BoundedCopy(out.userstate.szUserID, in.szUserID, sizeof(out.userstate.szUserID));
    memcpy(out.userstate.byFilters, &in.bOnlineEnable, sizeof(out.userstate.byFilters));
}

void buildTimeRange(const void* given, LibraryCondition& out)
{
    const auto in = callerCondition<TimeRangeCondition>(given);
    out.range.dwSize = sizeof(out.range);
    out.range.nSwitch = in.nSwitch;
    setTime(out.range.stuStartTime, in.stuStartTime);
    setTime(out.range.stuEndTime, in.stuEndTime);
}

struct SearchKind {
    int sdkType;
    int libType;
    void (*build)(const void* given, LibraryCondition& out);
};

// The plain card-swipe search has no number in the storage family's list.
const int kSdkCardRecord = 6;

const SearchKind kSearchKinds[] = {
    {EM_RECORD_ACCESS_CONTROL_CARD, AV_DUZADE::AV_RECORDSET_CARD, buildCard},
    {EM_RECORD_ACCESS_CONTROL_PASSWORD, AV_DUZADE::AV_RECORDSET_PASSWORD, buildPassword},
    {kSdkCardRecord, AV_DUZADE::AV_RECORDSET_CARDREC, buildCardRec},
    {EM_RECORD_ACCESS_CONTROL_CARD_REC, AV_DUZADE::AV_RECORDSET_CARDREC, buildCardRecEx},
    {EM_RECORD_HOLIDAY, AV_DUZADE::AV_RECORDSET_HOLIDAY, buildHoliday},
    {EM_RECORD_VIDEO_TALK_CONTACT, AV_DUZADE::AV_RECORDSET_VIDEO_TALK_CONTACT, buildContact},
    {EM_RECORD_VIDEO_TALK_LOG, AV_DUZADE::AV_RECORDSET_VIDEO_TALK_LOG, buildTalkLog},
    {EM_RECORD_REGISTER_USER_STATE, AV_DUZADE::AV_RECORDSET_REGISTER_USER_STATE, buildUserState},
    {EM_RECORD_ANNOUNCEMENT, AV_DUZADE::AV_RECORDSET_ANNOUNCEMENT, buildTimeRange},
    {EM_RECORD_ALARM_RECORD, AV_DUZADE::AV_RECORDSET_ALARMRECORD, buildTimeRange},
};

const SearchKind* searchKind(int sdkType)
{
    for (const SearchKind& kind : kSearchKinds)
        if (kind.sdkType == sdkType) return &kind;
    return nullptr;
}

struct FreeDeleter {
    void operator()(void* p) const { free(p); }
};
using RecordBlock = std::unique_ptr<char, FreeDeleter>;

// A zeroed block of `count` records, null when it cannot be had.
RecordBlock zeroedRecords(size_t count, size_t size) { return RecordBlock(static_cast<char*>(calloc(count, size))); }

} // namespace

int CAVDuzADEMgr::FindRecordSet(long lLoginID, const _NET_IN_FIND_RECORD_PARAM* pInParam,
                                _NET_OUT_FIND_RECORD_PARAM* pOutParam, int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || !pInParam->dwSize || !pOutParam->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_FindRecordSet) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    _NET_IN_FIND_RECORD_PARAM in{};
    in.dwSize = sizeof(in);
    _NET_OUT_FIND_RECORD_PARAM out{};
    out.dwSize = sizeof(out);
    ConvertParam(pInParam, &in);
    ConvertParam(pOutParam, &out);
    const SearchKind* kind = searchKind(in.emType);
    if (!kind) return Fail(CLIENT_ERR_NOT_SUPPORTED);

    LibraryCondition condition{};
    AV_DUZADE::tagAV_IN_FindRecordSet request{sizeof(request), kind->libType, nullptr};
    if (in.pQueryCondition) {
        kind->build(in.pQueryCondition, condition);
        request.pCondition = &condition;
    }
    AV_DUZADE::tagAV_Small reply{sizeof(reply)};
    const long handle = m_AVDuzADEAPI.AV_FindRecordSet(lLoginID, &request, &reply, waittime);
    if (!handle) {
        TransmitLastError();
        return 0;
    }
    out.lFindHandle = handle;
    const COnlineDeviceInfo::CRecordSetFinderInfo finder{handle, kind->libType};
    AddRecordSetFinderInfo(lLoginID, &finder);
    ConvertParam(&out, pOutParam);
    return 1;
}

int CAVDuzADEMgr::FindNextRecordSet(long lFindHandle, const _NET_IN_FIND_NEXT_RECORD_PARAM* pInParam,
                                    _NET_OUT_FIND_NEXT_RECORD_PARAM* pOutParam, int waittime)
{
    if (!IsServiceValid(lFindHandle, COnlineDeviceInfo::HT_RECORDSET_FINDER))
        return failCode(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || !pInParam->dwSize || !pOutParam->dwSize) return failCode(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_FindNextRecordSet) return failCode(CLIENT_ERR_NOT_SUPPORTED);
    _NET_IN_FIND_NEXT_RECORD_PARAM in{};
    in.dwSize = sizeof(in);
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{};
    out.dwSize = sizeof(out);
    ConvertParam(pInParam, &in);
    ConvertParam(pOutParam, &out);
    if (in.nFileCount <= 0 || !out.pRecordList || out.nMaxRecordNum <= 0) return failCode(CLIENT_ERR_INVALID_PARAM);
    // The caller's elements lie its first element's dwSize apart: a zero
    // stride would pile every record onto the first.
    uint32_t stride;
    memcpy(&stride, out.pRecordList, sizeof(stride));
    if (!stride) return failCode(CLIENT_ERR_INVALID_PARAM);

    COnlineDeviceInfo::CRecordSetFinderInfo* finder = nullptr;
    if (!GetRecordSetFinderInfo(in.lFindHandle, finder) || !finder) return failCode(CLIENT_ERR_INVALID_HANDLE);
    const long handle = finder->hHandle;
    const AVRecordKind* kind = FindAVRecordKind(finder->emRecordSetType);
    if (!kind) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);

    const size_t count = static_cast<size_t>(out.nMaxRecordNum);
    RecordBlock records = zeroedRecords(count, kind->libSize);
    RecordBlock local = zeroedRecords(1, kind->sdkSize);
    if (!records || !local) return failCode(CLIENT_ERR_NO_MEMORY);
    for (size_t i = 0; i < count; ++i) kind->presetLibrary(records.get() + i * kind->libSize);

    const AV_DUZADE::tagAV_IN_FindNextRecordSet request{sizeof(request), in.nFileCount};
    AV_DUZADE::tagAV_OUT_FindNextRecordSet reply{sizeof(reply), records.get(), out.nMaxRecordNum, 0};
    if (!m_AVDuzADEAPI.AV_FindNextRecordSet(handle, &request, &reply, waittime)) {
        TransmitLastError();
        return static_cast<int>(g_Manager.GetLastError());
    }
    out.nRetRecordNum = reply.nRetCount;
    const int written = reply.nRetCount < out.nMaxRecordNum ? reply.nRetCount : out.nMaxRecordNum;
    char* target = static_cast<char*>(out.pRecordList);
    for (int i = 0; i < written; ++i) {
        memset(local.get(), 0, kind->sdkSize);
        kind->presetSdk(local.get());
        kind->toSdk(local.get(), records.get() + static_cast<size_t>(i) * kind->libSize);
        CopyCoveredRecord(local.get(), target + static_cast<size_t>(i) * stride);
    }
    ConvertParam(&out, pOutParam);
    return out.nRetRecordNum;
}

int CAVDuzADEMgr::GetRecordSetCount(long lFindHandle, const _NET_IN_QUEYT_RECORD_COUNT_PARAM*,
                                    _NET_OUT_QUEYT_RECORD_COUNT_PARAM* pOutParam, int waittime)
{
    if (!IsServiceValid(lFindHandle, COnlineDeviceInfo::HT_RECORDSET_FINDER)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_QueryRecordSetSize) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const AV_DUZADE::tagAV_Small request{sizeof(request)};
    AV_DUZADE::tagAV_OUT_QueryRecordSetSize reply{sizeof(reply), 0};
    if (!m_AVDuzADEAPI.AV_QueryRecordSetSize(lFindHandle, &request, &reply, waittime)) {
        TransmitLastError();
        return 0;
    }
    const _NET_OUT_QUEYT_RECORD_COUNT_PARAM count{sizeof(count), reply.nCount};
    ConvertParam(&count, pOutParam);
    return 1;
}

int CAVDuzADEMgr::FindCloseRecordSet(long lFindHandle)
{
    if (!IsServiceValid(lFindHandle, COnlineDeviceInfo::HT_RECORDSET_FINDER)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_FindCloseRecordSet) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!m_AVDuzADEAPI.AV_FindCloseRecordSet(lFindHandle)) return 0;
    RemoveRecordSetFinderInfo(lFindHandle);
    return 1;
}

int CAVDuzADEMgr::InsertAccessControlCards(long lLoginID, int nInsertCount,
                                           const tagNET_RECORDSET_ACCESS_CTL_CARD* pCards, int* pRecNo, int waittime)
{
    if (!m_AVDuzADEAPI.AV_InsertAccessControlCards) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000003, "SDK not Supported");
        return Fail(CLIENT_ERR_NOT_SUPPORTED);
    }
    if (nInsertCount < 1 || nInsertCount > kMaxInsertCards || !pCards || !pRecNo) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000001, "CLIENT_InsertAccessControlCards invalid param");
        return Fail(CLIENT_ERR_INVALID_PARAM);
    }
    using LibraryCard = AV_DUZADE::tagAV_RecordSet_AccessCtlCard;
    const AVRecordKind* kind = FindAVRecordKind(AV_DUZADE::AV_RECORDSET_CARD);
    const size_t count = static_cast<size_t>(nInsertCount);
    RecordBlock cards = zeroedRecords(count, sizeof(LibraryCard));
    RecordBlock local = zeroedRecords(1, sizeof(tagNET_RECORDSET_ACCESS_CTL_CARD));
    if (!cards || !local) return Fail(CLIENT_ERR_NO_MEMORY);
    auto* card = reinterpret_cast<tagNET_RECORDSET_ACCESS_CTL_CARD*>(local.get());
    for (size_t i = 0; i < count; ++i) {
        memset(card, 0, sizeof(*card));
        kind->presetSdk(card);
        CopyCoveredRecord(&pCards[i], card);
        if (!card->bEnableExtended)
            AV_BRIDGE_LOG(LOG_LEVEL_INFO, 0x90000001,
                          "stuFingerPrintInfo is deprecated, set bEnableExtended to TRUE to use stuFingerPrintInfoEx");
        auto* target = reinterpret_cast<LibraryCard*>(cards.get() + i * sizeof(LibraryCard));
        kind->presetLibrary(target);
        TransAccessCard(card, target, 1);
    }
    if (m_AVDuzADEAPI.AV_InsertAccessControlCards(lLoginID, nInsertCount,
                                                   reinterpret_cast<LibraryCard*>(cards.get()), pRecNo, waittime))
        return 1;
    TransmitLastError();
    AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90090001, "AVDuzADE return error");
    return 0;
}

int CAVDuzADEMgr::ClearRepeatEnter(long lLoginID, const tagNET_IN_CLEAR_REPEAT_ENTER& in,
                                   tagNET_OUT_CLEAR_REPEAT_ENTER&, int waittime)
{
    if (!m_AVDuzADEAPI.AV_ClearRepeatEnter) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    char cardNo[32] = {};
    BoundedCopy(cardNo, in.szCardNo, sizeof(cardNo));
    if (m_AVDuzADEAPI.AV_ClearRepeatEnter(lLoginID, cardNo, waittime)) return 1;
    TransmitLastError();
    return 0;
}

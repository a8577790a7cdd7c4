#include "storage/ReqFindDBRecord.h"

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/ParamConvert.h"
#include "rpc/PackedCopy.h"

namespace {

using Json = DuzADE::Json::Value;

// A caller's text member up to its terminator or its width, whichever comes
// first: a prefix-copied member need not be terminated.
template <size_t N>
std::string textOf(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

template <size_t N>
bool empty(const char (&text)[N])
{
    return text[0] == '\0';
}

// ["<>", start, end] with both times read as UTC wall clocks.
Json rangeOf(const NET_TIME& start, const NET_TIME& end)
{
    Json range(::Json::arrayValue);
    range.append("<>");
    range.append(static_cast<::Json::Int64>(GetLocalTimebyNetTimeNew(start)));
    range.append(static_cast<::Json::Int64>(GetLocalTimebyNetTimeNew(end)));
    return range;
}

// [start, end] with both times read as local time.
Json pairOf(const NET_TIME& start, const NET_TIME& end)
{
    Json pair(::Json::arrayValue);
    pair.append(static_cast<::Json::Int64>(GetUTCTimebyNetTimeNew(start)));
    pair.append(static_cast<::Json::Int64>(GetUTCTimebyNetTimeNew(end)));
    return pair;
}

Json timeText(const NET_TIME& time)
{
    Json text;
    JsonTime::pack<NET_TIME>(text, time);
    return text;
}

template <class T>
bool prefixCopy(const T* source, T* destination)
{
    return _ParamConvert(*source, *destination);
}

// The caller's condition brought into a zeroed one of the current size:
// members the caller's size does not cover are sent as zero.
template <class T>
T local(const void* condition, bool (*copy)(const T*, T*))
{
    T current;
    memset(&current, 0, sizeof current);
    current.dwSize = sizeof current;
    copy(static_cast<const T*>(condition), &current);
    return current;
}

void writeTrafficList(const void* caller, Json& out)
{
    const auto c = local<FIND_RECORD_TRAFFICREDLIST_CONDITION>(caller, &InterfaceParamConvert);
    if (!empty(c.szPlateNumber)) out["PlateNumber"] = textOf(c.szPlateNumber);
    if (!empty(c.szPlateNumberVague)) out["PlateNumberVague"] = textOf(c.szPlateNumberVague);
    out["QueryResultBegin"] = c.nQueryResultBegin;
    out["RapidQuery"] = c.bRapidQuery == 1;
}

void writeBurnCase(const void* caller, Json& out)
{
    const auto c = local<FIND_RECORD_BURN_CASE_CONDITION>(caller, &InterfaceParamConvert);
    out["StartTime"] = timeText(c.stuStartTime);
    out["EndTime"] = timeText(c.stuEndTime);
}

void writeCard(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_ACCESSCTLCARD_CONDITION>(caller, &InterfaceParamConvert);
    if (c.abCardNo == 1) out["CardNo"] = textOf(c.szCardNo);
    if (c.abUserID == 1) out["UserID"] = textOf(c.szUserID);
    if (c.abIsValid == 1) out["IsValid"] = c.bIsValid != 0;
}

void writePassword(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_ACCESSCTLPWD_CONDITION>(caller, &InterfaceParamConvert);
    out["UserID"] = textOf(c.szUserID);
}

void writeHoliday(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_ACCESSCTLHOLIDAY_CONDITION>(caller, &prefixCopy);
    if (!empty(c.szHolidayNo)) out["HolidayNo"] = textOf(c.szHolidayNo);
}

void writeTrafficFlow(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_TRAFFICFLOW_CONDITION>(caller, &InterfaceParamConvert);
    if (c.abChannel == 1) out["Channel"] = c.nChannel;
    if (c.abLane == 1) out["Lane"] = c.nLane;
    if (c.bStatisticsTime == 0) {
        if (c.bStartTime == 1) out["StartTime"] = timeText(c.stuStartTime);
        if (c.bEndTime == 1) out["EndTime"] = timeText(c.stuEndTime);
    } else if (c.bStartTime != 0 && c.bEndTime != 0) {
        out["StatisticsTime"] = rangeOf(c.stuStartTime, c.stuEndTime);
    }
}

// Each value 0 to 3 at most once, in the caller's order; other values are
// skipped and never index the table.
void appendOnce(Json& out, const char* key, const int* values, int count, const char* const (&texts)[4])
{
    bool written[4] = {};
    const int n = count < 16 ? count : 16;
    for (int i = 0; i < n; ++i) {
        const unsigned int value = static_cast<unsigned int>(values[i]);
        if (value > 3 || written[value]) continue;
        written[value] = true;
        out[key].append(texts[value]);
    }
}

void writeTalkLog(const void* caller, Json& out)
{
    static const char* const kCallTypes[4] = {"", "Incoming", "Outgoing", ""};
    static const char* const kEndStates[4] = {"", "Missed", "Received", ""};
    const auto c = local<tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION>(caller, &InterfaceParamConvert);
    if (c.bCallTypeEnable == 1) appendOnce(out, "CallType", c.emCallType, c.nCallTypeNum, kCallTypes);
    if (c.bEndStateEnable == 1) appendOnce(out, "EndState", c.emEndState, c.nEndStateNum, kEndStates);
}

void writeUserState(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_REGISTER_USER_STATE_CONDITION>(caller, &InterfaceParamConvert);
    if (c.bUserIDEnable == 1 && !empty(c.szUserID)) out["UserID"] = textOf(c.szUserID);
    if (c.bOnlineEnable == 1) out["Online"] = c.nOnline;
    if (c.bVideoTalkStateEnable == 1 && static_cast<unsigned int>(c.emVideoTalkState) <= 7)
        out["VideoTalkState"] = c.emVideoTalkState - 1;
}

void writeContact(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION>(caller, &InterfaceParamConvert);
    if (c.bVTShortNumberEnable == 1) out["VTShortNumber"] = textOf(c.szVTShortNumber);
}

template <class T>
void writeNotice(const void* caller, Json& out)
{
    const auto c = local<T>(caller, &InterfaceParamConvert);
    if (c.bIDEnable == 1) out["ID"] = textOf(c.szID);
}

void writeCardRecord(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_ACCESSCTLCARDREC_CONDITION_EX>(caller, &prefixCopy);
    if (c.bCardNoEnable == 1) out["CardNo"] = textOf(c.szCardNo);
    if (c.bTimeEnable == 1) out["CreateTime"] = pairOf(c.stuStartTime, c.stuEndTime);
}

void writeResident(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_RESIDENT_CONDTION>(caller, &prefixCopy);
    out["IC"] = textOf(c.szIC);
}

template <class V>
Json equalTo(V value)
{
    Json test(::Json::arrayValue);
    test.append("==");
    test.append(value);
    return test;
}

void writeSensor(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_SENSORRECORD_CONDITION>(caller, &prefixCopy);
    out["time"] = rangeOf(c.stuStartTime, c.stuEndTime);
    if (c.bIDEnable != 0 && c.nID != 0xFFFFFFFFu) out["ID"] = equalTo(c.nID);
    if (c.bStatusEnable != 0 && c.byStatus != 255) out["Status"] = equalTo(static_cast<int>(c.byStatus));
}

void writeElectronicTag(const void* caller, Json& out)
{
    const auto c = local<tagFIND_RECORD_ELECTRONICSTAG_CONDITION>(caller, &prefixCopy);
    out["ThroughTime"] = rangeOf(c.stuStartTime, c.stuEndTime);
    if (c.bDevIDEnable == 1) out["DevID"] = c.nDevID;
    if (c.bMatchEnable == 1) out["Match"] = c.bMatch != 0 ? 1 : 0;
    if (c.bPlateNumberEnable == 1) out["PlateNumber"] = textOf(c.szPlateNumber);
}

void writeNothing(const void*, Json&) {}

using Writer = void (*)(const void*, Json&);

// The condition writer of a type; null for a type without a condition.
Writer writerOf(int type)
{
    static const Writer kWriters[] = {
        nullptr,          writeTrafficList, writeTrafficList, writeBurnCase,
        writeCard,        writePassword,    nullptr,          writeHoliday,
        writeTrafficFlow, writeTalkLog,     writeUserState,   writeContact,
        writeNothing,     writeNothing,     writeNotice<tagFIND_RECORD_COMMODITY_NOTICE_CONDITION>,
        writeNotice<tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION>, writeCardRecord, nullptr,
        writeResident,    writeSensor,      nullptr,          writeElectronicTag,
    };
    const int count = static_cast<int>(sizeof kWriters / sizeof kWriters[0]);
    return type >= 0 && type < count ? kWriters[type] : nullptr;
}

} // namespace

void CReqFindDBRecord::SetRequestInfo(const tagReqPublicParam& pub, const void* condition, _EM_NET_RECORD_TYPE type)
{
    IREQ::SetRequestInfo(pub);
    m_pCondition = condition;
    m_emType = type;
}

bool CReqFindDBRecord::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& condition = root["params"]["condition"];
    if (!m_pCondition) return true;
    const Writer write = writerOf(m_emType);
    if (!write) return false;
    write(m_pCondition, condition);
    return true;
}

bool CReqFindDBRecord::OnDeserialize(const DuzADE::Json::Value& root)
{
    return jsonread::truthy(root["result"]);
}

bool InterfaceParamConvert(const _NET_IN_FIND_RECORD_PARAM* source, _NET_IN_FIND_RECORD_PARAM* destination)
{
    return PackedCopy(source, destination, &_NET_IN_FIND_RECORD_PARAM::emType,
                      &_NET_IN_FIND_RECORD_PARAM::pQueryCondition);
}

bool InterfaceParamConvert(const _NET_OUT_FIND_RECORD_PARAM* source, _NET_OUT_FIND_RECORD_PARAM* destination)
{
    return PackedCopy(source, destination, &_NET_OUT_FIND_RECORD_PARAM::lFindHandle);
}

bool InterfaceParamConvert(const FIND_RECORD_TRAFFICREDLIST_CONDITION* source,
                           FIND_RECORD_TRAFFICREDLIST_CONDITION* destination)
{
    using C = FIND_RECORD_TRAFFICREDLIST_CONDITION;
    return PackedCopy(source, destination, &C::szPlateNumber, &C::szPlateNumberVague, &C::nQueryResultBegin,
                      &C::bRapidQuery);
}

bool InterfaceParamConvert(const FIND_RECORD_BURN_CASE_CONDITION* source, FIND_RECORD_BURN_CASE_CONDITION* destination)
{
    using C = FIND_RECORD_BURN_CASE_CONDITION;
    return PackedCopy(source, destination, &C::stuStartTime, &C::stuEndTime);
}

bool InterfaceParamConvert(const tagFIND_RECORD_ACCESSCTLCARD_CONDITION* source,
                           tagFIND_RECORD_ACCESSCTLCARD_CONDITION* destination)
{
    using C = tagFIND_RECORD_ACCESSCTLCARD_CONDITION;
    return PackedCopy(source, destination, &C::szCardNo, &C::szUserID, &C::bIsValid, &C::abCardNo, &C::abUserID,
                      &C::abIsValid);
}

bool InterfaceParamConvert(const tagFIND_RECORD_ACCESSCTLPWD_CONDITION* source,
                           tagFIND_RECORD_ACCESSCTLPWD_CONDITION* destination)
{
    return PackedCopy(source, destination, &tagFIND_RECORD_ACCESSCTLPWD_CONDITION::szUserID);
}

bool InterfaceParamConvert(const tagFIND_RECORD_TRAFFICFLOW_CONDITION* source,
                           tagFIND_RECORD_TRAFFICFLOW_CONDITION* destination)
{
    using C = tagFIND_RECORD_TRAFFICFLOW_CONDITION;
    return PackedCopy(source, destination, &C::abChannel, &C::nChannel, &C::abLane, &C::nLane, &C::bStartTime,
                      &C::stuStartTime, &C::bEndTime, &C::stuEndTime, &C::bStatisticsTime);
}

bool InterfaceParamConvert(const tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION* source,
                           tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION* destination)
{
    using C = tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION;
    return PackedCopy(source, destination, &C::bCallTypeEnable, &C::nCallTypeNum, &C::emCallType,
                      &C::bEndStateEnable, &C::nEndStateNum, &C::emEndState);
}

bool InterfaceParamConvert(const tagFIND_RECORD_REGISTER_USER_STATE_CONDITION* source,
                           tagFIND_RECORD_REGISTER_USER_STATE_CONDITION* destination)
{
    using C = tagFIND_RECORD_REGISTER_USER_STATE_CONDITION;
    return PackedCopy(source, destination, &C::bUserIDEnable, &C::szUserID, &C::bOnlineEnable, &C::nOnline,
                      &C::bVideoTalkStateEnable, &C::emVideoTalkState);
}

bool InterfaceParamConvert(const tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION* source,
                           tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION* destination)
{
    using C = tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION;
    return PackedCopy(source, destination, &C::bVTShortNumberEnable, &C::szVTShortNumber);
}

bool InterfaceParamConvert(const tagFIND_RECORD_COMMODITY_NOTICE_CONDITION* source,
                           tagFIND_RECORD_COMMODITY_NOTICE_CONDITION* destination)
{
    using C = tagFIND_RECORD_COMMODITY_NOTICE_CONDITION;
    return PackedCopy(source, destination, &C::bIDEnable, &C::szID);
}

bool InterfaceParamConvert(const tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION* source,
                           tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION* destination)
{
    using C = tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION;
    return PackedCopy(source, destination, &C::bIDEnable, &C::szID);
}

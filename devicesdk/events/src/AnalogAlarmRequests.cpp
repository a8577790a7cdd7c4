#include "events/AnalogAlarmRequests.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/NameTables.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/PackedCopy.h"
#include "rpc/Request.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/PersonReaders.h"
#include "CheckedJson.h"
#include "rpc/FixedText.h"

using DuzADE::Json::Value;

namespace {
const char* const kStatuses[] = {"normal", "invalid", "upper1", "upper2", "upper3",
                                 "upper4", "lower1",  "lower2", "lower3", "lower4"};
const char* const s_strTemperatureUnit[] = {"", "Centigrade", "Fahrenheit"};

bool analogResultTrue(const Value& root)
{
    const Value& result = root["result"];
    return !result.isNull() && jsonread::truthy(result);
}

int status(const Value& value)
{
    const std::string word = CheckedJson::TextOr(value).substr(0, 63);
    for (size_t i = 0; i < sizeof kStatuses / sizeof kStatuses[0]; ++i)
        if (strcasecmp(word.c_str(), kStatuses[i]) == 0) return static_cast<int>(i);
    return -1;
}

int unit(const Value& value)
{
    const std::string word = CheckedJson::StringOrBoolText(value);
    for (int i = 1; i < 3; ++i)
        if (word == s_strTemperatureUnit[i]) return i;
    return 0;
}

// A new terminated copy of the text for the caller to free, or null.
char* newText(const std::string& text)
{
    char* out = new (std::nothrow) char[text.size() + 1];
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// The whole request text of the subscription's attach or detach ("object"
// written even when 0), new for the caller to free; null leaves `len`.
char* subscriptionText(const char* method, unsigned int id, unsigned int object, unsigned int session,
                       const Value& params, int& len)
{
    Value root;
    root["id"] = id;
    root["object"] = object;
    root["method"] = method;
    root["params"] = params;
    root["session"] = session;
    const std::string out = DuzADE::Json::WriteFastText(root);
    char* copy = newText(out);
    if (copy) len = static_cast<int>(out.size());
    return copy;
}

void freshReading(tagNET_ANALOGALARM_SENSE_INFO& reading)
{
    memset(&reading, 0, sizeof reading);
    reading.dwSize = sizeof reading;
}

} // namespace

bool CReqAnalogAlarmGetSensorList::OnDeserialize(const Value& root)
{
    const Value& list = root["params"]["sensorList"];
    if (!analogResultTrue(root) || !list.isArray()) return false;
    m_stuList.nSupportSensorNum = static_cast<int>(std::min(list.size(), 128u));
    for (int i = 0; i < m_stuList.nSupportSensorNum; ++i)
        readWordText(m_stuList.szSensorList[i], list[static_cast<Value::ArrayIndex>(i)]);
    return true;
}

bool CReqAnalogAlarmGetSensorList::InterfaceParamConvert(const tagNET_SENSOR_LIST* src, tagNET_SENSOR_LIST* dst)
{
    return PackedCopy(src, dst, &tagNET_SENSOR_LIST::nSupportSensorNum, &tagNET_SENSOR_LIST::szSensorList);
}

bool CReqAnalogAlarmInChannels::OnSerialize(Value& root)
{
    root["params"]["videoChannel"] = m_nVideoChannel;
    return true;
}

bool CReqAnalogAlarmInChannels::OnDeserialize(const Value& root)
{
    const Value& channels = root["params"]["channels"];
    if (!analogResultTrue(root) || !channels.isArray()) return false;
    if (!m_pFound) return true;
    for (Value::ArrayIndex i = 0; i < channels.size(); ++i) {
        const Value& element = channels[i];
        tagNET_ANALOGALARM_CHANNELS_INFO info{};
        info.dwSize = sizeof info;
        info.nSlot = CheckedJson::IntOr(element["Slot"]);
        info.nLevel1 = CheckedJson::Has(element, "Level1") ? CheckedJson::IntOr(element["Level1"]) : -1;
        info.nLevel2 = CheckedJson::Has(element, "Level2") ? CheckedJson::IntOr(element["Level2"]) : -1;
        readWordText(info.szName, element["Name"]);
        readWordText(info.szSenseMethod, element["SenseMethod"]);
        info.bIsNull = static_cast<uint8_t>(CheckedJson::IntOr(element["IsNull"]));
        m_pFound->push_back(info);
    }
    return true;
}

void CReqGetAnalogAlarmData::ParseAnalogAlarmData(const Value& value, tagNET_ANALOGALARM_SENSE_INFO& reading)
{
    if (CheckedJson::Has(value, "index")) reading.nChannelID = CheckedJson::IntOr(value["index"]);
    if (CheckedJson::Has(value, "type")) StrToSenseType(CheckedJson::StringOrBoolText(value["type"]).c_str(), reading.emSensorType);
    if (CheckedJson::Has(value, "value")) reading.fValue = CheckedJson::FloatOr(value["value"]);
    if (CheckedJson::Has(value, "time")) {
        const NET_TIME_EX at = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(value["time"])));
        reading.stuCollectTime = {at.dwYear, at.dwMonth, at.dwDay, at.dwHour, at.dwMinute, at.dwSecond};
    }
    reading.emStatus = status(value["status"]);
    if (CheckedJson::Has(value, "GPS")) ParseGPSStatusInfo(value["GPS"], &reading.stuGPS);
    reading.emUnit = unit(value["unit"]);
}

bool CReqGetAnalogAlarmData::OnSerialize(Value& root)
{
    root["params"]["index"].append(m_pRecord->nChannel);
    return true;
}

bool CReqGetAnalogAlarmData::OnDeserialize(const Value& root)
{
    if (!analogResultTrue(root)) return false;
    const Value& info = root["params"]["info"];
    tagNET_ANALOGALARM_SENSE_INFO& reading = m_pRecord->stuInfo;
    if (info.isArray() && !info.empty()) ParseAnalogAlarmData(info[0u], reading);
    else if (info.isObject()) ParseAnalogAlarmData(info, reading);
    return true;
}

void CReqAnalogAlarmAttach::SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_ANALOGALARM_DATA& in,
                                           long loginHandle, long attachHandle)
{
    m_nSession = static_cast<unsigned int>(header.nSessionId);
    m_nRequestId = static_cast<unsigned int>(header.nRequestId);
    m_nObject = header.nObjectId;
    m_nChannel = in.nChannel;
    m_cbNotify = in.cbNotify;
    m_dwUser = in.dwUser;
    m_lLoginID = loginHandle;
    m_lAttachHandle = attachHandle;
}

char* CReqAnalogAlarmAttach::Serialize(int& len)
{
    Value params;
    params["index"].append(m_nChannel);
    params["proc"] = m_nSession ^ m_nRequestId;
    return subscriptionText("AnalogAlarm.attach", m_nRequestId, m_nObject, m_nSession, params, len);
}

int CReqAnalogAlarmAttach::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    Value root;
    // The text ends at its terminator; a positive length bounds it as well.
    if (!text || !DuzADE::Json::ReadText(text, len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text), root) ||
        !root.isObject())
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::Has(root, "result")) {
        m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
        return m_nRespondType == 1 ? 0 : (m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY));
    }
    if (CheckedJson::StringOrBoolText(root["method"]) != "client.notifyAnalogAlarm")
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& params = root["params"];
    const Value& content = params["content"];
    const size_t count = content.isArray() ? content.size() : 0;
    std::vector<tagNET_ANALOGALARM_SENSE_INFO> readings(count);
    const int channel = CheckedJson::IntOr(params["channel"]);
    for (size_t i = 0; i < count; ++i) {
        freshReading(readings[i]);
        readings[i].nChannel = channel;
        CReqGetAnalogAlarmData::ParseAnalogAlarmData(content[static_cast<Value::ArrayIndex>(i)], readings[i]);
    }
    if (m_cbNotify) {
        m_nRespondType = 2;
        m_cbNotify(m_lLoginID, m_lAttachHandle, readings.empty() ? nullptr : readings.data(),
                   static_cast<int>(count * sizeof(tagNET_ANALOGALARM_SENSE_INFO)), m_dwUser);
    }
    return 0;
}

int CReqAnalogAlarmAttach::ConvertString2Time(const char* text, int len, NET_TIME* out)
{
    if (!out) return -1;
    NET_TIME_EX full{};
    const int result = CRequest::ConvertString2Time(text, len, &full);
    if (result == 0) *out = {full.dwYear, full.dwMonth, full.dwDay, full.dwHour, full.dwMinute, full.dwSecond};
    return result;
}

void CReqAnalogAlarmDetach::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, unsigned int proc)
{
    m_nSession = session;
    m_nRequestId = id;
    m_nObject = object;
    m_nProc = proc;
}

char* CReqAnalogAlarmDetach::Serialize(int& len)
{
    Value params;
    params["proc"] = static_cast<int>(m_nProc);
    return subscriptionText("AnalogAlarm.detach", m_nRequestId, m_nObject, m_nSession, params, len);
}

int CReqAnalogAlarmDetach::Deserialize(const char* text, int len)
{
    Value root;
    if (!text || !DuzADE::Json::ReadText(text, len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text), root))
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::Has(root, "result")) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    return m_nLastError = m_nRespondType == 1 ? 0 : static_cast<int>(ParseErrorCode(root));
}

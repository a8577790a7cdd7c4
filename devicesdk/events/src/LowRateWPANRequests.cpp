#include "events/LowRateWPANRequests.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"
#include "rpc/FixedText.h"

using DuzADE::Json::Value;

namespace {

const char* const kDeviceTypes[] = {"", "KeyBoard", "Defence", "RemoteControl", "Magnetomer",
                                    "AlarmBell", "Switcher", "SmartLock"};
const char* const kWpanModes[] = {"", "Normal", "Polling"};
const char* const kWpanSenseMethods[] = {"", "DoorMagnetism", "GasSensor", "CurtainSensor", "MobileSensor",
                                     "PassiveInfrared", "UrgencyButton", "SmokingSensor"};

template <size_t N>
int lookup(const char* const (&table)[N], const Value& value)
{
    const std::string word = CheckedJson::StringOrBoolText(value);
    if (word.empty()) return 0;
    for (size_t i = 1; i < N; ++i)
        if (word == table[i]) return static_cast<int>(i);
    return 0;
}

} // namespace

void ParseCodeIDInfo(const Value& element, tagNET_CODEID_INFO& info)
{
    memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    if (CheckedJson::Has(element, "IDH") && CheckedJson::Has(element, "ID"))
        info.nWirelessId = (static_cast<uint64_t>(CheckedJson::UIntOr(element["IDH"])) << 32) |
                           CheckedJson::UIntOr(element["ID"]);
    info.emType = lookup(kDeviceTypes, element["Type"]);
    readWordText(info.szUser, element["User"]);
    info.bEnable = jsonread::truthy(element["Enable"]) ? 1 : 0;
    readWordText(info.szName, element["Name"]);
    info.nChannelID = CheckedJson::IntOr(element["Channel"]);
    info.emMode = lookup(kWpanModes, element["Mode"]);
    info.emSenseMethod = lookup(kWpanSenseMethods, element["SenseMethod"]);
    readWordText(info.szSN, element["SN"]);
}

bool CReqLowRateWPANAttach::OnSerialize(Value& root)
{
    root["params"]["proc"] = m_nSession;
    return true;
}

bool CReqLowRateWPANAttach::OnDeserialize(const Value& root)
{
    const Value& result = root["result"];
    if (CheckedJson::Has(root, "method") || !result.isBool() || !CheckedJson::BoolOr(result)) return false;
    if (m_pSID) *m_pSID = CheckedJson::UIntOr(root["params"]["SID"]);
    return true;
}

bool CReqLowRateWPANDetach::OnSerialize(Value& root)
{
    root["params"]["proc"] = m_nSession;
    root["params"]["SID"] = m_nSID;
    return true;
}

CReqLowRateWPANNotify::CReqLowRateWPANNotify(tagNET_CODEID_INFO* info, int* errorType)
    : IREQ("client.notifyLowRateWPAN"), m_pInfo(info), m_pErrorType(errorType)
{
    if (m_pErrorType) *m_pErrorType = 2;
}

bool CReqLowRateWPANNotify::OnDeserialize(const Value& root)
{
    if (CheckedJson::StringOrBoolText(root["method"]) != "client.notifyLowRateWPAN") return false;
    const Value& params = root["params"];
    if (CheckedJson::Has(params, "error")) {
        const std::string error = CheckedJson::StringOrBoolText(params["error"]);
        if (error == "Other") return true;
        if (error == "Existed") {
            if (m_pErrorType) *m_pErrorType = 1;
            return true;
        }
    }
    if (!m_pInfo) return true;
    memset(m_pInfo, 0, sizeof *m_pInfo);
    m_pInfo->dwSize = sizeof *m_pInfo;
    const Value& list = params["info"];
    if (!list.isArray() || list.empty()) return true;
    ParseCodeIDInfo(list[0u], *m_pInfo);
    if (m_pErrorType) *m_pErrorType = 0;
    return true;
}

bool CReqLowRateWPANCodeIDNum::OnDeserialize(const Value& root)
{
    if (m_pTotal && jsonread::truthy(root["result"])) *m_pTotal = CheckedJson::IntOr(root["params"]["totalNum"]);
    return true;
}

bool CReqLowRateWPANCodeIDList::OnSerialize(Value& root)
{
    root["params"]["startIndex"] = m_nStart;
    root["params"]["num"] = m_nNum;
    return true;
}

bool CReqLowRateWPANCodeIDList::OnDeserialize(const Value& root)
{
    const Value& list = root["params"]["info"];
    if (list.isArray()) m_nTotal = static_cast<int>(list.size());
    if (!m_pFound) return true;
    m_pFound->clear();
    if (!jsonread::truthy(root["result"]) || !list.isArray() || m_nNum <= 0) return true;
    const Value::ArrayIndex count = std::min(static_cast<Value::ArrayIndex>(m_nNum), list.size());
    m_pFound->resize(count);
    for (Value::ArrayIndex i = 0; i < count; ++i) ParseCodeIDInfo(list[i], (*m_pFound)[i]);
    return true;
}

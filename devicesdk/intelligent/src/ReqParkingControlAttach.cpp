#include "intelligent/ReqParkingControlAttach.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "PushDelivery.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

int CParkingControlAttachBase::Deserialize(const char* text, int len)
{
    // A refused attach reports nothing usable: its opener's wait runs out.
    Value root;
    const int answer = readAttachMessage(text, len, m_notice, root);
    if (answer == 0 && root["params"].isObject() && CheckedJson::Has(root["params"], "SID"))
        m_nSID = CheckedJson::UIntOr(root["params"]["SID"]);
    if (answer != kPush) return answer;
    PushDelivery delivering(this);
    onNotice(root["params"]);
    return 0;
}

char* CReqParkingControlAttach::Serialize(int& len)
{
    // The channel's own detach repeats this number, never a code address.
    Value params;
    params["proc"] = m_nProc;
    return writeEnvelope(m_method, &params, true, len);
}

void CReqParkingControlAttach::onNotice(const Value& params)
{
    if (!m_in.cbCallBack) return;
    tagNET_CAR_PASS_ITEM record{};
    ParseCarPassItem(params.isObject() ? params["item"] : Value(), record);
    m_nRespondType = 2;
    m_in.cbCallBack(m_lLogin, m_lAttach, &record, static_cast<int>(sizeof record), m_in.dwUser);
}

void CReqParkingControlAttach::InterfaceParamConvert(const tagNET_IN_PARKING_CONTROL_PARAM* from,
                                                     tagNET_IN_PARKING_CONTROL_PARAM* to)
{
    using P = tagNET_IN_PARKING_CONTROL_PARAM;
    PackedCopy(from, to, &P::cbCallBack, &P::dwUser);
}

char* CReqParkInfoAttach::Serialize(int& len)
{
    static const char* const kDetectors[] = {"Sonic", "Camera"};
    Value params;
    params["proc"] = m_nProc;
    const int types = std::max(0, std::min(m_in.stuFilter.nNum, 2));
    for (int i = 0; i < types; ++i) {
        const int type = m_in.stuFilter.emType[i];
        params["filter"]["detectorType"].append(type == 0 || type == 1 ? kDetectors[type] : "All");
    }
    return writeEnvelope(m_method, &params, true, len);
}

void CReqParkInfoAttach::onNotice(const Value& params)
{
    if (!m_in.cbCallBack || !params.isObject() || !params["info"].isArray()) return;
    const Value& info = params["info"];
    const int count = static_cast<int>(info.size());
    if (count <= 0) return;
    std::unique_ptr<tagNET_PARK_INFO_ITEM[]> entries(new (std::nothrow) tagNET_PARK_INFO_ITEM[count]());
    if (!entries) {
        m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
        return;
    }
    for (int i = 0; i < count; ++i) {
        tagNET_PARK_INFO_ITEM& entry = entries[i];
        entry.dwSize = sizeof entry;
        const Value& item = info[i];
        if (!item.isObject()) continue;
        GetJsonString(item["ParkNo"], entry.szParkNo, sizeof entry.szParkNo, true);
        const std::string state = CheckedJson::StringOrBoolText(item["State"]);
        entry.emState = state == "Park" ? 1 : state == "NoPark" ? 2 : 0;
        entry.nScreenIndex = CheckedJson::UIntOr(item["ScreenIndex"]);
        entry.nFreeParkNum = CheckedJson::UIntOr(item["FreeParkNum"]);
    }
    m_nRespondType = 2;
    m_in.cbCallBack(m_lLogin, m_lAttach, entries.get(), count * static_cast<int>(sizeof(tagNET_PARK_INFO_ITEM)),
                    m_in.dwUser);
}

void CReqParkInfoAttach::InterfaceParamConvert(const tagNET_IN_PARK_INFO_PARAM* from, tagNET_IN_PARK_INFO_PARAM* to)
{
    if (!from || !to || from->dwSize < 8 || to->dwSize < 8) return;
    // The fields behind the filter lie behind each side's own filter size.
    using F = tagNET_PARK_INFO_FILTER;
    const uint32_t fromFilter = from->stuFilter.dwSize ? from->stuFilter.dwSize : sizeof(F);
    const uint32_t toFilter = to->stuFilter.dwSize ? to->stuFilter.dwSize : sizeof(F);
    if (from->dwSize >= 4 + fromFilter && to->dwSize >= 4 + toFilter)
        PackedCopy(&from->stuFilter, &to->stuFilter, &F::nNum, &F::emType);
    // Pointers and 64-bit values sit at 8-byte places.
    auto align = [](size_t offset) { return (offset + 7) & ~static_cast<size_t>(7); };
    const size_t fromCallback = align(4 + fromFilter), toCallback = align(4 + toFilter);
    if (from->dwSize >= fromCallback + 8 && to->dwSize >= toCallback + 8)
        memcpy(reinterpret_cast<char*>(to) + toCallback, reinterpret_cast<const char*>(from) + fromCallback, 8);
    if (from->dwSize >= fromCallback + 16 && to->dwSize >= toCallback + 16)
        memcpy(reinterpret_cast<char*>(to) + toCallback + 8, reinterpret_cast<const char*>(from) + fromCallback + 8, 8);
}

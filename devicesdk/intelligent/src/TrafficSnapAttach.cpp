// The parking-space, lane-state and car-pass attaches: the attach request,
// its reply, and every later push handed to the subscriber on the
// receive thread.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "PushDelivery.h"
#include "intelligent/ReqTrafficSnap.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

int sizeClass(const std::string& text)
{
    if (strcasecmp(text.c_str(), "Small") == 0) return 1;
    if (strcasecmp(text.c_str(), "Big") == 0) return 2;
    return 0;
}

int action(const std::string& text)
{
    if (strcasecmp(text.c_str(), "Enter") == 0) return 1;
    if (strcasecmp(text.c_str(), "Leave") == 0) return 2;
    return 0;
}

} // namespace

thread_local const void* PushDelivery::t_current = nullptr;

int CTrafficSnapAttach::Deserialize(const char* text, int len)
{
    Value root;
    const int answer = readAttachMessage(text, len, m_notice, root);
    if (answer != kPush) return answer;
    PushDelivery delivering(this);
    return onNotice(root, text, len);
}

char* CAttachParkingSpaceData::Serialize(int& len)
{
    Value params;
    if (m_bHasIn) {
        params["pictureId"] = m_in.nPictureId;
        params["proc"] = Value();
    }
    return writeEnvelope(m_method, m_bHasIn ? &params : nullptr, true, len);
}

int CAttachParkingSpaceData::onNotice(const Value& root, const char* text, int len)
{
    tagNET_PARKINGSPACE_DATA data{};
    data.dwSize = sizeof data;
    // The binary part lies behind the JSON text; its length is the device's
    // word, so only bytes inside the message are handed on.
    const int json = m_nJsonLength > 0 && m_nJsonLength <= len ? m_nJsonLength : len;
    const uint32_t inside = static_cast<uint32_t>(len - json);
    const Value& params = root["params"];
    const uint32_t stated = params.isObject() ? CheckedJson::UIntOr(params["length"]) : 0;
    data.nDataLength = std::min(stated, inside);
    data.pData = data.nDataLength ? reinterpret_cast<unsigned char*>(const_cast<char*>(text) + json) : nullptr;
    if (!m_callback) return m_nLastError;
    m_nRespondType = 2;
    m_callback(m_lAttachHandle, &data, const_cast<char*>(text), len, m_user);
    return m_nLastError;
}

void CAttachParkingSpaceData::InterfaceParamConvert(const tagNET_IN_ATTACH_PARKINGSPACE* from,
                                                    tagNET_IN_ATTACH_PARKINGSPACE* to)
{
    using I = tagNET_IN_ATTACH_PARKINGSPACE;
    PackedCopy(from, to, &I::nWaitTime, &I::nChannel, &I::nPictureId, &I::cbCallBack, &I::dwUser);
}

void CAttachParkingSpaceData::InterfaceParamConvert(const tagNET_IN_DETACH_PARKINGSPACE* from,
                                                    tagNET_IN_DETACH_PARKINGSPACE* to)
{
    using I = tagNET_IN_DETACH_PARKINGSPACE;
    PackedCopy(from, to, &I::nReserved, &I::lAttachHandle);
}

char* CAttachLanesState::Serialize(int& len)
{
    Value params;
    if (m_bHasIn) {
        params["condition"]["LaneNumber"] = m_in.nLaneNumber;
        params["proc"] = Value();
    }
    return writeEnvelope(m_method, m_bHasIn ? &params : nullptr, true, len);
}

int CAttachLanesState::onNotice(const Value& root, const char*, int)
{
    if (!m_callback) return m_nLastError;
    m_nRespondType = 2;
    const Value& params = root["params"];
    if (!CheckedJson::Has(params, "state")) return m_nLastError;
    tagNET_OUT_GET_LANES_STATE state{};
    PrepareLanesState(state);
    CReqTrafficSnapQueryLaneInfo::ParseJson2LaneState(params["state"], &state);
    m_callback(m_lAttachHandle, &state, m_user, 0);
    return m_nLastError;
}

void CAttachLanesState::InterfaceParamConvert(const tagNET_IN_ATTACH_LANES_STATE* from,
                                              tagNET_IN_ATTACH_LANES_STATE* to)
{
    using I = tagNET_IN_ATTACH_LANES_STATE;
    PackedCopy(from, to, &I::nChannel, &I::nLaneNumber, &I::cbLanesState, &I::dwUser);
}

char* CAttachCarPassInfo::Serialize(int& len)
{
    Value params;
    if (m_bHasIn) {
        params["condition"] = Value();
        params["proc"] = m_nSession;
    }
    return writeEnvelope(m_method, m_bHasIn ? &params : nullptr, true, len);
}

int CAttachCarPassInfo::onNotice(const Value& root, const char*, int)
{
    if (!m_callback) return m_nLastError;
    m_nRespondType = 2;
    const Value& params = root["params"];
    if (!CheckedJson::Has(params, "info") || !params["info"].isArray()) return m_nLastError;
    const Value& info = params["info"];
    const int count = static_cast<int>(info.size());
    std::unique_ptr<tagNET_CAR_PASS_INFO[]> cars(new (std::nothrow) tagNET_CAR_PASS_INFO[count > 0 ? count : 1]());
    if (!cars) return m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    for (int i = 0; i < count; ++i) {
        cars[i].dwSize = sizeof cars[i];
        ParseJson2CarPassInfo(info[i], cars[i]);
    }
    m_callback(m_lAttachHandle, cars.get(), count, m_user);
    return m_nLastError;
}

void CAttachCarPassInfo::ParseJson2CarPassInfo(const Value& node, tagNET_CAR_PASS_INFO& info)
{
    if (!node.isObject()) return;
    const struct {
        const char* name;
        int tagNET_CAR_PASS_INFO::*field;
    } kNumbers[] = {{"ID", &tagNET_CAR_PASS_INFO::nId},
                    {"LaneNumber", &tagNET_CAR_PASS_INFO::nLaneNumber},
                    {"RoadwayNumber", &tagNET_CAR_PASS_INFO::nRoadwayNumber},
                    {"Speed", &tagNET_CAR_PASS_INFO::nSpeed}};
    for (const auto& row : kNumbers)
        CheckedJson::ToWhole(node[row.name], info.*row.field);
    if (node["Size"].isString()) info.emSize = sizeClass(CheckedJson::TextOr(node["Size"]));
    if (node["Action"].isString()) info.emAction = action(CheckedJson::TextOr(node["Action"]));
    if (node["Time"].isString()) JsonTimeEx::parse(node["Time"], info.stuPassTime);
}

void CAttachCarPassInfo::InterfaceParamConvert(const tagNET_IN_ATTACH_CAR_PASS_INFO* from,
                                               tagNET_IN_ATTACH_CAR_PASS_INFO* to)
{
    using I = tagNET_IN_ATTACH_CAR_PASS_INFO;
    PackedCopy(from, to, &I::nChannel, &I::cbCarPassInfo, &I::dwUser);
}

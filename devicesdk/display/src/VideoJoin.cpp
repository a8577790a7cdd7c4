#include "display/VideoJoin.h"

#include <algorithm>
#include <memory>

#include "DisplayJson.h"
#include "display/ServiceObjectCall.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {
const char* const kJoinStatus[] = {"", "NotStart", "Doing", "Finish"};
const char* const kJoinModes[] = {"", "Auto", "Manual"};
const int kManual = 2;

const VersionedMember kStatusMembers[] = {VERSIONED_MEMBER(tagNET_OUT_VIDEOJOIN_GET_STATUS, emJoinStatus, false)};
const VersionedMember kGroupMembers[] = {
    VERSIONED_MEMBER(tagNET_VIDEOJOIN_POINT_GROUP, nPairNum, false),
    VERSIONED_MEMBER(tagNET_VIDEOJOIN_POINT_GROUP, stuPointPairs, false),
    VERSIONED_MEMBER(tagNET_VIDEOJOIN_POINT_GROUP, nChannelIDs, false),
};

// Mode, count and the 32 groups (each side at its first group's stride,
// only when both hold all 32).
template <class T>
void copyCalibration(const T* from, T* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    static const VersionedMember head[] = {VERSIONED_MEMBER(T, emMode, false), VERSIONED_MEMBER(T, nGroupNum, false)};
    copyVersioned(from, to, head);
    const size_t at = offsetof(T, stuGroups);
    if (from->dwSize < at + 4 || to->dwSize < at + 4) return;
    const uint32_t fromStride = from->stuGroups[0].dwSize, toStride = to->stuGroups[0].dwSize;
    if (fromStride < 4 || toStride < 4 || from->dwSize < at + kJoinGroups * fromStride ||
        to->dwSize < at + kJoinGroups * toStride)
        return;
    for (int g = 0; g < kJoinGroups; ++g)
        CReqVideoJoinServerGetCalibratePoints::InterfaceParamConvert(display::strided(&from->stuGroups[0], g),
                                                                     display::strided(&to->stuGroups[0], g));
}

void readGroup(const Value& set, tagNET_VIDEOJOIN_POINT_GROUP& group)
{
    group.dwSize = sizeof group;
    const Value& channels = set["channelID"];
    if (channels.isArray() && channels.size() == 2) {
        group.nChannelIDs[0] = CheckedJson::IntOr(channels.subscript(0));
        group.nChannelIDs[1] = CheckedJson::IntOr(channels.subscript(1));
    }
    const Value& pairs = set["pointPair"];
    if (!pairs.isArray() || pairs.empty()) return;
    group.nPairNum = std::min(static_cast<int>(pairs.size()), kJoinPairs);
    for (int i = 0; i < group.nPairNum; ++i) {
        const Value& pair = pairs.subscript(i);
        if (!pair.isArray() || pair.size() != 2) continue;
        GetJsonPoint(pair.subscript(0), group.stuPointPairs[i][0]);
        GetJsonPoint(pair.subscript(1), group.stuPointPairs[i][1]);
    }
}

template <class T>
T* sizedInput(void* in)
{
    auto* record = static_cast<T*>(in);
    return record && record->dwSize ? record : nullptr;
}

} // namespace

int CReqVideoJoinServerGetJoinStatus::ConvertJoinStatus(const std::string& status)
{
    return std::max(0, nametable::find(kJoinStatus, status));
}

bool CReqVideoJoinServerGetJoinStatus::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_stuOut.dwSize = sizeof m_stuOut;
    m_stuOut.emJoinStatus = ConvertJoinStatus(CheckedJson::StringOrBoolText(root["params"]["JoinStatus"]));
    return true;
}

void CReqVideoJoinServerGetJoinStatus::InterfaceParamConvert(const tagNET_OUT_VIDEOJOIN_GET_STATUS* from,
                                                             tagNET_OUT_VIDEOJOIN_GET_STATUS* to)
{
    copyVersioned(from, to, kStatusMembers);
}

CReqVideoJoinServerGetCalibratePoints::CReqVideoJoinServerGetCalibratePoints()
    : IREQ("VideoJoinServer.getCalibratePoints")
{
    memset(&m_stuOut, 0, sizeof m_stuOut);
}

int CReqVideoJoinServerGetCalibratePoints::ConvertJoinMode(const std::string& mode)
{
    return std::max(0, nametable::find(kJoinModes, mode));
}

std::string CReqVideoJoinServerGetCalibratePoints::ConvertJoinMode(tagNET_VIDEOJOIN_MODE mode)
{
    return nametable::at(kJoinModes, mode);
}

bool CReqVideoJoinServerGetCalibratePoints::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    memset(&m_stuOut, 0, sizeof m_stuOut);
    m_stuOut.dwSize = sizeof m_stuOut;
    const Value& params = root["params"];
    if (params.isNull()) return true;
    m_stuOut.emMode = ConvertJoinMode(CheckedJson::StringOrBoolText(params["mode"]));
    const Value& groups = params["pointGroups"];
    if (!groups.isArray()) return true;
    m_stuOut.nGroupNum = std::min(static_cast<int>(groups.size()), kJoinGroups);
    for (int g = 0; g < m_stuOut.nGroupNum; ++g) readGroup(groups.subscript(g)["pointSet"], m_stuOut.stuGroups[g]);
    return true;
}

void CReqVideoJoinServerGetCalibratePoints::InterfaceParamConvert(const tagNET_VIDEOJOIN_POINT_GROUP* from,
                                                                  tagNET_VIDEOJOIN_POINT_GROUP* to)
{
    copyVersioned(from, to, kGroupMembers);
}

void CReqVideoJoinServerGetCalibratePoints::InterfaceParamConvert(const tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS* from,
                                                                  tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS* to)
{
    copyCalibration(from, to);
}

CReqVideoJoinServerCalibrate::CReqVideoJoinServerCalibrate() : IREQ("VideoJoinServer.calibrate")
{
    memset(&m_stuIn, 0, sizeof m_stuIn);
    m_stuIn.dwSize = sizeof m_stuIn;
}

void CReqVideoJoinServerCalibrate::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_VIDEOJOIN_CALIBRATE& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqVideoJoinServerCalibrate::OnSerialize(Value& root)
{
    Value& params = root["params"];
    const auto mode = static_cast<tagNET_VIDEOJOIN_MODE>(m_stuIn.emMode);
    params["mode"] = CReqVideoJoinServerGetCalibratePoints::ConvertJoinMode(mode);
    if (m_stuIn.emMode != kManual || m_stuIn.nGroupNum == 0) return true;
    // The counts are the caller's: never past the arrays they count.
    const int groups = std::max(0, std::min(m_stuIn.nGroupNum, kJoinGroups));
    for (int g = 0; g < groups; ++g) {
        const tagNET_VIDEOJOIN_POINT_GROUP& group = m_stuIn.stuGroups[g];
        Value& set = params["pointGroups"].subscript(g)["pointSet"];
        set["channelID"].subscript(0) = group.nChannelIDs[0];
        set["channelID"].subscript(1) = group.nChannelIDs[1];
        const int pairs = std::max(0, std::min(group.nPairNum, kJoinPairs));
        for (int i = 0; i < pairs; ++i) {
            Value& pair = set["pointPair"].subscript(i);
            SetJsonPoint(pair.subscript(0), group.stuPointPairs[i][0]);
            SetJsonPoint(pair.subscript(1), group.stuPointPairs[i][1]);
        }
    }
    return true;
}

void CReqVideoJoinServerCalibrate::InterfaceParamConvert(const tagNET_IN_VIDEOJOIN_CALIBRATE* from,
                                                         tagNET_IN_VIDEOJOIN_CALIBRATE* to)
{
    copyCalibration(from, to);
}

int OperateVideoJoin(CManager& manager, long login, int type, void* in, void* out, int waitTime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqVideoJoinServerInstance instance;
    CReqVideoJoinServerDestroy destroy;
    switch (type) {
    case 0: {
        auto* caller = sizedInput<tagNET_OUT_VIDEOJOIN_GET_STATUS>(out);
        if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        CReqVideoJoinServerGetJoinStatus request;
        const int result = CallOnServiceObject(manager, login, instance, destroy, request, waitTime);
        if (result >= 0) CReqVideoJoinServerGetJoinStatus::InterfaceParamConvert(&request.GetResult(), caller);
        return result;
    }
    case 1: {
        auto* caller = sizedInput<tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS>(out);
        if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        CReqVideoJoinServerGetCalibratePoints request;
        const int result = CallOnServiceObject(manager, login, instance, destroy, request, waitTime);
        if (result >= 0) CReqVideoJoinServerGetCalibratePoints::InterfaceParamConvert(&request.GetResult(), caller);
        return result;
    }
    case 2: {
        auto* caller = sizedInput<tagNET_IN_VIDEOJOIN_CALIBRATE>(in);
        if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        auto input = std::make_unique<tagNET_IN_VIDEOJOIN_CALIBRATE>();
        memset(input.get(), 0, sizeof *input);
        input->dwSize = sizeof *input;
        for (auto& group : input->stuGroups) group.dwSize = sizeof group;
        CReqVideoJoinServerCalibrate::InterfaceParamConvert(caller, input.get());
        CReqVideoJoinServerCalibrate request;
        request.SetRequestInfo({}, *input);
        return CallOnServiceObject(manager, login, instance, destroy, request, waitTime);
    }
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}

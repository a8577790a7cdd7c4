#include "status/FishEyeRequests.h"

#include <cstring>

#include "rpc/VersionedCopy.h"

#include "StatusJson.h"
#include "VideoInCapsReading.h"
#include "CheckedJson.h"

using namespace vicaps;

CReqDevVideoIngetFishEyeWinInfo::CReqDevVideoIngetFishEyeWinInfo() : IREQ("devVideoInput.getFishEyeWinInfo")
{
    m_stuIn.dwSize = sizeof m_stuIn;
    m_stuOut.dwSize = sizeof m_stuOut;
    for (tagNET_FISHEYE_WINDOW_INFO& window : m_stuOut.stuWindows) window.dwSize = sizeof window;
}

bool CReqDevVideoIngetFishEyeWinInfo::OnSerialize(DuzADE::Json::Value& root)
{
    const int count = m_stuIn.nWindowNum < 8 ? m_stuIn.nWindowNum : 8;
    for (int i = 0; i < count; ++i) root["params"]["winIdSet"].subscript(i) = m_stuIn.anWindowID[i];
    return true;
}

bool CReqDevVideoIngetFishEyeWinInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!statusjson::resultTrue(root)) return false;
    const Value& windows = CheckedJson::Member(CheckedJson::Member(root, "params"), "winInfo");
    if (!present(windows)) return true;
    m_stuOut.nWindowNum = listCount(windows, 8);
    for (int i = 0; i < m_stuOut.nWindowNum; ++i) {
        tagNET_FISHEYE_WINDOW_INFO& window = m_stuOut.stuWindows[i];
        number(CheckedJson::Member(windows[i], "winID"), window.nWindowID);
        number(CheckedJson::Member(windows[i], "focusX"), window.nFocusX);
        number(CheckedJson::Member(windows[i], "focusY"), window.nFocusY);
        number(CheckedJson::Member(windows[i], "hAngle"), window.nHorizontalAngle);
        number(CheckedJson::Member(windows[i], "vAngle"), window.nVerticalAngle);
    }
    return true;
}

void CReqDevVideoInFishEyeEptz::PacketEptzCmd(uint32_t command, DuzADE::Json::Value& params)
{
    if (command >= 1 && command <= 11) params["cmd"] = kFishEyeEPtzCommands[command];
}

bool CReqDevVideoInFishEyeEptz::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_stuEptz.dwCommand == 0) return true;
    DuzADE::Json::Value& params = root["params"];
    params["winID"] = m_stuEptz.dwWindowID;
    params["arg1"] = m_stuEptz.dwParam1;
    params["arg2"] = m_stuEptz.dwParam2;
    params["arg3"] = m_stuEptz.dwParam3;
    params["arg4"] = m_stuEptz.dwParam4;
    PacketEptzCmd(m_stuEptz.dwCommand, params);
    return true;
}

bool CReqDevVideoInFishEyeEptz::OnDeserialize(const DuzADE::Json::Value& root)
{
    return statusjson::resultTrue(root);
}

#define FIELD(member) VERSIONED_MEMBER(T, member, false)

bool InterfaceParamConvert(const tagPTZ_CONTROL_SET_FISHEYE_EPTZ* source, tagPTZ_CONTROL_SET_FISHEYE_EPTZ* destination)
{
    using T = tagPTZ_CONTROL_SET_FISHEYE_EPTZ;
    static const VersionedMember members[] = {FIELD(dwWindowID), FIELD(dwCommand), FIELD(dwParam1),
                                              FIELD(dwParam2),   FIELD(dwParam3),  FIELD(dwParam4)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_IN_FISHEYE_WININFO* source, tagNET_IN_FISHEYE_WININFO* destination)
{
    using T = tagNET_IN_FISHEYE_WININFO;
    static const VersionedMember members[] = {FIELD(nChannel), FIELD(nWindowNum), FIELD(anWindowID)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_FISHEYE_WINDOW_INFO* source, tagNET_FISHEYE_WINDOW_INFO* destination)
{
    using T = tagNET_FISHEYE_WINDOW_INFO;
    static const VersionedMember members[] = {FIELD(nWindowID), FIELD(nFocusX), FIELD(nFocusY),
                                              FIELD(nHorizontalAngle), FIELD(nVerticalAngle)};
    return copyVersionedChecked(source, destination, members);
}

// The windows travel only when both sides' first entries carry a size and
// both records hold eight entries of their own size; each side steps by it.
bool InterfaceParamConvert(const tagNET_OUT_FISHEYE_WININFO* source, tagNET_OUT_FISHEYE_WININFO* destination)
{
    using T = tagNET_OUT_FISHEYE_WININFO;
    static const VersionedMember members[] = {FIELD(nWindowNum)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    const size_t head = offsetof(T, stuWindows);
    if (source->dwSize < head + 4 || destination->dwSize < head + 4) return true;
    const uint32_t fromEntry = source->stuWindows[0].dwSize, toEntry = destination->stuWindows[0].dwSize;
    if (!fromEntry || !toEntry || source->dwSize < head + 8ull * fromEntry || destination->dwSize < head + 8ull * toEntry)
        return true;
    const char* from = reinterpret_cast<const char*>(source->stuWindows);
    char* to = reinterpret_cast<char*>(destination->stuWindows);
    for (int i = 0; i < 8; ++i)
        InterfaceParamConvert(reinterpret_cast<const tagNET_FISHEYE_WINDOW_INFO*>(from + i * size_t{fromEntry}),
                              reinterpret_cast<tagNET_FISHEYE_WINDOW_INFO*>(to + i * size_t{toEntry}));
    return true;
}
#undef FIELD

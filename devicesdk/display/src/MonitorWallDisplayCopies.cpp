// The version-tolerant copies of the wall screens' records.
#include <vector>

#include "NestedCopy.h"
#include "display/MonitorWallDisplay.h"

namespace {

#define M(type, member) VERSIONED_MEMBER(type, member, false)
#define T(type, member) VERSIONED_MEMBER(type, member, true)
#define SCREEN(type) M(type, nMonitorWallID), M(type, pszBlockID)

const VersionedMember kGetModeIn[] = {SCREEN(tagQX_IN_WM_GET_DISPLAY_MODE), M(tagQX_IN_WM_GET_DISPLAY_MODE, nTVID)};
const VersionedMember kGetModeOut[] = {M(tagQX_OUT_WM_GET_DISPLAY_MODE, pstuBlockModes),
                                       M(tagQX_OUT_WM_GET_DISPLAY_MODE, nBlockModeCapacity),
                                       M(tagQX_OUT_WM_GET_DISPLAY_MODE, nBlockModeCount)};
const VersionedMember kBlockMode[] = {M(tagQX_BLOCK_DISPLAY_MODE, pnModes), M(tagQX_BLOCK_DISPLAY_MODE, nModeCapacity),
                                      M(tagQX_BLOCK_DISPLAY_MODE, nModeCount)};
const VersionedMember kSetModeIn[] = {SCREEN(tagQX_IN_WM_SET_DISPLAY_MODE), M(tagQX_IN_WM_SET_DISPLAY_MODE, nTVID),
                                      M(tagQX_IN_WM_SET_DISPLAY_MODE, nDisplayMode)};
const VersionedMember kPowerIn[] = {SCREEN(tagQX_IN_WM_POWER_CTRL), M(tagQX_IN_WM_POWER_CTRL, nTVID),
                                    M(tagQX_IN_WM_POWER_CTRL, bPowerOn)};
const VersionedMember kGetScheduleIn[] = {SCREEN(tagNET_IN_WM_GET_POWER_SCHEDULE)};
const VersionedMember kGetScheduleOut[] = {M(tagNET_OUT_MW_GET_POWER_SCHEDULE, stuPowerSchedule)};
const VersionedMember kSetScheduleIn[] = {SCREEN(tagNET_IN_MW_SET_POWER_SCHEDULE),
                                          M(tagNET_IN_MW_SET_POWER_SCHEDULE, stuPowerSchedule)};
const VersionedMember kGetControlIn[] = {SCREEN(tagNET_IN_MW_GET_SCRN_CTRL_PARAM)};
const VersionedMember kSetControlIn[] = {SCREEN(tagNET_IN_MW_SET_SCRN_CTRL_PARAM)};
const VersionedMember kPortMembers[] = {T(tagNET_SCREEN_PORT_INFO, szType), T(tagNET_SCREEN_PORT_INFO, szAddress),
                                        T(tagNET_SCREEN_PORT_INFO, szDevice), M(tagNET_SCREEN_PORT_INFO, nOutputChannel)};
const VersionedMember kAttrIn[] = {SCREEN(tagQX_IN_MONITORWALL_SET_ATTR), M(tagQX_IN_MONITORWALL_SET_ATTR, nTVID),
                                   M(tagQX_IN_MONITORWALL_SET_ATTR, emAttrType), M(tagQX_IN_MONITORWALL_SET_ATTR, stuAttrs)};
const VersionedMember kBackLightIn[] = {SCREEN(tagQX_IN_MONITORWALL_SET_BACK_LIGHT),
                                        M(tagQX_IN_MONITORWALL_SET_BACK_LIGHT, nTVID),
                                        M(tagQX_IN_MONITORWALL_SET_BACK_LIGHT, nMode)};
const VersionedMember kTvInfo[] = {M(tagNET_CTRL_MONITORWALL_TVINFO, nMonitorWallID),
                                   M(tagNET_CTRL_MONITORWALL_TVINFO, bDecodeChannel),
                                   M(tagNET_CTRL_MONITORWALL_TVINFO, bControlID),
                                   M(tagNET_CTRL_MONITORWALL_TVINFO, bCameraID)};
const VersionedMember kSignalIn[] = {SCREEN(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL), M(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL, nTVID),
                                     M(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL, emSignalType),
                                     M(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL, nIndex)};

// The parameter block up to its port groups: the protocol and each screen
// code as texts of their own.
std::vector<VersionedMember> controlHead()
{
    using P = tagNET_WM_SCRN_CTRL_PARAM;
    std::vector<VersionedMember> members = {M(P, nPortIndex), M(P, stuCommAttr), T(P, szProtocol),
                                            M(P, nResolutionNum), M(P, nResolutions), M(P, nScreenCodeNum)};
    for (size_t i = 0; i < kScreenCodes; ++i) members.push_back({offsetof(P, szScreenCodes) + i * 16, 16, true});
    members.push_back(M(P, nPortGroupNum));
    return members;
}
#undef SCREEN
#undef T
#undef M

// Every element of an embedded array of versioned elements, each side at
// its first element's stride, only when both hold them all.
template <class Outer, class Element>
void elements(const Outer* from, Outer* to, size_t offset, int count, void (*convert)(const Element*, Element*))
{
    const auto* fromFirst = reinterpret_cast<const Element*>(reinterpret_cast<const char*>(from) + offset);
    auto* toFirst = reinterpret_cast<Element*>(reinterpret_cast<char*>(to) + offset);
    if (from->dwSize < offset + 4 || to->dwSize < offset + 4) return;
    const uint32_t fromStride = fromFirst->dwSize, toStride = toFirst->dwSize;
    if (fromStride < 4 || toStride < 4 || from->dwSize < offset + count * static_cast<size_t>(fromStride) ||
        to->dwSize < offset + count * static_cast<size_t>(toStride))
        return;
    for (int i = 0; i < count; ++i) convert(display::strided(fromFirst, i), display::strided(toFirst, i));
}

template <class Outer, class Nested>
void nested(const Outer* from, Outer* to, size_t offset, void (*convert)(const Nested*, Nested*))
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    size_t fromEnd = 0, toEnd = 0;
    display::copyNestedAt<Nested>(from, from->dwSize, offset, to, to->dwSize, offset, convert, fromEnd, toEnd);
}

} // namespace

void CReqMonitorWallGetDispMode::InterfaceParamConvert(const tagQX_IN_WM_GET_DISPLAY_MODE* from,
                                                       tagQX_IN_WM_GET_DISPLAY_MODE* to)
{
    copyVersioned(from, to, kGetModeIn);
}
void CReqMonitorWallGetDispMode::InterfaceParamConvert(const tagQX_OUT_WM_GET_DISPLAY_MODE* from,
                                                       tagQX_OUT_WM_GET_DISPLAY_MODE* to)
{
    copyVersioned(from, to, kGetModeOut);
}
void CReqMonitorWallGetDispMode::InterfaceParamConvert(const tagQX_BLOCK_DISPLAY_MODE* from, tagQX_BLOCK_DISPLAY_MODE* to)
{
    copyVersioned(from, to, kBlockMode);
}
void CReqMonitorWallSetDispMode::InterfaceParamConvert(const tagQX_IN_WM_SET_DISPLAY_MODE* from,
                                                       tagQX_IN_WM_SET_DISPLAY_MODE* to)
{
    copyVersioned(from, to, kSetModeIn);
}
void CReqMonitorWallPower::InterfaceParamConvert(const tagQX_IN_WM_POWER_CTRL* from, tagQX_IN_WM_POWER_CTRL* to)
{
    copyVersioned(from, to, kPowerIn);
}
void CReqMonitorWallGetPowerSchedule::InterfaceParamConvert(const tagNET_IN_WM_GET_POWER_SCHEDULE* from,
                                                            tagNET_IN_WM_GET_POWER_SCHEDULE* to)
{
    copyVersioned(from, to, kGetScheduleIn);
}
void CReqMonitorWallGetPowerSchedule::InterfaceParamConvert(const tagNET_OUT_MW_GET_POWER_SCHEDULE* from,
                                                            tagNET_OUT_MW_GET_POWER_SCHEDULE* to)
{
    copyVersioned(from, to, kGetScheduleOut);
}
void CReqMonitorWallSetPowerSchedule::InterfaceParamConvert(const tagNET_IN_MW_SET_POWER_SCHEDULE* from,
                                                            tagNET_IN_MW_SET_POWER_SCHEDULE* to)
{
    copyVersioned(from, to, kSetScheduleIn);
}
void CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(const tagNET_IN_MW_GET_SCRN_CTRL_PARAM* from,
                                                                  tagNET_IN_MW_GET_SCRN_CTRL_PARAM* to)
{
    copyVersioned(from, to, kGetControlIn);
}
void CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(const tagNET_SCREEN_PORT_INFO* from,
                                                                  tagNET_SCREEN_PORT_INFO* to)
{
    copyVersioned(from, to, kPortMembers);
}
void CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(const tagNET_SCREEN_PORT_GROUP* from,
                                                                  tagNET_SCREEN_PORT_GROUP* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (BOTH_REACH(from, to, tagNET_SCREEN_PORT_GROUP, nPortNum)) to->nPortNum = from->nPortNum;
    elements<tagNET_SCREEN_PORT_GROUP, tagNET_SCREEN_PORT_INFO>(from, to, offsetof(tagNET_SCREEN_PORT_GROUP, stuPorts),
                                                                kScreenPorts, &InterfaceParamConvert);
}
void CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(const tagNET_WM_SCRN_CTRL_PARAM* from,
                                                                  tagNET_WM_SCRN_CTRL_PARAM* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    static const std::vector<VersionedMember> head = controlHead();
    copyVersionedMembers(from, from->dwSize, to, to->dwSize, head.data(), head.size());
    elements<tagNET_WM_SCRN_CTRL_PARAM, tagNET_SCREEN_PORT_GROUP>(
        from, to, offsetof(tagNET_WM_SCRN_CTRL_PARAM, stuPortGroups), kScreenPortGroups, &InterfaceParamConvert);
}
void CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(const tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* from,
                                                                  tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* to)
{
    nested<tagNET_OUT_MW_GET_SCRN_CTRL_PARAM, tagNET_WM_SCRN_CTRL_PARAM>(
        from, to, offsetof(tagNET_OUT_MW_GET_SCRN_CTRL_PARAM, stuScrnCtrlParam), &InterfaceParamConvert);
}
void CReqMonitorWallSetScreenControlParams::InterfaceParamConvert(const tagNET_IN_MW_SET_SCRN_CTRL_PARAM* from,
                                                                  tagNET_IN_MW_SET_SCRN_CTRL_PARAM* to)
{
    copyVersioned(from, to, kSetControlIn);
    nested<tagNET_IN_MW_SET_SCRN_CTRL_PARAM, tagNET_WM_SCRN_CTRL_PARAM>(
        from, to, offsetof(tagNET_IN_MW_SET_SCRN_CTRL_PARAM, stuScrnCtrlParam),
        &CReqMonitorWallGetScreenControlParams::InterfaceParamConvert);
}
void CReqMonitorWallSetAttribute::InterfaceParamConvert(const tagQX_IN_MONITORWALL_SET_ATTR* from,
                                                        tagQX_IN_MONITORWALL_SET_ATTR* to)
{
    copyVersioned(from, to, kAttrIn);
}
void CReqMonitorWallSetBackLight::InterfaceParamConvert(const tagQX_IN_MONITORWALL_SET_BACK_LIGHT* from,
                                                        tagQX_IN_MONITORWALL_SET_BACK_LIGHT* to)
{
    copyVersioned(from, to, kBackLightIn);
}
void CReqMonitorWallSetTVInfo::InterfaceParamConvert(const tagNET_CTRL_MONITORWALL_TVINFO* from,
                                                     tagNET_CTRL_MONITORWALL_TVINFO* to)
{
    copyVersioned(from, to, kTvInfo);
}
void CReqMonitorWallSwitchDisplaySignal::InterfaceParamConvert(const tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL* from,
                                                               tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL* to)
{
    copyVersioned(from, to, kSignalIn);
}

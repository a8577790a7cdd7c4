#include "display/ReqWindowManager.h"

#include <algorithm>

#include "DisplayJson.h"
#include "rpc/NameTable.h"
#include "rpc/ParamConvert.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

const char* const kZOrders[] = {"Top", "Bottom", "Up", "Down"};
const char* const kWindowTourActions[] = {"start", "stop"};
const char* const kWindowWorkModes[] = {"", "Display", "Replay"};

// The instance head every input starts with, then its own members.
#define HEAD(type) VERSIONED_MEMBER(type, nChannel, false), VERSIONED_MEMBER(type, pszCompositeID, false)
#define MEMBER(type, member) VERSIONED_MEMBER(type, member, false)

const VersionedMember kSetZOrderIn[] = {HEAD(tagNET_IN_SPLIT_SET_ZORDER), MEMBER(tagNET_IN_SPLIT_SET_ZORDER, nWindow),
                                        MEMBER(tagNET_IN_SPLIT_SET_ZORDER, emZOrder)};
const VersionedMember kSetZOrderOut[] = {MEMBER(tagNET_OUT_SPLIT_SET_ZORDER, pZOders),
                                         MEMBER(tagNET_OUT_SPLIT_SET_ZORDER, nMaxWndCount),
                                         MEMBER(tagNET_OUT_SPLIT_SET_ZORDER, nWndCount)};
const VersionedMember kSetTourIn[] = {HEAD(tagNET_IN_SPLIT_SET_TOUR), MEMBER(tagNET_IN_SPLIT_SET_TOUR, nWindow),
                                      MEMBER(tagNET_IN_SPLIT_SET_TOUR, emAction)};
const VersionedMember kTourStatusIn[] = {HEAD(tagNET_IN_SPLIT_GET_TOUR_STATUS),
                                         MEMBER(tagNET_IN_SPLIT_GET_TOUR_STATUS, nWindow)};
const VersionedMember kTourStatusOut[] = {MEMBER(tagNET_OUT_SPLIT_GET_TOUR_STATUS, pstuStatus),
                                          MEMBER(tagNET_OUT_SPLIT_GET_TOUR_STATUS, nMaxStatusCount),
                                          MEMBER(tagNET_OUT_SPLIT_GET_TOUR_STATUS, nRetStatusCount)};
const VersionedMember kTourStatusInfo[] = {MEMBER(tagNET_WINDOW_TOUR_STATUS_INFO, nWindow),
                                           MEMBER(tagNET_WINDOW_TOUR_STATUS_INFO, emStatus)};
const VersionedMember kSetWorkModeIn[] = {HEAD(tagNET_IN_WM_SET_WORK_MODE), MEMBER(tagNET_IN_WM_SET_WORK_MODE, nWindow),
                                          MEMBER(tagNET_IN_WM_SET_WORK_MODE, emMode)};
const VersionedMember kGetWorkModeIn[] = {HEAD(tagNET_IN_WM_GET_WORK_MODE), MEMBER(tagNET_IN_WM_GET_WORK_MODE, nWindow)};
const VersionedMember kGetWorkModeOut[] = {MEMBER(tagNET_OUT_WM_GET_WORK_MODE, emMode)};
const VersionedMember kSetCorridorIn[] = {HEAD(tagNET_IN_WM_SET_CORRIDOR_MODE),
                                          MEMBER(tagNET_IN_WM_SET_CORRIDOR_MODE, nWindow),
                                          MEMBER(tagNET_IN_WM_SET_CORRIDOR_MODE, bCorridorMode)};
const VersionedMember kGetCorridorIn[] = {HEAD(tagNET_IN_WM_GET_CORRIDOR_MODE),
                                          MEMBER(tagNET_IN_WM_GET_CORRIDOR_MODE, nWindow)};
const VersionedMember kGetCorridorOut[] = {MEMBER(tagNET_OUT_WM_GET_CORRIDOR_MODE, bCorridorMode)};
const VersionedMember kSetVolumeIn[] = {HEAD(tagNET_IN_WM_SET_VOLUME_COLUMN),
                                        MEMBER(tagNET_IN_WM_SET_VOLUME_COLUMN, bVolumeColumn)};
const VersionedMember kGetVolumeIn[] = {HEAD(tagNET_IN_WM_GET_VOLUME_COLUMN)};
const VersionedMember kGetVolumeOut[] = {MEMBER(tagNET_OUT_WM_GET_VOLUME_COLUMN, bVolumeColumn)};
#undef MEMBER
#undef HEAD

// The first records of a list into the caller's array, stepping by its first
// element's size: how many went.
template <class Record>
int copyOut(const std::list<Record>& records, Record* array, int capacity,
            void (*convert)(const Record*, Record*))
{
    if (!array || capacity <= 0 || array->dwSize < 4) return 0;
    int n = 0;
    for (const Record& record : records) {
        if (n >= capacity) break;
        convert(&record, display::strided(array, n++));
    }
    return n;
}

} // namespace

void CReqWindowManagerInstance::SetRequestInfo(const tagReqPublicParam& param, int channel, const char* compositeID)
{
    IREQ::SetRequestInfo(param);
    m_nChannel = channel;
    m_pszCompositeID = compositeID;
}

bool CReqWindowManagerInstance::OnSerialize(Value& root)
{
    Value& params = root["params"];
    if (m_pszCompositeID && *m_pszCompositeID) {
        SetJsonString(params["composite"], m_pszCompositeID, true);
        params["channel"] = Value();
    } else {
        params["composite"] = Value();
        params["channel"] = m_nChannel;
    }
    return true;
}

void CReqWindowManagerWindow::SetRequestInfo(const tagReqPublicParam& param, int window)
{
    IREQ::SetRequestInfo(param);
    m_nWindow = window;
}

bool CReqWindowManagerWindow::OnSerialize(Value& root)
{
    root["params"]["window"] = m_nWindow;
    return true;
}

void CReqWindowManagerSetZOrder::SetRequestInfo(const tagReqPublicParam& param, int window, tagNET_WINDOW_ZORDER order)
{
    CReqWindowManagerWindow::SetRequestInfo(param, window);
    m_emOrder = order;
}

std::string CReqWindowManagerSetZOrder::WindowOrder2String(tagNET_WINDOW_ZORDER order)
{
    return nametable::at(kZOrders, order);
}

bool CReqWindowManagerSetZOrder::OnSerialize(Value& root)
{
    CReqWindowManagerWindow::OnSerialize(root);
    root["params"]["zorder"] = WindowOrder2String(m_emOrder);
    return true;
}

bool CReqWindowManagerSetZOrder::OnDeserialize(const Value& root)
{
    const bool result = jsonread::truthy(root["result"]);
    if (!result) return false;
    m_lstZOrders.clear();
    const Value& orders = CheckedJson::Member(root["params"], "zorders");
    if (!orders.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < orders.size(); ++i) {
        tagQX_WND_ZORDER order;
        display::sized(order);
        order.nWindowID = static_cast<int>(CheckedJson::UIntOr(CheckedJson::Member(orders.subscript(i), "window")));
        order.nZorder = static_cast<int>(CheckedJson::UIntOr(CheckedJson::Member(orders.subscript(i), "zorder")));
        m_lstZOrders.push_back(order);
    }
    return true;
}

void CReqWindowManagerSetZOrder::GetZOrders(tagNET_OUT_SPLIT_SET_ZORDER& out) const
{
    if (!out.pZOders || out.nMaxWndCount <= 0) return;
    out.nWndCount = copyOut<tagQX_WND_ZORDER>(m_lstZOrders, out.pZOders, out.nMaxWndCount, &::InterfaceParamConvert);
}

void CReqWindowManagerSetZOrder::InterfaceParamConvert(const tagNET_IN_SPLIT_SET_ZORDER* from,
                                                       tagNET_IN_SPLIT_SET_ZORDER* to)
{
    copyVersioned(from, to, kSetZOrderIn);
}

void CReqWindowManagerSetZOrder::InterfaceParamConvert(const tagNET_OUT_SPLIT_SET_ZORDER* from,
                                                       tagNET_OUT_SPLIT_SET_ZORDER* to)
{
    copyVersioned(from, to, kSetZOrderOut);
}

void CReqWindowManagerSetTour::SetRequestInfo(const tagReqPublicParam& param, int window,
                                              tagEM_NET_WINDOW_TOUR_ACTION action)
{
    CReqWindowManagerWindow::SetRequestInfo(param, window);
    m_emAction = action;
}

std::string CReqWindowManagerSetTour::WindowTourAction2String(tagEM_NET_WINDOW_TOUR_ACTION action)
{
    return nametable::at(kWindowTourActions, action);
}

bool CReqWindowManagerSetTour::OnSerialize(Value& root)
{
    CReqWindowManagerWindow::OnSerialize(root);
    root["params"]["action"] = WindowTourAction2String(m_emAction);
    return true;
}

void CReqWindowManagerSetTour::InterfaceParamConvert(const tagNET_IN_SPLIT_SET_TOUR* from, tagNET_IN_SPLIT_SET_TOUR* to)
{
    copyVersioned(from, to, kSetTourIn);
}

bool CReqWindowManagerGetTourStatus::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_lstStatus.clear();
    const Value& status = CheckedJson::Member(root["params"], "status");
    if (!status.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < status.size(); ++i) {
        tagNET_WINDOW_TOUR_STATUS_INFO info;
        display::sized(info);
        info.nWindow = CheckedJson::IntOr(CheckedJson::Member(status.subscript(i), "window"));
        info.emStatus =
            CReqSplitNotifySplitTour::ParseTourStatus(CheckedJson::StringOrBoolText(CheckedJson::Member(status.subscript(i), "status")));
        m_lstStatus.push_back(info);
    }
    return true;
}

void CReqWindowManagerGetTourStatus::GetTourStatus(tagNET_OUT_SPLIT_GET_TOUR_STATUS& out) const
{
    out.nRetStatusCount = copyOut<tagNET_WINDOW_TOUR_STATUS_INFO>(m_lstStatus, out.pstuStatus, out.nMaxStatusCount,
                                                                  &InterfaceParamConvert);
}

void CReqWindowManagerGetTourStatus::InterfaceParamConvert(const tagNET_IN_SPLIT_GET_TOUR_STATUS* from,
                                                           tagNET_IN_SPLIT_GET_TOUR_STATUS* to)
{
    copyVersioned(from, to, kTourStatusIn);
}

void CReqWindowManagerGetTourStatus::InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_TOUR_STATUS* from,
                                                           tagNET_OUT_SPLIT_GET_TOUR_STATUS* to)
{
    copyVersioned(from, to, kTourStatusOut);
}

void CReqWindowManagerGetTourStatus::InterfaceParamConvert(const tagNET_WINDOW_TOUR_STATUS_INFO* from,
                                                           tagNET_WINDOW_TOUR_STATUS_INFO* to)
{
    copyVersioned(from, to, kTourStatusInfo);
}

void CReqWindowManagerSetWorkMode::SetRequestInfo(const tagReqPublicParam& param, int window, tagNET_WM_WORK_MODE mode)
{
    CReqWindowManagerWindow::SetRequestInfo(param, window);
    m_emMode = mode;
}

std::string CReqWindowManagerSetWorkMode::WindowWorkMode2String(tagNET_WM_WORK_MODE mode)
{
    return nametable::at(kWindowWorkModes, mode);
}

bool CReqWindowManagerSetWorkMode::OnSerialize(Value& root)
{
    CReqWindowManagerWindow::OnSerialize(root);
    root["params"]["mode"] = WindowWorkMode2String(m_emMode);
    return true;
}

void CReqWindowManagerSetWorkMode::InterfaceParamConvert(const tagNET_IN_WM_SET_WORK_MODE* from,
                                                         tagNET_IN_WM_SET_WORK_MODE* to)
{
    copyVersioned(from, to, kSetWorkModeIn);
}

CReqWindowManagerGetWorkMode::CReqWindowManagerGetWorkMode() : CReqWindowManagerWindow("windowManager.getWorkMode")
{
    display::sized(m_stuOut);
}

tagNET_WM_WORK_MODE CReqWindowManagerGetWorkMode::WindowWorkMode2Em(const std::string& name)
{
    return static_cast<tagNET_WM_WORK_MODE>(std::max(0, nametable::find(kWindowWorkModes, name)));
}

bool CReqWindowManagerGetWorkMode::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_stuOut.emMode = WindowWorkMode2Em(CheckedJson::StringOrBoolText(CheckedJson::Member(root["params"], "mode")));
    return true;
}

void CReqWindowManagerGetWorkMode::InterfaceParamConvert(const tagNET_IN_WM_GET_WORK_MODE* from,
                                                         tagNET_IN_WM_GET_WORK_MODE* to)
{
    copyVersioned(from, to, kGetWorkModeIn);
}

void CReqWindowManagerGetWorkMode::InterfaceParamConvert(const tagNET_OUT_WM_GET_WORK_MODE* from,
                                                         tagNET_OUT_WM_GET_WORK_MODE* to)
{
    copyVersioned(from, to, kGetWorkModeOut);
}

void CReqWindowManagerSetCorridorMode::SetRequestInfo(const tagReqPublicParam& param, int window, unsigned int on)
{
    CReqWindowManagerWindow::SetRequestInfo(param, window);
    m_bOn = on;
}

bool CReqWindowManagerSetCorridorMode::OnSerialize(Value& root)
{
    CReqWindowManagerWindow::OnSerialize(root);
    root["params"]["corridor"] = m_bOn != 0;
    return true;
}

void CReqWindowManagerSetCorridorMode::InterfaceParamConvert(const tagNET_IN_WM_SET_CORRIDOR_MODE* from,
                                                             tagNET_IN_WM_SET_CORRIDOR_MODE* to)
{
    copyVersioned(from, to, kSetCorridorIn);
}

CReqWindowManagerGetCorridorMode::CReqWindowManagerGetCorridorMode()
    : CReqWindowManagerWindow("windowManager.getCorridorMode")
{
    display::sized(m_stuOut);
}

bool CReqWindowManagerGetCorridorMode::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_stuOut.bCorridorMode = jsonread::truthy(CheckedJson::Member(root["params"], "corridor")) ? 1 : 0;
    return true;
}

void CReqWindowManagerGetCorridorMode::InterfaceParamConvert(const tagNET_IN_WM_GET_CORRIDOR_MODE* from,
                                                             tagNET_IN_WM_GET_CORRIDOR_MODE* to)
{
    copyVersioned(from, to, kGetCorridorIn);
}

void CReqWindowManagerGetCorridorMode::InterfaceParamConvert(const tagNET_OUT_WM_GET_CORRIDOR_MODE* from,
                                                             tagNET_OUT_WM_GET_CORRIDOR_MODE* to)
{
    copyVersioned(from, to, kGetCorridorOut);
}

void CReqWindowManagerSetVolumeColumnMode::SetRequestInfo(const tagReqPublicParam& param, unsigned int shown)
{
    IREQ::SetRequestInfo(param);
    m_bShown = shown;
}

bool CReqWindowManagerSetVolumeColumnMode::OnSerialize(Value& root)
{
    root["params"]["enable"] = m_bShown != 0;
    return true;
}

void CReqWindowManagerSetVolumeColumnMode::InterfaceParamConvert(const tagNET_IN_WM_SET_VOLUME_COLUMN* from,
                                                                 tagNET_IN_WM_SET_VOLUME_COLUMN* to)
{
    copyVersioned(from, to, kSetVolumeIn);
}

CReqWindowManagerGetVolumeColumnMode::CReqWindowManagerGetVolumeColumnMode() : IREQ("windowManager.getVolumeColumn")
{
    display::sized(m_stuOut);
}

bool CReqWindowManagerGetVolumeColumnMode::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_stuOut.bVolumeColumn = jsonread::truthy(CheckedJson::Member(root["params"], "enable")) ? 1 : 0;
    return true;
}

void CReqWindowManagerGetVolumeColumnMode::InterfaceParamConvert(const tagNET_IN_WM_GET_VOLUME_COLUMN* from,
                                                                 tagNET_IN_WM_GET_VOLUME_COLUMN* to)
{
    copyVersioned(from, to, kGetVolumeIn);
}

void CReqWindowManagerGetVolumeColumnMode::InterfaceParamConvert(const tagNET_OUT_WM_GET_VOLUME_COLUMN* from,
                                                                 tagNET_OUT_WM_GET_VOLUME_COLUMN* to)
{
    copyVersioned(from, to, kGetVolumeOut);
}

CReqWmSetBackground::CReqWmSetBackground() : IREQ("windowManager.setBackground")
{
    display::sized(m_stuIn);
}

void CReqWmSetBackground::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_WM_SET_BACKGROUND& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqWmSetBackground::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["enable"] = m_stuIn.bEnable != 0;
    params["window"] = m_stuIn.nWindow;
    display::writeText(params["name"], m_stuIn.szFileName);
    return true;
}

CReqWmGetBackground::CReqWmGetBackground() : CReqWindowManagerWindow("windowManager.getBackground")
{
    display::sized(m_stuOut);
}

bool CReqWmGetBackground::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    display::sized(m_stuOut);
    const Value& params = root["params"];
    m_stuOut.bEnable = jsonread::truthy(CheckedJson::Member(params, "enable")) ? 1 : 0;
    display::readText(CheckedJson::Member(params, "name"), m_stuOut.szFileName);
    return true;
}

CReqWindowManagerSetFishEyeParam::CReqWindowManagerSetFishEyeParam() : IREQ("windowManager.setFishEyeParam")
{
    display::sized(m_stuIn);
}

void CReqWindowManagerSetFishEyeParam::SetRequestInfo(const tagReqPublicParam& param,
                                                      const tagNET_IN_WM_SET_FISH_EYE_PARAM& in)
{
    IREQ::SetRequestInfo(param);
    _ParamConvert(in, m_stuIn);
}

bool CReqWindowManagerSetFishEyeParam::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["window"] = m_stuIn.nWindow;
    Value& operation = params["operation"];
    if (m_stuIn.nPlaceHolder != 0) operation["PlaceHolder"] = m_stuIn.nPlaceHolder;
    if (m_stuIn.nCalibrateMode != 0) operation["CalibrateMode"] = m_stuIn.nCalibrateMode;
    const tagNET_FISH_EYE_INIT_PARAM& init = m_stuIn.stuInitParam;
    Value& initParam = operation["InitParam"];
    initParam["UseRegion"] = init.bUseRegion;
    initParam["Circular"] = init.nCircular;
    initParam["Panorama"] = init.nPanorama;
    Value& regions = initParam["Region"];
    const int count = std::min(init.nRegionNum, kFishEyeRegionsSent);
    for (int i = 0; i < count; ++i) {
        const tagNET_FISH_EYE_REGION& region = init.stuRegions[i];
        Value& entry = regions.subscript(i);
        entry["X"] = region.nX;
        entry["Y"] = region.nY;
        entry["H"] = region.nH;
        entry["V"] = region.nV;
        entry["Available"] = region.bAvailable;
    }
    Value& eptz = params["EPtz"];
    eptz["OptWayType"] = m_stuIn.stuEPtz.nOptWayType;
    eptz["OptWinNum"] = m_stuIn.stuEPtz.nOptWinNum;
    eptz["OptWayData"] = m_stuIn.stuEPtz.nOptWayData;
    return true;
}

bool CReqWindowManagerSetFishEyeParam::OnDeserialize(const Value& root)
{
    return jsonread::truthy(root["result"]);
}

// Monitor-wall power and display modes, the composite screens a device
// numbers after its video outputs, and the split tour switches the
// configuration commands use.
#include <algorithm>
#include <cstring>
#include <list>
#include <vector>

#include "MatrixCall.h"
#include "MatrixInstallParts.h"
#include "configreq/RemoteDeviceRecords.h"
#include "configreq/ReqConfigRemote.h"
#include "display/MonitorWallDisplay.h"
#include "display/OwnEnvelopeRequest.h"
#include "display/SplitScenes.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "rpc/ProductDefinition.h"

using namespace matrixcall;

namespace {

const int kInfoVideoOutputs = 51;
const int kInfoComposites = 56;


} // namespace

int CMatrixFunMdl::MonitorWallPowerCtrl(long lLoginID, const tagQX_IN_WM_POWER_CTRL* pInParam,
                                        const tagQX_OUT_WM_POWER_CTRL*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_WM_POWER_CTRL in{};
    in.dwSize = sizeof in;
    CReqMonitorWallPower::InterfaceParamConvert(pInParam, &in);
    CReqMonitorWallPowerOn on;
    CReqMonitorWallPowerOff off;
    CReqMonitorWallPower& request = in.bPowerOn ? static_cast<CReqMonitorWallPower&>(on) : off;
    return onMonitorWall(*this, lLoginID, in.nMonitorWallID, in.bPowerOn ? "monitorWall.powerOn" : "monitorWall.powerOff",
                         request, nWaitTime,
                         [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.pszBlockID, in.nTVID); });
}

int CMatrixFunMdl::MonitorWallSetDisplayMode(long lLoginID, const tagQX_IN_WM_SET_DISPLAY_MODE* pInParam,
                                             tagQX_OUT_WM_SET_DISPLAY_MODE*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_WM_SET_DISPLAY_MODE in{};
    in.dwSize = sizeof in;
    CReqMonitorWallSetDispMode::InterfaceParamConvert(pInParam, &in);
    CReqMonitorWallSetDispMode request;
    return onMonitorWall(*this, lLoginID, in.nMonitorWallID, "monitorWall.setDisplayMode", request, nWaitTime,
                         [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int CMatrixFunMdl::MonitorWallGetDisplayMode(long lLoginID, const tagQX_IN_WM_GET_DISPLAY_MODE* pInParam,
                                             tagQX_OUT_WM_GET_DISPLAY_MODE* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_WM_GET_DISPLAY_MODE in{};
    in.dwSize = sizeof in;
    CReqMonitorWallGetDispMode::InterfaceParamConvert(pInParam, &in);
    CReqMonitorWallGetDispMode request;
    const int result = onMonitorWall(*this, lLoginID, in.nMonitorWallID, "monitorWall.getDisplayMode", request,
                                     nWaitTime, [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
    if (result < 0) return result;
    tagQX_OUT_WM_GET_DISPLAY_MODE out{};
    out.dwSize = sizeof out;
    CReqMonitorWallGetDispMode::InterfaceParamConvert(pOutParam, &out);
    request.GetDisplayMode(out);
    CReqMonitorWallGetDispMode::InterfaceParamConvert(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::GetCompositeChannels(long lLoginID, std::list<QXComposite>& list, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    list.clear();
    afk_device_s* device = deviceOf(lLoginID);
    int outputs = 0;
    device->get_info(device, kInfoVideoOutputs, &outputs);
    int result = -1;
    if (outputs <= 0) {
        tagQX_PRODUCTION_DEFNITION definition{};
        definition.dwSize = sizeof definition;
        result = QueryProductionDefinition(lLoginID, &definition, nWaitTime);
        if (result < 0) return result;
        outputs = definition.nVideoOutChannels;
        device->set_info(device, kInfoVideoOutputs, &outputs);
    }
    CReqConfigMonitorWall request(true);
    if (!IsMethodSupported(lLoginID, "configManager.getConfig", nWaitTime)) return result;
    result = Send(*this, lLoginID, request, 0, nWaitTime);
    if (result < 0) return result;
    int next = outputs;
    for (QXComposite composite : request.m_lstComposites) {
        composite.nVirtualChannel = next++;
        list.push_back(composite);
    }
    if (list.empty()) return result;
    std::vector<afk_composite_channel> table(list.size());
    size_t i = 0;
    for (const QXComposite& composite : list) {
        strncpy(table[i].szCompositeID, composite.strCompositeID.c_str(), sizeof table[i].szCompositeID - 1);
        table[i++].nVirtualChannel = composite.nVirtualChannel;
    }
    struct {
        afk_composite_channel* items;
        int count;
    } array{table.data(), static_cast<int>(table.size())};
    device->set_info(device, kInfoComposites, &array);
    return result;
}

namespace {

int queryCompositeChannels(CMatrixFunMdl& module, long login, char* buffer, int length, int* returned, int waitMs)
{
    if (length <= 0 || !buffer || !returned) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    uint32_t stride = 0;
    if (static_cast<size_t>(length) >= sizeof stride) memcpy(&stride, buffer, sizeof stride);
    // The first record's size is the stride: one too small for its
    // own size member fits no record.
    if (stride < sizeof stride) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::list<QXComposite> composites;
    const int result = module.GetCompositeChannels(login, composites, waitMs);
    if (result < 0) return result;
    const size_t room = static_cast<size_t>(length) / stride;
    size_t written = 0;
    for (const QXComposite& composite : composites) {
        if (written >= room) break;
        tagQX_COMPOSITE_CHANNEL local{};
        local.dwSize = sizeof local;
        strncpy(local.szMonitorWallName, composite.strMonitorWallName.c_str(), sizeof local.szMonitorWallName - 1);
        strncpy(local.szCompositeID, composite.strCompositeID.c_str(), sizeof local.szCompositeID - 1);
        local.nVirtualChannel = composite.nVirtualChannel;
        auto* record = reinterpret_cast<tagQX_COMPOSITE_CHANNEL*>(buffer + written * stride);
        // Each record carries the caller's size, the first one's.
        memcpy(record, &stride, sizeof stride);
        CReqConfigMonitorWall::InterfaceParamConvert(&local, record);
        ++written;
    }
    *returned = static_cast<int>(stride * written);
    return result;
}

// Asks for the tour request's method, sends it on the caller's split object
// or on one made for the call.
template <class Request, class Fill>
int onSplitTour(CMatrixFunMdl& module, long login, int channel, Request& request, const char* method,
                unsigned int given, int waitMs, Fill fill)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!module.IsMethodSupported(login, method, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    SplitObject split(module, login, channel, given, waitMs);
    if (split.result < 0) return split.result;
    return Send(module, login, request, split.id(), waitMs, fill);
}

int splitEnableTour(CMatrixFunMdl& module, long login, int channel, unsigned int enable, unsigned int given,
                    int waitMs)
{
    CReqSplitEnableTour request;
    return onSplitTour(module, login, channel, request, "split.enableTour", given, waitMs,
                       [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, enable != 0); });
}

int splitTourFlag(CMatrixFunMdl& module, long login, int channel, bool started, unsigned int& flag,
                  unsigned int given, int waitMs)
{
    CReqSplitIsTourEnabled enabled;
    CReqSplitIsTourStarted running;
    CReqSplitTourFlag& request = started ? static_cast<CReqSplitTourFlag&>(running) : enabled;
    const int result = onSplitTour(module, login, channel, request,
                                   started ? "split.isTourStarted" : "split.isTourEnabled", given, waitMs,
                                   [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub); });
    if (result >= 0) flag = request.GetFlag() ? 1u : 0u;
    return result;
}

} // namespace

namespace matrixinstall {

void FillWallHooks(MatrixHooks& hooks)
{
    hooks.SplitEnableTour = splitEnableTour;
    hooks.SplitTourFlag = splitTourFlag;
    hooks.QueryCompositeChannels = queryCompositeChannels;
}

} // namespace matrixinstall

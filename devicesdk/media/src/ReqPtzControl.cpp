#include "media/ReqPtzControl.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "media/PtzRequests.h"
#include "media/PtzFunctions.h"
#include "media/PtzStatus.h"
#include "media/PtzViewRange.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ProtocolManager.h"

namespace {

const char* const kTrackCodes[] = {"Up", "Down", "Left", "Right", "SetPreset", "ClearPreset", "GotoPreset"};
const char* const kFocusModes[] = {"Global", "Auto", "InROIRegion", "OutROIRegion"};

tagReqPublicParam publicParam(long device, unsigned int object)
{
    return GetReqPublicParam(device, object, kJsonRpcChannelKind);
}

// What a successful command hands back to its caller: most hand back nothing.
template <class Request>
void copyOut(Request&, void*)
{
}
void copyOut(CReqPtzGetPreset& request, void* out)
{
    request.GetPresetList(static_cast<tagNET_PTZ_PRESET_LIST*>(out));
}
void copyOut(CReqPtzStatus& request, void* out)
{
    request.GetStatusResult(static_cast<QX_PTZ_LOCATION_INFO*>(out));
}

// The failure line of a command, by its method; the rest name the method.
const char* failureText(const char* method)
{
    static const struct {
        const char* method;
        const char* text;
    } kTexts[] = {
        {"ptz.moveContinuously", "Failed to control ptz move continuesly."},
        {"ptz.gotoPreset", "Failed to control ptz goto preset."},
        {"PtzFunc.gotoPresetSnap", "Failed to control ptz goto preset."},
        {"ptz.setViewRange", "Failed to control ptz set view range."},
        {"ptz.focusAbsolutely", "Failed to control ptz focus absolutely."},
        {"ptz.getPresets", "Failed to get ptz preset list."},
        {"ptz.setPreset", "Failed to set ptz preset list."},
        {"ptz.auxControl", "Failed to ptz auxiliary."},
    };
    for (const auto& entry : kTexts)
        if (strcmp(entry.method, method) == 0) return entry.text;
    return nullptr;
}

} // namespace

bool serialize(const tagNET_PTZ_INSTANCE_INFO& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}

bool serialize(const tagPTZ_CONTROL_PAUSE_LINE_SCAN& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}

bool serialize(const tagPTZ_CONTROL_SET_TRACK_CONTROL& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.dwChannel;
    DuzADE::Json::Value& command = params["command"];
    if (in.emCode >= 0 && in.emCode < 7)
        command["code"] = kTrackCodes[in.emCode];
    else
        command["code"] = ::Json::Value();
    command["arg1"] = in.dwArg1;
    command["arg2"] = in.dwArg2;
    command["arg3"] = in.dwArg3;
    return true;
}

bool serialize(const tagPTZ_CONTROL_SET_FOCUS_REGION& in, DuzADE::Json::Value& params)
{
    params["mode"] = in.emMode < 4 ? kFocusModes[in.emMode] : "";
    for (int i = 0; i < 4; ++i) params["rect"].subscript(i) = in.rect[i];
    return true;
}

CMatrixFunMdl* CReqPtzControl::matrix()
{
    return dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
}

int CReqPtzControl::send(long device, IPDU& request, int requestId, int wait)
{
    CMatrixFunMdl* module = matrix();
    if (!module) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return module->BlockCommunicate(reinterpret_cast<afk_device_s*>(device), &request,
                                    static_cast<int>(static_cast<unsigned int>(requestId) >> 8), wait, 0, nullptr, 0,
                                    1);
}

unsigned int CReqPtzControl::ptzControlInstance(long device, int channel, unsigned int& object, int wait)
{
    if (!device) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid device point:%p", reinterpret_cast<void*>(device));
        return CLIENT_ERR_INVALID_HANDLE;
    }
    CReqPtzControlInstance request(channel);
    const tagReqPublicParam param = publicParam(device, 0);
    request.SetRequestInfo(param);
    const int result = send(device, request, param.nRequestId, wait);
    if (result < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to get ptz control instance.");
        return static_cast<unsigned int>(result);
    }
    object = request.GetObjectId();
    return 0;
}

unsigned int CReqPtzControl::ptzControlDestroy(long device, unsigned int object, int wait)
{
    if (!device) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid device point:%p", reinterpret_cast<void*>(device));
        return CLIENT_ERR_INVALID_HANDLE;
    }
    CReqPtzControlDestroy request;
    const tagReqPublicParam param = publicParam(device, object);
    request.SetRequestInfo(static_cast<unsigned int>(param.nSessionId), static_cast<unsigned int>(param.nRequestId),
                           object);
    const int result = send(device, request, param.nRequestId, wait);
    if (result < 0) SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to destroy ptz control instance.");
    return static_cast<unsigned int>(result);
}

// Instance, command, destroy: the destroy follows a failed command too, but
// nothing follows a failed instance.
template <class Request, class Fill>
unsigned int CReqPtzControl::onObject(long device, int channel, const void* in, const char* method, int wait,
                                      Fill fill, int unsupported)
{
    if (!device || !in) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param, device:%p, pstPTZControl:%p!",
                reinterpret_cast<void*>(device), in);
        return CLIENT_ERR_INVALID_PARAM;
    }
    bool supported = false;
    CMatrixFunMdl* methods = matrix();
    if (!methods || methods->IsMethodSupported(device, method, supported, wait) != 0 || !supported)
        return static_cast<unsigned int>(unsupported);
    unsigned int object = 0;
    const unsigned int instance = ptzControlInstance(device, channel, object, wait);
    if (instance != 0) return instance;
    Request request;
    const tagReqPublicParam param = publicParam(device, object);
    fill(request, param);
    const int result = send(device, request, param.nRequestId, wait);
    if (result == 0) {
        copyOut(request, const_cast<void*>(in));
    } else {
        if (const char* text = failureText(method))
            SDK_LOG(LOG_LEVEL_ERROR, result, "%s", text);
        else
            SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to control ptz %s.", method);
    }
    ptzControlDestroy(device, object, wait);
    return static_cast<unsigned int>(result);
}

unsigned int CReqPtzControl::PTZControl_MoveAbsolutely(long device, int channel, const tagPTZ_Control_Absolutely* in,
                                                       int wait)
{
    return onObject<CReqPtzControlAbsolutely>(device, channel, in, "ptz.moveAbsolutely", wait,
                                              [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, in); });
}

unsigned int CReqPtzControl::PTZControl_MoveContinuesly(long device, int channel,
                                                        const tagPTZ_Control_Continuously* in, int wait)
{
    return onObject<CReqPtzControlContinuously>(device, channel, in, "ptz.moveContinuously", wait,
                                                [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, in); });
}

unsigned int CReqPtzControl::PTZControl_GotoPreset(long device, int channel, const tagPTZ_Control_GotoPreset* in,
                                                   int wait)
{
    return onObject<CReqPtzGotoPreset>(device, channel, in, "ptz.gotoPreset", wait,
                                       [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, in); });
}

unsigned int CReqPtzControl::PTZControl_RemovePreset(long device, int channel, const tagPTZ_Control_RemovePreset* in,
                                                     int wait)
{
    return onObject<CReqPtzRemovePreset>(device, channel, in, "ptz.removePreset", wait,
                                         [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, in); });
}

unsigned int CReqPtzControl::PTZControl_SetPreset(long device, int channel, const tagNET_PTZ_PRESET* in, int wait)
{
    return onObject<CReqPtzSetPreset>(device, channel, in, "ptz.setPreset", wait,
                                      [&](auto& r, const tagReqPublicParam& p) {
                                          r.SetRequestInfo(static_cast<unsigned int>(p.nSessionId),
                                                           static_cast<unsigned int>(p.nRequestId), p.nObjectId, in);
                                      });
}

unsigned int CReqPtzControl::PTZControl_GetPresetList(long device, int channel, tagNET_PTZ_PRESET_LIST* list, int wait)
{
    return onObject<CReqPtzGetPreset>(
        device, channel, list, "ptz.getPresets", wait,
        [&](auto& r, const tagReqPublicParam& p) {
            r.SetRequestInfo(static_cast<unsigned int>(p.nSessionId), static_cast<unsigned int>(p.nRequestId),
                             p.nObjectId);
        },
        static_cast<int>(CLIENT_ERR_NOT_OFFERED));
}

unsigned int CReqPtzControl::PTZControl_GetStatus(long device, int channel, QX_PTZ_LOCATION_INFO* status, int wait)
{
    return onObject<CReqPtzStatus>(device, channel, status, "ptz.getStatus", wait,
                                   [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, status); });
}

unsigned int CReqPtzControl::PTZControl_FocusAbsolutely(long device, int channel, const tagPTZ_Focus_Absolutely* in,
                                                        int wait)
{
    return onObject<CReqPtzFocusAbsolutely>(device, channel, in, "ptz.focusAbsolutely", wait,
                                            [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, in); });
}

unsigned int CReqPtzControl::PTZControl_GotoPresetSnap(long device, int channel,
                                                       const tagPTZ_Control_GotoPresetSnap* in, int wait)
{
    return onObject<CReqPtzFuncGotoPresetSnap>(device, channel, in, "PtzFunc.gotoPresetSnap", wait,
                                               [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, in); });
}

unsigned int CReqPtzControl::PTZControl_TrackControl(long device, const tagPTZ_CONTROL_SET_TRACK_CONTROL* in,
                                                     const char* object, const char* method, int wait)
{
    if (!in) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Parameter is null, pstTrackControl = %p", static_cast<const void*>(in));
        return CLIENT_ERR_INVALID_PARAM;
    }
    CProtocolManager manager(object, device, wait, 0);
    reqres_default<false> none;
    return static_cast<unsigned int>(manager.RequestResponse(*in, none, method));
}

unsigned int CReqPtzControl::PTZControl_LineScanControl(long device, int channel, const char* object,
                                                        const char* method, int wait)
{
    tagPTZ_CONTROL_PAUSE_LINE_SCAN in{sizeof(tagPTZ_CONTROL_PAUSE_LINE_SCAN), static_cast<uint32_t>(channel)};
    CProtocolManager manager(object, device, wait, 0);
    reqres_default<false> none;
    return static_cast<unsigned int>(manager.RequestResponse(in, none, method));
}

unsigned int CReqPtzControl::PTZControl_ReStart(long device, int channel, const char* object, const char* method,
                                                int wait)
{
    CProtocolManager manager(object, device, wait, 0);
    manager.Instance(tagNET_PTZ_INSTANCE_INFO{sizeof(tagNET_PTZ_INSTANCE_INFO), channel});
    reqres_default<false> none;
    return static_cast<unsigned int>(manager.RequestResponse(none, none, method));
}

unsigned int CReqPtzControl::PTZControl_SetFocusRegion(long device, int channel,
                                                       const tagPTZ_CONTROL_SET_FOCUS_REGION* in, int wait)
{
    if (!device || !in) return CLIENT_ERR_INVALID_PARAM;
    tagPTZ_CONTROL_SET_FOCUS_REGION local{};
    local.dwSize = sizeof local;
    if (!_ParamConvert(*in, local)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001,
                "PTZControl_SetFocusRegion pstPTZControl dwSize member maybe wrong, value is [%d]", in->dwSize);
        return CLIENT_ERR_INVALID_PARAM;
    }
    CProtocolManager manager("ptz", device, wait, 0);
    manager.Instance(tagNET_PTZ_INSTANCE_INFO{sizeof(tagNET_PTZ_INSTANCE_INFO), channel});
    reqres_default<false> none;
    const int result = manager.RequestResponse(local, none, "focusRegion");
    manager.Destroy(true);
    return static_cast<unsigned int>(result);
}

unsigned int CReqPtzControl::PTZControl_SetViewRange(long device, int channel, const tagPTZ_VIEW_RANGE_INFO* in,
                                                     int wait)
{
    return onObject<CReqPtzSetViewRange>(device, channel, in, "ptz.setViewRange", wait,
                                         [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, in); });
}

unsigned int CReqPtzControl::PTZControl_Auxiliary(long device, int channel, const tagPTZ_CONTROL_AUXILIARY* in,
                                                  unsigned int command, int wait)
{
    if (!device || !in || in->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param, device:%p, pstPTZControl:%p!",
                reinterpret_cast<void*>(device), static_cast<const void*>(in));
        return CLIENT_ERR_INVALID_PARAM;
    }
    tagPTZ_CONTROL_AUXILIARY local{};
    local.dwSize = sizeof local;
    if (!_ParamConvert(*in, local)) return CLIENT_ERR_INVALID_PARAM;
    const unsigned int open = command == 52 ? 1 : 0;
    return onObject<CReqPtzControlAuxiliary>(
        device, channel, &local, "ptz.auxControl", wait,
        [&](auto& r, const tagReqPublicParam& p) { r.SetRequestInfo(p, local, open); },
        static_cast<int>(CLIENT_ERR_NOT_OFFERED));
}

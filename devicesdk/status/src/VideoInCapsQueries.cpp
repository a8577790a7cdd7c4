// The extended video input capability query carried out for the extended
// configuration: one named block asked on an input object made for the
// caller's channel and destroyed on every way out.
#include "VideoInCapsQueries.h"

#include <cstdint>
#include <cstring>

#include "CallChecks.h"
#include "configex/VideoInCapsQuery.h"
#include "media/FishEyeEptzRequest.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "rpc/VideoInCapsCall.h"
#include "status/FishEyeRequests.h"
#include "status/RegServerRequests.h"
#include "status/VideoDetectRequests.h"
#include "status/VideoInputRequests.h"

namespace {

using recordsize::sizeOf;

// The caller's channel, read through the input's own copy; false when the
// copy refuses the record.
template <class In>
bool channelOf(const void* in, int& channel)
{
    In local{};
    local.dwSize = sizeof local;
    if (!InterfaceParamConvert(static_cast<const In*>(in), &local)) return false;
    channel = local.nChannel;
    return true;
}

template <class Out>
void copyBlock(const void* block, void* out)
{
    InterfaceParamConvert(static_cast<const Out*>(block), static_cast<Out*>(out));
}

struct BlockKind {
    const char* name;
    bool (*channel)(const void* in, int& channel);
    void (*copy)(const void* block, void* out);
};

#define BLOCK_KIND(name, in, out) {name, channelOf<in>, copyBlock<out>}
const BlockKind kKinds[] = {
    BLOCK_KIND("VideoInFishEye", tagNET_IN_VIDEOIN_FISHEYE_CAPS, tagNET_OUT_VIDEOIN_FISHEYE_CAPS),
    BLOCK_KIND("VideoImageControl", tagNET_IN_VIDEO_IMAGECONTROL_CAPS, tagNET_OUT_VIDEO_IMAGECONTROL_CAPS),
    BLOCK_KIND("VideoInExposure", tagNET_IN_VIDEOIN_EXPOSURE_CAPS, tagNET_OUT_VIDEOIN_EXPOSURE_CAPS),
    BLOCK_KIND("VideoInDenoise", tagNET_IN_VIDEOIN_DENOISE_CAPS, tagNET_OUT_VIDEOIN_DENOISE_CAPS),
    BLOCK_KIND("VideoInBacklight", tagNET_IN_VIDEOIN_BACKLIGHT_CAPS, tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS),
    BLOCK_KIND("VideoInWhiteBalance", tagNET_IN_VIDEOIN_WHITEBALANCE_CAPS, tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS),
    BLOCK_KIND("VideoInDayNight", tagNET_IN_VIDEOIN_DAYNIGHT_CAPS, tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS),
    BLOCK_KIND("VideoInZoom", tagNET_IN_VIDEOIN_ZOOM_CAPS, tagNET_OUT_VIDEOIN_ZOOM_CAPS),
    BLOCK_KIND("VideoInFocus", tagNET_IN_VIDEOIN_FOCUS_CAPS, tagNET_OUT_VIDEOIN_FOCUS_CAPS),
    BLOCK_KIND("VideoInSharpness", tagNET_IN_VIDEOIN_SHARPNESS_CAPS, tagNET_OUT_VIDEOIN_SHARPNESS_CAPS),
    BLOCK_KIND("VideoInColor", tagNET_IN_VIDEOIN_COLOR_CAPS, tagNET_OUT_VIDEOIN_COLOR_CAPS),
};
#undef BLOCK_KIND

// `query` sent on an object made for `channel` and destroyed on every way
// out; `prepare` sets its parameters with the object's id. CLIENT_ERR_NOT_OFFERED when
// the device does not list the query, CLIENT_ERR_NO_REMOTE_OBJECT without an object.
template <class Instance, class Destroy, class Prepare>
int onChannelObject(long login, int channel, IREQ& query, Prepare prepare, int wait)
{
    if (!MatrixFunMdl().IsMethodSupported(login, query.GetMethod().c_str(), wait))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    Instance instance;
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), channel);
    Destroy destroy;
    CRpcObject object(login, &g_Manager, &instance, &destroy, wait, true);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    prepare(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    return statuscall::JsonRpcCall(g_Manager, login, query, wait);
}

int videoInCaps(long login, const char* name, void* in, void* out, int wait)
{
    const BlockKind* kind = nullptr;
    for (const BlockKind& k : kKinds)
        if (name && strcmp(name, k.name) == 0) kind = &k;
    int channel = 0;
    if (!kind || !in || !out || !sizeOf(out) || !kind->channel(in, channel))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqDevVideoInGetCapsEx query;
    const int result = onChannelObject<CReqDevVideoInInstance, CReqDevVideoInDestroy>(
        login, channel, query, [&](const tagReqPublicParam& param) { query.SetRequestInfo(param, kind->name); }, wait);
    if (result < 0) return result;
    if (const void* block = query.GetCaps()) kind->copy(block, out);
    return result;
}

int fishEyeWindows(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!sizeOf(in) || !sizeOf(out)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    tagNET_IN_FISHEYE_WININFO windows{};
    windows.dwSize = sizeof windows;
    InterfaceParamConvert(static_cast<const tagNET_IN_FISHEYE_WININFO*>(in), &windows);
    CReqDevVideoIngetFishEyeWinInfo query;
    const int result = onChannelObject<CReqDevVideoInInstance, CReqDevVideoInDestroy>(
        login, windows.nChannel, query, [&](const tagReqPublicParam& param) { query.SetRequestInfo(param, windows); },
        wait);
    if (result >= 0) InterfaceParamConvert(&query.GetOutput(), static_cast<tagNET_OUT_FISHEYE_WININFO*>(out));
    return result;
}

int fishEyeEptz(long login, int channel, const void* in, int wait)
{
    tagPTZ_CONTROL_SET_FISHEYE_EPTZ eptz{};
    eptz.dwSize = sizeof eptz;
    if (!InterfaceParamConvert(static_cast<const tagPTZ_CONTROL_SET_FISHEYE_EPTZ*>(in), &eptz))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqDevVideoInFishEyeEptz request;
    if (!MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), wait))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    const int made = MatrixFunMdl().VideoInputInstance(login, channel, object, wait);
    if (made < 0) return made;
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    request.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind), eptz);
    const int result = statuscall::JsonRpcCall(g_Manager, login, request, wait);
    MatrixFunMdl().VideoInputDestroy(login, object, wait);
    return result;
}

int videoDetectCaps(long login, void* in, void* out, int wait)
{
    if (!in || !out || !sizeOf(in) || !sizeOf(out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_VIDEO_DETECT_CAPS detect{};
    detect.dwSize = sizeof detect;
    InterfaceParamConvert(static_cast<const tagNET_IN_VIDEO_DETECT_CAPS*>(in), &detect);
    CReqDevVideoDetect query;
    const int result = onChannelObject<CReqDevVideoDetectInstance, CReqDevVideoDetectDestroy>(
        login, detect.nChannel, query, [&](const tagReqPublicParam& param) { query.SetRequestInfo(param); }, wait);
    if (result >= 0) InterfaceParamConvert(&query.GetCaps(), static_cast<tagNET_OUT_VIDEO_DETECT_CAPS*>(out));
    return result;
}

int regServerNet(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!sizeOf(in) || !sizeOf(out)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    CReqDevRegServer query;
    if (!MatrixFunMdl().IsMethodSupported(login, query.GetMethod().c_str(), wait))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    query.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), static_cast<const tagNET_IN_REGDEV_NET_INFO*>(in));
    const int result = statuscall::JsonRpcCall(g_Manager, login, query, wait);
    if (result >= 0) InterfaceParamConvert(&query.GetOutput(), static_cast<tagNET_OUT_REGDEV_NET_INFO*>(out));
    return result;
}

// The basic capabilities on an instance of the caller's channel, which is
// destroyed whatever the answer.
int basicCaps(long login, const void* in, void* out, int wait)
{
    if (!in || !out || !sizeOf(in) || !sizeOf(out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_GET_VIDEO_IN_CAPS channel{};
    channel.dwSize = sizeof channel;
    InterfaceParamConvert(static_cast<const tagQX_IN_GET_VIDEO_IN_CAPS*>(in), &channel);
    CReqDevVideoInGetCaps query;
    if (!MatrixFunMdl().IsMethodSupported(login, query.GetMethod().c_str(), wait))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    const int made = MatrixFunMdl().VideoInputInstance(login, channel.nChannel, object, wait);
    if (made < 0) return made;
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    query.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
    const int result = statuscall::JsonRpcCall(g_Manager, login, query, wait);
    MatrixFunMdl().VideoInputDestroy(login, object, wait);
    if (result < 0) return result;
    tagQX_OUT_GET_VIDEO_IN_CAPS answer{};
    answer.dwSize = sizeof answer;
    answer.stuCaps = query.GetCapsInfo();
    InterfaceParamConvert(&answer, static_cast<tagQX_OUT_GET_VIDEO_IN_CAPS*>(out));
    return result;
}

} // namespace

void RegisterVideoInCapsQuery()
{
    SetVideoInCapsQuery(videoInCaps);
    SetFishEyeWindowQuery(fishEyeWindows);
    SetFishEyeEptzRequest(fishEyeEptz);
    SetVideoDetectCapsQuery(videoDetectCaps);
    SetRegServerNetQuery(regServerNet);
    SetVideoInCapsCall(basicCaps);
}

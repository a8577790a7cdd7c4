// Device information queries by type: the table of the 34 types and the
// handlers whose request and reply forms this module knows.
#include <algorithm>
#include <cstring>

#include "ManagerQueries.h"
#include "TrafficSnapQueries.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/SplitWallSdk.h"
#include "configex/StatusInfoQueries.h"
#include "configex/VideoInCapsQuery.h"
#include "rpc/ExtConfigInstances.h"
#include "rpc/JsonRead.h"
#include "rpc/UpgraderRequests.h"
#include "rpc/LinkWorkGroupReaders.h"
#include "rpc/MediaCapsReaders.h"
#include "rpc/PositionSerializers.h"
#include "rpc/SmartSwitchSerializers.h"
#include "rpc/SmallConfigSerializers.h"
#include "rpc/ThermographyRequests.h"

namespace {

using namespace cfgexlog;
using cfgexquery::firstField;

// The caller's answer of type 7: whether the device has a real-time clock.
struct SystemInfoAnswer {
    uint32_t dwSize;
    int bHasRTC;
};

} // namespace

template <>
struct reqres_reply<SystemInfoAnswer> {
    static constexpr ReplyKind kind = ReplyKind::Des;
};
template <>
struct reqres_params<tagNET_IN_UPGRADE_STATE> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_reply<tagNET_OUT_UPGRADE_STATE> {
    static constexpr ReplyKind kind = ReplyKind::Des;
};

namespace {

// "hasRTC" of the reply's "info"; a device that does not say has one.
bool deserialize(const DuzADE::Json::Value& params, SystemInfoAnswer& out)
{
    const DuzADE::Json::Value& info = params["info"];
    out.bHasRTC = CheckedJson::Has(info, "hasRTC") ? (jsonread::truthy(info["hasRTC"]) ? 1 : 0) : 1;
    return true;
}

template <class In, class Out, const char* const* Service, const char* const* Method>
int thermalQuery(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<In, Out>(login, *Service, *Method, in, out, wait);
}
const char* const kThermography = "ThermographyManager";
const char* const kRadiometry = "RadiometryManager";
const char* const kPresetParam = "getPresetParam";
const char* const kOptimizedRegion = "getOptimizedRegion";
const char* const kExternSystemInfo = "getExternSystemInfo";
const char* const kRandomPointTemper = "getRandomPointTemper";
const char* const kTemper = "getTemper";

int systemInfo(CDevConfigEx&, long login, void*, void* out, void*, int wait)
{
    SystemInfoAnswer& caller = *static_cast<SystemInfoAnswer*>(out);
    if (caller.dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    CReqRes<reqres_default<false>, SystemInfoAnswer> request("magicBox.getSystemInfoNew");
    const int result = ManagerRequestResponse(request, login, wait, true, nullptr);
    if (result < 0) return result;
    _ParamConvert(request.output(), caller);
    return result;
}

int videoInfo(CDevConfigEx& module, long login, void* in, void* out, void*, int wait)
{
    return module.QueryDevInfo_GetVideoInfo(login, static_cast<tagNET_IN_GET_VIDEOINFO*>(in),
                                            static_cast<tagNET_OUT_GET_VIDEOINFO*>(out), wait);
}

int radarVersion(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    const reqres_default<true> channel{firstField(in)};
    return cfgexquery::askObject<tagNET_IN_TRAFFICRADAR_VERSION, tagNET_OUT_TRAFFICRADAR_VERSION>(
        login, "trafficRadar", "getVersion", channel, cfgexquery::Creation::Required, in, out, wait);
}

int remoteIvsDevice(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<tagNET_IN_IVS_REMOTE_DEV_INFO, tagNET_OUT_IVS_REMOTE_DEV_INFO>(
        login, "IVSGroup", "GetRelatedRemoteDeviceInfo", in, out, wait);
}

// "upgrader.check" on an upgrader object made for the query.
int upgradeCheck(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::askObject<tagNET_IN_UPGRADE_STATE, tagNET_OUT_UPGRADE_STATE>(
        login, "upgrader", "check", reqres_default<false>{}, cfgexquery::Creation::Required, in, out, wait);
}

// A query the status family carries out.
template <StatusInfoQuery StatusInfoQueries::*query>
int statusQuery(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return (StatusInfoQueriesInUse().*query)(login, in, out, wait);
}

int gpsInfo(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<tagNET_IN_DEV_GPS_INFO, tagNET_OUT_DEV_GPS_INFO>(login, "PositionManager", "getStatus", in,
                                                                            out, wait);
}

int smartSwitchInfo(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<tagNET_IN_SMART_SWITCH_INFO, tagNET_OUT_SMART_SWITCH_INFO>(login, "Switcher",
                                                                                      "getSwitchInfo", in, out, wait);
}

int audioEncodeCaps(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    const AUDIOENCODECAPS_INSTANCE instance{firstField(in), cfgexquery::secondField(in)};
    return cfgexquery::askObject<tagNET_IN_AUDIO_ENCODE_CAPS, tagNET_OUT_AUDIO_ENCODE_CAPS>(
        login, "devAudioEncode", "getCaps", instance, cfgexquery::Creation::Required, in, out, wait);
}

int audioInCaps(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    const AUDIOINCAPS_INSTANCE instance{firstField(in)};
    return cfgexquery::askObject<tagNET_IN_AUDIO_IN_CAPS, tagNET_IN_AUDIO_OUT_CAPS>(
        login, "devAudioInput", "getCaps", instance, cfgexquery::Creation::Required, in, out, wait);
}

int linkChannels(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<tagNET_IN_GET_LINKCHANNELS, tagNET_OUT_GET_LINKCHANNELS>(login, "VideoLink",
                                                                                  "getLinkChannels", in, out, wait);
}

int allLinkChannels(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<tagNET_IN_GET_ALLLINKCHANNELS, tagNET_OUT_GET_ALLLINKCHANNELS>(
        login, "VideoLink", "getAllLinkChannels", in, out, wait);
}

int videoOutputChannels(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    static const reqres_default<false> none{};
    return cfgexquery::askObject<tagNET_IN_GET_VIDEOOUTPUTCHANNELS, tagNET_OUT_GET_VIDEOOUTPUTCHANNELS>(
        login, "LogicDeviceManager", "getVideoOutputChannels", none, cfgexquery::Creation::Attempted, in, out, wait);
}

int videoChannelsInfo(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<tagNET_IN_GET_VIDEOCHANNELSINFO, tagNET_OUT_GET_VIDEOCHANNELSINFO>(
        login, "LogicDeviceManager", "getVideoChannelsInfo", in, out, wait);
}

int wirelessAccessPoints(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    static const reqres_default<false> none{};
    return cfgexquery::askObject<tagNET_IN_WLAN_ACCESSPOINT, tagNET_OUT_WLAN_ACCESSPOINT>(
        login, "netApp", "scanWLanDevices", none, cfgexquery::Creation::Required, in, out, wait);
}

int videoEncodeCaps(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    const VIDEOENCODECAPS_INSTANCE instance{firstField(in), cfgexquery::secondField(in), cfgexquery::thirdField(in)};
    return cfgexquery::askObject<tagNET_IN_VIDEO_ENCODE_CAPS, tagNET_OUT_VIDEO_ENCODE_CAPS>(
        login, "devVideoEncode", "getCaps", instance, cfgexquery::Creation::Required, in, out, wait);
}

int smartEncodeCaps(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return cfgexquery::ask<tagNET_IN_SMART_ENCODE_CAPS, tagNET_OUT_SMART_ENCODE_CAPS>(login, "encode", "getSmartCaps",
                                                                                      in, out, wait);
}

int workGroupNames(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    static const reqres_default<false> none{};
    return cfgexquery::askObject<tagNET_IN_WORKGROUP_NAMES, tagNET_OUT_WORKGROUP_NAMES>(
        login, "storage", "getGroupNames", none, cfgexquery::Creation::Required, in, out, wait);
}

int workGroupInfo(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    WORKGROUP_INSTANCE group{};
    const auto* caller = static_cast<const tagNET_IN_WORKGROUP_INFO*>(in);
    const size_t reach = caller->dwSize > 4 ? std::min<size_t>(caller->dwSize - 4, sizeof caller->szWorkGroup) : 0;
    memcpy(group.szName, caller->szWorkGroup, std::min(strnlen(caller->szWorkGroup, reach), sizeof group.szName - 1));
    return cfgexquery::askObject<tagNET_IN_WORKGROUP_INFO, tagNET_OUT_WORKGROUP_INFO>(
        login, "workGroup", "getInfo", group, cfgexquery::Creation::Required, in, out, wait);
}

int fishEyeWindows(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return FishEyeWindowQueryInUse()(login, in, out, wait);
}

int regServerNet(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    return RegServerNetQueryInUse()(login, in, out, wait);
}

using DevInfoHandler = int (*)(CDevConfigEx&, long, void*, void*, void*, int);

// Types 1-34; a type not listed here has no handler.
const struct {
    int type;
    DevInfoHandler handler;
} kDevInfoQueries[] = {
    {1, statusQuery<&StatusInfoQueries::StorageNames>}, // storage device names
    {2, statusQuery<&StatusInfoQueries::StorageInfos>}, // storage device details
    {3, QueryRecencyJunctionCar},
    {4, QueryLanesState},
    {5, fishEyeWindows}, // fisheye windows
    {6, statusQuery<&StatusInfoQueries::RemoteDeviceInfo>}, // remote device
    {7, systemInfo},    // real-time clock
    {8, regServerNet},  // registration server network
    {9, thermalQuery<tagNET_IN_THERMO_GET_PRESETINFO, tagNET_OUT_THERMO_GET_PRESETINFO, &kThermography, &kPresetParam>},
    {10, thermalQuery<tagNET_IN_THERMO_GET_OPTREGION, tagNET_OUT_THERMO_GET_OPTREGION, &kThermography,
                      &kOptimizedRegion>},
    {11, thermalQuery<tagNET_IN_THERMO_GET_EXTSYSINFO, tagNET_OUT_THERMO_GET_EXTSYSINFO, &kThermography,
                      &kExternSystemInfo>},
    {12, thermalQuery<tagNET_IN_RADIOMETRY_GETPOINTTEMPER, tagNET_OUT_RADIOMETRY_GETPOINTTEMPER, &kRadiometry,
                      &kRandomPointTemper>},
    {13, thermalQuery<tagNET_IN_RADIOMETRY_GETTEMPER, tagNET_OUT_RADIOMETRY_GETTEMPER, &kRadiometry, &kTemper>},
    {14, statusQuery<&StatusInfoQueries::CameraStates>}, // camera states
    {15, statusQuery<&StatusInfoQueries::RemoteAudioEncode>}, // remote channel audio encode
    {16, statusQuery<&StatusInfoQueries::CommPorts>}, // serial ports
    {17, linkChannels},
    {18, videoOutputChannels},
    {19, videoInfo},    // decoder video information
    {20, allLinkChannels},
    {21, videoChannelsInfo},
    {22, radarVersion}, // traffic radar version
    {23, workGroupNames},
    {24, workGroupInfo},
    {25, wirelessAccessPoints},
    {26, gpsInfo},      // GPS
    {27, remoteIvsDevice},
    {28, smartSwitchInfo}, // smart switch
    {29, upgradeCheck}, // upgrade check
    {30, videoEncodeCaps},
    {31, audioEncodeCaps},
    {32, audioInCaps},
    {33, smartEncodeCaps},
    {34, statusQuery<&StatusInfoQueries::HddTemperature>}, // hard-disk temperature
};

} // namespace

int CDevConfigEx::QueryDevInfo(long lLoginID, int nQueryType, void* pInBuf, void* pOutBuf, void* pReserved,
                               int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInBuf || !pOutBuf) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    for (const auto& row : kDevInfoQueries)
        if (row.type == nQueryType) return row.handler(*this, lLoginID, pInBuf, pOutBuf, pReserved, nWaitTime);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

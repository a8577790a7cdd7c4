// Device information queries by type: the table of the 34 types and the
// handlers whose request and reply forms this module knows.
#include <algorithm>
#include <cstring>

#include "ManagerQueries.h"
#include "TrafficSnapQueries.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/DeviceSdk.h"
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

} // namespace

template <> struct reqres_reply<tagNET_SYSTEM_RTC_INFO> {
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

// "hasRTC" of the reply's "info"; a device that does not say has one. Beside
// its record, where the request template finds it.
bool deserialize(const DuzADE::Json::Value& params, tagNET_SYSTEM_RTC_INFO& out)
{
    const DuzADE::Json::Value& info = params["info"];
    out.bHasRTC = CheckedJson::Has(info, "hasRTC") ? (jsonread::truthy(info["hasRTC"]) ? 1 : 0) : 1;
    return true;
}

namespace {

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
    tagNET_SYSTEM_RTC_INFO& caller = *static_cast<tagNET_SYSTEM_RTC_INFO*>(out);
    if (caller.dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    CReqRes<reqres_default<false>, tagNET_SYSTEM_RTC_INFO> request("magicBox.getSystemInfoNew");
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

// One handler for each CLIENT_DEVINFO_X type.
const struct {
    int type;
    DevInfoHandler handler;
} kDevInfoQueries[] = {
    {CLIENT_DEVINFO_STORAGE_NAMES, statusQuery<&StatusInfoQueries::StorageNames>},
    {CLIENT_DEVINFO_STORAGE_INFOS, statusQuery<&StatusInfoQueries::StorageInfos>},
    {CLIENT_DEVINFO_RECENCY_JUNCTION_CAR, QueryRecencyJunctionCar},
    {CLIENT_DEVINFO_LANES_STATE, QueryLanesState},
    {CLIENT_DEVINFO_FISHEYE_WINDOWS, fishEyeWindows},
    {CLIENT_DEVINFO_REMOTE_DEVICE, statusQuery<&StatusInfoQueries::RemoteDeviceInfo>},
    {CLIENT_DEVINFO_SYSTEM_INFO, systemInfo},
    {CLIENT_DEVINFO_REGISTRATION_NETWORK, regServerNet},
    {CLIENT_DEVINFO_THERMO_PRESET,
     thermalQuery<tagNET_IN_THERMO_GET_PRESETINFO, tagNET_OUT_THERMO_GET_PRESETINFO, &kThermography, &kPresetParam>},
    {CLIENT_DEVINFO_THERMO_OPTIMIZED_REGION,
     thermalQuery<tagNET_IN_THERMO_GET_OPTREGION, tagNET_OUT_THERMO_GET_OPTREGION, &kThermography, &kOptimizedRegion>},
    {CLIENT_DEVINFO_THERMO_EXTERN_SYSTEM,
     thermalQuery<tagNET_IN_THERMO_GET_EXTSYSINFO, tagNET_OUT_THERMO_GET_EXTSYSINFO, &kThermography,
                  &kExternSystemInfo>},
    {CLIENT_DEVINFO_RADIOMETRY_POINT_TEMPERATURE,
     thermalQuery<tagNET_IN_RADIOMETRY_GETPOINTTEMPER, tagNET_OUT_RADIOMETRY_GETPOINTTEMPER, &kRadiometry,
                  &kRandomPointTemper>},
    {CLIENT_DEVINFO_RADIOMETRY_TEMPERATURE,
     thermalQuery<tagNET_IN_RADIOMETRY_GETTEMPER, tagNET_OUT_RADIOMETRY_GETTEMPER, &kRadiometry, &kTemper>},
    {CLIENT_DEVINFO_CAMERA_STATES, statusQuery<&StatusInfoQueries::CameraStates>},
    {CLIENT_DEVINFO_REMOTE_AUDIO_ENCODE, statusQuery<&StatusInfoQueries::RemoteAudioEncode>},
    {CLIENT_DEVINFO_COMM_PORTS, statusQuery<&StatusInfoQueries::CommPorts>},
    {CLIENT_DEVINFO_LINK_CHANNELS, linkChannels},
    {CLIENT_DEVINFO_VIDEO_OUTPUT_CHANNELS, videoOutputChannels},
    {CLIENT_DEVINFO_DECODER_VIDEO, videoInfo},
    {CLIENT_DEVINFO_ALL_LINK_CHANNELS, allLinkChannels},
    {CLIENT_DEVINFO_VIDEO_CHANNELS, videoChannelsInfo},
    {CLIENT_DEVINFO_TRAFFIC_RADAR_VERSION, radarVersion},
    {CLIENT_DEVINFO_WORK_GROUP_NAMES, workGroupNames},
    {CLIENT_DEVINFO_WORK_GROUP, workGroupInfo},
    {CLIENT_DEVINFO_WIRELESS_ACCESS_POINTS, wirelessAccessPoints},
    {CLIENT_DEVINFO_GPS, gpsInfo},
    {CLIENT_DEVINFO_IVS_REMOTE_DEVICE, remoteIvsDevice},
    {CLIENT_DEVINFO_SMART_SWITCH, smartSwitchInfo},
    {CLIENT_DEVINFO_UPGRADE_CHECK, upgradeCheck},
    {CLIENT_DEVINFO_VIDEO_ENCODE_CAPS, videoEncodeCaps},
    {CLIENT_DEVINFO_AUDIO_ENCODE_CAPS, audioEncodeCaps},
    {CLIENT_DEVINFO_AUDIO_IN_CAPS, audioInCaps},
    {CLIENT_DEVINFO_SMART_ENCODE_CAPS, smartEncodeCaps},
    {CLIENT_DEVINFO_HDD_TEMPERATURE, statusQuery<&StatusInfoQueries::HddTemperature>},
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

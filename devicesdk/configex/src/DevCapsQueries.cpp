// Capability queries by type: the table of the 26 types (1-15, 26, 16-25)
// and their handlers; any other type is a bad argument.
#include "ManagerQueries.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/DeviceSdk.h"
#include "configex/VideoInCapsQuery.h"
#include "rpc/ExtConfigInstances.h"
#include "rpc/MasterSlaveGroupRequests.h"
#include "rpc/MediaCapsReaders.h"
#include "rpc/ThermographyRequests.h"

namespace {

using namespace cfgexlog;

using DevCapsHandler = int (*)(CDevConfigEx&, long, void*, void*, int);

int thermographyCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_THERMO_GETCAPS, tagNET_OUT_THERMO_GETCAPS>(login, "ThermographyManager",
                                                                                 "getCaps", in, out, wait);
}

int radiometryCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_RADIOMETRY_GETCAPS, tagNET_OUT_RADIOMETRY_GETCAPS>(login, "RadiometryManager",
                                                                                         "getCaps", in, out, wait);
}

int posCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_POS_GETCAPS, tagNET_OUT_POS_GETCAPS>(login, "POS", "getCaps", in, out, wait);
}

int userManagerCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_USER_MNG_GETCAPS, tagNET_OUT_USER_MNG_GETCAPS>(login, "userManager", "getCaps",
                                                                                   in, out, wait);
}

int externalSensorCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_EXTERNALSENSOR_CAPS, tagNET_OUT_EXTERNALSENSOR_CAPS>(
        login, "ExternalSensorManager", "getCaps", in, out, wait);
}

// The face board's object is made without parameters; the query goes on
// whatever its creation yields.
int faceBoardCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::askObject<tagNET_IN_FACEBOARD_CAPS, tagNET_OUT_FACEBOARD_CAPS>(
        login, "faceBoard", "getCaps", reqres_default<false>{}, cfgexquery::Creation::Attempted, in, out, wait);
}

int compositeCaps(CDevConfigEx& module, long login, void* in, void* out, int wait)
{
    return module.GetDevCaps_CompositeCaps(login, in, out, wait);
}

int mediaManagerCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_MEDIAMANAGER_GETCAPS, tagNET_OUT_MEDIAMANAGER_GETCAPS>(login, "MediaManager",
                                                                                          "getCaps", in, out, wait);
}

int videoMosaicCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS, tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS>(
        login, "MediaManager", "getCaps", in, out, wait);
}

int videoInCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    const tagNET_VIDEOIN_CAPS_INSTANCE_INFO instance{sizeof instance, cfgexquery::firstField(in)};
    return cfgexquery::askObject<tagNET_IN_VIDEOIN_CAPS, tagNET_OUT_VIDEOIN_CAPS>(
        login, "devVideoInput", "getCapsEx", instance, cfgexquery::Creation::Required, in, out, wait);
}

int trackingCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return cfgexquery::ask<tagNET_IN_GET_MASTERSLAVEGROUP_CAPS, tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS>(
        login, "masterSlaveGroup", "getCaps", in, out, wait);
}

int encodeCfgCaps(CDevConfigEx& module, long login, void* in, void* out, int wait)
{
    return module.GetDevCaps_EncodeCfgCaps(login, in, out, wait);
}

int snapCaps(CDevConfigEx& module, long login, void* in, void* out, int wait)
{
    return module.GetSnapCaps(login, in, out, wait);
}

// One named block of the extended video input capabilities.
template <const char* const* name>
int videoInBlock(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return VideoInCapsQueryInUse()(login, *name, in, out, wait);
}

int videoDetectCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return VideoDetectCapsQueryInUse()(login, in, out, wait);
}

int sequencePowerCaps(CDevConfigEx&, long login, void* in, void* out, int wait)
{
    return SequencePowerCapsQueryInUse()(login, in, out, wait);
}

const char* const kFishEye = "VideoInFishEye";
const char* const kImageControl = "VideoImageControl";
const char* const kExposure = "VideoInExposure";
const char* const kDenoise = "VideoInDenoise";
const char* const kBacklight = "VideoInBacklight";
const char* const kWhiteBalance = "VideoInWhiteBalance";
const char* const kDayNight = "VideoInDayNight";
const char* const kZoom = "VideoInZoom";
const char* const kFocus = "VideoInFocus";
const char* const kSharpness = "VideoInSharpness";
const char* const kColor = "VideoInColor";

const struct {
    int type;
    DevCapsHandler handler;
} kDevCapsQueries[] = {
    {CLIENT_DEVCAPS_SEQUENCE_POWER, sequencePowerCaps},
    {CLIENT_DEVCAPS_ENCODE_CONFIG, encodeCfgCaps},
    {CLIENT_DEVCAPS_FISHEYE, videoInBlock<&kFishEye>},
    {CLIENT_DEVCAPS_COMPOSITE, compositeCaps},
    {CLIENT_DEVCAPS_VIDEO_DETECT, videoDetectCaps},
    {CLIENT_DEVCAPS_THERMOGRAPHY, thermographyCaps},
    {CLIENT_DEVCAPS_RADIOMETRY, radiometryCaps},
    {CLIENT_DEVCAPS_POS, posCaps},
    {CLIENT_DEVCAPS_USER_MANAGER, userManagerCaps},
    {CLIENT_DEVCAPS_MEDIA_MANAGER, mediaManagerCaps},
    {CLIENT_DEVCAPS_VIDEO_MOSAIC, videoMosaicCaps},
    {CLIENT_DEVCAPS_SNAPSHOT, snapCaps},
    {CLIENT_DEVCAPS_VIDEO_IN, videoInCaps},
    {CLIENT_DEVCAPS_FACE_BOARD, faceBoardCaps},
    {CLIENT_DEVCAPS_EXTERNAL_SENSOR, externalSensorCaps},
    {CLIENT_DEVCAPS_TRACKING, trackingCaps},
    {CLIENT_DEVCAPS_IMAGE_CONTROL, videoInBlock<&kImageControl>},
    {CLIENT_DEVCAPS_EXPOSURE, videoInBlock<&kExposure>},
    {CLIENT_DEVCAPS_DENOISE, videoInBlock<&kDenoise>},
    {CLIENT_DEVCAPS_BACKLIGHT, videoInBlock<&kBacklight>},
    {CLIENT_DEVCAPS_WHITE_BALANCE, videoInBlock<&kWhiteBalance>},
    {CLIENT_DEVCAPS_DAY_NIGHT, videoInBlock<&kDayNight>},
    {CLIENT_DEVCAPS_ZOOM, videoInBlock<&kZoom>},
    {CLIENT_DEVCAPS_FOCUS, videoInBlock<&kFocus>},
    {CLIENT_DEVCAPS_SHARPNESS, videoInBlock<&kSharpness>},
    {CLIENT_DEVCAPS_COLOR, videoInBlock<&kColor>},
};

} // namespace

int CDevConfigEx::GetDevCaps(long lLoginID, int nType, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInBuf || !pOutBuf) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    for (const auto& row : kDevCapsQueries)
        if (row.type == nType) return row.handler(*this, lLoginID, pInBuf, pOutBuf, nWaitTime);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

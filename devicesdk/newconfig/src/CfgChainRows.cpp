// One row per operate type: the chain of its handlers, the configuration
// names it asks about, its JSON route and its restart convention.
#include <algorithm>

#include "CfgChains.h"

namespace {

using C = CfgChain;
using R = CfgRoute;
using S = CfgRestart;
using K = CfgCheck;

} // namespace

// 2300 names the intercom password configuration "VTHPassword" here and in
// the operate-type name table of the JSON routes.
const CfgChainRow kCfgChainRows[] = {
    {NET_EM_CFG_SNAP_MODE, C::JsonOnly, "SnapMode", nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_DEV_CAR_COACH, C::JsonOnly, "DevCarCoach", nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_YUEQING_SUPPLYLIGHTING, C::JsonOnly, "YueQingSupplyLighting", nullptr, R::JsonInfo, S::Untouched,
     K::None, 0, true},
    {NET_EM_CFG_MEDIA_GLOBAL, C::JsonOnly, "MediaGlobal", nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_OSD_CHANNEL_TITLE, C::OsdTitle, "VideoWidget", nullptr, R::CaptureCfg, S::Passed, K::BlendType,
     kCfgTextFallback, true},
    {NET_EM_CFG_OSD_TIME_TITLE, C::OsdTitle, "VideoWidget", nullptr, R::CaptureCfg, S::Passed, K::BlendType, 0, true},
    {NET_EM_CFG_OSD_CUSTOM_TITLE, C::OsdTitle, "VideoWidget", nullptr, R::VideoOSDCfg, S::Passed, K::BlendType,
     kCfgPreviewBlend, true},
    {NET_EM_CFG_OSD_CUSTOM_TITLE_TEXT_ALIGN, C::JsonOnly, "VideoWidget", nullptr, R::VideoWidget, S::Handed, K::None,
     kCfgSilent, true},
    {NET_EM_CFG_OSD_COMM, C::JsonOnly, "VideoWidget", nullptr, R::VideoWidget, S::Handed, K::None, kCfgSilent, true},
    {NET_EM_CFG_OSD_PTZZOOM, C::JsonOnly, "VideoWidget", nullptr, R::VideoWidget, S::Handed, K::None, 0, true},
    {NET_EM_CFG_OSD_GPS_TITLE, C::JsonOnly, "VideoWidget", nullptr, R::VideoWidget, S::Passed, K::None, 0, true},
    {NET_EM_CFG_OSD_NUMBER_STATPLAN, C::JsonOnly, "VideoWidgetNumberPlan", nullptr, R::JsonInfo, S::Untouched,
     K::None, 0, true},
    {NET_EM_CFG_ENCODE_VIDEO, C::EncodeG, "Encode", nullptr, R::EncodeByF6, S::Passed, K::FormatType, 0, true},
    {NET_EM_CFG_ENCODE_VIDEO_PACK, C::EncodeH, "Encode", nullptr, R::EncodeByF6, S::Passed, K::FormatType, 0, true},
    {NET_EM_CFG_ENCODE_VIDEO_SVC, C::JsonOnly, "Encode", nullptr, R::EncodeByF6, S::Passed, K::FormatType, 0, true},
    {NET_EM_CFG_ENCODE_VIDEO_PROFILE, C::EncodeJ, "Encode", nullptr, R::EncodeByF6, S::Untouched, K::FormatType, 0,
     true},
    {NET_EM_CFG_ENCODE_AUDIO_COMPRESSION, C::EncodeG, "Encode", nullptr, R::EncodeByF6, S::Untouched,
     K::AudioFormatType, kCfgCompression, true},
    {NET_EM_CFG_ENCODE_AUDIO, C::JsonOnly, "Encode", nullptr, R::EncodeByF6, S::Untouched, K::FormatType, 0, true},
    {NET_EM_CFG_ENCODE_SNAP, C::EncodeK, "Encode", nullptr, R::EncodeByF6, S::Untouched, K::FormatType, 0, true},
    {NET_EM_CFG_ENCODE_SNAP_TIME, C::EncodeL, "Encode", nullptr, R::CaptureCfg, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_ENCODE_CHANNELTITLE, C::TitleM, "ChannelTitle", "VideoIn", R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_ENCODE_AUDIO_SOURCE, C::JsonOnly, "AudioInput", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_AUDIOIN_DENOISE, C::JsonOnly, "AudioInDenoise", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_AUDIOIN_VOLUME, C::JsonOnly, "AudioInputVolume", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_AUDIOOUT_VOLUME, C::JsonOnly, "AudioOutputVolume", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_SWITCH_MODE, C::VideoInP, "VideoInMode", "VideoInOptions", R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_COLOR, C::ColourR, "VideoColor", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_IMAGE, C::VideoInQ, "VideoImageControl", "VideoInOptions", R::JsonInfo, S::Zeroed, K::None,
     kCfgRetryEitherJson, true},
    {NET_EM_CFG_VIDEOIN_STABLE, C::VideoInP, "VideoImageControl", "VideoInPreviewOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_IRISAUTO, C::VideoInQ, "VideoInExposure", "VideoInOptions", R::JsonInfo, S::Zeroed, K::None,
     0, true},
    {NET_EM_CFG_VIDEOIN_IMAGEENHANCEMENT, C::JsonOnly, "ImageEnhancement", nullptr, R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_EXPOSURE_NORMAL, C::VideoInP, "VideoInExposure", "VideoInOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_EXPOSURE_OTHER, C::JsonOnly, "VideoInExposure", nullptr, R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_EXPOSURE_SHUTTER, C::JsonOnly, "VideoInOptions", nullptr, R::VideoInOptionsJson, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_BACKLIGHT, C::VideoInP, "VideoInBacklight", "VideoInOptions", R::JsonInfo, S::Zeroed, K::None,
     0, true},
    {NET_EM_CFG_VIDEOIN_INTENSITY, C::JsonOnly, "VideoInBacklight", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_LIGHTING, C::JsonOnly, "Lighting", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_DEFOG, C::JsonOnly, "VideoInDefog", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_FOCUSMODE, C::VideoInP, "VideoInFocus", "VideoInOptions", R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_FOCUSVALUE, C::JsonOnly, "VideoInFocus", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_WHITEBALANCE, C::VideoInQ, "VideoInWhiteBalance", "VideoInOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_DAYNIGHT, C::VideoInP, "VideoInDayNight", "VideoInOptions", R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_DAYNIGHT_ICR, C::JsonOnly, "VideoInDayNight", nullptr, R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_SHARPNESS, C::VideoInP, "VideoInSharpness", "VideoInPreviewOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_DENOISE, C::JsonOnly, "VideoInDenoise", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_3D_DENOISE, C::VideoInP, "VideoInDenoise", "VideoInPreviewOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_ALARM_SOUND, C::JsonOnly, "AlarmSound", nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_NETAPP_ACCESSPOINT, C::JsonOnly, "AccessPoint", nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_NAS, C::Secure, "NAS", nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_PPPOE, C::Secure, "PPPoE", nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_EMAIL, C::Secure, "Email", nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_DDNS, C::Secure, "DDNS", nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_PROTOCOLS_MANAGER, C::JsonOnly, "ProtocolsManager", nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_SCADA_DEVICEINFO, C::JsonOnly, "DeviceInfoCfg", nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_NETAPP_LINK_LAYER_VPN, C::JsonOnly, "LinkLayerVPN", nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VSP_CHINA_TOWER, C::JsonOnly, "VSP_ChinaTower", nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_STEREO_CALIBRATE, C::JsonOnly, "StereoCalibrate", nullptr, R::JsonInfo, S::Untouched, K::None, 0,
     false},
    {NET_EM_CFG_CALIBRATE_MATRIX, C::JsonOnly, "CalibrateMatrix", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_RADAR, C::JsonOnly, "Radar", nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_VTH_PASSWORD, C::JsonOnly, "VTHPassword", nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
};

const unsigned int kCfgChainRowCount = sizeof kCfgChainRows / sizeof kCfgChainRows[0];

const CfgChainRow* FindCfgChainRow(uint32_t type)
{
    const CfgChainRow* end = kCfgChainRows + kCfgChainRowCount;
    const CfgChainRow* row = std::lower_bound(kCfgChainRows, end, type, [](const CfgChainRow& r, uint32_t t) {
        return static_cast<uint32_t>(r.type) < t;
    });
    return row != end && static_cast<uint32_t>(row->type) == type ? row : nullptr;
}

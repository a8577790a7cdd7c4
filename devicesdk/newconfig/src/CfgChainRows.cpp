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

// A row without a name asks about the configuration that the operate-type
// name table gives its JSON route, so the question and the exchange name the
// same configuration.
const CfgChainRow kCfgChainRows[] = {
    {NET_EM_CFG_SNAP_MODE, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_DEV_CAR_COACH, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_YUEQING_SUPPLYLIGHTING, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched,
     K::None, 0, true},
    {NET_EM_CFG_MEDIA_GLOBAL, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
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
    {NET_EM_CFG_OSD_NUMBER_STATPLAN, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched,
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
    {NET_EM_CFG_ENCODE_CHANNELTITLE, C::TitleM, nullptr, "VideoIn", R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_ENCODE_AUDIO_SOURCE, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_AUDIOIN_DENOISE, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_AUDIOIN_VOLUME, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_AUDIOOUT_VOLUME, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_SWITCH_MODE, C::VideoInP, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_COLOR, C::ColourR, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_IMAGE, C::VideoInQ, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed, K::None,
     kCfgRetryEitherJson, true},
    {NET_EM_CFG_VIDEOIN_STABLE, C::VideoInP, nullptr, "VideoInPreviewOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_IRISAUTO, C::VideoInQ, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed, K::None,
     0, true},
    {NET_EM_CFG_VIDEOIN_IMAGEENHANCEMENT, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_EXPOSURE_NORMAL, C::VideoInP, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_EXPOSURE_OTHER, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_EXPOSURE_SHUTTER, C::JsonOnly, "VideoInOptions", nullptr, R::VideoInOptionsJson, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_BACKLIGHT, C::VideoInP, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed, K::None,
     0, true},
    {NET_EM_CFG_VIDEOIN_INTENSITY, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_LIGHTING, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_DEFOG, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_FOCUSMODE, C::VideoInP, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_FOCUSVALUE, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_WHITEBALANCE, C::VideoInQ, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_DAYNIGHT, C::VideoInP, nullptr, "VideoInOptions", R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_DAYNIGHT_ICR, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0,
     true},
    {NET_EM_CFG_VIDEOIN_SHARPNESS, C::VideoInP, nullptr, "VideoInPreviewOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_DENOISE, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VIDEOIN_3D_DENOISE, C::VideoInP, nullptr, "VideoInPreviewOptions", R::JsonInfo, S::Zeroed,
     K::None, 0, true},
    {NET_EM_CFG_ALARM_SOUND, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_NETAPP_ACCESSPOINT, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_NAS, C::Secure, nullptr, nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_PPPOE, C::Secure, nullptr, nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_EMAIL, C::Secure, nullptr, nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_DDNS, C::Secure, nullptr, nullptr, R::JsonInfo, S::Handed, K::None, 0, true},
    {NET_EM_CFG_PROTOCOLS_MANAGER, C::JsonOnly, nullptr, nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_SCADA_DEVICEINFO, C::JsonOnly, nullptr, nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_NETAPP_LINK_LAYER_VPN, C::JsonOnly, nullptr, nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_VSP_CHINA_TOWER, C::JsonOnly, nullptr, nullptr, R::IndexJson, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_STEREO_CALIBRATE, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched, K::None, 0,
     false},
    {NET_EM_CFG_CALIBRATE_MATRIX, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
    {NET_EM_CFG_RADAR, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Untouched, K::None, 0, true},
    {NET_EM_CFG_VTH_PASSWORD, C::JsonOnly, nullptr, nullptr, R::JsonInfo, S::Zeroed, K::None, 0, true},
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

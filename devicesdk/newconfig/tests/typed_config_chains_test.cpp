// The handler chains of the typed configurations, per family: with the
// device's protocol answer, the retry rule, the text-protocol check, the
// camera-attribute answer and the route results scripted, the routes are
// called in their order, the restart value gets its convention and the log
// its lines.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TypedConfigTestSupport.h"
#include "devicesdk/SdkTestCodes.h"

using ncfgtest::ScriptedPeer;

namespace {

const int kNoAnswer = static_cast<int>(0x80000002);
using sdktest::kBadParam;
const int kTooSmall = static_cast<int>(0x80000016);
const int kNotSupported = static_cast<int>(0x8000004f);
const int kUntouched = 7;
const int kNoRestart = -100; // a read: no restart pointer

struct ChainCase {
    const char* what;
    tagNET_EM_CFG_OPERATE_TYPE type;
    unsigned int direction;
    std::function<void(ScriptedPeer&)> script;
    std::vector<int32_t> words; // three 32-bit words after dwSize per structure
    const char* calls;
    int result;
    std::vector<std::string> logs; // lines that must appear; empty: no handler line at all
    int restart;                   // the caller's value afterwards (was 7)
};

std::string joined(const std::vector<std::string>& calls)
{
    std::string all;
    for (const std::string& c : calls) all += (all.empty() ? "" : ", ") + c;
    return all;
}

void runCases(const std::vector<ChainCase>& cases)
{
    ncfgtest::SdkLogFile log;
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int32_t> words = c.words.empty() ? std::vector<int32_t>{1, 1, 1} : c.words;
        const unsigned int count = static_cast<unsigned int>(words.size() / 3);
        std::vector<int32_t> array;
        for (unsigned int i = 0; i < count; ++i)
            array.insert(array.end(), {16, words[3 * i], words[3 * i + 1], words[3 * i + 2]});
        ScriptedPeer peer;
        if (c.script) c.script(peer);
        int restart = kUntouched;
        const CfgChainRow* row = FindCfgChainRow(c.type);
        ASSERT_NE(nullptr, row);
        log.fresh();
        const int result = RunCfgChain(
            peer, *row, {1, 0, c.type, array.data(), count, c.direction, 5000, c.direction ? &restart : nullptr});
        EXPECT_EQ(static_cast<unsigned int>(c.result), static_cast<unsigned int>(result));
        EXPECT_EQ(c.calls, joined(peer.calls));
        const std::string lines = log.fresh();
        for (const std::string& line : c.logs) EXPECT_NE(std::string::npos, lines.find(line)) << line << "\n" << lines;
        if (c.logs.empty()) {
            for (const char* any : {"faild", "failed", "not support", "unknown"})
                EXPECT_EQ(std::string::npos, lines.find(any)) << lines;
        }
        if (c.restart != kNoRestart) {
            EXPECT_EQ(c.restart, restart);
        }
    }
}

auto answer(const char* name, int protocol)
{
    return [=](ScriptedPeer& p) { p.protocol[name] = protocol; };
}

} // namespace

TEST(TypedConfigChains, OnScreenDisplay)
{
    runCases({
        {"channel title on JSON", NET_EM_CFG_OSD_CHANNEL_TITLE, 0, answer("VideoWidget", 2), {},
         "protocol VideoWidget get, ConfigVideoWidget", 0, {}, kNoRestart},
        {"channel title: JSON fails, retry, capture fails, text protocol", NET_EM_CFG_OSD_CHANNEL_TITLE, 1,
         [](ScriptedPeer& p) {
             p.protocol["VideoWidget"] = 2;
             p.routeResult[CfgRoute::VideoWidget] = kNoAnswer;
             p.routeResult[CfgRoute::CaptureCfg] = -5;
             p.f5 = true;
             p.routeResult[CfgRoute::Encode] = 3;
         },
         {1, 0, 0, 1, 0, 0},
         "protocol VideoWidget set, ConfigVideoWidget restart, older 0x80000002, ConfigCaptureCfg, f5 VideoWidget, "
         "ConfigEncode restart",
         3,
         {"call ConfigVideoWidget faild! error code is 0x80000002", "call ConfigCaptureCfg faild! error code is 0xfffffffb"},
         1},
        {"channel title: reply too large, no retry", NET_EM_CFG_OSD_CHANNEL_TITLE, 1,
         [](ScriptedPeer& p) {
             p.protocol["VideoWidget"] = 2;
             p.routeResult[CfgRoute::VideoWidget] = kTooSmall;
             p.older = false;
             p.restartFromDevice = 0;
         },
         {}, "protocol VideoWidget set, ConfigVideoWidget restart, older 0x80000016", kTooSmall,
         {"call ConfigVideoWidget failed! error code is 0x80000016"}, 0},
        {"extra stream 1 on a legacy device: nothing tried, nothing logged", NET_EM_CFG_OSD_CHANNEL_TITLE, 0,
         answer("VideoWidget", 0), {2, 0, 0}, "protocol VideoWidget get", kNotSupported, {}, kNoRestart},
        {"channel title for the preview on a legacy device", NET_EM_CFG_OSD_CHANNEL_TITLE, 1, answer("VideoWidget", 0),
         {6, 0, 0}, "protocol VideoWidget set", kNotSupported, {}, 0},
        {"custom title for the preview goes to the video-OSD record", NET_EM_CFG_OSD_CUSTOM_TITLE, 0,
         answer("VideoWidget", 0), {6, 0, 0, 1, 0, 0}, "protocol VideoWidget get, ConfigVideoOSDCfg", 0, {}, kNoRestart},
        {"blend type 0 anywhere stops before any exchange", NET_EM_CFG_OSD_TIME_TITLE, 0, answer("VideoWidget", 2),
         {1, 0, 0, 0, 0, 0}, "", kBadParam, {"input pOutBuffer[1].emOsdBlendType is unknown"}, kNoRestart},
        {"time title on the text protocol", NET_EM_CFG_OSD_TIME_TITLE, 1, answer("VideoWidget", 1), {},
         "protocol VideoWidget set", kNotSupported, {}, 0},
        {"time title: capture failure returned", NET_EM_CFG_OSD_TIME_TITLE, 0,
         [](ScriptedPeer& p) {
             p.protocol["VideoWidget"] = 0;
             p.routeResult[CfgRoute::CaptureCfg] = kNoAnswer;
             p.f5 = true;
         },
         {}, "protocol VideoWidget get, ConfigCaptureCfg", kNoAnswer,
         {"call ConfigCaptureCfg faild! error code is 0x80000002"}, kNoRestart},
        {"text alignment not on JSON: silent, restart kept", NET_EM_CFG_OSD_CUSTOM_TITLE_TEXT_ALIGN, 1,
         answer("VideoWidget", 0), {}, "protocol VideoWidget set", kNotSupported, {}, kUntouched},
        {"common settings hand the restart pointer on", NET_EM_CFG_OSD_COMM, 1, answer("VideoWidget", 2), {},
         "protocol VideoWidget set, ConfigVideoWidget restart", 0, {}, 1},
        {"PTZ zoom not on JSON: logged, restart kept", NET_EM_CFG_OSD_PTZZOOM, 1, answer("VideoWidget", 1), {},
         "protocol VideoWidget set", kNotSupported, {"The device is not support this config"}, kUntouched},
        {"GPS title not on JSON: restart set to 0", NET_EM_CFG_OSD_GPS_TITLE, 1, answer("VideoWidget", 0), {},
         "protocol VideoWidget set", kNotSupported, {"The device is not support this config"}, 0},
        {"number plan through the generic route, restart untouched", NET_EM_CFG_OSD_NUMBER_STATPLAN, 1,
         answer("VideoWidgetNumberPlan", 2), {}, "protocol VideoWidgetNumberPlan set, ConfigJsonInfo", 0, {},
         kUntouched},
    });
}

TEST(TypedConfigChains, Encode)
{
    runCases({
        {"video on a legacy device: capture", NET_EM_CFG_ENCODE_VIDEO, 1, answer("Encode", 0), {},
         "protocol Encode set, ConfigCaptureCfg", 0, {}, 0},
        {"G.726 written after the JSON route failed: not supported here", NET_EM_CFG_ENCODE_AUDIO_COMPRESSION, 1,
         [](ScriptedPeer& p) {
             p.protocol["Encode"] = 2;
             p.routeResult[CfgRoute::EncodeByF6] = kNoAnswer;
         },
         {1, 1, 6}, "protocol Encode set, ConfigEncodeByF6", sdktest::kNotBuilt,
         {"call ConfigEncodeByF6 faild! error code is 0x80000002", "The device is not support this compression type."},
         kUntouched},
        {"only the first compression counts: AAC goes on to the retry rule", NET_EM_CFG_ENCODE_AUDIO_COMPRESSION, 1,
         [](ScriptedPeer& p) {
             p.protocol["Encode"] = 2;
             p.routeResult[CfgRoute::EncodeByF6] = kNoAnswer;
         },
         {1, 1, 5, 1, 1, 6}, "protocol Encode set, ConfigEncodeByF6, older 0x80000002, ConfigCaptureCfg", 0,
         {"call ConfigEncodeByF6 faild!"}, kUntouched},
        {"a read of G.726 is not checked", NET_EM_CFG_ENCODE_AUDIO_COMPRESSION, 0,
         [](ScriptedPeer& p) {
             p.protocol["Encode"] = 2;
             p.routeResult[CfgRoute::EncodeByF6] = kNoAnswer;
             p.older = false;
         },
         {1, 1, 6}, "protocol Encode get, ConfigEncodeByF6, older 0x80000002", kNoAnswer, {"call ConfigEncodeByF6"},
         kNoRestart},
        {"audio format type follows the enable flag", NET_EM_CFG_ENCODE_AUDIO_COMPRESSION, 0, answer("Encode", 2),
         {1, 0, 5}, "", kBadParam, {"input pOutBuffer[0].emFormatType is unknown"}, kNoRestart},
        {"packing mode on a legacy device", NET_EM_CFG_ENCODE_VIDEO_PACK, 1, answer("Encode", 0), {},
         "protocol Encode set", kNotSupported, {"The device is not support this config"}, 0},
        {"packing mode: JSON fails, text protocol without the retry rule", NET_EM_CFG_ENCODE_VIDEO_PACK, 1,
         [](ScriptedPeer& p) {
             p.protocol["Encode"] = 2;
             p.routeResult[CfgRoute::EncodeByF6] = kNoAnswer;
             p.f5 = true;
         },
         {}, "protocol Encode set, ConfigEncodeByF6 restart, f5 Encode, ConfigEncode restart", 0,
         {"call ConfigEncodeByF6 faild!"}, 1},
        {"SVC on the text protocol", NET_EM_CFG_ENCODE_VIDEO_SVC, 1, answer("Encode", 1), {}, "protocol Encode set",
         kNotSupported, {"The device is not support this config"}, 0},
        {"audio on the text protocol", NET_EM_CFG_ENCODE_AUDIO, 0, answer("Encode", 1), {}, "protocol Encode get",
         kNotSupported, {"The device is not support this config"}, kNoRestart},
        {"format type 0 at index 1", NET_EM_CFG_ENCODE_AUDIO, 1, answer("Encode", 2), {1, 0, 0, 0, 0, 0}, "", kBadParam,
         {"input pInBuffer[1].emFormatType is unknown"}, kUntouched},
        {"profile on the text protocol", NET_EM_CFG_ENCODE_VIDEO_PROFILE, 1, answer("Encode", 1), {},
         "protocol Encode set", kNotSupported, {"The device is not support this config"}, kUntouched},
        {"snapshot: switches fail, capture not tried", NET_EM_CFG_ENCODE_SNAP, 0,
         [](ScriptedPeer& p) {
             p.protocol["Encode"] = 0;
             p.routeResult[CfgRoute::SnapEnableCfg] = kNoAnswer;
         },
         {}, "protocol Encode get, ConfigSnapEnableCfg, f5 Encode", kNoAnswer,
         {"call ConfigSnapEnableCfg faild! error code is 0x80000002"}, kNoRestart},
        {"snapshot: capture fails silently, text protocol", NET_EM_CFG_ENCODE_SNAP, 1,
         [](ScriptedPeer& p) {
             p.protocol["Encode"] = 0;
             p.routeResult[CfgRoute::CaptureCfg] = kNoAnswer;
             p.f5 = true;
         },
         {}, "protocol Encode set, ConfigSnapEnableCfg, ConfigCaptureCfg, f5 Encode, ConfigEncode", 0, {}, kUntouched},
        {"snapshot timing on a framework device: not supported, nothing sent", NET_EM_CFG_ENCODE_SNAP_TIME, 0,
         [](ScriptedPeer& p) {
             p.protocol["Encode"] = 2;
             p.older = false;
         },
         {0, 0, 0}, "protocol Encode get, older 0x0", kNotSupported, {"The device is not support this config"},
         kNoRestart},
        {"snapshot timing on another JSON device: capture", NET_EM_CFG_ENCODE_SNAP_TIME, 1, answer("Encode", 2), {},
         "protocol Encode set, older 0x0, ConfigCaptureCfg", 0, {}, kUntouched},
        {"channel title of type 28 from VideoIn", NET_EM_CFG_ENCODE_CHANNELTITLE, 1,
         [](ScriptedPeer& p) {
             p.deviceType = 28;
             p.protocol["VideoIn"] = 2;
         },
         {}, "type, protocol VideoIn set, ConfigVideoInOptionsJson", 0, {}, 0},
        {"channel title: JSON fails, retry, binary options", NET_EM_CFG_ENCODE_CHANNELTITLE, 0,
         [](ScriptedPeer& p) {
             p.protocol["ChannelTitle"] = 2;
             p.routeResult[CfgRoute::JsonInfo] = kNoAnswer;
         },
         {}, "type, protocol ChannelTitle get, ConfigJsonInfo, older 0x80000002, ConfigVideoInOptionsBin", 0,
         {"call ConfigJsonInfo faild! error code is 0x80000002"}, kNoRestart},
    });
}

TEST(TypedConfigChains, VideoInput)
{
    auto separate = [](unsigned int flag, const char* name, int protocol) {
        return [=](ScriptedPeer& p) {
            p.cameraFlag = flag;
            p.protocol[name] = protocol;
        };
    };
    runCases({
        {"no JSON at all: ends before the protocol question", NET_EM_CFG_VIDEOIN_FOCUSMODE, 1,
         [](ScriptedPeer& p) { p.cameraResult = 0; }, {}, "camera", kNotSupported,
         {"The device is not support this config"}, 0},
        {"focus mode without camera attributes", NET_EM_CFG_VIDEOIN_FOCUSMODE, 0, separate(0, "VideoInOptions", 2), {},
         "camera, protocol VideoInOptions get, ConfigVideoInOptionsJson", 0, {}, kNoRestart},
        {"sharpness without camera attributes", NET_EM_CFG_VIDEOIN_SHARPNESS, 0,
         separate(0, "VideoInPreviewOptions", 2), {}, "camera, protocol VideoInPreviewOptions get, ConfigVideoInOptionsJson",
         0, {}, kNoRestart},
        {"focus value is asked by its own name", NET_EM_CFG_VIDEOIN_FOCUSVALUE, 0, answer("VideoInOptions", 2), {},
         "protocol VideoInFocus get", kNotSupported, {"The device is not support this config"}, kNoRestart},
        {"stabilisation write not on JSON: reported, restart 0", NET_EM_CFG_VIDEOIN_STABLE, 1,
         separate(1, "VideoImageControl", 0), {}, "camera, protocol VideoImageControl set", kNotSupported,
         {"The device is not support this config"}, 0},
        {"colour twice without camera attributes: the second result", NET_EM_CFG_VIDEOIN_COLOR, 0,
         [](ScriptedPeer& p) {
             p.protocol["VideoColor"] = 2;
             p.cameraFlag = 0;
             p.routeResult[CfgRoute::VideoInOptionsJson] = kNoAnswer;
         },
         {}, "protocol VideoColor get, ConfigJsonInfo, camera, ConfigVideoInOptionsJson", kNoAnswer,
         {"call ConfigVideoInOptionsJson faild! error code is 0x80000002"}, kNoRestart},
        {"colour on a legacy device: binary fails, text protocol", NET_EM_CFG_VIDEOIN_COLOR, 1,
         [](ScriptedPeer& p) {
             p.protocol["VideoColor"] = 0;
             p.routeResult[CfgRoute::VideoInColor] = kNoAnswer;
             p.f5 = true;
         },
         {}, "protocol VideoColor set, ConfigVideoInColor, f5 VideoColor, ConfigJsonInfoByF5", 0,
         {"call ConfigVideoInColor faild!"}, 0},
        {"iris: the per-subject route's failure stands", NET_EM_CFG_VIDEOIN_IRISAUTO, 0,
         [](ScriptedPeer& p) {
             p.protocol["VideoInExposure"] = 2;
             p.routeResult[CfgRoute::JsonInfo] = kNoAnswer;
         },
         {}, "camera, protocol VideoInExposure get, ConfigJsonInfo", kNoAnswer, {"call ConfigJsonInfo faild!"},
         kNoRestart},
        {"image: retry after the per-subject route", NET_EM_CFG_VIDEOIN_IMAGE, 1,
         [](ScriptedPeer& p) {
             p.protocol["VideoImageControl"] = 2;
             p.routeResult[CfgRoute::JsonInfo] = kNoAnswer;
         },
         {}, "camera, protocol VideoImageControl set, ConfigJsonInfo, older 0x80000002, ConfigVideoInOptionsBin", 0,
         {"call ConfigJsonInfo faild!"}, 0},
        {"white balance: retry after the combined route", NET_EM_CFG_VIDEOIN_WHITEBALANCE, 0,
         [](ScriptedPeer& p) {
             p.cameraFlag = 0;
             p.protocol["VideoInOptions"] = 2;
             p.routeResult[CfgRoute::VideoInOptionsJson] = kNoAnswer;
         },
         {}, "camera, protocol VideoInOptions get, ConfigVideoInOptionsJson, older 0x80000002, ConfigVideoInOptionsBin",
         0, {"call ConfigVideoInOptionsJson faild!"}, kNoRestart},
        {"iris on the text protocol: reported", NET_EM_CFG_VIDEOIN_IRISAUTO, 1, separate(1, "VideoInExposure", 1), {},
         "camera, protocol VideoInExposure set", kNotSupported, {"The device is not support this config"}, 0},
        {"shutter only from the combined configuration", NET_EM_CFG_VIDEOIN_EXPOSURE_SHUTTER, 0,
         answer("VideoInOptions", 2), {}, "protocol VideoInOptions get, ConfigVideoInOptionsJson", 0, {}, kNoRestart},
    });
}

TEST(TypedConfigChains, SingleRoute)
{
    runCases({
        {"snap mode is a row like any other", NET_EM_CFG_SNAP_MODE, 0, answer("SnapMode", 2), {},
         "protocol SnapMode get, ConfigJsonInfo", 0, {}, kNoRestart},
        {"audio volume write sets restart to 0", NET_EM_CFG_AUDIOIN_VOLUME, 1, answer("AudioInputVolume", 2), {},
         "protocol AudioInputVolume set, ConfigJsonInfo", 0, {}, 0},
        {"radar write leaves restart alone", NET_EM_CFG_RADAR, 1, answer("Radar", 2), {}, "protocol Radar set, ConfigJsonInfo",
         0, {}, kUntouched},
        {"alarm sound write leaves restart alone", NET_EM_CFG_ALARM_SOUND, 1, answer("AlarmSound", 0), {},
         "protocol AlarmSound set", kNotSupported, {"The device is not support this config"}, kUntouched},
        {"audio source not on JSON: no other protocol", NET_EM_CFG_ENCODE_AUDIO_SOURCE, 0, answer("AudioInput", 1), {},
         "protocol AudioInput get", kNotSupported, {"The device is not support this config"}, kNoRestart},
        {"index-addressed tables", NET_EM_CFG_PROTOCOLS_MANAGER, 1, answer("ProtocolsManager", 2), {},
         "protocol ProtocolsManager set, ConfigIndexJson", 0, {}, 0},
        {"intercom password", NET_EM_CFG_VTH_PASSWORD, 1,
         [](ScriptedPeer& p) {
             p.protocol["QRMVwqwuato"] = 2;
             p.routeResult[CfgRoute::JsonInfo] = kNoAnswer;
         },
         {}, "protocol QRMVwqwuato set, ConfigJsonInfo", kNoAnswer,
         {"call ConfigJsonInfo faild! error code is 0x80000002"}, 0},
        {"a failed index-addressed route is logged by its name", NET_EM_CFG_VSP_CHINA_TOWER, 0,
         [](ScriptedPeer& p) {
             p.protocol["VSP_ChinaTower"] = 2;
             p.routeResult[CfgRoute::IndexJson] = kNoAnswer;
         },
         {}, "protocol VSP_ChinaTower get, ConfigIndexJson", kNoAnswer,
         {"call ConfigIndexJson faild! error code is 0x80000002"}, kNoRestart},
    });
}

TEST(TypedConfigChains, IndexAddressedRouteGetsNoCount)
{
    ScriptedPeer peer;
    peer.protocol["DeviceInfoCfg"] = 2;
    uint32_t record[4] = {16, 0, 0, 0};
    ASSERT_EQ(0, RunCfgChain(peer, *FindCfgChainRow(NET_EM_CFG_SCADA_DEVICEINFO),
                             {1, -1, NET_EM_CFG_SCADA_DEVICEINFO, record, 3, 0, 1000, nullptr}));
    EXPECT_EQ(0u, peer.lastCount);
    peer.protocol["AudioInDenoise"] = 2;
    ASSERT_EQ(0, RunCfgChain(peer, *FindCfgChainRow(NET_EM_CFG_AUDIOIN_DENOISE),
                             {1, -1, NET_EM_CFG_AUDIOIN_DENOISE, record, 3, 0, 1000, nullptr}));
    EXPECT_EQ(3u, peer.lastCount);
}

TEST(TypedConfigChains, FieldsBeyondTheCallersStructureAreUnknown)
{
    // Exactly the caller's bytes on the heap: a structure of 4 bytes holds
    // no blend type, one of 12 no audio compression.
    ncfgtest::SdkLogFile log;
    std::unique_ptr<uint32_t[]> title(new uint32_t[1]{4});
    ScriptedPeer peer;
    peer.protocol["VideoWidget"] = 2;
    EXPECT_EQ(static_cast<unsigned int>(kBadParam),
              static_cast<unsigned int>(RunCfgChain(peer, *FindCfgChainRow(NET_EM_CFG_OSD_CHANNEL_TITLE),
                                                    {1, 0, NET_EM_CFG_OSD_CHANNEL_TITLE, title.get(), 1, 0, 1000, nullptr})));
    EXPECT_TRUE(peer.calls.empty());
    EXPECT_NE(std::string::npos, log.fresh().find("input pOutBuffer[0].emOsdBlendType is unknown"));

    std::unique_ptr<uint32_t[]> audio(new uint32_t[3]{12, 1, 1});
    peer.routeResult[CfgRoute::EncodeByF6] = kNoAnswer;
    peer.protocol["Encode"] = 2;
    EXPECT_EQ(0, RunCfgChain(peer, *FindCfgChainRow(NET_EM_CFG_ENCODE_AUDIO_COMPRESSION),
                             {1, 0, NET_EM_CFG_ENCODE_AUDIO_COMPRESSION, audio.get(), 1, 1, 1000, nullptr}));
    EXPECT_EQ("protocol Encode set, ConfigEncodeByF6, older 0x80000002, ConfigCaptureCfg", joined(peer.calls));
}

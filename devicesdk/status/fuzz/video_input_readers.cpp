// The video input replies over arbitrary text: the instance, the basic
// capabilities (copied to a caller record of any size) and the extended
// capabilities under each block name and one outside the table, and the
// fisheye window and electronic PTZ replies, and the video detection
// capabilities, and the encoder capabilities (copied to a caller record
// whose entries have another size), and the serial device replies and
// pushes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "StatusFuzzFamilies.h"

#include "Jsoncpp/DuzADEJson.h"
#include "status/CommDeviceRequests.h"
#include "status/EncodeCapsRequests.h"
#include "status/FishEyeRequests.h"
#include "status/RegServerRequests.h"
#include "status/VideoDetectRequests.h"
#include "status/VideoInputRequests.h"

namespace {

const char* const kNames[] = {"VideoInFishEye",      "VideoImageControl", "VideoInExposure", "VideoInDenoise",
                              "VideoInBacklight",    "VideoInWhiteBalance", "VideoInDayNight", "VideoInZoom",
                              "VideoInFocus",        "VideoInSharpness",  "VideoInColor",    "Other"};

void onCommData(long, long, tagNET_CB_DEVCOMM_DATA* data, intptr_t)
{
    volatile unsigned int sum = 0;
    for (int i = 0; i < data->nDataLen; ++i) sum += data->pData[i];
    (void)sum;
}

} // namespace

void videoInputReaders(const uint8_t* data, size_t size)
{
    if (size == 0) return;
    const uint8_t selector = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t names = sizeof kNames / sizeof kNames[0];
    if (selector >= 210 && selector < 220) {
        CReqDevCommAttach attach;
        attach.SetRequestInfo({}, {sizeof(tagNET_IN_ATTACH_DEVCOMM), 0, onCommData, 0}, 1, 2);
        feed(attach, text);
        CReqDevCommDetach detach;
        feed(detach, text);
        CReqDevCommGetExternalData exchange;
        feed(exchange, text);
        delete[] exchange.GetData();
        CReqDevCommGetCollect collect;
        feed(collect, text);
        CReqDevRegServer registration;
        feed(registration, text);
        DuzADE::Json::Value value;
        if (DuzADE::Json::ReadText(text.c_str(), text.size(), value)) {
            auto ports = std::make_unique<tagNET_OUT_GET_COMM_PORT_INFO>();
            deserialize(value, *ports);
        }
    } else if (selector >= 220 && selector < 230) {
        auto encode = std::make_unique<CReqEncodeGetCfgCaps>();
        encode->SetRequestInfo({}, tagNET_IN_ENCODE_CFG_CAPS{sizeof(tagNET_IN_ENCODE_CFG_CAPS), selector - 220, 0,
                                                             text.c_str()}, selector & 1);
        feed(*encode, text);
        int length = 0;
        delete[] encode->Serialize(length);
        auto caller = std::make_unique<tagNET_OUT_ENCODE_CFG_CAPS>();
        caller->dwSize = sizeof *caller - (selector - 220) * 1000;
        caller->stuMainFormatCaps[0].dwSize = sizeof caller->stuMainFormatCaps[0] - (selector & 3) * 4;
        InterfaceParamConvert(&encode->GetCaps(), caller.get());
    } else if (selector >= 230 && selector < 240) {
        CReqDevVideoDetect detect;
        feed(detect, text);
        tagNET_OUT_VIDEO_DETECT_CAPS caller{};
        caller.dwSize = (selector - 230) * 60;
        InterfaceParamConvert(&detect.GetCaps(), &caller);
    } else if (selector >= 240) {
        CReqDevVideoIngetFishEyeWinInfo windows;
        feed(windows, text);
        tagNET_OUT_FISHEYE_WININFO caller{};
        caller.dwSize = sizeof caller - (selector & 7) * 4;
        caller.stuWindows[0].dwSize = selector & 1 ? sizeof caller.stuWindows[0] : 0;
        InterfaceParamConvert(&windows.GetOutput(), &caller);
        CReqDevVideoInFishEyeEptz eptz;
        feed(eptz, text);
    } else if (selector % (names + 2) == names) {
        CReqDevVideoInInstance instance;
        feed(instance, text);
    } else if (selector % (names + 2) == names + 1) {
        CReqDevVideoInGetCaps caps;
        feed(caps, text);
        tagQX_OUT_GET_VIDEO_IN_CAPS source{sizeof source, caps.GetCapsInfo()};
        tagQX_OUT_GET_VIDEO_IN_CAPS caller{};
        caller.dwSize = selector % sizeof caller;
        caller.stuCaps.dwSize = (selector / 7) % sizeof caller.stuCaps;
        InterfaceParamConvert(&source, &caller);
    } else {
        CReqDevVideoInGetCapsEx ex;
        ex.SetRequestInfo({}, kNames[selector % (names + 2)]);
        feed(ex, text);
        volatile void* block = ex.GetCaps();
        (void)block;
    }
}

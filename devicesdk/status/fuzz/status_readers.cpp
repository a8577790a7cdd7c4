// Every reply and push reader of the status requests over arbitrary text:
// storage devices (with the record copied to a caller of any size), the
// storage service and its file-state pushes, the upgrader, speak, snapshot
// and video-talk phone replies and pushes, the device-health, logic-camera,
// organisation, remote-device, stream-URL and capture replies, and the
// configuration readers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "StatusFuzzFamilies.h"

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/UpgraderRequests.h"
#include "status/DeviceStatusRequests.h"
#include "status/LogicDeviceRequests.h"
#include "status/OrganizationRequests.h"
#include "status/RemoteDeviceInfoRequests.h"
#include "status/SnifferRequests.h"
#include "status/SpeakRequests.h"
#include "status/StorageDeviceRequests.h"
#include "status/StorageServiceRequests.h"
#include "status/VideoTalkPhoneRequests.h"

namespace {

// Runs one reader of a reply, push or configuration over arbitrary bytes. statusReaders takes the
// first byte as a selector and the rest as text, then feeds that text to a newly built request
// chosen by the selector modulo 37. A remainder without its own case goes to configReaders, which
// parses the text once and runs several record readers over the result. Some requests get a
// callback or output record before the feed, and some results are copied afterwards to a caller
// record of varying size. No result is checked, so a fault shows only as a crash or a sanitizer
// report.
void onFile(long, long, tagNET_CB_ADDFILE_STATE* state, int, long)
{
    // The texts must be readable for the whole callback.
    volatile size_t length = 0;
    // Tested first because building a std::string from null is undefined. The construction reads
    // up to the terminator, so a dangling or unterminated text is touched here, while the callback
    // runs.
    if (state->pszFileName) length += std::string(state->pszFileName).size();
    if (state->pszState) length += std::string(state->pszState).size();
    (void)length;
}

// Does nothing with its arguments; it gives the camera-state attach in case 26 a callback that is
// not null.
void onCameraState(long, long, const tagNET_CAMERA_STATE_NOTIFY*, int, long) {}

// For requests that need no setup beyond their default constructor. A new object per input keeps
// state from carrying over, so a failing input can be replayed alone. The return value is dropped
// because a rejected text is a normal outcome.
template <class Request>
void replyTo(const std::string& text)
{
    Request request;
    feed(request, text);
}

void configReaders(const std::string& text)
{
    DuzADE::Json::Value value;
    // The readers below take a parsed value, so text that is not JSON ends here. All five then see
    // the same value, which means that each also meets objects shaped for another record.
    if (!DuzADE::Json::ReadText(text.c_str(), text.size(), value)) return;
    auto device = std::make_unique<tagQX_STORAGE_DEVICE>();
    ReadStorageDevice(value, *device);
    tagCFG_TSPOINT_INFO points{};
    deserialize(value, points);
    tagCFG_VTH_NUMBER_INFO number{};
    deserialize(value, number);
    tagCFG_CUSTOM_AUDIO audio{};
    deserialize(value, audio);
    tagNET_OUT_UPGRADE_STATE state{};
    deserialize(value, state);
}

} // namespace

void statusReaders(const uint8_t* data, size_t size)
{
    if (size == 0) return;
    const uint8_t selector = data[0];
    // size is at least 1 here, so size - 1 cannot wrap, and a lone selector byte gives an empty
    // text. Passing the length keeps zero bytes inside the text.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The modulus is one more than the highest label, 36. Remainder 19 has no case and is the one
    // that reaches the default, for selectors such as 19, 56 and 93. A new label of 37 or above
    // stays unreachable until the modulus grows.
    switch (selector % 37) {
    case 0: {
        CReqStorageDevGetDeviceInfo request;
        feed(request, text);
        auto caller = std::make_unique<tagQX_STORAGE_DEVICE>();
        SizeStorageDevice(*caller);
        // Replaces the size set just before, so the copy meets different caller sizes. Only
        // multiples of 37 reach this case, which gives seven sizes: 0, 1961 for selector 37, 3922
        // for 74, and so on up to 11766 for 222.
        caller->dwSize = static_cast<uint32_t>(selector) * 53;
        InterfaceParamConvert(&request.GetDevice(), caller.get());
        break;
    }
    case 1: replyTo<CReqStorageDevCollect>(text); break;
    case 2: replyTo<CReqGetHarddiskTemperature>(text); break;
    case 3: replyTo<CReqStorageDevMgrGetDevNames>(text); break;
    case 4: replyTo<CReqStorageDevMgrGetDevInfos>(text); break;
    case 5: replyTo<CReqStorageDevInstance>(text); break;
    case 6: replyTo<CReqStorageMgrInstance>(text); break;
    case 7: replyTo<CReqStorageMgrDestroy>(text); break;
    case 8: {
        CReqStorageMgrAttachFileState attach;
        attach.SetRequestInfo({}, tagNET_IN_ADDFILE_STATE{24, onFile, 0}, 1, 2);
        feed(attach, text);
        break;
    }
    case 9: replyTo<CReqStorageGetISCSITargets>(text); break;
    case 10: replyTo<CReqStorageGetISCSITargetsAll>(text); break;
    case 11: replyTo<CReqUpgradeInstance>(text); break;
    case 12: replyTo<ReqUpgradeCheck>(text); break;
    case 13: replyTo<CReqUpgradeStart>(text); break;
    case 14: replyTo<CReqStartChannel>(text); break;
    case 15: replyTo<CReqSpeakStartPlay>(text); break;
    case 16: replyTo<CReqVTPCallState>(text); break;
    case 17: replyTo<CReqVTPCallStateNotify>(text); break;
    case 18: replyTo<CReqUpgradeInstanceDestroy>(text); break;
    case 20: replyTo<CReqGetMemoryInfo>(text); break;
    case 21: replyTo<CReqGetFanSpeed>(text); break;
    case 22: replyTo<CReqGetTemperature>(text); break;
    case 23: replyTo<CReqGetPowerState>(text); break;
    case 24: replyTo<CReqGetSystemInfo>(text); break;
    case 25: replyTo<CReqGetCPUUsage>(text); break;
    case 26: {
        CReqLogicDevAttach attach;
        attach.SetRequestInfo(1, 1, 1, tagNET_IN_CAMERASTATE{40, nullptr, 0, onCameraState, 0}, 1, 2);
        feed(attach, text);
        break;
    }
    case 27: {
        tagNET_CAMERA_STATE_INFO states[3];
        tagNET_OUT_GET_CAMERA_STATEINFO out{sizeof out, 0, selector % 2 ? 3 : 1000, selector % 3 ? states : nullptr};
        CReqLogicGetCameraState query;
        query.GetOutParamInfo(&out);
        feed(query, text);
        break;
    }
    case 28: replyTo<CReqLogicDeviceManagerAdd>(text); break;
    case 29: replyTo<ReqLogicByDeviceManagerAdd>(text); break;
    case 30: replyTo<CReqOrganizationAddNodes>(text); break;
    case 31: replyTo<CReqOrganizationGetNodes>(text); break;
    case 32: {
        // Declared before the request that is given its address, so it is destroyed after it.
        QXRemoteDevice device;
        CReqRemoteDeviceManagerGetDeviceInfo info;
        info.SetRequestInfo({}, nullptr, &device);
        feed(info, text);
        break;
    }
    case 33: {
        CReqGetRtspUrl urls;
        feed(urls, text);
        tagNET_DEV_RTSPURL_LIST out{};
        // Selectors 33, 70 and so on up to 255 arrive here, giving sizes of 231, 490 and so on up
        // to 1785.
        out.dwSize = static_cast<uint32_t>(selector) * 7;
        urls.GetRtspUrlInfo(&out);
        break;
    }
    case 34: replyTo<CReqGetRtspUrlInstance>(text); break;
    case 35: replyTo<CReqStartSniffer>(text); break;
    case 36: replyTo<CReqGetSnifferInfo>(text); break;
    default: configReaders(text); break;
    }
}

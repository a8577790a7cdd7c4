#include "PeripheralControlBinding.h"

#include "ControlBindingSupport.h"
#include "OneRequestControlBinding.h"
#include "ParkingControlBinding.h"
#include "RecordSetBinding.h"
#include "RemoteInstanceBinding.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "devicesdk/DeviceControlSdk.h"
#include "control/DevControl.h"
#include "control/TypedControlTypes.h"
#include "events/AlarmServiceRequests.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "peripheral/AccessControlRequests.h"
#include "peripheral/PeripheralObjects.h"
#include "peripheral/RoomEquipmentRequests.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "status/SpeakRequests.h"

namespace {

using namespace ctlbind;

// The playback's channel text travels in a 128-byte field.
const size_t kChannelTextLimit = 127;

// A record naming its unit by device id, in the current layout: 0, or the
// refusal of a missing login, record, size or id.
template <class T>
int namedUnit(long login, const void* param, T& in)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    in = T{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(static_cast<const T*>(param), &in);
    return in.szDeviceID && in.szDeviceID[0] ? 0 : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int projector(CManager& manager, long login, int type, const void* param, int waitMs)
{
    tagNET_CTRL_PROJECTOR_PARAM in;
    if (const int refused = namedUnit(login, param, in)) return refused;
    std::unique_ptr<IREQ> command;
    if (type == 246) command.reset(new CReqProjectorRise);
    else if (type == 247) command.reset(new CReqProjectorFall);
    else command.reset(new CReqProjectorStop);
    CReqProjectorInstance instance;
    instance.SetRequestInfo(header(login), in.szDeviceID);
    CReqProjectorDestroy destroy;
    return onObject(manager, login, instance, destroy, *command, waitMs, true);
}

int infrared(CManager& manager, long login, const void* param, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_INFRARED_KEY_PARAM in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(static_cast<const tagNET_CTRL_INFRARED_KEY_PARAM*>(param), &in);
    CReqInfraredIntance instance;
    instance.SetRequestInfo(header(login), in.nChannelID);
    CReqInfraredKeyCmd command;
    command.SetRequestInfo(header(login), in.nKeyID);
    CReqInfraredDestroy destroy;
    return onObject(manager, login, instance, destroy, command, waitMs, true);
}

int multiPlaybackChannels(CManager& manager, long login, const void* param, int waitMs)
{
    if (!login || !param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_MULTIPLAYBACK_CHANNALES in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(static_cast<const tagNET_CTRL_MULTIPLAYBACK_CHANNALES*>(param), &in);
    auto* playback = static_cast<CSearchRecordAndPlayBack*>(manager.Module(ModuleSlot::SearchRecordAndPlayBack));
    uint32_t connection = 0;
    const int found = playback ? playback->GetPlayBackConnectId(in.lPlayBackHandle, connection)
                               : static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (found < 0) return found;
    afk_playback_compress_s block{};
    const std::string text = MultiPlaybackChannelText(in);
    memcpy(block.szSubChannels, text.data(), text.size());
    block.nConnectionID = connection;
    auto* decoder = static_cast<CDecoderDevice*>(manager.Module(ModuleSlot::DecoderDevice));
    return static_cast<int>(decoder->SysSetupInfo(login, 348, &block, waitMs));
}

// One request of the matrix module's blocking exchange, on a sequence of its own.
int exchange(long login, IREQ& request, unsigned int object, int waitMs)
{
    const tagReqPublicParam pub = header(login, object);
    request.IREQ::SetRequestInfo(pub);
    return MatrixFunMdl().BlockCommunicate(deviceOf(login), &request,
                                           static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8), waitMs,
                                           kReplyLimit, nullptr, 0, 1);
}

// The instance, the operation on the object it gives, and the object's
// destroy whatever the operation's result (its own result ignored); a failed
// instance sends nothing more.
int matrixExchange(long login, IREQ& instance, IREQ& operation, IREQ& destroy, int waitMs)
{
    const int made = exchange(login, instance, 0, waitMs);
    if (made < 0) return made;
    const unsigned int object = instance.GetRequestInfo().nObjectId;
    const int result = exchange(login, operation, object, waitMs);
    exchange(login, destroy, object, waitMs);
    return result;
}

bool validDevice(CManager& manager, long login)
{
    return login && manager.IsDeviceValid(deviceOf(login), 0) >= 0;
}

bool listedByMatrix(long login, const IREQ& request, int waitMs)
{
    return MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), waitMs);
}

int alarmBell(CManager& manager, long login, int type, const void* param, int waitMs)
{
    if (!validDevice(manager, login)) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqAlarmBell bell(type == 252 ? "alarm.startAlarmBell" : "alarm.stopAlarmBell");
    if (!listedByMatrix(login, bell, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_CTRL_ALARMBELL in{};
    in.dwSize = sizeof in;
    CReqAlarmBell::InterfaceParamConvert(static_cast<const tagNET_CTRL_ALARMBELL*>(param), &in);
    if (in.nChannelID < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    bell.SetRequestInfo(header(login), in.nChannelID);
    CReqAlarmInstance instance;
    CReqAlarmDestroy destroy;
    return matrixExchange(login, instance, bell, destroy, waitMs);
}

// "OK" (also a reply without status) 0, "Busy" in any case CLIENT_ERR_BUSY, else -1.
int playStatus(int result, const CReqSpeakPlayStatus& request)
{
    if (result < 0) return result;
    if (_stricmp(request.GetStatus(), "OK") == 0) return 0;
    return _stricmp(request.GetStatus(), "Busy") == 0 ? static_cast<int>(CLIENT_ERR_BUSY) : -1;
}

int startPlayAudio(CManager& manager, long login, const void* param, int waitMs)
{
    if (!validDevice(manager, login)) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSpeakStartPlay play;
    if (!listedByMatrix(login, play, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_CTRL_START_PLAYAUDIO in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(static_cast<const tagNET_CTRL_START_PLAYAUDIO*>(param), &in);
    play.SetRequestInfo(header(login), in.szAudioPath);
    CReqSpeakInstance instance;
    CReqSpeakDestroy destroy;
    return playStatus(matrixExchange(login, instance, play, destroy, waitMs), play);
}

int stopPlayAudio(CManager& manager, long login, int extended, int waitMs)
{
    if (!validDevice(manager, login)) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqSpeakStopPlay stop(extended);
    if (!listedByMatrix(login, stop, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqSpeakInstance instance;
    CReqSpeakDestroy destroy;
    return matrixExchange(login, instance, stop, destroy, waitMs);
}

// The caller's list holds `count` entries stepped by the first one's size;
// every one must carry a size, and lie inside the caller's record.
bool entriesSized(const void* record, size_t offset, unsigned int count)
{
    const uint32_t total = sizeOf(record);
    const auto* bytes = static_cast<const char*>(record);
    if (count == 0) return true;
    if (total < offset + 4) return false;
    const uint32_t stride = sizeOf(bytes + offset);
    if (stride < 4) return false;
    for (unsigned int i = 0; i < count; ++i) {
        const size_t at = offset + static_cast<size_t>(i) * stride;
        if (total < at + 4 || sizeOf(bytes + at) == 0) return false;
    }
    return true;
}

unsigned int cappedCount(const void* record, size_t offset, unsigned int limit)
{
    uint32_t count = 0;
    memcpy(&count, static_cast<const char*>(record) + offset, sizeof count);
    return count > limit ? limit : count;
}

int startPlayAudioEx(CManager& manager, long login, const void* param, int waitMs)
{
    using T = tagNET_CTRL_START_PLAYAUDIOEX;
    if (!validDevice(manager, login)) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (sizeOf(param) < offsetof(T, stuInfo)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    const unsigned int count = cappedCount(param, offsetof(T, nCount), 16);
    if (!entriesSized(param, offsetof(T, stuInfo), count)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!MatrixFunMdl().IsMethodSupported(login, "speak.startPlayEx", waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    T in{};
    in.dwSize = sizeof in;
    for (tagNET_CTRL_PLAYAUDIO_INFO& entry : in.stuInfo) entry.dwSize = sizeof entry;
    InterfaceParamConvert(static_cast<const T*>(param), &in);
    in.nCount = static_cast<int>(count);
    CReqSpeakInstance instance;
    CReqSpeakDestroy destroy;
    CRpcObject object(login, &manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqSpeakStartPlayEx play;
    play.SetRequestInfo(header(login, object.GetObjectId()), in);
    return playStatus(manager.JsonRpcCall(deviceOf(login), &play, waitMs, nullptr, 0, nullptr, 0), play);
}

int speakUpdateFiles(CManager& manager, long login, const void* param, int waitMs)
{
    using T = tagNET_CTRL_UPDATE_FILES;
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (sizeOf(param) < offsetof(T, stuFiles)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    const unsigned int count = cappedCount(param, offsetof(T, nFileCount), 32);
    if (!entriesSized(param, offsetof(T, stuFiles), count)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    T in{};
    in.dwSize = sizeof in;
    for (tagNET_SPEAK_FILE_INFO& entry : in.stuFiles) entry.dwSize = sizeof entry;
    InterfaceParamConvert(static_cast<const T*>(param), &in);
    in.nFileCount = static_cast<int>(count);
    CReqSpeakUpdateFiles update;
    update.SetRequestInfo(header(login), in);
    CReqSpeakInstance instance;
    CReqSpeakDestroy destroy;
    return onObject(manager, login, instance, destroy, update, waitMs, true);
}

// The door's own open: instance, open and destroy, all three addressed to
// the sub-device when the record names one.
int accessControlOpen(CManager& manager, long login, const tagNET_CTRL_ACCESS_OPEN& in, int waitMs)
{
    if (!validDevice(manager, login)) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqAccessControlInstance instance(in.nChannelID);
    CReqAccessControlDestroy destroy;
    CReqAccessControlOpenDoor open;
    addressTo(in.szTargetID, {&instance, &destroy, &open});
    CRpcObject object(login, &manager, &instance, &destroy, waitMs, false, in.szTargetID);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    open.SetRequestInfo(header(login, object.GetObjectId()), in);
    const int result = manager.JsonRpcCall(deviceOf(login), &open, waitMs, nullptr, 0, nullptr, 0);
    return result < 0 ? result : 0;
}

// A door station's firmware that lists no open method still opens on a
// request without an object.
int accessControlOpenForSpecialVTO(CManager& manager, long login, const void* param, int waitMs)
{
    if (!validDevice(manager, login)) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_ACCESS_OPEN in{};
    in.dwSize = sizeof in;
    _ParamConvert(*static_cast<const tagNET_CTRL_ACCESS_OPEN*>(param), in);
    CReqAccessControlOpenDoor open;
    open.SetTargetID(in.szTargetID);
    open.SetRequestInfo(header(login), in);
    const int result = manager.JsonRpcCall(deviceOf(login), &open, waitMs, nullptr, 0, nullptr, 0);
    return result < 0 ? result : 0;
}

int accessControlOpenEx(CManager& manager, long login, const void* param, int waitMs)
{
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_ACCESS_OPEN in{};
    in.dwSize = sizeof in;
    _ParamConvert(*static_cast<const tagNET_CTRL_ACCESS_OPEN*>(param), in);
    const char* target = in.szTargetID;
    if (target && !MatrixFunMdl().IsMethodSupportedTarget(login, target, waitMs))
        return static_cast<int>(CLIENT_ERR_TARGET_LACKS_METHOD);
    if (manager.IsMethodSupported(login, "accessControl.openDoor", waitMs, target))
        return accessControlOpen(manager, login, in, waitMs);
    DEV_CLASS deviceClass{};
    auto* control = static_cast<CDevControl*>(manager.Module(ModuleSlot::DevControl));
    const int asked = control->QueryDeviceClass(login, deviceClass, waitMs);
    if (asked < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, asked, "query device class err:%d", asked);
        return accessControlOpenForSpecialVTO(manager, login, param, waitMs);
    }
    if (strncmp(deviceClass.szType, "VTO", sizeof deviceClass.szType) == 0)
        return accessControlOpenForSpecialVTO(manager, login, param, waitMs);
    return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int accessControlClose(CManager& manager, long login, const void* param, int waitMs)
{
    if (!validDevice(manager, login)) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_ACCESS_CLOSE in{};
    in.dwSize = sizeof in;
    _ParamConvert(*static_cast<const tagNET_CTRL_ACCESS_CLOSE*>(param), in);
    CReqAccessControlInstance instance(in.nChannelID);
    CReqAccessControlDestroy destroy;
    CRpcObject object(login, &manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqAccessControlCloseDoor close;
    close.IREQ::SetRequestInfo(header(login, object.GetObjectId()));
    const int result = manager.JsonRpcCall(deviceOf(login), &close, waitMs, nullptr, 0, nullptr, 0);
    return result < 0 ? result : 0;
}

int captureFingerPrint(CManager& manager, long login, const void* param, int waitMs)
{
    if (!login) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000009), "login handle invalid, lLoginID = %ld", login);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!param) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "param null, pInParam = NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (sizeOf(param) == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001e), "dwsize invalid, dwsize = %d", 0);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    tagNET_CTRL_CAPTURE_FINGER_PRINT in{};
    in.dwSize = sizeof in;
    _ParamConvert(*static_cast<const tagNET_CTRL_CAPTURE_FINGER_PRINT*>(param), in);
    CReqAccessControlInstance instance(in.nChannelID);
    CReqAccessControlDestroy destroy;
    CReqCaptureFingerPrint capture;
    capture.SetRequestInfo(header(login), in);
    return onObject(manager, login, instance, destroy, capture, waitMs, true);
}

} // namespace

// Member by member, each where both sizes reach its end: a size ending
// inside the channel numbers takes none of them.
void InterfaceParamConvert(const tagNET_CTRL_MULTIPLAYBACK_CHANNALES* source,
                           tagNET_CTRL_MULTIPLAYBACK_CHANNALES* destination)
{
    using T = tagNET_CTRL_MULTIPLAYBACK_CHANNALES;
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return;
    const auto reaches = [&](size_t end) { return source->dwSize >= end && destination->dwSize >= end; };
    if (reaches(offsetof(T, lPlayBackHandle) + sizeof source->lPlayBackHandle))
        destination->lPlayBackHandle = source->lPlayBackHandle;
    if (reaches(offsetof(T, nChannels) + sizeof source->nChannels))
        memcpy(destination->nChannels, source->nChannels, sizeof source->nChannels);
    if (reaches(offsetof(T, nChannelNum) + sizeof source->nChannelNum)) destination->nChannelNum = source->nChannelNum;
}

// The field holds 127 characters: the text ends with the last whole number
// that fits, never with a cut one.
std::string MultiPlaybackChannelText(const tagNET_CTRL_MULTIPLAYBACK_CHANNALES& in)
{
    const int count = in.nChannelNum < 0 ? 0 : in.nChannelNum > 64 ? 64 : in.nChannelNum;
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(static_cast<long long>(in.nChannels[i]) + 1);
        const size_t grown = text.size() + (text.empty() ? 0 : 1) + number.size();
        if (grown > kChannelTextLimit) break;
        if (!text.empty()) text += '&';
        text += number;
    }
    return text;
}

int PeripheralControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    switch (type) {
    case 241: return multiPlaybackChannels(manager, login, param, waitMs);
    case 246: case 247: case 248: return projector(manager, login, type, param, waitMs);
    case 249: return infrared(manager, login, param, waitMs);
    case 250: return startPlayAudio(manager, login, param, waitMs);
    case 251: case 411: return stopPlayAudio(manager, login, type == 411 ? 1 : 0, waitMs);
    case 252: case 253: return alarmBell(manager, login, type, param, waitMs);
    case 254: return accessControlOpenEx(manager, login, param, waitMs);
    case 260: return accessControlClose(manager, login, param, waitMs);
    case 416: return captureFingerPrint(manager, login, param, waitMs);
    case 410: return startPlayAudioEx(manager, login, param, waitMs);
    case 424: return speakUpdateFiles(manager, login, param, waitMs);
    case 401: case 402: case 403: case 404: case 405: case 406:
        return AirConditionControl(manager, login, type, param, waitMs);
    case 413: case 417: case 418: case 419: case 422: case 436: return ParkingControl(manager, login, type, param, waitMs);
    case 256: case 257: case 258: case 259: case 414: case 415: case 432:
        return RecordSetControl(manager, login, type, param, waitMs);
    default: return OneRequestControl(manager, login, type, param, waitMs);
    }
}

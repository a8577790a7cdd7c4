// Intelligent-picture subscriptions, live and off-line: the attach kept on
// a kind-21 channel, the pushes handed event by event to the caller with the
// picture bytes behind the JSON text, the upload acknowledgement, pause and
// stop.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "ListRecords.h"
#include "Platform/AddressFunctions.h"
#include "Platform/SdkLog.h"
#include "PictureChannel.h"
#include "PushDelivery.h"
#include "Utils/NameTables.h"
#include "events/IntelliCommonInfo.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/PictureSubscription.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "manager/TransferSessions.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "status/SnapshotRequests.h"
#include "ChannelExchange.h"

using DuzADE::Json::Value;

namespace {

const int kPictureKind = 21;
const int kAckKind = 43;
const unsigned int kMaxEventCodes = 128;
const int kMaxPathKinds = 16;
const char* const kFlagNames[] = {"*", "Timing", "Manual", "Marked", "Event", "Mosaic", "Cutout"};
const char* const kPathNames[] = {"LocalPath", "FTPPath", "VideoPath"};
const unsigned int kEndOfOffline = 0xFFFFFFFF;

std::string alarmName(unsigned int code)
{
    char name[128] = {};
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(code, name, sizeof name);
    return std::string(name, strnlen(name, sizeof name));
}

void formatMac(const unsigned char* mac, char (&out)[64])
{
    snprintf(out, sizeof out, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

std::string timeText(const NET_TIME_EX& t)
{
    char text[64];
    snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", static_cast<int>(t.dwYear), static_cast<int>(t.dwMonth),
             static_cast<int>(t.dwDay), static_cast<int>(t.dwHour), static_cast<int>(t.dwMinute),
             static_cast<int>(t.dwSecond));
    return text;
}

// The event codes the request names; the channel keeps them too.
struct EventChoice {
    std::vector<unsigned int> codes;
};

// The codes of a caller's list: none for a count of 0 or no array.
void listCodes(const LOADPIC_EVENT_LIST& list, EventChoice& choice)
{
    if (!list.pEventCodes) return;
    const unsigned int n = std::min(list.nCount, kMaxEventCodes);
    choice.codes.assign(list.pEventCodes, list.pEventCodes + n);
}

// "Events", "Internal", "Flags" and "Paths" of the filter from the extra
// parameter; the alarm type alone where it names no events.
EventChoice writeFilterChoice(Value& filter, unsigned int alarmType, const LOADPIC_EXTRA* extra)
{
    EventChoice choice;
    bool listed = false;
    if (extra && extra->nKind == 1 && extra->pBody) {
        const auto& list = *static_cast<const LOADPIC_EVENT_LIST*>(extra->pBody);
        filter["Internal"] = list.nInternal;
        listCodes(list, choice);
        listed = true;
    } else if (extra && extra->nKind == 16 && extra->pBody &&
               static_cast<const LOADPIC_FLAG_FILTER*>(extra->pBody)->nSize <= 24) {
        const auto& flags = *static_cast<const LOADPIC_FLAG_FILTER*>(extra->pBody);
        int written = 0;
        for (int bit = 0; bit < 7; ++bit)
            if (flags.nFlagMask & (1u << bit)) filter["Flags"].subscript(written++) = kFlagNames[bit];
        if (flags.pEvents) {
            filter["Internal"] = flags.pEvents->nInternal;
            listCodes(*flags.pEvents, choice);
            listed = !choice.codes.empty();
        }
    } else if (extra && extra->nKind == 256 && extra->pBody) {
        auto& paths = *static_cast<LOADPIC_PATH_KINDS*>(extra->pBody);
        paths.nCount = std::max(0, std::min(paths.nCount, kMaxPathKinds));
        for (int i = 0; i < paths.nCount; ++i)
            if (paths.nKinds[i] >= 0 && paths.nKinds[i] <= 2) filter["Paths"].subscript(i) = kPathNames[paths.nKinds[i]];
    }
    if (!listed) choice.codes.assign(1, alarmType);
    for (size_t i = 0; i < choice.codes.size(); ++i)
        filter["Events"].subscript(static_cast<int>(i)) = alarmName(choice.codes[i]);
    return choice;
}

std::unique_ptr<char[]> copyText(const std::string& text)
{
    // Sized to the text: a long event or path list is never cut short.
    std::unique_ptr<char[]> out(new (std::nothrow) char[text.size() + 1]);
    if (out) memcpy(out.get(), text.c_str(), text.size() + 1);
    return out;
}

void acknowledge(CLoadPictureInfo& record, const CReqRealPicture& push)
{
    const unsigned int second = static_cast<unsigned int>(push.m_nPicID[1]);
    SDK_LOG(2, 0, "RealLoadPicture INFO,[%d][%d]\n", second & 0xFFFFFF, second >> 24);
    const int sequence = record.manager->GetPacketSequence();
    const tagReqPublicParam param{static_cast<int>(SessionOf(record.device)),
                                  static_cast<int>(static_cast<unsigned int>(sequence) << 8 | kAckKind), 0};
    QX_ACK_PICID picture{};
    picture.nPicID[0] = static_cast<uint32_t>(push.m_nPicID[0]);
    picture.nPicID[1] = second;
    memcpy(picture.szClientID, record.clientId, sizeof picture.szClientID);
    memcpy(picture.szClientIP, record.clientIp, sizeof picture.szClientIP);
    CReqSnapManagerAckUpload ack;
    ack.SetRequestInfo(param, 0, picture, 1);
    record.manager->JsonRpcCall(record.device, &ack, 1, nullptr, 0, nullptr, 0);
}

// A reply wakes the opener; a push goes to the caller event by event.
int receivePictures(afk_channel_s* channel, const char* data, unsigned int length, afk_json_channel_param* param,
                    void* user, bool acknowledgeUploads)
{
    auto* record = static_cast<CLoadPictureInfo*>(user);
    if (!channel || !param || !record) {
        if (acknowledgeUploads)
            SDK_LOG(0, static_cast<int>(0x90000001), "Invalid param, pLoadChannel:%p, pLoadParam=%p, pLoadInfo=%d",
                    static_cast<void*>(channel), static_cast<void*>(param), record ? 1 : 0);
        return -1;
    }
    // Lengths are the device's word: only bytes inside the message are used.
    const unsigned int available = data ? length : 0;
    const unsigned int jsonLength =
        param->nJsonLength > 0 ? std::min(static_cast<unsigned int>(param->nJsonLength), available) : available;
    std::unique_ptr<CReqRealPicture> push(new (std::nothrow) CReqRealPicture);
    std::unique_ptr<char[]> text(new (std::nothrow) char[jsonLength + 8]());
    if (!push || !text) {
        if (acknowledgeUploads) SDK_LOG(0, static_cast<int>(0x90000002), "new memory failed!");
        return -1;
    }
    if (jsonLength) memcpy(text.get(), data, jsonLength);
    push->m_nRequestType = kRealPictureType;
    push->m_nSubType = kRealPictureSubType;
    if (!push->Deserialize(text.get(), static_cast<int>(jsonLength))) return 0;
    if (push->GetRespondTpye() == 0) {
        record->attachResult = push->m_nResult == 0 ? 1 : 0;
        SetEventEx(record->wake);
        return 0;
    }
    const long handle = reinterpret_cast<long>(channel);
    const int state = push->m_nTransferMode < 0 ? 0 : push->m_nTransferMode;
    PushDelivery delivering(record);
    if (state == 2 && record->callback)
        record->callback(handle, kEndOfOffline, nullptr, nullptr, 0, record->user, -1, reinterpret_cast<void*>(2L));
    if (acknowledgeUploads && push->m_bAck && record->manager && record->device) acknowledge(*record, *push);
    const unsigned int binaryRoom = available - jsonLength;
    const unsigned int binaryLength =
        param->nBinaryLength > 0 ? std::min(static_cast<unsigned int>(param->nBinaryLength), binaryRoom) : 0;
    auto* pictures = binaryLength ? reinterpret_cast<unsigned char*>(const_cast<char*>(data)) + jsonLength : nullptr;
    push->m_csAlarmData.Lock();
    const size_t count = push->m_lstAlarmData.size();
    size_t index = 0;
    for (__LOADPICTURE_ALARM_DATA* node : push->m_lstAlarmData) {
        const int sequence = index + 1 == count ? 2 : index == 0 ? 0 : 1;
        if (record->callback)
            record->callback(handle, node->dwAlarmType, node->pAlarmInfo, pictures, binaryLength, record->user,
                             sequence, reinterpret_cast<void*>(static_cast<long>(state)));
        push->DelLoadAlarmData(node);
        delete node;
        ++index;
    }
    push->m_lstAlarmData.clear();
    push->m_csAlarmData.UnLock();
    return 0;
}

} // namespace

int CIntelligentDevice::RealLoadPictureFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                            afk_json_channel_param* param, void* user)
{
    return receivePictures(channel, data, length, param, user, true);
}

int CIntelligentDevice::SnapPictureFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                        afk_json_channel_param* param, void* user)
{
    return receivePictures(channel, data, length, param, user, false);
}

long CIntelligentDevice::openPictureChannel(afk_device_s* device, std::unique_ptr<CLoadPictureInfo> record,
                                            const PictureRequest& request)
{
    const bool live = !request.offline;
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    record->receiveBufferSize = net.nPicBufSize;
    afk_json_channel_param param{};
    afk_connect_param_t login{};
    device->get_info(device, 28, &login);
    param.conn.nNetType = login.nNetType;
    param.conn.nSubConnKind = 5;
    param.conn.lEngine = m_pManager->GetEngine();
    auto* sessions = dynamic_cast<ITransferSessions*>(m_pManager->Module(ModuleSlot::DevConfigEx));
    const int setup =
        sessions ? sessions->SetupSession(reinterpret_cast<long>(device), record->channelNumber, &param.conn, 0)
                 : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (setup < 0) {
        if (live) SDK_LOG(0, setup, "Last Error!");
        return failHandle(setup);
    }
    const int sequence = m_pManager->GetPacketSequence();
    const std::string text = request.write(static_cast<unsigned int>(sequence), SessionOf(device));
    record->requestText = copyText(text);
    if (!record->requestText) {
        if (live) SDK_LOG(0, static_cast<int>(0x90000002), "NEW memory Error");
        return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    const afk_connect_param_t conn = param.conn;
    param = PictureChannelParam(*record, &CIntelligentDevice::RealLoadPictureFunc, kPictureKind, sequence,
                                record->requestText.get(), static_cast<int>(text.size()));
    param.conn = conn;
    // The channel stays open: the pushes right behind the answer must not
    // write the header's error into the record while this call reads it.
    param.pError = nullptr;
    param.bOwnError = 1;
    snprintf(param.szCode, sizeof param.szCode, "%s", request.lastEvent.c_str());
    int openError = 0;
    record->channel = device->open_channel(device, kPictureKind, &param, &openError);
    if (!record->channel) {
        if (live) SDK_LOG(0, openError, "Last Error!");
        return failHandle(openError);
    }
    const bool answered = WaitForSingleObjectEx(record->wake, static_cast<unsigned int>(net.nGetConnInfoTime)) == 0;
    ResetEventEx(record->wake);
    if (!answered || record->attachResult != 0 || KeptChannelError(record->channel) != 0) {
        const int error = answered ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : static_cast<int>(CLIENT_ERR_TIMEOUT);
        if (live) SDK_LOG(0, error, answered ? "Device Unsupported!" : "Network Error!");
        // The close sends the detach before the record goes.
        record->channel->close(record->channel);
        return failHandle(error);
    }
    CLoadPictureInfo* kept = record.release();
    m_pictures.lock.Lock();
    m_pictures.items.push_back(kept);
    m_pictures.lock.UnLock();
    return reinterpret_cast<long>(kept->channel);
}

long CIntelligentDevice::RealLoadPicture(long login, int channel, unsigned int alarmType, unsigned int needPicFile,
                                         fRealLoadPicCallBack callback, long user, LOADPIC_EXTRA* extra)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, static_cast<int>(0x90000009), "Invalid login handle:%p", static_cast<void*>(device));
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    }
    std::unique_ptr<CLoadPictureInfo> record(new (std::nothrow) CLoadPictureInfo);
    if (!record) {
        SDK_LOG(0, static_cast<int>(0x90000002), "NEW memory Error");
        return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    record->channelNumber = channel;
    record->callback = callback;
    record->user = user;
    macaddr_node_t mac{};
    GetLocalMacAddr(&mac, nullptr);
    formatMac(mac.bytes, record->clientId);
    char* localIp = nullptr;
    device->get_info(device, 99, &localIp);
    if (localIp) snprintf(record->clientIp, sizeof record->clientIp, "%s", localIp);
    record->device = device;
    record->manager = m_pManager;

    Value root;
    Value& filter = root["params"]["filter"];
    const EventChoice choice = writeFilterChoice(filter, alarmType, extra);
    filter["Channels"].subscript(0) = channel;
    if (needPicFile != kNeedDataUnset) filter["NeedData"] = needPicFile != 0;
    filter["Transfer"].subscript(0) = "Realtime";
    filter["OfflineParam"]["ClientID"] = record->clientId;
    filter["Support"].subscript(0) = "Ack";
    filter["ClientID"] = record->clientId;
    filter["ClientIP"] = record->clientIp;
    root["method"] = "snapManager.attachFileProc";
    const std::string lastEvent = choice.codes.empty() ? std::string() : alarmName(choice.codes.back());
    PictureRequest request{false, lastEvent, [&root](unsigned int sequence, unsigned int session) {
                               root["params"]["proc"] = sequence;
                               root["id"] = sequence << 8 | kPictureKind;
                               root["session"] = session;
                               return DuzADE::Json::WriteFastText(root);
                           }};
    return openPictureChannel(device, std::move(record), request);
}

long CIntelligentDevice::LoadOffLineFile(long login, int channel, unsigned int alarmType, const NET_TIME_EX* start,
                                         const NET_TIME_EX* end, fRealLoadPicCallBack callback, long user)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!start || !end) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (m_pManager->IsDeviceValid(device, 0) < 0) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    std::unique_ptr<CLoadPictureInfo> record(new (std::nothrow) CLoadPictureInfo);
    if (!record) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    record->channelNumber = channel;
    record->callback = callback;
    record->user = user;
    // Kept only to end the subscription with its device; no manager, so no
    // acknowledgement leaves for off-line pictures.
    record->device = device;
    char clientId[64] = {};
    formatMac(m_pManager->GetLocalMac(), clientId);
    Value root;
    root["method"] = "snapManager.attachFileProc";
    Value& filter = root["params"]["filter"];
    filter["Channels"].subscript(0) = channel;
    filter["Events"].subscript(0) = alarmName(alarmType);
    filter["Transfer"].subscript(0) = "Offline";
    filter["OfflineParam"]["StartTime"] = timeText(*start);
    filter["OfflineParam"]["EndTime"] = timeText(*end);
    filter["OfflineParam"]["ClientID"] = clientId;
    PictureRequest request{true, std::string(), [&root](unsigned int sequence, unsigned int session) {
                               root["params"]["proc"] = sequence;
                               root["id"] = sequence << 8 | kPictureKind;
                               root["session"] = session;
                               return DuzADE::Json::WriteFastText(root);
                           }};
    return openPictureChannel(device, std::move(record), request);
}

void CIntelligentDevice::releasePicture(CLoadPictureInfo* record)
{
    auto finish = [](CLoadPictureInfo* info) {
        // The close repeats the attach text as "snapManager.detachFileProc".
        if (info->channel) info->channel->close(info->channel);
        delete info;
    };
    if (PushDelivery::Delivering(record)) {
        m_retired->Retire([finish, record] { finish(record); });
        return;
    }
    finish(record);
}

int CIntelligentDevice::StopLoadPic(long handle)
{
    CLoadPictureInfo* record = takePicture(handle);
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    releasePicture(record);
    return 0;
}

CLoadPictureInfo* CIntelligentDevice::takePicture(long handle)
{
    // Channel addresses are unique in the list: at most one record is taken.
    std::list<CLoadPictureInfo*> taken =
        takeRecords(m_pictures, [handle](CLoadPictureInfo* r) { return reinterpret_cast<long>(r->channel) == handle; });
    return taken.empty() ? nullptr : taken.front();
}

int CIntelligentDevice::PauseLoadPic(long handle, int pause)
{
    m_pictures.lock.Lock();
    auto it = std::find_if(m_pictures.items.begin(), m_pictures.items.end(),
                           [handle](CLoadPictureInfo* r) { return reinterpret_cast<long>(r->channel) == handle; });
    const int result = it == m_pictures.items.end() ? static_cast<int>(CLIENT_ERR_INVALID_HANDLE)
                                                    : (*it)->channel->pause((*it)->channel, pause ? 1u : 0u);
    m_pictures.lock.UnLock();
    return result;
}

#include "media/Talk.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Platform/SdkLog.h"
#include "MediaLocked.h"
#include "Platform/StringFunctions.h"
#include "manager/DecoderDevice.h"
#include "manager/DeviceStateRecords.h"
#include "manager/Manager.h"
#include "manager/QXVideoRender.h"
#include "manager/TransferSessions.h"
#include "media/RenderManager.h"
#include "media/TalkChannelRequests.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"

int CTalk::m_iRef = 0;

namespace {
const int kTalkKind = 11;
const int kTalkText = 327;
const unsigned int kMaxEncodeInput = 131054;
const uint16_t kUnsetEncode = 0xFFFF;
const int kFormatListWait = 500;
// The device's function list: one mask per function, "TalkSnd" of
// "DynamicMultiConnecting" marking one-way speak.
const int kFunctionList = 26;
const int kFunctionListWait = 1000;
const int kFunctionMasks = 512;
const int kDynamicMultiConnecting = 55;
const uint32_t kTalkSnd = 1u << 1;

// The talk settings the device keeps, by information code.
enum TalkInfo { kProtocol = 1, kFormat = 2, kTalkMode = 7, kTalkChannel = 31, kSpeakMode = 64, kTransfer = 84,
                kWaitAnswer = 92 };

struct TalkFormat {
    uint16_t encodeType;
    uint16_t bits;
    uint32_t rate;
    unsigned char reserved[64];
};

int infoInt(afk_device_s* device, int code)
{
    int value = 0;
    device->get_info(device, code, &value);
    return value;
}

struct OutgoingBytes {
    const char* data;
    int length;
};

} // namespace

CTalk::~CTalk()
{
    UnInit();
}

void CTalk::setFormat(int frameLength, int sampleRate, int bits, int encodeType)
{
    Locked guard(m_csModule);
    m_nFrameLength = frameLength;
    m_nSampleRate = sampleRate;
    m_nBits = bits;
    m_nEncodeType = encodeType;
}

void CTalk::GetFormat(int& frameLength, int& sampleRate, int& bits, int& encodeType)
{
    Locked guard(m_csModule);
    frameLength = m_nFrameLength;
    sampleRate = m_nSampleRate;
    bits = m_nBits;
    encodeType = m_nEncodeType;
}

int CTalk::Init()
{
    CRenderManager* registry = dynamic_cast<CRenderManager*>(m_pManager->Module(ModuleSlot::RenderManager));
    CQXVideoRender* render = registry ? registry->GetRender(reinterpret_cast<void*>(-1)) : nullptr;
    m_pRender = render == RenderUnavailable() ? nullptr : render;
    return 0;
}

int CTalk::UnInit()
{
    Locked guard(m_csModule);
    for (st_Talk_Info* info : m_lstTalk) {
        if (info->channel) info->channel->close(info->channel);
        CloseEventEx(info->answerEvent);
        delete info;
    }
    m_lstTalk.clear();
    for (st_BroadcastDev_Info* info : m_lstBroadcast) {
        if (info->channel) info->channel->close(info->channel);
        delete info;
    }
    m_lstBroadcast.clear();
    for (st_TalkChannel_Info* info : m_lstSpeak) delete info;
    m_lstSpeak.clear();
    if (m_pRender) {
        m_pRender->CloseAudioRecord();
        if (auto* registry = dynamic_cast<CRenderManager*>(m_pManager->Module(ModuleSlot::RenderManager)))
            registry->ReleaseRender(m_pRender);
        m_pRender = nullptr;
    }
    return 0;
}

// The rate and bits of the first PCM entry the device lists for talk:
// 1 when it lists one, 0 when not (a device without a usable list counts as
// listing the default 8-bit format), or CLIENT_ERR_NOT_OFFERED for an empty list.
int CTalk::listedPcm(afk_device_s* device, int& rate, int& bits)
{
    QXDEV_TALKFORMAT_LIST list{};
    int returned = 0;
    if (m_pManager->ModuleHooks().QueryDevState(reinterpret_cast<long>(device), QX_DEVSTATE_TALK_ECTYPE,
                                                reinterpret_cast<char*>(&list), sizeof list, &returned,
                                                kFormatListWait) < 0)
        return 0;
    if (list.nSupportNum <= 0) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const int count = list.nSupportNum < 64 ? list.nSupportNum : 64;
    for (int i = 0; i < count; ++i) {
        if (list.type[i].encodeType != 1) continue;
        rate = static_cast<int>(list.type[i].dwSampleRate);
        bits = list.type[i].nAudioBit;
        return 1;
    }
    return 0;
}

// The module format for the device's talk format: 0 or an error code.
// `encodeType` gets the device's encode type, 0 for a format never set.
int CTalk::chooseFormat(afk_device_s* device, int& encodeType)
{
    TalkFormat format{};
    device->get_info(device, kFormat, &format);
    setFormat(1024, 8000, 8, 0);
    int rate = 8000, bits = 8, type = 0;
    switch (format.encodeType) {
    case 0: case 1: case 2: case 4: case 5: case 9: case 21: case 22: case 3:
        type = format.encodeType == 22 ? 10 : format.encodeType;
        rate = static_cast<int>(format.rate);
        bits = format.bits;
        break;
    case kUnsetEncode: {
        // Never set: the device's own list decides, PCM when it offers it.
        format.encodeType = 0;
        const int listed = listedPcm(device, rate, bits);
        if (listed < 0) return listed;
        if (listed == 1) type = 1;
        break;
    }
    default: break;
    }
    encodeType = format.encodeType;
    // 40 ms of audio, in unsigned arithmetic as the devices compute it.
    const int frameLength = format.encodeType == 3
                                ? 320
                                : static_cast<int>(static_cast<uint32_t>(rate) * static_cast<uint32_t>(bits) / 200);
    setFormat(frameLength, rate, bits, type);
    return 0;
}

void CTalk::failTalk(st_Talk_Info* info, int talkMode)
{
    if (info) {
        if (info->channel) info->channel->close(info->channel);
        CloseEventEx(info->answerEvent);
        delete info;
    }
    if (talkMode != 1 && m_pRender) {
        m_pRender->CloseAudio();
        m_pRender->StopDec();
    }
}

bool CTalk::hasOneWaySpeak(afk_device_s* device)
{
    uint32_t masks[kFunctionMasks] = {};
    int returned = 0;
    return m_pManager->ModuleHooks().GetDevFunctionInfo(reinterpret_cast<long>(device), kFunctionList,
                                                        reinterpret_cast<char*>(masks), sizeof masks, &returned,
                                                        kFunctionListWait) >= 0 &&
           returned > 0 && (masks[kDynamicMultiConnecting] & kTalkSnd) != 0;
}

int CTalk::talkTextRequest(st_Talk_Info& info, int state, char* reply, int replySize, int waitMs)
{
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    afk_talk_general_s request{info.talkChannel, info.encodeType, state, static_cast<uint32_t>(info.connectionId),
                               info.transferFlag, info.oneWay ? info.speakMode + 1 : 0};
    int received = 0;
    const int result = static_cast<int>(decoder->SysQueryInfo(reinterpret_cast<long>(info.device), kTalkText, &request,
                                                              reply, replySize, &received, waitMs));
    return result < 0 ? result : received;
}

long CTalk::StartTalk(long lLoginID, pfAudioDataCallBack cbAudio, long dwUser)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    const int talkMode = infoInt(device, kTalkMode);
    const int speakMode = infoInt(device, kSpeakMode);
    const int waitFlag = infoInt(device, kWaitAnswer);
    int deviceEncode = 0;
    const int chosen = chooseFormat(device, deviceEncode);
    if (chosen != 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(chosen));
        return 0;
    }
    if (speakMode == 0 && talkMode != 1) {
        if (!m_pRender) {
            m_pManager->SetLastError(CLIENT_ERR_NO_RENDER);
            return 0;
        }
        if (m_pRender->StartDec(deviceEncode == 0 ? 1 : 2, 0) < 0) {
            m_pManager->SetLastError(CLIENT_ERR_SOUND_OPEN_FAILED);
            return 0;
        }
    }
    Locked guard(m_csModule);
    const int talkChannel = infoInt(device, kTalkChannel);
    for (st_Talk_Info* running : m_lstTalk) {
        if (running->device == device && running->talkChannel == talkChannel) {
            m_pManager->SetLastError(CLIENT_ERR_TALK_BUSY);
            failTalk(nullptr, talkMode);
            return 0;
        }
    }
    auto* info = new (std::nothrow) st_Talk_Info;
    if (!info) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        failTalk(nullptr, talkMode);
        return 0;
    }
    CreateEventEx(info->answerEvent, 1, 0);
    info->device = device;
    info->talkChannel = talkChannel;
    info->speakMode = speakMode;
    info->transferFlag = infoInt(device, kTransfer);
    info->encodeType = deviceEncode == 0 ? 1 : deviceEncode;
    afk_talk_channel_param_s param{};
    param.fnCallback = &CTalk::TalkFunc;
    param.pUser = info;
    param.nTalkValue1 = talkChannel;
    param.nTalkValue2 = info->encodeType;
    param.nStopValue = static_cast<uint32_t>(info->transferFlag);
    afk_connect_param_t login{};
    device->get_info(device, 28, &login);
    param.conn.nNetType = login.nNetType;
    param.conn.lEngine = m_pManager->GetEngine();
    const int protocol = infoInt(device, kProtocol);
    ITransferSessions* config = dynamic_cast<ITransferSessions*>(m_pManager->Module(ModuleSlot::DevConfigEx));
    if (protocol >= 6) {
        info->oneWay = hasOneWaySpeak(device);
        if (!info->oneWay && speakMode > 0) {
            m_pManager->SetLastError(CLIENT_ERR_NO_ONE_WAY_SPEAK);
            failTalk(info, talkMode);
            return 0;
        }
        const int session =
            config ? config->SetupSession(lLoginID, 0, &param.conn, 0) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        if (session < 0) {
            m_pManager->SetLastError(static_cast<unsigned int>(session));
            failTalk(info, talkMode);
            return 0;
        }
        info->connectionId = static_cast<int>(param.conn.nConnectID);
    }
    int error = 0;
    info->channel = device->open_channel(device, kTalkKind, &param, &error);
    if (!info->channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        failTalk(info, talkMode);
        return 0;
    }
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    if (protocol <= 5 && (speakMode == 1 || waitFlag == 1)) {
        if (WaitForSingleObjectEx(info->answerEvent, static_cast<unsigned int>(net.nWaittime)) != 0) {
            m_pManager->SetLastError(CLIENT_ERR_TIMEOUT);
            failTalk(info, talkMode);
            return 0;
        }
        const int answer = info->answer;
        if (answer != 1) {
            if (answer == 0 || (answer >= 2 && answer <= 4))
                m_pManager->SetLastError(CLIENT_ERR_TALK_REFUSED + static_cast<unsigned int>(answer));
            failTalk(info, talkMode);
            return 0;
        }
    }
    if (protocol >= 6) {
        char reply[513] = {};
        const int received = talkTextRequest(*info, 1, reply, 512, 3000);
        if (received < 0 && config) config->DestroySession(lLoginID, info->connectionId);
        if (received <= 0) {
            if (received == 0) m_pManager->SetLastError(CLIENT_ERR_TALK_REFUSED_NO_REASON);
            else m_pManager->SetLastError(static_cast<unsigned int>(received));
            failTalk(info, talkMode);
            return 0;
        }
        char reason[49] = {};
        if (GetProtocolValue(reply, "ErrorReason:", "\r\n", reason, sizeof reason)) {
            char* end = nullptr;
            const long r = strtol(reason, &end, 10);
            m_pManager->SetLastError(end != reason && r >= 0 && r <= 4
                                         ? CLIENT_ERR_TALK_REFUSED + static_cast<unsigned int>(r)
                                         : CLIENT_ERR_TALK_REFUSED_NO_REASON);
            if (config) config->DestroySession(lLoginID, info->connectionId);
            failTalk(info, talkMode);
            return 0;
        }
    }
    info->callback = cbAudio;
    info->user = dwUser;
    m_lstTalk.push_back(info);
    return reinterpret_cast<long>(info);
}

int CTalk::TalkFunc(void*, unsigned char* data, unsigned int length, void* parameter, void* user)
{
    auto* info = static_cast<st_Talk_Info*>(user);
    if (!info) return -1;
    const int kind = parameter ? *static_cast<int*>(parameter) : -1;
    if (kind != -1) {
        info->answer = kind;
        SetEventEx(info->answerEvent);
        return 0;
    }
    if (length && data && info->callback)
        info->callback(reinterpret_cast<long>(info), reinterpret_cast<char*>(data), length, 1, info->user);
    return 0;
}

int CTalk::TalkSendData(long lTalkHandle, char* pSendBuf, unsigned int dwBufSize)
{
    Locked guard(m_csModule);
    st_Talk_Info* found = nullptr;
    for (st_Talk_Info* info : m_lstTalk)
        if (reinterpret_cast<long>(info) == lTalkHandle) found = info;
    if (!found) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return -1;
    }
    if (!pSendBuf || dwBufSize == 0 || dwBufSize > 0x7FFFFFFF || !found->channel) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return -1;
    }
    OutgoingBytes bytes{pSendBuf, static_cast<int>(dwBufSize)};
    if (found->channel->set_info(found->channel, 0, &bytes) != 1) {
        m_pManager->SetLastError(CLIENT_ERR_TALK_DATA_REFUSED);
        return -1;
    }
    return static_cast<int>(dwBufSize);
}

int CTalk::StopTalk(long lTalkHandle)
{
    Locked guard(m_csModule);
    for (auto it = m_lstTalk.begin(); it != m_lstTalk.end(); ++it) {
        st_Talk_Info* info = *it;
        if (reinterpret_cast<long>(info) != lTalkHandle) continue;
        if (info->channel) info->channel->close(info->channel);
        if (infoInt(info->device, kProtocol) >= 6) {
            char reply[513] = {};
            talkTextRequest(*info, 0, reply, 512, 3000);
            if (auto* config = dynamic_cast<ITransferSessions*>(m_pManager->Module(ModuleSlot::DevConfigEx)))
                config->DestroySession(reinterpret_cast<long>(info->device), info->connectionId);
        }
        CloseEventEx(info->answerEvent);
        delete info;
        m_lstTalk.erase(it);
        if (m_pRender) {
            m_pRender->StopDec();
            m_pRender->CloseAudio();
        }
        return 1;
    }
    m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return 0;
}

int CTalk::SetVolume(long lTalkHandle, uint16_t wVolume)
{
    Locked guard(m_csModule);
    bool found = false;
    for (st_Talk_Info* info : m_lstTalk) found = found || reinterpret_cast<long>(info) == lTalkHandle;
    if (!found) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (!m_pRender) {
        m_pManager->SetLastError(CLIENT_ERR_NO_RENDER);
        return 0;
    }
    const int answer = m_pRender->SetAudioVolume(wVolume);
    if (answer) return answer;
    m_pManager->SetLastError(CLIENT_ERR_VOLUME_REFUSED);
    return 0;
}

long CTalk::StartChannel(long lLoginID, const tagNET_IN_START_CHANNEL_INFO* in, tagNET_OUT_START_CHANNEL_INFO* out,
                         int waitTime)
{
    if (!lLoginID) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", reinterpret_cast<void*>(lLoginID));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (!in || in->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Parameters invalid! pstInParam:%p, dwSize:%d",
                static_cast<const void*>(in), in ? in->dwSize : 0);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    auto* info = new (std::nothrow) st_TalkChannel_Info{reinterpret_cast<afk_device_s*>(lLoginID), 0};
    if (!info) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000002, "New memory error!");
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    setFormat(1024, 8000, 8, 1);
    // The caller's versions of both records, brought to full size and back.
    tagNET_IN_START_CHANNEL_INFO request{};
    request.dwSize = sizeof request;
    memcpy(reinterpret_cast<char*>(&request) + 4, reinterpret_cast<const char*>(in) + 4,
           std::min<size_t>(in->dwSize, sizeof request) - std::min<size_t>(in->dwSize, 4));
    tagNET_OUT_START_CHANNEL_INFO answer{};
    answer.dwSize = sizeof answer;
    const int result = TalkChannelRequestsInUse().Start(*m_pManager, info->device, request, answer, waitTime);
    if (result < 0) {
        delete info;
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    if (out && out->dwSize >= 4)
        memcpy(reinterpret_cast<char*>(out) + 4, reinterpret_cast<const char*>(&answer) + 4,
               std::min<size_t>(out->dwSize, sizeof answer) - 4);
    info->token = answer.nToken;
    {
        Locked guard(m_csModule);
        m_nSampleRate = answer.nFrequency;
        m_nBits = answer.nDepth;
        const int compression = answer.emCompression;
        m_nEncodeType = (compression >= 0 && compression <= 5) || compression == 8 ? compression : 1;
        m_lstSpeak.push_back(info);
    }
    return reinterpret_cast<long>(info);
}

int CTalk::TalkChannelSendData(long lSpeakHandle, const tagNET_TALK_CHANNEL_SENDDATA_IN* in, int waitTime)
{
    if (!lSpeakHandle) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid speak handle:%p", reinterpret_cast<void*>(lSpeakHandle));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // The buffer and its length are read only from a record whose size holds them.
    using In = tagNET_TALK_CHANNEL_SENDDATA_IN;
    if (!SizeCovers(in, &In::pSendBuf, &In::nSendBufLen) || !in->pSendBuf || in->nSendBufLen <= 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param[pstInParam:%p, pstInParam->pSendBuf=%p, pstInParam->nSendBufLen=%d]",
                static_cast<const void*>(in), SizeCovers(in, &In::pSendBuf) ? static_cast<void*>(in->pSendBuf) : nullptr,
                SizeCovers(in, &In::nSendBufLen) ? in->nSendBufLen : 0);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    Locked guard(m_csModule);
    auto* info = reinterpret_cast<st_TalkChannel_Info*>(lSpeakHandle);
    if (std::find(m_lstSpeak.begin(), m_lstSpeak.end(), info) == m_lstSpeak.end()) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "this speak handle is not exit:%p", reinterpret_cast<void*>(lSpeakHandle));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    const int result = TalkChannelRequestsInUse().Send(*m_pManager, info->device, info->token, in->pSendBuf,
                                                       static_cast<unsigned int>(in->nSendBufLen), waitTime);
    if (result < 0) SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Send brodcast data to device failed.");
    m_pManager->SetLastError(static_cast<unsigned int>(result));
    return result;
}

int CTalk::StopTalkChannel(long lSpeakHandle)
{
    if (!lSpeakHandle) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid speak handle:%p", reinterpret_cast<void*>(lSpeakHandle));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    int result = 0;
    {
        Locked guard(m_csModule);
        auto* info = reinterpret_cast<st_TalkChannel_Info*>(lSpeakHandle);
        auto it = std::find(m_lstSpeak.begin(), m_lstSpeak.end(), info);
        if (it == m_lstSpeak.end()) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "this speak handle is not exit:%p",
                    reinterpret_cast<void*>(lSpeakHandle));
            m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
            return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
        }
        result = TalkChannelRequestsInUse().Stop(*m_pManager, info->device, info->token, 3000);
        delete info;
        m_lstSpeak.erase(it);
    }
    if (m_pRender) {
        if (m_pRender->StopDec() < 0) SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "stop dec while stop talk failed!");
        SDK_LOG(LOG_LEVEL_INFO, 0, "Stop Decode.");
        if (!m_pRender->CloseAudio()) SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "stop dec while stop talk failed!");
    }
    if (result < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return result;
    }
    return 0;
}

int CTalk::BroadcastAddDev(long lLoginID)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    Locked guard(m_csModule);
    for (st_BroadcastDev_Info* info : m_lstBroadcast) {
        if (info->device == device) {
            m_pManager->SetLastError(0xFFFFFFFF);
            return 0;
        }
    }
    auto* info = new (std::nothrow) st_BroadcastDev_Info{device, nullptr, 0};
    if (!info) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    afk_talk_channel_param_s param{};
    param.pUser = info;
    param.nTalkValue2 = m_nEncodeType == 0 ? 1 : m_nEncodeType;
    int error = 0;
    info->channel = device->open_channel(device, kTalkKind, &param, &error);
    if (!info->channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        delete info;
        return 0;
    }
    m_lstBroadcast.push_back(info);
    return 1;
}

int CTalk::BroadcastDelDev(long lLoginID)
{
    Locked guard(m_csModule);
    for (auto it = m_lstBroadcast.begin(); it != m_lstBroadcast.end(); ++it) {
        if (reinterpret_cast<long>((*it)->device) != lLoginID) continue;
        if ((*it)->channel) (*it)->channel->close((*it)->channel);
        delete *it;
        m_lstBroadcast.erase(it);
        return 1;
    }
    m_pManager->SetLastError(0xFFFFFFFF);
    return 0;
}

int CTalk::InitAudioEncode(QX_AUDIO_FORMAT format)
{
    const bool accepted = format.byFormatTag == 0 && format.nChannels == 1 && format.wBitsPerSample == 16 &&
                          format.nSamplesPerSec == 8000;
    m_bEncoderReady = accepted ? 1 : 0;
    return accepted ? 0 : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int CTalk::AudioEncode(long, const unsigned char* in, unsigned int* inLength, unsigned char* out,
                       unsigned int* outLength)
{
    if (!m_bEncoderReady) return static_cast<int>(CLIENT_ERR_TALK_ENCODER_NOT_READY);
    if (!in || !inLength || !out || !outLength || *inLength == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (*inLength >= kMaxEncodeInput) {
        *inLength = kMaxEncodeInput;
        return static_cast<int>(CLIENT_ERR_TALK_INPUT_TOO_LONG);
    }
    const unsigned int samples = *inLength / 2;
    if (*outLength < samples + 8) {
        *outLength = samples + 8;
        return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    }
    static const unsigned char kHead[6] = {0x00, 0x00, 0x01, 0xF0, 0x07, 0x02};
    memcpy(out, kHead, sizeof kHead);
    out[6] = static_cast<unsigned char>(samples);
    out[7] = static_cast<unsigned char>(samples >> 8);
    for (unsigned int i = 0; i < samples; ++i) out[8 + i] = in[2 * i + 1];
    *outLength = samples + 8;
    *inLength = 0;
    return 0;
}

int CTalk::ReleaseAudioEncode()
{
    m_bEncoderReady = 0;
    return 0;
}

int CTalk::AudioDec(char* data, unsigned int length)
{
    if (!m_pRender) {
        m_pManager->SetLastError(CLIENT_ERR_NO_RENDER);
        return 0;
    }
    int encodeType, unused;
    GetFormat(unused, unused, unused, encodeType);
    if (encodeType == 0 && data)
        for (unsigned int i = 0; i < length; ++i) data[i] = static_cast<char>(data[i] ^ 0x80);
    return m_pRender->Play(reinterpret_cast<unsigned char*>(data), static_cast<int>(length));
}

void CTalk::AddRef()
{
    Locked guard(m_csModule);
    ++m_iRef;
}

bool CTalk::Release()
{
    Locked guard(m_csModule);
    if (m_iRef > 0) --m_iRef;
    return m_iRef == 0;
}

int CTalk::RecordStart(unsigned int parameter)
{
    if (!m_pRender) {
        m_pManager->SetLastError(CLIENT_ERR_NO_RENDER);
        return 0;
    }
    m_nRecordParameter = parameter;
    int frameLength, rate, bits, type;
    GetFormat(frameLength, rate, bits, type);
    if (!m_pRender->OpenAudioRecord(nullptr, bits, rate, frameLength, 0, 0)) {
        m_pManager->SetLastError(CLIENT_ERR_TALK_RECORD_FAILED);
        return 0;
    }
    AddRef();
    return 1;
}

int CTalk::RecordStop()
{
    if (!m_pRender) {
        m_pManager->SetLastError(CLIENT_ERR_NO_RENDER);
        return 0;
    }
    if (!Release()) return 1;
    if (!m_pRender->CloseAudioRecord()) {
        m_pManager->SetLastError(CLIENT_ERR_TALK_RECORD_FAILED);
        return 0;
    }
    return 1;
}

int CTalk::CloseChannelOfDevice(afk_device_s* device)
{
    Locked guard(m_csModule);
    for (auto it = m_lstTalk.begin(); it != m_lstTalk.end();) {
        st_Talk_Info* info = *it;
        if (info->device != device) {
            ++it;
            continue;
        }
        if (info->channel) info->channel->close(info->channel);
        if (auto* config = dynamic_cast<ITransferSessions*>(m_pManager->Module(ModuleSlot::DevConfigEx)))
            config->AsyncDestroySession(reinterpret_cast<long>(device), info->connectionId);
        CloseEventEx(info->answerEvent);
        delete info;
        it = m_lstTalk.erase(it);
    }
    for (auto it = m_lstBroadcast.begin(); it != m_lstBroadcast.end();) {
        if ((*it)->device != device) {
            ++it;
            continue;
        }
        if ((*it)->channel) (*it)->channel->close((*it)->channel);
        delete *it;
        it = m_lstBroadcast.erase(it);
    }
    for (auto it = m_lstSpeak.begin(); it != m_lstSpeak.end();) {
        if ((*it)->device != device) {
            ++it;
            continue;
        }
        delete *it;
        it = m_lstSpeak.erase(it);
    }
    return 0;
}

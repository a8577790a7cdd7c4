// Subscriptions: JSON-RPC requests whose channel stays open; the first packet
// answers the attach, later ones are notifications, stepped packets only in
// their order.
#include <cstring>
#include <memory>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerLog.h"
#include "manager/AsynCallInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kTransmitKind = 62;

thread_local int t_notifyDepth = 0;

} // namespace

CAsynCallInfo::CAsynCallInfo(afk_device_s* device, unsigned int objectId)
    : m_nObjectId(objectId), m_nAttachResult(static_cast<int>(CLIENT_ERR_BAD_REPLY)), m_pDevice(device)
{
    CreateEventEx(m_event, 1, 0);
}

CAsynCallInfo::~CAsynCallInfo()
{
    closeChannel();
    CloseEventEx(m_event);
}

void CAsynCallInfo::closeChannel()
{
    afk_channel_s* channel = m_pChannel;
    m_pChannel = nullptr;
    if (channel) channel->close(channel);
}

void CAsynCallInfo::Release(CAsynCallInfo* record)
{
    if (!record) return;
    if (record->m_notifyThread.load() == std::this_thread::get_id()) {
        record->m_bReleaseAfterNotify = true;
        return;
    }
    record->closeChannel();
    delete record;
}

bool CAsynCallInfo::InsideNotification()
{
    return t_notifyDepth > 0;
}

void CAsynCallInfo::Notify()
{
    if (!m_reply || !m_reply->GetBuf() || m_reply->BufferSize() <= 0) return;
    const char* data = m_reply->GetBuf();
    const int size = m_reply->BufferSize();
    if (m_nStep == 0) {
        m_nAttachResult = OnAttachRespond(data, size) ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
        m_nStep = 1;
        SetEventEx(m_event);
        return;
    }
    m_notifyThread = std::this_thread::get_id();
    ++t_notifyDepth;
    OnNotifyRespond(data, size);
    --t_notifyDepth;
    m_notifyThread = std::thread::id();
    if (m_bReleaseAfterNotify) delete this;
}

int CManager::JsonRpcAsynCallback(afk_channel_s* channel, const char* data, unsigned int, afk_json_channel_param* param,
                                  void* user)
{
    if (!channel || !data || !param) return -1;
    auto* info = static_cast<CAsynCallInfo*>(user);
    if (!info) return 0;
    if (param->nStep != 0 && param->nStep != info->GetStep() + 1) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90090001), "W1 of 0xda dosen't comfirm to pAsynInfo->GetStep()");
        return -1;
    }
    info->Notify();
    return 0;
}

int CManager::openAsynChannel(CAsynCallInfo* info, int requestId, char* text, int length, unsigned char* binary,
                              unsigned int binaryLength)
{
    afk_json_channel_param param{};
    param.fnCallback = &CManager::JsonRpcAsynCallback;
    param.pUser = info;
    param.nSequence = static_cast<int>(static_cast<unsigned int>(requestId) >> 8);
    param.pJson = text;
    param.nJsonLength = length;
    param.pBinary = binary;
    param.nBinaryLength = static_cast<int>(binaryLength);
    param.nKind = requestId & 0xFF;
    param.pWait = &info->m_event;
    param.pOutput = &info->m_reply;
    param.pJsonLengthOut = &info->m_nBinaryOffset;
    param.pBinaryLengthOut = &info->m_nBinaryLength;
    int error = 0;
    afk_device_s* device = info->m_pDevice;
    afk_channel_s* channel = device->open_channel(device, param.nKind, &param, &error);
    if (!channel) return error;
    info->m_pChannel = channel;
    return 0;
}

int CManager::JsonRpcCallAsyn(CAsynCallInfo* info, IREQ* request)
{
    const int id = request ? request->GetRequestInfo().nRequestId : 0;
    if (!info || !request || !info->m_pDevice || id == 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000300a),
                "JsonRpcCallAsyn error param. pAsynInfo=%p, pDevice=%p, pRequest=%p, request id=%u",
                static_cast<void*>(info), info ? static_cast<void*>(info->m_pDevice) : nullptr,
                static_cast<void*>(request), static_cast<unsigned int>(id));
        return -1;
    }
    int length = 0;
    std::unique_ptr<char[]> text(request->Serialize(length));
    if (!text) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000300b), "JsonRpcCallAsyn Serialize error.");
        return -1;
    }
    return openAsynChannel(info, id, text.get(), length, nullptr, 0);
}

int CManager::TransmitInfoDirectlyCallAsyn(CAsynCallInfo* info, IREQ* request, const char* json, unsigned int,
                                           unsigned char* binary, unsigned int binaryLength)
{
    const int id = request ? request->GetRequestInfo().nRequestId : 0;
    if (!info || !request || !info->m_pDevice || id == 0 || !json) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                "TransmitInfoDirectlyCallAsyn error param. pAsynInfo=%p, pDevice=%p, pRequest=%p, request id=%u, "
                "szInBuffer=%p",
                static_cast<void*>(info), info ? static_cast<void*>(info->m_pDevice) : nullptr,
                static_cast<void*>(request), static_cast<unsigned int>(id), static_cast<const void*>(json));
        return -1;
    }
    std::string text(json);
    return openAsynChannel(info, id, &text[0], static_cast<int>(text.size()), binary, binaryLength);
}

int CManager::TransmitInfoCallAsyn(CAsynCallInfo* info, IREQ* request, const char* json, unsigned int,
                                   unsigned char* binary, unsigned int binaryLength)
{
    const int id = request ? request->GetRequestInfo().nRequestId : 0;
    if (!info || !request || !info->m_pDevice || id == 0 || !json) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                "TransmitInfoCallAsyn error param. pAsynInfo=%p, pDevice=%p, pRequest=%p, request id=%u",
                static_cast<void*>(info), info ? static_cast<void*>(info->m_pDevice) : nullptr,
                static_cast<void*>(request), static_cast<unsigned int>(id));
        return -1;
    }
    const int sequence = GetPacketSequence();
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(json, strlen(json), root)) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Parse json failed");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!root.isObject() || !root.isMember("method")) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000300c), "Invalid json, no method");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    int session = 0;
    info->m_pDevice->get_info(info->m_pDevice, 5, &session);
    root["id"] = sequence * 256 + kTransmitKind;
    root["session"] = session;
    std::string text = DuzADE::Json::WriteText(root);
    return openAsynChannel(info, id, &text[0], static_cast<int>(text.size()), binary, binaryLength);
}

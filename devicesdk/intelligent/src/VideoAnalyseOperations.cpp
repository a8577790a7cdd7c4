// Video analysis: the seven named operations on a channel's devVideoAnalyse
// object, the channel-state subscription on a kind-51 channel, and the
// intelligent tracker.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "ListRecords.h"
#include "FinishAfterDelivery.h"
#include "PushDelivery.h"
#include "VideoAnalyseStateInfo.h"
#include "events/ReqIntelliTracker.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqVideoAnalyse.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "ChannelExchange.h"

namespace {

const int kAnalyseConfigKind = 20;
const int kAnalyseStateKind = 51;
const int kAnalyseReplyBytes = 32768;

const struct {
    const char* method;
    int code;
    uint32_t inSize;
    uint32_t outSize;
} kOperations[] = {
    {"devVideoAnalyse.testCalibrateWithScreenPoints", videoanalyse::kScreenPoints, 16, 16},
    {"devVideoAnalyse.testCalibrateWithMetricLength", videoanalyse::kMetricLength, 32, 8},
    {"devVideoAnalyse.getInternalOptions", videoanalyse::kGetOptions, 4, 24},
    {"devVideoAnalyse.tuneInternalOptions", videoanalyse::kTuneOptions, 16, 4},
    {"devVideoAnalyse.resetInternalOptions", videoanalyse::kResetOptions, 4, 4},
    {"devVideoAnalyse.setModuleState", videoanalyse::kModuleState, 12, 4},
    {"devVideoAnalyse.setPtzPresetStatus", videoanalyse::kPtzPresetStatus, 1032, 4},
};

// The option array's first element: its size and its third field are bounded.
int checkOptions(const tagNET_INTERNAL_OPTION* options)
{
    if (!options) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (options[0].dwSize > sizeof(tagNET_INTERNAL_OPTION) || options[0].nKeyLength > 24)
        return static_cast<int>(CLIENT_ERR_RECORD_TOO_LARGE);
    return 0;
}

} // namespace

int CIntelligentDevice::GetReqCmd(const char* method)
{
    if (!method) return 0;
    for (const auto& operation : kOperations)
        if (strcasecmp(operation.method, method) == 0) return operation.code;
    return 0;
}

int CIntelligentDevice::ConvertRPCParams(int code, const void* in, AnalyseBuffer& inCopy, void* out,
                                         AnalyseBuffer& outCopy, int direction)
{
    const auto* operation = std::find_if(std::begin(kOperations), std::end(kOperations),
                                         [code](const auto& row) { return row.code == code; });
    if (operation == std::end(kOperations)) return 0;
    if (direction == 1) {
        if (code == videoanalyse::kScreenPoints || code == videoanalyse::kMetricLength ||
            code == videoanalyse::kGetOptions) {
            const uint32_t callerSize = *static_cast<const uint32_t*>(out);
            memcpy(static_cast<char*>(out) + 4, outCopy.data() + 4,
                   std::min(callerSize, operation->outSize) > 4 ? std::min(callerSize, operation->outSize) - 4 : 0);
        }
        return 0;
    }
    // Working copies of the operation's own sizes, filled as far as the
    // caller's sizes reach.
    const uint32_t inSize = *static_cast<const uint32_t*>(in), outSize = *static_cast<const uint32_t*>(out);
    if (inSize > operation->inSize || outSize > operation->outSize)
        return static_cast<int>(CLIENT_ERR_RECORD_TOO_LARGE);
    inCopy.assign(operation->inSize, 0);
    outCopy.assign(operation->outSize, 0);
    memcpy(inCopy.data(), in, inSize);
    memcpy(outCopy.data(), out, outSize);
    if (code == videoanalyse::kGetOptions)
        return checkOptions(reinterpret_cast<tagNET_OUT_GET_INTERNAL_OPTIONS*>(outCopy.data())->pstuOption);
    if (code == videoanalyse::kTuneOptions)
        return checkOptions(reinterpret_cast<tagNET_IN_TUNE_INTERNAL_OPTIONS*>(inCopy.data())->pstuOption);
    return 0;
}

int CIntelligentDevice::OperateVideoAnalyseDevice(long login, int channel, const char* method, void* in, void* out,
                                                  int waitTime)
{
    if (!login || !in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const int code = GetReqCmd(method);
    AnalyseBuffer inCopy, outCopy;
    const int prepared = ConvertRPCParams(code, in, inCopy, out, outCopy, 0);
    if (prepared < 0) return prepared;
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                      "devVideoAnalyse.factory.instance", channel,
                                                                      waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    const int sequence = m_pManager->GetPacketSequence();
    const tagReqPublicParam param{static_cast<int>(SessionOf(device)), sequence << 8 | kAnalyseConfigKind, object};
    CReqVideoAnalyse request(code, param, inCopy.empty() ? nullptr : inCopy.data());
    int length = 0;
    const char* text = request.Serialize(length);
    if (!text || length <= 0) return static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kAnalyseReplyBytes + 1]());
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int replyLength = 0;
    const int sent = m_pManager->ModuleHooks().SysConfigInfo_Json(*m_pManager, login, text,
                                                                  static_cast<unsigned int>(sequence), reply.get(),
                                                                  kAnalyseReplyBytes, &replyLength, waitTime);
    if (sent != 0) return sent;
    CReqVideoAnalyse answer(code, param, outCopy.data());
    if (!answer.Deserialize(reply.get(), kAnalyseReplyBytes) || !answer.Succeeded())
        return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    ConvertRPCParams(code, in, inCopy, out, outCopy, 1);
    return 0;
}

int CIntelligentDevice::AttachVideoAnalyseStateCallback(afk_channel_s* channel, const char* data, unsigned int length,
                                                        afk_json_channel_param* param, void* user)
{
    auto* record = static_cast<CVideoAnalyseStateInfo*>(user);
    if (!channel || !data || !param) return -1;
    std::unique_ptr<char[]> text(new (std::nothrow) char[length + 8]());
    if (!text) return -1;
    memcpy(text.get(), data, length);
    CReqAttachVideoAnalyseState parsed;
    if (parsed.Deserialize(text.get(), static_cast<int>(length)) != 0) return 0;
    if (parsed.GetRespondTpye() == 1) {
        if (record && record->callback) {
            PushDelivery delivering(record);
            tagNET_VIDEOANALYSE_STATE state = parsed.GetState();
            record->callback(reinterpret_cast<long>(channel), &state, record->user);
        }
    } else if (parsed.GetRespondTpye() == 0 && param->pWait) {
        if (record && record->answer.empty()) record->answer.assign(text.get(), length);
        SetEventEx(*param->pWait);
    }
    return 0;
}

int CIntelligentDevice::AttachVideoAnalyseState(long login, const __NET_IN_ATTACH_VIDEOANALYSE_STATE* in,
                                                __NET_OUT_ATTACH_VIDEOANALYSE_STATE* out, int waitTime)
{
    if (!login || !in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    __NET_IN_ATTACH_VIDEOANALYSE_STATE input{sizeof input, 0, nullptr, 0};
    CReqAttachVideoAnalyseState::InterfaceParamConvert(in, &input);
    __NET_OUT_ATTACH_VIDEOANALYSE_STATE output{sizeof output, 0};
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                      "devVideoAnalyse.factory.instance",
                                                                      input.nChannelID, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    const int sequence = m_pManager->GetPacketSequence();
    CReqAttachVideoAnalyseState attach;
    attach.SetRequestInfo({static_cast<int>(SessionOf(device)), sequence << 8 | kAnalyseStateKind, object});
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    if (!matrix || !m_pManager->IsMethodSupported(login, attach.GetMethod().c_str(), 0, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    std::unique_ptr<CVideoAnalyseStateInfo> record(new (std::nothrow) CVideoAnalyseStateInfo);
    if (!record || !record->reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    record->device = device;
    record->callback = input.cbVideoAnalyseState;
    record->user = input.dwUser;
    record->objectId = object;

    st_NoBlockCommunicate_Info info{};
    info.pRecvBuf = record->reply.get();
    info.nRecvBufSize = CVideoAnalyseStateInfo::kReplyBytes;
    info.pnRecvLen = &record->replyLength;
    info.pfnCallback = &CIntelligentDevice::AttachVideoAnalyseStateCallback;
    info.pUserData = record.get();
    info.nChannelType = kAnalyseStateKind;
    info.pnObjectID = &record->objectId;
    info.pEvent = &record->wake;
    info.bOwnError = 1;
    int result = matrix->NoBlockCommunicate(device, &attach, sequence, &info, waitTime);
    record->channel = result < 0 ? nullptr : info.pChannel;
    if (record->channel) {
        const int wait = waitTime > 0 ? waitTime : defaultWait(device);
        const bool answered = WaitForSingleObjectEx(record->wake, static_cast<unsigned int>(wait)) == 0;
        ResetEventEx(record->wake);
        // The channel goes on receiving: the answer is read from what the
        // callback kept of it, the header's error from the channel.
        const int refused = answered ? KeptChannelError(record->channel) : 0;
        if (!answered) result = static_cast<int>(CLIENT_ERR_TIMEOUT);
        else if (refused < 0)
            result = refused;
        else if (refused > 0 || record->answer.empty())
            result = static_cast<int>(CLIENT_ERR_NO_REPLY_DATA);
        else
            result = attach.Deserialize(record->answer.c_str(), static_cast<int>(record->answer.size()));
        if (result < 0) {
            m_pManager->SetLastError(static_cast<unsigned int>(result));
            // The close sends the detach for the operate id.
            record->channel->close(record->channel);
            record->channel = nullptr;
        }
    }
    if (record->channel) {
        output.lAttachHandle = reinterpret_cast<long>(record->channel);
        m_videoAnalyseStates.lock.Lock();
        m_videoAnalyseStates.items.push_back(record.release());
        m_videoAnalyseStates.lock.UnLock();
    }
    if (out) CReqAttachVideoAnalyseState::InterfaceParamConvert(&output, out);
    return result;
}

int CIntelligentDevice::DettachVideoAnalyseState(long handle)
{
    std::list<CVideoAnalyseStateInfo*> found = takeRecords(
        m_videoAnalyseStates, [handle](CVideoAnalyseStateInfo* r) { return reinterpret_cast<long>(r->channel) == handle; });
    if (!handle || found.empty()) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    releaseAnalyseState(found.front());
    return 0;
}

void CIntelligentDevice::releaseAnalyseState(CVideoAnalyseStateInfo* record)
{
    finishAfterDelivery(record, [](CVideoAnalyseStateInfo* r) {
        // The channel goes first: it may still deliver into the reply buffer.
        if (r->channel) r->channel->close(r->channel);
        delete r;
    });
}

void CIntelligentDevice::releaseAnalyseStates(afk_device_s* device)
{
    for (CVideoAnalyseStateInfo* record : takeRecords(
             m_videoAnalyseStates, [device](CVideoAnalyseStateInfo* r) { return !device || r->device == device; }))
        releaseAnalyseState(record);
}

int CIntelligentDevice::ControlIntelliTracker(long login, const tagNET_IN_CONTROL_INTELLITRACKER* in,
                                              tagNET_OUT_CONTROL_INTELLITRACKER* out)
{
    using In = tagNET_IN_CONTROL_INTELLITRACKER;
    // The channel and the operation choose everything: a record too short
    // to hold them is refused.
    if (!login || !out || !SizeCovers(in, &In::nChannel, &In::emOperateType))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    tagNET_IN_CONTROL_INTELLITRACKER local{};
    local.dwSize = sizeof local;
    if (!CReqIntelliTracker::ConvertControlInParam(in, &local)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    struct Release {
        tagNET_IN_CONTROL_INTELLITRACKER* in;
        ~Release() { CReqIntelliTracker::ReleaseBuffer(in); }
    } release{&local};
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(
        *m_pManager, login, "devIntelliTracker.factory.instance", local.nChannel, local.nWaitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    const int sequence = m_pManager->GetPacketSequence();
    CReqIntelliTracker request;
    request.SetReqCommonParam(SessionOf(device), object, static_cast<unsigned int>(sequence) << 8 | kAnalyseConfigKind);
    request.SetControlParam(&local);
    int length = 0;
    const char* text = request.Serialize(length);
    if (!text || length <= 0) return static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kAnalyseReplyBytes + 1]());
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int replyLength = 0;
    const int exchanged = m_pManager->ModuleHooks().SysConfigInfo_Json(
        *m_pManager, login, text, static_cast<unsigned int>(sequence), reply.get(), kAnalyseReplyBytes, &replyLength,
        local.nWaitTime);
    // A failure answers an SDK code the caller can look up.
    if (exchanged != 0) return exchanged < 0 ? exchanged : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    CReqIntelliTracker answer;
    if (!answer.Deserialize(reply.get(), kAnalyseReplyBytes)) return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    if (!answer.GetResult()) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_OUT_CONTROL_INTELLITRACKER result{};
    result.dwSize = sizeof result;
    CReqIntelliTracker::ConvertControlOutParam(&result, out);
    return 0;
}

namespace {

template <class In>
int templateChecks(CManager& manager, long login, const In* in, const void* out, uint32_t outSize, const char* method,
                   int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || outSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return manager.IsMethodSupported(login, method, waitTime, nullptr) ? 0 : static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

// Working pictures carry the SDK's entry size, so the copies step by it.
template <class Record>
void sizePictures(Record& record)
{
    record.dwSize = sizeof record;
    for (auto& picture : record.stuPicInfo) picture.dwSize = sizeof picture;
}

} // namespace

int CIntelligentDevice::VideoAnalyseGetTemplateImage(long login, const tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* in,
                                                     tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* out, int waitTime)
{
    const int checked = templateChecks(*m_pManager, login, in, out, out ? out->dwSize : 0,
                                       "devVideoAnalyse.getTemplateImage", waitTime);
    if (checked < 0) return checked;
    tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE input{sizeof input, 0, {}};
    InterfaceParamConvert(in, &input);
    std::unique_ptr<tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE> output(new (std::nothrow)
                                                                         tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE{});
    if (!output) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    sizePictures(*output);
    InterfaceParamConvert(out, output.get());
    CReqVideoAnalyseInstance instance;
    instance.SetChannel(input.nChannelID);
    CReqVideoAnalyseDestroy destroy;
    CRpcObject object(login, m_pManager, &instance, &destroy, waitTime, true);
    if (!object.GetObjectId()) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqVideoAnalyseGetTemplateImage request;
    request.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind), &input, output.get());
    // The plain exchange hands the whole message, images included, to the request.
    const int result = exchange(reinterpret_cast<afk_device_s*>(login), request,
                                static_cast<int>(static_cast<unsigned int>(request.GetRequestInfo().nRequestId) >> 8),
                                waitTime);
    if (result >= 0) InterfaceParamConvert(output.get(), out);
    return result;
}

int CIntelligentDevice::VideoAnalyseSetTemplateImage(long login, const tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* in,
                                                     tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE* out, int waitTime)
{
    const int checked = templateChecks(*m_pManager, login, in, out, out ? out->dwSize : 0,
                                       "devVideoAnalyse.setTemplateImage", waitTime);
    if (checked < 0) return checked;
    std::unique_ptr<tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE> input(new (std::nothrow)
                                                                       tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE{});
    if (!input) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    sizePictures(*input);
    InterfaceParamConvert(in, input.get());
    CReqVideoAnalyseInstance instance;
    instance.SetChannel(input->nChannelID);
    CReqVideoAnalyseDestroy destroy;
    CRpcObject object(login, m_pManager, &instance, &destroy, waitTime, true);
    if (!object.GetObjectId()) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqVideoAnalyseSetTemplateImage request;
    request.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind), input.get());
    const bool images = input->pBuffer && input->nBufLen > 0;
    return m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitTime,
                                   images ? reinterpret_cast<unsigned char*>(input->pBuffer) : nullptr,
                                   images ? static_cast<unsigned int>(input->nBufLen) : 0, nullptr, 0);
}

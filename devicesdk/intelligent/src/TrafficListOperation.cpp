// Inserting, updating or removing one record of the traffic allow and block
// lists through a RecordUpdater object, on a kind-44 channel whose reply is
// read into a fresh request on the receive thread.
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "storage/ReqIntelliOperateList.h"

namespace {

const int kListKind = 44;
const int kListReplyBytes = 1028;
const int kNoWaitLimit = -1; // 0xFFFFFFFF

// What the receive thread writes; the opener reads it after the wake.
struct ListOperation {
    afk_device_s* device;
    int channel;
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* out;
    int result;
    int operationCode;
};

// Each member is copied when both records reach its end.
template <class T, class M>
void copyMember(const T& source, T& destination, M T::*member)
{
    const size_t end = reinterpret_cast<size_t>(&(static_cast<T*>(nullptr)->*member)) + sizeof(M);
    if (source.dwSize >= end && destination.dwSize >= end) destination.*member = source.*member;
}

bool needsRecordData(const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD& in)
{
    return in.emOperateType == 0 || in.emOperateType == 1;
}

// Insert and update blocks share their layout: the record pointer follows the size.
bool hasRecordData(const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD& in)
{
    const auto* block = static_cast<const NET_INSERT_RECORD_INFO*>(in.pstOperateInfo);
    return block->dwSize >= offsetof(NET_INSERT_RECORD_INFO, pRecordInfo) + sizeof block->pRecordInfo &&
           block->pRecordInfo != nullptr;
}

} // namespace

int CIntelligentDevice::RecordUpdateFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                         afk_json_channel_param* param, void* user)
{
    auto* operation = static_cast<ListOperation*>(user);
    if (!channel || !param || !operation) return -1;
    CReqIntelliOperateList reply;
    reply.SetOperateInfo(operation->operationCode, nullptr, operation->out);
    const bool understood = data && reply.Deserialize(data, static_cast<int>(length)) != 0;
    operation->result = understood && reply.m_nRespondType == 0 && reply.m_nResult == 1 ? 0 : 1;
    if (param->pWait) SetEventEx(*param->pWait);
    return 0;
}

int CIntelligentDevice::OperateTrafficList(long login, const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* in,
                                           tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* out, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!in) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD localIn{};
    localIn.dwSize = sizeof localIn;
    copyMember(*in, localIn, &tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD::emOperateType);
    copyMember(*in, localIn, &tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD::emRecordType);
    copyMember(*in, localIn, &tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD::pstOperateInfo);
    const int operationCode = CReqIntelliOperateList::OperationCodeOf(localIn.emOperateType);
    if (!localIn.pstOperateInfo || !operationCode) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (needsRecordData(localIn) && !hasRecordData(localIn))
        return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (localIn.emOperateType == 0 && !out) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!validLogin(device)) return 0;
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD localOut{};
    localOut.dwSize = sizeof localOut;

    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login, "RecordUpdater.factory.instance",
                                                                     static_cast<int>(localIn.emRecordType), waitTime);
    if (!object) return failCode(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const int sequence = m_pManager->GetPacketSequence();
    CReqIntelliOperateList request;
    request.SetRequestInfo({static_cast<int>(session), static_cast<int>(static_cast<unsigned int>(sequence) << 8 | kListKind),
                            object});
    request.SetOperateInfo(operationCode, &localIn, &localOut);
    int textLength = 0;
    char* text = request.Serialize(textLength);
    if (!text) return failCode(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kListReplyBytes]());
    if (!reply) return failCode(static_cast<int>(CLIENT_ERR_NO_MEMORY));

    ListOperation operation{device, -1, &localOut, 1, operationCode};
    COSEvent wake;
    CreateEventEx(wake, 1, 0);
    int received = 0;
    afk_json_channel_param param{};
    param.fnCallback = &CIntelligentDevice::RecordUpdateFunc;
    param.pUser = &operation;
    param.nSequence = sequence;
    param.pJson = text;
    param.nJsonLength = textLength;
    param.nKind = kListKind;
    param.pReplyBuffer = reply.get();
    param.nReplyBufferSize = kListReplyBytes;
    param.pReplyLength = &received;
    param.pWait = &wake;
    param.pError = &operation.result;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, kListKind, &param, &openError);
    if (!channel) {
        CloseEventEx(wake);
        return failCode(openError);
    }
    const unsigned int wait = waitTime == kNoWaitLimit ? 0xFFFFFFFFu : static_cast<unsigned int>(waitTime);
    const bool answered = WaitForSingleObjectEx(wake, wait) == 0;
    // Closed before the operation block and the reply buffer go out of scope.
    channel->close(channel);
    ResetEventEx(wake);
    CloseEventEx(wake);
    if (!answered) return failCode(static_cast<int>(CLIENT_ERR_TIMEOUT));
    if (operation.result != 0) return failCode(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    if (out && out->dwSize >= 8) out->nRecordNo = localOut.nRecordNo;
    return 1;
}

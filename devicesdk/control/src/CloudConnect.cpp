// A device asked to connect to a cloud service over the binary protocol's
// request channel: the call does not wait, and the device's text answer
// reaches the caller's callback on the manager's response thread.
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>
#include <string>

#include "control/CloudServiceTypes.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "manager/ResponseItem.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kRequestChannel = 19;
const int kConnectRequest = 346;

// What the request channel keeps for its reply: the block it sends (read
// again when the answer comes), the caller's callback and value.
struct CloudConnectRequest {
    tagCLOUDSERVICE_CONNECT_PARAM block;
    fCloudServiceConnectCallBack callback;
    long user;
};

// The queued answer, owned by the response item as its buffer.
struct CloudConnectAnswer {
    tagCLOUDSERVICE_CONNECT_RESULT result;
    fCloudServiceConnectCallBack callback;
    long user;
};

void deliverAnswer(long handle, void* buffer, int, long)
{
    auto* answer = static_cast<CloudConnectAnswer*>(buffer);
    if (answer && answer->callback) answer->callback(handle, &answer->result, nullptr, answer->user);
}

// The value of `key` in a key: value reply, up to its line end.
std::string lineValue(const char* text, size_t length, const char* key)
{
    const std::string body(text, strnlen(text, length));
    const size_t at = body.find(key);
    if (at == std::string::npos) return std::string();
    const size_t start = at + strlen(key);
    const size_t end = body.find("\r\n", start);
    return body.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

template <size_t N>
void copyMember(char (&to)[N], const char (&from)[N])
{
    memcpy(to, from, N);
}
template <class T>
void copyMember(T& to, const T& from)
{
    to = from;
}

} // namespace

void ReadCloudConnectAnswer(const char* text, size_t length, tagCLOUDSERVICE_CONNECT_RESULT& result)
{
    if (!text) return;
    const std::string fault = lineValue(text, length, "FaultCode:").substr(0, 128);
    result.nResult = strcasecmp(fault.c_str(), "OK") == 0 ? 1 : 0;
    const std::string message = lineValue(text, length, "Message:");
    const size_t kept = message.size() < sizeof result.szMessage ? message.size() : sizeof result.szMessage - 1;
    memcpy(result.szMessage, message.data(), kept);
    result.szMessage[kept] = '\0';
}

void InterfaceParamConvert(const tagCLOUDSERVICE_CONNECT_PARAM* source, tagCLOUDSERVICE_CONNECT_PARAM* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return;
    const uint32_t both = source->dwSize < destination->dwSize ? source->dwSize : destination->dwSize;
    using P = tagCLOUDSERVICE_CONNECT_PARAM;
    auto reaches = [both](size_t offset, size_t size) { return both >= offset + size; };
    if (reaches(offsetof(P, szText), sizeof source->szText)) copyMember(destination->szText, source->szText);
    if (reaches(offsetof(P, nValue1), sizeof source->nValue1)) destination->nValue1 = source->nValue1;
    if (reaches(offsetof(P, nValue2), sizeof source->nValue2)) destination->nValue2 = source->nValue2;
    if (reaches(offsetof(P, byBlock), sizeof source->byBlock))
        memcpy(destination->byBlock, source->byBlock, sizeof source->byBlock);
}

long CDevControl::ConnectCloudService(long lLoginID, const tagCLOUDSERVICE_CONNECT_PARAM* pConnectParam,
                                      fCloudServiceConnectCallBack cbConnect, long dwUser)
{
    if (!lLoginID || !pConnectParam || pConnectParam->dwSize == 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    std::unique_ptr<CloudConnectRequest> request(new (std::nothrow) CloudConnectRequest{});
    if (!request) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    request->block.dwSize = sizeof request->block;
    InterfaceParamConvert(pConnectParam, &request->block);
    request->callback = cbConnect;
    request->user = dwUser;
    afk_request_channel_param_s param{};
    param.fnCallback = &CDevControl::ConnectCloudServiceFunc;
    param.pUser = m_pManager;
    param.nSequence = m_pManager->GetPacketSequence();
    param.nRequestType = kConnectRequest;
    param.pData = reinterpret_cast<char*>(&request->block) + sizeof request->block.dwSize;
    param.values[0] = reinterpret_cast<intptr_t>(request.get());
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kRequestChannel, &param, &error);
    if (!channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        return 0;
    }
    // The channel reads the block again when the answer comes; the answer
    // (or the channel giving up) frees it.
    request.release();
    return reinterpret_cast<long>(channel);
}

int CDevControl::ConnectCloudServiceFunc(void* channel, unsigned char* data, unsigned int length, void* marker,
                                         void* user)
{
    auto* manager = static_cast<CManager*>(user);
    if (!channel || !data || !manager) return -1;
    if (marker != reinterpret_cast<void*>(static_cast<intptr_t>(-1))) return 0;
    if (length < sizeof(afk_request_result)) return -1;
    afk_request_result record;
    memcpy(&record, data, sizeof record);
    // Anything but this channel's own result record (a body handed on
    // whole) is not an answer this handler can read.
    if (record.pChannel != channel) return -1;
    std::unique_ptr<CloudConnectRequest> request(reinterpret_cast<CloudConnectRequest*>(record.values[0]));
    if (record.pWait) {
        if (record.pResult) *record.pResult = record.nResult;
        SetEventEx(*record.pWait);
        return 0;
    }
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[sizeof(CloudConnectAnswer)]());
    auto* item = buffer ? new (std::nothrow) afk_response_item{} : nullptr;
    if (!item) return -1;
    auto* answer = reinterpret_cast<CloudConnectAnswer*>(buffer.get());
    answer->result.dwSize = sizeof answer->result;
    if (request) {
        answer->callback = request->callback;
        answer->user = request->user;
    }
    const auto* text = reinterpret_cast<const char*>(static_cast<intptr_t>(record.nReturn1));
    if (record.nResult != -1 && record.nReturn2 > 0)
        ReadCloudConnectAnswer(text, static_cast<size_t>(record.nReturn2), answer->result);
    item->lHandle = reinterpret_cast<intptr_t>(channel);
    item->pBuffer = buffer.release();
    item->cbBuffer = &deliverAnswer;
    manager->PushResponse(item);
    return 0;
}

// A JSON-RPC call that waits: the request's text goes out on a JSON channel
// of the device, the caller waits on an event the reply signals, the channel
// is closed and the reply is handed back to the request.
#include <cstring>
#include <memory>

#include "ManagerLog.h"
#include "Platform/AutoBuffer.h"
#include "Platform/atomiccount.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kNoAnswer = static_cast<int>(0x80000002);
const int kNoReplyData = static_cast<int>(0x8000017f);
const int kCannotEncrypt = static_cast<int>(0x800003f7);

struct TextDeleter {
    void operator()(char* text) const { delete[] text; }
};

} // namespace

int CManager::JsonRpcCallback(afk_channel_s* channel, const char* data, unsigned int, afk_json_channel_param* param,
                              void*)
{
    if (!channel || !data || !param) return -1;
    if (param->pWait) SetEventEx(*param->pWait);
    return 0;
}

int CManager::JsonRpcCall(afk_device_s* device, IREQ* request, int waitTime, unsigned char* binIn,
                          unsigned int binInLen, tagNET_JSON_PRC_BIN_OUT* binOut, unsigned int secure)
{
    const tagReqPublicParam publicParam = request ? request->GetRequestInfo() : tagReqPublicParam{};
    if (!device || !request || publicParam.nRequestId == 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000300a), "JsonRpcCall error param. pDevice=%p, pRequest=%p, request id=%u",
                static_cast<void*>(device), static_cast<void*>(request), static_cast<unsigned int>(publicParam.nRequestId));
        return -1;
    }
    int length = 0;
    std::unique_ptr<char, TextDeleter> text(request->Serialize(length));
    if (!text) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000300b), "JsonRpcCall Serialize error.");
        return -1;
    }
    if (secure) {
        // The device's public key comes from the request framework, which is
        // not part of this build: a secure call cannot be encrypted.
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Encrypt data error");
        return kCannotEncrypt;
    }
    COSEvent wait;
    CreateEventEx(wait, 1, 0);
    const unsigned int waitMs = waitTime > 0 ? static_cast<unsigned int>(waitTime)
                                             : static_cast<unsigned int>(m_nGetDevInfoTime);
    int result = 0;
    int jsonLength = 0;
    int binaryLength = 0;
    QXTools::CReferableObj<CAutoBuffer> reply;
    afk_json_channel_param param{};
    param.fnCallback = &CManager::JsonRpcCallback;
    param.nSequence = static_cast<int>(static_cast<unsigned int>(publicParam.nRequestId) >> 8);
    param.pJson = text.get();
    param.nJsonLength = length;
    param.pBinary = binIn;
    param.nBinaryLength = static_cast<int>(binInLen);
    param.nKind = publicParam.nRequestId & 0xFF;
    param.pWait = waitTime < 0 ? nullptr : &wait;
    param.pError = &result;
    param.pOutput = &reply;
    param.pJsonLengthOut = &jsonLength;
    param.pBinaryLengthOut = &binaryLength;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, param.nKind, &param, &openError);
    if (!channel) {
        CloseEventEx(wait);
        return openError;
    }
    if (waitTime < 0) {
        channel->close(channel);
        CloseEventEx(wait);
        return 0;
    }
    const bool answered = WaitForSingleObjectEx(wait, waitMs) == 0;
    channel->close(channel);
    CloseEventEx(wait);
    if (!answered) return kNoAnswer;
    if (result < 0) return result;
    if (!reply || !reply->GetBuf()) return kNoReplyData;
    const int code = request->Deserialize(reply->GetBuf(), jsonLength);
    if (binOut) {
        binOut->nBinLen = static_cast<unsigned int>(binaryLength);
        binOut->nBinOffset = static_cast<unsigned int>(jsonLength);
        // Offset and length come from the device: only bytes inside the
        // reply are copied, and only into a buffer that holds them.
        const int64_t end = static_cast<int64_t>(jsonLength) + binaryLength;
        if (binOut->pBuf && binaryLength > 0 && static_cast<unsigned int>(binaryLength) <= binOut->nBufSize &&
            jsonLength >= 0 && end <= reply->BufferSize())
            memcpy(binOut->pBuf, reply->GetBuf() + jsonLength, static_cast<size_t>(binaryLength));
    }
    return code;
}

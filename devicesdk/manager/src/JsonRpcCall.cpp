// A JSON-RPC call that waits: the request's text goes out on a JSON channel
// of the device, the caller waits on an event the reply signals, the channel
// is closed and the reply is handed back to the request.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "JsonRpcReply.h"
#include "ManagerLog.h"
#include "Utils/AESEncryptDecrypt.h"
#include "Platform/AutoBuffer.h"
#include "Platform/atomiccount.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedJson.h"

namespace {

// Replaces "params" by {"salt", "cipher", "content"}: the compact params
// under a fresh AES key that travels RSA-encrypted under the device's key.
bool encryptParams(CManager& manager, afk_device_s* device, const char* text, CAESEncryptDecrypt& cipher,
                   std::string& out)
{
    DuzADE::Json::Value root;
    if (!text || !*text || !DuzADE::Json::ReadText(text, strlen(text), root) || root["params"].isNull()) return false;
    std::string modulus, exponent;
    unsigned int ability = 0;
    if (manager.ModuleHooks().GetEncryptInfo(manager, reinterpret_cast<long>(device), modulus, exponent, ability,
                                             3000) < 0)
        return false;
    cipher.setEncryptAbility(ability);
    NET_ENCRYPT_INFO info;
    if (cipher.EncryptData(DuzADE::Json::WriteText(root["params"]), modulus, exponent, info) != 0) return false;
    DuzADE::Json::Value params;
    params["salt"] = info.salt;
    params["cipher"] = info.cipher;
    params["content"] = info.content;
    root["params"] = params;
    out = DuzADE::Json::WriteText(root);
    return true;
}

// The reply with its "params" decrypted in place (as it came when null).
int decryptReply(const char* reply, int length, CAESEncryptDecrypt& cipher, std::string& out)
{
    const size_t size = length > 0 ? strnlen(reply, static_cast<size_t>(length)) : 0;
    if (size == 0) return -1;
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(reply, size, root)) return CLIENT_ERR_REPLY_NOT_JSON;
    if (root["params"].isNull()) {
        out.assign(reply, size);
        return 0;
    }
    std::unique_ptr<char[]> plain(cipher.DecryptData(CheckedJson::TextOr(root["params"]["content"])));
    DuzADE::Json::Value params;
    if (!plain || !DuzADE::Json::ReadText(plain.get(), strlen(plain.get()), params)) return -1;
    root["params"] = params;
    out = DuzADE::Json::WriteText(root);
    return 0;
}

} // namespace

int JsonRpcCompleteReply(IREQ* request, const char* reply, int replySize, int jsonLength, int binaryLength,
                         tagNET_JSON_PRC_BIN_OUT* binOut)
{
    const int code = request ? request->Deserialize(reply, jsonLength) : 0;
    if (binOut) {
        binOut->nBinLen = static_cast<unsigned int>(binaryLength);
        binOut->nBinOffset = static_cast<unsigned int>(jsonLength);
        // Offset and length come from the device: only bytes inside the
        // reply are copied, and only into a buffer that holds them.
        const int64_t end = static_cast<int64_t>(jsonLength) + binaryLength;
        if (reply && binOut->pBuf && binaryLength > 0 && static_cast<unsigned int>(binaryLength) <= binOut->nBufSize &&
            jsonLength >= 0 && end <= replySize)
            memcpy(binOut->pBuf, reply + jsonLength, static_cast<size_t>(binaryLength));
    }
    return code;
}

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
    std::unique_ptr<char[]> text(request->Serialize(length));
    if (!text) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000300b), "JsonRpcCall Serialize error.");
        return -1;
    }
    CAESEncryptDecrypt cipher;
    if (secure) {
        std::string encrypted;
        if (!encryptParams(*this, device, text.get(), cipher, encrypted)) {
            MGR_LOG(LOG_LEVEL_ERROR, 0, "Encrypt data error");
            return CLIENT_ERR_ENCRYPT_FAILED;
        }
        text.reset(new (std::nothrow) char[encrypted.size() + 1]);
        if (!text) return CLIENT_ERR_ENCRYPT_FAILED;
        memcpy(text.get(), encrypted.c_str(), encrypted.size() + 1);
        length = static_cast<int>(encrypted.size());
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
    if (!answered) return CLIENT_ERR_TIMEOUT;
    if (result < 0) return result;
    if (!reply || !reply->GetBuf()) return CLIENT_ERR_NO_REPLY_DATA;
    int code;
    if (secure) {
        std::string plain;
        code = decryptReply(reply->GetBuf(), jsonLength, cipher, plain);
        if (code == 0) code = request->Deserialize(plain.c_str(), static_cast<int>(plain.size()));
        JsonRpcCompleteReply(nullptr, reply->GetBuf(), reply->BufferSize(), jsonLength, binaryLength, binOut);
    } else {
        code = JsonRpcCompleteReply(request, reply->GetBuf(), reply->BufferSize(), jsonLength, binaryLength, binOut);
    }
    return code;
}

bool RpcMethodInstance(long device, CManager* manager, IREQ* request, int waitTime, const char* target)
{
    auto* dev = reinterpret_cast<afk_device_s*>(device);
    if (!manager || !dev || !request) return false;
    tagReqPublicParam param = request->GetRequestInfo();
    if (param.nObjectId != 0) return true;
    request->SetTargetID(target);
    if (param.nRequestId == 0 || param.nSessionId == 0) {
        int session = 0;
        dev->get_info(dev, 5, &session);
        request->SetRequestInfo({session, manager->GetPacketSequence() * 256 + 43, 0});
    }
    return manager->JsonRpcCall(dev, request, waitTime, nullptr, 0, nullptr, 0) >= 0;
}

bool RpcMethodDestroy(long device, CManager* manager, IREQ* request, unsigned int objectId, const char* target)
{
    auto* dev = reinterpret_cast<afk_device_s*>(device);
    if (!request || !manager || !dev || objectId == 0) return false;
    request->SetTargetID(target);
    int session = 0;
    dev->get_info(dev, 5, &session);
    request->SetRequestInfo({session, manager->GetPacketSequence() * 256 + 43, objectId});
    manager->JsonRpcCall(dev, request, -1, nullptr, 0, nullptr, 0);
    return true;
}

// One request, one reply: the older text protocol on a new-configuration
// channel, JSON-RPC on the JSON channel (inside "system.multiSec" when the
// device offers it) and direct transmission with the reply in a shared buffer.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "SecureReply.h"
#include "Platform/AutoBuffer.h"
#include "Utils/AESEncryptDecrypt.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/PublicKey.h"

namespace {

// What the new-configuration channel's reply function fills; the channel
// hands its address back in the first value of its result record.
struct NewConfigExchange {
    char* reply;
    int replySize;
    int* replyLen;
    int* status;
    int* restart;
    COSEvent* event;
};

int SynConfigInfoFunc_New(void* channel, unsigned char* data, unsigned int length, void* marker, void* context)
{
    auto* record = static_cast<afk_newconfig_result*>(context);
    if (!channel || !record) return -1;
    auto* x = reinterpret_cast<NewConfigExchange*>(record->values[0]);
    if (!x) return -1;
    *x->status = record->nResult;
    if (x->restart) *x->restart = record->nDeviceStatus;
    if (!data || length == 0) {
        SetEventEx(*x->event);
        return record->nResult >= 0 ? 0 : -1;
    }
    if (record->nResult != 0) {
        SetEventEx(*x->event);
        return -1;
    }
    // The caller's buffer keeps one byte for the terminator, so that every
    // accepted reply stands NUL-terminated.
    if (static_cast<int64_t>(*x->replyLen) + length < x->replySize) {
        memcpy(x->reply + *x->replyLen, data, length);
        *x->replyLen += static_cast<int>(length);
        if (reinterpret_cast<intptr_t>(marker) == -1) SetEventEx(*x->event);
        return 0;
    }
    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005), "No enough buffer to save json, inbuffer len:%d",
             x->replySize);
    *x->status = static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    SetEventEx(*x->event);
    return -1;
}

int SynConfigInfoFunc_Json(afk_channel_s* channel, const char*, unsigned int length, afk_json_channel_param* param,
                           void* user)
{
    if (!channel || !param) return -1;
    if (!param->pWait) return 0;
    if (user) *static_cast<int*>(user) = static_cast<int>(length);
    SetEventEx(*param->pWait);
    return 0;
}

struct EventGuard {
    COSEvent event;
    EventGuard() { CreateEventEx(event, 1, 0); }
    ~EventGuard()
    {
        ResetEventEx(event);
        CloseEventEx(event);
    }
};

} // namespace

unsigned int CDevNewConfig::NextSequence() { return static_cast<unsigned int>(m_pManager->GetPacketSequence()); }

int CDevNewConfig::SysConfigInfo_New(long login, int reserved, void* request, char* reply, int replySize,
                                     int* replyLen, int* error, int* restart, int waitTime)
{
    afk_device_s* device = LoginDevice(login);
    if (!device || !reply || replySize <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(reply, 0, static_cast<size_t>(replySize));
    *replyLen = 0;
    *error = -1;
    *restart = 0;
    int status = -1, second = 0;
    EventGuard wait;
    NewConfigExchange exchange{reply, replySize, replyLen, &status, &second, &wait.event};
    afk_newconfig_channel_param_s param{};
    param.fnCallback = &SynConfigInfoFunc_New;
    param.nReturn2 = reserved;
    param.values[0] = reinterpret_cast<int64_t>(&exchange);
    param.pData = request;
    param.nSequence = NextSequence();
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, 22, &param, &openError);
    if (!channel) return openError;
    const bool answered = WaitForSingleObjectEx(wait.event, static_cast<unsigned int>(waitTime)) == 0;
    channel->close(channel);
    if (!answered) return static_cast<int>(CLIENT_ERR_TIMEOUT);
    *error = status;
    *restart = second;
    return status > 0 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : status;
}

int CDevNewConfig::SysConfigInfo_Json(long login, char* request, unsigned int sequence, char* reply, int replySize,
                                      int* replyLen, int* error, int* restart, int waitTime,
                                      tagNET_TRANSMIT_EXT_INFO* ext)
{
    afk_device_s* device = LoginDevice(login);
    if (!device || !reply || !request || replySize <= 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "[SysConfigInfo_Json]device ||  pOutBuffer is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    memset(reply, 0, static_cast<size_t>(replySize));
    *replyLen = 0;
    *error = -1;
    *restart = 0;
    EventGuard wait;
    afk_json_channel_param param{};
    param.fnCallback = &SynConfigInfoFunc_Json;
    param.nSequence = static_cast<int>(sequence);
    param.pJson = request;
    param.nJsonLength = static_cast<int>(strlen(request));
    param.nKind = 20;
    // One byte stays free for the terminator: a reply that would fill the
    // buffer is reported as too large rather than left unterminated.
    param.pReplyBuffer = reply;
    param.nReplyBufferSize = replySize - 1;
    param.pReplyLength = replyLen;
    param.nLastChunk = -1;
    param.pWait = &wait.event;
    param.pError = error;
    param.pDeviceStatus = restart;
    if (ext) {
        param.pBinary = ext->pInBinBuffer;
        param.nBinaryLength = static_cast<int>(ext->dwInBinBufferSize);
        param.pJsonLengthOut = reinterpret_cast<int*>(&ext->dwOutJsonLen);
        param.pBinaryLengthOut = reinterpret_cast<int*>(&ext->dwOutBinLen);
    }

    const bool secure = MatrixFunMdl().IsMethodSupported(login, "system.multiSec", waitTime);
    std::string envelope;
    std::unique_ptr<char[]> working;
    int secureLength = 0, workingLength = 0;
    unsigned int key = 0, ability = 0;
    if (secure) {
        std::string modulus, exponent;
        if (CPublicKey::GetEncryptInfo(login, modulus, exponent, ability, waitTime) < 0)
            return static_cast<int>(CLIENT_ERR_ENCRYPT_FAILED);
        CAESEncryptDecrypt cipher(0, ability);
        NET_ENCRYPT_INFO info;
        if (cipher.EncryptData(std::string("[") + request + "]", modulus, exponent, info) != 0)
            return static_cast<int>(CLIENT_ERR_ENCRYPT_FAILED);
        key = cipher.getKey();
        unsigned int session = 0;
        device->get_info(device, 5, &session);
        DuzADE::Json::Value root;
        root["method"] = "system.multiSec";
        root["session"] = session;
        root["id"] = sequence;
        root["params"]["salt"] = info.salt;
        root["params"]["cipher"] = info.cipher;
        root["params"]["content"] = info.content;
        envelope = DuzADE::Json::WriteFastText(root);
        const int workingSize = 262144;
        working.reset(new (std::nothrow) char[workingSize]());
        if (!working) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        param.pJson = &envelope[0];
        param.nJsonLength = static_cast<int>(envelope.size());
        param.pReplyBuffer = working.get();
        param.nReplyBufferSize = workingSize - 1;
        param.pReplyLength = &workingLength;
        param.pUser = &secureLength;
    }

    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, 20, &param, &openError);
    if (!channel) {
        NCFG_LOG(LOG_LEVEL_ERROR, openError, "[SysConfigInfo_Json]Open Channel Error");
        return openError;
    }
    const bool answered = WaitForSingleObjectEx(wait.event, static_cast<unsigned int>(waitTime)) == 0;
    channel->close(channel);
    if (!answered) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90002001), "[SysConfigInfo_Json]May Time Out");
        return static_cast<int>(CLIENT_ERR_TIMEOUT);
    }
    if (*error > 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (*error < 0) {
        const int code = *error;
        *error = 0;
        return code;
    }
    if (!secure) return 0;
    std::string plain;
    const int opened = openSecureReply(working.get(), secureLength, key, ability, plain);
    if (opened < 0) return opened;
    *replyLen = static_cast<int>(plain.size());
    // The decrypted text must fit with its terminator; the needed length
    // stays in the reply length.
    if (plain.size() >= static_cast<size_t>(replySize)) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    memcpy(reply, plain.data(), plain.size());
    return 0;
}

int CDevNewConfig::SysConfigInfo_Directly(long login, const char* request, unsigned int sequence, char* reply,
                                          unsigned int replySize, unsigned int* replyLen, int* error, int* restart,
                                          int waitTime, unsigned char* binary, unsigned int binaryLen)
{
    afk_device_s* device = LoginDevice(login);
    if (!device || !request || !reply || !replyLen || !error || !restart) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                 "[SysConfigInfo_Directly]device ||  pOutBuffer is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    memset(reply, 0, replySize);
    *replyLen = 0;
    *error = -1;
    *restart = 0;
    EventGuard wait;
    if (waitTime == 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        waitTime = net.nGetDevInfoTime;
    }
    QXTools::CReferableObj<CAutoBuffer> delivered;
    afk_json_channel_param param{};
    param.fnCallback = &SynConfigInfoFunc_Json;
    param.nSequence = static_cast<int>(sequence);
    param.pJson = const_cast<char*>(request);
    param.nJsonLength = static_cast<int>(strlen(request));
    param.pBinary = binary;
    param.nBinaryLength = static_cast<int>(binaryLen);
    param.nKind = 65;
    param.nLastChunk = -1;
    param.pWait = waitTime < 0 ? nullptr : &wait.event;
    param.pError = error;
    param.pDeviceStatus = restart;
    param.pOutput = &delivered;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, 65, &param, &openError);
    if (!channel) {
        NCFG_LOG(LOG_LEVEL_ERROR, openError, "[SysConfigInfo_Directly]Open Channel Error");
        return openError;
    }
    if (waitTime < 0) {
        channel->close(channel);
        return 0;
    }
    const bool answered = WaitForSingleObjectEx(wait.event, static_cast<unsigned int>(waitTime)) == 0;
    channel->close(channel);
    if (!answered) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90002001), "[SysConfigInfo_Directly]May Time Out");
        return static_cast<int>(CLIENT_ERR_TIMEOUT);
    }
    if (*error < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003008), "error code < 0");
        const int code = *error;
        *error = 0;
        return code;
    }
    if (*error > 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003008), "error code > 0");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (!delivered || !delivered->GetBuf()) return 0;
    const unsigned int size = static_cast<unsigned int>(delivered->BufferSize());
    if (size > replySize) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000004), "Buffer not enough");
        return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    }
    memcpy(reply, delivered->GetBuf(), size);
    *replyLen = size;
    return 0;
}

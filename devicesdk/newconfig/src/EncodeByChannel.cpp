// One channel's "Encode" over the older text protocol: read, write, and the
// read-modify-write that converts it for one typed structure.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "RequestBody.h"
#include "TableRequest.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/EncodeOsdConverters.h"

using DuzADE::Json::Value;

namespace {

// The write request's fixed size: the head and the caller's members.
const size_t kWriteRequestSize = 0x80100;
const int kEncodeWriteReplySize = 1024;

// The converters of one operate type over the channel's root value.
struct EncodeConversion {
    tagNET_EM_CFG_OPERATE_TYPE type;
    void (*read)(const Value&, void*);
    void (*write)(Value&, const void*);
};

template <class T, void (*Read)(const Value&, T*), void (*Write)(Value&, const T*)>
EncodeConversion conversion(int type)
{
    return {static_cast<tagNET_EM_CFG_OPERATE_TYPE>(type),
            [](const Value& root, void* info) { Read(root, static_cast<T*>(info)); },
            [](Value& root, const void* info) { Write(root, static_cast<const T*>(info)); }};
}

const EncodeConversion* conversionOf(tagNET_EM_CFG_OPERATE_TYPE type)
{
    static const EncodeConversion table[] = {
        conversion<tagNET_OSD_CHANNEL_TITLE, GetChannelTitleFromEncode, SetChannelTitleToEncode>(1000),
        conversion<tagNET_ENCODE_VIDEO_INFO, GetVideoOptFromEncode, SetVideoOptToEncode>(1100),
        conversion<tagNET_ENCODE_VIDEO_PACK_INFO, GetVideoPackFromEncode, SetVideoPackToEncode>(1101),
        conversion<tagNET_ENCODE_AUDIO_COMPRESSION_INFO, GetAudioCompressionFromEncode, SetAudioCompressionToEncode>(1104),
        conversion<tagNET_ENCODE_SNAP_INFO, GetSnapInfoFromEncode, SetSnapInfoToEncode>(1106),
    };
    for (const EncodeConversion& c : table)
        if (c.type == type) return &c;
    return nullptr;
}

} // namespace

int CDevNewConfig::GetEncodeByChannel(long lLoginID, int nChannelID, char* pOutBuf, unsigned int dwOutBufSize,
                                      unsigned int* lpRetBufSize, int nWaitTime)
{
    return GetConfigInfo_F5(lLoginID, "Encode", nChannelID, pOutBuf, dwOutBufSize, lpRetBufSize, nWaitTime);
}

int CDevNewConfig::SetEncodeByChannel(long lLoginID, int nChannelID, const char* pInBuf, unsigned int,
                                      unsigned int* lpRetBufSize, int nWaitTime, int* pRestart)
{
    int replyLen = 0, status = 0, restart = 0;
    auto finish = [&](int code) {
        if (lpRetBufSize) *lpRetBufSize = replyLen > 0 ? static_cast<unsigned int>(replyLen) : 0;
        if (pRestart) *pRestart = restart;
        return code;
    };
    const int checked = checkLoginAndChannel(m_pManager, lLoginID, nChannelID, false);
    if (checked < 0) return finish(checked);
    if (!pInBuf || !lpRetBufSize) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "pInBuf=%p, lpRetBufSize=%p", static_cast<const void*>(pInBuf),
                 static_cast<void*>(lpRetBufSize));
        return finish(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    const int channelChecked = checkLoginAndChannel(m_pManager, lLoginID, nChannelID, true);
    if (channelChecked < 0) return finish(channelChecked);

    std::unique_ptr<char[]> request(new (std::nothrow) char[kWriteRequestSize]());
    if (!request) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Cannot allocate pCondition, size=%d",
                 static_cast<int>(kWriteRequestSize));
        return finish(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    const int head = snprintf(request.get(), kWriteRequestSize,
                              "{\"Request\":{\"Channel\":%d,\"Name\":\"%s\",\"OperateType\":\"SetConfig\"}",
                              nChannelID + 1, "Encode");
    // The body replaces its opening brace by a comma; with the terminator it
    // must fit what the head leaves, else it is refused, never cut.
    const size_t length = strnlen(pInBuf, kWriteRequestSize);
    if (head < 0 || static_cast<size_t>(head) + (length > 0 ? length : 1) + 1 > kWriteRequestSize) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "pInBuf length %zu does not fit the request of %d bytes", length,
                 static_cast<int>(kWriteRequestSize));
        return finish(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    appendRequestBody(request.get() + head, kWriteRequestSize - static_cast<size_t>(head), pInBuf, length);
    char reply[kEncodeWriteReplySize] = {};
    const int result =
        SysConfigInfo_New(lLoginID, 0, request.get(), reply, kEncodeWriteReplySize, &replyLen, &status, &restart, nWaitTime);
    return finish(result < 0 ? result : 0);
}

int CDevNewConfig::ConfigEncodeByChannel(long lLoginID, int nChannelID, char* pJsonBuf, int nJsonBufLen,
                                         tagNET_EM_CFG_OPERATE_TYPE emCfgOpType, unsigned int bSet, void* pStruct,
                                         int nWaitTime, int* pRestart)
{
    if (!pJsonBuf || nJsonBufLen <= 0 || !pStruct) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "pJsonBuf=%p, nJsonBufLen=%d, pStruct=%p", static_cast<void*>(pJsonBuf),
                 nJsonBufLen, pStruct);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const size_t size = static_cast<size_t>(nJsonBufLen);
    memset(pJsonBuf, 0, size);
    unsigned int replyLen = 0;
    const int read = GetEncodeByChannel(lLoginID, nChannelID, pJsonBuf, static_cast<unsigned int>(nJsonBufLen),
                                        &replyLen, nWaitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetEncodeByChannel failed!");
        return read;
    }
    Value root;
    if (!DuzADE::Json::ReadText(pJsonBuf, strnlen(pJsonBuf, size), root)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "return buffer can't parse!");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (root.isNull()) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "No Encode config!");
        return 0;
    }
    const EncodeConversion* conversion = conversionOf(emCfgOpType);
    if (!conversion) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, bSet ? "emCfgOpType %d is invalid for Set" : "emCfgOpType %d is invalid for Get",
                 static_cast<int>(emCfgOpType));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!bSet) {
        conversion->read(root, pStruct);
        return read;
    }
    conversion->write(root, pStruct);
    const std::string text = DuzADE::Json::WriteText(root);
    if (text.empty() || text.size() >= size) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "pJsonBuf is small than config length %d", static_cast<int>(text.size()));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    memcpy(pJsonBuf, text.data(), text.size());
    pJsonBuf[text.size()] = '\0';
    const int written =
        SetEncodeByChannel(lLoginID, nChannelID, pJsonBuf, static_cast<unsigned int>(nJsonBufLen), &replyLen, nWaitTime, pRestart);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetEncodeByChannel failed!");
    return written;
}

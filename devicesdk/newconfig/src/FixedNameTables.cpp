// The "VideoWidget" and "Encode" tables over JSON-RPC, with the few points
// where each differs from the transports by name.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "TableReply.h"
#include "TableRequest.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "CheckedJson.h"

namespace {

const unsigned int kNameWriteReplySize = 1024;

struct FixedTable {
    const char* name;
    bool refuseZeroSize;   // else a buffer of 0 bytes answers 0 unasked
    const char* channelLog;
    bool keepShortReply;   // a table that does not fit: CLIENT_ERR_BUFFER_TOO_SMALL, the reply kept
    bool countAll;         // the count is the table's size (members of an object)
    bool allocateReply;    // the write's reply buffer comes from the heap
    bool logLowerFailure;
    bool acceptedOptions;  // the options of an accepted write, not a failed one's
};
const FixedTable kVideoWidget{"VideoWidget", false, kChannelInvalidLog, true, false, true, true, true};
const FixedTable kEncode{"Encode",      true, "nChannelID=%d is invalid, max chananel id is %d",
                         false,         true, false,
                         false,         false};

int readFixed(CDevNewConfig& module, CManager* manager, unsigned int sequence, const FixedTable& form, long login,
              int channel, char* out, unsigned int outSize, int* count, int waitTime)
{
    const int checked = checkLoginAndChannel(manager, login, channel, false);
    if (checked < 0) return checked;
    if (!out) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "szOutBuffer=%p is invalid", static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (outSize == 0) {
        if (!form.refuseZeroSize) {
            NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "dwOutBufferSize is zero");
            return 0;
        }
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "dwOutBufferSize=%d is too less", 0);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int channelChecked = checkLoginAndChannel(manager, login, channel, true, form.channelLog);
    if (channelChecked < 0) return channelChecked;

    const int replySize = outSize > 0x7fffffffu ? 0x7fffffff : static_cast<int>(outSize);
    std::string request = configRequest(login, sequence, form.name, channel, nullptr);
    tagNET_TRANSMIT_EXT_INFO ext{};
    ext.dwSize = 32;
    int replyLen = 0, error = 0, restart = 0;
    const int result =
        module.SysConfigInfo_Json(login, &request[0], sequence, out, replySize, &replyLen, &error, &restart, waitTime, &ext);
    if (result < 0) return result;

    DuzADE::Json::Value reply;
    if (!DuzADE::Json::ReadText(out, strnlen(out, outSize), reply) || !reply["result"].isBool() ||
        !CheckedJson::BoolOr(reply["result"])) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "return buffer can't parse or result is false!");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const DuzADE::Json::Value& table = reply["params"]["table"];
    if (!form.keepShortReply) memset(out, 0, outSize);
    if (table.isNull()) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "get config return nothing");
        return 0;
    }
    const std::string text = DuzADE::Json::WriteText(table);
    if (form.keepShortReply) {
        if (text.size() >= outSize) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "No enough buffer to save json, inbuffer len:%d",
                     replySize);
            return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
        }
        memset(out, 0, outSize);
    }
    memcpy(out, text.data(), text.size() < outSize ? text.size() : outSize - 1);
    if (count) {
        if (form.countAll) *count = static_cast<int>(table.size());
        else if (table.isArray()) *count = static_cast<int>(table.size());
        else if (table.isObject()) *count = 1;
    }
    return result;
}

int writeFixed(CDevNewConfig& module, CManager* manager, unsigned int sequence, const FixedTable& form, long login,
               int channel, const char* in, int waitTime, int* pRestart)
{
    // Both check the handle against the manager: a stale one would be used.
    const int checked = checkLoginAndChannel(manager, login, channel, false);
    if (checked < 0) return checked;
    if (!in) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "szInBuffer=%p is invalid", static_cast<const void*>(in));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int channelChecked = checkLoginAndChannel(manager, login, channel, true);
    if (channelChecked < 0) return channelChecked;
    DuzADE::Json::Value table;
    if (!DuzADE::Json::ReadText(in, strlen(in), table)) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "Input szInBuffer is invalid, length=%zu", strlen(in));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (channel == -1 && !table.isArray()) {
        DuzADE::Json::Value all(::Json::arrayValue);
        all.append(table);
        table = all;
    }
    std::string request = configRequest(login, sequence, form.name, channel, &table);

    std::unique_ptr<char[]> heap;
    char local[kNameWriteReplySize];
    char* reply = local;
    if (form.allocateReply) {
        heap.reset(new (std::nothrow) char[kNameWriteReplySize]);
        if (!heap) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "malloc szOutBuffer failed!, size is %d",
                     static_cast<int>(kNameWriteReplySize));
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        reply = heap.get();
    }
    memset(reply, 0, kNameWriteReplySize);
    tagNET_TRANSMIT_EXT_INFO ext{};
    ext.dwSize = 32;
    int replyLen = 0, error = 0, restart = 0;
    int result = module.SysConfigInfo_Json(login, &request[0], sequence, reply, kNameWriteReplySize, &replyLen, &error,
                                           &restart, waitTime, &ext);
    if (result < 0 && form.logLowerFailure)
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "SysConfigInfo_Json failed! error code is 0x%x",
                 static_cast<unsigned int>(result));
    // The channel leaves the length 0 for an accepted reply: the cleared
    // buffer's text is what came.
    result = writeReplyOutcome(reply, strnlen(reply, kNameWriteReplySize), result, &restart, form.acceptedOptions);
    if (pRestart) *pRestart = restart;
    return result;
}

} // namespace

int CDevNewConfig::GetConfig_VideoWidget(long lLoginID, int nChannelID, char* szOutBuffer,
                                         unsigned int dwOutBufferSize, int* pCount, int nWaitTime)
{
    return readFixed(*this, m_pManager, lLoginID ? NextSequence() : 0, kVideoWidget, lLoginID, nChannelID,
                     szOutBuffer, dwOutBufferSize, pCount, nWaitTime);
}

int CDevNewConfig::GetConfig_Encode(long lLoginID, int nChannelID, char* szOutBuffer, unsigned int dwOutBufferSize,
                                    int* pCount, int nWaitTime)
{
    return readFixed(*this, m_pManager, lLoginID ? NextSequence() : 0, kEncode, lLoginID, nChannelID, szOutBuffer,
                     dwOutBufferSize, pCount, nWaitTime);
}

int CDevNewConfig::SetConfig_VideoWidget(long lLoginID, int nChannelID, const char* szInBuffer, unsigned int,
                                         int nWaitTime, int* pRestart)
{
    return writeFixed(*this, m_pManager, lLoginID ? NextSequence() : 0, kVideoWidget, lLoginID, nChannelID,
                      szInBuffer, nWaitTime, pRestart);
}

int CDevNewConfig::SetConfig_Encode(long lLoginID, int nChannelID, const char* szInBuffer, unsigned int,
                                    int nWaitTime, int* pRestart)
{
    return writeFixed(*this, m_pManager, lLoginID ? NextSequence() : 0, kEncode, lLoginID, nChannelID, szInBuffer,
                      nWaitTime, pRestart);
}

// The typed configurations' transports by name: a whole table over the
// JSON-RPC configuration requests, and a configuration read over the older
// text protocol.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "TableReply.h"
#include "TableRequest.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

namespace {
const unsigned int kWriteReplySize = 1024;

// What the two read forms and the two write forms differ in.
struct Form {
    bool checkChannel;
    bool countObjectAsOne;
};
const Form kChecked{true, false};
const Form kScada{false, true};

} // namespace

// The login must be one the manager knows and the channel one of the
// device's, or -1 for all of them.
int checkLoginAndChannel(CManager* manager, long login, int channel, bool checkChannel, const char* channelLog)
{
    afk_device_s* device = LoginDevice(login);
    if (!device || manager->IsDeviceValid(device, 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid Login Handle %ld", login);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!checkChannel) return 0;
    const int count = device->channelcount ? device->channelcount(device) : 0;
    if (channel < -1 || channel >= count) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), channelLog, channel, count - 1);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return 0;
}

std::string configRequest(long login, unsigned int sequence, const char* name, int channel,
                          const DuzADE::Json::Value* table)
{
    afk_device_s* device = LoginDevice(login);
    DuzADE::Json::Value root;
    root["method"] = table ? "configManager.setConfig" : "configManager.getConfig";
    root["params"]["name"] = name;
    if (channel >= 0) root["params"]["channel"] = channel;
    if (table) root["params"]["table"] = *table;
    root["id"] = sequence * 256u + 20u;
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    root["session"] = session;
    return DuzADE::Json::WriteText(root);
}

namespace {

int readTable(CDevNewConfig& module, CManager* manager, unsigned int sequence, long login, const char* name,
                     int channel, char* out, unsigned int outSize, int* count, int waitTime,
                     const Form& form)
{
    const int checked = checkLoginAndChannel(manager, login, channel, false);
    if (checked < 0) return checked;
    if (!out || !name) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "szOutBuffer=%p is invalid", static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (outSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "dwOutBufferSize is zero");
        return 0;
    }
    if (form.checkChannel) {
        const int channelChecked = checkLoginAndChannel(manager, login, channel, true);
        if (channelChecked < 0) return channelChecked;
    }
    // The lower transport takes an int size; a larger buffer is used as far as that reaches.
    const int replySize = outSize > 0x7fffffffu ? 0x7fffffff : static_cast<int>(outSize);
    std::string request = configRequest(login, sequence, name, channel, nullptr);
    tagNET_TRANSMIT_EXT_INFO ext{};
    ext.dwSize = 32;
    int replyLen = 0, error = 0, restart = 0;
    const int result = module.SysConfigInfo_Json(login, &request[0], sequence, out, replySize, &replyLen, &error,
                                                 &restart, waitTime, &ext);
    if (result < 0) return result;
    const int taken = takeTableReply(out, static_cast<size_t>(replySize), count, form.countObjectAsOne);
    return taken < 0 ? taken : result;
}

int writeTable(CDevNewConfig& module, CManager* manager, unsigned int sequence, long login, const char* name,
                      int channel, const char* in, int waitTime, int* pRestart, const Form& form)
{
    const int checked = checkLoginAndChannel(manager, login, channel, false);
    if (checked < 0) return checked;
    if (!in || !name) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "szInBuffer=%p is invalid", static_cast<const void*>(in));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (form.checkChannel) {
        const int channelChecked = checkLoginAndChannel(manager, login, channel, true);
        if (channelChecked < 0) return channelChecked;
    }
    DuzADE::Json::Value table;
    if (!DuzADE::Json::ReadText(in, strlen(in), table)) {
        // The table may carry passwords: its length is logged, never its text.
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Input szInBuffer is invalid, length=%zu", strlen(in));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    std::string request = configRequest(login, sequence, name, channel, &table);
    char reply[kWriteReplySize] = {};
    tagNET_TRANSMIT_EXT_INFO ext{};
    ext.dwSize = 32;
    int replyLen = 0, error = 0, restart = 0;
    int result = module.SysConfigInfo_Json(login, &request[0], sequence, reply, sizeof reply, &replyLen, &error,
                                           &restart, waitTime, &ext);
    // The channel leaves the length 0 for an accepted reply: the cleared
    // buffer's text is what came.
    result = writeReplyOutcome(reply, strnlen(reply, sizeof reply), result, &restart);
    if (pRestart) *pRestart = restart;
    return result;
}

} // namespace

int CDevNewConfig::GetConfigInfo_Json(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                                      unsigned int dwOutBufferSize, int* pCount, int nWaitTime)
{
    return readTable(*this, m_pManager, lLoginID ? NextSequence() : 0, lLoginID, szCommand, nChannelID, szOutBuffer,
                     dwOutBufferSize, pCount, nWaitTime, kChecked);
}

int CDevNewConfig::GetConfigScadaInfo_Json(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                                           unsigned int dwOutBufferSize, int* pCount, int nWaitTime)
{
    return readTable(*this, m_pManager, lLoginID ? NextSequence() : 0, lLoginID, szCommand, nChannelID, szOutBuffer,
                     dwOutBufferSize, pCount, nWaitTime, kScada);
}

int CDevNewConfig::SetConfigInfo_Json(long lLoginID, const char* szCommand, int nChannelID, const char* szInBuffer,
                                      unsigned int, int nWaitTime, int* pRestart)
{
    return writeTable(*this, m_pManager, lLoginID ? NextSequence() : 0, lLoginID, szCommand, nChannelID, szInBuffer,
                      nWaitTime, pRestart, kChecked);
}

int CDevNewConfig::SetConfigScadaInfo_Json(long lLoginID, const char* szCommand, int nChannelID,
                                           const char* szInBuffer, unsigned int, int nWaitTime, int* pRestart)
{
    return writeTable(*this, m_pManager, lLoginID ? NextSequence() : 0, lLoginID, szCommand, nChannelID, szInBuffer,
                      nWaitTime, pRestart, kScada);
}

int CDevNewConfig::GetConfigInfo_F5(long lLoginID, const char* szCommand, int nChannelID, char* pOutBuf,
                                    unsigned int dwOutBufSize, unsigned int* lpRetBufSize, int nWaitTime)
{
    auto fail = [lpRetBufSize](int code) {
        if (lpRetBufSize) *lpRetBufSize = 0;
        return code;
    };
    const int checked = checkLoginAndChannel(m_pManager, lLoginID, nChannelID, false);
    if (checked < 0) return fail(checked);
    if (!pOutBuf || !lpRetBufSize || !szCommand) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pOutBuf=%p, lpRetBufSize=%p",
                 static_cast<void*>(pOutBuf), static_cast<void*>(lpRetBufSize));
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    const int channelChecked = checkLoginAndChannel(m_pManager, lLoginID, nChannelID, true);
    if (channelChecked < 0) return fail(channelChecked);
    *lpRetBufSize = 0;
    memset(pOutBuf, 0, dwOutBufSize);
    const int requestSize = 2049;
    std::unique_ptr<char[]> request(new (std::nothrow) char[requestSize]());
    if (!request) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Cannot malloc pszCondition, size=%d", requestSize);
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    snprintf(request.get(), requestSize - 1, "{\"Request\":{\"Channel\":%d,\"Name\":\"%s\",\"OperateType\":\"GetConfig\"}}",
             nChannelID + 1, szCommand);
    const int replySize = dwOutBufSize > 0x7fffffffu ? 0x7fffffff : static_cast<int>(dwOutBufSize);
    int replyLen = 0, status = 0, restart = 0;
    const int result = SysConfigInfo_New(lLoginID, 0, request.get(), pOutBuf, replySize, &replyLen, &status, &restart,
                                         nWaitTime);
    if (result < 0 || replyLen <= 0)
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003),
                 "call SysConfigInfo_New Encode failed nRet = 0x%x, retBufSize = %d!", static_cast<unsigned int>(result),
                 replyLen);
    *lpRetBufSize = replyLen > 0 ? static_cast<unsigned int>(replyLen) : 0;
    return result;
}

// A device name resolved to its address by a resolve server that speaks the
// device protocol: a login-less connection, one name look-up on a search
// channel, and the address out of the reply.
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "ResolveReply.h"
#include "manager/Manager.h"
#include "manager/ReceiveData.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrinterface.h"
#include "qxdvr/qxdvr.h"

namespace {

const int kSearchChannel = 2;
const int kSearchByName = 100;
const int kAddressOffset = 128;
const int kAddressSize = 32;

} // namespace

int GetDVRIPFunc(void*, unsigned char* data, unsigned int length, void*, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    // The address stands at a fixed place of the reply: taken only when the
    // reply reaches it, and always terminated within the caller's 32 bytes.
    if (data && wait->data && wait->maxlen > 0 && length > static_cast<unsigned int>(kAddressOffset)) {
        const size_t held = std::min<size_t>(length - kAddressOffset, kAddressSize);
        const size_t room = static_cast<size_t>(std::min(wait->maxlen, kAddressSize)) - 1;
        const size_t copied = strnlen(reinterpret_cast<const char*>(data) + kAddressOffset, std::min(held, room));
        memcpy(wait->data, data + kAddressOffset, copied);
        wait->data[copied] = 0;
        wait->result = 0;
    }
    SetEventEx(wait->hRecEvt);
    return 1;
}

int CManager::GetDVRIPByResolveRuv(const char* serverIp, int serverPort, const unsigned char* name, int nameLength,
                                   const unsigned char*, int, char* outIp)
{
    if (!Running()) {
        SetLastError(CLIENT_ERR_NOT_INITIALISED);
        return 0;
    }
    if (!name || !outIp) {
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    int error = 0;
    afk_device_s* server = m_pProb->try_connect_qxdvr(
        m_lEngine, serverIp, serverPort, nullptr, nullptr, 0, nullptr, &CManager::onDisConnectFunc,
        &CManager::onDeviceEventFunc, this, &error, m_defaultSet.nWaittime, m_defaultSet.nConnectTryNum, 0,
        m_defaultSet.nConnectTime, m_defaultSet.nSubConnectSpaceTime, m_nConnectBufSize, m_nSubDisconnetTime,
        m_byNetType, nullptr, 4, nullptr, nullptr);
    if (!server) {
        SetLastError(CLIENT_ERR_TIMEOUT);
        return 0;
    }
    usleep(50 * 1000); // the server takes its first request only once its link settled

    receivedata_s wait;
    wait.data = outIp;
    wait.maxlen = kAddressSize;
    wait.result = -1;
    afk_search_channel_param_s param{};
    param.fnCallback = &GetDVRIPFunc;
    param.pUser = &wait;
    param.nSearchType = kSearchByName;
    param.pText = reinterpret_cast<const char*>(name);
    param.nTextLength = nameLength;
    int openError = 0;
    int found = 0;
    afk_channel_s* channel = server->open_channel(server, kSearchChannel, &param, &openError);
    if (!channel) {
        SetLastError(static_cast<unsigned int>(openError));
    } else {
        const bool answered = WaitForSingleObjectEx(wait.hRecEvt, static_cast<unsigned int>(m_defaultSet.nWaittime)) == 0;
        if (!channel->close(channel)) SetLastError(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
        if (!answered) SetLastError(CLIENT_ERR_TIMEOUT);
        else if (wait.result == -1) SetLastError(CLIENT_ERR_BAD_REPLY);
        else
            found = 1;
    }
    server->close(server);
    server->dev_decref(server);
    return found;
}

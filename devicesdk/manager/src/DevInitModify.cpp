// The network-settings change of a found device: up to two exchanges on the
// search socket pair (the device may answer the first with a challenge).
// Passwords and challenge answers never reach the log.
#include <strings.h>

#include <cstring>
#include <new>

#include "ManagerLog.h"
#include "ModifyDevice.h"
#include "SearchReplies.h"
#include "SearchSockets.h"
#include "manager/DevInit.h"
#include "qxdvr/Net/UdpSocket.h"
#include "devicesdk/SdkCodes.h"

namespace {

const unsigned int kInvalidSocket = 0x90000001;

template <size_t N>
std::string field(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

} // namespace

int CDevInit::UpdataModifySocketHandle(bool json, unsigned int* error, const char* localIp)
{
    m_csSocket.Lock();
    if (m_pPair) {
        ++m_nPairRefs;
        m_csSocket.UnLock();
        return 0;
    }
    auto* pair = new (std::nothrow) SocketPair;
    if (!pair) {
        m_csSocket.UnLock();
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(devsearch::kSocketNewFailed), "Failed to new memory");
        *error = CLIENT_ERR_NO_MEMORY;
        return -1;
    }
    if (json)
        pair->multicast = createMulticast(localIp, error);
    else
        pair->broadcast = createBroadcast(localIp, this, &CDevInit::cb_Broadcast, error);
    if (!pair->multicast && !pair->broadcast) {
        delete pair;
        m_csSocket.UnLock();
        return -1;
    }
    m_pPair = pair;
    ++m_nPairRefs;
    m_csSocket.UnLock();
    return 0;
}

int CDevInit::SendModifyDeviceReq(const std::string& datagram, unsigned int* error, bool json)
{
    m_csSocket.Lock();
    int sent = -1;
    std::string copy = datagram;
    if (m_pPair && json && m_pPair->multicast && !copy.empty())
        sent = m_pPair->multicast->WriteData(&copy[0], static_cast<int>(copy.size()));
    else if (m_pPair && !json && m_pPair->broadcast && !copy.empty())
        sent = m_pPair->broadcast->WriteData(&copy[0], static_cast<int>(copy.size()));
    else
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(kInvalidSocket), "Invalid param");
    m_csSocket.UnLock();
    if (sent < 0) *error = CLIENT_ERR_SEARCH_NOT_SENT;
    return sent < 0 ? -1 : 0;
}

int CDevInit::modifyExchange(const std::string& datagram, bool json, unsigned int waitMs, bool& answered)
{
    answered = false;
    devinit::ModifyState& state = *m_modify;
    unsigned int error = 0;
    ResetEventEx(state.event);
    state.lock.Lock();
    state.result = -1;
    state.waiting = true;
    state.lock.UnLock();
    if (SendModifyDeviceReq(datagram, &error, json) != 0) {
        state.lock.Lock();
        state.waiting = false;
        state.lock.UnLock();
        return static_cast<int>(error);
    }
    answered = WaitForSingleObjectEx(state.event, waitMs) == 0;
    state.lock.Lock();
    state.waiting = false;
    const int result = answered ? state.result : static_cast<int>(CLIENT_ERR_TIMEOUT);
    state.lock.UnLock();
    return result;
}

int CDevInit::ModifyDevice(DEVICE_NET_INFO_EX* record, unsigned int waitMs, const char* localIp, void*)
{
    if (!record || ((record->byInitHigh & 1) && record->szUserName[0] == '\0')) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Invalid params");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    devinit::ModifyState& state = *m_modify;
    const bool json = strncasecmp(record->byReplyBody, "Multicast", sizeof record->byReplyBody) == 0;
    if (!json && (record->byInitHigh & 1)) return 0; // no change form for such a device here
    if (!json && record->nIpVersion != 4 && record->nIpVersion != 6) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);

    const std::string password = record->bLongPwd ? field(record->szLongPwd) : field(record->szPwd);
    const std::string key = (field(record->szMac) + field(record->szDeviceClass)).substr(0, 39);
    state.lock.Lock();
    state.clear();
    state.inProgress = true;
    state.ipVersion = static_cast<uint8_t>(record->nIpVersion);
    memcpy(state.key, key.data(), key.size());
    state.lock.UnLock();

    std::string datagram;
    if (json) {
        datagram = devsearch::MakeQxipDatagram(devinit::BuildModifyJson(*record, password, false, nullptr, false));
    } else {
        devinit::WriteNewSettingsIntoBody(*record);
        datagram = devinit::BuildModifyBroadcast(*record, key.c_str(), devinit::FirstExtension(*record), false);
    }
    CreateEventEx(state.event, 1, 0);

    unsigned int error = 0;
    if (UpdataModifySocketHandle(json, &error, localIp) != 0) return error ? static_cast<int>(error) : -1;
    bool answered = false;
    int result = modifyExchange(datagram, json, waitMs, answered);
    // The JSON form always answers the device's first reply; the fixed
    // layout only a challenge.
    if (answered && (json || result == static_cast<int>(CLIENT_ERR_AUTH_REQUIRED))) {
        state.lock.Lock();
        const devinit::Challenge challenge{field(record->szUserName), password, state.realm, state.random,
                                           state.encryption};
        state.secondExchange = !json;
        state.lock.UnLock();
        if (json) {
            datagram = devsearch::MakeQxipDatagram(
                devinit::BuildModifyJson(*record, password, true, &challenge, m_bClearPasswordForms));
        } else {
            devinit::WriteNewSettingsIntoBody(*record);
            datagram = devinit::BuildModifyBroadcast(
                *record, key.c_str(), devinit::SecondExtension(*record, challenge, m_bClearPasswordForms), true);
        }
        MGR_LOG(LOG_LEVEL_INFO, 0, "start Second Send");
        result = modifyExchange(datagram, json, waitMs, answered);
    }
    ReleaseMultiBroadcastSocketRef();
    return result;
}

void CDevInit::OnModifyDevice_MU(const DuzADE::Json::Value& reply)
{
    devinit::ModifyState& state = *m_modify;
    state.lock.Lock();
    if (devinit::ReadModifyJsonReply(reply, state)) SetEventEx(state.event);
    state.lock.UnLock();
}

void CDevInit::OnModifyDevice_Broadcast(const unsigned char* data, unsigned int length)
{
    devinit::ModifyState& state = *m_modify;
    state.lock.Lock();
    if (devinit::ReadModifyBroadcastReply(data, length, state)) SetEventEx(state.event);
    state.lock.UnLock();
}

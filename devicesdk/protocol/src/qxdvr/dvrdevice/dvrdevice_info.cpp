// The information codes of a device: one door through which the other
// modules read and change its state, plus a few commands.
#include <cstddef>
#include <cstring>
#include <string>

#include "CopyText.h"
#include "qxdvr/dvrdevice/LoginHandOver.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrdevice.h"

// Codes that read and write one int member as it stands; callers and the
// I/O threads meet on these, so each is atomic.
struct CDvrDevice::PlainInfo {
    int code;
    std::atomic<int> CDvrDevice::*member;
    bool get;
    bool set;
};

const CDvrDevice::PlainInfo CDvrDevice::kPlainInfo[] = {
    {1, &CDvrDevice::m_nProtocolVersion, true, true},
    {3, &CDvrDevice::m_nRecordSearchProtocol, true, true},
    {4, &CDvrDevice::m_nLogSearchProtocol, true, true},
    {5, &CDvrDevice::m_nSessionId, true, true},
    {6, &CDvrDevice::m_nReconnectValueA, true, true},
    {7, &CDvrDevice::m_nTalkValue, true, true},
    {8, &CDvrDevice::m_nLoginFlagByte31, true, true},
    {9, &CDvrDevice::m_nReconnectValueB, true, true},
    {10, &CDvrDevice::m_nAlarmConfigValue, true, true},
    {11, &CDvrDevice::m_nTalkFormatValue, true, true},
    {12, &CDvrDevice::m_nAudioDetectValue, true, true},
    {15, &CDvrDevice::m_nLoginReplyByte1, true, true},
    {17, &CDvrDevice::m_nLinkState, true, true},
    {24, &CDvrDevice::m_nRecordQueryValue, true, true},
    {29, &CDvrDevice::m_nLogoutSupported, true, true},
    {31, &CDvrDevice::m_nTalkMode, true, true},
    {32, &CDvrDevice::m_nPlayControlProtocol, true, true},
    {33, &CDvrDevice::m_nRecordFileProtocol, true, true},
    {35, &CDvrDevice::m_nLoginTime, true, true},
    {37, &CDvrDevice::m_nPicInPicAbility, true, true},
    {38, &CDvrDevice::m_nSubLinkState, false, true},
    {42, &CDvrDevice::m_nDynamicTaskValue, false, true},
    {50, &CDvrDevice::m_nMulticastValue, true, true},
    {51, &CDvrDevice::m_nCompositeValue, true, true},
    {52, &CDvrDevice::m_nDecoderTourValue, true, true},
    {57, &CDvrDevice::m_nConnectionIdValue, true, false},
    {58, &CDvrDevice::m_nStartConnectValue, false, true},
    {63, &CDvrDevice::m_nDigitalChannelCount, true, true},
    {64, &CDvrDevice::m_nTalkValue2, true, true},
    {65, &CDvrDevice::m_nByteValue65, true, false},
    {66, &CDvrDevice::m_nByteValue66, true, false},
    {72, &CDvrDevice::m_nSupportF6, true, true},
    {77, &CDvrDevice::m_nRecordQueryValue2, true, true},
    {78, &CDvrDevice::m_nLoginReplyValue78, true, true},
    {83, &CDvrDevice::m_nPlaybackValue, true, true},
    {90, &CDvrDevice::m_nLoginModeValue, true, true},
    {96, &CDvrDevice::m_nDeviceModeValue, true, true},
    {97, &CDvrDevice::m_nLoginType, true, false},
    {100, &CDvrDevice::m_nCameraAttribute, true, true},
    {103, &CDvrDevice::m_nPreviewValue, true, true},
    {104, &CDvrDevice::m_nRealPlayValue, true, true},
};

namespace {

void copyOut(void* data, const void* member, size_t size) { memcpy(data, member, size); }
void copyIn(void* member, const void* data, size_t size) { memcpy(member, data, size); }

int lockedInt(QXTools::CReadWriteMutex& lock, int& member, void* data, bool write)
{
    if (!data) return -1;
    lock.Write();
    if (write)
        member = *static_cast<int*>(data);
    else
        *static_cast<int*>(data) = member;
    lock.UnWrite();
    return 0;
}

template <class List>
void copyListLocked(QXTools::CReadWriteMutex& lock, const List& from, List& to, bool exclusive)
{
    if (exclusive)
        lock.Write();
    else
        lock.Read();
    to = from;
    if (exclusive)
        lock.UnWrite();
    else
        lock.UnRead();
}

struct ServiceQuery {
    std::string service;
    std::list<std::string> methods;
};

} // namespace

int64_t CDvrDevice::device_get_info(int code, void* data)
{
    if (!data) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, type:%d", code);
        return -1;
    }
    for (const PlainInfo& row : kPlainInfo) {
        if (row.code != code || !row.get) continue;
        *static_cast<int*>(data) = this->*row.member;
        return 0;
    }
    bool handled = true;
    const int64_t result = getSpecialInfo(code, data, handled);
    if (handled) return result;
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90001004), "Unspported get type:%d", code);
    return 0;
}

int64_t CDvrDevice::getSpecialInfo(int code, void* data, bool& handled)
{
    switch (code) {
    case 0: return lockedInt(m_csStateFlags, m_nStateFlags, data, false);
    case 2: copyOut(data, &m_stTalkAudioFormat, sizeof m_stTalkAudioFormat); return 0;
    case 13: copyText(static_cast<char*>(data), 64, m_stDeviceInfo.szTypeName); return 0;
    case 14: copyOut(data, m_arrAlarmState[0], sizeof m_arrAlarmState[0]); return 0;
    case 19: *static_cast<int*>(data) = (m_pMainSocket && m_pMainSocket->GetIsOnline()) ? 1 : 0; return 0;
    case 20: copyOut(data, m_arrRights, sizeof m_arrRights); return 0;
    case 21: copyText(static_cast<char*>(data), 8, m_szUser); return 0;
    case 22: copyOut(data, &m_stDecoderOperateCallback, sizeof m_stDecoderOperateCallback); return 0;
    case 25: copyOut(data, &m_stDecoderPlaybackPosCallback, sizeof m_stDecoderPlaybackPosCallback); return 0;
    case 26: {
        // The value itself stands in the data argument's place.
        const intptr_t which = reinterpret_cast<intptr_t>(data);
        const int array = which == 1 ? 4 : which == 2 ? 1 : which == 3 ? 2 : which == 4 ? 3 : which == 22 ? 5 : -1;
        return array < 0 ? 0 : reinterpret_cast<intptr_t>(m_arrAlarmState[array]);
    }
    case 27: copyOut(data, &m_stNetConfigCache, sizeof m_stNetConfigCache); return 0;
    case 28: copyOut(data, &m_stConnectParam, sizeof m_stConnectParam); return 0;
    case AFK_INFO_MULTICAST_GROUPS: {
        auto* groups = static_cast<afk_multicast_channel_s*>(data);
        m_csMulticastGroups.Read();
        const auto it = m_mapMulticastGroups.find(groups->nChannel);
        const bool found = it != m_mapMulticastGroups.end();
        if (found) *groups = it->second;
        m_csMulticastGroups.UnRead();
        return found ? 0 : -1;
    }
    case 36: copyOut(data, m_stAuthorization, sizeof m_stAuthorization); return 0;
    case 39: copyOut(data, &m_stDynamicTask, sizeof m_stDynamicTask); return 0;
    case 44: copyText(static_cast<char*>(data), 16, m_szIp); return 0;
    case 45: *static_cast<int*>(data) = m_nPort; return 0;
    case 47: *static_cast<int*>(data) = m_stDeviceInfo.nChannelCount; return 0;
    case 48: {
        auto* query = static_cast<afk_service_method_list*>(data);
        m_csServiceMethods.Read();
        auto found = m_mapServiceMethods.find(query->strService);
        if (found != m_mapServiceMethods.end())
            query->lstMethods = found->second.lstMethods;
        else
            query->lstMethods.clear();
        m_csServiceMethods.UnRead();
        return 0;
    }
    case 49:
        memcpy(data, &m_nConfigProtocol, sizeof m_nConfigProtocol);
        memcpy(static_cast<char*>(data) + 4, &m_nConfigProtocolShort, sizeof m_nConfigProtocolShort);
        return 0;
    case 54: copyOut(data, &m_stStartConnectBlock, sizeof m_stStartConnectBlock); return 0;
    case 55: copyOut(data, &m_stLoginTaskBlock.result, sizeof m_stLoginTaskBlock.result); return 0;
    case 56: {
        auto* list = static_cast<std::list<afk_composite_channel>*>(data);
        copyListLocked(m_csCompositeChannels, m_lstCompositeChannels, *list, false);
        return 0;
    }
    case 59: copyOut(data, m_arrAbility, sizeof m_arrAbility); return 0;
    case 61: copyOut(data, &m_stBlock61, sizeof m_stBlock61); return 0;
    case 69: copyOut(data, &m_nLocalAddress, sizeof m_nLocalAddress); return 0;
    case 70: {
        int* out = static_cast<int*>(data);
        m_csAlarmCounts.Read();
        out[0] = m_stDeviceInfo.nAlarmInCount;
        out[1] = m_stDeviceInfo.nAlarmOutCount;
        out[2] = m_stDeviceInfo.nExtraCount1;
        out[3] = m_stDeviceInfo.nExtraCount2;
        out[4] = m_stDeviceInfo.bAlarmCountsKnown;
        m_csAlarmCounts.UnRead();
        return 0;
    }
    case 71:
        copyListLocked(m_csConfigMembers, m_lstConfigMembers, *static_cast<std::list<std::string>*>(data), false);
        return 0;
    case 73: copyOut(data, m_szAutoRegSerial, sizeof m_szAutoRegSerial); return 0;
    case 75: *static_cast<uint8_t*>(data) = m_nLoginReplyByte23; return 0;
    case 76:
        copyListLocked(m_csTargetMethods, m_lstTargetMethods, *static_cast<std::list<std::string>*>(data), true);
        return 0;
    case 80: {
        m_csSpecialChannel.Read();
        *static_cast<afk_special_channel*>(data) = m_stSpecialChannel;
        m_csSpecialChannel.UnRead();
        return 0;
    }
    case 81: {
        const int n = *static_cast<int*>(data);
        if (n >= 0 && n < m_stDeviceInfo.nChannelCount) return 1;
        int found = 0;
        m_csSpecialChannel.Read();
        for (int64_t entry : m_stSpecialChannel.vecEntries)
            if (static_cast<int32_t>(static_cast<uint64_t>(entry) >> 32) == n) found = 1;
        m_csSpecialChannel.UnRead();
        return found;
    }
    case 82:
        if (data != &m_stDecoderTvRecord) copyOut(data, &m_stDecoderTvRecord, sizeof m_stDecoderTvRecord);
        return 0;
    case 84: return lockedInt(m_csTalkState, m_nTalkState, data, false);
    case 86: {
        const char* service = static_cast<const char*>(data);
        if (!*service) return 0;
        m_csServiceMethods.Read();
        const bool found = m_mapServiceMethods.count(service) != 0;
        m_csServiceMethods.UnRead();
        return found ? 1 : 0;
    }
    case 87: {
        const std::string method = static_cast<const char*>(data);
        if (method.empty()) return 0;
        const std::string service = method.substr(0, method.find('.'));
        bool listed = false;
        m_csServiceMethods.Read();
        for (const std::string& name : {service, std::string("system")}) {
            auto found = m_mapServiceMethods.find(name);
            if (found == m_mapServiceMethods.end()) continue;
            for (const std::string& entry : found->second.lstMethods) listed = listed || entry == method;
        }
        m_csServiceMethods.UnRead();
        return listed ? 1 : 0;
    }
    case 88: *static_cast<std::string*>(data) = m_szUser; return 0;
    // The login password, for the one request that proves authority with it;
    // the caller wipes its copy after the call.
    case 89:
        static_cast<std::string*>(data)->assign(m_szPassword, strnlen(m_szPassword, sizeof m_szPassword));
        return 0;
    case 46:
        // No other item hands a password out of the device object.
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90001004), "Unspported get type:%d", code);
        return -1;
    case 91: copyOut(data, &m_stAttribute, sizeof m_stAttribute); return 0;
    case 92: return lockedInt(m_csCloudState, m_nCloudState, data, false);
    case 99: *static_cast<char**>(data) = m_szLocalAddress; return 0;
    case 101:
        // A copy (into 36 bytes), never the store itself: a caller may change
        // its UUID while the acknowledger reads it.
        m_csEventRestoreId.Write();
        memcpy(data, m_szEventRestoreId, sizeof m_szEventRestoreId);
        m_csEventRestoreId.UnWrite();
        return 0;
    default: handled = false; return 0;
    }
}

int CDvrDevice::device_set_info(int code, void* data)
{
    for (const PlainInfo& row : kPlainInfo) {
        if (row.code != code || !row.set) continue;
        if (!data) return -1;
        this->*row.member = *static_cast<int*>(data);
        if (code == 6) m_stAttribute.values[1] = m_nReconnectValueA;
        if (code == 9) m_stAttribute.values[2] = m_nReconnectValueB;
        if (code == 17) m_nSubLinkState = 0;
        return 0;
    }
    bool handled = true;
    const int result = setSpecialInfo(code, data, handled);
    if (handled) return result;
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90001004), "Unspported set type:%d", code);
    return static_cast<int>(0x90001004);
}

void CDvrDevice::setAlarmStateHalf(uint32_t command)
{
    const uint32_t index = command / 0x20000;
    if (index >= 6 * 128) return;
    uint32_t& word = m_arrAlarmState[index / 128][index % 128];
    const uint32_t value = command & 0xFFFF;
    if (command & 0x10000)
        word = (word & 0x0000FFFFu) | value << 16;
    else
        word = (word & 0xFFFF0000u) | value;
}

int CDvrDevice::setSpecialInfo(int code, void* data, bool& handled)
{
    // Commands that do not read their data.
    switch (code) {
    case 16:
        if (m_pMainSocket) m_pMainSocket->Heartbeat();
        if (m_nProtocolVersion >= 6) {
            m_csSubSockets.Read();
            for (CTcpSocket* socket : m_lstSubSockets) socket->Heartbeat();
            m_csSubSockets.UnRead();
        }
        return 0;
    case 18:
        if (m_pMainSocket) ExecuteAllTask();
        return 0;
    case 53: return m_pMainSocket ? ExecuteLoginTask() : 0;
    case 43: return ExecuteDynamicTask();
    case 23:
        pruneFinished(m_lstRequestChannels, false);
        pruneFinished(m_lstAsynQueryChannels, true);
        pruneFinished(m_lstSearchChannels, false);
        return 0;
    case 30: CleanDisConn(); return 0;
    case 40:
    case 41: return 0;
    case 60:
        if (!m_pMainSocket) return 0;
        if (m_nProtocolVersion > 5 && m_nLinkState == 0 && m_pMainSocket->GetIsOnline()) m_nSubLinkState = 10;
        ++m_nSubDisconnectCount;
        return 0;
    case 84: return lockedInt(m_csTalkState, m_nTalkState, data, true);
    case 92: return lockedInt(m_csCloudState, m_nCloudState, data, true);
    default: break;
    }
    if (!data) {
        static const int kNullAccepted[] = {39, 48, 56, 68, 70, 71, 74, 76, 79, 99};
        for (int accepted : kNullAccepted)
            if (accepted == code) return 0;
        handled = code == 0 || code == 2 || (code >= 13 && code <= 14) || code == 20 || code == 22 || code == 25 ||
                  code == 27 || code == 28 || code == 36 || code == 49 || code == 54 || code == 59 || code == 61 ||
                  code == 65 || code == 66 || code == 69 || code == 73 || code == 75 || code == 80 || code == 82 ||
                  code == 91 || code == 93 || code == 94 || code == 101;
        return -1;
    }
    switch (code) {
    case AFK_INFO_HAND_OVER: return HandOver(*static_cast<int*>(data));
    case 0:
        m_csStateFlags.Write();
        m_nStateFlags |= *static_cast<int*>(data);
        m_csStateFlags.UnWrite();
        return 0;
    case 2: copyIn(&m_stTalkAudioFormat, data, sizeof m_stTalkAudioFormat); return 0;
    case 13: {
        char text[256];
        copyText(text, sizeof text, static_cast<const char*>(data));
        copyText(m_stDeviceInfo.szTypeName, sizeof m_stDeviceInfo.szTypeName, text);
        return 0;
    }
    case 14: setAlarmStateHalf(*static_cast<uint32_t*>(data)); return 0;
    case 20: copyIn(m_arrRights, data, sizeof m_arrRights); return 0;
    case 22: copyIn(&m_stDecoderOperateCallback, data, sizeof m_stDecoderOperateCallback); return 0;
    case 25: copyIn(&m_stDecoderPlaybackPosCallback, data, sizeof m_stDecoderPlaybackPosCallback); return 0;
    case 27: copyIn(&m_stNetConfigCache, data, sizeof m_stNetConfigCache); return 0;
    case 28: copyIn(&m_stConnectParam, data, sizeof m_stConnectParam); return 0;
    case AFK_INFO_MULTICAST_GROUPS: {
        afk_multicast_channel_s groups = *static_cast<const afk_multicast_channel_s*>(data);
        groups.main.szIp[sizeof groups.main.szIp - 1] = '\0';
        groups.extra.szIp[sizeof groups.extra.szIp - 1] = '\0';
        m_csMulticastGroups.Write();
        m_mapMulticastGroups[groups.nChannel] = groups;
        m_csMulticastGroups.UnWrite();
        return 0;
    }
    case 36: copyIn(m_stAuthorization, data, sizeof m_stAuthorization); return 0;
    case 39: {
        const auto* task = static_cast<afk_dynamic_param*>(data);
        m_stDynamicTask.nNewConnectID = task->nNewConnectID;
        m_stDynamicTask.nTaskType = task->nTaskType;
        m_stDynamicTask.nQueryStartTick = task->nQueryStartTick;
        m_stDynamicTask.lQueryHandle = task->lQueryHandle;
        m_stDynamicTask.nAfterKind = task->nAfterKind;
        copyText(m_stDynamicTask.szTransferIp, sizeof m_stDynamicTask.szTransferIp, task->szTransferIp);
        m_stDynamicTask.nTransferPort = task->nTransferPort;
        return 0;
    }
    case 48: {
        const auto* entry = static_cast<afk_service_method_list*>(data);
        m_csServiceMethods.Write();
        m_mapServiceMethods[entry->strService] = *entry;
        m_csServiceMethods.UnWrite();
        return 0;
    }
    case 49:
        memcpy(&m_nConfigProtocol, data, sizeof m_nConfigProtocol);
        memcpy(&m_nConfigProtocolShort, static_cast<char*>(data) + 4, sizeof m_nConfigProtocolShort);
        return 0;
    case 54: copyIn(&m_stStartConnectBlock, data, sizeof m_stStartConnectBlock); return 0;
    case 56: {
        struct Array {
            afk_composite_channel* items;
            int count;
        };
        const auto* array = static_cast<Array*>(data);
        if (!array->items) return 0;
        m_csCompositeChannels.Write();
        m_lstCompositeChannels.assign(array->items, array->items + (array->count > 0 ? array->count : 0));
        m_csCompositeChannels.UnWrite();
        return 0;
    }
    case 59: copyIn(m_arrAbility, data, sizeof m_arrAbility); return 0;
    case 61: copyIn(&m_stBlock61, data, sizeof m_stBlock61); return 0;
    case 65: m_nByteValue65 = *static_cast<uint8_t*>(data); return 0;
    case 66: m_nByteValue66 = *static_cast<uint8_t*>(data); return 0;
    case 68: {
        const int slots = *static_cast<int*>(data);
        m_csCaptureChannels.Write();
        if (m_vecCaptureChannels.empty() && slots > 0) m_vecCaptureChannels.assign(static_cast<size_t>(slots), nullptr);
        m_csCaptureChannels.UnWrite();
        return 0;
    }
    case 69: copyIn(&m_nLocalAddress, data, sizeof m_nLocalAddress); return 0;
    case 70: {
        const int* counts = static_cast<int*>(data);
        m_csAlarmCounts.Write();
        if (counts[0]) m_stDeviceInfo.nAlarmInCount = counts[0];
        if (counts[1]) m_stDeviceInfo.nAlarmOutCount = counts[1];
        if (counts[2]) m_stDeviceInfo.nExtraCount1 = counts[2];
        if (counts[3]) m_stDeviceInfo.nExtraCount2 = counts[3];
        m_stDeviceInfo.bAlarmCountsKnown = 1;
        m_csAlarmCounts.UnWrite();
        return 0;
    }
    case 71:
        copyListLocked(m_csConfigMembers, *static_cast<std::list<std::string>*>(data), m_lstConfigMembers, true);
        return 0;
    case 73: copyIn(m_szAutoRegSerial, data, sizeof m_szAutoRegSerial); return 0;
    case 74: return addRegisteredSubConnection(data);
    case 62: sendReceipt("PositionManager.affirmUniformInfoList", "infoListID", 38, data); return 0;
    case 85: sendReceipt("eventManager.receipt", "eventID", 37, data); return 0;
    case 75: m_nLoginReplyByte23 = *static_cast<uint8_t*>(data); return 0;
    case 76:
        copyListLocked(m_csTargetMethods, *static_cast<std::list<std::string>*>(data), m_lstTargetMethods, true);
        return 0;
    case 79: copyIn(m_stKeepAlive, data, sizeof m_stKeepAlive); return 0;
    case 80:
        m_csSpecialChannel.Write();
        m_stSpecialChannel = *static_cast<afk_special_channel*>(data);
        m_csSpecialChannel.UnWrite();
        return 0;
    case 82:
        if (data != &m_stDecoderTvRecord) copyIn(&m_stDecoderTvRecord, data, sizeof m_stDecoderTvRecord);
        return 0;
    case 91: copyIn(&m_stAttribute, data, sizeof m_stAttribute); return 0;
    case 93: m_nDisconnectDetectTime = *static_cast<uint8_t*>(data); return 0;
    case 94: m_nKeepAliveInterval = *static_cast<uint8_t*>(data); return 0;
    case 99: {
        const char* text = *static_cast<const char**>(data);
        if (text) copyText(m_szLocalAddress, sizeof m_szLocalAddress, text);
        return 0;
    }
    case 101:
        m_csEventRestoreId.Write();
        memset(m_szEventRestoreId, 0, sizeof m_szEventRestoreId);
        strncpy(m_szEventRestoreId, static_cast<const char*>(data), sizeof m_szEventRestoreId - 1);
        m_csEventRestoreId.UnWrite();
        return 0;
    default: handled = false; return 0;
    }
}

void CDvrDevice::pruneFinished(ChannelList& list, bool cancelFirst)
{
    list.lock.Write();
    for (auto it = list.channels.begin(); it != list.channels.end();) {
        int finished = 0;
        (*it)->channel_get_info(1, &finished);
        if (!finished) {
            ++it;
            continue;
        }
        CDvrChannel* channel = *it;
        if (cancelFirst) channel->channel_set_info(4, nullptr);
        it = list.channels.erase(it);
        channel->channel_decRef();
    }
    list.lock.UnWrite();
}

int CDvrDevice::addRegisteredSubConnection(void* data)
{
    struct Registered {
        int nConnectId;
        CTcpSocket* pSocket;
        char szIp[128];
        int nPort;
    };
    static_assert(offsetof(Registered, pSocket) == 8 && offsetof(Registered, szIp) == 16 &&
                      offsetof(Registered, nPort) == 144,
                  "the auto-registration record the manager hands over");
    const auto* entry = static_cast<Registered*>(data);
    if (!entry->pSocket) return 0;
    int result = 0;
    m_csSubSockets.Write();
    entry->pSocket->m_nConnId = entry->nConnectId;
    const std::string address(entry->szIp, strnlen(entry->szIp, sizeof entry->szIp));
    entry->pSocket->SetRemoteAddress(address.c_str(), entry->nPort);
    for (CTcpSocket* socket : m_lstSubSockets)
        if (socket->m_nConnId == entry->nConnectId) result = 1;
    if (result == 0) {
        m_lstSubSockets.push_back(entry->pSocket);
        const uint32_t id = static_cast<uint32_t>(entry->nConnectId);
        m_syncSubConnect.SignalSyncObj(id);
    }
    m_csSubSockets.UnWrite();
    DVR_LOG(LOG_LEVEL_INFO, 0, "CDvrDevice::dit_add_reg_sub_connect, device is %p, subsocket ID is %d",
            static_cast<void*>(this), entry->nConnectId);
    return result;
}

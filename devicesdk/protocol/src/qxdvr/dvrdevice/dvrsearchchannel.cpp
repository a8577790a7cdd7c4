#include "qxdvr/dvrdevice/dvrsearchchannel.h"

#include <algorithm>
#include <cstring>

#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

namespace {

bool allZero(const unsigned char* bytes, size_t length)
{
    return std::all_of(bytes, bytes + length, [](unsigned char b) { return b == 0; });
}

} // namespace

CDvrSearchChannel::CDvrSearchChannel(CDvrDevice* device, const afk_search_channel_param_s& param)
    : CDvrChannel(device, 2), m_param(param), m_nCreateTick(GetTickCountEx())
{
}

int CDvrSearchChannel::channel_close()
{
    return closeRequestChannel(m_param.fnCallback);
}

int CDvrSearchChannel::channel_get_info(int code, void* data)
{
    if (code != 1 || !data) return 0;
    int* finished = static_cast<int*>(data);
    *finished = 0;
    if (m_param.nSearchType != 18) return 0;
    m_csCallback.Write();
    if (m_param.fnCallback && GetTickCountEx() - m_nCreateTick > static_cast<unsigned int>(m_param.nTimeout)) {
        *finished = 1;
        m_param.fnCallback(this, nullptr, 0, statusValue(2), m_param.pUser);
        m_param.fnCallback = nullptr;
    }
    m_csCallback.UnWrite();
    return 0;
}

int CDvrSearchChannel::channel_set_info(int code, void* data)
{
    switch (code) {
    case 1: {
        if (!data) return -1;
        const auto* range = static_cast<afk_search_time_range*>(data);
        m_param.query.stStartTime = range->stStartTime;
        m_param.query.stEndTime = range->stEndTime;
        return sendQueryRecord_comm(m_pDevice, m_param.query, m_param.nRequestValue) ? 0 : -1;
    }
    case 2:
        if (data) m_bAutoClose = *static_cast<int*>(data);
        return 0;
    case 3:
        m_param.query.nQueryMode = 1;
        sendQueryRecord_comm(m_pDevice, m_param.query, m_param.nRequestValue);
        return 0;
    default: return 0;
    }
}

int CDvrSearchChannel::respondRecords(unsigned char* packet, int length, bool& removeAfter, bool& ignored)
{
    afk_callback callback = m_param.fnCallback;
    void* user = m_param.pUser;
    unsigned char* body = packetBody(packet);
    const unsigned int bodyLen = bodyLength(length);
    if (packet[0] == 0xB6 && packet[8] == 1) return callback(this, body, bodyLen, statusValue(0x9009000B), user);
    if (m_param.bRawDelivery) return callback(this, body, bodyLen, statusValue(1), user);
    if (bodyLen == 96 && allZero(body + 32, 64)) {
        ignored = true; // an empty reply: no callback, no statistics, no auto-close
        return -1;
    }
    afk_record_file_info_s* files = nullptr;
    int count = 0;
    parseSearchRecordResult_dvr2(m_param.query.nChannel, body, static_cast<int>(bodyLen), &files, &count,
                                 packet[17] == 6, packet[16], m_param.query.bExtendedRecord != 0);
    const int answer = callback(this, reinterpret_cast<unsigned char*>(files),
                                static_cast<unsigned int>(count) * sizeof(afk_record_file_info_s), statusValue(0), user);
    delete[] files;
    if (m_param.nSearchType == 18 && m_bAutoClose) {
        m_param.fnCallback = nullptr;
        removeAfter = true;
    }
    return answer;
}

int CDvrSearchChannel::respondLog(unsigned char* packet, int length)
{
    afk_callback callback = m_param.fnCallback;
    void* user = m_param.pUser;
    unsigned char* body = packetBody(packet);
    const unsigned int bodyLen = bodyLength(length);
    switch (packet[12]) {
    case 2: return callback(this, body, bodyLen, packet + 13, user);
    case 1: return callback(this, body, bodyLen, statusValue(-2), user);
    case 0: {
        m_nLogTotal = static_cast<int>(dvrproto::getLe32(packet + 8));
        m_nLogReceived += static_cast<int>(bodyLen);
        const intptr_t status = m_nLogReceived == m_nLogTotal ? -1 : m_nLogTotal;
        const int answer = callback(this, body, bodyLen, statusValue(status), user);
        if (bodyLen > 2048) sendQueryLog_dvr2(m_pDevice, -1, 0, nullptr, 0);
        return answer;
    }
    default: return -1;
    }
}

int CDvrSearchChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    m_csCallback.Write();
    if (!m_param.fnCallback) {
        m_csCallback.UnWrite();
        return -1;
    }
    afk_callback callback = m_param.fnCallback;
    void* user = m_param.pUser;
    unsigned char* body = packetBody(packet);
    const unsigned int bodyLen = bodyLength(length);
    const unsigned int whole = static_cast<unsigned int>(length);
    bool removeAfter = false;
    bool ignored = false;
    int answer = -1;
    switch (m_param.nSearchType) {
    case 0:
    case 18: answer = respondRecords(packet, length, removeAfter, ignored); break;
    case 1: answer = respondLog(packet, length); break;
    case 2: answer = callback(this, body, bodyLen, statusValue(packet[8]), user); break;
    case 3:
    case 4: {
        afk_alarm_info_s* record = nullptr;
        parseSearchAlarmResult_dvr2(m_pDevice, packet, length, &record);
        if (record) {
            answer = callback(this, reinterpret_cast<unsigned char*>(record), 24, statusValue(0), user);
            delete[] record->pStates;
            delete record;
        }
        break;
    }
    case 5: {
        const int sub = m_param.nSubType;
        const intptr_t status = (sub == 13 || sub == 14) ? packet[20] : sub == 210 ? packet[8] : 0;
        answer = callback(this, body, bodyLen, statusValue(status), user);
        break;
    }
    case 6: answer = callback(this, body, bodyLen, packet + 15, user); break;
    case 7:
    case 11: answer = callback(this, packet, whole, statusValue(0), user); break;
    case 8:
    case 9:
        answer = callback(this, body, bodyLen, statusValue(static_cast<int32_t>(dvrproto::getLe32(packet + 10))), user);
        break;
    case 10:
        if (m_param.nSubType == 1 && bodyLen >= 6 && !m_pDevice->AlarmCountsKnown()) {
            m_pDevice->SetDeviceInfo(1, body[4]);
            m_pDevice->SetDeviceInfo(2, body[5]);
        }
        answer = callback(this, body, bodyLen, statusValue(packet[16]), user);
        break;
    case 12:
        if (packet[0] == 0x69 && packet[12] == m_param.nRequestValue && (packet[8] == 1 || packet[8] == 4))
            answer = callback(this, body, bodyLen, statusValue(packet[16]), user);
        else
            answer = callback(this, packet, whole, statusValue(0), user);
        break;
    case 13:
        if (packet[0] == 0xE4) answer = callback(this, body, bodyLen, statusValue(0), user);
        break;
    case 15:
        if (packet[8] == 5) {
            unsigned char record[24] = {};
            record[0] = static_cast<unsigned char>(m_pDevice->AlarmOutCount());
            memcpy(record + 1, packet + 12, 16);
            const int32_t byte9 = packet[9];
            memcpy(record + 20, &byte9, 4);
            answer = callback(this, record, 24, statusValue(1), user);
        }
        break;
    case 16:
        if (packet[0] == 0x20) answer = callback(this, body, bodyLen, statusValue(packet[10]), user);
        break;
    case 17: answer = callback(this, packet, whole, statusValue(packet[9] == 2 ? 0x9009000B : 0), user); break;
    default: break;
    }
    m_csCallback.UnWrite();
    if (ignored) return -1;
    CDvrChannel::OnRespond(packet, length);
    if (removeAfter) {
        m_pDevice->device_remove_channel(this);
        channel_decRef();
    }
    return answer;
}

bool CDvrSearchChannel::MatchesKey(int, unsigned int index, unsigned int subIndex) const
{
    if (static_cast<unsigned int>(m_param.nSearchType) != index) return false;
    if (m_param.nSearchType == 16) {
        const unsigned int selector = (subIndex >> 8) & 0xFF;
        const unsigned int serialType = static_cast<unsigned int>(m_param.nSubType) & 0xFF;
        const unsigned int port = static_cast<unsigned int>(m_param.nSubType) >> 16;
        if (selector == 1) return port == subIndex >> 16;
        if (selector == 0) return serialType == (subIndex & 0xFF);
        return false;
    }
    // Device-state replies carry no key of their own: the one open state read takes them.
    if (m_param.nSearchType == 11) return true;
    const unsigned int low = subIndex & 0xFFFF;
    if (low != static_cast<unsigned int>(m_param.nSubType)) return false;
    if (low != 17) return true;
    // A state reply of key 17 echoes the request's argument byte.
    if (m_param.nSearchType == 12) return (subIndex >> 16) == (static_cast<unsigned int>(m_param.nRequestValue) & 0xFF);
    return (subIndex >> 16) == static_cast<unsigned int>(m_param.nSecondaryKey);
}

int CDvrSearchChannel_DDNS::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    int answer = -1;
    m_csCallback.Write();
    if (m_param.nSearchType == 100 && packet[12] == 0 && m_param.fnCallback)
        answer = m_param.fnCallback(this, packetBody(packet), bodyLength(length), statusValue(0), m_param.pUser);
    m_csCallback.UnWrite();
    CDvrChannel::OnRespond(packet, length);
    return answer;
}

#include "qxdvr/dvrdevice/dvrrequestchannels.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrtextreply.h"

using dvrproto::getLe32;

namespace {

struct Range {
    int first;
    int last;
};

bool inRanges(int value, std::initializer_list<Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const Range& r) { return value >= r.first && value <= r.last; });
}

void unpackMask(uint32_t mask, int count, unsigned char* bytes)
{
    for (int i = 0; i < count && i < 16; ++i) bytes[i] = (mask >> i) & 1;
}

} // namespace

CDvrAlarmChannel::CDvrAlarmChannel(CDvrDevice* device, const afk_alarm_channel_param_s& param)
    : CDvrRequestChannelBase(device, 6, param)
{
    if (device) {
        m_state.nChannelCount = device->GetDvrInfo().nChannelCount;
        m_state.nAlarmInCount = device->AlarmInCount();
    }
}

int CDvrAlarmChannel::respondEvents(unsigned char* packet, int length)
{
    if (packet[0] != 0x69) return -1;
    int type = packet[12];
    if (type == 5 && packet[13] == 1) type = 254;
    if (type == 161) return m_param.fnCallback(this, packet, 32, statusValue(261), m_param.pUser);
    if (!inRanges(type, {{1, 7}, {10, 20}, {22, 23}, {25, 30}, {32, 46}, {156, 156}, {162, 162}, {164, 183},
                         {189, 190}, {194, 194}, {200, 200}, {202, 202}, {254, 254}}))
        return -1;
    return m_param.fnCallback(this, packetBody(packet), bodyLength(length), statusValue(type + 100), m_param.pUser);
}

int CDvrAlarmChannel::respondStates(unsigned char* packet, int length)
{
    if (packet[0] != 0xB1 || m_state.nChannelCount > 16 || m_state.nAlarmInCount > 16) return -1;
    afk_callback callback = m_param.fnCallback;
    void* user = m_param.pUser;
    unsigned char* body = packetBody(packet);
    const unsigned int bodyLen = bodyLength(length);
    if (bodyLen > 0) {
        // Fixed-size reads stay inside the body.
        auto fixed = [&](unsigned int size, intptr_t status) {
            return bodyLen >= size ? callback(this, body, size, statusValue(status), user) : -1;
        };
        switch (packet[8]) {
        case 3: return fixed(16, 5);
        case 6: return callback(this, body, bodyLen, statusValue(3), user);
        case 8: return fixed(1, 2);
        case 9: return fixed(4, 1);
        case 10: return callback(this, packet + 29, 2, statusValue(4), user);
        case 14: return fixed(16, 15);
        default: return -1;
        }
    }
    if (packet[8] == 10) return callback(this, packet + 29, 2, statusValue(4), user);
    memset(m_state.alarmIn, 0, sizeof m_state.alarmIn * 3);
    unpackMask(getLe32(packet + 16), m_state.nAlarmInCount, m_state.alarmIn);
    unpackMask(getLe32(packet + 20), m_state.nChannelCount, m_state.channelsA);
    unpackMask(getLe32(packet + 24), m_state.nChannelCount, m_state.channelsB);
    return callback(this, reinterpret_cast<unsigned char*>(&m_state), sizeof m_state, statusValue(0), user);
}

int CDvrAlarmChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    return respondLocked(packet, length, [&] {
        if (m_param.nMode == 1) return respondEvents(packet, length);
        if (m_param.nMode == 0) return respondStates(packet, length);
        return -1;
    });
}

int CDvrControlChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    return respondLocked(packet, length, [&] {
        int status;
        if (packet[0] == 0x1A || packet[0] == 0x1B)
            status = packet[8] == 3 ? static_cast<int>(0x9009000B) : packet[8];
        else if (packet[0] == 0xE3)
            status = packet[9];
        else if (packet[0] == 0x60 && inRanges(packet[8], {{1, 3}, {6, 10}, {12, 25}}))
            status = packet[12];
        else
            return -1;
        return m_param.fnCallback(this, nullptr, 0, statusValue(status), m_param.pUser);
    });
}

bool CDvrControlChannel::MatchesKey(int, unsigned int index, unsigned int) const
{
    return m_param.nType == static_cast<int>(index);
}

int CDvrConfigChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    const int type = m_param.nConfigType;
    int flag;
    if (type == 0 || type == 1)
        flag = packet[9] == 0 ? 1 : 0;
    else if (type == 7)
        flag = packet[9] != 0 ? 1 : 0;
    else if (inRanges(type, {{2, 6}, {8, 16}, {26, 26}, {32, 32}}))
        flag = packet[8];
    else if (type == 17 || type == 18)
        flag = 0;
    else if (type == 19 || type == 20)
        flag = packet[8] == 0 ? 1 : 0;
    else
        return -1;
    return respondLocked(packet, length, [&] {
        return m_param.fnCallback(this, nullptr, static_cast<unsigned int>(flag), statusValue(0), m_param.pUser);
    });
}

bool CDvrConfigChannel::MatchesKey(int, unsigned int index, unsigned int) const
{
    return static_cast<unsigned int>(m_param.nConfigType) == index;
}

int CDvrUserChannel::deliver()
{
    const int answer = m_param.fnCallback(this, m_buffer.data(), static_cast<unsigned int>(m_buffer.size()),
                                          statusValue(m_buffer[12]), m_param.pUser);
    m_buffer.clear();
    m_nLastChunk = -1;
    return answer;
}

int CDvrUserChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    return respondLocked(packet, length, [&] {
        if ((packet[9] & 1) == 0) {
            m_buffer.assign(packet, packet + length);
            return deliver();
        }
        const uint32_t chunk = getLe32(packet + 4);
        const uint32_t total = getLe32(packet + 16);
        const int index = static_cast<signed char>(packet[15]);
        if (chunk > total || index != m_nLastChunk + 1) {
            m_buffer.clear();
            m_nLastChunk = -1;
            return -1;
        }
        m_nLastChunk = index;
        if (index == 0) m_buffer.assign(packet, packet + 32);
        m_buffer.insert(m_buffer.end(), packet + 32, packet + length);
        const uint64_t whole = static_cast<uint64_t>(total) + 32;
        if (m_buffer.size() == whole) return deliver();
        if (m_buffer.size() > whole) {
            m_buffer.clear();
            m_nLastChunk = -1;
        }
        return -1;
    });
}

CDvrSnapChannel::CDvrSnapChannel(CDvrDevice* device, const afk_snap_channel_param_s& param)
    : CDvrRequestChannelBase(device, 17, param)
{
    if (param.nBufferSize > 0 && param.nBufferSize <= 0x500000) m_picture.resize(static_cast<size_t>(param.nBufferSize));
}

int CDvrSnapChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    respondLocked(packet, length, [&] {
        if (length == 32) {
            if (m_nFill > 0 && m_param.fnPicture)
                m_param.fnPicture(m_param.pPictureUser, m_picture.data(), m_nFill, packet[28],
                                  packet[25] | packet[26] << 8, m_param.nExtra);
            m_param.fnCallback(this, m_picture.data(), m_nFill, &m_param, m_param.pUser);
            m_nFill = 0;
            m_nReceived = 0;
            return -1;
        }
        const unsigned int bodyLen = bodyLength(length);
        if (!m_picture.empty() && m_nFill + bodyLen <= m_picture.size()) {
            memcpy(m_picture.data() + m_nFill, packetBody(packet), bodyLen);
            m_nFill += bodyLen;
        }
        m_nReceived += bodyLen;
        return -1;
    });
    return -1;
}

int CDvrGpsChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    return respondLocked(packet, length, [&] {
        if (!m_param.fnSecond) return -1;
        const int answer =
            m_param.fnCallback(this, packetBody(packet), bodyLength(length), statusValue(0), m_param.pUser);
        m_param.fnSecond(m_param.pSecondUser, packetBody(packet), bodyLength(length), m_param.nExtra);
        return answer;
    });
}

bool CDvrGpsChannel::MatchesKey(int, unsigned int index, unsigned int) const
{
    return static_cast<unsigned int>(m_param.nType) == index;
}

CRequestChannel::CRequestChannel(CDvrDevice* device, const afk_request_channel_param_s& param)
    : CDvrRequestChannelBase(device, 19, param), m_nCreateTick(GetTickCountEx())
{
}

afk_request_result CRequestChannel::resultRecord(int result)
{
    afk_request_result record{};
    record.nResult = result;
    record.nReturn1 = m_param.nReturn1;
    record.nReturn2 = m_param.nReturn2;
    record.pChannel = this;
    memcpy(record.values, m_param.values, sizeof record.values);
    record.pWait = m_param.pWait;
    record.nFurther = m_param.nFurther;
    record.pResult = m_param.pResult;
    record.pUser = m_param.pUser;
    return record;
}

int CRequestChannel::channel_get_info(int code, void* data)
{
    if (code == 0 && data) {
        *static_cast<void**>(data) = &m_param;
        return 0;
    }
    if (code != 1 || !data) return 0;
    int* finished = static_cast<int*>(data);
    *finished = 0;
    m_csCallback.Write();
    if (!m_param.pWait && m_param.fnCallback && GetTickCountEx() - m_nCreateTick > 10000) {
        *finished = 1;
        afk_request_result record = resultRecord(-1);
        m_param.fnCallback(this, reinterpret_cast<unsigned char*>(&record), sizeof record, statusValue(-1),
                           m_param.pUser);
        m_param.fnCallback = nullptr;
    }
    m_csCallback.UnWrite();
    return 0;
}

int CRequestChannel::channel_set_info(int code, void* data)
{
    if (!data) return 0;
    if (code == 2) m_nReplyType = *static_cast<int*>(data);
    if (code == 3) m_nTransaction = *static_cast<int*>(data);
    return 0;
}

void CRequestChannel::removeWhenAsynchronous()
{
    if (m_param.pWait) return;
    m_pDevice->device_remove_channel(this);
    channel_decRef();
}

int CRequestChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet) return -1;
    const unsigned int bodyLen = bodyLength(length);
    std::string word = textReplyValue(packetBody(packet), bodyLen, "Result:");
    if (word.empty()) word = textReplyValue(packetBody(packet), bodyLen, "FaultCode:");
    const int result = strcasecmp(word.c_str(), "OK") == 0 ? 0 : strcasecmp(word.c_str(), "OK_Restart") == 0 ? 1 : -1;
    afk_request_result record = resultRecord(result);
    const int type = m_nReplyType;
    unsigned char* body = packetBody(packet);
    bool remove = false;
    int answer = 1;

    m_csCallback.Write();
    const afk_callback callback = m_param.fnCallback;
    auto once = [&](unsigned char* data, unsigned int len, void* user) {
        if (callback) callback(this, data, len, statusValue(-1), user);
        m_param.fnCallback = nullptr;
    };
    auto wholeRecord = [&] {
        once(reinterpret_cast<unsigned char*>(&record), sizeof record, m_param.pUser);
        remove = true;
    };
    const bool withBody =
        inRanges(type, {{3, 7}, {10, 10}, {12, 12}, {16, 16}, {19, 19}, {21, 22}, {257, 257}, {261, 261}, {263, 263},
                        {266, 267}, {270, 271}, {273, 273}, {275, 275}, {277, 290}, {292, 292}, {294, 301},
                        {304, 307}, {316, 327}, {336, 338}, {340, 342}, {344, 344}, {349, 349}});
    const bool bare = inRanges(type, {{8, 9}, {11, 11}, {13, 13}, {15, 15}, {17, 18}, {20, 20}, {258, 258},
                                      {262, 262}, {264, 264}, {268, 268}, {272, 272}, {274, 274}, {276, 276},
                                      {293, 293}, {302, 303}, {339, 339}, {343, 343}, {345, 345}, {348, 348},
                                      {351, 351}});
    if (type == 1 || type == 2 || type == 14) {
        wholeRecord();
    } else if (withBody) {
        once(body, bodyLen, &record);
    } else if (bare) {
        once(nullptr, 0, &record);
    } else if (type == 346) {
        if (!m_param.pData) {
            answer = 0;
        } else if (*static_cast<int*>(m_param.pData) == 3) {
            once(body, bodyLen, &record);
        } else if (result != -1) {
            record.nReturn1 = reinterpret_cast<intptr_t>(body);
            record.nReturn2 = static_cast<int>(bodyLen);
            wholeRecord();
        }
    } else if (type == 350) {
        if (result != -1) once(body, bodyLen, m_param.pUser);
        remove = true;
    }
    m_csCallback.UnWrite();
    if (remove) removeWhenAsynchronous();
    return answer;
}

bool CRequestChannel::MatchesKey(int, unsigned int index, unsigned int subIndex) const
{
    return static_cast<unsigned int>(m_param.nRequestType) == index &&
           static_cast<unsigned int>(m_param.nSequence) == subIndex;
}

int CDvrNewConfigChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet) return -1;
    afk_newconfig_result record{};
    record.nResult = -1;
    record.nReturn1 = m_param.nReturn1;
    record.nReturn2 = m_param.nReturn2;
    record.pChannel = this;
    memcpy(record.values, m_param.values, sizeof record.values);
    memcpy(record.further, m_param.further, sizeof record.further);
    record.nMore = m_param.nMore;
    if (length >= 32 && packet[0] == 0xF5) {
        record.nResult = packet[12];
        record.nDeviceStatus = packet[13];
    }
    const unsigned int bodyLen = bodyLength(length);
    m_nReceived += bodyLen;
    const uint32_t total = length >= 32 ? getLe32(packet + 16) : 0;
    const bool chunked = length >= 32 && packet[15] != 0;
    m_csCallback.Write();
    if (afk_callback callback = m_param.fnCallback) {
        if (bodyLen == 0) {
            callback(this, nullptr, 0, statusValue(-1), &record);
            m_param.fnCallback = nullptr;
        } else if (chunked && m_nReceived != total) {
            callback(this, packetBody(packet), bodyLen, statusValue(0), &record);
        } else {
            callback(this, packetBody(packet), bodyLen, statusValue(-1), &record);
            m_param.fnCallback = nullptr;
        }
    }
    m_csCallback.UnWrite();
    return 1;
}

bool CDvrNewConfigChannel::MatchesKey(int, unsigned int, unsigned int subIndex) const
{
    return m_param.nSequence == subIndex;
}

namespace {

struct OutgoingBytes {
    const char* data;
    int length;
};

} // namespace

CDvrTransChannel::CDvrTransChannel(CDvrDevice* device, const afk_trans_channel_param_s& param)
    : CDvrChannel(device, 10), m_param(param)
{
}

int CDvrTransChannel::channel_set_info(int, void* data)
{
    const auto* out = static_cast<OutgoingBytes*>(data);
    if (!out) return 0;
    return sendTransSerialData_dvr2(m_pDevice, m_param.nTransType, out->data, out->length) ? 1 : 0;
}

int CDvrTransChannel::channel_close()
{
    const afk_trans_channel_param_s stop = m_param;
    sendSettingSerial_dvr2(m_pDevice, false, stop);
    return closeRequestChannel(m_param.fnCallback);
}

int CDvrTransChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    m_csCallback.Write();
    int answer = -1;
    if (m_param.fnCallback)
        answer = m_param.fnCallback(this, packetBody(packet), getLe32(packet + 4) <= bodyLength(length)
                                                                ? getLe32(packet + 4)
                                                                : bodyLength(length),
                                    statusValue(packet[9] * 256 + packet[10]), m_param.pUser);
    m_csCallback.UnWrite();
    CDvrChannel::OnRespond(packet, length);
    return answer;
}

bool CDvrTransChannel::MatchesKey(int, unsigned int index, unsigned int subIndex) const
{
    int type = 0, selector = 0, port = 0;
    ParseParam(m_param.nTransType, type, selector, port);
    if (subIndex == 0xFFFFFFFFu) // the open test: the whole stored key
        return static_cast<unsigned int>(type | port << 16) == index;
    int keyType = 0, keySelector = 0, keyPort = 0;
    ParseParam(static_cast<int>(index), keyType, keySelector, keyPort);
    if (keySelector == 1) return keyPort == port;
    if (keySelector == 0) return keyType == type;
    return false;
}

CDvrTalkChannel::CDvrTalkChannel(CDvrDevice* device, const afk_talk_channel_param_s& param)
    : CDvrChannel(device, 11), m_param(param)
{
}

int CDvrTalkChannel::channel_open()
{
    if (m_pDevice->GetProtocolVersion() > 5) {
        m_param.conn.pUserData = this;
        m_pSubSocket = m_pDevice->CreateSubConn(&m_param.conn);
        if (!m_pSubSocket) return static_cast<int>(0x90002003);
    }
    m_bOpen = true;
    return 0;
}

int CDvrTalkChannel::channel_set_info(int, void* data)
{
    const auto* out = static_cast<OutgoingBytes*>(data);
    if (!out) return 0;
    if (m_pDevice->GetProtocolVersion() < 6)
        return sendTalkData_dvr2(m_pDevice, m_param.nTalkValue1, out->data, out->length, m_param.nTalkValue2) ? 1 : 0;
    return sendTalkDataV6_dvr2(m_pDevice, m_pSubSocket, m_param.nTalkValue1, out->data, out->length,
                               m_param.nTalkValue2)
               ? 1
               : 0;
}

int CDvrTalkChannel::channel_close()
{
    m_csCallback.Write();
    m_param.fnCallback = nullptr;
    m_csCallback.UnWrite();
    if (m_bOpen && m_pDevice->GetProtocolVersion() <= 5)
        sendTalkRequest_dvr2(m_pDevice, m_param.nTalkValue1, false, m_param.nTalkValue2,
                             static_cast<int>(m_param.nStopValue));
    m_bOpen = false;
    m_pDevice->device_remove_channel(this);
    closeSubConnection(m_param.conn);
    return 1;
}

int CDvrTalkChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    int status = -1;
    if (packet[0] == dvrproto::kTalkControl) {
        status = packet[8];
        const DvrDeviceEventCallback event = m_pDevice ? m_pDevice->GetEventCallback() : nullptr;
        if (status != 1 && event && !m_bReported) {
            struct {
                void* user;
                int status;
            } record{m_param.pUser, status};
            event(m_pDevice, 11, &record, m_pDevice->GetUserData());
            m_bReported = true;
        }
    }
    m_csCallback.Write();
    int answer = -1;
    if (m_param.fnCallback)
        answer = m_param.fnCallback(this, packetBody(packet), bodyLength(length), &status, m_param.pUser);
    m_csCallback.UnWrite();
    CDvrChannel::OnRespond(packet, length);
    return answer;
}

// Channels that carry one request or one subscription and hand its replies
// on: alarm, control, configuration, user management, capture, GPS, text
// requests and new-configuration packets.
#pragma once

#include <cstdint>
#include <vector>

#include "Platform/osIndependent.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

struct afk_alarm_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int nMode; // 1 alarm events, 0 alarm states
};

struct afk_control_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int nChannel;
    int nType; // only sub-type 4 is kept in the device's control slot
    int nParam[4];
    char* pText;
    int nTextLength;
};

struct afk_config_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int nValue;
    int nConfigType;
    unsigned char block[408];
};

struct afk_user_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int nOperate;
    char* pText;
    int nValue;
    int bFlag;
};

using afk_picture_callback = int (*)(void* user, unsigned char* picture, unsigned int length, int type, int size,
                                     int64_t extra);

struct afk_snap_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    afk_picture_callback fnPicture;
    void* pPictureUser;
    int64_t nExtra;
    int nBufferSize;
    int nChannel;
};

using afk_gps_callback = int (*)(void* user, unsigned char* data, unsigned int length, int64_t extra);

struct afk_gps_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    afk_gps_callback fnSecond;
    void* pSecondUser;
    int64_t nExtra;
    int64_t values[3];
    int nType; // 1 alarm, 2 temperature and humidity
};

// What opening a GPS channel (kind 18) takes: the channel's callbacks and
// the subscription request it sends.
struct afk_gps_open_param {
    afk_gps_channel_param_s channel;
    afk_gps_request request;
};

struct afk_request_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int nSequence;
    int nRequestType;
    int nArgument;
    void* pData;
    int64_t nReturn1;
    int nReturn2;
    int64_t values[3];
    COSEvent* pWait; // null for an asynchronous request
    int* pResult;
    int64_t nFurther;
};

// What a text request hands its opener's callback.
struct afk_request_result {
    int nResult; // 0 "OK", 1 "OK_Restart", -1 otherwise
    int64_t nReturn1;
    int nReturn2;
    void* pChannel;
    int64_t values[3];
    COSEvent* pWait;
    int64_t nFurther;
    int* pResult;
    int64_t zero[2];
    void* pUser;
};
static_assert(sizeof(afk_request_result) == 104, "the result record the synchronous openers read");

struct afk_newconfig_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int64_t nReturn1;
    int nReturn2;
    int64_t values[4];
    int64_t further[2];
    int64_t nMore;
    int nSubType;
    void* pData;
    uint32_t nSequence;
};

struct afk_newconfig_result {
    int nResult;
    int64_t nReturn1;
    int nReturn2;
    void* pChannel;
    int64_t values[4];
    int64_t further[2];
    int nDeviceStatus;
    int64_t nMore;
    int64_t reserved;
};
static_assert(sizeof(afk_newconfig_result) == 104, "the result record the synchronous openers read");

// The alarm channel's state record: counts, then one byte per input or channel.
struct afk_alarm_state_record {
    int nChannelCount;
    int nAlarmInCount;
    unsigned char alarmIn[16];
    unsigned char channelsB[16];
    unsigned char channelsA[16];
};
static_assert(sizeof(afk_alarm_state_record) == 56, "4 + 4 + 16 + 16 + 16 bytes");

template <class Param>
class CDvrRequestChannelBase : public CDvrChannel {
public:
    CDvrRequestChannelBase(CDvrDevice* device, int kind, const Param& param) : CDvrChannel(device, kind), m_param(param) {}
    int channel_close() override { return closeRequestChannel(m_param.fnCallback); }
    int channel_pause(unsigned int) override { return 0; }
    int channel_get_info(int, void*) override { return 0; }
    int channel_set_info(int, void*) override { return 0; }
    const Param& GetParam() const { return m_param; }

protected:
    // Runs `handle` under the lock while the callback is set (else -1), then
    // counts the packet.
    template <class Handle>
    int respondLocked(unsigned char* packet, int length, Handle handle)
    {
        if (!packet) return -1;
        m_csCallback.Write();
        const int answer = m_param.fnCallback ? handle() : -1;
        m_csCallback.UnWrite();
        CDvrChannel::OnRespond(packet, length);
        return answer;
    }

    Param m_param;
};

class CDvrAlarmChannel : public CDvrRequestChannelBase<afk_alarm_channel_param_s> {
public:
    CDvrAlarmChannel(CDvrDevice* device, const afk_alarm_channel_param_s& param);
    int OnRespond(unsigned char* packet, int length) override;

private:
    int respondEvents(unsigned char* packet, int length);
    int respondStates(unsigned char* packet, int length);
    afk_alarm_state_record m_state = {};
};

class CDvrControlChannel : public CDvrRequestChannelBase<afk_control_channel_param_s> {
public:
    using CDvrRequestChannelBase::CDvrRequestChannelBase;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;
};

class CDvrConfigChannel : public CDvrRequestChannelBase<afk_config_channel_param_s> {
public:
    using CDvrRequestChannelBase::CDvrRequestChannelBase;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;
};

class CDvrUserChannel : public CDvrRequestChannelBase<afk_user_channel_param_s> {
public:
    using CDvrRequestChannelBase::CDvrRequestChannelBase;
    int OnRespond(unsigned char* packet, int length) override;

private:
    int deliver();
    std::vector<unsigned char> m_buffer;
    int m_nLastChunk = -1;
};

class CDvrSnapChannel : public CDvrRequestChannelBase<afk_snap_channel_param_s> {
public:
    CDvrSnapChannel(CDvrDevice* device, const afk_snap_channel_param_s& param);
    int OnRespond(unsigned char* packet, int length) override;
    bool HasBuffer() const { return !m_picture.empty(); }
    int GetChannelNo() const { return m_param.nChannel; }

private:
    std::vector<unsigned char> m_picture;
    unsigned int m_nFill = 0;
    unsigned int m_nReceived = 0;
};

class CDvrGpsChannel : public CDvrRequestChannelBase<afk_gps_channel_param_s> {
public:
    using CDvrRequestChannelBase::CDvrRequestChannelBase;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;
};

class CRequestChannel : public CDvrRequestChannelBase<afk_request_channel_param_s> {
public:
    CRequestChannel(CDvrDevice* device, const afk_request_channel_param_s& param);
    int channel_get_info(int code, void* data) override;
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;

private:
    afk_request_result resultRecord(int result);
    void removeWhenAsynchronous();

    int m_nReplyType = -1;
    int m_nTransaction = 0;
    unsigned int m_nCreateTick;
};

class CDvrNewConfigChannel : public CDvrRequestChannelBase<afk_newconfig_channel_param_s> {
public:
    using CDvrRequestChannelBase::CDvrRequestChannelBase;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;

private:
    uint32_t m_nReceived = 0;
};

// Transparent serial port (kind 10): data to the port, the port's bytes back.
class CDvrTransChannel : public CDvrChannel {
public:
    CDvrTransChannel(CDvrDevice* device, const afk_trans_channel_param_s& param);
    int channel_close() override;
    int channel_pause(unsigned int) override { return 0; }
    int channel_get_info(int, void*) override { return 0; }
    // data: {const char* bytes; int length}; 1 when the data went out.
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;

    static int PacketParam(int a, int b, int c) { return c << 16 | (a + b * 256); }
    static void ParseParam(int v, int& a, int& b, int& c)
    {
        a = v & 0xFF;
        b = (v >> 8) & 0xFF;
        c = (v >> 16) & 0xFFFF;
    }

private:
    afk_trans_channel_param_s m_param;
};

struct afk_talk_channel_param_s {
    afk_callback fnCallback;
    void* pUser;
    int nTalkValue1; // the channel: header byte 12 of the audio, the registry's key
    int nTalkValue2; // header byte 13 of the audio
    afk_connect_param_t conn;
    uint32_t nStopValue;
};

// Talk (kind 11): the device's audio to the opener, the opener's to the
// device (over the main link, or a sub-link of its own on newer protocols).
class CDvrTalkChannel : public CDvrChannel {
public:
    CDvrTalkChannel(CDvrDevice* device, const afk_talk_channel_param_s& param);
    int channel_open();
    int channel_close() override;
    int channel_pause(unsigned int) override { return 0; }
    int channel_get_info(int, void*) override { return 0; }
    // data: {const char* bytes; int length}; 1 when the audio went out.
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    int GetTalkKey() const { return m_param.nTalkValue1; }

private:
    afk_talk_channel_param_s m_param;
    bool m_bOpen = true;
    bool m_bReported = false;
};

#include "OlderAlarmWrites.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "AlarmBlockReads.h"
#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"

using namespace cfgexlog;
using alarmblock::Buffer;

namespace olderalarm {

namespace {

const int kInputRecord = 56, kInputType = 7, kInputWait = 2000;
const int kVideoRecord = 112, kVideoType = 6;

using cfgexwords::put32;

using cfgexwords::count;

template <size_t N>
uint32_t mask(const uint8_t (&flags)[N], int limit)
{
    uint32_t bits = 0;
    for (int j = 0; j < std::min<int>(limit, std::min<int>(N, 32)); ++j)
        if (flags[j]) bits |= 1u << j;
    return bits;
}

bool on(uint32_t flags, uint32_t bit) { return (flags & bit) != 0; }

// Bit `bit` of the word at `at` set or cleared, the others kept.
void setBit(unsigned char* at, int bit, bool value)
{
    uint32_t word = alarmblock::Word(at);
    word = value ? word | (1u << bit) : word & ~(1u << bit);
    put32(at, word);
}

void inputRecord(const QX_ALARMIN_CFG_EX& s, unsigned char* e)
{
    const QX_MSG_HANDLE_EX& h = s.stHandle;
    put32(e + 8, mask(h.byAlarmOutChannels, 16));
    put32(e + 12, mask(h.byRecordChannels, 16));
    put32(e + 16, h.dwAlarmOutLatch);
    e[20] = s.byEnable;
    e[21] = static_cast<unsigned char>(h.dwRecordLatch);
    e[22] = on(h.dwLinkFlags, QX_LINK_TIP);
    for (int at : {40, 44}) {
        setBit(e + at, 1, on(h.dwLinkFlags, QX_LINK_ALARMOUT));
        setBit(e + at, 0, on(h.dwLinkFlags, QX_LINK_TIP));
    }
    put32(e + 48, 0);
    e[52] = on(h.dwLinkFlags, QX_LINK_TOUR);
    e[53] = on(h.dwLinkFlags, QX_LINK_MAIL);
    e[54] = on(h.dwLinkFlags, 0x1);
}

struct Video {
    int channels;
    int outputs;

    void operator()(const QX_MOTION_DETECT_CFG_EX& s, unsigned char* e) const
    {
        const QX_MSG_HANDLE_EX& h = s.stHandle;
        put32(e + 8, mask(h.byRecordChannels, std::min(channels, 32)));
        put32(e + 12, mask(h.byAlarmOutChannels, std::min(outputs, 32)));
        put32(e + 16, h.dwAlarmOutLatch);
        const int columns = std::min<int>(s.wCols, 32);
        for (int r = 0; r < 18; ++r) {
            uint32_t bits = 0;
            for (int c = 0; r < s.wRows && c < columns; ++c)
                if (s.byRegion[r][c]) bits |= 1u << c;
            put32(e + 20 + 4 * r, bits);
        }
        e[100] = static_cast<unsigned char>(s.wLevel);
        e[105] = on(h.dwLinkFlags, QX_LINK_MAIL);
        e[106] = on(h.dwLinkFlags, 0x1);
    }
    void operator()(const QX_BLIND_CFG_EX& s, unsigned char* e) const
    {
        const QX_MSG_HANDLE_EX& h = s.stHandle;
        put32(e + 92, mask(h.byAlarmOutChannels, 16));
        e[103] = on(h.dwLinkFlags, QX_LINK_TIP);
        e[105] = on(h.dwLinkFlags, QX_LINK_MAIL);
        e[106] = on(h.dwLinkFlags, 0x1);
    }
    void operator()(const QX_VIDEO_LOST_CFG_EX& s, unsigned char* e) const
    {
        const QX_MSG_HANDLE_EX& h = s.stHandle;
        put32(e + 96, mask(h.byAlarmOutChannels, std::min(outputs, 32)));
        e[104] = on(h.dwLinkFlags, QX_LINK_TIP);
        e[105] = on(h.dwLinkFlags, QX_LINK_MAIL);
        e[106] = on(h.dwLinkFlags, 0x1);
    }
};

template <class T>
int writeSharedVideo(CDevConfig& legacy, afk_device_s* device, const T* records, int channel, int c, int waittime)
{
    Buffer buffer;
    const size_t size = static_cast<size_t>(std::max(c, 16)) * kVideoRecord;
    if (!alarmblock::Allocate(buffer, size)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int length = 0;
    const int read = legacy.QueryConfig(device, kVideoType, 0, reinterpret_cast<char*>(buffer.data()),
                                        static_cast<int>(size), &length, waittime);
    if (read < 0) return read;
    if (length <= 0 || length > static_cast<int>(size) || length % kVideoRecord || length / kVideoRecord < c) {
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d, iAlarmNum=%d", length,
                kVideoRecord, c);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const Video video{count(device, &afk_device_s::channelcount), count(device, &afk_device_s::alarmoutputcount)};
    const int first = channel == -1 ? 0 : channel, last = channel == -1 ? c : channel + 1;
    for (int i = first; i < last; ++i) video(records[i - first], buffer.data() + static_cast<size_t>(i) * kVideoRecord);
    const int written = legacy.SetupConfig(device, kVideoType, 0, reinterpret_cast<const char*>(buffer.data()), length);
    return written < 0 ? written : 0;
}

} // namespace

int WriteLocalInputs(CDevConfig& legacy, afk_device_s* device, const QX_ALARMIN_CFG_EX* records, int channel, int c)
{
    const int c16 = std::max(c, 16);
    Buffer buffer;
    const size_t size = static_cast<size_t>(c16) * kInputRecord;
    if (!alarmblock::Allocate(buffer, size)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int length = 0;
    const int read = legacy.QueryConfig(device, kInputType, 0, reinterpret_cast<char*>(buffer.data()),
                                        static_cast<int>(size), &length, kInputWait);
    if (read < 0) return read;
    if (length <= 0 || length % kInputRecord || length / kInputRecord > c16) {
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d, iChanNum=%d.", length,
                kInputRecord, c16);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const int held = length / kInputRecord;
    const int first = channel == -1 ? 0 : channel, last = channel == -1 ? c : channel + 1;
    for (int i = first; i < last && i < held; ++i)
        inputRecord(records[i - first], buffer.data() + static_cast<size_t>(i) * kInputRecord);
    const int written = legacy.SetupConfig(device, kInputType, 0, reinterpret_cast<const char*>(buffer.data()), length);
    if (written < 0) return written;

    // Every input takes the sensor type of the first record written.
    ALARM_CONTROL states[16] = {};
    int inputs = 0;
    if (legacy.QueryIOControlState(device, QX_ALARMINPUT, states, sizeof states, &inputs, kInputWait) < 0) return 0;
    inputs = std::min(std::max(inputs, 0), 16);
    for (int i = 0; i < inputs; ++i) states[i] = {static_cast<uint16_t>(i), records[0].bySensorType};
    if (inputs > 0) legacy.IOControl(device, QX_ALARMINPUT, states, inputs * static_cast<int>(sizeof states[0]), kInputWait);
    return 0;
}

int WriteSharedVideo(CDevConfig& legacy, afk_device_s* device, const QX_MOTION_DETECT_CFG_EX* records, int channel,
                     int c, int waittime)
{
    return writeSharedVideo(legacy, device, records, channel, c, waittime);
}
int WriteSharedVideo(CDevConfig& legacy, afk_device_s* device, const QX_VIDEO_LOST_CFG_EX* records, int channel,
                     int c, int waittime)
{
    return writeSharedVideo(legacy, device, records, channel, c, waittime);
}
int WriteSharedVideo(CDevConfig& legacy, afk_device_s* device, const QX_BLIND_CFG_EX* records, int channel, int c,
                     int waittime)
{
    return writeSharedVideo(legacy, device, records, channel, c, waittime);
}

} // namespace olderalarm

// Messages of the SCADA alarm, video-statistics and transmit subscriptions
// as the link hands them over: the first byte picks the subscription and
// whether the message is its first reply, the next two give the JSON length
// the link reported and the rest is the message. Whatever the lengths
// claim, the subscriber reads only inside the message and writes only
// inside the caller's buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "configex/SubscriptionTypes.h"
#include "rpc/ScadaAlarmRecords.h"
#include "rpc/VideoStatSummary.h"

namespace {

volatile unsigned char g_sum;

void touch(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) g_sum = g_sum + bytes[i];
}

void onAlarms(long, tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST* list, int size, long) { touch(list, size); }
void onSummary(long, tagNET_VIDEOSTAT_SUMMARY* summary, int size, long) { touch(summary, size); }
void onInfo(long, tagNET_CB_ATTACH_TRANSMIT_INFO* info, long) { touch(info->pBuffer, info->dwBufferSize); }
void onDirect(long, long, const char* data, uint32_t size, long) { touch(data, size); }

template <class Record>
void deliver(Record& record, bool first, int jsonLength, const std::vector<char>& message)
{
    record.m_nBinaryOffset = jsonLength;
    const char* data = message.empty() ? nullptr : message.data();
    const int length = static_cast<int>(message.size());
    if (first) record.OnAttachRespond(data, length);
    else record.OnNotifyRespond(data, length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    const int kind = data[0] & 3;
    const bool first = (data[0] & 4) != 0;
    const int jsonLength = static_cast<int16_t>(data[1] | (data[2] << 8));
    // An exact-size copy, so reading past the message is caught.
    const std::vector<char> message(data + 3, data + size);
    // The caller's buffer, exactly as large as it says.
    std::vector<unsigned char> out(static_cast<size_t>(data[0] >> 3) * 8);
    uint32_t outSize = static_cast<uint32_t>(out.size()), outJson = 0, outBin = 0;
    if (kind == 0) {
        CSCADAAlarmInfo record(nullptr, 0);
        record.m_cbNotify = &onAlarms;
        deliver(record, first, jsonLength, message);
    } else if (kind == 1) {
        CAttachVideoStatSum record(nullptr, 0);
        record.m_cbNotify = &onSummary;
        deliver(record, first, jsonLength, message);
    } else if (kind == 2) {
        CAsyncTransmitInfo record(nullptr, 0);
        record.m_cbNotify = &onInfo;
        record.m_pOutBuffer = out.data();
        record.m_pOutBufferSize = &outSize;
        record.m_pOutJsonLen = &outJson;
        record.m_pOutBinLen = &outBin;
        deliver(record, first, jsonLength, message);
    } else {
        CTransmitInfoDirectly record(nullptr, 0);
        record.m_cbNotify = &onDirect;
        record.m_pOutBuffer = reinterpret_cast<char*>(out.data());
        record.m_pOutBufferSize = &outSize;
        record.m_pOutLen = &outJson;
        deliver(record, first, jsonLength, message);
    }
    return 0;
}

#include "ConfigCallbacks.h"

#include <cstdint>
#include <cstring>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "ReceiveData.h"
#include "Utils/TimeFunctions.h"
#include "rpc/JsonTime.h"

namespace {

receivedata_s* waitOf(void* user) { return static_cast<receivedata_s*>(user); }

using devconfig::finish;

// Copies `length` bytes to `offset` of the record's buffer when they fit;
// otherwise logs the room needed and marks the record CLIENT_ERR_REPLY_TOO_LARGE. The
// returned length is the room needed either way.
bool store(receivedata_s& wait, const unsigned char* data, unsigned int length, unsigned int offset = 0)
{
    const int64_t needed = static_cast<int64_t>(length) + offset;
    *wait.datalen = static_cast<int>(needed);
    if (needed > wait.maxlen) {
        SDK_LOG(0, cfglog::kLogShortBuffer, "Insufficient recv buf. nBufLen=%d, datalen=%d", wait.maxlen,
                static_cast<int>(needed));
        wait.result = static_cast<int>(CLIENT_ERR_REPLY_TOO_LARGE);
        return false;
    }
    if (length) memcpy(wait.data + offset, data, length);
    return true;
}

int statusOf(void* status) { return static_cast<int>(reinterpret_cast<intptr_t>(status)); }

} // namespace

int cfgcb::QueryConfigFunc(void*, unsigned char* data, unsigned int length, void* status, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen) return finish(*wait, wait->result, -1);
    if (!data || length == 0) return finish(*wait, static_cast<int>(CLIENT_ERR_BAD_REPLY), -1);
    // The reply header's status byte sits 13 bytes before the body.
    if (const unsigned char refusal = data[-13]) return finish(*wait, refusal, -1);
    const int reply = statusOf(status);
    const int type = static_cast<int>(wait->reserved);
    if (type == 13 || type == 14) {
        const int32_t subIndex = reply;
        if (!store(*wait, data, length, sizeof subIndex)) return finish(*wait, wait->result, -1);
        memcpy(wait->data, &subIndex, sizeof subIndex);
        return finish(*wait, 0, 1);
    }
    if (!store(*wait, data, length)) return finish(*wait, wait->result, -1);
    return finish(*wait, reply == 8 ? 1 : 0, 1);
}

int cfgcb::SetupConfigFunc(void*, unsigned char*, unsigned int length, void*, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    if (!wait->data) return finish(*wait, wait->result, 1);
    const int acknowledgement = static_cast<int>(length);
    memcpy(wait->data, &acknowledgement, sizeof acknowledgement);
    return finish(*wait, 0, 1);
}

int cfgcb::QueryChannelNameFunc(void*, unsigned char* data, unsigned int length, void* status, void* user)
{
    receivedata_s* wait = waitOf(user);
    // An empty reply is not an answer: the query keeps waiting for one.
    if (!wait || !data || length == 0) return -1;
    if (!wait->data || !wait->datalen) return finish(*wait, wait->result, -1);
    if (!store(*wait, data, length)) return finish(*wait, wait->result, -1);
    return finish(*wait, statusOf(status), 1);
}

int cfgcb::QuerySystemInfoFunc(void*, unsigned char* data, unsigned int length, void* status, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen) {
        SDK_LOG(0, cfglog::kLogBadParam, "receivedata->data=%p, receivedata->datalen=%p",
                static_cast<void*>(wait->data), static_cast<void*>(wait->datalen));
        return finish(*wait, static_cast<int>(CLIENT_ERR_NO_MEMORY), -1);
    }
    if (!store(*wait, data, length)) return finish(*wait, wait->result, -1);
    return finish(*wait, statusOf(status), 1);
}

int cfgcb::QueryTimeFunc(void*, unsigned char* packet, unsigned int length, void*, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait || !wait->data) return -1;
    // A packet too short to hold the clock is no answer (the result stays -1).
    if (!packet || length < 24) return finish(*wait, wait->result, -1);
    auto* time = reinterpret_cast<NET_TIME*>(wait->data);
    time->dwYear = packet[16] + 2000u;
    time->dwMonth = packet[17];
    time->dwDay = packet[18];
    time->dwHour = packet[19];
    time->dwMinute = packet[20];
    time->dwSecond = packet[21];
    if (wait->reserved == 1) {
        int16_t word;
        memcpy(&word, packet + 22, sizeof word);
        reinterpret_cast<NET_TIME_EX*>(wait->data)->dwMillisecond = word != 0 ? static_cast<uint32_t>(word - 1) : 0;
    }
    return finish(*wait, 0, 1);
}

int cfgcb::SetupTimeFunc(void*, unsigned char*, unsigned int length, void*, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    return finish(*wait, static_cast<int>(length), 1);
}

int cfgcb::QueryLogWaitFunc(void*, unsigned char* data, unsigned int length, void* status, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen) return finish(*wait, wait->result, -1);
    // A block after a refusal would fill the buffer with a part of the log
    // and turn the refusal into success.
    if (wait->finished) return 1;
    const int64_t value = reinterpret_cast<intptr_t>(status);
    const int64_t end = static_cast<int64_t>(*wait->datalen) + length;
    if (value != -1 && wait->maxlen < value) return finish(*wait, wait->result, -1); // the whole log cannot fit
    if (end > wait->maxlen) return finish(*wait, wait->result, -1);
    if (length) memcpy(wait->data + *wait->datalen, data, length);
    *wait->datalen = static_cast<int>(end);
    if (value == -1) return finish(*wait, 0, 1);
    return 1; // more blocks follow
}

int cfgcb::QueryRecordStateFunc(void*, unsigned char* data, unsigned int length, void* status, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen || !status) return finish(*wait, wait->result, -1);
    int32_t code;
    memcpy(&code, status, sizeof code);
    int refusal = 0;
    if ((code == 0 && length == 0) || code == 2) refusal = static_cast<int>(0x90090003);
    else if (code == 1) refusal = static_cast<int>(0x90090002);
    *wait->datalen = static_cast<int>(length);
    const bool fits = static_cast<int64_t>(length) <= wait->maxlen;
    if (fits && length) memcpy(wait->data, data, length);
    return finish(*wait, refusal ? refusal : fits ? 0 : wait->result, fits ? 1 : -1);
}

int cfgcb::QueryProtocolFunc(void*, unsigned char* data, unsigned int length, void* status, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen) return finish(*wait, wait->result, -1);
    // A later reply finds the list taken (or found too large) already.
    if (wait->result != -1) return finish(*wait, wait->result, 1);
    const int kind = static_cast<int>(wait->reserved);
    if (kind == 1) {
        const int32_t count = statusOf(status);
        if (!store(*wait, data, length, sizeof count)) return finish(*wait, -1, -1);
        memcpy(wait->data, &count, sizeof count);
        return finish(*wait, 0, 1);
    }
    if (!store(*wait, data, length)) return finish(*wait, -1, -1);
    return finish(*wait, 0, 1);
}

int cfgcb::QueryEffectiveFunc(void*, unsigned char* packet, unsigned int length, void* status, void* user)
{
    receivedata_s* wait = waitOf(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen) return finish(*wait, wait->result, -1);
    if (!store(*wait, packet, length)) return finish(*wait, -1, -1);
    return finish(*wait, statusOf(status), 1);
}

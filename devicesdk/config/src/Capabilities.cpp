// Capability questions by ability type: values the login recorded, system
// information reads and the per-channel resolution blocks.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "CapabilityReaders.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "FunctionTables.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "manager/DecoderDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedJson.h"
#include "CheckedText.h"

namespace {

const int kRecordKindQuery = 294;
const int kEmptyReply = static_cast<int>(0x90000020);
const int kUnreadable = static_cast<int>(0x90000022);

// Gives the smallest caller buffer for an ability type, or -1 for a type GetDevFunctionInfo does
// not serve. A new case in that function's switch also needs an entry here, or the type is turned
// away before the switch is reached.
int minimumFor(int type)
{
    switch (type) {
    case 1: case 17: case 18: case 256: case 258: case 305: case 369: return 4;
    // Holds 512 masks of 4 bytes, the whole array functionBlock copies out.
    case 26: return 2048;
    case 257: return 12;
    case 289: return 48;
    case 321: return 40;
    // Must equal kRecordSize in resolutionBlock, which copies that many bytes without looking at
    // the caller's length.
    case 337: return 6276;
    case 353: return 20;
    default: return -1;
    }
}

using cfgdevice::deviceInfo;

// Does no length check of its own: it relies on GetDevFunctionInfo having compared the buffer with
// minimumFor, so `length` must not exceed that minimum.
void answer(char* buffer, int* returned, const void* value, int length)
{
    memcpy(buffer, value, static_cast<size_t>(length));
    *returned = length;
}

// Carries the object, device and timeout through the plain `void*` of a SubMaskReader. It lives on
// functionBlock's stack and is needed only while ReadFunctionRecords runs.
struct MaskContext {
    CDevConfig* config;
    afk_device_s* device;
    int waitTime;
};

// Adapts the member GetFunctionMsk to the callback type. A failed device query shows up as mask 0,
// because GetFunctionMsk clears the mask before it does anything else.
uint32_t subFunctionMask(int function, const char* list, void* context)
{
    auto* c = static_cast<MaskContext*>(context);
    unsigned int mask = 0;
    c->config->GetFunctionMsk(function, list, &mask, c->device, c->waitTime);
    return mask;
}

} // namespace

void CDevConfig::GetFunctionMsk(int function, const char* list, unsigned int* mask, afk_device_s* device, int waitTime)
{
    if (!mask) return;
    *mask = 0;
    // Every function but kRecordGeneral gets its mask from the names in `list` alone. For
    // kRecordGeneral the list is ignored and the device is asked over the network, so this path
    // can block for waitTime.
    if (function != cfgfunc::kRecordGeneral) {
        *mask = cfgcaps::NamedSubFunctions(function, list);
        return;
    }
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return;
    char request[] = "Method:GetParameterValues\r\nParameterName:Velkor.Device.Record.General\r\n\r\n";
    std::vector<char> reply(1024);
    int received = 0;
    // One byte less than the zero-filled buffer is offered, so the text stays terminated for
    // RecordKinds, which reads it as a C string.
    const int result = static_cast<int>(decoder->SysQueryInfo(reinterpret_cast<long>(device), kRecordKindQuery, request,
                                                              reply.data(), static_cast<int>(reply.size()) - 1,
                                                              &received, waitTime));
    if (result < 0 || received <= 0) return;
    *mask = cfgcaps::RecordKinds(reply.data());
}

// Checks handle, pointers, type and length in that order, then answers from the login values, a
// system-information read or a helper. Failures are negative. Success is 0 for some types, 1 for
// others, and may be the read's own non-negative result, so callers should test for `< 0` rather
// than for 0.
int CDevConfig::GetDevFunctionInfo(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                                   int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, cfglog::kLogHandle, "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!buffer || !returned) {
        SDK_LOG(0, cfglog::kLogBadParam, "Invalid prm, pBuf:%p, pRetLen:%p", static_cast<void*>(buffer),
                static_cast<void*>(returned));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    *returned = 0;
    // The type is judged before the length, so an unknown type is logged as such and not as a
    // short buffer.
    const int minimum = minimumFor(type);
    if (minimum < 0) {
        SDK_LOG(0, static_cast<int>(0x90010016), "Invalid type: %d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (bufferLength < minimum) {
        if (type == 305 || type == 321 || type == 337)
            SDK_LOG(0, cfglog::kLogBadParam, "Invalid prm, nBufLen is too short.And %p", static_cast<void*>(buffer));
        else SDK_LOG(0, cfglog::kLogBadParam, "Invalid prm, nBufLen is too short.");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }

    switch (type) {
    case 1: {
        // The answer is a flag, not the number itself: a recorded 6 gives 1, while 5 gives 0.
        const int32_t newer = deviceInfo(device, 1) > 5 ? 1 : 0;
        answer(buffer, returned, &newer, 4);
        return 0;
    }
    case 256:
    case 258: {
        const int32_t value = deviceInfo(device, type == 256 ? 8 : 29);
        answer(buffer, returned, &value, 4);
        return 0;
    }
    case 257: {
        // Only the first of the three integers carries a login value; the other eight bytes are
        // sent as zero.
        int32_t values[3] = {deviceInfo(device, 15), 0, 0};
        answer(buffer, returned, values, sizeof values);
        return 0;
    }
    case 17:
    // The caller's full length is passed on here, so the reply may be longer than the 4-byte
    // minimum.
    case 18: return QuerySystemInfo(device, type, buffer, bufferLength, returned, waitTime, 0);
    case 26: return functionBlock(device, buffer, returned, waitTime);
    case 289: {
        // The whole 48-byte answer is cleared first because only 16 bytes of values are copied in
        // later. This happens before the read, so the buffer is changed even when the read fails.
        memset(buffer, 0, 48);
        // One byte more than the 128 offered to the read, so the text keeps a terminator.
        char text[129] = {};
        int length = 0;
        // The read's own error, not -1: callers store it as the last error.
        if (const int read = QuerySystemInfo(device, 27, text, 128, &length, waitTime, 0); read < 0) return read;
        if (length < 1) {
            SDK_LOG(0, kEmptyReply, "empty response data.");
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        int32_t values[4] = {};
        if (!cfgcaps::ReadPartitionValues(text, values)) {
            SDK_LOG(0, kUnreadable, "Error occurs when verify returned data. Parse sysinfo buf error.");
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        // `answer` sets the returned length to 16; the next line must follow it to report the full
        // 48 bytes.
        answer(buffer, returned, values, sizeof values);
        *returned = 48;
        return 0;
    }
    case 321: {
        char text[257] = {};
        int length = 0;
        // The read's own error, not -1: callers store it as the last error.
        if (const int read = QuerySystemInfo(device, 33, text, 256, &length, waitTime, 0); read < 0) return read;
        if (length < 1) {
            SDK_LOG(0, kEmptyReply, "empty response data.");
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        // Cleared only after a non-empty reply, so a failed read leaves the caller's buffer as it
        // was.
        memset(buffer, 0, 40);
        *returned = 40;
        int32_t values[2] = {};
        char value[256] = {};
        if (cfgcaps::GetValueFormNewPacket(text, "support_part", value, sizeof value) > 0) values[0] = CheckedText::IntOf(value);
        // GetValueFormNewPacket writes no terminator, so the old digits must go before the buffer
        // is used again. Without this, a "10" followed by a "4" would be read as "40".
        memset(value, 0, sizeof value);
        // The maximum is looked up only when support is reported:
        // "support_part:1\r\nmax_partnum:4\r\n" gives 1 and 4, but with support_part:0 both values
        // stay 0.
        if (values[0] && cfgcaps::GetValueFormNewPacket(text, "max_partnum", value, sizeof value) > 0)
            values[1] = CheckedText::IntOf(value);
        memcpy(buffer, values, sizeof values);
        return 0;
    }
    case 305: {
        // The alarm-output read without an array answers the device's
        // trigger-mode flag, or its error: either is the answer.
        int count = 0;
        const int32_t flag = QueryIOControlState(device, 2, nullptr, 0, &count, waitTime);
        answer(buffer, returned, &flag, sizeof flag);
        // Returned even when the flag holds a negative error, so a caller has to look at the four
        // bytes as well as at the result.
        return 1;
    }
    case 337: return resolutionBlock(device, buffer, returned, waitTime);
    case 369: return intelliTrackerAnswer(device, buffer, returned, waitTime);
    case 353: return streamMediaAnswer(device, buffer, returned, waitTime);
    // Reached only if minimumFor lists a type that has no case here.
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}

// Builds the type-26 block, where a function's number is the index of its mask. Functions the
// device does not name stay 0, apart from the schedule's preset.
int CDevConfig::functionBlock(afk_device_s* device, char* buffer, int* returned, int waitTime)
{
    char text[1025] = {};
    int length = 0;
    const int result = QuerySystemInfo(device, 26, text, 1024, &length, waitTime, 0);
    if (result < 0) return result;
    if (length < 1) {
        SDK_LOG(0, kEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    uint32_t masks[cfgcaps::kBlockMasks] = {};
    // Preset before the records are read, so a schedule record with a list replaces it and a
    // device that sends none still reports 7.
    masks[cfgfunc::kSchedule] = 7;
    MaskContext context{this, device, waitTime};
    // Parsing can start a second device query, since subFunctionMask asks the device when it meets
    // the kRecordGeneral function.
    if (!cfgcaps::ReadFunctionRecords(text, masks, subFunctionMask, &context)) {
        SDK_LOG(0, kUnreadable, "Error occurs when verify returned data. Parse sysinfo buf error.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    answer(buffer, returned, masks, sizeof masks);
    return result;
}

// The extended configuration module names the device's stream-media
// protocol; any failure of its query answers -1.
int CDevConfig::streamMediaAnswer(afk_device_s* device, char* buffer, int* returned, int waitTime)
{
    unsigned char record[20] = {};
    if (m_pManager->ModuleHooks().GetSIPAbility(*m_pManager, reinterpret_cast<long>(device), record, waitTime) < 0)
        return -1;
    // Copied only after success, so a failed query leaves the caller's buffer untouched.
    answer(buffer, returned, record, sizeof record);
    return 1;
}

// Asks the device for its list of services and searches it for one name. A device that does not
// list the service yields CLIENT_ERR_BAD_REPLY, not a zero flag, so callers cannot tell "absent"
// from a malformed reply.
int CDevConfig::intelliTrackerAnswer(afk_device_s* device, char* buffer, int* returned, int waitTime)
{
    char text[1025] = {};
    const int result = m_pManager->ModuleHooks().GetDevFunctionInfoByName(
        *m_pManager, reinterpret_cast<long>(device), "system.listService", -1, text, 1024, waitTime);
    if (result < 0) return result;
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, 1024), root) || !root.isObject() || root["result"].isNull()) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_BAD_REPLY), "Error occurs when verify returned data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    // A `result` that is present but not boolean is treated like false.
    if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) {
        SDK_LOG(0, static_cast<int>(0x90003008), "Json result false");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const DuzADE::Json::Value& params = root["params"];
    // Accepts both shapes of reply: `params` as an object with a `service` array, or `params`
    // being the array itself.
    const DuzADE::Json::Value& services = params.isObject() ? params["service"] : params;
    if (services.isArray()) {
        for (unsigned int i = 0; i < services.size(); ++i) {
            const DuzADE::Json::Value& service = services.subscript(static_cast<int>(i));
            if (CheckedJson::TextOr(service) != "devIntelliTracker") continue;
            const unsigned char tracker[4] = {1, 0, 0, 0};
            answer(buffer, returned, tracker, sizeof tracker);
            return 1;
        }
    }
    SDK_LOG(0, static_cast<int>(CLIENT_ERR_BAD_REPLY), "Error occurs when verify returned data.");
    return static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

// Collects all channels in a private record first. One channel that cannot be read discards the
// whole answer and leaves the caller's buffer unchanged.
int CDevConfig::resolutionBlock(afk_device_s* device, char* buffer, int* returned, int waitTime)
{
    const int kRecordSize = 6276;
    // The non-throwing form lets a failed allocation come back as an error code instead of an
    // exception.
    std::unique_ptr<char[]> record(new (std::nothrow) char[kRecordSize]);
    if (!record) {
        SDK_LOG(0, static_cast<int>(0x90000002), "Failed to melloc memory");
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    memset(record.get(), 0, kRecordSize);
    // Clamped to 0..32 because the record must hold every channel: 4 + 32 * 192 = 6148 bytes,
    // within the 6276. A device with 40 channels reports 32.
    const int32_t channels = std::min(std::max(device->channelcount(device), 0), 32);
    memcpy(record.get(), &channels, 4);
    for (int i = 0; i < channels; ++i) {
        char text[1025] = {};
        int length = 0;
        // The channel, counted from 1, sits above the low byte, which is always 2: channel 0 asks
        // with 258, channel 1 with 514.
        if (QueryConfig(device, 210, (i + 1) * 256 + 2, text, 1024, &length, waitTime) < 0 || length < 1) {
            SDK_LOG(0, static_cast<int>(0x90004006), "Failed to query DSP MASK config.");
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        // Channel 1 starts at byte 196. The reader fills at most the first 64 of a channel's 192
        // bytes; the rest stay zero.
        cfgcaps::ReadResolutions(text, reinterpret_cast<uint8_t*>(record.get() + 4 + 192 * i));
    }
    answer(buffer, returned, record.get(), kRecordSize);
    return 1;
}

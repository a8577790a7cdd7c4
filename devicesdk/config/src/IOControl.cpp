// Alarm inputs, alarm outputs and their trigger modes: reading and setting
// them, and the device attribute record that gives their counts.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ChannelRecords.h"
#include "ConfigLogCodes.h"
#include "IOReplies.h"
#include "ReceiveData.h"
#include "Transaction.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {
const int kTriggerModeAbility = 305;
const int kAttributeRecord = 91;
const int kMaxModes = 16;
const size_t kTextLimit = 1024;

// One write on a channel that is closed at once: 0 or the connection's error.
template <class Param>
int sendAndClose(afk_device_s* device, int kind, Param& param)
{
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kind, &param, &error);
    if (!channel) return error;
    channel->close(channel);
    return 0;
}

} // namespace

bool CDevConfig::TriggerModesOffered(afk_device_s* device, int waitTime)
{
    int32_t answer = 0;
    int returned = 0;
    GetDevFunctionInfo(device, kTriggerModeAbility, reinterpret_cast<char*>(&answer), sizeof answer, &returned,
                       waitTime);
    return answer > 0;
}

int CDevConfig::QueryIOControlState(afk_device_s* device, int type, void* states, int size, int* count, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    // The reply's count goes through the pointer: an array without one has nowhere to say how much it got.
    if (!count) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int subType;
    int capacity;
    switch (type) {
    case QX_ALARMINPUT: subType = 3, capacity = size >> 2; break;
    case QX_ALARMOUTPUT: subType = 4, capacity = size >> 2; break;
    case QX_ALARM_TRIGGER_MODE:
        if (!TriggerModesOffered(device, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        subType = 15, capacity = size / 32;
        break;
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    capacity = std::max(capacity, 0);
    std::vector<unsigned char> bytes;
    if (states) {
        try {
            bytes.assign(static_cast<size_t>(capacity), 0);
        } catch (const std::bad_alloc&) {
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
    }
    // An empty vector's data() may be null: an array of no room still counts as an array.
    unsigned char none = 0;
    receivedata_s wait(states ? (bytes.empty() ? reinterpret_cast<char*>(&none) : reinterpret_cast<char*>(bytes.data()))
                              : nullptr,
                       capacity, count);
    auto param = cfgrec::SearchChannel(cfgio::QueryIOControlStateFunc, cfgtx::UserFor(wait, waitTime), subType);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    if (wait.result == 1) return static_cast<int>(CLIENT_ERR_REFUSED);
    if (wait.result != 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!states) return type == QX_ALARM_TRIGGER_MODE ? 0 : static_cast<int>(wait.reserved);

    // Positions past the device's count read as off (mode 0).
    const int reported = std::min(std::max(*count, 0), capacity);
    for (int i = 0; i < capacity; ++i) {
        if (type == QX_ALARM_TRIGGER_MODE) {
            TRIGGER_MODE_CONTROL entry{};
            entry.index = static_cast<uint16_t>(i);
            entry.mode = static_cast<uint16_t>(i < reported ? cfgio::ModeOfDeviceCode(bytes[i]) : 0);
            memcpy(static_cast<char*>(states) + i * sizeof entry, &entry, sizeof entry);
        } else {
            const ALARM_CONTROL entry{static_cast<uint16_t>(i), static_cast<uint16_t>(i < reported ? bytes[i] : 0)};
            memcpy(static_cast<char*>(states) + i * sizeof entry, &entry, sizeof entry);
        }
    }
    return 0;
}

int CDevConfig::IOControl(afk_device_s* device, int type, const void* states, int size, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!states || size <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const char* bytes = static_cast<const char*>(states);
    switch (type) {
    case QX_ALARMINPUT:
    case QX_ALARMOUTPUT:
    case QX_ALARMOUTPUT_EXT: {
        const int own = type == QX_ALARMINPUT ? device->alarminputcount(device) : device->alarmoutputcount(device);
        tagafk_dev_attribute_s attribute{};
        int result = QueryAttribute(device, attribute, waitTime);
        const int ports = result >= 0 ? (type == QX_ALARMINPUT ? attribute.nAlarmInCount : attribute.nAlarmOutCount)
                                      : own;
        const int entries = size / 4;
        auto entryAt = [&](int i) {
            ALARM_CONTROL entry;
            memcpy(&entry, bytes + i * sizeof entry, sizeof entry);
            return entry;
        };
        if (ports > 20) {
            if (size > 512 || entries > ports) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            if (entries == 0) return result;
            std::string text;
            for (int i = 0; i < entries; ++i) {
                const ALARM_CONTROL entry = entryAt(i);
                text += std::to_string(entry.index) + ":" + std::to_string(entry.state) + (i + 1 < entries ? "&&" : "");
            }
            if (text.size() >= kTextLimit) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            afk_control_channel_param_s param;
            memset(&param, 0, sizeof param);
            param.nType = 4; // alarm control
            param.nParam[0] = 2;
            param.nParam[1] = 1;
            param.nParam[3] = ports;
            param.pText = &text[0];
            param.nTextLength = static_cast<int>(text.size());
            if (const int error = sendAndClose(device, 7, param)) result = error;
            return result;
        }
        if (entries > ports) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        for (int i = 0; i < entries; ++i) {
            const ALARM_CONTROL entry = entryAt(i);
            auto param = cfgrec::ConfigChannel(nullptr, nullptr, 3,
                                               afk_alarm_control_info_s{type, entry.index, entry.state ? 1 : 0});
            if (const int error = sendAndClose(device, 8, param)) result = error;
        }
        return result;
    }
    case QX_DECODER_ALARMOUT: {
        int result = 0;
        for (int i = 0; i + 8 <= size; i += 8) {
            DECODER_ALARM_CONTROL entry;
            memcpy(&entry, bytes + i, sizeof entry);
            auto param = cfgrec::ConfigChannel(nullptr, nullptr, 100,
                                               afk_decoder_alarm_info_s{entry.decoderNo, entry.alarmChn,
                                                                        entry.alarmState & 0xFF});
            if (const int error = sendAndClose(device, 8, param)) result = error;
        }
        return result;
    }
    case QX_ALARM_TRIGGER_MODE: {
        if (!TriggerModesOffered(device, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        afk_alarm_trriger_mode_s record{};
        record.count = static_cast<uint8_t>(device->alarmoutputcount(device) & 0xFF);
        TRIGGER_MODE_CONTROL current[512 / sizeof(TRIGGER_MODE_CONTROL)] = {};
        int count = 0;
        const int read = QueryIOControlState(device, QX_ALARM_TRIGGER_MODE, current, sizeof current, &count, waitTime);
        if (read < 0) return read;
        for (int i = 0; i < kMaxModes; ++i) record.modes[i] = static_cast<uint8_t>(current[i].mode);
        for (int i = 0; i + 32 <= size; i += 32) {
            TRIGGER_MODE_CONTROL entry;
            memcpy(&entry, bytes + i, sizeof entry);
            // The record holds the modes of outputs 0-15 only.
            if (entry.index < kMaxModes) record.modes[entry.index] = static_cast<uint8_t>(entry.mode & 0xFF);
        }
        auto param = cfgrec::ConfigChannel(nullptr, nullptr, 15, record);
        sendAndClose(device, 8, param);
        return 0;
    }
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}

int CDevConfig::QueryAttribute(afk_device_s* device, tagafk_dev_attribute_s& attribute, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    {
        std::lock_guard<std::mutex> lock(m_csAttribute);
        device->get_info(device, kAttributeRecord, &attribute);
    }
    if (attribute.bValid == 1) return 0;
    unsigned char block[32] = {};
    int length = 0;
    const int result = QuerySystemInfo(device, 1, reinterpret_cast<char*>(block), sizeof block, &length, waitTime, 0);
    if (result < 0) return result;
    attribute.bValid = 1;
    attribute.nInterface = block[30];
    attribute.nAlarmInCount = block[4];
    attribute.nAlarmOutCount = block[5];
    attribute.byAttribute26 = block[26];
    attribute.byAttribute27 = block[27];
    std::lock_guard<std::mutex> lock(m_csAttribute);
    device->set_info(device, kAttributeRecord, &attribute);
    return result;
}

// Key-value alarm texts that become a series of records: lane flow states
// and audio alarms. The decoder's own record only lends its device, address
// and port to the records made here.
#include <cstdlib>
#include <cstring>
#include <list>
#include <new>
#include <string>

#include "AlarmRecord.h"
#include "AlarmTexts.h"
#include "KeyValueText.h"
#include "Utils/Utils_StrParser.h"
#include "CheckedText.h"

namespace alarmdecode {

namespace {

__AFK_ALARM_DATA* recordLike(const __AFK_ALARM_DATA& first)
{
    auto* record = new (std::nothrow) __AFK_ALARM_DATA{};
    if (!record) return nullptr;
    memcpy(record->szIp, first.szIp, sizeof record->szIp);
    record->nPort = first.nPort;
    record->device = first.device;
    return record;
}

Handled flowStates(const __AFK_ALARM_DATA& first, const unsigned char* data, unsigned int length, CManager& manager)
{
    if (length < 5) return Handled::Drop;
    const KeyValueText text(data, length);
    const NET_TIME time = timeByPattern(text.find("Time:").text, "%d-%d-%d %d:%d:%d");
    std::list<__AFK_ALARM_DATA*> records;
    size_t from = 0;
    for (;;) {
        const size_t at = text.position("FlowStates:", from);
        if (at == std::string::npos) break;
        __AFK_ALARM_DATA* record = recordLike(first);
        if (!record) break;
        if (!attachBuffer(*record, CLIENT_ALARM_212E, 160)) {
            delete record;
            break;
        }
        unsigned char* out = bytesOf(*record);
        memcpy(out, &time, sizeof time);
        auto value = [&](const char* key, const char* end) {
            return CheckedText::CastWhole<uint32_t>(text.find(key, at, 64, end).text);
        };
        putLe32(out + 24, value("Lane=", "&&"));
        putLe32(out + 28, value("State=", "&&"));
        putLe32(out + 32, value("Flow=", "\r\n"));
        records.push_back(record);
        from = at;
    }
    manager.PushAlarmDataSeries(records);
    return Handled::Taken;
}

const int kAudioItems = 16;
const size_t kAudioRecord = 4292;

Handled audioAlarms(const __AFK_ALARM_DATA& first, const unsigned char* data, unsigned int length, CManager& manager)
{
    if (length == 0) return Handled::Drop;
    CStrParse items;
    items.setSpliter("&&");
    if (!items.Parse(std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), length))))
        return Handled::Drop;
    const size_t count = items.Size();
    __AFK_ALARM_DATA* record = nullptr;
    for (size_t i = 0; i < count; ++i) {
        if (i % kAudioItems == 0) {
            record = recordLike(first);
            // Running out of memory ends the series; what was queued stays.
            if (!record || !attachBuffer(*record, CLIENT_ALARM_210D, kAudioRecord)) {
                delete record;
                return Handled::Taken;
            }
        }
        const std::string item = items.getWord(static_cast<int>(i));
        const size_t split = item.find("::");
        if (split == std::string::npos) {
            // The record being filled goes; those already queued stay.
            CManager::DelAlarmData(record);
            return Handled::Aborted;
        }
        unsigned char* entry = bytesOf(*record) + 4 + 268 * (i % kAudioItems);
        putLe32(entry, CheckedText::CastWhole<uint32_t>(item.substr(0, split).c_str()));
        const std::string state = item.substr(split + 2);
        if (sameWord(state, "Audio-High")) putLe32(entry + 4, 1);
        if (sameWord(state, "Audio-AlarmStop")) entry[12] = 1;
        putLe32(bytesOf(*record), static_cast<uint32_t>(i % kAudioItems + 1));
        if (i % kAudioItems == kAudioItems - 1 || i + 1 == count) {
            manager.PushAlarmData(record);
            record = nullptr;
        }
    }
    return Handled::Taken;
}

} // namespace

Handled decodeSeriesText(const __AFK_ALARM_DATA& first, int type, const unsigned char* data, unsigned int length,
                         CManager& manager)
{
    switch (type) {
    case 273: return flowStates(first, data, length, manager);
    case 354: return audioAlarms(first, data, length, manager);
    default: return Handled::No;
    }
}

} // namespace alarmdecode

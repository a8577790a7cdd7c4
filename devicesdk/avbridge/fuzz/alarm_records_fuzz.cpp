// The alarm conversion over every event name, with event and detail records
// of each row's size taken from the input. The input's first byte picks the
// name; the library's pointers are set to the detail copy (and the
// fingerprint data to none, since its length is the library's to keep).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AVAlarmRecords.h"

namespace {

const char* const kCodedNames[] = {"DefenceArmModeChange", "RadarHighSpeed", "PollingAlarm",
                                   "CallNoAnswered", "DoorClosedManually", "DoorNotClosedLongTime",
                                   "AlarmCutLine", "Upgrade"};

const char* pickName(uint8_t choice)
{
    const size_t named = avalarm::RowCount();
    const size_t all = named + sizeof(kCodedNames) / sizeof(kCodedNames[0]);
    const size_t index = choice % all;
    return index < named ? avalarm::RowName(index) : kCodedNames[index - named];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const char* name = pickName(data[0]);
    ++data, --size;
    uint8_t event[avalarm::kEventSize] = {};
    const size_t eventBytes = size < sizeof(event) ? size : sizeof(event);
    memcpy(event, data, eventBytes);
    data += eventBytes, size -= eventBytes;
    std::vector<uint8_t> detail(avalarm::DetailExtent(name));
    // A row without a detail record has no buffer to copy into.
    if (!detail.empty()) memcpy(detail.data(), data, size < detail.size() ? size : detail.size());
    if (strcmp(name, "Fingerprint") == 0 && detail.size() >= 88) memset(&detail[80], 0, 8);
    const uint8_t* at = detail.empty() ? nullptr : detail.data();
    memcpy(event + 48, &at, sizeof(at));
    avalarm::Record record;
    avalarm::Convert(name, event, static_cast<int>(event[1]) % 64, record);
    return 0;
}

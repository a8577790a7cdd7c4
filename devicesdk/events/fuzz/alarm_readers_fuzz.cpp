// The readers of the alarm-host, event-manager, low-rate wireless and
// analog alarm replies and notices over a device's texts: the first byte picks the
// reader, the rest is the text. Records hold small arrays the readers must
// stay inside.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "events/AlarmHostRequests.h"
#include "events/AlarmServiceRequests.h"
#include "events/AnalogAlarmRequests.h"
#include "events/EventManagerRequests.h"
#include "events/LowRateWPANRequests.h"
#include "rpc/ExModuleInfo.h"

namespace {

// Capacity of each array in Records. The same constant sizes the arrays and is told to the readers
// as their room, so the two must change together or a reader could write past an array without
// breaking its contract.
const int kRoom = 3;

// The caller-side records that the readers fill. The members point into this same object, so a
// copy would still point at the arrays of its source; it is passed by reference for that reason.
// Some rows of ints serve two records, which is harmless because one input runs a single reader.
struct Records {
    int ints[6][kRoom] = {};
    tagNET_EXALARMCHANNELS_INFO exIn[kRoom] = {}, exOut[kRoom] = {};
    tagNET_ACTIVATEDEFENCEAREA_INFO areas[kRoom] = {}, exAreas[kRoom] = {};
    tagNET_EXALARMCHANNELS ex{sizeof ex, kRoom, 0, exIn, kRoom, 0, exOut};
    tagNET_DEVSTATE_GET_BYPASS bypass{sizeof bypass, kRoom, ints[0], kRoom, ints[1], ints[2], ints[3]};
    tagNET_CLIENT_ALARM_CHANNELS_STATE states{sizeof states, 0, kRoom, 0, ints[0], kRoom, 0, ints[1], kRoom, 0,
                                              ints[2], kRoom, 0, ints[3], ints[4], kRoom, 0, ints[5], ints[0]};
    tagNET_ACTIVATEDEFENCEAREA defence{sizeof defence, kRoom, 0, areas, kRoom, 0, exAreas};
    tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES active{sizeof active, 0, 0};
    tagNET_CODEID_INFO info{};
    int errorType = 0;
    int count = 0;
    unsigned int object = 0;
    uint32_t sid = 0;
    std::vector<tagNET_CODEID_INFO> found;
    std::vector<tagNET_ANALOGALARM_CHANNELS_INFO> channels;
    tagNET_GET_ANALOGALARM_DATA reading{sizeof reading, 0, {}};
};

// Callback for the analog alarm attach reader. It takes length as a byte count, not a number of
// readings, and the volatile sum keeps the compiler from dropping the reads, so that a length
// beyond the real buffer leads to an actual access.
void onReadings(long, long, tagNET_ANALOGALARM_SENSE_INFO* readings, int length, long)
{
    // Touch every byte the reader claims to hand over.
    volatile unsigned char sum = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(readings);
    for (int i = 0; i < length; ++i) sum = sum + bytes[i];
}

// Builds the reader chosen by the remainder of the first byte. The readers keep pointers into r,
// so r must outlive the returned object.
std::unique_ptr<IPDU> reader(uint8_t which, Records& r)
{
    switch (which % 17) {
    case 0: return std::make_unique<CReqAlarmGetAllInSlots>();
    case 1: return std::make_unique<CReqAlarmGetAllOutSlots>();
    case 2: return std::make_unique<CReqExAlarmChannels>(&r.ex);
    case 3: return std::make_unique<CReqAlarmGetBypassMode>(&r.bypass);
    case 4: return std::make_unique<CReqAlarmGetChannelsState>(&r.states);
    case 5: return std::make_unique<CReqAlarmGetActivateDefenceArea>(&r.defence);
    case 6: return std::make_unique<CReqGetDeviceCount>(340, &r.count);
    case 7: return std::make_unique<CReqSubSystemActiveGet>(&r.active);
    case 8: return std::make_unique<CReqEventManagerInstance>(&r.object);
    case 9: return std::make_unique<CReqLowRateWPANAttach>(&r.sid);
    case 10: return std::make_unique<CReqLowRateWPANNotify>(&r.info, &r.errorType);
    case 11: return std::make_unique<CReqLowRateWPANCodeIDNum>(&r.count);
    // The quotient varies the second argument from 0 to 15 without using up another input byte: 29
    // gives remainder 12 and quotient 1.
    case 12: return std::make_unique<CReqLowRateWPANCodeIDList>(0, which / 17, &r.found);
    case 13: return std::make_unique<CReqAnalogAlarmInChannels>(0, &r.channels);
    case 14: return std::make_unique<CReqGetAnalogAlarmData>(&r.reading);
    case 16: return std::make_unique<CReqRes<tagNET_IN_EXMODULE_INFO, tagNET_OUT_EXMODULE_INFO_ALL>>("alarm.getExModule");
    // Remainder 15 has no case of its own and lands here. This reader needs its callback set
    // before it sees a text.
    default: {
        auto attach = std::make_unique<CReqAnalogAlarmAttach>();
        attach->SetRequestInfo({1, 2, 3}, {sizeof(tagNET_IN_ANALOGALARM_DATA), 0, &onReadings, 0}, 1, 2);
        return attach;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    Records records;
    std::unique_ptr<IPDU> request = reader(data[0], records);
    // The copy has exactly the length of the text and no terminator, so reading one byte too far
    // leaves the allocation, where a memory checker can see it.
    const std::vector<char> text(data + 1, data + size);
    request->Deserialize(text.data(), static_cast<int>(text.size()));
    return 0;
}

// The event service's readers over a device's texts: the position pushes
// (their events drained and freed), the alarm, tracker, analyse-state,
// event-link, sensor-search, analog and restore replies, the arm-mode
// codecs and the intelligent events' common blocks (released again). The
// first byte picks the reader, the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "events/AlarmHostRequests.h"
#include "events/AlarmServiceRequests.h"
#include "events/AnalogAlarmRequests.h"
#include "events/ExternalSensorRequests.h"
#include "events/IntelliCommonInfo.h"
#include "events/ReqAttachVideoAnalyse.h"
#include "events/ReqEventLink.h"
#include "events/ReqEventRestore.h"
#include "events/ReqIntelliTracker.h"
#include "events/ReqListenPosition.h"
#include "rpc/ArmModeSerializers.h"

namespace {

// Runs one position text under the given request type, then empties the event list. The length is
// passed as 0, so the text has to be zero-terminated.
void positions(int type, const char* text)
{
    CReqListenPosition request;
    request.m_nRequestType = type;
    request.Deserialize(text, 0);
    for (__EVENT_DATA* event : request.m_lstEventData) {
        // The record goes first, because DelEventData needs the entry to find it; the entry itself
        // is then deleted here.
        request.DelEventData(event);
        delete event;
    }
    request.m_lstEventData.clear();
}

// Feeds one parsed JSON value to several independent decoders, each with its own zeroed output. A
// text that is not JSON ends the run early, and strlen stops at the first zero byte, so input
// after it is not parsed.
void commonBlocks(const char* text)
{
    DuzADE::Json::Value value;
    if (!DuzADE::Json::ReadText(text, strlen(text), value)) return;
    tagEVENT_COMM_INFO info{};
    CReqRealPicture::ParseCommInfo(value, info);
    // Releases what ParseCommInfo put into info; without this each input could leak.
    CReqRealPicture::DelCommInfo(info);
    CReqRealPicture picture;
    tagNET_PLATE_INFO plate{};
    picture.ParsePlateInfo(value, plate);
    tagEVENT_INTELLI_COMM_INFO intelli{};
    picture.ParseClassType(value["Class"], intelli);
    tagNET_OUT_GET_DEFENCEMODE modes{};
    deserialize(value, modes);
    tagNET_OUT_GET_SUBSYSTEMMODE states{};
    deserialize(value, states);
}

// Decodes a page into the request, then copies it out to a caller's array. The result of
// Deserialize is ignored, so the copy is also tried after a rejected reply.
void sensorPage(const char* text)
{
    CReqDoFindExternalSensor fetch;
    fetch.Deserialize(text, 0);
    // The three elements match the capacity of 3 given in out; a larger number there would allow
    // writes past the vector.
    std::vector<tagNET_EXTERNALSENSOR_INFO> room(3);
    tagNET_OUT_DOFIND_EXTERNALSENSOR out{sizeof out, 0, 3, room.data()};
    fetch.GetRecordList(out);
}

// Picks a reader that needs no output record from the caller. The call below passes bytes from 64
// up, which still cover all twelve remainders: 64 gives 4, the event link reader, and 75 gives 3.
std::unique_ptr<IPDU> reader(uint8_t which)
{
    switch (which % 12) {
    case 0: return std::make_unique<CReqIntelliTracker>();
    case 1: return std::make_unique<CReqAlarmGetInState>();
    case 2: return std::make_unique<CReqAlarmGetAllInSlots>();
    case 3: return std::make_unique<CReqAttachVideoAnalyseState>();
    case 4: return std::make_unique<CReqEventManagerGetEventLink>();
    case 5: return std::make_unique<CReqStartFindExternalSensor>();
    case 6: return std::make_unique<CReqAnalogAlarmGetSensorList>();
    case 7: return std::make_unique<CReqAnalogAlarmDetach>();
    case 8: return std::make_unique<CReqEventRestoreAck>();
    case 9: return std::make_unique<CReqGetAlarmInChannels>();
    case 10: return std::make_unique<CReqAlarmSetAlarmOut>();
    default: return std::make_unique<CReqStopFindExternalSensor>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The texts reach the readers terminated, as the device channel hands them on.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The high four bits choose the group: 0x00 to 0x3F go to the four helpers, where the low bits
    // have no effect, and 0x40 to 0xFF go to reader with the whole byte.
    switch (data[0] >> 4) {
    case 0: positions(kPositionAttach, text.c_str()); break;
    case 1: positions(kPositionInstance, text.c_str()); break;
    case 2: commonBlocks(text.c_str()); break;
    case 3: sensorPage(text.c_str()); break;
    default: reader(data[0])->Deserialize(text.c_str(), 0); break;
    }
    return 0;
}

#include <strings.h>

#include "RealPictureEvent.h"
#include "Utils/NameTables.h"

using CheckedJson::Present;

namespace {

// Beyond this many events a packet's rest is not decoded.
const unsigned int kMaxEventsPerPacket = 128;

uint8_t eventAction(const DuzADE::Json::Value& element)
{
    if (!Present(element, "Action")) return 0;
    const std::string action = CheckedJson::StringOrBoolText(element["Action"]);
    if (strcasecmp(action.c_str(), "Start") == 0) return 1;
    if (strcasecmp(action.c_str(), "Stop") == 0) return 2;
    return 0; // "Pulse" and any other word
}

// The part of "Data" every event shares.
void readShared(const DuzADE::Json::Value& data, RealPictureEvent& event)
{
    EVENT_GENERAL_INFO& general = event.general;
    // One character short of the field, so the name stays terminated in the
    // records that copy the general information whole.
    realpicture::readText(data, "Name", general.szName);
    if (Present(data, "PTS")) general.PTS = CheckedJson::DoubleOr(data["PTS"]);
    if (Present(data, "EventID")) general.nEventID = static_cast<unsigned int>(CheckedJson::IntOr(data["EventID"]));
    if (Present(data, "UTC")) general.UTC = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(data["UTC"])));
    if (Present(data, "UTCMS")) general.UTC.dwMillisecond = CheckedJson::UIntOr(data["UTCMS"]);
    if (Present(data, "InitialUTC")) event.dInitialUTC = CheckedJson::DoubleOr(data["InitialUTC"]);
    if (Present(data, "SourceIndex")) event.nSourceIndex = CheckedJson::IntOr(data["SourceIndex"]);
    realpicture::readText(data, "SourceDevice", event.szSourceDevice);
    if (Present(data, "IsExistAlarmRecord")) event.bIsExistAlarmRecord = jsonread::truthy(data["IsExistAlarmRecord"]);
    realpicture::readText(data, "AlarmRecordPath", event.szAlarmRecordPath);
    if (Present(data, "AlarmRecordSize")) event.nAlarmRecordSize = CheckedJson::UIntOr(data["AlarmRecordSize"]);
    const DuzADE::Json::Value& count = data["Count"];
    if (count.isIntegral() || count.isBool()) event.nEventCount = CheckedJson::UIntOr(count);
}

unsigned int eventCode(const DuzADE::Json::Value& element)
{
    if (!Present(element, "Code")) return 0;
    return AlarmTypeToInt(CheckedJson::StringOrBoolText(element["Code"]).substr(0, 127).c_str());
}

} // namespace

void realpicture::logRecordFailure(size_t size)
{
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Failed to malloc memory, size:%d", static_cast<int>(size));
}

void CReqRealPicture::parseAlarmEvent(const DuzADE::Json::Value& events, QX_EVENT_FILE_INFO fileInfo,
                                      QX_RESOLUTION_INFO resolution, unsigned int flags, tagPARAM_EX& paths)
{
    if (events.isNull()) return;
    const unsigned int count = std::min(events.size(), kMaxEventsPerPacket);
    for (unsigned int i = 0; i < count; ++i) {
        auto* node = new (std::nothrow) __LOADPICTURE_ALARM_DATA{};
        if (!node) continue;
        const DuzADE::Json::Value& element = events[i];
        node->dwAlarmType = eventCode(element);
        const bool withData = Present(element, "Data");
        const RealPictureCode* row = FindRealPictureCode(node->dwAlarmType);
        if ((!withData && !IsSpecialTypeDataNull(node->dwAlarmType)) || !row || !row->build) {
            delete node;
            continue;
        }
        RealPictureEvent event{withData ? element["Data"] : DuzADE::Json::Value(),
                               EVENT_GENERAL_INFO{},
                               eventAction(element),
                               0,
                               {},
                               0,
                               0,
                               -1,
                               {},
                               0.0,
                               fileInfo,
                               resolution,
                               flags,
                               paths};
        event.general.nChannelID = m_nChannel;
        event.elementIndex = CheckedJson::IntOr(element["Index"]);
        if (withData) readShared(event.data, event);
        row->build(*this, event, node);
    }
}

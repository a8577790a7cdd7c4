#include <strings.h>

#include "RealPictureHeads.h"
#include "RealPictureLaterFills.h"
#include "rpc/JsonTime.h"

using CheckedJson::Present;

namespace {

using realpicture::citizenSex;
using realpicture::textOnly;

template <class T>
void integerOnly(const DuzADE::Json::Value& data, const char* name, T& field)
{
    if (data[name].isIntegral()) field = static_cast<T>(CheckedJson::IntOr(data[name]));
}

void dateOnly(const DuzADE::Json::Value& data, const char* name, NET_TIME& time)
{
    if (data[name].isString()) GetJsonDate(data[name], time);
}

int staticMode(const DuzADE::Json::Value& data)
{
    if (!Present(data, "Mode")) return 0;
    const std::string mode = CheckedJson::StringOrBoolText(data["Mode"]);
    if (strcasecmp(mode.c_str(), "Indoor") == 0) return 1;
    if (strcasecmp(mode.c_str(), "Outdoor") == 0) return 2;
    return 0;
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_ANALOGALRM_INFO& record)
{
    copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    record.nIndex = event.elementIndex;
    self.ParseAnalogAlarm(event.data, &record);
    record.dwSnapFlagMask = event.flags;
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_VIDEOSTATIC_INFO& record)
{
    copyHeadWholeSeconds(event, record);
    record.bEventAction = event.action;
    record.emStaticMode = staticMode(event.data);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_VIDEOTIMING_INFO& record)
{
    copyHeadWholeSeconds(event, record);
    record.bEventAction = event.action;
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_CITIZENIDCARD_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHeadWholeSeconds(event, record);
    integerOnly(data, "GroupID", record.nGroupID);
    integerOnly(data, "CountInGroup", record.nCountInGroup);
    integerOnly(data, "IndexInGroup", record.nIndexInGroup);
    textOnly(data, "Citizen", record.szCitizen);
    record.emSex = citizenSex(data["Sex"]);
    integerOnly(data, "Ethnicity", record.nEthnicity);
    dateOnly(data, "Birth", record.stuBirth);
    textOnly(data, "Address", record.szAddress);
    textOnly(data, "Number", record.szNumber);
    textOnly(data, "Authority", record.szAuthority);
    dateOnly(data, "Start", record.stuStart);
    if (data["End"].isString()) {
        if (CheckedJson::StringOrBoolText(data["End"]) == "Endless")
            record.bLongTimeValidFlag = 1;
        else
            GetJsonDate(data["End"], record.stuEnd);
    }
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_PIC_INFO& record)
{
    copyHeadWholeSeconds(event, record);
    self.ParsePicInfo(event.data, &record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO& record)
{
    copyHeadWholeSeconds(event, record);
    record.stuTime = event.fileInfo.stuFileTime;
    self.ParseNetPlayCheckInfo(event.data, &record);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_SNAPBYTIME_INFO& record)
{
    copyHead(event, record);
    record.stuFileTime = event.fileInfo.stuFileTime;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_PTZ_PRESET_INFO& record)
{
    copyHead(event, record);
    self.ParsePtzRresetData(event.data, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_RFID_INFO& record)
{
    copyHead(event, record);
    record.emState = event.action == 1 ? 0 : 1;
    self.ParseRFIDInfoData(event.data, record);
}

} // namespace realpicture

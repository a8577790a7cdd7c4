#include <strings.h>

#include <iterator>

#include "RealPictureHeads.h"
#include "RealPictureLaterFills.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

using realpicture::textOnly;

const char* const kFuelGrades[] = {"98#", "97#", "95#", "93#", "90#", "10#", "5#", "0#", "-10#", "-20#", "-35#", "-50#"};

int fuelGrade(const std::string& text)
{
    for (size_t i = 0; i < std::size(kFuelGrades); ++i)
        if (strcasecmp(text.c_str(), kFuelGrades[i]) == 0) return static_cast<int>(i) + 1;
    return 0;
}

// "On" exactly gives 1, any other value 2, a missing one 0.
template <class T>
void onOrOther(const DuzADE::Json::Value& data, const char* name, T& field)
{
    if (Present(data, name)) field = static_cast<T>(CheckedJson::StringOrBoolText(data[name]) == "On" ? 1 : 2);
}

// The device's UTF-8 text cut to the field; nothing past the field is
// written.
template <size_t N>
void localText(const DuzADE::Json::Value& data, const char* name, char (&field)[N])
{
    if (!Present(data, name)) return;
    const std::string text = CheckedJson::StringOrBoolText(data[name]);
    Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(text.c_str()), field, static_cast<int>(N));
}

void gps(const DuzADE::Json::Value& data, _NET_GPS_STATUS_INFO& out)
{
    ParseGPSStatusInfo(Present(data, "GPS") ? data["GPS"] : DuzADE::Json::Value(), &out);
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_VEHICLEACC_INFO& record)
{
    copyHead(event, record);
    gps(event.data, record.stuGPSStatusInfo);
    onOrOther(event.data, "Status", record.nACCStatus);
    onOrOther(event.data, "ConstantElectricStatus", record.bConstantElecStatus);
    record.bEventAction = event.action;
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_VEHICLETURNOVER_INFO& record)
{
    copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    gps(event.data, record.stuGPSStatusInfo);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.bEventAction = event.action;
    record.stuResolution = event.resolution;
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_FCC_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHead(event, record);
    readInt(data, "TriggerID", record.nTriggerID);
    readInt(data, "Num", record.nNum);
    readInt(data, "Litre", record.nLitre);
    readInt(data, "Money", record.dwMoney);
    if (Present(data, "Type")) record.emType = fuelGrade(CheckedJson::StringOrBoolText(data["Type"]));
    localText(data, "Text", record.szText);
    localText(data, "Time", record.szTime);
    if (Present(data, "Object")) {
        const DuzADE::Json::Value& image = data["Object"]["Image"];
        record.nPicOffset = CheckedJson::IntOr(image["Offset"]);
        record.nPicLength = CheckedJson::IntOr(image["Length"]);
        record.nPicHeight = static_cast<uint16_t>(CheckedJson::IntOr(image["Height"]));
        record.nPicWidth = static_cast<uint16_t>(CheckedJson::IntOr(image["Width"]));
    }
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_TRANSFINITE_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    record.dwSnapFlagMask = event.flags;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    textOnly(data, "Text", record.szText);
    textOnly(data, "Time", record.szTime);
    textOnly(data, "ViolationCode", record.szViolationCode);
    textOnly(data, "Describe", record.szDescribe);
    record.dbLength = CheckedJson::DoubleOr(data["Long"]);
    record.dbWidth = CheckedJson::DoubleOr(data["Width"]);
    record.dbHeight = CheckedJson::DoubleOr(data["Height"]);
}

} // namespace realpicture

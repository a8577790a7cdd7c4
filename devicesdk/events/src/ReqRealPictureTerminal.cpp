#include <strings.h>

#include "RealPictureFills.h"
#include "rpc/PersonReaders.h"

using CheckedJson::Present;
using realpicture::readText;

namespace {

using realpicture::citizenSex;

int cardType(const DuzADE::Json::Value& data)
{
    if (!Present(data, "CardType")) return -1;
    const int type = CheckedJson::IntOr(data["CardType"]);
    return (type >= 0 && type <= 6) || type == 255 ? type : -1;
}

int openMethod(const DuzADE::Json::Value& data)
{
    if (!Present(data, "Method")) return 0;
    static const struct {
        int device;
        int stored;
    } methods[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7},
                   {7, 8}, {8, 10}, {9, 11}, {11, 12}, {12, 13}, {13, 14}, {15, 16}};
    const int method = CheckedJson::IntOr(data["Method"]);
    for (const auto& m : methods)
        if (m.device == method) return m.stored;
    return 0;
}

// A date text: the time of day is left at zero.
void readDate(const DuzADE::Json::Value& value, NET_TIME& date)
{
    const DuzADE::Json::Value withTime(CheckedJson::StringOrBoolText(value) + " 00-00-00");
    JsonTime::parse(withTime, date);
    date.dwHour = date.dwMinute = date.dwSecond = 0;
}

// The count and entries of "ManList", at most 64.
template <class Entry, size_t N, class Read>
int readManList(const DuzADE::Json::Value& data, Entry (&entries)[N], Read read)
{
    const DuzADE::Json::Value& list = data["ManList"];
    const int count = static_cast<int>(std::min<unsigned int>(list.isArray() ? list.size() : 0u, N));
    for (int i = 0; i < count; ++i) read(list[static_cast<unsigned int>(i)], entries[i]);
    return count;
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_LINKSD_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHeadWholeSeconds(event, record);
    if (Present(data, "SrcInfo")) {
        record.pstuSrcInfo = new (std::nothrow) tagDEV_SRC_INFO();
        if (record.pstuSrcInfo)
            ParseSrcInfo(data["SrcInfo"], record.pstuSrcInfo);
        else
            logRecordFailure(sizeof(tagDEV_SRC_INFO));
    }
    if (Present(data, "StartTime")) GetJsonTime(data["StartTime"], record.stuStartTime);
    if (Present(data, "EndTime")) GetJsonTime(data["EndTime"], record.stuEndTime);
    record.nPresetID = CheckedJson::IntOr(data["PresetID"]);
}

void ReleaseOwned(CReqRealPicture&, tagDEV_EVENT_LINKSD_INFO& record)
{
    delete record.pstuSrcInfo;
    record.pstuSrcInfo = nullptr;
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_OIL4GFLOWRATE_INFO& record)
{
    copyHead(event, record);
    record.nFlowRate = CheckedJson::UIntOr(event.data["FlowRate"]);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_ACCESSCONTROL_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHeadDataName(event, record);
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    record.stuFileInfo = event.fileInfo;
    const std::string type = CheckedJson::StringOrBoolText(data["Type"]);
    record.emEventType = strcasecmp(type.c_str(), "Entry") == 0 ? 1 : strcasecmp(type.c_str(), "Exit") == 0 ? 2 : 0;
    record.bStatus = !Present(data, "Status") || CheckedJson::IntOr(data["Status"]) != 0 ? 1 : 0;
    record.emCardType = cardType(data);
    record.emOpenMethod = openMethod(data);
    readText(data, "CardNo", record.szCardNo);
    readText(data, "Password", record.szPwd);
    readText(data, "ReaderID", record.szReaderID);
    readText(data, "UserID", record.szUserID);
    readTextAlways(data, "SnapURL", record.szSnapURL);
    if (Present(data, "ErrorCode")) record.nErrorCode = CheckedJson::IntOr(data["ErrorCode"]);
    if (Present(data, "RecNo")) record.nPunchingRecNo = CheckedJson::IntOr(data["RecNo"]);
    record.nNumbers = Present(data, "Numbers") ? CheckedJson::IntOr(data["Numbers"]) : record.szSnapURL[0] ? 1
                                                                                                           : 0;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    if (Present(data, "AttendanceState")) record.emAttendanceState = CheckedJson::IntOr(data["AttendanceState"]);
}

// The object's picture path is the record's too: without this the path
// would outlive the record.
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_ACCESSCONTROL_INFO& record)
{
    self.DelObjectInfo(record.stuObject);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_SNAPMANUAL_INFO& record)
{
    copyHead(event, record);
    record.pSelf = &record;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_TRAFFICELETAG_INFO& record)
{
    copyHeadDataName(event, record, 126);
    record.nAction = event.action;
    CReqRealPicture::ParseRFIDEleTagInfo(event.data["RFIDEleTagInfo"], record.stuEleTagInfo);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO& record)
{
    copyHeadDataName(event, record);
    record.nAction = event.action;
    ParseGPSStatusInfo(event.data["GPS"], &record.stuGPSStatus);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO& record)
{
    copyHeadDataName(event, record);
    ParseGPSStatusInfo(event.data["GPS"], &record.stuGPSStatus);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    record.nChannelID = event.general.nChannelID;
    record.nEventAction = event.action;
    record.PTS = event.general.PTS;
    readText(data, "Name", record.szName);
    record.UTC = event.general.UTC;
    record.nEventID = static_cast<int>(event.general.nEventID);
    record.bCompareResult = jsonread::truthy(data["CompareResult"]) ? 1 : 0;
    record.nSimilarity = static_cast<uint8_t>(CheckedJson::IntOr(data["Similarity"]));
    record.nThreshold = static_cast<uint8_t>(CheckedJson::IntOr(data["Threshold"]));
    record.emSex = citizenSex(data["Sex"]);
    record.nEthnicity = CheckedJson::UIntOr(data["Ethnicity"]);
    readTextAlways(data, "Citizen", record.szCitizen);
    readTextAlways(data, "Address", record.szAddress);
    readTextAlways(data, "Number", record.szNumber);
    readTextAlways(data, "Authority", record.szAuthority);
    readDate(data["Birth"], record.stuBirth);
    readDate(data["Start"], record.stuValidityStart);
    if (CheckedJson::StringOrBoolText(data["End"]) == "Endless")
        record.bLongTimeValidFlag = 1;
    else
        readDate(data["End"], record.stuValidityEnd);
    const DuzADE::Json::Value& images = data["ImageInfo"];
    if (!images.isArray() || images.size() < 2) return;
    for (unsigned int i = 0; i < 2; ++i) {
        const DuzADE::Json::Value& image = images[i];
        tagNET_CITIZEN_IMAGE_INFO& out = record.stuImageInfo[i];
        out.dwOffSet = CheckedJson::UIntOr(image["Offset"]);
        out.dwFileLenth = CheckedJson::UIntOr(image["Length"]);
        out.wWidth = static_cast<uint16_t>(CheckedJson::IntOr(image["Width"]));
        out.wHeight = static_cast<uint16_t>(CheckedJson::IntOr(image["Height"]));
    }
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_MANSTANDDETECTION_INFO& record)
{
    copyHeadDataName(event, record);
    record.nAction = event.action;
    record.nManListCount =
        readManList(event.data, record.stuManList, [](const DuzADE::Json::Value& man, tagNET_MAN_STAND_LIST_INFO& out) {
            out.stuCenter.nx = static_cast<int16_t>(CheckedJson::IntOr(man["Center"][0u]));
            out.stuCenter.ny = static_cast<int16_t>(CheckedJson::IntOr(man["Center"][1u]));
        });
    if (Present(event.data, "Class")) self.ParseClassType(event.data["Class"], record.stuIntelliCommInfo);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_MANNUMDETECTION_INFO& record)
{
    copyHeadDataName(event, record);
    record.nAction = event.action;
    record.nManListCount =
        readManList(event.data, record.stuManList, [](const DuzADE::Json::Value& man, tagNET_MAN_NUM_LIST_INFO& out) {
            GetJsonRect(man["BoudingBox"], out.stuBoudingBox);
            out.nStature = CheckedJson::IntOr(man["Stature"]);
        });
    if (Present(event.data, "Class")) self.ParseClassType(event.data["Class"], record.stuIntelliCommInfo);
}

} // namespace realpicture

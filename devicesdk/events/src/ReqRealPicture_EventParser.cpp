#include <cstdint>
#include <strings.h>

#include "RealPictureFills.h"
#include "Utils/NameTables.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "rpc/JsonValueTables.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

void readObject(const DuzADE::Json::Value& data, const char* name, QX_MSG_OBJECT& object)
{
    if (Present(data, name)) ParseStrtoObject(data[name], &object);
}

// A time of seconds since 1970 and its millisecond.
void readRedLight(const DuzADE::Json::Value& data, NET_TIME_EX& time)
{
    if (Present(data, "RedLightUTC")) time = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(data["RedLightUTC"])));
    if (Present(data, "RedLightUTCMS")) time.dwMillisecond = CheckedJson::UIntOr(data["RedLightUTCMS"]);
}

// The group data into the working copy, which the record then takes whole.
template <class Record>
void groupStep(const DuzADE::Json::Value& data, Record& record, QX_EVENT_FILE_INFO& working)
{
    realpicture::UpdateGroup(data, working);
    record.stuFileInfo = working;
}

// The parking-space family's shared course up to the traffic car.
template <class Record>
void parkingSpace(CReqRealPicture& self, const DuzADE::Json::Value& data, Record& record,
                  QX_EVENT_FILE_INFO& working)
{
    groupStep(data, record, working);
    readObject(data, "Object", record.stuObject);
    readObject(data, "Vehicle", record.stuVehicle);
    readInt(data, "Lane", record.nLane);
    readInt(data, "Sequence", record.nSequence);
    realpicture::TrafficCarStep(self, data, record);
}

template <class Record>
void climbOrLeave(CReqRealPicture& self, const DuzADE::Json::Value& data, Record& record,
                  QX_EVENT_FILE_INFO& working, const char* points)
{
    groupStep(data, record, working);
    readObject(data, "Object", record.stuObject);
    if (Present(data, points)) record.nDetectLineNum = realpicture::ReadPointList(data[points], record.DetectLine);
    if (Present(data, "Class")) self.ParseClassType(data["Class"], record.stuIntelliCommInfo);
}

int analogStatus(const DuzADE::Json::Value& status)
{
    static const char* const words[] = {"normal", "invalid", "upper1", "upper2", "upper3",
                                        "upper4", "lower1",  "lower2", "lower3", "lower4"};
    const std::string text = CheckedJson::StringOrBoolText(status).substr(0, 63);
    for (size_t i = 0; i < sizeof words / sizeof *words; ++i)
        if (strcasecmp(words[i], text.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

// Position among two words without regard to case, plus one; 0 for neither.
uint8_t oneOfTwo(const DuzADE::Json::Value& value, const char* first, const char* second)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    return strcasecmp(text.c_str(), first) == 0 ? 1 : strcasecmp(text.c_str(), second) == 0 ? 2 : 0;
}

uint32_t breakingRules(const DuzADE::Json::Value& list)
{
    static const char* const rules[] = {"RunRedLight", "WrongLane", "Retrograde", "U-Trun",
                                        "TrafficJam",  "TrafficIdle", "Overline"};
    uint32_t bits = 0;
    for (unsigned int i = 0; i < list.size(); ++i) {
        if (list[i].isNull()) continue;
        const std::string text = CheckedJson::StringOrBoolText(list[i]).substr(0, 127);
        for (size_t r = 0; r < sizeof rules / sizeof *rules; ++r)
            if (strcasecmp(rules[r], text.c_str()) == 0) bits |= 1u << r;
    }
    return bits;
}

} // namespace

void realpicture::UpdateGroup(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working)
{
    if (Present(data, "GroupID")) working.nGroupId = realpicture::readGroupId(data["GroupID"]);
    if (Present(data, "CountInGroup")) working.bCount = static_cast<uint8_t>(CheckedJson::IntOr(data["CountInGroup"]));
    if (Present(data, "IndexInGroup")) working.bIndex = static_cast<uint8_t>(CheckedJson::IntOr(data["IndexInGroup"]));
}

int CReqRealPicture::ParseTraffic_RunYellowLight(const DuzADE::Json::Value& data,
                                                 tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO* record,
                                                 QX_EVENT_FILE_INFO& fileInfo)
{
    groupStep(data, *record, fileInfo);
    readObject(data, "Object", record->stuObject);
    readObject(data, "Vehicle", record->stuVehicle);
    readInt(data, "Lane", record->nLane);
    readInt(data, "LightState", record->nLightState);
    readInt(data, "Speed", record->nSpeed);
    readInt(data, "Sequence", record->nSequence);
    readRedLight(data, record->stRedLightUTC);
    readInt(data, "RedLightMargin", record->bRedLightMargin);
    readInt(data, "YellowLightPeriod", record->nYellowLightPeriod);
    realpicture::TrafficCarStep(*this, data, *record);
    return 1;
}

int CReqRealPicture::ParseTraffic_parkingspaceparking(const DuzADE::Json::Value& data,
                                                      tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO* record,
                                                      QX_EVENT_FILE_INFO& fileInfo)
{
    parkingSpace(*this, data, *record, fileInfo);
    readInt(data, "ParkingSpaceStatus", record->nParkingSpaceStatus);
    record->bTextSource = static_cast<uint8_t>(CheckedJson::UIntOr(data["TextSource"]));
    return 1;
}

int CReqRealPicture::ParseTraffic_parkingspacenoparking(const DuzADE::Json::Value& data,
                                                        tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO* record,
                                                        QX_EVENT_FILE_INFO& fileInfo)
{
    parkingSpace(*this, data, *record, fileInfo);
    record->bTextSource = static_cast<uint8_t>(CheckedJson::UIntOr(data["TextSource"]));
    return 1;
}

int CReqRealPicture::ParseTTraffic_ParkingSpaceOverLine(const DuzADE::Json::Value& data,
                                                        tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO* record,
                                                        QX_EVENT_FILE_INFO& fileInfo)
{
    if (!record) return 0;
    parkingSpace(*this, data, *record, fileInfo);
    return 1;
}

int CReqRealPicture::ParseTraffic_Parkinginfo(const DuzADE::Json::Value& parkingInfo, tagDEV_TRAFFIC_PARKING_INFO* out)
{
    const unsigned int count = std::min(parkingInfo.size(), 16u);
    out->nFeaturePicAreaPointNum = static_cast<int>(count);
    for (unsigned int i = 0; i < count; ++i) GetJsonPoint(parkingInfo[i], out->stFeaturePicArea[i]);
    return 1;
}

int CReqRealPicture::ParseIvs_Clim(const DuzADE::Json::Value& data, tagDEV_EVENT_IVS_CLIMB_INFO* record,
                                   QX_EVENT_FILE_INFO& fileInfo)
{
    climbOrLeave(*this, data, *record, fileInfo, "DetectLine");
    return 1;
}

int CReqRealPicture::ParseIvs_Leave(const DuzADE::Json::Value& data, tagDEV_EVENT_IVS_LEAVE_INFO* record,
                                    QX_EVENT_FILE_INFO& fileInfo)
{
    climbOrLeave(*this, data, *record, fileInfo, "DetectRegion");
    return 1;
}

int CReqRealPicture::ParseAnalogAlarm(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_ANALOGALRM_INFO* record)
{
    if (Present(data, "SenseMethod")) StrToSenseType(CheckedJson::StringOrBoolText(data["SenseMethod"]).c_str(), record->emSensorType);
    record->nStatus = Present(data, "status") ? analogStatus(data["status"]) : -1;
    if (Present(data, "value")) record->fValue = CheckedJson::FloatOr(data["value"]);
    if (Present(data, "time")) {
        const NET_TIME_EX time = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::WholeOr<int64_t>(data["time"], 0)));
        record->stuCollectTime = {time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond};
    }
    return 1;
}

int CReqRealPicture::ParsePicInfo(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_PIC_INFO* record)
{
    GetJsonTime(data["Time"], record->stuTime);
    record->nAlarmType = Present(data, "Type") ? static_cast<int>(AlarmTypeToInt(CheckedJson::StringOrBoolText(data["Type"]).substr(0, 63).c_str())) : 0;
    record->nSpeed = CheckedJson::IntOr(data["Speed"]);
    record->nDisk = CheckedJson::IntOr(data["Disk"]);
    record->nPartition = CheckedJson::IntOr(data["Partition"]);
    record->nCluster = CheckedJson::IntOr(data["Cluster"]);
    record->nSpeedHighLine = CheckedJson::IntOr(data["SpeedHighLine"]);
    realpicture::readTextAlways(data, "HappenAddress", record->szHappenAddress);
    realpicture::readTextAlways(data, "PicID", record->szPicID);
    realpicture::readTextAlways(data, "Plate", record->szPlate);
    return 1;
}

int CReqRealPicture::ParseNetPlayCheckInfo(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO* record)
{
    realpicture::readTextAlways(data, "IC", record->szIC);
    realpicture::readTextAlways(data, "NetBarName", record->szNetBarName);
    realpicture::readTextAlways(data, "NetBarID", record->szNetBarID);
    realpicture::readTextAlways(data, "Address", record->szAddress);
    return 1;
}

int CReqRealPicture::ParsePtzRresetData(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_PTZ_PRESET_INFO& record)
{
    realpicture::readTextAlways(data, "Name", record.szName);
    const DuzADE::Json::Value& position = data["Position"];
    if (position.isArray() && position.size() >= 3)
        for (unsigned int i = 0; i < 3; ++i) record.fPosition[i] = CheckedJson::FloatOr(position[i]);
    record.nPresetID = CheckedJson::IntOr(data["PresetID"]);
    return 1;
}

int CReqRealPicture::ParseRFIDInfoData(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_RFID_INFO& record)
{
    const DuzADE::Json::Value& list = data["RFID"];
    if (!list.isArray()) return 1;
    record.nRFIDCount = static_cast<int>(std::min(list.size(), 10u));
    for (int i = 0; i < record.nRFIDCount; ++i)
        GetJsonString(list[static_cast<unsigned int>(i)], record.szRFID[i], sizeof(record.szRFID[i]), true);
    return 1;
}

int CReqRealPicture::ParseCarWeightData(const DuzADE::Json::Value& carWeightInfo, tagNET_CAR_WEIGTH_INFO& out)
{
    out.nAxleNum = std::min(CheckedJson::UIntOr(carWeightInfo["AxleNum"]), 8u);
    out.nMaxDistance = CheckedJson::UIntOr(carWeightInfo["MaxDistance"]);
    const DuzADE::Json::Value& weights = carWeightInfo["AxleWeightInfo"];
    if (weights.isArray())
        for (unsigned int i = 0; i < std::min(out.nAxleNum, weights.size()); ++i) out.nAxleWeight[i] = CheckedJson::UIntOr(weights[i]);
    const DuzADE::Json::Value& lengths = carWeightInfo["AxleLengthInfo"];
    if (lengths.isArray() && out.nAxleNum > 0)
        for (unsigned int i = 0; i < std::min(out.nAxleNum - 1, lengths.size()); ++i) out.nAxleLength[i] = CheckedJson::UIntOr(lengths[i]);
    out.nOverWeight = CheckedJson::UIntOr(carWeightInfo["OverWeight"]);
    return 1;
}

int CReqRealPicture::ParseTraffic_JunctionInfo(const DuzADE::Json::Value& data,
                                               tagDEV_EVENT_TRAFFICJUNCTION_INFO* record, QX_EVENT_FILE_INFO& fileInfo,
                                               const EVENT_GENERAL_INFO& general, const tagPARAM_EX& paths,
                                               QX_RESOLUTION_INFO& resolution, unsigned int& flags,
                                               unsigned char& action)
{
    realpicture::UpdateGroup(data, fileInfo);
    memset(static_cast<void*>(record), 0, sizeof(*record));
    memcpy(static_cast<void*>(record), &general, sizeof(general));
    record->stuFileInfo = fileInfo;
    readInt(data, "LightState", record->byLightState);
    readObject(data, "Object", record->stuObject);
    readInt(data, "Lane", record->nLane);
    readInt(data, "Sequence", record->nSequence);
    readInt(data, "Speed", record->nSpeed);
    if (Present(data, "Breaking")) record->dwBreakingRule = breakingRules(data["Breaking"]);
    readRedLight(data, record->RedLightUTC);
    readObject(data, "Vehicle", record->stuVehicle);
    realpicture::TrafficCarStep(*this, data, *record);
    const DuzADE::Json::Value& cards = data["CardInfo"];
    if (cards.isArray()) {
        record->nCardNum = static_cast<int>(std::min(cards.size(), 16u));
        for (int i = 0; i < record->nCardNum; ++i)
            realpicture::readText(cards[static_cast<unsigned int>(i)], "CardNumber", record->stuCardInfo[i].szCardNumber);
    }
    if (Present(data, "JunctionDirection")) record->byDirection = oneOfTwo(data["JunctionDirection"], "Obverse", "Reverse");
    if (Present(data, "OpenStrobeState")) ParseStrobeState(data["OpenStrobeState"], record->byOpenStrobeState);
    if (Present(data, "VehicleDirection")) record->byVehicleDirection = oneOfTwo(data["VehicleDirection"], "Head", "Tail");
    if (Present(data, "MainSeat")) ParseSeatBelt(data["MainSeat"], record->bMainSeatBelt);
    if (Present(data, "SlaveSeat")) ParseSeatBelt(data["SlaveSeat"], record->bSlaveSeatBelt);
    if (Present(data, "CommInfo")) ParseCommInfo(data["CommInfo"], record->stCommInfo);
    if (Present(data, "Custom")) ParseCustomInfo(data["Custom"], record->stuCustomInfo);
    ParsePathInfo(record->stCommInfo, paths);
    CheckedJson::ToWhole(data["TriggerType"], record->nTriggerType);
    record->byPlateTextSource = static_cast<uint8_t>(CheckedJson::UIntOr(data["TextSource"]));
    record->byImageIndex = static_cast<uint8_t>(paths.nRepeat);
    record->dwSnapFlagMask = flags;
    record->bEventAction = action;
    record->stuResolution = resolution;
    memcpy(record->szRecordFile, paths.szRecordFile, sizeof(record->szRecordFile));
    return 1;
}

int CReqRealPicture::ParseTraffic_PreSnap(const DuzADE::Json::Value& data,
                                          tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO* record,
                                          EVENT_GENERAL_INFO* general)
{
    memset(static_cast<void*>(record), 0, sizeof(*record));
    memcpy(static_cast<void*>(record), general, sizeof(*general));
    if (Present(data, "GroupID")) record->nGroupID = realpicture::readGroupId(data["GroupID"]);
    readInt(data, "CountInGroup", record->nCountInGroup);
    readInt(data, "IndexInGroup", record->nIndexInGroup);
    readObject(data, "Object", record->stuObject);
    readObject(data, "Vehicle", record->stuVehicle);
    readInt(data, "Mark", record->nMark);
    readInt(data, "Source", record->nSource);
    readInt(data, "FrameSequence", record->nFrameSequence);
    readInt(data, "Lane", record->nLane);
    readInt(data, "Sequence", record->nSequence);
    if (Present(data, "TrafficCar")) {
        DuzADE::Json::Value car = data["TrafficCar"];
        ParseStrtoTrafficCar(car, &record->stTrafficCar);
    }
    if (Present(data, "CommInfo")) ParseCommInfo(data["CommInfo"], record->stCommInfo);
    // Kept within the field: the device's largest status would overflow it.
    const int64_t status = static_cast<int64_t>(CheckedJson::IntOr(data["ParkingSpaceStatus"])) + 1;
    record->nParkingSpaceStatus = static_cast<int>(std::min<int64_t>(status, INT32_MAX));
    return 1;
}

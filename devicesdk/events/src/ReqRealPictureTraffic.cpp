#include <memory>
#include <strings.h>

#include "RealPictureFills.h"
#include "rpc/JsonValueTables.h"

using CheckedJson::Present;
using realpicture::readInt;
using realpicture::readText;

namespace {

template <class Record>
void trafficShared(const RealPictureEvent& event, Record& record)
{
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
}

uint32_t gateBreaking(const DuzADE::Json::Value& list)
{
    static const struct {
        const char* word;
        uint32_t bit;
    } rules[] = {{"Retrograde", 0x001},     {"Overline", 0x002},       {"Overspeed", 0x004},
                 {"Underpeed", 0x008},      {"UnderSpeed", 0x008},     {"RunRedLight", 0x010},
                 {"Passing", 0x020},        {"OverYellowLine", 0x040}, {"WrongRunningRoute", 0x080},
                 {"YellowVehicleInRoute", 0x100}};
    uint32_t bits = 0;
    for (unsigned int i = 0; i < list.size(); ++i) {
        if (list[i].isNull()) continue;
        const std::string text = CheckedJson::StringOrBoolText(list[i]).substr(0, 127);
        for (const auto& rule : rules)
            if (strcasecmp(rule.word, text.c_str()) == 0) bits |= rule.bit;
    }
    return bits;
}

// The gate's members of its "TrafficCar".
void gateCar(CReqRealPicture& self, const DuzADE::Json::Value& car, tagDEV_EVENT_TRAFFIC_GATE_INFO& record)
{
    readText(car, "RoadwayNo", record.szRoadwayNo);
    readText(car, "ViolationDesc", record.szViolationDesc);
    const DuzADE::Json::Value& directions = car["DrivingDirection"];
    const unsigned int kept = std::min(directions.size(), 3u);
    for (unsigned int i = 0; i < kept; ++i)
        if (!directions[i].isNull()) GetJsonString(directions[i], record.szDrivingDirection[i], 256, i != 0);
    readInt(car, "SnapshotMode", record.bySnapMode);
    readText(car, "ViolationCode", record.szViolationCode);
    readInt(car, "VehicleLength", record.byVehicleLenth);
    if (Present(car, "VehicleSize"))
        readText(car, "VehicleSize", record.szVehicleType);
    else
        memcpy(record.szVehicleType, record.stuVehicle.szObjectSubType, sizeof(record.szVehicleType) - 1);
    if (Present(car, "PlateColor")) realpicture::Colour(self, car["PlateColor"], record.stuObject);
    readText(car, "PlateNumber", record.stuObject.szText);
    readText(car, "PlateType", record.stuObject.szObjectSubType);
    if (Present(car, "GroupID")) record.stuFileInfo.nGroupId = realpicture::readGroupId(car["GroupID"]);
    readInt(car, "CountInGroup", record.stuFileInfo.bCount);
    readInt(car, "IndexInGroup", record.stuFileInfo.bIndex);
    readInt(car, "LowerSpeedLimit", record.nSpeedLowerLimit);
    readInt(car, "UpperSpeedLimit", record.nSpeedUpperLimit);
    readInt(car, "Lane", record.nLane);
    readInt(car, "OverSpeedMargin", record.nOverSpeedMargin);
    readInt(car, "UnderSpeedMargin", record.nUnderSpeedMargin);
    readText(car, "MachineName", record.szMachineName);
    readText(car, "MachineAddress", record.szMachineAddress);
    readText(car, "MachineGroup", record.szMachineGroup);
    if (Present(car, "VehicleColor")) realpicture::Colour(self, car["VehicleColor"], record.stuVehicle);
    const DuzADE::Json::Value& redundance = car["Redundance"];
    for (unsigned int i = 0; i < std::min(redundance.size(), 8u); ++i)
        record.byRedundance[i] = static_cast<uint8_t>(CheckedJson::UIntOr(redundance[i]));
    if (Present(car, "DeviceAddress")) {
        const std::string address = CheckedJson::StringOrBoolText(car["DeviceAddress"]);
        record.szDeviceAddress = new (std::nothrow) char[address.size() + 1]();
        if (record.szDeviceAddress)
            GetJsonString(car["DeviceAddress"], record.szDeviceAddress, static_cast<int>(address.size() + 1), true);
        else
            realpicture::logRecordFailure(address.size() + 1);
    }
    if (Present(car, "ActualShutter")) record.fActualShutter = CheckedJson::FloatOr(car["ActualShutter"]);
    readInt(car, "ActualGain", record.byActualGain);
    record.byDirection = Present(car, "Direction") ? static_cast<uint8_t>(CheckedJson::IntOr(car["Direction"])) : 8;
    readText(car, "DefendCode", record.szDefendCode);
    readInt(car, "TrafficBlackListID", record.nTrafficBlackListID);
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_CONTROL_INFO& record)
{
    UpdateGroup(event.data, event.fileInfo);
    record.stuFileInfo = event.fileInfo;
    if (Present(event.data, "Object")) ParseStrtoObject(event.data["Object"], &record.stuObject);
    trafficShared(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroup(data, event.fileInfo);
    record.stuFileInfo = event.fileInfo;
    record.nObjectNum = ReadObjectList(data, record.stuObjectIDs);
    if (Present(data, "TrafficCar")) {
        auto car = std::unique_ptr<tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO>(new (std::nothrow)
                                                                             tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO());
        if (car) {
            DuzADE::Json::Value value = data["TrafficCar"];
            ParseStrtoTrafficCar(value, car.get());
            memcpy(record.szMachineName, car->szMachineName, std::min(strnlen(car->szMachineName, sizeof(car->szMachineName)), sizeof(record.szMachineName) - 1));
            memcpy(record.szRoadwayNo, car->szRoadwayNo, std::min(strnlen(car->szRoadwayNo, sizeof(car->szRoadwayNo)), sizeof(record.szRoadwayNo) - 1));
            self.DelTrafficCarData(*car);
        }
    }
    trafficShared(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICJUNCTION_INFO& record)
{
    self.ParseTraffic_JunctionInfo(event.data, &record, event.fileInfo, event.general, event.paths, event.resolution,
                                   event.flags, event.action);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_GATE_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroup(data, event.fileInfo);
    record.stuFileInfo = event.fileInfo;
    if (Present(data, "OpenStrobeState")) ParseStrobeState(data["OpenStrobeState"], record.byOpenStrobeState);
    readInt(data, "LightState", record.byLightState);
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "Vehicle")) ParseStrtoObject(data["Vehicle"], &record.stuVehicle);
    readInt(data, "Lane", record.nLane);
    readInt(data, "Speed", record.nSpeed);
    readInt(data, "Sequence", record.nSequence);
    const DuzADE::Json::Value& limits = data["SpeedLimit"];
    if (limits.size() >= 2) {
        record.nSpeedLowerLimit = CheckedJson::IntOr(limits[0u]);
        record.nSpeedUpperLimit = CheckedJson::IntOr(limits[1u]);
    }
    if (Present(data, "Breaking")) record.dwBreakingRule = gateBreaking(data["Breaking"]);
    readText(data["ManualSnap"], "SerialNo", record.szManualSnapNo);
    readInt(data, "SnapTimes", record.stuFileInfo.bCount);
    readInt(data, "IndexInGroup", record.stuFileInfo.bIndex);
    readText(data, "SnapFlag", record.szSnapFlag);
    readInt(data, "RedLightMargin", record.byRedLightMargin);
    readInt(data, "SpeedingPercentage", record.byOverSpeedPercentage);
    readInt(data, "UnderSpeedingPercentage", record.byUnderSpeedingPercentage);
    if (Present(data, "RedLightUTC")) record.RedLightUTC = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(data["RedLightUTC"])));
    if (Present(data, "RedLightUTCMS")) record.RedLightUTC.dwMillisecond = CheckedJson::UIntOr(data["RedLightUTCMS"]);
    if (Present(data, "TrafficCar")) gateCar(self, data["TrafficCar"], record);
    const DuzADE::Json::Value& cards = data["CardInfo"];
    if (cards.isArray()) {
        record.bCardNum = static_cast<uint8_t>(std::min(cards.size(), 16u));
        for (unsigned int i = 0; i < record.bCardNum; ++i)
            readText(cards[i], "CardNumber", record.stuCardInfo[i].szCardNumber);
    }
    if (Present(data, "CommInfo")) CReqRealPicture::ParseCommInfo(data["CommInfo"], record.stCommInfo);
    self.ParsePathInfo(record.stCommInfo, event.paths);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    memcpy(record.szFilePath, event.paths.szFilePath, sizeof(record.szFilePath) - 1);
    record.dwSnapFlagMask = event.flags;
    record.stuResolution = event.resolution;
    record.bEventAction = event.action;
}

void ReleaseOwned(CReqRealPicture&, tagDEV_EVENT_TRAFFIC_GATE_INFO& record)
{
    CReqRealPicture::DelCommInfo(record.stCommInfo);
    CReqRealPicture::DelObjectInfo(record.stuObject);
    CReqRealPicture::DelObjectInfo(record.stuVehicle);
    delete[] record.szDeviceAddress;
    record.szDeviceAddress = nullptr;
}

} // namespace realpicture

#include "rpc/DetectedObjects.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonValueTables.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

using nametable::Case;

namespace {

const char* const kPlateColors[] = {"Other", "Blue", "Yellow", "White", "Black", "YellowbottomBlackText",
                                    "BluebottomWhiteText", "BlackBottomWhiteText", "ShadowGreen", "YellowGreen"};
const char* const kVehicleTypes[] = {
    "Unknown", "Motor", "Non-Motor", "Bus", "Bicycle", "Motorcycle", "UnlicensedMotor", "LargeCar", "MicroCar",
    "EmbassyCar", "MarginalCar", "AreaoutCar", "ForeignCar", "DualTriWheelMotorcycle", "LightMotorcycle",
    "EmbassyMotorcycle", "MarginalMotorcycle", "AreaoutMotorcycle", "ForeignMotorcycle", "FarmTransmitCar", "Tractor",
    "Trailer", "CoachCar", "CoachMotorcycle", "TrialCar", "TrialMotorcycle", "TemporaryEntryCar",
    "TemporaryEntryMotorcycle", "TemporarySteerCar", "PassengerCar", "LargeTruck", "MidTruck", "SaloonCar", "Microbus",
    "MicroTruck", "Tricycle", "Passerby"};
const char* const kVehicleColors[] = {"Other", "White", "Black", "Red", "Yellow", "Gray",
                                      "Blue", "Green", "Pink", "Purple", "Brown"};
const char* const kPlateTypes[] = {"Other", "Normal", "Yellow", "DoubleYellow", "Police", "Armed", "Military",
                                   "DoubleMilitary", "SAR", "Trainning", "Personal", "Agri", "Embassy", "Moto",
                                   "Tractor", "OfficialCar", "PersonalCar", "WarCar", "Other", "Civilaviation", "Black",
                                   "PureNewEnergyMicroCar", "MixedNewEnergyMicroCar", "PureNewEnergyLargeCar",
                                   "MixedNewEnergyLargeCar"};
const char* const kColourNames[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Purple", "Black", "White"};
const char* const kRanks[] = {"", "Rapid", "Trunk", "SubTrunk", "Branch"};
const struct {
    const char* name;
    int bit;
} kVehicleSizes[] = {{"Light-duty", 1}, {"Medium", 2}, {"Oversize", 4}, {"Minisize", 8}, {"Largesize", 16}};

// Element 0 of "DrivingDirection" raw, elements 1 and 2 converted.
template <size_t N>
void readDrivingDirections(const DuzADE::Json::Value& directions, char (&fields)[3][N])
{
    for (int i = 0; directions.isArray() && i < 3 && i < static_cast<int>(directions.size()); ++i)
        readPresentText(directions.subscript(i), fields[i], i == 0 ? TextForm::Raw : TextForm::Converted);
}

// A new buffer with the whole converted text of a string or boolean (any
// other value gives the empty text), or null.
char* newWordText(const DuzADE::Json::Value& value)
{
    const std::string text = ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(value));
    char* out = new (std::nothrow) char[text.size() + 1];
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// Four or more elements, each widened; otherwise the rectangle is untouched.
void readBox(const DuzADE::Json::Value& value, QX_RECT& box)
{
    if (!value.isArray() || value.size() < 4) return;
    box = {CheckedJson::IntOr(value.subscript(0)), CheckedJson::IntOr(value.subscript(1)), CheckedJson::IntOr(value.subscript(2)), CheckedJson::IntOr(value.subscript(3))};
}

void readCentre(const DuzADE::Json::Value& value, QX_POINT& point)
{
    if (!value.isArray() || value.size() < 2) return;
    point = {static_cast<int16_t>(CheckedJson::IntOr(value.subscript(0))), static_cast<int16_t>(CheckedJson::IntOr(value.subscript(1)))};
}

// [r, g, b, a] with element 0 in the top byte; the flag says whether read.
void readTopFirstColour(const DuzADE::Json::Value& value, uint32_t& colour, uint8_t& valid)
{
    valid = 0;
    if (!value.isArray() || value.size() < 4) return;
    for (int i = 0; i < 4; ++i) colour |= (CheckedJson::UIntOr(value.subscript(i)) & 0xff) << (24 - 8 * i);
    valid = 1;
}

void readStamp(const DuzADE::Json::Value& value, NET_TIME_EX& stamp)
{
    if (!value.isObject()) return;
    if (CheckedJson::Has(value, "UTC")) stamp = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::WholeOr<int64_t>(value["UTC"], 0)));
    if (CheckedJson::Has(value, "UTCMS")) stamp.dwMillisecond = CheckedJson::UIntOr(value["UTCMS"]);
}

// The members every object form shares, into whichever form `o` is.
template <class Object>
void readObject(const DuzADE::Json::Value& v, Object& o)
{
    if (!v["ObjectID"].isNull()) o.nObjectID = CheckedJson::IntOr(v["ObjectID"]);
    readPresentText(v["ObjectType"], o.szObjectType);
    if (!v["Confidence"].isNull()) o.nConfidence = CheckedJson::IntOr(v["Confidence"]);
    if (!v["Action"].isNull()) {
        char action[128];
        GetJsonString(v["Action"], action, sizeof action, true);
        o.nAction = ActionToInt(action);
    }
    // The packed record's 64-bit and pointer members may sit off their
    // natural alignment: they are filled through aligned copies.
    QX_RECT box = o.BoundingBox;
    readBox(v["BoundingBox"], box);
    o.BoundingBox = box;
    readCentre(v["Center"], o.Center);
    const DuzADE::Json::Value& contour = v["Contour"];
    if (contour.isArray()) {
        o.nPolygonNum = static_cast<int>(std::min(contour.size(), 16u));
        for (int i = 0; i < o.nPolygonNum; ++i) readCentre(contour.subscript(i), o.Contour[i]);
    }
    readTopFirstColour(v["MainColor"], o.rgbaMainColor, o.bColor);
    readPresentText(v["Text"], o.szText);
    readPresentText(v["Category"], o.szObjectSubType);
    if (!v["Image"].isNull()) {
        o.bPicEnble = 1;
        QX_PIC_INFO picture = o.stPicInfo;
        ParseImageInfo(v["Image"], picture);
        o.stPicInfo = picture;
    }
    if (!v["ShotFrame"].isNull()) o.bShotFrame = jsonread::truthy(v["ShotFrame"]) ? 1 : 0;
    if (v["TimeType"].isString()) {
        static const char* const kTimeTypes[] = {"Absolute", "Relative"};
        const int found = nametable::find(kTimeTypes, CheckedJson::TextOr(v["TimeType"]), Case::Ignore);
        if (found >= 0) o.byTimeType = static_cast<uint8_t>(found);
    }
    readStamp(v["CurrentTimeStamp"], o.stuCurrentTime);
    readStamp(v["StartTimeStamp"], o.stuStartTime);
    readStamp(v["EndTimeStamp"], o.stuEndTime);
    GetJsonRect(v["OriginalBoundingBox"], box);
    o.stuOriginalBoundingBox = box;
    GetJsonRect(v["Sign"]["BoundingBox"], box);
    o.stuSignBoundingBox = box;
    o.dwCurrentSequence = CheckedJson::UIntOr(v["CurrentSequence"]);
    o.dwBeginSequence = CheckedJson::UIntOr(v["BeginSequence"]);
    o.dwEndSequence = CheckedJson::UIntOr(v["EndSequence"]);
    // Offsets come as reals: cut toward zero, 0 outside the 64-bit range.
    o.nBeginFileOffse = CheckedJson::WholeOr<int64_t>(v["BeginFileOffset"], 0);
    o.nEndFileOffse = CheckedJson::WholeOr<int64_t>(v["EndFileOffset"], 0);
    ParseColorsimilar(v["ColorSimilar"], o.byColorSimilar, 8);
    ParseColorsimilar(v["UpperBodyColorSimilar"], o.byUpperBodyColorSimilar, 8);
    ParseColorsimilar(v["LowerBodyColorSimilar"], o.byLowerBodyColorSimilar, 8);
    if (!v["RelativeID"].isNull()) o.nRelativeID = CheckedJson::IntOr(v["RelativeID"]);
    readPresentText(v["SubText"], o.szSubText);
}

// The extended object's members, in the extended form or in the synopsis
// form, which repeats them; all of `o` after its size is cleared first.
template <class ObjectEx>
void readObjectEx(const DuzADE::Json::Value& v, ObjectEx& o)
{
    memset(reinterpret_cast<char*>(&o) + sizeof o.dwSize, 0, sizeof o - sizeof o.dwSize);
    readObject(v, o);
    readTopFirstColour(v["LowerBodyColor"], o.rgbaLowerBodyColor, o.bLowerBodyColor);
    const DuzADE::Json::Value& person = v["Person"];
    if (!person["Stature"].isNull()) o.nPersonStature = CheckedJson::IntOr(person["Stature"]);
    static const char* const kDirections[] = {"", "LeftToRight", "RightToLeft"};
    const int direction = nametable::find(kDirections, CheckedJson::StringOrBoolText(person["Direction"]));
    if (direction > 0) o.emPersonDirection = direction;
}

} // namespace

void ParseColorsimilar(const DuzADE::Json::Value& value, unsigned char* out, int count)
{
    if (value.isNull() || !out || count <= 0) return;
    for (int i = 0; i < count && i < 8; ++i)
        if (!value[kColourNames[i]].isNull()) out[i] = static_cast<unsigned char>(CheckedJson::IntOr(value[kColourNames[i]]));
}

int ParseStrtoObject(const DuzADE::Json::Value& value, QX_MSG_OBJECT* object)
{
    if (!object) return -1;
    memset(object, 0, sizeof *object);
    readObject(value, *object);
    if (!value["SubBrand"].isNull()) object->wSubBrand = static_cast<uint16_t>(CheckedJson::IntOr(value["SubBrand"]));
    if (!value["BrandYear"].isNull()) object->wBrandYear = static_cast<uint16_t>(CheckedJson::IntOr(value["BrandYear"]));
    return 0;
}

int ParseStrtoObject(const DuzADE::Json::Value& value, tagQX_MSG_OBJECT_EX* object)
{
    if (!object) return -1;
    readObjectEx(value, *object);
    return 0;
}

int ParseStrtoObject(const DuzADE::Json::Value& value, tagQX_MSG_OBJECT_EX2* object)
{
    if (!object) return 0;
    readObjectEx(value, *object);
    const DuzADE::Json::Value& extra = value["SynopsisExtra"];
    if (!extra["Speed"].isNull()) object->nSynopsisSpeed = CheckedJson::IntOr(extra["Speed"]);
    if (!extra["Size"].isNull()) object->nSynopsisSize = CheckedJson::IntOr(extra["Size"]);
    const DuzADE::Json::Value& direction = extra["Direction"];
    object->bEnableDirection = direction.isArray() && direction.size() == 2;
    if (object->bEnableDirection) {
        GetJsonPoint(direction.subscript(0), object->stuSynopsisStartLocation);
        GetJsonPoint(direction.subscript(1), object->stuSynopsisEndLocation);
    }
    return 1;
}

int ParseBulletHolesInfo(const DuzADE::Json::Value& value, tagNET_BULLET_HOLES_INFO* info)
{
    if (!info) return 0;
    memset(info, 0, sizeof *info);
    info->nObjectID = CheckedJson::IntOr(value["ObjectID"]);
    readPresentText(value["ObjectType"], info->szObjectType);
    readBox(value["BoundingBox"], info->stuBoundingBox);
    readCentre(value["Center"], info->stuCenter);
    info->nSequence = CheckedJson::IntOr(value["Sequence"]);
    info->nScore = CheckedJson::IntOr(value["Score"]);
    return 1;
}

int ParseStrtoTrafficCar(DuzADE::Json::Value& value, tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO* car)
{
    if (!car) return -1;
    memset(car, 0, sizeof *car);
    const DuzADE::Json::Value& v = value;
    readPresentText(v["PlateNumber"], car->szPlateNumber);
    readPresentText(v["PlateType"], car->szPlateType, TextForm::Raw);
    readPresentText(v["PlateColor"], car->szPlateColor);
    readPresentText(v["VehicleColor"], car->szVehicleColor);
    car->nSpeed = CheckedJson::IntOr(v["Speed"]);
    readPresentText(v["Event"], car->szEvent, TextForm::Raw);
    readPresentText(v["ViolationCode"], car->szViolationCode, TextForm::Raw);
    readPresentText(v["ViolationDesc"], car->szViolationDesc);
    car->nLowerSpeedLimit = CheckedJson::IntOr(v["LowerSpeedLimit"]);
    car->nUpperSpeedLimit = CheckedJson::IntOr(v["UpperSpeedLimit"]);
    car->nOverSpeedMargin = CheckedJson::IntOr(v["OverSpeedMargin"]);
    car->nUnderSpeedMargin = CheckedJson::IntOr(v["UnderSpeedMargin"]);
    car->nLane = CheckedJson::IntOr(v["Lane"]);
    car->nVehicleSize = -1;
    for (const auto& size : kVehicleSizes)
        if (CheckedJson::StringOrBoolText(v["VehicleSize"]) == size.name) car->nVehicleSize = size.bit;
    car->fVehicleLength = CheckedJson::FloatOr(v["VehicleLength"]);
    car->nSnapshotMode = CheckedJson::IntOr(v["SnapshotMode"]);
    readPresentText(v["ChannelName"], car->szChannelName);
    readPresentText(v["MachineName"], car->szMachineName);
    readPresentText(v["MachineGroup"], car->szMachineGroup);
    readPresentText(v["RoadwayNo"], car->szRoadwayNo);
    readDrivingDirections(v["DrivingDirection"], car->szDrivingDirection);
    if (!v["DeviceAddress"].isNull()) car->szDeviceAddress = newWordText(v["DeviceAddress"]);
    readPresentText(v["VehicleSign"], car->szVehicleSign);
    const DuzADE::Json::Value& redundance = v["Redundance"];
    for (int i = 0; redundance.isArray() && i < 8 && i < static_cast<int>(redundance.size()); ++i)
        car->byRedundance[i] = static_cast<uint8_t>(CheckedJson::UIntOr(redundance.subscript(i)));
    if (!v["MachineAddress"].isNull()) car->szMachineAddress = newWordText(v["MachineAddress"]);
    if (!v["ActualShutter"].isNull()) car->fActualShutter = CheckedJson::FloatOr(v["ActualShutter"]);
    if (!v["ActualGain"].isNull()) car->byActualGain = static_cast<uint8_t>(CheckedJson::IntOr(v["ActualGain"]));
    car->byDirection = v["Direction"].isNull() ? 8 : static_cast<uint8_t>(CheckedJson::IntOr(v["Direction"]));
    if (!v["DetailedAddress"].isNull()) car->szDetailedAddress = newWordText(v["DetailedAddress"]);
    readPresentText(v["DefendCode"], car->szDefendCode);
    if (!v["TrafficBlackListID"].isNull()) car->nTrafficBlackListID = CheckedJson::IntOr(v["TrafficBlackListID"]);
    const DuzADE::Json::Value& rgb = v["VehicleColorRGB"];
    if (rgb.isArray() && rgb.size() == 4)
        for (int i = 0; i < 4; ++i) car->stuRGBA[i] = CheckedJson::UIntOr(rgb.subscript(i));
    if (v["UTC"].isIntegral()) car->stuSnapTime = GetNetTimeByUTCTimeNew(static_cast<long>(CheckedJson::WholeOr<int64_t>(v["UTC"], 0)));
    car->nRecNo = CheckedJson::UIntOr(v["RecNo"]);
    readPresentText(v["CustomParkNo"], car->szCustomParkNo);
    const DuzADE::Json::Value& garage = v["StereoGarage"];
    int* decks[] = {&car->nDeckNo, &car->nFreeDeckCount, &car->nFullDeckCount, &car->nTotalDeckCount};
    const char* deckNames[] = {"DeckNo", "FreeDeckCount", "FullDeckCount", "TotalDeckCount"};
    for (int i = 0; i < 4; ++i)
        if (!garage[deckNames[i]].isNull()) *decks[i] = CheckedJson::IntOr(garage[deckNames[i]]);
    readPresentText(v["ViolationName"], car->szViolationName);
    CheckedJson::ToWhole(v["Weight"], car->nWeight);
    readPresentText(v["CustomRoadwayDirection"], car->szCustomRoadwayDirection);
    if (v["PhysicalLane"].isIntegral()) car->byPhysicalLane = static_cast<uint8_t>(CheckedJson::IntOr(v["PhysicalLane"]));
    if (v["MovingDirection"].isIntegral()) car->emMovingDirection = CheckedJson::UIntOr(v["MovingDirection"]);
    if (!v["EleTagInfoUTC"].isNull())
        car->stuEleTagInfoUTC = GetNetTimeByUTCTimeNew(static_cast<long>(CheckedJson::WholeOr<int64_t>(v["EleTagInfoUTC"], 0)));
    return 0;
}

namespace {
// The value's position in `names` (any case); `type` unchanged when absent.
template <size_t N>
void typeOf(const DuzADE::Json::Value& value, const char* const (&names)[N], int& type)
{
    const int found = nametable::find(names, CheckedJson::StringOrBoolText(value), Case::Ignore);
    if (found >= 0) type = found;
}
} // namespace

void GetJsonPlateColorType(const DuzADE::Json::Value& value, int& type)
{
    typeOf(value, kPlateColors, type);
}

void GetJsonVehicleType(const DuzADE::Json::Value& value, int& type)
{
    typeOf(value, kVehicleTypes, type);
}

void GetJsonVehicleColorType(const DuzADE::Json::Value& value, int& type)
{
    typeOf(value, kVehicleColors, type);
}

void GetJsonPlateType(const DuzADE::Json::Value& value, int& type)
{
    typeOf(value, kPlateTypes, type);
}

int ParseTrafficStatInfo(const DuzADE::Json::Value& v, tagQX_TRAFFICFLOWSTAT* stat)
{
    if (!stat) return -1;
    readDrivingDirections(v["DrivingDirection"], stat->szDrivingDirection);
    if (!v["UTC"].isNull()) stat->UTC = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(v["UTC"])));
    if (!v["UTCMS"].isNull()) stat->UTC.dwMillisecond = CheckedJson::UIntOr(v["UTCMS"]);
    const struct {
        const char* name;
        int* field;
    } numbers[] = {{"Lane", &stat->nLane},
                   {"Period", &stat->nPeriod},
                   {"Vehicles", &stat->nVehicles},
                   {"OverSpeedVehicles", &stat->nOverSpeedVehicles},
                   {"UnderSpeedVehicles", &stat->nUnderSpeedVehicles},
                   {"LargeVehicles", &stat->nLargeVehicles},
                   {"MediumVehicles", &stat->nMediumVehicles},
                   {"SmallVehicles", &stat->nSmallVehicles},
                   {"MotoVehicles", &stat->nMotoVehicles},
                   {"LongVehicles", &stat->nLongVehicles}};
    for (const auto& n : numbers)
        if (!v[n.name].isNull()) *n.field = CheckedJson::IntOr(v[n.name]);
    const struct {
        const char* name;
        float* field;
    } reals[] = {{"AverageSpeed", &stat->fAverageSpeed},         {"AverageLength", &stat->fAverageLength},
                 {"TimeOccupyRatio", &stat->fTimeOccupyRatio},   {"SpaceOccupyRatio", &stat->fSpaceOccupyRatio},
                 {"SpaceHeadway", &stat->fSpaceHeadway},         {"TimeHeadway", &stat->fTimeHeadway},
                 {"Density", &stat->fDensity}};
    for (const auto& r : reals)
        if (!v[r.name].isNull()) *r.field = CheckedJson::FloatOr(v[r.name]);
    readPresentText(v["MachineAddress"], stat->szMachineAddress);
    readPresentText(v["MachineName"], stat->szMachineName);
    return 0;
}

int ParseTrafficStatInfoEx(const DuzADE::Json::Value& value, tagNET_TRAFFICFLOWSTATINFO* info)
{
    if (!info) return -1;
    ParseTrafficStatInfo(value, &info->stuTrafficFlowStat);
    if (!value["BackOfQueue"].isNull()) info->dBackOfQueue = CheckedJson::DoubleOr(value["BackOfQueue"]);
    if (!value["State"].isNull()) info->nState = CheckedJson::IntOr(value["State"]);
    info->emRank = std::max(0, nametable::find(kRanks, CheckedJson::StringOrBoolText(value["Rank"])));
    return 0;
}

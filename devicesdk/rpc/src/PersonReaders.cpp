#include "rpc/PersonReaders.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

using nametable::Case;

namespace {

const char* const kSexes[] = {"", "Male", "Female"};
const char* const kCertificates[] = {"", "IC", "Passport"};
const char* const kPersonTypes[] = {"", "Normal", "Suspicion", "Thief", "VIP", "FateCheck", "Staff"};

// A new buffer holding the whole converted text of any scalar (a number as
// written), or null.
char* newScalarText(const DuzADE::Json::Value& value)
{
    const std::string text = ConvertUtf8ToAnsi(CheckedJson::TextOr(value));
    char* out = new (std::nothrow) char[text.size() + 1];
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// A fixed field's text: up to its first zero or its whole width.
std::string fieldText(const char* field, size_t width)
{
    return ConvertAnsiToUtf8(std::string(field, strnlen(field, width)));
}

// The table code of a text, any case; `code` unchanged when not found.
template <size_t N, class T>
void readCode(const DuzADE::Json::Value& value, const char* const (&names)[N], T& code)
{
    const int found = nametable::find(names, CheckedJson::StringOrBoolText(value), Case::Ignore);
    if (found > 0) code = static_cast<T>(found);
}

template <class Info>
void readPictureNumbers(const DuzADE::Json::Value& value, Info& info)
{
    if (!value["Offset"].isNull()) info.dwOffSet = CheckedJson::UIntOr(value["Offset"]);
    if (!value["Length"].isNull()) info.dwFileLenth = CheckedJson::UIntOr(value["Length"]);
    if (!value["Width"].isNull()) info.wWidth = static_cast<uint16_t>(CheckedJson::IntOr(value["Width"]));
    if (!value["Height"].isNull()) info.wHeight = static_cast<uint16_t>(CheckedJson::IntOr(value["Height"]));
    if (value["IsDetected"].isBool()) info.bIsDetected = CheckedJson::BoolOr(value["IsDetected"]) ? 1 : 0;
}

} // namespace

void ParseImageInfo(DuzADE::Json::Value value, QX_PIC_INFO& info)
{
    readPictureNumbers(value, info);
    if (value["FilePath"].isString()) info.pszFilePath = newScalarText(value["FilePath"]);
}

void ParseImageInfo(DuzADE::Json::Value value, QX_PIC_INFO_EX3& info)
{
    readPictureNumbers(value, info);
    if (value["FilePath"].isString()) GetJsonString(value["FilePath"], info.szFilePath, sizeof info.szFilePath, true);
}

bool ParsePersonInfo(DuzADE::Json::Value value, tagFACERECOGNITION_PERSON_INFO& person)
{
    readPresentText(value["Name"], person.szPersonNameEx);
    readCode(value["Sex"], kSexes, person.bySex);
    readCode(value["CertificateType"], kCertificates, person.byIDType);
    readCode(value["Type"], kPersonTypes, person.byType);
    if (!value["Birthday"].isNull()) {
        int year = 0, month = 0, day = 0;
        sscanf(CheckedJson::StringOrBoolText(value["Birthday"]).c_str(), "%04d-%02d-%02d", &year, &month, &day);
        person.wYear = static_cast<uint16_t>(year);
        person.byMonth = static_cast<uint8_t>(month);
        person.byDay = static_cast<uint8_t>(day);
    }
    readPresentText(value["ID"], person.szID);
    if (!value["Important"].isNull()) person.bImportantRank = static_cast<uint8_t>(CheckedJson::IntOr(value["Important"]));
    const DuzADE::Json::Value& images = value["Image"];
    if (images.isArray()) {
        person.wFacePicNum = static_cast<uint16_t>(std::min(images.size(), 48u));
        for (int i = 0; i < person.wFacePicNum; ++i) ParseImageInfo(images.subscript(i), person.szFacePicInfo[i]);
    }
    readPresentText(value["Province"], person.szProvince);
    readPresentText(value["City"], person.szCity);
    if (value["UID"].isString()) readPresentText(value["UID"], person.szUID);
    readPresentText(value["Country"], person.szCountry);
    if (!value["IsCustomType"].isNull()) {
        person.byIsCustomType = static_cast<uint8_t>(CheckedJson::IntOr(value["IsCustomType"]));
        if (person.byIsCustomType == 1) readPresentText(value["Type"], person.szPersonName);
    }
    if (!value["Comment"].isString()) return false;
    person.pszComment = newScalarText(value["Comment"]);
    return person.pszComment != nullptr;
}

bool PacketPersonInfo(DuzADE::Json::Value& value, const tagFACERECOGNITION_PERSON_INFO& person)
{
    value["Name"] = fieldText(person.szPersonName, sizeof person.szPersonName);
    if (person.szPersonNameEx[0]) value["Name"] = fieldText(person.szPersonNameEx, sizeof person.szPersonNameEx);
    if (person.bySex == 1 || person.bySex == 2) value["Sex"] = kSexes[person.bySex];
    char birthday[32];
    snprintf(birthday, sizeof birthday, "%d-%d-%d", person.wYear, person.byMonth, person.byDay);
    value["Birthday"] = birthday;
    value["Province"] = fieldText(person.szProvince, sizeof person.szProvince);
    value["City"] = fieldText(person.szCity, sizeof person.szCity);
    if (person.byIDType == 1 || person.byIDType == 2) value["CertificateType"] = kCertificates[person.byIDType];
    value["ID"] = fieldText(person.szID, sizeof person.szID);
    value["Important"] = person.bImportantRank;
    value["IsCustomType"] = person.byIsCustomType;
    if (person.byIsCustomType == 1)
        value["Type"] = fieldText(person.szPersonName, sizeof person.szPersonName);
    else if (person.byIsCustomType == 0 && person.byType >= 1 && person.byType <= 6)
        value["Type"] = kPersonTypes[person.byType];
    // Never more pictures than the record holds, whatever its count says.
    const int pictures = std::min<int>(person.wFacePicNum, 48);
    for (int i = 0; i < pictures; ++i) {
        DuzADE::Json::Value& image = value["Image"].subscript(i);
        image["Offset"] = person.szFacePicInfo[i].dwOffSet;
        image["Length"] = person.szFacePicInfo[i].dwFileLenth;
        image["Width"] = person.szFacePicInfo[i].wWidth;
        image["Height"] = person.szFacePicInfo[i].wHeight;
    }
    value["UID"] = fieldText(person.szUID, sizeof person.szUID);
    value["Country"] = fieldText(person.szCountry, sizeof person.szCountry);
    if (person.pszComment) value["Comment"] = ConvertAnsiToUtf8(person.pszComment);
    return true;
}

void ParseCandidate(DuzADE::Json::Value value, tagCANDIDATE_INFO& candidate)
{
    if (!value["Similarity"].isNull()) candidate.bySimilarity = static_cast<uint8_t>(CheckedJson::IntOr(value["Similarity"]));
    if (!value["Range"].isNull()) candidate.byRange = static_cast<uint8_t>(CheckedJson::IntOr(value["Range"]));
    if (!value["Time"].isNull()) JsonTime::parse(value["Time"], candidate.stTime);
    readPresentText(value["Address"], candidate.szAddress);
    if (!value["Person"].isNull()) ParsePersonInfo(value["Person"], candidate.stPersonInfo);
    if (!value["IsHit"].isNull()) candidate.bIsHit = jsonread::truthy(value["IsHit"]) ? 1 : 0;
    if (!value["SceneImage"].isNull()) ParseImageInfo(value["SceneImage"], candidate.stuSceneImage);
}

long TransLongitudetoUInt(const DuzADE::Json::Value& value)
{
    if (!value.isArray() || value.size() < 3) return 0;
    const float degrees = static_cast<float>(CheckedJson::UIntOr(value.subscript(0)));
    const float minutes = static_cast<float>(CheckedJson::UIntOr(value.subscript(1)));
    const float seconds = CheckedJson::FloatOr(value.subscript(2));
    const float millionths = (degrees + minutes / 60.0f + seconds / 3600.0f) * 1000000.0f;
    // A peer's absurd seconds must not overflow the conversion.
    if (!(millionths > -9.2e18f && millionths < 9.2e18f)) return 0;
    return static_cast<long>(millionths);
}

int ParseGPSStatusInfo(DuzADE::Json::Value gps, _NET_GPS_STATUS_INFO* info)
{
    if (!info) return 0;
    if (!gps["Altitude"].isNull()) info->height = CheckedJson::DoubleOr(gps["Altitude"]);
    if (!gps["Speed"].isNull()) info->speed = CheckedJson::DoubleOr(gps["Speed"]);
    if (!gps["Bearing"].isNull()) info->angle = CheckedJson::DoubleOr(gps["Bearing"]);
    if (!gps["Longitude"].isNull()) info->longitude = static_cast<double>(TransLongitudetoUInt(gps["Longitude"]));
    if (!gps["Latitude"].isNull()) info->latidude = static_cast<double>(TransLongitudetoUInt(gps["Latitude"]));
    info->antennaState = gps["AntennasStatus"].isNull() ? 2 : jsonread::truthy(gps["AntennasStatus"]) ? 1 : 0;
    info->orientationState = gps["PositioningResult"].isNull() ? 2 : jsonread::truthy(gps["PositioningResult"]) ? 1 : 0;
    if (!gps["WorkStatus"].isNull()) info->workStae = CheckedJson::IntOr(gps["WorkStatus"]);
    if (!gps["SatelliteCount"].isNull()) info->starCount = static_cast<uint16_t>(CheckedJson::IntOr(gps["SatelliteCount"]));
    const DuzADE::Json::Value& alarms = gps["AlarmPoints"];
    if (alarms.isArray()) {
        info->nAlarmCount = static_cast<int>(std::min(alarms.size(), 128u));
        for (int i = 0; i < info->nAlarmCount; ++i)
            info->nAlarmState[i] = static_cast<int>(TranslateAlarmType(CheckedJson::IntOr(alarms.subscript(i))));
    }
    const DuzADE::Json::Value& time = gps["Time"];
    if (time.isArray() && time.size() > 5) {
        uint32_t* fields[6] = {&info->revTime.dwYear, &info->revTime.dwMonth,  &info->revTime.dwDay,
                               &info->revTime.dwHour, &info->revTime.dwMinute, &info->revTime.dwSecond};
        for (int i = 0; i < 6; ++i) *fields[i] = CheckedJson::UIntOr(time.subscript(i));
    }
    info->bSNR = static_cast<uint8_t>(CheckedJson::IntOr(gps["SNR"]));
    info->emSource = CheckedJson::StringOrBoolText(gps["Source"]) == "InertialNavigation" ? 1 : 0;
    return info->emSource;
}

void ParseSrcInfo(const DuzADE::Json::Value& value, tagDEV_SRC_INFO* info)
{
    if (!info) return;
    readPresentText(value["SrcEvent"], info->szSrcEvent);
    if (!value["SrcTime"].isNull()) JsonTimeEx::parse(value["SrcTime"], info->stuSrcTime);
    if (!value["SrcChannel"].isNull()) info->nSrcChannel = CheckedJson::IntOr(value["SrcChannel"]);
}

void ParseVehicleDataType(const DuzADE::Json::Value& value, tagEM_VEHICLE_DATA_TYPE& type)
{
    type = EM_VEHICLE_DATA_UNKNOWN;
    if (value["DataType"].isNull()) return;
    char text[64];
    GetJsonString(value["DataType"], text, sizeof text, true);
    static const char* const kTypes[] = {"", "RealTime", "History"};
    const int found = nametable::find(kTypes, text, Case::Ignore);
    if (found > 0) type = static_cast<tagEM_VEHICLE_DATA_TYPE>(found);
}

void ParseTalkingCallerType(const DuzADE::Json::Value& value, tagALARM_TALKING_INVITE_INFO* info)
{
    if (info) info->emCaller = strcasecmp(CheckedJson::StringOrBoolText(value["Caller"]).c_str(), "Platform") == 0 ? 1 : 0;
}

bool ParseCustomInfo(const DuzADE::Json::Value& value, tagEVENT_JUNCTION_CUSTOM_INFO& info)
{
    const DuzADE::Json::Value& weigh = value["WeighInfo"];
    if (!weigh.isNull()) {
        info.nRoughWeight = CheckedJson::UIntOr(weigh["Rough"]);
        info.nTareWeight = CheckedJson::UIntOr(weigh["Tare"]);
        info.nNetWeight = CheckedJson::UIntOr(weigh["Net"]);
    }
    return true;
}

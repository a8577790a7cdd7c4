#include "events/IntelliCommonInfo.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>

#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/Request.h"
#include "devicesdk/SdkCodes.h"
#include "rpc/FixedText.h"


const char* const g_strEventClassType[29] = {
    "", "", "", "", "", "", "", "Normal", "Prison", "ATM", "", "FaceDetection", "FaceRecognition", "NumberStat",
    "HeatMap", "VideoDiagnosis", "", "", "VehicleAnalyse", "", "SDFaceDetect", "HeatMapPlan", "NumberStatPlan",
    "ATMFD", "Highway", "City", "ZoTrack", "SCR", "StereoVision"};
const char* const g_strSafeBeltType[4] = {"", "WithSafeBelt", "WithoutSafeBelt", "Unknow"};
const char* const g_strSunShadeType[4] = {"", "WithSunShade", "WithoutSunShade", "Unknow"};
const char* const g_strAttachmentType[7] = {"", "Furniture", "Pendant", "TissueBox", "Danger", "PerfumeBox", "Unknown"};
const char* const strSexType[3] = {"", "Man", "Woman"};
const char* const strSexOtherType[3] = {"", "Male", "Female"};
const char* const strFeatureType[11] = {"",        "WearGlasses", "Smile",    "Anger", "Sadness",  "Disgust",
                                        "Fear",    "Surprise",    "Neutral",  "Laugh", "NoGlasses"};
const char* const CReqRealPicture::s_arVADetectType[8] = {"Loss", "Frozen", "Blind", "SceneChange",
                                                          "Dark", "Light",  "Unbalance", "Noise"};

namespace {

const char* const kPlateColors[] = {"Other", "Blue", "Yellow", "White", "Black", "YellowbottomBlackText",
                                    "BluebottomWhiteText", "BlackBottomWhiteText", "ShadowGreen", "YellowGreen"};

using CheckedJson::Present;

// A text member of at most `keep` characters (the field may be wider).
template <size_t N>
void readTextMember(const DuzADE::Json::Value& value, const char* name, char (&field)[N], size_t keep = N - 1)
{
    if (!Present(value, name)) return;
    memset(field, 0, N);
    GetJsonString(value[name], field, static_cast<int>(std::min(keep + 1, N)), true);
}

template <size_t N>
int exactPosition(const char* const (&table)[N], const DuzADE::Json::Value& value)
{
    const int found = nametable::find(table, CheckedJson::StringOrBoolText(value));
    return found < 0 ? 0 : found;
}

// The first four elements of a non-null array of at least four.
bool readRect(const DuzADE::Json::Value& value, tagNET_RECT& rect)
{
    if (!value.isArray() || value.size() < 4) return false;
    rect = {CheckedJson::IntOr(value[0u]), CheckedJson::IntOr(value[1u]), CheckedJson::IntOr(value[2u]), CheckedJson::IntOr(value[3u])};
    return true;
}

void readSeat(const DuzADE::Json::Value& v, tagEVENT_COMM_SEAT& seat)
{
    seat.bEnable = 1;
    if (!v["Type"].isNull()) {
        const std::string type = CheckedJson::StringOrBoolText(v["Type"]);
        seat.emSeatType = strcasecmp(type.c_str(), "Main") == 0 ? 1 : strcasecmp(type.c_str(), "Slave") == 0 ? 2 : 0;
    }
    const DuzADE::Json::Value& status = v["Status"];
    if (status.isArray()) {
        memset(seat.szStatus, 0, sizeof seat.szStatus);
        const unsigned n = std::min(status.size(), 16u);
        for (unsigned i = 0; i < n; ++i) {
            const std::string word = CheckedJson::StringOrBoolText(status[i]);
            if (strcasecmp(word.c_str(), "Smoking") == 0) seat.szStatus[0] = 1;
            if (strcasecmp(word.c_str(), "Calling") == 0) seat.szStatus[1] = 1;
        }
    }
    if (!v["SunShade"].isNull()) seat.emSunShadeStatus = exactPosition(g_strSunShadeType, v["SunShade"]);
    if (!v["SafeBelt"].isNull()) seat.emSafeBeltStatus = exactPosition(g_strSafeBeltType, v["SafeBelt"]);
}

void readExhaust(const DuzADE::Json::Value& v, tagEVENT_COMM_INFO& out)
{
    auto thousandths = [&](const char* name) { return static_cast<float>(CheckedJson::UIntOr(v[name]) / 1000.0); };
    auto signedThousandths = [&](const char* name) { return static_cast<float>(CheckedJson::IntOr(v[name]) / 1000.0); };
    out.fCOPercent = thousandths("CO");
    out.fCO2Percent = thousandths("CO2");
    out.fLightObscuration = thousandths("LightObscuration");
    out.fHCRatio = thousandths("HC");
    out.fNORatio = thousandths("NO");
    out.fPressure = thousandths("Pressure");
    out.fWindForce = thousandths("Wind_force");
    out.fRoadGradient = thousandths("Road_gradient");
    out.fTemperature = signedThousandths("Temperature");
    out.fAcceleration = signedThousandths("Acceleration");
    out.nHumidity = CheckedJson::UIntOr(v["Humidity"]);
    out.nWindDirection = CheckedJson::UIntOr(v["Wind_direction"]);
}

// A new zeroed buffer of `size` bytes holding at most size - 1 characters of
// a non-empty path; null (logged) when it cannot be had.
template <size_t N>
char* copyPath(const char (&path)[N], size_t size, const char* failure)
{
    if (!path[0]) return nullptr;
    size = std::min(size, N);
    char* out = new (std::nothrow) char[size]();
    if (!out) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "%s", failure);
        return nullptr;
    }
    memcpy(out, path, strnlen(path, size - 1));
    return out;
}

template <class T>
void freeArray(T*& pointer)
{
    delete[] pointer;
    pointer = nullptr;
}

// Either object form's picture path. The packed records may hold the
// pointer off its alignment: it is read and cleared through copies.
template <class Object>
void freePicturePath(Object& object)
{
    char* path;
    memcpy(&path, &object.stPicInfo.pszFilePath, sizeof path);
    delete[] path;
    path = nullptr;
    memcpy(&object.stPicInfo.pszFilePath, &path, sizeof path);
}

} // namespace

int CReqRealPicture::ParseCommInfo(const DuzADE::Json::Value& info, tagEVENT_COMM_INFO& out)
{
    if (Present(info, "NTPCheckTime")) {
        static const char* const kStates[] = {"", "Disable", "Successful", "Failed"};
        out.emNTPStatus = std::max(0, nametable::find(kStates, CheckedJson::StringOrBoolText(info["NTPCheckTime"]), nametable::Case::Ignore));
    }
    readTextMember(info, "Country", out.szCountry);

    const DuzADE::Json::Value& drivers = info["Drivers"];
    out.nDriversNum = static_cast<int>(drivers.isArray() || drivers.isObject() ? drivers.size() : 0);
    if (out.nDriversNum > 0) {
        out.pstDriversInfo = new (std::nothrow) tagQX_MSG_OBJECT_EX[out.nDriversNum]();
        if (!out.pstDriversInfo) {
            out.nDriversNum = 0;
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "New pstDriversInfo Failed");
            return 0;
        }
        for (int i = 0; i < out.nDriversNum; ++i) ParseStrtoObject(drivers[static_cast<unsigned>(i)], &out.pstDriversInfo[i]);
    }

    const DuzADE::Json::Value& seats = info["Seat"];
    if (seats.isArray()) {
        const unsigned n = std::min(seats.size(), 8u);
        for (unsigned i = 0; i < n; ++i) readSeat(seats[i], out.stCommSeat[i]);
    }

    const DuzADE::Json::Value& inspections = info["AnnualInspection"];
    if (inspections.isArray()) {
        memset(out.stuAnnualInspection, 0, sizeof out.stuAnnualInspection);
        out.nAnnualInspectionNum = static_cast<int>(std::min(inspections.size(), 8u));
        for (int i = 0; i < out.nAnnualInspectionNum; ++i)
            readRect(inspections[static_cast<unsigned>(i)], out.stuAnnualInspection[i]);
    }

    const DuzADE::Json::Value& attachments = info["Attachment"];
    if (attachments.isArray()) {
        out.nAttachmentNum = static_cast<int>(std::min(attachments.size(), 8u));
        for (int i = 0; i < out.nAttachmentNum; ++i) {
            const DuzADE::Json::Value& a = attachments[static_cast<unsigned>(i)];
            if (!a["Type"].isNull()) out.stuAttachment[i].emAttachmentType = exactPosition(g_strAttachmentType, a["Type"]);
            readRect(a["Rect"], out.stuAttachment[i].stuRect);
        }
    }

    if (Present(info, "ExhaustPara")) readExhaust(info["ExhaustPara"], out);

    const DuzADE::Json::Value& originals = info["OriginalPictures"];
    if (originals.isArray() && !originals.empty()) {
        out.nPictureNum = static_cast<int>(std::min(originals.size(), 6u));
        for (int i = 0; i < out.nPictureNum; ++i) {
            const DuzADE::Json::Value& p = originals[static_cast<unsigned>(i)];
            out.stuPicInfos[i] = {CheckedJson::UIntOr(p["Offset"]), CheckedJson::UIntOr(p["Length"])};
        }
    }

    if (Present(info, "RFIDEleTagInfo")) ParseRFIDEleTagInfo(info["RFIDEleTagInfo"], out.stuRFIDEleTagInfo);
    return 1;
}

void CReqRealPicture::ParseRFIDEleTagInfo(const DuzADE::Json::Value& v, tagNET_RFIDELETAG_INFO& out)
{
    const struct {
        const char* name;
        int tagNET_RFIDELETAG_INFO::*field;
    } numbers[] = {{"CardType", &tagNET_RFIDELETAG_INFO::nCardType},
                   {"CardProvince", &tagNET_RFIDELETAG_INFO::emCardPrivince},
                   {"CarType", &tagNET_RFIDELETAG_INFO::emCarType},
                   {"Power", &tagNET_RFIDELETAG_INFO::nPower},
                   {"Displacement", &tagNET_RFIDELETAG_INFO::nDisplacement},
                   {"AntennaID", &tagNET_RFIDELETAG_INFO::nAntennaID},
                   {"PlateType", &tagNET_RFIDELETAG_INFO::emPlateType},
                   {"InspectionFlag", &tagNET_RFIDELETAG_INFO::nInspectionFlag},
                   {"MandatoryRetirement", &tagNET_RFIDELETAG_INFO::nMandatoryRetirement},
                   {"CarColor", &tagNET_RFIDELETAG_INFO::emCarColor},
                   {"ApprovedCapacity", &tagNET_RFIDELETAG_INFO::nApprovedCapacity},
                   {"ApprovedTotalQuality", &tagNET_RFIDELETAG_INFO::nApprovedTotalQuality},
                   {"UseProperty", &tagNET_RFIDELETAG_INFO::emUseProperty}};
    readTextMember(v, "CardID", out.szCardID, 14);
    readTextMember(v, "PlateNumber", out.szPlateNumber, 30);
    readTextMember(v, "ProductionDate", out.szProductionDate, 14);
    readTextMember(v, "InspectionValidity", out.szInspectionValidity, 14);
    for (const auto& n : numbers)
        if (Present(v, n.name)) out.*n.field = CheckedJson::IntOr(v[n.name]);
    if (Present(v, "ThroughTime")) {
        const std::string text = CheckedJson::StringOrBoolText(v["ThroughTime"]);
        char* copy = new (std::nothrow) char[text.size() + 1];
        if (copy) {
            memcpy(copy, text.c_str(), text.size() + 1);
            CRequest::ConvertString2Time(copy, static_cast<int>(text.size()), &out.stuThroughTime);
            delete[] copy;
        }
    }
}

void CReqRealPicture::ParsePathInfo(tagEVENT_COMM_INFO& out, const tagPARAM_EX& paths)
{
    out.pszFilePath = copyPath(paths.szFilePath, 260, "New szFilePath Failed");
    out.pszFTPPath = copyPath(paths.szFTPPath, 256, "New szFTPPath Failed");
    out.pszVideoPath = copyPath(paths.szVideoPath, 256, "New szVideoPath Failed");
}

void CReqRealPicture::ParseClassType(const DuzADE::Json::Value& value, tagEVENT_INTELLI_COMM_INFO& out)
{
    if (value.isNull()) return;
    out.emClassType = exactPosition(g_strEventClassType, value);
}

void CReqRealPicture::ParsePlateInfo(const DuzADE::Json::Value& v, tagNET_PLATE_INFO& out)
{
    auto colour = [&](const char* name, int& field) {
        if (!CheckedJson::Has(v, name)) return;
        field = std::max(0, nametable::find(kPlateColors, CheckedJson::StringOrBoolText(v[name]), nametable::Case::Ignore));
    };
    if (CheckedJson::Has(v, "FrontPlateNumber")) readFixedText(v["FrontPlateNumber"], out.szFrontPlateNumber);
    colour("FrontPlateColor", out.emFrontPlateColor);
    if (CheckedJson::Has(v, "BackPlateNumber")) readFixedText(v["BackPlateNumber"], out.szBackPlateNumber);
    colour("BackPlateColor", out.emBackPlateColor);
}

int CReqRealPicture::ColorToDword(unsigned int& color, const char* text, bool& valid)
{
    static const struct {
        const char* name;
        unsigned int value;
    } kColours[] = {{"Blue", 0x0000FF00},  {"Yellow", 0xFFFF0000}, {"White", 0xFFFFFF00}, {"Black", 0x00000000},
                    {"Red", 0xFF000000},   {"Green", 0x00FF0000},  {"Gray", 0x80808000}};
    valid = false;
    if (!text || !text[0]) return 0;
    for (const auto& c : kColours)
        if (strcmp(text, c.name) == 0) {
            color = c.value;
            valid = true;
        }
    return 1;
}

int CReqRealPicture::ConvertString2Time(const char* text, int len, NET_TIME_EX* out)
{
    return CRequest::ConvertString2Time(text, len, out);
}

int CReqRealPicture::IsSpecialTypeDataNull(unsigned int code)
{
    return code == EVENT_IVS_VIDEO_BLIND || code == EVENT_IVS_SNAP_BY_TIME || code == EVENT_IVS_SNAP_MANUAL ? 1 : 0;
}

void CReqRealPicture::DelCommInfo(tagEVENT_COMM_INFO& info)
{
    freeArray(info.pszFilePath);
    freeArray(info.pszFTPPath);
    freeArray(info.pszVideoPath);
    if (info.pstDriversInfo && info.nDriversNum > 0) {
        for (int i = 0; i < info.nDriversNum; ++i) DelObjectInfo(info.pstDriversInfo[i]);
        freeArray(info.pstDriversInfo);
        info.nDriversNum = 0;
    }
}

void CReqRealPicture::DelObjectInfo(QX_MSG_OBJECT& object)
{
    freePicturePath(object);
}

void CReqRealPicture::DelObjectInfo(tagQX_MSG_OBJECT_EX& object)
{
    freePicturePath(object);
}

void CReqRealPicture::DelCandidateInfo(tagCANDIDATE_INFO* list, int count)
{
    if (!list) return;
    for (int i = 0; i < count; ++i) {
        tagFACERECOGNITION_PERSON_INFO& person = list[i].stPersonInfo;
        const int pictures = std::min<int>(person.wFacePicNum, 48);
        for (int p = 0; p < pictures; ++p) freeArray(person.szFacePicInfo[p].pszFilePath);
        freeArray(person.pszComment);
    }
}

void CReqRealPicture::DelTrafficCarData(tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO& car)
{
    freeArray(car.szDeviceAddress);
    freeArray(car.szMachineAddress);
    freeArray(car.szDetailedAddress);
}

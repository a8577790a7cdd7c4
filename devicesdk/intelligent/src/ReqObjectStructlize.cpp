#include "intelligent/ReqObjectStructlize.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "PushDelivery.h"
#include "Platform/StringFunctions.h"
#include "rpc/DetectedObjects.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"
#include "ReplyResult.h"

using DuzADE::Json::Value;

namespace {

const char* const kSex[] = {"", "Male", "Female"};
const char* const kEmotion[] = {"",        "WearGlasses", "Smile", "Anger",   "Sadness", "Disgust",
                                "Fear",    "Surprise",    "Neutral", "Laugh", "NoGlasses"};
const char* const kDirection[] = {"Unknow", "Head", "Tail"};
const char* const kImageType[] = {"", "GlobalSence", "Small"};
const char* const kPlateType[] = {"Other",         "Normal",   "Yellow",     "DoubleYellow", "Police",
                                  "Armed",         "Military", "DoubleMilitary", "SAR",      "Trainning",
                                  "Personal",      "Agri",     "Embassy",    "Moto",         "Tractor",
                                  "OfficialCar",   "PersonalCar", "WarCar",  "Other",        "Civilaviation",
                                  "Black",         "PureNewEnergyMicroCar", "MixedNewEnergyMicroCar",
                                  "PureNewEnergyLargeCar", "MixedNewEnergyLargeCar"};

template <size_t N>
int indexOf(const Value& value, const char* const (&table)[N])
{
    const std::string text = CheckedJson::TextOr(value);
    for (size_t i = 0; i < N; ++i)
        if (text == table[i]) return static_cast<int>(i);
    return 0;
}

// The text of a value; the empty text for 0 (where the table says so) and
// for values outside the table.
template <size_t N>
const char* textOf(int value, const char* const (&table)[N], bool zeroIsEmpty = true)
{
    if (value < 0 || static_cast<size_t>(value) >= N || (zeroIsEmpty && value == 0)) return "";
    return table[value];
}

Value equalTo(const Value& value)
{
    Value condition(::Json::arrayValue);
    condition.append("==");
    condition.append(value);
    return condition;
}

Value between(int first, int second)
{
    Value condition(::Json::arrayValue);
    condition.append("<>");
    condition.append(first);
    condition.append(second);
    return condition;
}

std::string colorText(const tagQX_COLOR_RGBA& color)
{
    char text[8];
    snprintf(text, sizeof text, "%c%02x%02x%02x", '#', color.nRed & 0xFF, color.nGreen & 0xFF, color.nBlue & 0xFF);
    return text;
}

void packRect(Value& value, const tagNET_RECT& rect)
{
    JsonRect::pack(value, rect);
}

// A JSON array of rectangles, at most `cap` of them, into `rects`.
void readRects(const Value& value, tagNET_RECT* rects, int cap, int& count)
{
    if (!value.isArray()) return;
    count = static_cast<int>(value.size()) < cap ? static_cast<int>(value.size()) : cap;
    for (int i = 0; i < count; ++i) JsonRect::parse(value[i], rects[i]);
}

int beltState(const Value& value)
{
    const int state = CheckedJson::IntOr(value);
    return state >= 0 && state <= 2 ? state : 0;
}

void readPerson(const Value& person, tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO& out)
{
    out.emSex = indexOf(CheckedJson::Member(person, "Sex"), kSex);
    out.byPhoneCall = static_cast<uint8_t>(CheckedJson::IntOr(CheckedJson::Member(person, "Call")));
    out.byHat = static_cast<uint8_t>(CheckedJson::IntOr(CheckedJson::Member(person, "Hat")));
    out.byBag = static_cast<uint8_t>(CheckedJson::IntOr(CheckedJson::Member(person, "Bag")));
    out.byUmbrella = static_cast<uint8_t>(CheckedJson::IntOr(CheckedJson::Member(person, "Umbrella")));
    out.byGlasses = static_cast<uint8_t>(CheckedJson::IntOr(CheckedJson::Member(person, "Glasses")));
    out.emEmotion = indexOf(CheckedJson::Member(person, "Emotion"), kEmotion);
    JsonColor::parse(CheckedJson::Member(person, "UpperBodyColor"), out.stuUpperBodyColor);
    JsonColor::parse(CheckedJson::Member(person, "LowerBodyColor"), out.stuLowerBodyColor);
}

void readVehicle(const Value& vehicle, tagDEV_VEHICLE_RESULT_FEATURE_INFO& out)
{
    readFixedText(CheckedJson::Member(vehicle, "PlateNumber"), out.szPlateNumber);
    readFixedText(CheckedJson::Member(vehicle, "VehicleLogo"), out.szVehicleLogo);
    JsonColor::parse(CheckedJson::Member(vehicle, "VehicleColor"), out.stuVehicleColor);
    JsonColor::parse(CheckedJson::Member(vehicle, "PlateColor"), out.stuPlateColor);
    out.nVehicleSubBrand = static_cast<uint16_t>(CheckedJson::IntOr(CheckedJson::Member(vehicle, "VehicleSubBrand")));
    out.nVehicleYearModel = static_cast<uint16_t>(CheckedJson::IntOr(CheckedJson::Member(vehicle, "VehicleYearModel")));
    int plate = 0;
    if (CheckedJson::Has(vehicle, "PlateCategory")) GetJsonPlateType(vehicle["PlateCategory"], plate);
    out.emPlateType = plate;
    out.emDirection = indexOf(CheckedJson::Member(vehicle, "VehicleDirection"), kDirection);
    out.emMasterBelt = beltState(CheckedJson::Member(vehicle, "MasterBelt"));
    out.emSlaveBelt = beltState(CheckedJson::Member(vehicle, "SlaveBelt"));
    JsonRect::parse(CheckedJson::Member(vehicle, "MasterSunShield"), out.stuMasterSunShield);
    JsonRect::parse(CheckedJson::Member(vehicle, "SlaveSunShield"), out.stuSlaveSunShield);
    readRects(CheckedJson::Member(vehicle, "VehicleWindow"), out.stuVehicleWindow, 4, out.nVehicleWindowNum);
    readRects(CheckedJson::Member(vehicle, "Drop"), out.stuDrop, 4, out.nDropNum);
    readRects(CheckedJson::Member(vehicle, "PaperBox"), out.stuPaperBox, 4, out.nPaperBoxNum);
    readRects(CheckedJson::Member(vehicle, "Tag"), out.stuTag, 8, out.nTagNum);
}

template <class Object>
void readSummary(const Value& object, Object& out)
{
    const Value& summary = CheckedJson::Member(object, "Summary");
    if (CheckedJson::Has(summary, "person")) readPerson(summary["person"], out.stuPersonInfo);
    if (CheckedJson::Has(summary, "vehicle")) readVehicle(summary["vehicle"], out.stuVehicleInfo);
}

void packPerson(Value& person, const tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO& in)
{
    person["Sex"] = textOf(in.emSex, kSex);
    person["Call"] = in.byPhoneCall;
    person["Hat"] = in.byHat;
    person["Bag"] = in.byBag;
    person["Umbrella"] = in.byUmbrella;
    person["Glasses"] = in.byGlasses;
    person["Emotion"] = equalTo(textOf(in.emEmotion, kEmotion));
    person["UpperBodyColor"] = equalTo(colorText(in.stuUpperBodyColor));
    person["LowerBodyColor"] = equalTo(colorText(in.stuLowerBodyColor));
}

template <size_t N>
std::string fixedText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

void packVehicle(Value& vehicle, const tagDEV_VEHICLE_CONDITION_FEATURE_INFO& in)
{
    vehicle["PlateNumber"] = equalTo(fixedText(in.szPlateNumber));
    vehicle["VehicleLogo"] = equalTo(fixedText(in.szVehicleLogo));
    vehicle["PlateCategory"] = equalTo(textOf(in.emPlateType, kPlateType));
    vehicle["PlateColor"] = equalTo(colorText(in.stuPlateColor));
    vehicle["VehicleColor"] = equalTo(colorText(in.stuVehicleColor));
    vehicle["VehicleSubBrand"] = equalTo(in.nVehicleSubBrand);
    vehicle["VehicleYearModel"] = equalTo(in.nVehicleYearModel);
    vehicle["FindShield"] = in.bySunShieldMode;
    if (in.bySunShieldMode == 1) vehicle["SunShield"] = between(in.nSunShieldRange[0], in.nSunShieldRange[1]);
    if (in.bySunShieldMode == 2) {
        vehicle["MasterShield"] = in.nMasterSunShield;
        vehicle["SlaveShield"] = in.nSlaveSunShield;
    }
    if (in.bDropSearch) vehicle["Drop"] = between(in.nDropRange[0], in.nDropRange[1]);
    if (in.bPaperBoxSearch) vehicle["PaperBox"] = between(in.nPaperBoxRange[0], in.nPaperBoxRange[1]);
    if (in.bTagSearch) vehicle["Tag"] = between(in.nTagRange[0], in.nTagRange[1]);
    vehicle["MasterBelt"] = in.emMasterBelt;
    vehicle["SlaveBelt"] = in.emSlaveBelt;
    vehicle["VehicleDirection"] = textOf(in.emDirection, kDirection);
}

template <class T>
void zeroSized(T& record)
{
    memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
}

} // namespace

CReqObjectStructlizeDetectPic::CReqObjectStructlizeDetectPic() : IREQ("ObjectStructlize.detectPic")
{
    zeroSized(m_stuIn);
    zeroSized(m_stuOut);
}

void CReqObjectStructlizeDetectPic::SetRequestInfo(const tagReqPublicParam& header,
                                                   const tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC& in)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
}

bool CReqObjectStructlizeDetectPic::OnSerialize(Value& root)
{
    root["params"]["imageinfo"]["Width"] = m_stuIn.nWidth;
    root["params"]["imageinfo"]["Height"] = m_stuIn.nHeight;
    return true;
}

bool CReqObjectStructlizeDetectPic::OnDeserialize(const Value& root)
{
    if (!ResultTrue(root) || !CheckedJson::Has(root, "params")) return false;
    const Value& objects = CheckedJson::Member(root["params"], "objectinfo");
    if (!objects.isArray()) return true;
    const int count = objects.size() < 16 ? static_cast<int>(objects.size()) : 16;
    m_stuOut.nObjectNum = count;
    for (int i = 0; i < count; ++i) {
        const Value& object = objects[i];
        tagNET_OBJECT_DETECTED_INFO& out = m_stuOut.stuObjects[i];
        GetJsonPoint(CheckedJson::Member(object, "Point"), out.stuPoint);
        out.nHeight = CheckedJson::UIntOr(CheckedJson::Member(object, "Height"));
        out.nWidth = CheckedJson::UIntOr(CheckedJson::Member(object, "Width"));
        readFixedText(CheckedJson::Member(object, "Category"), out.szCategory);
        readFixedText(CheckedJson::Member(object, "ObjectType"), out.szObjectType);
        readSummary(object, out);
    }
    return true;
}

CReqObjectStructlizeAttachStartDBFind::CReqObjectStructlizeAttachStartDBFind() : IREQ("ObjectStructlize.startDBFind")
{
    zeroSized(m_stuIn);
    zeroSized(m_stuOut);
}

void CReqObjectStructlizeAttachStartDBFind::SetRequestInfo(const tagReqPublicParam& header,
                                                           const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE& in)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
}

bool CReqObjectStructlizeAttachStartDBFind::OnSerialize(Value& root)
{
    Value& params = root["params"];
    const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE& in = m_stuIn;
    if (in.nChannelNum > 0) {
        Value& channels = params["Channel"];
        for (int i = 0; i < in.nChannelNum && i < 16; ++i) channels.append(in.nChannelID[i]);
    }
    if (in.bTimeEnable) {
        JsonTime::pack(params["StartTime"], in.stuStartTime);
        JsonTime::pack(params["EndTime"], in.stuEndTime);
    }
    Value& condition = params["condition"];
    condition["ObjectType"] = fixedText(in.szObjectType);
    if (in.szCategory[0]) condition["Category"] = fixedText(in.szCategory);
    condition["Similarity"] = in.nSimilarity;
    if (in.nFeatureRectNum > 0) {
        Value& rects = condition["ObjectFeatureRects"];
        for (int i = 0; i < in.nFeatureRectNum && i < 4; ++i) packRect(rects[i], in.stuFeatureRect[i]);
    }
    packPerson(condition["Summary"]["person"], in.stuPersonCondition);
    packVehicle(condition["Summary"]["vehicle"], in.stuVehicleCondition);
    Value& image = condition["ObjectImage"];
    image["ImageType"] = textOf(in.stuImageInfo.emImageType, kImageType);
    image["Offset"] = in.stuImageInfo.nOffset;
    image["Length"] = in.stuImageInfo.nLength;
    image["Width"] = in.stuImageInfo.nWidth;
    image["Height"] = in.stuImageInfo.nHeight;
    if (in.stuImageInfo.bObjectRect) packRect(image["ObjectRect"], in.stuImageInfo.stuObjectRect);
    return true;
}

bool CReqObjectStructlizeAttachStartDBFind::OnDeserialize(const Value& root)
{
    const Value& params = CheckedJson::Member(root, "params");
    if (CheckedJson::Has(params, "token")) m_stuOut.nToken = CheckedJson::UIntOr(params["token"]);
    if (CheckedJson::Has(params, "totalCount")) m_stuOut.nTotalCount = CheckedJson::IntOr(params["totalCount"]);
    return ResultTrue(root);
}

CReqObjectStructlizeDoDBFind::CReqObjectStructlizeDoDBFind() : IREQ("ObjectStructlize.doDBFind")
{
    zeroSized(m_stuIn);
    zeroSized(m_stuOut);
}

void CReqObjectStructlizeDoDBFind::SetRequestInfo(const tagReqPublicParam& header,
                                                  const tagNET_IN_DOFIND_OBJECTSTRUCTLIZE& in,
                                                  const tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE& out, unsigned int token)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
    m_stuOut = out;
    m_nToken = token;
}

bool CReqObjectStructlizeDoDBFind::OnSerialize(Value& root)
{
    Value& condition = root["params"]["condition"];
    condition["beginNumber"] = m_stuIn.nBeginNumber;
    condition["count"] = m_stuIn.nCount;
    condition["token"] = m_nToken;
    condition["NeedData"] = m_stuIn.nNeedData >= 1 && m_stuIn.nNeedData <= 3 ? m_stuIn.nNeedData : 0;
    return true;
}

bool CReqObjectStructlizeDoDBFind::OnDeserialize(const Value& root)
{
    if (!ResultTrue(root) || !CheckedJson::Has(root, "params") || !CheckedJson::Has(root["params"], "results")) return false;
    const Value& results = root["params"]["results"];
    m_stuOut.nFound = CheckedJson::IntOr(CheckedJson::Member(results, "found"));
    const Value& objects = CheckedJson::Member(results, "objectinfo");
    if (!objects.isArray()) return true;
    const int count = objects.size() < 16 ? static_cast<int>(objects.size()) : 16;
    m_stuOut.nObjectNum = count;
    for (int i = 0; i < count; ++i) {
        const Value& object = objects[i];
        tagNET_DODBFIND_OBJECT_DETECTED_INFO& out = m_stuOut.stuObjects[i];
        out.nChannel = CheckedJson::UIntOr(CheckedJson::Member(object, "Channel"));
        readFixedText(CheckedJson::Member(object, "Category"), out.szCategory);
        readFixedText(CheckedJson::Member(object, "ObjectType"), out.szObjectType);
        const Value& images = CheckedJson::Member(object, "Image");
        if (images.isArray()) {
            out.nImageNum = images.size() < 4 ? static_cast<int>(images.size()) : 4;
            for (int j = 0; j < out.nImageNum; ++j) {
                const Value& image = images[j];
                tagDEV_IMAGE_RESULT_FEATURE_INFO& picture = out.stuImage[j];
                picture.nSimilarity = CheckedJson::UIntOr(CheckedJson::Member(image, "Similarity"));
                picture.nObjectOffset = CheckedJson::UIntOr(CheckedJson::Member(image, "ObjectOffset"));
                picture.nObjectLength = CheckedJson::UIntOr(CheckedJson::Member(image, "ObjectLength"));
                picture.nSceneOffset = CheckedJson::UIntOr(CheckedJson::Member(image, "SceneOffset"));
                picture.nSceneLength = CheckedJson::UIntOr(CheckedJson::Member(image, "SceneLength"));
                JsonTime::parse(CheckedJson::Member(image, "Time"), picture.stuTime);
                readFixedText(CheckedJson::Member(image, "ObjectFilePath"), picture.szObjectFilePath);
                readFixedText(CheckedJson::Member(image, "SceneFilePath"), picture.szSceneFilePath);
                JsonRect::parse(CheckedJson::Member(image, "ObjectRect"), picture.stuObjectRect);
            }
        }
        readSummary(object, out);
    }
    return true;
}

void CReqObjectStructlizeStopDBFind::SetRequestInfo(const tagReqPublicParam& header, unsigned int token)
{
    IREQ::SetRequestInfo(header);
    m_nToken = token;
}

bool CReqObjectStructlizeStopDBFind::OnSerialize(Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqObjectStructlizeStopDBFind::OnDeserialize(const Value& root)
{
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}

CReqObjectStructlizeAttachFindState::CReqObjectStructlizeAttachFindState() : IREQ("ObjectStructlize.attachFindState")
{
    zeroSized(m_stuIn);
}

void CReqObjectStructlizeAttachFindState::SetRequestInfo(const tagReqPublicParam& header,
                                                         const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE& in,
                                                         const long& loginID, const long& attachHandle)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
    m_lLoginID = loginID;
    m_lAttachHandle = attachHandle;
}

bool CReqObjectStructlizeAttachFindState::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["proc"] = static_cast<unsigned int>(m_nSession);
    if (m_stuIn.nTokenNum <= 0) {
        params["tokens"] = Value();
        return true;
    }
    Value& tokens = params["tokens"];
    for (int i = 0; i < m_stuIn.nTokenNum && i < 8; ++i) tokens.append(m_stuIn.nTokens[i]);
    return true;
}

int CReqObjectStructlizeAttachFindState::Deserialize(const char* text, int len)
{
    m_nRespondType = 0;
    const int code = IREQ::Deserialize(text, len);
    if (m_nRespondType == 1) m_nLastError = code;
    return code;
}

bool CReqObjectStructlizeAttachFindState::OnDeserialize(const Value& root)
{
    const std::string method = CheckedJson::StringOrBoolText(CheckedJson::Member(root, "method"));
    if (method.empty()) {
        m_nRespondType = 1;
        return jsonread::truthy(CheckedJson::Member(root, "result"));
    }
    // Only the reply may wake the waiting attach.
    m_nRespondType = 0;
    if (method != "client.notifyStructlizeFindState") return true;
    if (!CheckedJson::Has(root, "params") || !m_stuIn.cbFindState) return false;
    m_nRespondType = 2;
    const Value& states = CheckedJson::Member(root["params"], "state");
    const int count = states.isArray() ? static_cast<int>(states.size()) : 0;
    if (count <= 0) return true;
    std::unique_ptr<tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO[]> entries(
        new (std::nothrow) tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO[static_cast<size_t>(count)]());
    if (!entries) return false;
    for (int i = 0; i < count; ++i) {
        const Value& state = states[i];
        entries[i].dwSize = sizeof entries[i];
        entries[i].nToken = CheckedJson::IntOr(CheckedJson::Member(state, "Token"));
        entries[i].nProgress = CheckedJson::IntOr(CheckedJson::Member(state, "Progress"));
        entries[i].nCurrentCount = CheckedJson::IntOr(CheckedJson::Member(state, "CurrentCount"));
    }
    PushDelivery delivering(this);
    m_stuIn.cbFindState(m_lLoginID, m_lAttachHandle, entries.get(), count, m_stuIn.dwUser);
    return true;
}

// The shared readers of device JSON: the first byte picks a group, the rest
// is the device's text. 0 time texts, schedules, shapes and small tables; 1 detected
// objects, traffic vehicles and flow records; 2 persons, candidates,
// positions and sources; 3 typed replies of the control and find tables and
// of the small configurations; 4 name lists (methods, members, targets).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/AuthorityClassify.h"
#include "rpc/CabinLedSerializers.h"
#include "rpc/DetectedObjects.h"
#include "rpc/DeviceIdentitySerializers.h"
#include "rpc/DoorIntercomSerializers.h"
#include "rpc/ExtConfigInstances.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonValueTables.h"
#include "rpc/LinkWorkGroupReaders.h"
#include "rpc/ListRequests.h"
#include "rpc/MediaCapsReaders.h"
#include "rpc/NetworkServiceSerializers.h"
#include "rpc/OsdWidgetSerializers.h"
#include "rpc/PersonReaders.h"
#include "rpc/PoliceTerminalSerializers.h"
#include "rpc/PtzConfigSerializers.h"
#include "rpc/PositionSerializers.h"
#include "rpc/ReqResInstances.h"
#include "rpc/Request.h"
#include "rpc/SmallConfigSerializers.h"
#include "rpc/TrafficRadarSerializers.h"
#include "rpc/VideoAnalysisSerializers.h"
#include "rpc/VideoChannelConfigSerializers.h"
#include "rpc/VideoStatSummary.h"

namespace {

template <class T>
std::unique_ptr<T> zeroed()
{
    auto p = std::make_unique<T>();
    memset(static_cast<void*>(p.get()), 0, sizeof(T));
    return p;
}

void readTimesAndTables(const DuzADE::Json::Value& v)
{
    NET_TIME_EX ex{};
    GetJsonTime(v["time"], ex);
    tagCFG_TIME clock{};
    GetJsonTime(v["clock"], clock);
    NET_TIME t{};
    GetJsonTimeB(v["timeB"], t);
    GetJsonDate(v["date"], t);
    auto schedule = zeroed<tagCFG_TIME_SCHEDULE>();
    GetJsonTimeSchedule(v["schedule"], *schedule);
    tagCFG_TIME_SECTION group[6] = {};
    GetJsonTimeGroup(v["group"], group, 6);
    QX_RECT rect{};
    GetJsonRect(v["rect"], rect);
    QX_POINT point{};
    GetJsonPoint(v["point"], point);
    unsigned int colour = 0;
    GetJsonColor(v["colour"], colour);
    tagRANGE range;
    deserialize_range(v["range"], range);
    Json_dimension(4)(v["table"]);
    int codes[8];
    int found = 0;
    GetJsonLogType(v["logs"], codes, 8, found);
    QX_COMM_PROP prop{};
    ParseCommAttr(v["comm"], prop);
    char text[32];
    parseUtf8JasonToAssic(v["text"], text, sizeof text);
    unsigned char byte = 0;
    ParseSeatBelt(v["belt"], byte);
    int db = 0;
    ParseFaceDBType(v["db"], db);
    CRequest::NetTimeEx2Str(t);
    tagCFG_POLYLINE polygon[20];
    int points = 0;
    const DuzADE::Json::Value& polygonValue = v["polygon"];
    ParsePolygonPoints(polygonValue, polygonValue.isArray() ? std::min<int>(polygonValue.size(), 20) : 0, polygon, &points);
    AV_CFG_Color cfgColour{};
    JsonColor::parse(v["cfgColour"], cfgColour);
    tagCFG_TIME_SECTION section{};
    TimeSection::parse(v["section"], section);
}

void readObjects(DuzADE::Json::Value& v)
{
    auto object = zeroed<QX_MSG_OBJECT>();
    ParseStrtoObject(v, object.get());
    delete[] object->stPicInfo.pszFilePath;
    auto ex2 = zeroed<tagQX_MSG_OBJECT_EX2>();
    ParseStrtoObject(v, ex2.get());
    delete[] ex2->stPicInfo.pszFilePath;
    auto car = zeroed<tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO>();
    ParseStrtoTrafficCar(v, car.get());
    delete[] car->szDeviceAddress;
    delete[] car->szMachineAddress;
    delete[] car->szDetailedAddress;
    auto flow = zeroed<tagNET_TRAFFICFLOWSTATINFO>();
    ParseTrafficStatInfoEx(v, flow.get());
    tagNET_BULLET_HOLES_INFO hole;
    ParseBulletHolesInfo(v, &hole);
    int type = 0;
    GetJsonVehicleType(v["type"], type);
    GetJsonPlateType(v["plate"], type);
}

void readPersons(const DuzADE::Json::Value& v)
{
    auto candidate = zeroed<tagCANDIDATE_INFO>();
    ParseCandidate(v, *candidate);
    tagFACERECOGNITION_PERSON_INFO& person = candidate->stPersonInfo;
    for (int i = 0; i < person.wFacePicNum && i < 48; ++i) delete[] person.szFacePicInfo[i].pszFilePath;
    DuzADE::Json::Value packed;
    PacketPersonInfo(packed, person);
    delete[] person.pszComment;
    _NET_GPS_STATUS_INFO gps;
    memset(&gps, 0, sizeof gps);
    ParseGPSStatusInfo(v, &gps);
    tagDEV_SRC_INFO source{};
    ParseSrcInfo(v, &source);
    tagEM_VEHICLE_DATA_TYPE data;
    ParseVehicleDataType(v, data);
    // A read address is written back, so its text must end inside the field.
    auto position = zeroed<tagNET_OUT_GET_DEVICE_POSITION>();
    deserialize(v, *position);
    auto setPosition = zeroed<tagNET_IN_SET_DEVICE_POSITION>();
    memcpy(setPosition->szAddress, position->szAddress, sizeof setPosition->szAddress);
    DuzADE::Json::Value written;
    serialize(*setPosition, written);
    auto status = zeroed<tagNET_OUT_DEV_GPS_INFO>();
    deserialize(v, *status);
}

template <class T>
void entry(const DuzADE::Json::Value& v)
{
    auto out = zeroed<T>();
    deserialize(v, *out);
}

// The configuration entries the framework's serializers read, sized and
// capacity-bearing records set up as a caller would.
void readConfigEntries(const DuzADE::Json::Value& v)
{
    entry<tagCFG_DOOR_BELLSOUND_INFO>(v);
    entry<tagCFG_VTO_CALL_INFO_EXTEND>(v);
    entry<tagCFG_PTZ_POWERUP_INFO>(v);
    entry<tagCFG_TRAFFIC_SNAP_MOSAIC_INFO>(v);
    entry<tagCFG_SCENE_SNAPSHOT_RULE_INFO>(v);
    entry<tagCFG_VIDEOIN_DAYNIGHT_INFO>(v);
    entry<tagCFG_OSD_SYSABNORMAL_INFO>(v);
    entry<tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO>(v);
    entry<tagCFG_VIDEO_WIDGET2_INFO>(v);
    entry<tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO>(v);
    entry<tagCFG_VELKOR_RADAR>(v);
    entry<tagCFG_PARK_SPACE_OUT_LIGHT_INFO>(v);
    entry<tagCFG_POLICEID_MAP_INFO>(v);
    entry<tagCFG_HTTPS_INFO>(v);
    entry<tagCFG_DEVICE_INFO>(v);
    entry<tagCFG_DEVICE_CLASS_INFO>(v);
    entry<tagCFG_CABINLED_TIME_SCHEDULE>(v);
    auto masks = zeroed<tagCFG_PRIVACY_MASKING_INFO>();
    masks->stuMasking[0].stuColor.nStructSize = 20;
    deserialize(v, *masks);
    auto abnormal = zeroed<tagCFG_OSD_SYSABNORMAL_INFO>();
    abnormal->stuBackColor.nStructSize = abnormal->stuFrontColor.nStructSize = abnormal->stuRect.nStructSize = 20;
    deserialize(v, *abnormal);
    tagCFG_ADJUST_LIGHT_COLOR light;
    VideoAnalyse::deserialize(v, light);
    int numbers[2][3];
    tagCFG_FREECOMBINATION_WINDOW windows[2] = {{3, 0, numbers[0]}, {3, 0, nullptr}};
    tagCFG_FREECOMBINATION_SPLIT splits[2] = {{0, 2, 0, windows}, {0, 2, 0, nullptr}};
    tagCFG_FREECOMBINATION_INFO combination{2, 0, splits};
    deserialize(v, combination);
}

template <class Out>
void typedReply(const std::string& text)
{
    CReqRes<reqres_default<false>, Out> request("x.y");
    request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

void readTypedReplies(const std::string& text)
{
    typedReply<tagNET_OUT_RADIOMETRY_FETCH>(text);
    typedReply<tagNET_OUT_AUDIO_REC_MNG_NAME>(text);
    typedReply<tagNET_OUT_POS_ADD>(text);
    typedReply<tagNET_OUT_POS_REMOVE_MULTI>(text);
    typedReply<tagNET_OUT_WIDE_VIEW_IMAGE>(text);
    typedReply<tagNET_OUT_WIDE_VIEW_WV>(text);
    typedReply<tagNET_OUT_WIDE_VIEW_PTZ>(text);
    typedReply<tagNET_OUT_AUDIO_ENCODE_CAPS>(text);
    typedReply<tagNET_IN_AUDIO_OUT_CAPS>(text);
    typedReply<tagNET_OUT_TRAFFICRADAR_VERSION>(text);
    typedReply<tagNET_OUT_IVS_REMOTE_DEV_INFO>(text);
    typedReply<tagNET_OUT_EXTERNALSENSOR_CAPS>(text);
    typedReply<tagNET_OUT_POS_GETCAPS>(text);
    typedReply<tagNET_OUT_USER_MNG_GETCAPS>(text);
    typedReply<tagNET_OUT_GET_LINKCHANNELS>(text);
    typedReply<tagNET_OUT_GET_ALLLINKCHANNELS>(text);
    typedReply<tagNET_OUT_GET_VIDEOOUTPUTCHANNELS>(text);
    typedReply<tagNET_OUT_WORKGROUP_NAMES>(text);
    typedReply<tagNET_OUT_WORKGROUP_INFO>(text);
    typedReply<tagNET_OUT_GET_VIDEOCHANNELSINFO>(text);
    typedReply<tagNET_OUT_WLAN_ACCESSPOINT>(text);
    typedReply<tagNET_OUT_MEDIAMANAGER_GETCAPS>(text);
    typedReply<tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS>(text);
    typedReply<tagNET_OUT_SMART_ENCODE_CAPS>(text);
    typedReply<tagNET_OUT_VIDEOIN_CAPS>(text);
    typedReply<tagNET_OUT_VIDEO_ENCODE_CAPS>(text);
    typedReply<VideoStatSumResponse>(text);
    typedReply<tagNET_VIDEOSTAT_SUMMARY>(text);
    typedReply<tagNET_OUT_POSEXCHANGE_STARTFIND>(text);
    typedReply<tagNET_OUT_POSEXCHANGE_DOFIND>(text);
    typedReply<tagNET_OUT_SIM_CARD_FLUX_INFO>(text);
    typedReply<tagNET_OUT_GET_AUTHORITY_INFO_LIST>(text);
    typedReply<tagNET_OUT_FACEBOARD_CAPS>(text);
    DuzADE::Json::Value v;
    if (!DuzADE::Json::ReadText(text.data(), text.size(), v)) return;
    tagCFG_NET_AUTO_ADAPT_ENCODE adapt;
    deserialize(v, adapt);
    tagCFG_CALLFORWARD_INFO forward;
    deserialize(v, forward);
    tagCFG_ALARMLAMP_INFO lamp;
    deserialize(v, lamp);
    tagCFG_RADAR_SPEED_MEASURE_INFO radar;
    deserialize(v, radar);
    tagCFG_SENSORMODE_INFO sensor;
    deserialize(v, sensor);
    readConfigEntries(v);
}

void readLists(const std::string& text)
{
    CReqSystemListMethod methods("x.listMethod");
    methods.Deserialize(text.c_str(), static_cast<int>(text.size()));
    CReqConfigGetMemberNames members;
    members.Deserialize(text.c_str(), static_cast<int>(text.size()));
    CReqSystemSupportTargetListMethod targets;
    targets.Deserialize(text.c_str(), static_cast<int>(text.size()));
    CReqSystemListService services;
    services.Deserialize(text.c_str(), static_cast<int>(text.size()));
    CReqSystemInstance instance;
    instance.Deserialize(text.c_str(), static_cast<int>(text.size()));
    CReqSystemDestroy destroy;
    destroy.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int group = data[0] % 5;
    if (group == 3) {
        readTypedReplies(text);
        return 0;
    }
    if (group == 4) {
        readLists(text);
        return 0;
    }
    DuzADE::Json::Value v;
    if (!DuzADE::Json::ReadText(text.data(), text.size(), v)) return 0;
    if (group == 0) readTimesAndTables(v);
    if (group == 1) readObjects(v);
    if (group == 2) readPersons(v);
    return 0;
}

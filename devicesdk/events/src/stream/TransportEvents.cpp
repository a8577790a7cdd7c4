// Decoders of the vehicle, GPS and transport events.
#include <cstdio>

#include "EventBlocks.h"
#include "events/ReqListenEvent.h"
#include "events/TransportEvents.h"

namespace eventstream {
namespace {

using nametable::Case;

// "%d-%d-%d %d:%d:%d": the fields the text supplies, the rest left 0.
void clockText(const JValue& data, const char* name, NET_TIME_EX& time)
{
    if (!Present(data, name)) return;
    int f[6] = {};
    sscanf(word(data, name).c_str(), "%d-%d-%d %d:%d:%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
    uint32_t* fields[] = {&time.dwYear, &time.dwMonth, &time.dwDay, &time.dwHour, &time.dwMinute, &time.dwSecond};
    for (int i = 0; i < 6; ++i) *fields[i] = static_cast<uint32_t>(f[i]);
}

// Exact words to values; `miss` for another text, 0 when absent.
template <size_t N>
int exactValue(const JValue& value, const WordValue (&rows)[N], int miss)
{
    if (value.isNull()) return 0;
    return eventstream::wordValue(value, rows, Case::Exact, miss);
}
// Case-insensitive words to values; 0 for anything else.
template <size_t N>
int anyCaseValue(const JValue& value, const WordValue (&rows)[N])
{
    return eventstream::wordValue(value, rows, Case::Ignore);
}
// The OR of the values of a text or of every text of an array.
template <size_t N>
unsigned int bits(const JValue& value, const WordValue (&rows)[N])
{
    if (value.isString()) return static_cast<unsigned int>(anyCaseValue(value, rows));
    unsigned int mask = 0;
    if (value.isArray())
        for (unsigned i = 0; i < value.size(); ++i) mask |= static_cast<unsigned int>(anyCaseValue(value[i], rows));
    return mask;
}

const WordValue kBusAlarmTypes[] = {
    {"LimitSpeed", 1}, {"DriveAllow", 2}, {"ForbidDrive", 4}, {"LoadGoods", 8}, {"UploadGoods", 16}};
const WordValue kBusAlarmDetails[] = {{"DriveIn", 1}, {"DriveOut", 2}, {"Overspeed", 4}, {"SpeedClear", 8}};
const WordValue kOnline[] = {{"OffLine", 0}, {"OnLine", 1}};

bool coilFault(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<__ALARM_WINGDING_INFO>(e, out);
    if (!r) return false;
    CReqListenEvent::ParseWindingInfo(e.data, r);
    r->stuTime = e.date;
    r->nState = e.action == 1 ? 1 : 0;
    r->nChannelID = e.channel;
    return true;
}

template <class Record>
void weights(const JValue& data, Record& r)
{
    r.nGoodsWeight = u32(data, "GoodsWeight");
    r.nSelfWeight = u32(data, "SelfWeight");
    r.nTotalWeight = u32(data, "TotalWeight");
    r.nStandardWeight = u32(data, "StandardWeight");
    r.nWeightScale = u32(data, "WeightScale");
}

bool vbsmInfo(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_VBSM_INFO>(e, out);
    if (!r) return false;
    weights(e.data, *r);
    text(e.data, "CardNO", r->szCardNo);
    return true;
}

bool vbsmAlarm(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kTypes[] = {{"High", 0}, {"Low", 1}, {"Weight", 2}};
    auto* r = sizedRecord<tagALARM_VBSM_ALARM_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->emAlarmType = exactValue(CheckedJson::Member(e.data, "AlarmType"), kTypes, 0);
    weights(e.data, *r);
    r->nMaxGoodsWeight = u32(e.data, "MaxGoodsWeight");
    r->nMinGoodsWeight = u32(e.data, "MinGoodsWeight");
    r->nAlarmWeight = u32(e.data, "AlarmWeight");
    r->nWeightChange = i32(e.data, "WeightChange");
    r->nCheckTime = i32(e.data, "CheckTime");
    return true;
}

bool gpsStatus(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<_NET_GPS_STATUS_INFO>(e, out);
    if (r) ParseGPSStatusInfo(e.data, r);
    return r != nullptr;
}

bool posture(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_VEHICLE_POSTURE_INFO>(e, out);
    if (!r) return false;
    ParseGPSStatusInfo(CheckedJson::Member(e.data, "GPS"), &r->stuGPS);
    r->bEventAction = static_cast<uint8_t>(e.action);
    return true;
}

bool vehicleConfirm(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_VEHICLE_CONFIRM_INFO>(e, out);
    if (!r) return false;
    ParseGPSStatusInfo(CheckedJson::Member(e.data, "GPS"), &r->stuGPS);
    r->bEventAction = static_cast<uint8_t>(e.action);
    textIfPresent(e.data, "Info", r->szInfo);
    return true;
}

bool largeAngle(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_VEHICLE_LARGE_ANGLE_INFO>(e, out);
    if (!r) return false;
    ParseGPSStatusInfo(CheckedJson::Member(e.data, "GPS"), &r->stuGPS);
    r->bEventAction = static_cast<uint8_t>(e.action);
    r->nChannelID = e.channel;
    return true;
}

bool tyres(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagEVENT_TYRE_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    CReqListenEvent::ParseTyreInfoEventInfo(e.data, r);
    return true;
}

void releaseTyres(void* record)
{
    delete[] static_cast<tagEVENT_TYRE_INFO*>(record)->pstuTyres;
}

bool registerOff(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_REGISTER_OFF_INFO>(e, out);
    if (!r) return false;
    ParseGPSStatusInfo(CheckedJson::Member(e.data, "GPS"), &r->stuGPS);
    r->bEventAction = static_cast<uint8_t>(e.action);
    return true;
}

bool flowRate(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_OIL_FLOW_RATE_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    r->nFlowRate = u32(e.data, "FlowRate");
    return true;
}

bool trafficFlow(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_TRAFFIC_FLOW_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.info.nChannelID;
    memcpy(r->szName, e.info.szName, sizeof r->szName);
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nEventID = e.info.nEventID;
    r->nLaneChannel = e.channel;
    r->bEventAction = static_cast<uint8_t>(e.action);
    const struct {
        const char* name;
        unsigned int tagALARM_TRAFFIC_FLOW_INFO::*field;
    } kCounts[] = {{"Lane", &tagALARM_TRAFFIC_FLOW_INFO::nLane},
                   {"Count", &tagALARM_TRAFFIC_FLOW_INFO::nCount},
                   {"Speed", &tagALARM_TRAFFIC_FLOW_INFO::nSpeed},
                   {"OverPercent", &tagALARM_TRAFFIC_FLOW_INFO::nOverPercent},
                   {"MetersUints", &tagALARM_TRAFFIC_FLOW_INFO::nMetersUints}};
    for (const auto& count : kCounts)
        if (Present(e.data, count.name)) r->*count.field = u32(e.data, count.name);
    return true;
}

bool lightingState(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_LIGHTING_STATE_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    r->UTC = e.info.UTC;
    return true;
}

bool ticketStatistic(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_TICKET_STATISTIC_INFO>(e, out);
    if (!r) return false;
    gpsIfPresent(e.data, r->stuGPS);
    if (Present(e.data, "Time")) JsonTime::parse<NET_TIME>(e.data["Time"], r->stuTime);
    const JValue& count = CheckedJson::Member(e.data, "Count");
    const JValue& price = CheckedJson::Member(e.data, "Price");
    const struct {
        const JValue& object;
        const char* name;
        int tagALARM_TICKET_STATISTIC_INFO::*field;
    } kFields[] = {{count, "Normal", &tagALARM_TICKET_STATISTIC_INFO::nNormalCount},
                   {count, "Discount", &tagALARM_TICKET_STATISTIC_INFO::nDiscountCount},
                   {count, "Subsidy", &tagALARM_TICKET_STATISTIC_INFO::nSubsidyCount},
                   {count, "Driver", &tagALARM_TICKET_STATISTIC_INFO::nDriverCount},
                   {price, "Normal", &tagALARM_TICKET_STATISTIC_INFO::nNormalPrice},
                   {price, "Discount", &tagALARM_TICKET_STATISTIC_INFO::nDiscountPrice},
                   {price, "Subsidy", &tagALARM_TICKET_STATISTIC_INFO::nSubsidyPrice}};
    for (const auto& field : kFields)
        if (Present(field.object, field.name)) r->*field.field = i32(field.object, field.name);
    return true;
}

bool missionConfirm(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_MISSION_CONFIRM_INFO>(e, out);
    if (!r) return false;
    textIfPresent(e.data, "Title", r->szTitle);
    textIfPresent(e.data, "ID", r->szID);
    textIfPresent(e.data, "Comment", r->szComment);
    gpsIfPresent(e.data, r->stuGPS);
    if (CheckedJson::Member(e.data, "Action").isString()) {
        tagNET_MISSION_CONFIRM_TYPE confirm{};
        ParseConfirmAction(e.data["Action"], confirm);
        r->emConfirmType = confirm.emConfirm;
    }
    return true;
}

bool deviceMessage(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_DEVICE_MSG_NOTIFY_INFO>(e, out);
    if (!r) return false;
    textIfPresent(e.data, "Msg", r->szMsg);
    gpsIfPresent(e.data, r->stuGPS);
    return true;
}

bool standingOverTime(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_VEHICLE_STANDING_OVER_TIME_INFO>(e, out);
    if (!r) return false;
    gpsIfPresent(e.data, r->stuGPSStatus);
    clockText(e.data, "Time", r->stuTime);
    if (Present(e.data, "UTC")) {
        r->nUTC = u32(e.data, "UTC");
        r->stuUTCTime = GetNetTimeByUTCTime(static_cast<long>(r->nUTC));
    }
    if (Present(e.data, "EventConfirm")) r->bEventConfirm = jsonread::truthy(e.data["EventConfirm"]) ? 1 : 0;
    return true;
}

bool enclosure(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_ENCLOSURE_ALARM_INFO>(e, out);
    if (!r) return false;
    r->dwAlarmType = static_cast<unsigned int>(CReqListenEvent::ParseBusAlarmType(CheckedJson::Member(e.data, "AlarmType")));
    r->dwAlarmDetail =
        static_cast<unsigned int>(CReqListenEvent::ParseBusAlarmDetail(CheckedJson::Member(e.data, "AlarmDetail")));
    if (Present(e.data, "State")) r->emState = CReqListenEvent::ParseBusState(e.data["State"]);
    const struct {
        const char* name;
        int tagALARM_ENCLOSURE_ALARM_INFO::*field;
    } kNumbers[] = {{"DriverNo", &tagALARM_ENCLOSURE_ALARM_INFO::nDriverNo},
                    {"EnclosureID", &tagALARM_ENCLOSURE_ALARM_INFO::nEnclosureID},
                    {"LimitSpeed", &tagALARM_ENCLOSURE_ALARM_INFO::nLimitSpeed},
                    {"CurrentSpeed", &tagALARM_ENCLOSURE_ALARM_INFO::nCurrentSpeed}};
    for (const auto& number : kNumbers)
        if (Present(e.data, number.name)) r->*number.field = i32(e.data, number.name);
    clockText(e.data, "CurrentTime", r->stuTime);
    gpsIfPresent(e.data, r->stuGPS);
    return true;
}

bool auxiliaryState(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_AUXILIARY_DEV_STATE_INFO>(e, out);
    if (!r) return false;
    const JValue& d = e.data;
    r->emCarDetectorState = Present(d, "CarDetector") ? CReqListenEvent::ParseCarDetectorState(d["CarDetector"]) : 0;
    r->emLEDState = Present(d, "LED") ? CReqListenEvent::ParseAuxiliaryState(d["LED"]) : 0;
    r->emICDetectBoardState = Present(d, "ICDetectBoard") ? CReqListenEvent::ParseAuxiliaryState(d["ICDetectBoard"]) : 0;
    r->emICSenderBoardState = Present(d, "ICSenderBoard") ? CReqListenEvent::ParseAuxiliaryState(d["ICSenderBoard"]) : 0;
    r->emICCardStatus = Present(d, "ICCardStatus") ? CReqListenEvent::ParseICCardStatus(d["ICCardStatus"]) : 0;
    r->emWorkMode = Present(d, "WorkMode") ? CReqListenEvent::ParseAuxiliaryWorkMode(d["WorkMode"]) : 0;
    return true;
}

bool parkingCard(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kTypes[] = {{"Send", 1}, {"Detect", 2}};
    auto* r = sizedRecord<tagALARM_PARKING_CARD_INFO>(e, out);
    if (!r) return false;
    r->emType = exactValue(CheckedJson::Member(e.data, "Type"), kTypes, 0);
    if (Present(e.data, "CardNo")) r->dwCardNo = u32(e.data, "CardNo");
    textIfPresent(e.data, "Plate", r->szPlate);
    return true;
}

const EventDecoderRow kTransportRows[] = {
    {CLIENT_EVENT_COIL_FAULT, &coilFault, false},       {CLIENT_EVENT_VBSM_INFO, &vbsmInfo, false},
    {CLIENT_EVENT_VBSM_ALARM, &vbsmAlarm, false},       {CLIENT_EVENT_GPS, &gpsStatus, true},
    {CLIENT_EVENT_VEHICLE_TURNOVER, &posture, false},         {CLIENT_EVENT_VEHICLE_COLLISION, &posture, false},
    {CLIENT_EVENT_VEHICLE_CONFIRM_INFO, &vehicleConfirm, true},   {CLIENT_EVENT_VEHICLE_LARGE_ANGLE, &largeAngle, true},
    {CLIENT_EVENT_TYRE_INFO_EVENT, &tyres, true, &releaseTyres},
    {CLIENT_EVENT_REGISTER_OFF, &registerOff, false},     {CLIENT_EVENT_OIL4_G_FLOW_RATE, &flowRate, true},
    {CLIENT_EVENT_TRAFFIC_FLOW_INFO, &trafficFlow, false},     {CLIENT_EVENT_YUE_QING_LIGHTING_STATE, &lightingState, false},
    {CLIENT_EVENT_TICKET_STATISTIC, &ticketStatistic, false}, {CLIENT_EVENT_MISSION_CONFIRM, &missionConfirm, false},
    {CLIENT_EVENT_DEVICE_MSG_NOTIFY, &deviceMessage, false},   {CLIENT_EVENT_VEHICLE_STANDING_OVER_TIME, &standingOverTime, false},
    {CLIENT_EVENT_ENCLOSURE_ALARM, &enclosure, false},       {CLIENT_EVENT_AUXILIARY_DEV_STATE, &auxiliaryState, false},
    {CLIENT_EVENT_PARKING_CARD, &parkingCard, false},
};

} // namespace

const EventDecoderTable kTransportDecoders = tableOf(kTransportRows);

} // namespace eventstream

using eventstream::JValue;

void CReqListenEvent::ParseWindingInfo(const DuzADE::Json::Value& data, __ALARM_WINGDING_INFO* info)
{
    if (!info) return;
    using CheckedJson::Present;
    if (Present(data, "DevID")) {
        const JValue& ids = data["DevID"];
        const unsigned n = ids.isArray() ? ids.size() : 0;
        info->nDevIDCount = static_cast<int>(n < 8 ? n : 8);
        for (int i = 0; i < info->nDevIDCount; ++i) info->nDevIDs[i] = CheckedJson::UIntOr(ids[static_cast<unsigned>(i)]);
        info->nDeviceID = info->nDevIDCount > 0 ? info->nDevIDs[0] : 0;
    }
    if (Present(data, "Lane")) info->nDriveWayID = eventstream::u32(data, "Lane");
}

int CReqListenEvent::ParseBusAlarmType(const DuzADE::Json::Value& value)
{
    return static_cast<int>(eventstream::bits(value, eventstream::kBusAlarmTypes));
}

int CReqListenEvent::ParseBusAlarmDetail(const DuzADE::Json::Value& value)
{
    return static_cast<int>(eventstream::bits(value, eventstream::kBusAlarmDetails));
}

int CReqListenEvent::ParseBusState(const DuzADE::Json::Value& value)
{
    static const eventstream::WordValue kStates[] = {{"Illegal", 1}, {"Legal", 2}};
    return eventstream::anyCaseValue(value, kStates);
}

int CReqListenEvent::ParseCarDetectorState(const DuzADE::Json::Value& value)
{
    static const eventstream::WordValue kStates[] = {{"OffLine", 0}, {"OnLine", 1}, {"LoopOffLine", 2}};
    return eventstream::exactValue(value, kStates, -1);
}

int CReqListenEvent::ParseAuxiliaryState(const DuzADE::Json::Value& value)
{
    return eventstream::exactValue(value, eventstream::kOnline, -1);
}

int CReqListenEvent::ParseICCardStatus(const DuzADE::Json::Value& value)
{
    static const eventstream::WordValue kStates[] = {{"Normal", 0}, {"NoCard", 1}, {"LowCard", 2}, {"FullCards", 3}};
    return eventstream::exactValue(value, kStates, -1);
}

int CReqListenEvent::ParseAuxiliaryWorkMode(const DuzADE::Json::Value& value)
{
    static const eventstream::WordValue kModes[] = {{"Offline", 1}, {"Online", 2}};
    return eventstream::exactValue(value, kModes, 0);
}

void CReqListenEvent::ParseTyreInfoEventInfo(const DuzADE::Json::Value& data, tagEVENT_TYRE_INFO* info)
{
    using CheckedJson::Present;
    if (!info || !Present(data, "TyreInfo")) return;
    const JValue& list = data["TyreInfo"];
    if (!list.isArray()) return;
    const int count = list.size() < 128 ? static_cast<int>(list.size()) : 128;
    if (count == 0) return;
    auto* tyres = new (std::nothrow) tagNET_TYRE_INFO[count]();
    if (!tyres) {
        SDK_LOG(0, static_cast<int>(0x90000002), "Failed to new memory, size:%d", count);
        return;
    }
    static const eventstream::WordValue kAlarms[] = {
        {"Normal", 1}, {"HighPressure", 2}, {"LowerPressure", 3}, {"HighTemp", 4}, {"HighTempHighPressure", 5},
        {"HighTempLowPressure", 6}, {"None", 0}};
    for (int i = 0; i < count; ++i) {
        const JValue& entry = list[static_cast<unsigned>(i)];
        tagNET_TYRE_INFO& tyre = tyres[i];
        tyre.nSensorIDCount = eventstream::readArray(CheckedJson::Member(entry, "SensorID"), tyre.nSensorIDs, 20);
        if (Present(entry, "TyreNum")) tyre.nTyreNum = eventstream::u32(entry, "TyreNum");
        if (Present(entry, "TyrePlace")) tyre.nTyrePlace = eventstream::u32(entry, "TyrePlace");
        if (Present(entry, "AlarmFlag")) {
            const std::string flag = eventstream::word(entry, "AlarmFlag");
            tyre.emAlarmState = 7;
            for (const auto& row : kAlarms)
                if (strcasecmp(flag.c_str(), row.word) == 0) tyre.emAlarmState = row.value;
        }
        if (Present(entry, "Temp")) tyre.nTemp = eventstream::i32(entry, "Temp");
        if (Present(entry, "TempLimit")) tyre.nTempLimit = eventstream::i32(entry, "TempLimit");
        if (Present(entry, "Pressure")) tyre.fPressure = eventstream::f32(entry, "Pressure");
        if (Present(entry, "UpperLimit")) tyre.fUpperLimit = eventstream::f32(entry, "UpperLimit");
        if (Present(entry, "LowerLimit")) tyre.fLowerLimit = eventstream::f32(entry, "LowerLimit");
        if (Present(entry, "Voltage")) tyre.fVoltage = eventstream::f32(entry, "Voltage");
    }
    info->nTyreCount = count;
    info->pstuTyres = tyres;
}

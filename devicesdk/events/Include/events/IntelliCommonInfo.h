// The building blocks many intelligent-event records embed: a traffic
// event's common information (drivers, paths, seats, exhaust readings), the
// event class, a plate pair, an RFID electronic tag and a picture packet's
// paths, with the word tables several event readers share. The records are
// part of the SDK's function interface: field order and widths are fixed.
#pragma once

#include <cstdint>
#include <cstring>
#include <list>
#include <new>

#include "Platform/qxmutex.h"
#include "events/EventGeneralInfo.h"
#include "manager/Ipdu.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonTime.h"
#include "devicesdk/IntelligentSdk.h"

// The paths of one picture packet.
struct tagPARAM_EX {
    char szFilePath[260];
    int nRepeat;
    char szRecordFile[128];
    char szFTPPath[256];
    char szVideoPath[256];
};

// One decoded intelligent event. Whoever takes the node from the event list
// owns it and its record, and frees them with DelLoadAlarmData and delete.
struct __LOADPICTURE_ALARM_DATA {
    unsigned int dwAlarmType;
    void* pAlarmInfo;
    unsigned int dwAlarmInfoSize;
};

// Picks the record type of ParseBegin.
template <class T>
struct _assistance_t {};

// Bit i of a packet's picture-flag mask: the packet's "Flags" named word i.
extern const char* const g_strPictureFlags[7];

// The request words that let a picture packet or analyser frame be decoded.
const int kRealPictureType = 0xB0001;
const int kRealPictureSubType = 0xB0002;

// Word tables: a word's position is its stored value.
extern const char* const g_strEventClassType[29];
extern const char* const g_strSafeBeltType[4];
extern const char* const g_strSunShadeType[4];
extern const char* const g_strAttachmentType[7];
extern const char* const strSexType[3];
extern const char* const strSexOtherType[3];
extern const char* const strFeatureType[11];

struct tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO;
struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO;
struct tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO;
struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO;
struct tagDEV_TRAFFIC_PARKING_INFO;
struct tagDEV_EVENT_IVS_CLIMB_INFO;
struct tagDEV_EVENT_IVS_LEAVE_INFO;
struct tagDEV_EVENT_ALARM_ANALOGALRM_INFO;
struct tagDEV_EVENT_ALARM_PIC_INFO;
struct tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO;
struct tagDEV_EVENT_ALARM_PTZ_PRESET_INFO;
struct tagDEV_EVENT_ALARM_RFID_INFO;
struct tagNET_CAR_WEIGTH_INFO;
struct tagDEV_EVENT_TRAFFICJUNCTION_INFO;
struct tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO;

// Decodes one intelligent picture packet (or analyser frame) into typed
// event records kept in a locked list for the owner to drain; it never sends
// anything. Its readers and releasers of the common blocks: the static ones
// serve other request classes too (the event stream reads its "CommInfo"
// with ParseCommInfo).
class CReqRealPicture : public IPDU {
public:
    CReqRealPicture();
    // Frees the list's cells only: the owner drains the nodes first.
    ~CReqRealPicture() override;
    CReqRealPicture(const CReqRealPicture&) = delete;
    CReqRealPicture& operator=(const CReqRealPicture&) = delete;

    // Nothing to send: null.
    char* Serialize(int& len) override;
    // One zero-terminated packet text (`len` unused). 0 unless the request
    // words are set and the text is JSON; otherwise 1.
    int Deserialize(const char* text, int len) override;
    // One zero-terminated analyser frame with "Event" or "EventList".
    int ParseIVSFrameAlarmEvent(unsigned char* data, int len);
    // Frees the node's record and everything it owns, by the node's code, and
    // nulls the record; the node stays with the caller.
    void DelLoadAlarmData(__LOADPICTURE_ALARM_DATA* node);

    // At most 128 of `events` into records appended to the list.
    void parseAlarmEvent(const DuzADE::Json::Value& events, QX_EVENT_FILE_INFO fileInfo,
                         QX_RESOLUTION_INFO resolution, unsigned int flags, tagPARAM_EX& paths);
    // Hands the record to the node and appends the node under the list lock.
    int ParseEnd(void* record, __LOADPICTURE_ALARM_DATA* node, int size);
    // A cleared record starting with a copy of `general`; null (the node
    // freed) when it cannot be had.
    template <class T>
    void* ParseBegin(_assistance_t<T>, __LOADPICTURE_ALARM_DATA* node, const EVENT_GENERAL_INFO& general);

    // 1, or 0 when the driver array cannot be had (later members unread).
    static int ParseCommInfo(const DuzADE::Json::Value& info, tagEVENT_COMM_INFO& out);
    static void ParseRFIDEleTagInfo(const DuzADE::Json::Value& value, tagNET_RFIDELETAG_INFO& out);
    static void DelCommInfo(tagEVENT_COMM_INFO& info);
    static void DelObjectInfo(QX_MSG_OBJECT& object);
    static void DelObjectInfo(tagQX_MSG_OBJECT_EX& object);

    // The packet's non-empty paths into new buffers of the common information.
    void ParsePathInfo(tagEVENT_COMM_INFO& out, const tagPARAM_EX& paths);
    // A null value leaves the class; a word outside the table gives 0.
    void ParseClassType(const DuzADE::Json::Value& value, tagEVENT_INTELLI_COMM_INFO& out);
    void ParsePlateInfo(const DuzADE::Json::Value& value, tagNET_PLATE_INFO& out);
    // 1 for every non-empty text; `valid` says whether the colour was known.
    int ColorToDword(unsigned int& color, const char* text, bool& valid);
    // 0, or -1 for no text, length or output.
    int ConvertString2Time(const char* text, int len, NET_TIME_EX* out);
    // The events accepted without "Data".
    int IsSpecialTypeDataNull(unsigned int code);
    void DelCandidateInfo(tagCANDIDATE_INFO* list, int count);
    void DelTrafficCarData(tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO& car);

    // The readers of the events with a record of their own: each fills its
    // record's own members from the event's "Data"; those that do the group
    // step write "GroupID", "CountInGroup" and "IndexInGroup" into the call's
    // working copy first. All answer 1 except where said.
    int ParseTraffic_RunYellowLight(const DuzADE::Json::Value& data, tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO* record,
                                    QX_EVENT_FILE_INFO& fileInfo);
    int ParseTraffic_parkingspaceparking(const DuzADE::Json::Value& data,
                                         tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO* record,
                                         QX_EVENT_FILE_INFO& fileInfo);
    int ParseTraffic_parkingspacenoparking(const DuzADE::Json::Value& data,
                                           tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO* record,
                                           QX_EVENT_FILE_INFO& fileInfo);
    // 0 for no record.
    int ParseTTraffic_ParkingSpaceOverLine(const DuzADE::Json::Value& data,
                                           tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO* record,
                                           QX_EVENT_FILE_INFO& fileInfo);
    int ParseTraffic_Parkinginfo(const DuzADE::Json::Value& parkingInfo, tagDEV_TRAFFIC_PARKING_INFO* out);
    int ParseIvs_Clim(const DuzADE::Json::Value& data, tagDEV_EVENT_IVS_CLIMB_INFO* record,
                      QX_EVENT_FILE_INFO& fileInfo);
    int ParseIvs_Leave(const DuzADE::Json::Value& data, tagDEV_EVENT_IVS_LEAVE_INFO* record,
                       QX_EVENT_FILE_INFO& fileInfo);
    int ParseAnalogAlarm(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_ANALOGALRM_INFO* record);
    int ParsePicInfo(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_PIC_INFO* record);
    int ParseNetPlayCheckInfo(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO* record);
    int ParsePtzRresetData(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_PTZ_PRESET_INFO& record);
    int ParseRFIDInfoData(const DuzADE::Json::Value& data, tagDEV_EVENT_ALARM_RFID_INFO& record);
    int ParseCarWeightData(const DuzADE::Json::Value& carWeightInfo, tagNET_CAR_WEIGTH_INFO& out);
    // Clears the record and starts it with the general information.
    int ParseTraffic_JunctionInfo(const DuzADE::Json::Value& data, tagDEV_EVENT_TRAFFICJUNCTION_INFO* record,
                                  QX_EVENT_FILE_INFO& fileInfo, const EVENT_GENERAL_INFO& general,
                                  const tagPARAM_EX& paths, QX_RESOLUTION_INFO& resolution, unsigned int& flags,
                                  unsigned char& action);
    // Clears the record and starts it with the general information; its group
    // values stay in the record.
    int ParseTraffic_PreSnap(const DuzADE::Json::Value& data, tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO* record,
                             EVENT_GENERAL_INFO* general);

    // Video-abnormality words; a word outside them reads as 0xFF.
    static const char* const s_arVADetectType[8];

    int m_nChannel = -1;
    int m_nResult = -1; // a reply's "result" as 0 or 1
    int m_nTransferMode = -1; // 0 "Realtime", 1 "Offline", 2 "OfflineOver"
    std::list<__LOADPICTURE_ALARM_DATA*> m_lstAlarmData;
    QXMutex m_csAlarmData;
    int m_nPicID[2] = {0, 0};
    int m_bAck = 0;
};

template <class T>
void* CReqRealPicture::ParseBegin(_assistance_t<T>, __LOADPICTURE_ALARM_DATA* node, const EVENT_GENERAL_INFO& general)
{
    static_assert(sizeof(T) >= sizeof(EVENT_GENERAL_INFO), "a record that starts with the general information");
    T* record = new (std::nothrow) T();
    if (!record) {
        delete node;
        return nullptr;
    }
    memcpy(static_cast<void*>(record), &general, sizeof(general));
    return record;
}

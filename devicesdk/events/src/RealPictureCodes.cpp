// Each intelligent event code that builds a record: its record type and what
// the record owns. Building and freeing both follow the row, so a code can
// never be freed as another type or lose a buffer it was given.
#include <iterator>

#include "RealPictureFills.h"
#include "VehicleEventFills.h"
#include "RealPictureLaterFills.h"
#include "devicesdk/SdkCodes.h"

namespace {

using realpicture::FillRecord;

template <class T>
void ownsNothing(CReqRealPicture&, T&)
{
}

template <class T>
void ownsItsMembers(CReqRealPicture& self, T& record)
{
    realpicture::ReleaseOwned(self, record);
}

template <class T>
void buildRecord(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node)
{
    T* record = new (std::nothrow) T();
    if (!record) {
        realpicture::logRecordFailure(sizeof(T));
        delete node;
        return;
    }
    FillRecord(self, event, *record);
    self.ParseEnd(record, node, sizeof(T));
}

// Records that start with a copy of the whole general information.
template <class T>
void buildFromGeneral(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node)
{
    T* record = static_cast<T*>(self.ParseBegin(_assistance_t<T>(), node, event.general));
    if (!record) {
        realpicture::logRecordFailure(sizeof(T));
        return;
    }
    FillRecord(self, event, *record);
    self.ParseEnd(record, node, sizeof(T));
}

template <class T, void (*Owned)(CReqRealPicture&, T&)>
void releaseRecord(CReqRealPicture& self, void* record)
{
    T* typed = static_cast<T*>(record);
    Owned(self, *typed);
    delete typed;
}

template <class T, void (*Owned)(CReqRealPicture&, T&)>
constexpr RealPictureCode rowBuiltBy(unsigned int code,
                                     void (*build)(CReqRealPicture&, RealPictureEvent&, __LOADPICTURE_ALARM_DATA*))
{
    return {code, build, &releaseRecord<T, Owned>};
}

template <class T, void (*Owned)(CReqRealPicture&, T&) = ownsNothing<T>>
constexpr RealPictureCode row(unsigned int code)
{
    return {code, &buildRecord<T>, &releaseRecord<T, Owned>};
}

template <class T, void (*Owned)(CReqRealPicture&, T&) = ownsNothing<T>>
constexpr RealPictureCode rowFromGeneral(unsigned int code)
{
    return {code, &buildFromGeneral<T>, &releaseRecord<T, Owned>};
}

// In ascending code order.
using realpicture::ReleaseObject;
using realpicture::ReleaseObjectAndList;
using realpicture::ReleaseObjectList;
using realpicture::ReleaseTraffic;

constexpr RealPictureCode kCodes[] = {
    // A crossing may come as the extended record under 0x151, which no name
    // reaches directly.
    rowBuiltBy<tagDEV_EVENT_CROSSLINEDETECTION_INFO, ReleaseObject>(EVENT_IVS_CROSSLINEDETECTION, &realpicture::BuildCrossLine),
    rowFromGeneral<tagDEV_EVENT_CROSSREGIONDETECTION_INFO, ReleaseObjectAndList>(EVENT_IVS_CROSSREGIONDETECTION),
    rowFromGeneral<tagDEV_EVENT_PASTEDETECTION_INFO, ReleaseObject>(EVENT_IVS_PASTEDETECTION),
    rowFromGeneral<tagDEV_EVENT_LEFTDETECTION_INFO, ReleaseObject>(EVENT_IVS_LEFTDETECTION),
    rowFromGeneral<tagDEV_EVENT_STAYDETECTION_INFO, ReleaseObject>(EVENT_IVS_STAYDETECTION),
    row<tagDEV_EVENT_WANDERDETECTION_INFO, ReleaseObjectList>(EVENT_IVS_WANDERDETECTION),
    rowFromGeneral<tagDEV_EVENT_PRESERVATION_INFO, ReleaseObject>(EVENT_IVS_PRESERVATION),
    rowFromGeneral<tagDEV_EVENT_MOVEDETECTION_INFO, ReleaseObject>(EVENT_IVS_MOVEDETECTION),
    rowFromGeneral<tagDEV_EVENT_TAILDETECTION_INFO, ReleaseObject>(EVENT_IVS_TAILDETECTION),
    rowFromGeneral<tagDEV_EVENT_RIOTERDETECTION_INFO, ReleaseObjectList>(EVENT_IVS_RIOTERDETECTION),
    rowFromGeneral<tagDEV_EVENT_FIREDETECTION_INFO, ReleaseObject>(EVENT_IVS_FIREDETECTION),
    rowFromGeneral<tagDEV_EVENT_SMOKEDETECTION_INFO, ReleaseObject>(EVENT_IVS_SMOKEDETECTION),
    rowFromGeneral<tagDEV_EVENT_FIGHTDETECTION_INFO, ReleaseObjectList>(EVENT_IVS_FIGHTDETECTION),
    rowFromGeneral<tagDEV_EVENT_FLOWSTAT_INFO>(EVENT_IVS_FLOWSTAT),
    rowFromGeneral<tagDEV_EVENT_NUMBERSTAT_INFO>(EVENT_IVS_NUMBERSTAT),
    row<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(EVENT_IVS_VIDEOABNORMALDETECTION),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_CONTROL_INFO, ReleaseObject>(EVENT_IVS_TRAFFICCONTROL),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO, ReleaseObjectList>(EVENT_IVS_TRAFFICACCIDENT),
    row<tagDEV_EVENT_TRAFFICJUNCTION_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFICJUNCTION),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_GATE_INFO, ownsItsMembers>(EVENT_IVS_TRAFFICGATE),
    row<tagDEV_EVENT_TRAFFICSNAPSHOT_INFO, realpicture::ReleaseCommInfo>(EVENT_IVS_TRAFFIC_SNAPSHOT),
    row<tagDEV_EVENT_FACEDETECTION_INFO, ReleaseObject>(EVENT_IVS_FACEDETECT),
    row<tagDEV_EVENT_TRAFFICJAM_INFO, realpicture::ReleaseCarAndCommInfo>(EVENT_IVS_TRAFFICJAM),
    row<tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_RUNREDLIGHT),
    row<tagDEV_EVENT_TRAFFIC_OVERLINE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_OVERLINE),
    row<tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_RETROGRADE),
    row<tagDEV_EVENT_TRAFFIC_TURNLEFT_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_TURNLEFT),
    row<tagDEV_EVENT_TRAFFIC_TURNRIGHT_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_TURNRIGHT),
    row<tagDEV_EVENT_TRAFFIC_UTURN_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_UTURN),
    row<tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_OVERSPEED),
    row<tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_UNDERSPEED),
    row<tagDEV_EVENT_TRAFFIC_PARKING_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_PARKING),
    row<tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_WRONGROUTE),
    row<tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_CROSSLANE),
    row<tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_OVERYELLOWLINE),
    row<tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_DRIVING_ON_SHOULDER),
    row<tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_YELLOWPLATEINLANE),
    row<tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_PEDESTRAINPRIORITY),
    row<tagDEV_EVENT_ELECTROSPARKDETECTION_INFO, ReleaseObject>(EVENT_IVS_ELECTROSPARKDETECTION),
    row<tagDEV_EVENT_TRAFFIC_NOPASSING_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_NO_PASSING),
    row<tagDEV_EVENT_RUNDETECTION_INFO, ReleaseObject>(EVENT_IVS_ABNORMALRUNDETECTION),
    row<tagDEV_EVENT_RETROGRADEDETECTION_INFO, ReleaseObject>(EVENT_IVS_RETROGRADEDETECTION),
    row<tagDEV_EVENT_INREGIONDETECTION_INFO, ReleaseObjectList>(EVENT_IVS_IN_REGION_DETECTION),
    row<tagDEV_EVENT_TAKENAWAYDETECTION_INFO, ReleaseObject>(EVENT_IVS_TAKENAWAYDETECTION),
    row<tagDEV_EVENT_PARKINGDETECTION_INFO, ReleaseObject>(EVENT_IVS_PARKINGDETECTION),
    row<tagDEV_EVENT_FACERECOGNITION_INFO, ownsItsMembers>(EVENT_IVS_FACERECOGNITION),
    row<tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_MANUAL_SNAP),
    row<tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO>(EVENT_IVS_TRAFFIC_FLOW_STAT),
    row<tagDEV_EVENT_TRAFFIC_STAY_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_STAY),
    row<tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_VEHICLEINROUTE),
    row<tagDEV_EVENT_ALARM_INFO, realpicture::ReleaseCommInfo>(EVENT_IVS_VIDEO_MOTION),
    row<tagDEV_EVENT_ALARM_INFO, realpicture::ReleaseCommInfo>(EVENT_IVS_ALARM_LOCAL),
    row<tagDEV_EVENT_PRISONERRISEDETECTION_INFO, ReleaseObject>(EVENT_IVS_PRISONERRISEDETECTION),
    row<tagDEV_EVENT_CROSSFENCEDETECTION_INFO, ReleaseObject>(EVENT_IVS_CROSSFENCEDETECTION),
    rowBuiltBy<DEV_EVENT_DENSITYDETECTION_INFO, ReleaseObjectList>(EVENT_IVS_DENSITYDETECTION, &realpicture::BuildDensity),
    row<tagDEV_EVENT_QUEUEDETECTION_INFO>(EVENT_IVS_QUEUEDETECTION),
    row<tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_VEHICLEINBUSROUTE),
    row<tagDEV_EVENT_TRAFFIC_BACKING_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_BACKING),
    row<tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO>(EVENT_IVS_AUDIO_ABNORMALDETECTION),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_RUN_YELLOW_LIGHT),
    rowFromGeneral<tagDEV_EVENT_IVS_CLIMB_INFO, ReleaseObject>(EVENT_IVS_CLIMBDETECTION),
    rowFromGeneral<tagDEV_EVENT_IVS_LEAVE_INFO, ReleaseObject>(EVENT_IVS_LEAVEDETECTION),
    row<tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_PARKINGONYELLOWBOX),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_PARKINGSPACEPARKING),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_PARKINGSPACENOPARKING),
    row<tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO, realpicture::ReleaseObjectAndCommInfo>(EVENT_IVS_TRAFFIC_PEDESTRAIN),
    row<tagDEV_EVENT_TRAFFIC_THROW_INFO, realpicture::ReleaseObjectAndCommInfo>(EVENT_IVS_TRAFFIC_THROW),
    row<tagDEV_EVENT_TRAFFIC_IDLE_INFO, realpicture::ReleaseCommInfo>(EVENT_IVS_TRAFFIC_IDLE),
    row<tagDEV_EVENT_VEHICLEACC_INFO>(EVENT_IVS_VEHICLE_ACC),
    row<tagDEV_EVENT_VEHICLETURNOVER_INFO>(EVENT_IVS_VEHICLE_TURNOVER),
    row<tagDEV_EVENT_VEHICLETURNOVER_INFO>(EVENT_IVS_VEHICLE_COLLISION),
    row<tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_PARKINGSPACEOVERLINE),
    row<tagDEV_EVENT_MULTISCENESWITCH_INFO>(EVENT_IVS_MULTI_SCENE_SWITCH),
    row<tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_RESTRICTED_PLATE),
    row<tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_OVER_STOP_LINE),
    row<tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_WITHOUT_SAFEBELT),
    row<tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_DRIVER_SMOKING),
    row<tagDEV_EVENT_TRAFFIC_DRIVERCALLING_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_DRIVER_CALLING),
    row<tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO, realpicture::ReleaseObjectAndCommInfo>(EVENT_IVS_TRAFFIC_PEDESTRAINRUNREDLIGHT),
    row<tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_PASSNOTINORDER),
    row<tagDEV_EVENT_OBJECTDETECTION_INFO, ownsItsMembers>(EVENT_IVS_OBJECT_DETECTION),
    row<tagDEV_EVENT_ALARM_ANALOGALRM_INFO>(EVENT_IVS_ANALOG_ALARM),
    rowBuiltBy<tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO, ownsItsMembers>(EVENT_IVS_CROSSLINEDETECTION_EX, nullptr),
    row<tagDEV_EVENT_VIDEOBLIND_INFO>(EVENT_IVS_VIDEO_BLIND),
    row<tagDEV_EVENT_GETOUTBEDDETECTION_INFO, ReleaseObject>(EVENT_IVS_GETOUTBEDDETECTION),
    row<tagDEV_EVENT_PATROLDETECTION_INFO, ReleaseObject>(EVENT_IVS_PATROLDETECTION),
    row<tagDEV_EVENT_ONDUTYDETECTION_INFO, ReleaseObject>(EVENT_IVS_ONDUTYDETECTION),
    row<tagDEV_EVENT_VIDEOSTATIC_INFO>(EVENT_IVS_VIDEO_STATIC),
    row<tagDEV_EVENT_VIDEOTIMING_INFO>(EVENT_IVS_VIDEO_TIMING),
    row<tagDEV_EVENT_CITIZENIDCARD_INFO>(EVENT_IVS_CITIZEN_ID_CARD),
    row<tagDEV_EVENT_ALARM_PIC_INFO>(EVENT_IVS_PIC_INFO),
    row<tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO>(EVENT_IVS_NET_PLAY_CHECK),
    row<tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_JAM_FORBID_INTO),
    row<tagDEV_EVENT_SNAPBYTIME_INFO>(EVENT_IVS_SNAP_BY_TIME),
    row<tagDEV_EVENT_ALARM_PTZ_PRESET_INFO>(EVENT_IVS_PTZ_PRESET),
    row<tagDEV_EVENT_ALARM_RFID_INFO>(EVENT_IVS_RFID_INFO),
    row<tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO, realpicture::ReleaseJunctionPart>(EVENT_IVS_TWK_TRAFFIC_CAR_WEIGHT),
    row<tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_COMPARE_PLATE),
    row<tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO>(EVENT_IVS_SHOOTINGSCORERECOGNITION),
    row<tagDEV_EVENT_TRAFFIC_FCC_INFO>(EVENT_IVS_TRAFFIC_FCC),
    row<tagDEV_EVENT_TRANSFINITE_INFO>(EVENT_IVS_TRANSFINITE),
    row<tagDEV_EVENT_SCENECHANGE_INFO>(EVENT_IVS_SCENE_CHANGE),
    row<tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO, ReleaseTraffic>(EVENT_IVS_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP),
    row<tagDEV_EVENT_NEARDISTANCEDETECTION_INFO>(EVENT_IVS_NEAR_DISTANCE_DETECTION),
    row<tagDEV_EVENT_PERSONFEATURE_INFO>(EVENT_IVS_PERSON_FEATURE),
    row<tagDEV_EVENT_NONMOTORFEATURE_INFO>(EVENT_IVS_NON_MOTOR_FEATURE),
    row<tagDEV_EVENT_TUMBLEDETECTION_INFO>(EVENT_IVS_TUMBLE_DETECTION),
    row<tagDEV_EVENT_LINKSD_INFO, ownsItsMembers>(EVENT_IVS_LINK_SD),
    row<tagDEV_EVENT_OIL4GFLOWRATE_INFO>(EVENT_IVS_OIL4_G_FLOW_RATE),
    row<tagDEV_EVENT_ACCESSCONTROL_INFO, ownsItsMembers>(EVENT_IVS_ACCESS_CONTROL),
    row<tagDEV_EVENT_SNAPMANUAL_INFO>(EVENT_IVS_SNAP_MANUAL),
    row<tagDEV_EVENT_TRAFFICELETAG_INFO>(EVENT_IVS_TRAFFIC_ELE_TAG_INFO),
    row<tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO>(EVENT_IVS_TIRED_PHYSIOLOGICAL),
    row<tagDEV_EVENT_BUSSHARPTURN_INFO>(EVENT_IVS_BUS_SHARP_TURN),
    row<tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO>(EVENT_IVS_CITIZEN_PICTURE_COMPARE),
    row<tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO>(EVENT_IVS_TRAFFIC_DRIVER_LOWER_HEAD),
    row<tagDEV_EVENT_TRAFFICDRIVERLOOKAROUND_INFO>(EVENT_IVS_TRAFFIC_DRIVER_LOOK_AROUND),
    row<tagDEV_EVENT_TRAFFICDRIVERLEAVEPOST_INFO>(EVENT_IVS_TRAFFIC_DRIVER_LEAVE_POST),
    row<tagDEV_EVENT_MANSTANDDETECTION_INFO>(EVENT_IVS_MAN_STAND_DETECTION),
    row<tagDEV_EVENT_MANNUMDETECTION_INFO>(EVENT_IVS_MAN_NUM_DETECTION),
    row<tagDEV_EVENT_TRAFFICDRIVERYAWN_INFO>(EVENT_IVS_TRAFFIC_DRIVER_YAWN),
};

constexpr bool ascending()
{
    for (size_t i = 1; i < sizeof kCodes / sizeof *kCodes; ++i)
        if (kCodes[i - 1].code >= kCodes[i].code) return false;
    return true;
}
static_assert(ascending(), "the code table is searched by halves");

} // namespace

const RealPictureCode* FindRealPictureCode(unsigned int code)
{
    const auto found = std::lower_bound(std::begin(kCodes), std::end(kCodes), code,
                                        [](const RealPictureCode& row, unsigned int c) { return row.code < c; });
    return found != std::end(kCodes) && found->code == code ? found : nullptr;
}

// Each intelligent event code that builds a record: its record type and what
// the record owns. Building and freeing both follow the row, so a code can
// never be freed as another type or lose a buffer it was given.
#include <iterator>

#include "RealPictureFills.h"
#include "VehicleEventFills.h"
#include "RealPictureLaterFills.h"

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
    rowBuiltBy<tagDEV_EVENT_CROSSLINEDETECTION_INFO, ReleaseObject>(0x02, &realpicture::BuildCrossLine),
    rowFromGeneral<tagDEV_EVENT_CROSSREGIONDETECTION_INFO, ReleaseObjectAndList>(0x03),
    rowFromGeneral<tagDEV_EVENT_PASTEDETECTION_INFO, ReleaseObject>(0x04),
    rowFromGeneral<tagDEV_EVENT_LEFTDETECTION_INFO, ReleaseObject>(0x05),
    rowFromGeneral<tagDEV_EVENT_STAYDETECTION_INFO, ReleaseObject>(0x06),
    row<tagDEV_EVENT_WANDERDETECTION_INFO, ReleaseObjectList>(0x07),
    rowFromGeneral<tagDEV_EVENT_PRESERVATION_INFO, ReleaseObject>(0x08),
    rowFromGeneral<tagDEV_EVENT_MOVEDETECTION_INFO, ReleaseObject>(0x09),
    rowFromGeneral<tagDEV_EVENT_TAILDETECTION_INFO, ReleaseObject>(0x0A),
    rowFromGeneral<tagDEV_EVENT_RIOTERDETECTION_INFO, ReleaseObjectList>(0x0B),
    rowFromGeneral<tagDEV_EVENT_FIREDETECTION_INFO, ReleaseObject>(0x0C),
    rowFromGeneral<tagDEV_EVENT_SMOKEDETECTION_INFO, ReleaseObject>(0x0D),
    rowFromGeneral<tagDEV_EVENT_FIGHTDETECTION_INFO, ReleaseObjectList>(0x0E),
    rowFromGeneral<tagDEV_EVENT_FLOWSTAT_INFO>(0x0F),
    rowFromGeneral<tagDEV_EVENT_NUMBERSTAT_INFO>(0x10),
    row<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(0x13),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_CONTROL_INFO, ReleaseObject>(0x15),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO, ReleaseObjectList>(0x16),
    row<tagDEV_EVENT_TRAFFICJUNCTION_INFO, ReleaseTraffic>(0x17),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_GATE_INFO, ownsItsMembers>(0x18),
    row<tagDEV_EVENT_TRAFFICSNAPSHOT_INFO, realpicture::ReleaseCommInfo>(0x19),
    row<tagDEV_EVENT_FACEDETECTION_INFO, ReleaseObject>(0x1A),
    row<tagDEV_EVENT_TRAFFICJAM_INFO, realpicture::ReleaseCarAndCommInfo>(0x1B),
    row<tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO, ReleaseTraffic>(0x100),
    row<tagDEV_EVENT_TRAFFIC_OVERLINE_INFO, ReleaseTraffic>(0x101),
    row<tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO, ReleaseTraffic>(0x102),
    row<tagDEV_EVENT_TRAFFIC_TURNLEFT_INFO, ReleaseTraffic>(0x103),
    row<tagDEV_EVENT_TRAFFIC_TURNRIGHT_INFO, ReleaseTraffic>(0x104),
    row<tagDEV_EVENT_TRAFFIC_UTURN_INFO, ReleaseTraffic>(0x105),
    row<tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO, ReleaseTraffic>(0x106),
    row<tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO, ReleaseTraffic>(0x107),
    row<tagDEV_EVENT_TRAFFIC_PARKING_INFO, ReleaseTraffic>(0x108),
    row<tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO, ReleaseTraffic>(0x109),
    row<tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO, ReleaseTraffic>(0x10A),
    row<tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO, ReleaseTraffic>(0x10B),
    row<tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO, ReleaseTraffic>(0x10C),
    row<tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO, ReleaseTraffic>(0x10E),
    row<tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO, ReleaseTraffic>(0x10F),
    row<tagDEV_EVENT_ELECTROSPARKDETECTION_INFO, ReleaseObject>(0x110),
    row<tagDEV_EVENT_TRAFFIC_NOPASSING_INFO, ReleaseTraffic>(0x111),
    row<tagDEV_EVENT_RUNDETECTION_INFO, ReleaseObject>(0x112),
    row<tagDEV_EVENT_RETROGRADEDETECTION_INFO, ReleaseObject>(0x113),
    row<tagDEV_EVENT_INREGIONDETECTION_INFO, ReleaseObjectList>(0x114),
    row<tagDEV_EVENT_TAKENAWAYDETECTION_INFO, ReleaseObject>(0x115),
    row<tagDEV_EVENT_PARKINGDETECTION_INFO, ReleaseObject>(0x116),
    row<tagDEV_EVENT_FACERECOGNITION_INFO, ownsItsMembers>(0x117),
    row<tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO, ReleaseTraffic>(0x118),
    row<tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO>(0x119),
    row<tagDEV_EVENT_TRAFFIC_STAY_INFO, ReleaseTraffic>(0x11A),
    row<tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO, ReleaseTraffic>(0x11B),
    row<tagDEV_EVENT_ALARM_INFO, realpicture::ReleaseCommInfo>(0x11C),
    row<tagDEV_EVENT_ALARM_INFO, realpicture::ReleaseCommInfo>(0x11D),
    row<tagDEV_EVENT_PRISONERRISEDETECTION_INFO, ReleaseObject>(0x11E),
    row<tagDEV_EVENT_CROSSFENCEDETECTION_INFO, ReleaseObject>(0x11F),
    rowBuiltBy<DEV_EVENT_DENSITYDETECTION_INFO, ReleaseObjectList>(0x121, &realpicture::BuildDensity),
    row<tagDEV_EVENT_QUEUEDETECTION_INFO>(0x123),
    row<tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO, ReleaseTraffic>(0x124),
    row<tagDEV_EVENT_TRAFFIC_BACKING_INFO, ReleaseTraffic>(0x125),
    row<tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO>(0x126),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO, ReleaseTraffic>(0x127),
    rowFromGeneral<tagDEV_EVENT_IVS_CLIMB_INFO, ReleaseObject>(0x128),
    rowFromGeneral<tagDEV_EVENT_IVS_LEAVE_INFO, ReleaseObject>(0x129),
    row<tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO, ReleaseTraffic>(0x12A),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO, ReleaseTraffic>(0x12B),
    rowFromGeneral<tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO, ReleaseTraffic>(0x12C),
    row<tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO, realpicture::ReleaseObjectAndCommInfo>(0x12D),
    row<tagDEV_EVENT_TRAFFIC_THROW_INFO, realpicture::ReleaseObjectAndCommInfo>(0x12E),
    row<tagDEV_EVENT_TRAFFIC_IDLE_INFO, realpicture::ReleaseCommInfo>(0x12F),
    row<tagDEV_EVENT_VEHICLEACC_INFO>(0x130),
    row<tagDEV_EVENT_VEHICLETURNOVER_INFO>(0x131),
    row<tagDEV_EVENT_VEHICLETURNOVER_INFO>(0x132),
    row<tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO, ReleaseTraffic>(0x134),
    row<tagDEV_EVENT_MULTISCENESWITCH_INFO>(0x135),
    row<tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO, ReleaseTraffic>(0x136),
    row<tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO, ReleaseTraffic>(0x137),
    row<tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO, ReleaseTraffic>(0x138),
    row<tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO, ReleaseTraffic>(0x139),
    row<tagDEV_EVENT_TRAFFIC_DRIVERCALLING_INFO, ReleaseTraffic>(0x13A),
    row<tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO, realpicture::ReleaseObjectAndCommInfo>(0x13B),
    row<tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO, ReleaseTraffic>(0x13C),
    row<tagDEV_EVENT_OBJECTDETECTION_INFO, ownsItsMembers>(0x141),
    row<tagDEV_EVENT_ALARM_ANALOGALRM_INFO>(0x150),
    rowBuiltBy<tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO, ownsItsMembers>(0x151, nullptr),
    row<tagDEV_EVENT_VIDEOBLIND_INFO>(0x153),
    row<tagDEV_EVENT_GETOUTBEDDETECTION_INFO, ReleaseObject>(0x155),
    row<tagDEV_EVENT_PATROLDETECTION_INFO, ReleaseObject>(0x156),
    row<tagDEV_EVENT_ONDUTYDETECTION_INFO, ReleaseObject>(0x157),
    row<tagDEV_EVENT_VIDEOSTATIC_INFO>(0x15D),
    row<tagDEV_EVENT_VIDEOTIMING_INFO>(0x15E),
    row<tagDEV_EVENT_CITIZENIDCARD_INFO>(0x160),
    row<tagDEV_EVENT_ALARM_PIC_INFO>(0x161),
    row<tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO>(0x162),
    row<tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO, ReleaseTraffic>(0x163),
    row<tagDEV_EVENT_SNAPBYTIME_INFO>(0x164),
    row<tagDEV_EVENT_ALARM_PTZ_PRESET_INFO>(0x165),
    row<tagDEV_EVENT_ALARM_RFID_INFO>(0x166),
    row<tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO, realpicture::ReleaseJunctionPart>(0x168),
    row<tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO, ReleaseTraffic>(0x169),
    row<tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO>(0x16A),
    row<tagDEV_EVENT_TRAFFIC_FCC_INFO>(0x16B),
    row<tagDEV_EVENT_TRANSFINITE_INFO>(0x16C),
    row<tagDEV_EVENT_SCENECHANGE_INFO>(0x16D),
    row<tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO, ReleaseTraffic>(0x170),
    row<tagDEV_EVENT_NEARDISTANCEDETECTION_INFO>(0x174),
    row<tagDEV_EVENT_PERSONFEATURE_INFO>(0x175),
    row<tagDEV_EVENT_NONMOTORFEATURE_INFO>(0x176),
    row<tagDEV_EVENT_TUMBLEDETECTION_INFO>(0x177),
    row<tagDEV_EVENT_LINKSD_INFO, ownsItsMembers>(0x201),
    row<tagDEV_EVENT_OIL4GFLOWRATE_INFO>(0x203),
    row<tagDEV_EVENT_ACCESSCONTROL_INFO, ownsItsMembers>(0x204),
    row<tagDEV_EVENT_SNAPMANUAL_INFO>(0x205),
    row<tagDEV_EVENT_TRAFFICELETAG_INFO>(0x206),
    row<tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO>(0x207),
    row<tagDEV_EVENT_BUSSHARPTURN_INFO>(0x208),
    row<tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO>(0x209),
    row<tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO>(0x20A),
    row<tagDEV_EVENT_TRAFFICDRIVERLOOKAROUND_INFO>(0x20B),
    row<tagDEV_EVENT_TRAFFICDRIVERLEAVEPOST_INFO>(0x20C),
    row<tagDEV_EVENT_MANSTANDDETECTION_INFO>(0x20D),
    row<tagDEV_EVENT_MANNUMDETECTION_INFO>(0x20E),
    row<tagDEV_EVENT_TRAFFICDRIVERYAWN_INFO>(0x210),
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

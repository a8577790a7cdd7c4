#include "storage/RecordSetTypes.h"

namespace recordset {
namespace {

const int kTypeCount = 22;

// The updater's names; the finder differs only for 17 and 19.
const char* const kNames[kTypeCount] = {
    "",
    "TrafficRedList",
    "TrafficBlackList",
    "BurnInfoRecord",
    "AccessControlCard",
    "AccessControlCustomPassword",
    "",
    "Holiday",
    "TrafficFlow",
    "VideoTalkLog",
    "RegistarUserState",
    "VideoTalkContact",
    "Announcement",
    "AlarmRecord",
    "CommodityNotice",
    "HealthCareNotice",
    "AccessControlCardRec",
    "GPSLocation",
    "ResidentInfo",
    "",
    "AccessQRCode",
    "TrafficEleTagInfo",
};

const char* nameAt(int type) { return type >= 0 && type < kTypeCount ? kNames[type] : ""; }

struct Row {
    Use startFind, doFind, insertUpdate, get, import;
};

const Row kCarries{Use::Yes, Use::Yes, Use::Yes, Use::Yes, Use::Empty};
const Row kNoSet{Use::No, Use::Skipped, Use::Empty, Use::Empty, Use::Empty};

const Row kRows[kTypeCount] = {
    kNoSet,                                                       // 0
    kCarries, kCarries,                                           // 1, 2
    {Use::Yes, Use::Yes, Use::Yes, Use::ParseOnly, Use::Empty},   // 3
    kCarries, kCarries,                                           // 4, 5
    kNoSet,                                                       // 6
    kCarries, kCarries, kCarries, kCarries, kCarries,             // 7 to 11
    {Use::Empty, Use::Yes, Use::Empty, Use::Empty, Use::Empty},   // 12
    {Use::Empty, Use::Yes, Use::Empty, Use::Empty, Use::Empty},   // 13
    kCarries, kCarries, kCarries,                                 // 14 to 16
    {Use::No, Use::Skipped, Use::Empty, Use::Empty, Use::Yes},    // 17
    kCarries,                                                     // 18
    {Use::Yes, Use::Yes, Use::Empty, Use::Empty, Use::Empty},     // 19
    {Use::No, Use::Skipped, Use::Yes, Use::Yes, Use::Empty},      // 20
    kCarries,                                                     // 21
};

} // namespace

Use UseOf(Operation operation, int type)
{
    const Row& row = type >= 0 && type < kTypeCount ? kRows[type] : kNoSet;
    switch (operation) {
    case Operation::StartFind: return row.startFind;
    case Operation::DoFind: return row.doFind;
    case Operation::InsertUpdate: return row.insertUpdate;
    case Operation::Get: return row.get;
    case Operation::Import: return row.import;
    }
    return Use::No;
}

std::string FinderNameByType(int type)
{
    if (type == EM_RECORD_GPS_LOCATION) return std::string();
    if (type == EM_RECORD_SENSOR_RECORD) return "SensorRecord";
    return nameAt(type);
}

std::string UpdaterNameByType(int type)
{
    return nameAt(type);
}

} // namespace recordset

// The alarm and detection tables of one channel: alarm inputs, disk alarms,
// network loss, address collisions, video loss, motion, blinding and the
// health mail. Each carries an enable, its event handler and, where the record
// has them, the weekly time sections inside the handler.
#include <type_traits>

#include "Platform/StringFunctions.h"
#include "TableConverters.h"
#include "config/LegacyAlarmStructures.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace fix {

namespace {

// What sets one table of the family apart.
struct AlarmKind {
    const char* name;      // the table and its member in the older text
    bool enableAsNumber;   // "Enable" read out as the byte's value
    bool sensor;           // "SensorType", and "Name" in the older text
    const char* extra;     // a one-byte setting of the record, or null
    bool motion;           // the motion grid with its level
};

// These constants are passed to the templates below by reference, one instantiation per table. The
// flags sensor and motion steer the older text only; in the binary form the record's type decides
// whether a sensor byte or a motion grid exists.
constexpr AlarmKind kAlarm{"Alarm", false, true, nullptr, false};
constexpr AlarmKind kNetAlarm{"NetAlarm", true, true, nullptr, false};
constexpr AlarmKind kNoDisk{"StorageNotExist", false, false, nullptr, false};
constexpr AlarmKind kLowSpace{"StorageLowSpace", false, false, "LowerLimit", false};
constexpr AlarmKind kDiskError{"StorageFailure", false, false, nullptr, false};
constexpr AlarmKind kNetAbort{"NetAbort", false, false, nullptr, false};
constexpr AlarmKind kIpConflict{"IPConflict", false, false, nullptr, false};
constexpr AlarmKind kMacConflict{"MacConflict", false, false, nullptr, false};
constexpr AlarmKind kLoss{"LossDetect", false, false, nullptr, false};
constexpr AlarmKind kMotion{"MotionDetect", false, false, nullptr, true};
constexpr AlarmKind kBlind{"BlindDetect", false, false, "Level", false};

// A motion region text of the older protocol longer than any grid row is
// refused instead of being built from a table's column count.
const int kMaxRegionText = 1024;
// A longer row text is cut to its first 127 characters, and column 0 is then the last character
// kept, not the last one of the full text.
const size_t kRegionTextRead = 127;

// The one-byte setting a record keeps beside its enable.
template <class R>
uint8_t* extraByte(R&)
{
    // Chosen for records without such a byte, because the plain overloads win for their exact
    // types. Callers must test for null. Keep a new overload above packRecord and parseRecord so
    // that both can find it.
    return nullptr;
}
uint8_t* extraByte(QX_DISK_ALARM_PART_EX& r)
{
    return &r.byLowerLimit;
}
uint8_t* extraByte(QX_BLIND_CFG_EX& r)
{
    return &r.byLevel;
}
uint8_t* sensorByte(QX_ALARMIN_CFG_EX& r)
{
    return &r.bySensorType;
}
template <class R>
uint8_t* sensorByte(R&)
{
    return nullptr;
}

// Records with weekly sections carry them inside the handler's table.
template <class R>
auto packSections(Json& handler, const R& r, int) -> decltype((void)r.stSect)
{
    for (int d = 0; d < QX_WEEK_DAYS; ++d)
        for (int s = 0; s < QX_DAY_SECTIONS; ++s)
            CReqConfigProtocolFix::PacketNormalTime(r.stSect[d][s], handler["TimeSection"][d][s]);
}
// Callers pass 0, an int, so the version above is preferred while R has stSect. Without that
// member its return type cannot be formed, and this long overload, which does nothing, is taken
// instead.
template <class R>
void packSections(Json&, const R&, long)
{
}
template <class R>
auto parseSections(const Json& handler, R& r, int) -> decltype((void)r.stSect)
{
    for (int d = 0; d < QX_WEEK_DAYS; ++d)
        for (int s = 0; s < QX_DAY_SECTIONS; ++s)
            CReqConfigProtocolFix::ParseNormalTime(r.stSect[d][s], CheckedJson::TextPtr(handler["TimeSection"][d][s]));
}
template <class R>
void parseSections(const Json&, R&, long)
{
}

void packHandler(Json& handler, const QX_MSG_HANDLE_EX& record)
{
    // The converter takes a non-const pointer, so it gets a copy and the caller's record cannot
    // change.
    QX_MSG_HANDLE_EX copy = record;
    CReqConfigProtocolFix::Packet_EventHandler_Binary(handler, &copy);
}
// The short handler goes through a zeroed long one: channels 0 to 15, no links.
void packHandler(Json& handler, const QX_MSG_HANDLE& record)
{
    QX_MSG_HANDLE_EX wide{};
    CReqConfigProtocolFix::Binary_HandleToHandleEx(record, wide);
    CReqConfigProtocolFix::Packet_EventHandler_Binary(handler, &wide);
}
void parseHandler(const Json& table, QX_MSG_HANDLE_EX& record)
{
    // A table without a handler leaves the record's handler as it was, unlike the short form
    // below.
    if (!Present(table, "EventHandler")) return;
    Json handler = table["EventHandler"];
    CReqConfigProtocolFix::Parse_EventHandler_Binary(handler, &record);
}
// Also without a handler in the table: its channel lists then clear.
void parseHandler(const Json& table, QX_MSG_HANDLE& record)
{
    // The short record is widened first so that parsing starts from its present values, then the
    // result is narrowed back into it.
    QX_MSG_HANDLE_EX wide{};
    CReqConfigProtocolFix::Binary_HandleToHandleEx(record, wide);
    Json handler = table["EventHandler"];
    CReqConfigProtocolFix::Parse_EventHandler_Binary(handler, &wide);
    CReqConfigProtocolFix::Binary_HandleExToHandle(wide, record);
}

// Col and Row carry the record's own counts, while Region gets no more than QX_MOTION_GRID rows
// and columns, the cells the record really has.
void packGrid(Json& table, const QX_MOTION_DETECT_CFG_EX& r)
{
    table["Col"] = r.wCols;
    table["Row"] = r.wRows;
    table["Level"] = r.wLevel;
    const int rows = r.wRows < QX_MOTION_GRID ? r.wRows : QX_MOTION_GRID;
    const int cols = r.wCols < QX_MOTION_GRID ? r.wCols : QX_MOTION_GRID;
    for (int row = 0; row < rows; ++row) {
        // Column c becomes bit c, so a row with cells 0 and 3 set is written as 1 + 8 = 9. The
        // shift needs the grid to be no wider than 32 columns.
        uint32_t bits = 0;
        for (int c = 0; c < cols; ++c)
            if (r.byRegion[row][c]) bits |= 1u << c;
        // Signed, so that column 31 reads back as an integer.
        table["Region"][row] = static_cast<int32_t>(bits);
    }
}

// The value is cut to 16 bits before it is limited: -1 becomes 65535 and ends as QX_MOTION_GRID,
// while 65537 becomes 1.
uint16_t gridSize(const Json& value)
{
    const uint16_t n = static_cast<uint16_t>(CheckedJson::IntOr(value));
    return n < QX_MOTION_GRID ? n : static_cast<uint16_t>(QX_MOTION_GRID);
}

void parseGrid(const Json& table, QX_MOTION_DETECT_CFG_EX& r)
{
    // The counts are read before the region because they bound the loops below. When the table
    // leaves them out, the counts already in the record apply.
    if (Present(table, "Col")) r.wCols = gridSize(table["Col"]);
    if (Present(table, "Row")) r.wRows = gridSize(table["Row"]);
    if (Present(table, "Level")) r.wLevel = static_cast<uint16_t>(CheckedJson::IntOr(table["Level"]));
    const Json& region = table["Region"];
    if (!region.isArray()) return;
    // A device's record may claim a larger grid than it holds: only its cells are written.
    const int rows = r.wRows < QX_MOTION_GRID ? r.wRows : QX_MOTION_GRID;
    const int cols = r.wCols < QX_MOTION_GRID ? r.wCols : QX_MOTION_GRID;
    for (int row = 0; row < rows; ++row) {
        // Going through unsigned makes a negative row its bit pattern, so -2147483648 sets column
        // 31 alone and 9 sets columns 0 and 3. Cells beyond the counted rows and columns keep
        // their old values.
        const uint32_t bits = static_cast<uint32_t>(CheckedJson::IntOr(region[row]));
        for (int c = 0; c < cols; ++c) r.byRegion[row][c] = (bits >> c) & 1;
    }
}

// Does nothing for records without a grid. The motion record's own overload is picked by type, not
// by the motion flag.
template <class R>
void packExtras(Json&, const R&)
{
}
void packExtras(Json& table, const QX_MOTION_DETECT_CFG_EX& r)
{
    packGrid(table, r);
}

template <class R>
void parseExtras(const Json&, R&)
{
}
void parseExtras(const Json& table, QX_MOTION_DETECT_CFG_EX& r)
{
    parseGrid(table, r);
}

template <const AlarmKind& K, class R>
void packRecord(Json& table, R& r)
{
    // As a number the byte goes out unchanged, so 2 stays 2; in the other tables only 1 counts as
    // enabled and 2 reads as false.
    if (K.enableAsNumber) table["Enable"] = r.byEnable;
    else table["Enable"] = r.byEnable == 1;
    // A sensor byte of 1 is written as "NO" and 0 as "NC"; for other values the member is left out
    // instead of naming a wrong type.
    if (const uint8_t* sensor = sensorByte(r))
        if (*sensor <= 1) table["SensorType"] = *sensor == 1 ? "NO" : "NC";
    if (const uint8_t* extra = K.extra ? extraByte(r) : nullptr) table[K.extra] = *extra;
    packExtras(table, r);
    // Sections and handler settings go into the same EventHandler object, which is why one
    // reference is passed to both.
    Json& handler = table["EventHandler"];
    packSections(handler, r, 0);
    packHandler(handler, r.stHandle);
}

// Enable, the sensor type, the extra byte and the grid change only where the table has them, so a
// partial table can be laid over a filled record.
template <const AlarmKind& K, class R>
void parseRecord(const Json& table, R& r)
{
    // The byte ends as 0 or 1 even for the tables that write it out as a number, so other values
    // do not survive a round trip.
    if (Present(table, "Enable")) r.byEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
    // Text other than "NC" or "NO" leaves the sensor byte unchanged.
    if (uint8_t* sensor = sensorByte(r)) {
        const Json& type = table["SensorType"];
        if (sameText(CheckedJson::TextOr(type), "NC")) *sensor = 0;
        else if (sameText(CheckedJson::TextOr(type), "NO")) *sensor = 1;
    }
    // Only the low byte of the number is kept, so 300 is stored as 44.
    if (uint8_t* extra = K.extra ? extraByte(r) : nullptr)
        if (Present(table, K.extra)) *extra = static_cast<uint8_t>(CheckedJson::IntOr(table[K.extra]));
    parseExtras(table, r);
    // Without a handler in the table the sections stay too.
    parseSections(table["EventHandler"], r, 0);
    parseHandler(table, r.stHandle);
}

// The older text's region rows: "0" and "1" characters, the last one column 0.
Json regionFromText(const Json& rows)
{
    // Starting from an array value makes a region without rows an empty array instead of null.
    Json region(::Json::arrayValue);
    for (::Json::ArrayIndex i = 0; i < rows.size(); ++i) {
        const std::string full = text(rows[i]["En"]);
        const std::string cells = full.substr(0, kRegionTextRead);
        // The text "1001" has four characters: the first sets bit 3 and the last bit 0, giving 9.
        // Past 32 characters the positions wrap, so the character 32 places before the last also
        // sets bit 0.
        uint32_t bits = 0;
        for (size_t p = 0; p < cells.size(); ++p)
            if (cells[p] == '1') bits |= 1u << ((cells.size() - 1 - p) % 32);
        region[i] = static_cast<int32_t>(bits);
    }
    return region;
}

// A row's bits as a text of `width` characters; a negative row is its 32-bit pattern.
std::string regionText(const Json& row, int width)
{
    // Rows may arrive signed or unsigned, and both spellings of a row with column 31 set must give
    // the same bits. For example -1 turns into 32 set bits.
    const uint32_t bits = row.isInt() && CheckedJson::IntOr(row) < 0 ? static_cast<uint32_t>(CheckedJson::IntOr(row)) : CheckedJson::UIntOr(row);
    // With width 6, the value 9 gives "001001", column 0 being the last character. Beyond 32
    // columns the bits repeat. The width must not be negative, which parseF5 ensures.
    std::string cells(static_cast<size_t>(width), '0');
    for (int j = 0; j < width; ++j)
        if (bits >> (j % 32) & 1) cells[static_cast<size_t>(width - 1 - j)] = '1';
    return cells;
}

// Converts the older text in the input buffer to the table. Members the text lacks are mostly left
// out of the table, and a text without this alarm at all still counts as done.
template <const AlarmKind& K>
int packF5(const Context& context, Json& table)
{
    Json root;
    if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
    const Json& member = root[K.name];
    if (Present(member, "En")) table["Enable"] = CheckedJson::IntOr(member["En"]) == 1;
    if (K.sensor) {
        // Copied without a presence test, so a name or sensor type missing from the text appears
        // in the table as null.
        table["Name"] = member["Name"];
        table["SensorType"] = member["SensorType"];
    }
    if (K.extra && Present(member, K.extra)) table[K.extra] = member[K.extra];
    if (K.motion) {
        for (const char* key : {"Level", "Col", "Row"})
            if (Present(member, key)) table[key] = member[key];
        if (member["Region"].isArray()) table["Region"] = regionFromText(member["Region"]);
    }
    if (Present(member, "EventHandler"))
        CReqConfigProtocolFix::Packet_EventHandler_F5(table["EventHandler"], member["EventHandler"]);
    return kDone;
}

// Changes the older text in place: the output buffer is read as input first, the table's members
// are laid over it, and the whole text is written back. The caller must therefore supply the
// current text in that buffer, and members the table does not mention are kept.
template <const AlarmKind& K>
int parseF5(const Context& context, const Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    Json root;
    if (!readF5(info.lpOutBuffer, info.dwOutBufferSize, root)) return kRefused;
    // A table of another kind, such as an array or a number, changes nothing, but the text is
    // still written back.
    if (table.isObject() || table.isNull()) {
        Json& member = root[K.name];
        if (Present(table, "Enable")) member["En"] = jsonread::truthy(table["Enable"]) ? 1 : 0;
        if (K.sensor)
            for (const char* key : {"Name", "SensorType"})
                if (Present(table, key)) member[key] = table[key];
        if (K.extra && Present(table, K.extra)) member[K.extra] = table[K.extra];
        if (K.motion) {
            for (const char* key : {"Level", "Col", "Row"})
                if (Present(table, key)) member[key] = table[key];
            const Json& region = table["Region"];
            if (region.isArray()) {
                const int col = CheckedJson::IntOr(table["Col"]);
                // The row texts are as wide as Col says, so 22 gives 22 characters. Zero, a
                // negative number or INT32_MAX falls back to QX_MOTION_GRID. A width above
                // kMaxRegionText, such as 1025, is refused before anything is written back.
                const int width = col >= 1 && col <= INT32_MAX - 1 ? col : QX_MOTION_GRID;
                if (width > kMaxRegionText) return kRefused;
                // Only the rows in the table are replaced; further rows already in the older text
                // stay.
                for (::Json::ArrayIndex i = 0; i < region.size(); ++i)
                    member["Region"][i]["En"] = regionText(region[i], width);
            }
        }
        if (Present(table, "EventHandler"))
            CReqConfigProtocolFix::Parse_EventHandler_F5(table["EventHandler"], member["EventHandler"]);
    }
    return writeF5(info, root);
}

// The record a table converts inside the caller's structure S.
template <class S, class R, size_t Offset>
R* recordIn(S* structure)
{
    // Null is passed on as null instead of being offset, so the callers' single test also covers
    // records that lie inside a larger structure.
    return structure ? reinterpret_cast<R*>(reinterpret_cast<unsigned char*>(structure) + Offset) : nullptr;
}

// The text form is handled before the caller's structure is asked for, because the buffer then
// holds text and not S. For tables that fill the whole structure, R is S and the offset 0. The
// const_cast only serves the byte accessors, which take non-const records; packRecord does not
// write to the record.
template <const AlarmKind& K, class S, class R = S, size_t Offset = 0>
int packAlarm(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return packF5<K>(context, table);
    R* record = recordIn<S, R, Offset>(const_cast<S*>(context.source<S>()));
    if (!record) return kRefused;
    packRecord<K>(table, *record);
    return kDone;
}

// Mirrors packAlarm for the write direction: the text form edits the older text, the binary form
// changes the record inside S and leaves the rest of S alone.
template <const AlarmKind& K, class S, class R = S, size_t Offset = 0>
int parseAlarm(const Context& context, const Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return parseF5<K>(context, table);
    R* record = recordIn<S, R, Offset>(context.target<S>());
    if (!record) return kRefused;
    parseRecord<K>(table, *record);
    return kDone;
}

} // namespace

// Variable arguments let a table give either the structure alone or the structure, the part's type
// and its offset, commas included.
#define ALARM_TABLE(name, kind, ...)                                       \
    int Packet_##name(const Context& context, Json& table)                 \
    {                                                                      \
        return packAlarm<kind, __VA_ARGS__>(context, table);               \
    }                                                                      \
    int Parse_##name(const Context& context, const Json& table)            \
    {                                                                      \
        return parseAlarm<kind, __VA_ARGS__>(context, table);              \
    }

using Disks = QX_DISK_ALARM_CFG_EX;
using Disk = QX_DISK_ALARM_PART_EX;
// The three storage tables share one Disks structure and each converts only its own part, so
// filling all disk alarms takes all three tables on the same buffer.
ALARM_TABLE(Alarm, kAlarm, QX_ALARMIN_CFG_EX)
ALARM_TABLE(NetAlarm, kNetAlarm, QX_ALARMIN_CFG_EX)
ALARM_TABLE(StorageNotExist, kNoDisk, Disks, Disk, offsetof(Disks, stNoDisk))
ALARM_TABLE(StorageLowSpace, kLowSpace, Disks, Disk, offsetof(Disks, stLowSpace))
ALARM_TABLE(StorageFailure, kDiskError, Disks, Disk, offsetof(Disks, stDiskError))
ALARM_TABLE(NetAbort, kNetAbort, QX_NETBROKEN_ALARM_CFG_EX)
ALARM_TABLE(IPConflict, kIpConflict, __ALARM_IP_COLLISION_CFG)
ALARM_TABLE(MacConflict, kMacConflict, __ALARM_MAC_COLLISION_CFG)
ALARM_TABLE(LossDetect, kLoss, QX_VIDEO_LOST_CFG_EX)
ALARM_TABLE(MotionDetect, kMotion, QX_MOTION_DETECT_CFG_EX)
ALARM_TABLE(BlindDetect, kBlind, QX_BLIND_CFG_EX)

#undef ALARM_TABLE

// The health mail exists only in the older text: minutes there, seconds here.
int Packet_HealthMail(const Context& context, Json& table)
{
    if (context.info.nType != CReqConfigProtocolFix::kF5) return kRefused;
    Json root;
    if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
    const Json& member = root["HealthMail"];
    if (Present(member, "En")) table["HealthReport"]["Enable"] = CheckedJson::IntOr(member["En"]) == 1;
    // The product is formed in 64 bits: 40000000 minutes are 2400000000 seconds, more than a
    // 32-bit int holds.
    if (Present(member, "Interval"))
        table["HealthReport"]["Interval"] = static_cast<int64_t>(CheckedJson::IntOr(member["Interval"])) * 60;
    return kDone;
}

// Like parseF5 it edits the text already in the output buffer; without a HealthReport in the table
// that text is written back with its content unchanged.
int Parse_HealthMail(const Context& context, const Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    if (info.nType != CReqConfigProtocolFix::kF5) return kRefused;
    Json root;
    if (!readF5(info.lpOutBuffer, info.dwOutBufferSize, root)) return kRefused;
    const Json& report = table["HealthReport"];
    if (!report.isNull()) {
        Json& member = root["HealthMail"];
        if (Present(report, "Enable")) member["En"] = jsonread::truthy(report["Enable"]) ? 1 : 0;
        // The division drops the remainder, so 90 seconds become 1 minute and 59 seconds become 0.
        if (Present(report, "Interval")) member["Interval"] = CheckedJson::IntOr(report["Interval"]) / 60;
    }
    return writeF5(info, root);
}

} // namespace fix

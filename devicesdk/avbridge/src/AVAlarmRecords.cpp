#include "AVAlarmRecords.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "Platform/log_interface.h"
#include "Utils/NameTables.h"

namespace avalarm {

namespace {

enum class Op : uint8_t {
    Index,       // [to] the event's index
    Action,      // [to] the event's action through map `from` ('A', 'F', 'N', 'M', 'R')
    EventText,   // [to] text of at most `width` characters of the event's own text
    Time,        // [to] NET_TIME of the library time at D+from
    Int,         // [to] the 32-bit value at D+from
    Text,        // [to] text of at most `width` characters at D+from
    Bytes,       // [to] `width` bytes at D+from
    Value,       // [to] the constant `width`
    ModuleList,  // [36] a count of at most 256 read at D+from, [40] that many values after it
    TalkState,   // [to] 1 or 2 when the value at D+from is, else 0
    Fingerprint, // [to] a copy of D+68 x D+72 bytes of the data D+80 points to
};

struct Step {
    Op op;
    uint16_t to;
    uint16_t from;
    uint16_t width;
};

enum class Kind { Record, ChannelBytes, Dropped };

struct Row {
    const char* name;
    int code;
    Kind kind;
    uint16_t length;
    bool sized; // the record's first field is its dwSize
    Callbacks callbacks;
    bool needsDetail;
    std::vector<Step> steps;
};

Step I(uint16_t to) { return {Op::Index, to, 0, 0}; }
Step A(uint16_t to, char map) { return {Op::Action, to, static_cast<uint16_t>(map), 0}; }
Step T(uint16_t to, uint16_t from) { return {Op::Time, to, from, 0}; }
Step V(uint16_t to, uint16_t from) { return {Op::Int, to, from, 4}; }
Step S(uint16_t to, uint16_t from, uint16_t most) { return {Op::Text, to, from, most}; }
Step B(uint16_t to, uint16_t from, uint16_t count) { return {Op::Bytes, to, from, count}; }

const Callbacks kBoth = Callbacks::Both;
const Callbacks kMessage = Callbacks::MessageOnly;

Row rec(const char* name, int code, uint16_t length, std::vector<Step> steps, bool sized = true,
        Callbacks callbacks = kBoth)
{
    return {name, code, Kind::Record, length, sized, callbacks, true, std::move(steps)};
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        rec("AlarmLocal", 0x2175, 1040, {I(4), A(8, 'A'), T(12, 4), V(36, 36), V(1000, 40)}),
        {"VideoBlind", 0x1101, Kind::ChannelBytes, 0, false, kBoth, false, {}},
        {"VideoLoss", 0x2103, Kind::ChannelBytes, 0, false, kBoth, false, {}},
        {"VideoMotion", 0x2102, Kind::ChannelBytes, 0, false, kBoth, false, {}},
        rec("AlarmExtended", 0x3174, 36, {I(4), A(8, 'A'), T(12, 4)}),
        rec("Emergency", 0x3182, 32, {T(4, 4)}),
        rec("StorageLowSpace", 0x2145, 416,
            {A(4, 'F'), {Op::EventText, 8, 0, 127}, S(136, 68, 63), S(264, 4, 63), B(392, 136, 16), V(408, 152)}),
        rec("StorageNotExist", 0x3167, 160, {A(4, 'N'), S(8, 4, 127), T(136, 68)}),
        rec("StorageFailure", 0x2163, 660, {A(4, 'F'), S(136, 68, 63), S(264, 4, 63), S(392, 132, 259), V(652, 392)}),
        rec("BatteryLowPower", 0x2134, 40, {A(4, 'F'), T(12, 4), I(36)}),
        rec("TemperatureAlarm", 0x2135, 104, {S(4, 4, 63), I(68), A(72, 'F'), V(76, 68), T(80, 80)}),
        rec("FanSpeedAlarm", 0x2162, 104, {A(4, 'F'), S(12, 4, 63), T(76, 80), V(100, 68)}),
        {"RecordFailure", 0, Kind::Dropped, 0, false, kBoth, false, {}},
        rec("AccessControl", 0x3181, 636,
            {I(4), S(8, 4, 127), T(136, 132), B(160, 164, 16), S(176, 180, 31), S(208, 212, 63), S(272, 276, 31),
             S(368, 308, 255), V(624, 564), V(628, 568), V(632, 572)}),
        rec("NetAbort", 0x3169, 36, {A(4, 'F'), V(8, 4), T(12, 8)}),
        rec("IPConflict", 0x3170, 32, {A(4, 'F'), T(8, 4)}),
        rec("MacConflict", 0x3171, 32, {A(4, 'F'), T(8, 4)}),
        rec("PowerFault", 0x3172, 40, {V(4, 4), V(8, 8), T(12, 12), A(36, 'F')}),
        rec("ChassisIntruded", 0x3173, 72, {A(4, 'F'), T(8, 4), I(32), S(36, 36, 31), V(68, 68)}),
        rec("Invite", 0x2171, 1516,
            {V(4, 4), T(8, 8), V(96, 40), S(100, 44, 127), V(228, 172), V(232, 176), S(236, 180, 127),
             S(364, 308, 127)}),
        {"IgnoreInvite", 0x31AB, Kind::Record, 4, true, kBoth, false, {}},
        rec("Hangup", 0x3189, 28, {T(4, 4)}),
        rec("DoorNotClosed", 0x3177, 168, {I(4), S(8, 4, 127), T(136, 132), A(160, 'F'), V(164, 164)}),
        rec("BreakIn", 0x3178, 164, {I(4), S(8, 4, 127), T(136, 132), V(160, 164)}),
        rec("RepeatEnter", 0x3179, 196, {I(4), S(8, 4, 127), T(136, 132), S(160, 164, 31), V(192, 196)}),
        rec("Duress", 0x3180, 196, {I(4), S(8, 4, 127), S(136, 132, 31), T(168, 164), V(192, 196)}),
        rec("AlarmInputSourceSignal", 0x3183, 36, {I(4), A(8, 'A'), T(12, 4)}),
        rec("DoorStatus", 0x3185, 36, {I(4), T(8, 4), V(32, 36)}),
        rec("ArmModeChange", 0x3175, 44, {T(4, 4), V(28, 36)}),
        rec("BypassModeChange", 0x3176, 52, {I(4), T(8, 4), {Op::Value, 32, 0, 1}, V(36, 36), V(40, 40)}),
        rec("AccessSnap", 0x3186, 392, {V(4, 4), S(8, 8, 31), S(40, 40, 63), S(104, 104, 259), V(364, 364), T(368, 368)}),
        rec("AlarmClear", 0x3187, 36, {I(4), T(8, 4)}),
        rec("CIDEvent", 0x3188, 60, {T(4, 4), S(28, 36, 31)}),
        rec("RCEmergencyCall", 0x318B, 44, {A(4, 'M'), V(8, 4), T(12, 8), V(36, 40), V(40, 44)}),
        rec("OpenDoorGroup", 0x318C, 32, {I(4), T(8, 4)}),
        rec("Fingerprint", 0x318D, 80,
            {I(4), T(8, 4), S(32, 36, 31), V(64, 68), V(68, 72), {Op::Fingerprint, 72, 68, 0}}),
        rec("BatteryPower", 0x3190, 44, {I(4), T(8, 4), V(32, 36), V(36, 40), V(40, 44)}),
        rec("BellStatus", 0x3191, 36, {I(4), T(8, 4), A(32, 'M')}),
        rec("DefenceStatusChange", 0x3192, 36, {I(4), T(8, 4), V(32, 36)}),
        rec("PSTNBreakLine", 0x3196, 36, {I(4), A(8, 'M'), T(12, 4)}),
        rec("LockStatus", 0x31A8, 36, {I(4), T(8, 4), V(32, 36)}),
        rec("AccessControlCardOperate", 0x31B0, 48, {V(4, 4), S(8, 8, 31), V(40, 40), I(44)}),
        rec("ModuleLost", 0x3195, 1132,
            {T(4, 4), V(28, 36), V(32, 40), {Op::ModuleList, 36, 44, 0}, S(1064, 1072, 63), V(1128, 1136)}),
        rec("ProfileAlarmTransmit", 0x31A5, 176,
            {I(4), A(8, 'F'), T(12, 4), V(36, 36), S(40, 40, 127), V(168, 168), V(172, 172)}),
        rec("HumanInside", 0x31C1, 1036, {I(0), A(4, 'N'), V(8, 0), T(12, 4)}, false, kMessage),
        rec("HumanTumbleInside", 0x31C2, 1032, {I(0), A(4, 'N'), T(8, 0)}, false, kMessage),
        rec("DisableLockIn", 0x31C3, 1028, {I(0), T(4, 0)}, false, kMessage),
        rec("DisableLockOut", 0x31C4, 1028, {I(0), T(4, 0)}, false, kMessage),
        rec("VTStateUpdate", 0x31F7, 1080, {I(0), T(4, 4), {Op::TalkState, 28, 36, 0}, S(32, 40, 23)}, false,
            kMessage),
    };
    return table;
}

// The events the event-code table names: the detail record is the SDK's
// record, copied whole.
struct CodedRow {
    int code;
    uint16_t length;
    Callbacks callbacks;
    const char* logLine; // written first, when set
    bool doorState;      // the copy's first field the action through map R, its field at +52 the index
};

const CodedRow kCoded[] = {
    {0x31D2, 556, kBoth, "QX_ALARM_DEFENCE_ARMMODE_CHANGE CALL BACK", false},
    {0x31DF, 1064, kMessage, nullptr, false},
    {0x31E0, 1060, kMessage, nullptr, false},
    {0x31F8, 1124, kMessage, nullptr, false},
    {0x3207, 1208, kMessage, nullptr, true},
    {0x3208, 1208, kMessage, nullptr, true},
    {0x320B, 1068, kBoth, "QX_ALARM_CUT_LINE CALL BACK", false},
    {0x3232, 1096, kBoth, "QX_ALARM_UPGRADE_STATE CALL BACK", false},
};

// The fingerprint data is bounded: a product past this is refused.
const uint64_t kMaxFingerprintBytes = 16u << 20;

int32_t readInt(const uint8_t* at)
{
    int32_t value;
    memcpy(&value, at, sizeof(value));
    return value;
}

void writeInt(uint8_t* at, int32_t value)
{
    memcpy(at, &value, sizeof(value));
}

int mapAction(char map, int action)
{
    switch (map) {
    case 'A': return action == 1 ? 0 : action == 2 ? 2 : 1;
    case 'F': return action <= 0 ? 1 : 0;
    case 'N': return action == 1 ? 0 : action == 0 ? 1 : -1;
    case 'M': return action == 1 ? 0 : action == 0 ? 1 : action == 2 ? 2 : -1;
    case 'R': return action == 0 ? 2 : action == 1 ? 1 : -1;
    default: return 0;
    }
}

void copyText(uint8_t* to, const uint8_t* from, size_t most)
{
    const size_t length = strnlen(reinterpret_cast<const char*>(from), most);
    memcpy(to, from, length);
    to[length] = 0;
}

size_t stepExtent(const Step& step)
{
    switch (step.op) {
    case Op::Time: return step.from + 32u;
    case Op::Int:
    case Op::TalkState: return step.from + 4u;
    case Op::Text: return step.from + static_cast<size_t>(step.width);
    case Op::Bytes: return step.from + static_cast<size_t>(step.width);
    case Op::ModuleList: return step.from + 4u + 256u * 4u;
    case Op::Fingerprint: return 88;
    default: return 0;
    }
}

size_t rowExtent(const Row& row)
{
    size_t extent = 0;
    for (const Step& step : row.steps) extent = std::max(extent, stepExtent(step));
    return extent;
}

const Row* findRow(const char* name)
{
    for (const Row& row : rows())
        if (strcasecmp(row.name, name) == 0) return &row;
    return nullptr;
}

bool apply(const Step& step, const uint8_t* event, const uint8_t* detail, Record& out)
{
    uint8_t* to = out.bytes.data() + step.to;
    switch (step.op) {
    case Op::Index: writeInt(to, readInt(event + 4)); break;
    case Op::Action: writeInt(to, mapAction(static_cast<char>(step.from), readInt(event + 40))); break;
    case Op::EventText: copyText(to, event + 8, std::min<size_t>(step.width, 32)); break;
    case Op::Time:
        for (int i = 0; i < 6; ++i) writeInt(to + 4 * i, readInt(detail + step.from + 4 + 4 * i));
        break;
    case Op::Int: writeInt(to, readInt(detail + step.from)); break;
    case Op::Text: copyText(to, detail + step.from, step.width); break;
    case Op::Bytes: memcpy(to, detail + step.from, step.width); break;
    case Op::Value: writeInt(to, step.width); break;
    case Op::ModuleList: {
        const uint32_t count = std::min<uint32_t>(static_cast<uint32_t>(readInt(detail + step.from)), 256);
        writeInt(out.bytes.data() + 36, static_cast<int32_t>(count));
        memcpy(out.bytes.data() + 40, detail + step.from + 4, count * 4u);
        break;
    }
    case Op::TalkState: {
        const int state = readInt(detail + step.from);
        writeInt(to, state == 1 || state == 2 ? state : 0);
        break;
    }
    case Op::Fingerprint: {
        const int32_t length = readInt(detail + 68);
        const int32_t count = readInt(detail + 72);
        const uint8_t* data;
        memcpy(&data, detail + 80, sizeof(data));
        void* copy = nullptr;
        if (length > 0 && count > 0 && data) {
            const uint64_t bytes = static_cast<uint64_t>(length) * static_cast<uint64_t>(count);
            if (bytes > kMaxFingerprintBytes) return false;
            if (data[0]) {
                out.attached.assign(data, data + bytes);
                copy = out.attached.data();
            }
        } else if (length < 0 || count < 0) {
            return false;
        }
        memcpy(to, &copy, sizeof(copy));
        break;
    }
    }
    return true;
}

bool convertCoded(const char* name, const uint8_t* event, Record& out)
{
    const int code = CosIndependent::GetCosIndependentInstance()->EventStrToCode(name);
    for (const CodedRow& row : kCoded) {
        if (row.code != code) continue;
        const uint8_t* detail;
        memcpy(&detail, event + 48, sizeof(detail));
        if (!detail) return false;
        if (row.logLine) {
            SetBasicInfo("avduzadecallback", __LINE__, LOG_LEVEL_INFO);
            SDKLogTraceOut(0, "%s", row.logLine);
        }
        out.code = code;
        out.callbacks = row.callbacks;
        // A copy: the library's record is not ours to change.
        out.bytes.assign(detail, detail + row.length);
        if (row.doorState) {
            writeInt(out.bytes.data(), mapAction('R', readInt(event + 40)));
            writeInt(out.bytes.data() + 52, readInt(event + 4));
        }
        return true;
    }
    return false;
}

} // namespace

bool Convert(const char* name, const uint8_t* event, int channels, Record& out)
{
    if (!name || !event) return false;
    const Row* row = findRow(name);
    if (!row) return convertCoded(name, event, out);
    out.code = row->code;
    out.callbacks = row->callbacks;
    const int index = readInt(event + 4);
    switch (row->kind) {
    case Kind::Dropped: return false;
    case Kind::ChannelBytes:
        if (index < 0 || index >= channels) return false;
        out.bytes.assign(static_cast<size_t>(channels), 0);
        out.bytes[static_cast<size_t>(index)] = static_cast<uint8_t>(readInt(event + 40));
        return true;
    case Kind::Record: break;
    }
    const uint8_t* detail;
    memcpy(&detail, event + 48, sizeof(detail));
    if (row->needsDetail && !detail) return false;
    out.bytes.assign(row->length, 0);
    if (row->sized) writeInt(out.bytes.data(), row->length);
    for (const Step& step : row->steps)
        if (!apply(step, event, detail, out)) return false;
    return true;
}

size_t DetailExtent(const char* name)
{
    if (const Row* row = findRow(name)) return rowExtent(*row);
    const int code = CosIndependent::GetCosIndependentInstance()->EventStrToCode(name);
    for (const CodedRow& row : kCoded)
        if (row.code == code) return row.length;
    return 0;
}

size_t RowCount()
{
    return rows().size();
}

const char* RowName(size_t index)
{
    return index < rows().size() ? rows()[index].name : nullptr;
}

} // namespace avalarm

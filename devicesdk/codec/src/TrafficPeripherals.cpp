/*
 * Converts between JSON configuration text and the fixed structures for work state, parking space
 * screens and cells, strobes, voice broadcasts, lane reports and the rain brush. A parser finds
 * the table in the reply and hands its entries to a small reader; the packer runs the matching
 * writer and passes the finished value to configtext::finish. Parsers built on parseSizedRecords
 * clear the caller's buffer first. Those built on readKept do not, so what the caller put there
 * beforehand shows through wherever the reply is silent. Nothing is remembered between calls.
 */
#include "codec/TrafficPeripherals.h"

#include <algorithm>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "WordTables.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::packable;
using configtext::present;
using wordtables::wordAt;

namespace {

// The position of a word is the enum value: the readers cast the index to the enum and the packers
// look the word up by it. "AllSnapCar" is 2 in both directions, so a new word has to go where its
// enum value points. The same holds for the plate table below.
const char* const kControlTypes[] = {"", "TrafficTrustList", "AllSnapCar", "Order"};
const char* const kPlateEnableTypes[] = {"", "Tips", "Plate"};

// The index of `text` among words 1..N-1 without regard to case, else 0.
template <size_t N>
int textIndexIgnoringCase(const char* const (&words)[N], const Value& value)
{
    // A value that is not text gives 0, the same answer as an unknown word, so callers cannot tell
    // the two apart.
    if (!value.isString()) return 0;
    const std::string text = CheckedJson::TextOr(value);
    // Starts at 1 because 0 is the answer for no match; slot 0 is never compared with the text.
    for (size_t i = 1; i < N; ++i)
        if (_stricmp(text.c_str(), words[i]) == 0) return static_cast<int>(i);
    return 0;
}

// The caller passes the field's present value as `keep`, so a missing member leaves the field as
// it was.
int presentInt(const Value& object, const char* name, int keep)
{
    return present(object, name) ? CheckedJson::IntOr(CheckedJson::Member(object, name)) : keep;
}

// The shared parse frame of the plain record configurations: the buffer
// cleared, an object fills record 0, a non-empty array fills records as far
// as both reach. `skipNull` lets null elements take no record.
template <class Record, class Read>
int parseSizedRecords(const char* json, void* out, unsigned int outSize, unsigned int* retLen, bool skipNull, Read read)
{
    // Room for one whole record is the least that is accepted; this check comes before the
    // clearing, so a refused buffer is left untouched.
    if (!json || !out || outSize < sizeof(Record)) return 0;
    // Clears the whole buffer, not just the records that get filled. It happens before the text is
    // read, so a reply that fails to parse still leaves zeros and a length of 0 behind.
    memset(out, 0, outSize);
    if (retLen) *retLen = 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    Record* records = static_cast<Record*>(out);
    // A bare object is the single-record form. It goes to record 0 even when the buffer has room
    // for more.
    if (table.isObject()) {
        read(table, records[0]);
        if (retLen) *retLen = sizeof(Record);
        return 1;
    }
    // An empty array counts as failure here, as does a table that is neither object nor array.
    // TrafficStrobeParse treats an empty array differently.
    if (!table.isArray() || table.size() == 0) return 0;
    // The smaller of the entries sent and the records that fit: 5 entries with room for 3 give 3,
    // and the last two are dropped without an error.
    const unsigned int n = std::min<unsigned int>(table.size(), outSize / sizeof(Record));
    // Kept apart from `i` so that skipped nulls leave no gap. With `skipNull`, [a, null, b] fills
    // records 0 and 1 and reports two records. The null still uses up one of the `n` steps, so
    // with room for two records the loop ends before b.
    unsigned int filled = 0;
    for (unsigned int i = 0; i < n; ++i) {
        const Value& entry = table.subscript(static_cast<int>(i));
        if (skipNull && entry.isNull()) continue;
        read(entry, records[filled++]);
        // Grows by one record at a time, so it matches the records really filled. An array of
        // nothing but nulls, when they are skipped, returns 1 with a length of 0.
        if (retLen) *retLen += sizeof(Record);
    }
    return 1;
}

// The records of `in` written one by one: as one object, or as an array
// when `asArray` says so for this size.
template <class Record, class Write>
Value recordsToValue(const void* in, unsigned int inSize, bool asArray, Write write)
{
    // No checks are made here; callers must already have made sure that `in` holds at least one
    // whole record.
    const Record* records = static_cast<const Record*>(in);
    Value root;
    if (!asArray) {
        write(records[0], root);
        return root;
    }
    // Typed as an array from the start, so the result is an array whatever the number of records.
    // The division below ignores bytes left over after the last whole record.
    root = Value(DuzADE::Json::arrayValue);
    for (unsigned int i = 0; i < inSize / sizeof(Record); ++i) write(records[i], root[i]);
    return root;
}

// Always an array, of a whole number of records (not zeroed first).
template <class Record, class Write>
int packWholeRecords(const void* in, unsigned int inSize, char* json, unsigned int outSize, Write write)
{
    // The size must be a whole multiple of the record and not 0; two and a half records are
    // refused rather than cut to two.
    if (!in || !json || outSize == 0 || inSize == 0 || inSize % sizeof(Record)) return 0;
    return configtext::finish(recordsToValue<Record>(in, inSize, true, write), json, outSize);
}

// parseSizedRecords has zeroed the record, so the values kept for missing members are 0.
void readWorkState(const Value& entry, CFG_WORKSTATE_INFO& info)
{
    info.nState = presentInt(entry, "State", info.nState);
    info.nMatchMode = presentInt(entry, "MatchMode", info.nMatchMode);
}

void writeWorkState(const CFG_WORKSTATE_INFO& info, Value& node)
{
    node["State"] = info.nState;
    node["MatchMode"] = info.nMatchMode;
}

// Reader for one screen entry, run by parseSizedRecords on a zeroed record. It mirrors
// writeScreen, so a member added to one needs adding to the other under the same name.
void One_ParkingspaceScreen_Parse(const Value& entry, tagCFG_PARKINGSPACE_SCREEN_INFO& info)
{
    configtext::read(CheckedJson::Member(entry, "ipAddr"), info.szAddress);
    configtext::read(CheckedJson::Member(entry, "authorization"), info.szAuthorization);
    configtext::read(CheckedJson::Member(entry, "deviceNo"), info.szDeviceNo);
    info.nPort = presentInt(entry, "port", info.nPort);
    // Only a JSON true or false counts. A number such as 1 leaves bEnable at the 0 set when the
    // buffer was cleared.
    if (CheckedJson::Member(entry, "enable").isBool()) info.bEnable = CheckedJson::BoolOr(CheckedJson::Member(entry, "enable")) ? 1 : 0;
}

void writeScreen(const tagCFG_PARKINGSPACE_SCREEN_INFO& info, Value& node)
{
    setText(node["ipAddr"], info.szAddress, false);
    node["port"] = info.nPort;
    setText(node["authorization"], info.szAuthorization, false);
    setText(node["deviceNo"], info.szDeviceNo, false);
    // Any value but 0 is written as true, whereas the strobe and lane report writers ask for
    // exactly 1.
    node["enable"] = info.bEnable != 0;
}

void One_ParkingspaceStatus_Parse(const Value& entry, tagCFG_PARKINGSPACE_STATUS_INFO& info)
{
    info.nCellNumber = presentInt(entry, "cellNumber", info.nCellNumber);
    info.nCellType = presentInt(entry, "cellType", info.nCellType);
}

void writeCellStatus(const tagCFG_PARKINGSPACE_STATUS_INFO& info, Value& node)
{
    node["cellNumber"] = info.nCellNumber;
    node["cellType"] = info.nCellType;
}

// Works on a record that still holds the caller's values: the flag, the list and both handlers are
// each replaced only when the table brings them.
void TrafficStrobeParse_Single(const Value& entry, tagCFG_TRAFFICSTROBE_INFO& info)
{
    if (present(entry, "Enable")) info.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
    const Value& types = CheckedJson::Member(entry, "ControlType");
    if (types.isArray()) {
        // At most 16 words fit the array, so a list of 20 keeps its first 16. An empty array sets
        // the count to 0, and slots past the count keep their old contents.
        info.nCtrlTypeCount = static_cast<int>(std::min(types.size(), 16u));
        // An unknown word is stored as 0 and still takes its slot, so positions stay the same as
        // in the JSON list.
        for (int i = 0; i < info.nCtrlTypeCount; ++i)
            info.emCtrlType[i] = static_cast<tagEM_CFG_TRAFFICSTROBE_CTRTYPE>(textIndexIgnoringCase(kControlTypes, types[i]));
    }
    if (present(entry, "EventHandler")) ParseF6StrtoEventHandle(CheckedJson::Member(entry, "EventHandler"), &info.stuEventHandler);
    if (present(entry, "EventHandlerClose"))
        ParseF6StrtoEventHandle(CheckedJson::Member(entry, "EventHandlerClose"), &info.stuEventHandlerClose);
}

void TrafficStrobePacket_Single(const tagCFG_TRAFFICSTROBE_INFO& info, Value& node)
{
    // Exactly 1 means on; another non-zero value in bEnable is written as false.
    node["Enable"] = info.bEnable == 1;
    // The count comes from the caller's structure, so it is bounded to the 16 slots of emCtrlType
    // before it drives the loop. With a count of 0 the loop never runs and no "ControlType" member
    // is created.
    const int count = configtext::bounded(info.nCtrlTypeCount, 16);
    for (int i = 0; i < count; ++i) node["ControlType"][i] = TransControlTypeEM2Str(info.emCtrlType[i]);
    BuildEventHandletoF6Str(&info.stuEventHandler, node["EventHandler"]);
    BuildEventHandletoF6Str(&info.stuEventHandlerClose, node["EventHandlerClose"]);
}

void readVoiceElement(const Value& entry, CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO& element)
{
    // "Enable" is a list of words here, not a flag. Each word becomes its index in
    // kPlateEnableTypes: ["Plate", "Tips"] gives a count of 2 with the values 2 and 1.
    const Value& types = CheckedJson::Member(entry, "Enable");
    if (types.isArray()) {
        element.nEnableCount = static_cast<int>(std::min(types.size(), 16u));
        for (int i = 0; i < element.nEnableCount; ++i)
            element.emEnable[i] = static_cast<tagEM_CFG_PLATEENABLE_TYPE>(textIndexIgnoringCase(kPlateEnableTypes, types[i]));
    }
    configtext::readPresent(entry, "NormalCar", element.szNormalCar);
    configtext::readPresent(entry, "TrustCar", element.szTrustCar);
    configtext::readPresent(entry, "SuspiciousCar", element.szSuspiciousCar);
}

void writeVoiceElement(const CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO& element, Value& node)
{
    // Assigning a null first makes the member exist even when the count is 0; the indexed writes
    // below then turn it into an array.
    node["Enable"] = Value();
    const int count = configtext::bounded(element.nEnableCount, 16);
    for (int i = 0; i < count; ++i) node["Enable"][i] = TransEnableTypeEM2Str(element.emEnable[i]);
    setText(node["NormalCar"], element.szNormalCar);
    setText(node["TrustCar"], element.szTrustCar);
    setText(node["SuspiciousCar"], element.szSuspiciousCar);
}

void RainBrushMode_Parse(const Value& entry, tagCFG_RAINBRUSHMODE_INFO& info)
{
    // Case does not matter for the mode. A text other than the two known words gives UNKNOWN,
    // while a value that is not text leaves emMode alone.
    const Value& mode = CheckedJson::Member(entry, "Mode");
    if (mode.isString()) {
        const std::string text = CheckedJson::TextOr(mode);
        info.emMode = _stricmp(text.c_str(), "Manual") == 0   ? EM_RAINBRUSH_MANUAL
                      : _stricmp(text.c_str(), "Timing") == 0 ? EM_RAINBRUSH_TIMING
                                                              : EM_RAINBRUSH_UNKNOWN;
    }
    const Value& enableMode = CheckedJson::Member(entry, "EnableMode");
    // A JSON true or false is refused explicitly, so it cannot pass for level 1 or 0.
    if (enableMode.isIntegral() && !enableMode.isBool()) {
        // Compared at 64 bits so that a large number is not cut down to a valid level: 4294967296
        // gives UNKNOWN, where its low 32 bits alone would read as 0 and mean LOW.
        const int64_t level = CheckedJson::Int64Or(enableMode);
        info.emEnableMode = level == 0   ? EM_RAINBRUSH_ENABLEMODE_LOW
                            : level == 1 ? EM_RAINBRUSH_ENABLEMODE_HIGH
                                         : EM_RAINBRUSH_ENABLEMODE_UNKNOWN;
    }
    // -2 stands for "no port given" and is set first, so it survives a missing or unusable "Port".
    // RainBrushMode_Packet leaves the member out for the same value; both places must agree on it.
    info.nPort = -2;
    const Value& port = CheckedJson::Member(entry, "Port");
    if (port.isIntegral() && !port.isBool()) info.nPort = CheckedJson::IntOr(port);
}

void RainBrushMode_Packet(const tagCFG_RAINBRUSHMODE_INFO& info, Value& node)
{
    // A mode word is written in every case. The fallback "Unknown" reads back as
    // EM_RAINBRUSH_UNKNOWN because the parser matches neither known word.
    node["Mode"] = info.emMode == EM_RAINBRUSH_MANUAL ? "Manual" : info.emMode == EM_RAINBRUSH_TIMING ? "Timing" : "Unknown";
    // The numbers mirror the reader: 1 for HIGH and 0 for LOW. An unknown level writes no member,
    // so the other side is not told a level that nobody chose.
    if (info.emEnableMode == EM_RAINBRUSH_ENABLEMODE_HIGH) node["EnableMode"] = 1;
    if (info.emEnableMode == EM_RAINBRUSH_ENABLEMODE_LOW) node["EnableMode"] = 0;
    // A record zeroed by hand holds 0 here, not -2, and so is written with port 0.
    if (info.nPort != -2) node["Port"] = info.nPort;
}

// Parsers that keep the caller's record: the text must not be empty and the
// device must answer true.
bool readKept(const char* json, void* out, unsigned int outSize, size_t recordSize, Value& root)
{
    // Nothing is cleared, in contrast to parseSizedRecords. `root` belongs to the caller, which
    // goes on to read its table from it and so has to keep it alive that long.
    if (!json || json[0] == 0 || !out || outSize < recordSize) return false;
    return codecframe::readReply(json, root, codecframe::Result::Required);
}

} // namespace

// Wraps the text in a Value so that the search used for JSON elements serves here too. Null gives
// 0, as an unknown word does; "order" gives 3.
tagEM_CFG_TRAFFICSTROBE_CTRTYPE TransControlTypeStr2EM(const char* text)
{
    return static_cast<tagEM_CFG_TRAFFICSTROBE_CTRTYPE>(text ? textIndexIgnoringCase(kControlTypes, Value(text)) : 0);
}

const char* TransControlTypeEM2Str(int type)
{
    return wordAt(kControlTypes, type);
}

tagEM_CFG_PLATEENABLE_TYPE TransEnableTypeStr2EM(const char* text)
{
    return static_cast<tagEM_CFG_PLATEENABLE_TYPE>(text ? textIndexIgnoringCase(kPlateEnableTypes, Value(text)) : 0);
}

const char* TransEnableTypeEM2Str(int type)
{
    return wordAt(kPlateEnableTypes, type);
}

// The one parser here that skips null entries; the records after a null move up to close the gap.
int Traffic_WorkState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseSizedRecords<CFG_WORKSTATE_INFO>(json, out, outSize, retLen, true, readWorkState);
}

int Traffic_WorkState_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    // Takes exactly one record and writes it as a bare object, although the parser may fill
    // several. A caller with more records must pack them one at a time.
    if (!in || !json || outSize == 0 || inSize != sizeof(CFG_WORKSTATE_INFO)) return 0;
    return configtext::finish(recordsToValue<CFG_WORKSTATE_INFO>(in, inSize, false, writeWorkState), json, outSize);
}

// Nulls are not skipped: a null entry takes a record of its own and is counted, so record i always
// belongs to entry i.
int Traffic_ParkingspaceScreen_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseSizedRecords<tagCFG_PARKINGSPACE_SCREEN_INFO>(json, out, outSize, retLen, false,
                                                         One_ParkingspaceScreen_Parse);
}

// The output is an array even for a single record.
int Traffic_ParkingspaceScreen_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return packWholeRecords<tagCFG_PARKINGSPACE_SCREEN_INFO>(in, inSize, json, outSize, writeScreen);
}

// Same frame and same rule for null entries as the screen parser, so records stay aligned with the
// cells in the reply.
int Traffic_ParkingspaceStatus_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseSizedRecords<tagCFG_PARKINGSPACE_STATUS_INFO>(json, out, outSize, retLen, false,
                                                         One_ParkingspaceStatus_Parse);
}

int Traffic_ParkingspaceStatus_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return packWholeRecords<tagCFG_PARKINGSPACE_STATUS_INFO>(in, inSize, json, outSize, writeCellStatus);
}

int TrafficStrobeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readKept(json, out, outSize, sizeof(tagCFG_TRAFFICSTROBE_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    auto* records = static_cast<tagCFG_TRAFFICSTROBE_INFO*>(out);
    if (table.isObject()) {
        // For a bare object only the first record is touched and reported, however large the
        // buffer is.
        TrafficStrobeParse_Single(table, records[0]);
        return configtext::succeed(retLen, sizeof(tagCFG_TRAFFICSTROBE_INFO));
    }
    if (!table.isArray()) return 0;
    // An empty array gives n = 0 and goes on to report success with a length of 0, where
    // parseSizedRecords would answer 0.
    const unsigned int n = std::min<unsigned int>(table.size(), outSize / sizeof(tagCFG_TRAFFICSTROBE_INFO));
    for (unsigned int i = 0; i < n; ++i) TrafficStrobeParse_Single(table[i], records[i]);
    return configtext::succeed(retLen, n * sizeof(tagCFG_TRAFFICSTROBE_INFO));
}

int TrafficStrobePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!packable(in, inSize, json, outSize, sizeof(tagCFG_TRAFFICSTROBE_INFO))) return 0;
    // One record goes out as a bare object, several as an array; these are the two forms
    // TrafficStrobeParse accepts.
    const bool asArray = inSize != sizeof(tagCFG_TRAFFICSTROBE_INFO);
    return configtext::finish(recordsToValue<tagCFG_TRAFFICSTROBE_INFO>(in, inSize, asArray, TrafficStrobePacket_Single),
                              json, outSize);
}

int TrafficVoiceParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readKept(json, out, outSize, sizeof(CFG_TRAFFICVOICEBROADCAST_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    // Unlike the strobe parser this one takes no bare object: the structure is itself a list of
    // elements.
    if (!table.isArray()) return 0;
    auto& info = *static_cast<CFG_TRAFFICVOICEBROADCAST_INFO*>(out);
    // The structure holds 8 elements and later entries are dropped. The elements are not cleared
    // first, so texts and lists missing from an entry keep the caller's values.
    info.nElementCount = static_cast<int>(std::min(table.size(), 8u));
    for (int i = 0; i < info.nElementCount; ++i) readVoiceElement(table[i], info.stuElement[i]);
    return configtext::succeed(retLen, sizeof info);
}

int TrafficVoicePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!packable(in, inSize, json, outSize, sizeof(CFG_TRAFFICVOICEBROADCAST_INFO))) return 0;
    const auto& info = *static_cast<const CFG_TRAFFICVOICEBROADCAST_INFO*>(in);
    Value root;
    // Bounded to the 8 elements of the structure. With a count of 0 nothing is indexed and `root`
    // stays a JSON null.
    const int count = configtext::bounded(info.nElementCount, 8);
    for (int i = 0; i < count; ++i) writeVoiceElement(info.stuElement[i], root[i]);
    return configtext::finish(root, json, outSize);
}

int LaneStateReportParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readKept(json, out, outSize, sizeof(CFG_LANESSTATEREPORT_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    // A missing table is a failure, so the caller can tell it from a table that merely lacks both
    // members, which succeeds and changes nothing.
    if (table.isNull()) return 0;
    auto& info = *static_cast<CFG_LANESSTATEREPORT_INFO*>(out);
    info.bEnable = presentInt(table, "Enable", info.bEnable);
    info.nPeriod = presentInt(table, "Period", info.nPeriod);
    return configtext::succeed(retLen, sizeof info);
}

int LaneStateReportPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!packable(in, inSize, json, outSize, sizeof(CFG_LANESSTATEREPORT_INFO))) return 0;
    const auto& info = *static_cast<const CFG_LANESSTATEREPORT_INFO*>(in);
    Value root;
    // Written as a JSON boolean that is true for exactly 1.
    root["Enable"] = info.bEnable == 1;
    root["Period"] = info.nPeriod;
    return configtext::finish(root, json, outSize);
}

int TrafficSnap_RainBrushMode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // The buffer is cleared, but nPort does not end up 0 for an entry without a port: the reader
    // sets it to -2.
    return parseSizedRecords<tagCFG_RAINBRUSHMODE_INFO>(json, out, outSize, retLen, false, RainBrushMode_Parse);
}

int TrafficSnap_RainBrushMode_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!packable(in, inSize, json, outSize, sizeof(tagCFG_RAINBRUSHMODE_INFO))) return 0;
    // The size alone decides the form: one record gives an object, any other accepted size an
    // array.
    const bool asArray = inSize != sizeof(tagCFG_RAINBRUSHMODE_INFO);
    return configtext::finish(recordsToValue<tagCFG_RAINBRUSHMODE_INFO>(in, inSize, asArray, RainBrushMode_Packet), json,
                              outSize);
}

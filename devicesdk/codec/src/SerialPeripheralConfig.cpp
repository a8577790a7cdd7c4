/*
 * Converts serial port, split tour, spot matrix, CAN filter, zoom, focus, infrared board and
 * enclosure schedule settings between JSON text and fixed-size structures. A parse function checks
 * the buffer, reads the text, finds the table, fills the structure up to its array limits and
 * reports the length through retLen; a packet function builds a JSON tree and has
 * codecframe::copyText put it into the caller's buffer. Both kinds return 1 or 0. Settings of
 * similar shape share templates or a set of key names, and differ in the small fill and write
 * functions passed in. CAN filters also need counts and pointers set by the caller before parsing.
 */
#include "codec/SerialPeripheralConfig.h"

#include <algorithm>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "FixedForm.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonSchedule.h"

using DuzADE::Json::Value;
using configtext::bounded;
using configtext::present;
using configtext::succeed;

namespace {

// Indexed by the category number: 0 is DVR and 1 is TV. Both overloads of ConvertInfraredCategory
// depend on this order.
const char* const arCategory[] = {"DVR", "TV"};

// The table of a reply whose "result" must be true; false when the text
// does not read or the result refuses it.
bool readSerialTable(const char* json, Value& root)
{
    return codecframe::readReply(json, root, codecframe::Result::Required);
}

bool usable(const char* json, const void* out, unsigned int outSize, unsigned int size)
{
    // The null test has to come before the look at the first character. An empty text is refused
    // here, before any output is touched.
    return json && json[0] != 0 && out && outSize >= size;
}

// Member names of the two tour configurations.
struct TourNames {
    // These keys are the only difference between the two configurations; structure, limits and
    // steps are the same, so parseTours and packTours take the set as a parameter.
    const char* root;
    const char* splits;
    const char* tours;
    const char* queue;
};
const TourNames kSplitTour{"SplitTour", "SupportSplit", "SplitTourInfo", "SplitTourQueue"};
const TourNames kSpotMatrix{"SpotMatrix", "SpotSupportMatrix", "SpotMatrixInfo", "TourQueue"};

// Expects a zeroed item, as parseTours supplies: absent keys leave their fields alone, and
// nQueueNum is counted up from its present value.
void parseTourItem(const Value& entry, const TourNames& names, tagCFG_SPLIT_TOUR_ITEM& item)
{
    if (present(entry, "Enable")) item.bEnable = jsonread::truthy(entry["Enable"]) ? 1 : 0;
    // Devices write the period under both spellings, one with a trailing blank.
    if (present(entry, "TourPeriod"))
        item.nTourPeriod = CfgAsInt(entry["TourPeriod"]);
    else if (present(entry, "TourPeriod "))
        item.nTourPeriod = CfgAsInt(entry["TourPeriod "]);
    const Value& queue = CheckedJson::Member(entry, names.queue);
    // A queue that is not an array counts as empty, and entries past the sixteenth are dropped.
    const int count = queue.isArray() ? std::min(static_cast<int>(queue.size()), 16) : 0;
    for (int i = 0; i < count; ++i) {
        const Value& view = queue.subscript(i);
        if (view.isNull()) continue;
        ++item.nQueueNum;
        if (present(view, "ViewMode")) item.stuQueue[i].nViewMode = CfgAsInt(view["ViewMode"]);
        if (present(view, "ViewParam")) item.stuQueue[i].dwViewParam = CheckedJson::UIntOr(view["ViewParam"]);
    }
}

int parseTours(const char* json, void* out, unsigned int outSize, unsigned int* retLen, const TourNames& names)
{
    if (!json || !out || outSize < sizeof(tagCFG_SPLIT_TOUR_INFO)) return 0;
    // Clears the whole buffer and not just the structure, so a text that fails to parse leaves
    // zeros behind instead of older settings.
    std::memset(out, 0, outSize);
    Value root;
    // Only the syntax is checked here; a "result" in the reply plays no part, unlike in
    // readSerialTable and parseSets.
    if (!DuzADE::Json::ReadText(json, strlen(json), root)) return 0;
    const Value& body = root[names.root];
    // Filled separately and copied once at the end, so the caller's buffer holds either zeros or
    // the finished structure. The zero start is also needed by the counters below.
    tagCFG_SPLIT_TOUR_INFO local{};
    const Value& splits = CheckedJson::Member(body, names.splits);
    const int splitCount = splits.isArray() ? std::min(static_cast<int>(splits.size()), 16) : 0;
    for (int i = 0; i < splitCount; ++i) {
        if (splits.subscript(i).isNull()) continue;
        // Stored in one byte, so only values from 0 to 255 survive the cast.
        local.bySupportSplit[i] = static_cast<unsigned char>(CfgAsInt(splits.subscript(i)));
        ++local.nSupportSplitNum;
    }
    const Value& tours = CheckedJson::Member(body, names.tours);
    // At most four tours fit; with six in the reply, the last two are ignored.
    const int tourCount = tours.isArray() ? std::min(static_cast<int>(tours.size()), 4) : 0;
    for (int i = 0; i < tourCount; ++i) {
        if (tours.subscript(i).isNull()) continue;
        ++local.nTourInfoNum;
        parseTourItem(tours.subscript(i), names, local.stuTourInfo[i]);
    }
    std::memcpy(out, &local, sizeof local);
    return succeed(retLen, sizeof local) ? 1 : 0;
}

int packTours(const void* in, unsigned int inSize, char* out, unsigned int outSize, const TourNames& names)
{
    if (inSize < sizeof(tagCFG_SPLIT_TOUR_INFO) || !in || !out) return 0;
    std::memset(out, 0, outSize);
    const auto& info = *static_cast<const tagCFG_SPLIT_TOUR_INFO*>(in);
    Value root;
    // The path of keys is created inside the loop, so a count of zero leaves the member out of the
    // JSON altogether.
    for (int i = 0; i < bounded(info.nSupportSplitNum, 16); ++i)
        root[names.root][names.splits].subscript(i) = info.bySupportSplit[i];
    for (int i = 0; i < bounded(info.nTourInfoNum, 4); ++i) {
        const tagCFG_SPLIT_TOUR_ITEM& item = info.stuTourInfo[i];
        Value& entry = root[names.root][names.tours].subscript(i);
        // Goes out as a number and not as true or false; parseTourItem turns it back into 0 or 1
        // through truthy.
        entry["Enable"] = static_cast<unsigned int>(item.bEnable);
        entry["TourPeriod"] = item.nTourPeriod;
        // Both spellings carry the same value, so a reader of either one finds it. parseTourItem
        // looks at the plain key first.
        entry["TourPeriod "] = item.nTourPeriod;
        for (int q = 0; q < bounded(item.nQueueNum, 16); ++q) {
            Value& view = entry[names.queue].subscript(q);
            view["ViewMode"] = item.stuQueue[q].nViewMode;
            view["ViewParam"] = item.stuQueue[q].dwViewParam;
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// Zoom and focus sets: the reply's "result" and "channel" beside the table.
template <class Info, class Fill>
int parseSets(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    // The caller picks Info, which fixes the structure and its size, and passes fill to read one
    // entry. Info must have nChannel and nConfigNum.
    if (!json || !out || outSize < sizeof(Info)) return 0;
    auto& info = *static_cast<Info*>(out);
    // Only the structure is cleared, not the rest of a larger buffer. Fill functions skip absent
    // keys, so this is what makes those fields zero.
    std::memset(&info, 0, sizeof info);
    Value root;
    // The clearing has already happened here, so a refused reply leaves an empty structure and not
    // the previous one.
    if (!DuzADE::Json::ReadText(json, strlen(json), root) || CfgAsInt(root["result"]) == 0) return 0;
    if (present(root, "channel")) info.nChannel = CfgAsInt(root["channel"]);
    const Value& table = codecframe::table(root);
    // No table is a valid reply with zero sets. The channel read above is kept, and this exit does
    // not write retLen.
    if (table.isNull()) return 1;
    if (!table.isArray()) return 0;
    // With 40 entries in the table, nConfigNum becomes 32 and the other 8 are left unread.
    info.nConfigNum = std::min(static_cast<int>(table.size()), 32);
    for (int i = 0; i < info.nConfigNum; ++i) fill(table.subscript(i), i, info);
    return succeed(retLen, sizeof info) ? 1 : 0;
}

// Copied only with two bytes to spare.
template <class Info, class Write>
int packSets(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    Value root;
    // An input too small for Info is not refused: no entry is written, and the null tree goes on
    // to copyText.
    if (inSize >= sizeof(Info)) {
        const auto& info = *static_cast<const Info*>(in);
        // A count outside 0 to 32 fails the call, where the other packet functions cut it to their
        // limit. It also keeps the loop inside the array.
        if (info.nConfigNum < 0 || info.nConfigNum > 32) return 0;
        for (int i = 0; i < info.nConfigNum; ++i) write(info, i, root.subscript(i));
    }
    return codecframe::copyText(root, out, outSize, codecframe::Copy::Short) ? 1 : 0;
}

// Reads the three fields that templates and boards have in common. Any category other than "TV",
// or none, becomes 0, the same number as DVR.
template <class Board>
void parseBoardHead(const Value& entry, Board& board)
{
    board.nID = CheckedJson::UIntOr(CheckedJson::Member(entry, "ID"));
    GetJsonString(CheckedJson::Member(entry, "Name"), board.szName, sizeof board.szName, true);
    board.emCategory = static_cast<int>(ConvertInfraredCategory(CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "Category"))));
}

template <class Board>
void packBoardHead(const Board& board, Value& entry)
{
    entry["ID"] = board.nID;
    setText(entry["Name"], board.szName, true);
    // The cast turns a negative category into a large number, so -1 fails the "less than 2" test
    // in ConvertInfraredCategory and goes out as an empty text.
    entry["Category"] = ConvertInfraredCategory(static_cast<unsigned int>(board.emCategory));
}

// Infrared groups: a count and up to 16 entries, read by position.
template <class Group, class Entry, int Group::*Count, Entry (Group::*Entries)[16], class Fill>
int parseGroup(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    // Count and Entries are member pointers given as template arguments, so one body serves both
    // group types. The parameter type demands an array of exactly 16 entries, which ties the limit
    // below to the structure at compile time.
    if (!usable(json, out, outSize, sizeof(Group))) return 0;
    auto& group = *static_cast<Group*>(out);
    // Clears entries beyond the new count too, so a shorter table leaves no old boards after it.
    std::memset(&group, 0, sizeof group);
    Value root;
    if (!readSerialTable(json, root)) return 0;
    const Value& table = codecframe::table(root);
    // A table that is not an array gives a count of zero and still succeeds, unlike in
    // Comm_Comm_Parse, which refuses it.
    group.*Count = table.isArray() ? std::min(static_cast<int>(table.size()), 16) : 0;
    for (int i = 0; i < group.*Count; ++i) fill(table.subscript(i), (group.*Entries)[i]);
    return succeed(retLen, sizeof group) ? 1 : 0;
}

template <class Group, class Entry, int Group::*Count, Entry (Group::*Entries)[16], class Write>
int packGroup(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (!out || outSize == 0) return 0;
    Value root;
    // A missing or short input is not an error here: the tree stays null and copyText decides the
    // result. Only the output buffer is checked up front.
    if (in && inSize >= sizeof(Group)) {
        const auto& group = *static_cast<const Group*>(in);
        for (int i = 0; i < bounded(group.*Count, 16); ++i) write((group.*Entries)[i], root.subscript(i));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// Passed to parseGroup as its fill function. Keys are stored by position, up to 128, and an
// element without name or text still takes its slot, so key numbers match the JSON order.
void parseTemplate(const Value& entry, tagCFG_INFRARED_BOARD_TEMPLATE& board)
{
    parseBoardHead(entry, board);
    const Value& keys = CheckedJson::Member(entry, "Keys");
    board.nKeyNum = keys.isArray() ? std::min(static_cast<int>(keys.size()), 128) : 0;
    for (int j = 0; j < board.nKeyNum; ++j) {
        const Value& key = keys.subscript(j);
        GetJsonString(CheckedJson::Member(key, "Name"), board.stuKeys[j].szName, sizeof board.stuKeys[j].szName, true);
        GetJsonString(CheckedJson::Member(key, "Text"), board.stuKeys[j].szText, sizeof board.stuKeys[j].szText, true);
    }
}

void packTemplate(const tagCFG_INFRARED_BOARD_TEMPLATE& board, Value& entry)
{
    packBoardHead(board, entry);
    // "Keys" is created by the first key written, so a template without keys has no such member.
    for (int j = 0; j < bounded(board.nKeyNum, 128); ++j) {
        Value& key = entry["Keys"].subscript(j);
        setText(key["Name"], board.stuKeys[j].szName, true);
        setText(key["Text"], board.stuKeys[j].szText, true);
    }
}

// Reads the shared head first, then the two numbers that only a board has. The board refers to a
// template by number; whether that template exists is not checked.
void parseBoard(const Value& entry, tagCFG_INFRARED_BOARD& board)
{
    parseBoardHead(entry, board);
    board.nCommPort = CheckedJson::UIntOr(CheckedJson::Member(entry, "CommPort"));
    board.nTemplateID = CheckedJson::UIntOr(CheckedJson::Member(entry, "TemplateID"));
}

void packBoard(const tagCFG_INFRARED_BOARD& board, Value& entry)
{
    packBoardHead(board, entry);
    entry["CommPort"] = static_cast<int>(board.nCommPort);
    entry["TemplateID"] = board.nTemplateID;
}

// Changes only what the JSON gives; an entry without "TimeSchedule" keeps the sections already in
// the item.
void parseEnclosure(const Value& entry, tagCFG_ENCLOSURE_SCHEDULE_ITEM& item)
{
    if (present(entry, "EnclosureID")) item.nEnclosureID = CfgAsInt(entry["EnclosureID"]);
    // The sections are passed as a pointer to the first one, which carries no dimensions. The 8
    // and 6 must match both the array and the call in EnclosureTimeSchedulePacket_Single.
    if (present(entry, "TimeSchedule"))
        GetJsonTimeSchedule(entry["TimeSchedule"], &item.stuTimeSection[0][0], 8, 6, nullptr);
}

} // namespace

unsigned int ConvertInfraredCategory(const std::string& text)
{
    // The comparison is exact, so "tv" gives 0 just as an unknown word does.
    return text == arCategory[1] ? 1u : 0u;
}

std::string ConvertInfraredCategory(unsigned int category)
{
    // The test protects the array access. A number of 2 or more gives an empty text, which the
    // other overload would read back as 0.
    return category < 2 ? arCategory[category] : "";
}

// Accepts "Enclosure" as a list or as one plain object, which is stored as a list of one. Anything
// else sets the count to zero, though the version is still read. Entries beyond the count are not
// cleared here.
void EnclosureTimeScheduleParse_Single(const Value& value, tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO& info)
{
    const Value& enclosures = CheckedJson::Member(value, "Enclosure");
    if (enclosures.isArray()) {
        info.nEnclosureNum = std::min(static_cast<int>(enclosures.size()), 128);
        for (int i = 0; i < info.nEnclosureNum; ++i) parseEnclosure(enclosures.subscript(i), info.stuEnclosure[i]);
    } else if (enclosures.isObject()) {
        info.nEnclosureNum = 1;
        parseEnclosure(enclosures, info.stuEnclosure[0]);
    } else {
        info.nEnclosureNum = 0;
    }
    if (present(value, "Version")) GetJsonString(value["Version"], info.szVersion, sizeof info.szVersion, true);
}

void EnclosureTimeSchedulePacket_Single(const tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO& info, Value& value)
{
    // Without enclosures nothing is written, not even the version, so value stays exactly as it
    // was passed in.
    if (info.nEnclosureNum <= 0) return;
    for (int i = 0; i < std::min(info.nEnclosureNum, 128); ++i) {
        // Written as a list even for one enclosure, so a configuration read from the object form
        // comes back in the list form.
        Value& entry = value["Enclosure"].subscript(i);
        entry["EnclosureID"] = info.stuEnclosure[i].nEnclosureID;
        SetJsonTimeSchedule(entry["TimeSchedule"], &info.stuEnclosure[i].stuTimeSection[0][0], 8, 6);
    }
    setText(value["Version"], info.szVersion, true);
}

int Comm_Comm_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!usable(json, out, outSize, sizeof(tagCFG_COMM_LIST))) return 0;
    // Clears the full buffer before reading, so any failure after this point leaves zeros. It also
    // gives ports without an attribute zeroed settings.
    std::memset(out, 0, outSize);
    Value root;
    if (!readSerialTable(json, root)) return 0;
    const Value& table = codecframe::table(root);
    // Both a missing table and one of another type end in failure here.
    if (!table.isArray()) return 0;
    auto& list = *static_cast<tagCFG_COMM_LIST*>(out);
    list.nCommCount = std::min(static_cast<int>(table.size()), 16);
    for (int i = 0; i < list.nCommCount; ++i) {
        const Value& entry = table.subscript(i);
        tagCFG_COMM_INFO& port = list.stuComms[i];
        GetJsonString(CheckedJson::Member(entry, "ProtocolName"), port.szProtocolName, sizeof port.szProtocolName, true);
        port.nAddress = CfgAsInt(CheckedJson::Member(entry, "Address"));
        const Value& attribute = CheckedJson::Member(entry, "Attribute");
        // An attribute of any other type is passed over, while the port keeps its name and
        // address.
        if (attribute.isArray()) ReadCommAttrElements(attribute, port.stuCommAttr);
    }
    return succeed(retLen, sizeof list) ? 1 : 0;
}

int Comm_Comm_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    // Without a usable input the function still goes on to copyText with a null tree. The count in
    // the list is cut to 16 before it drives the loop.
    if (in && inSize >= sizeof(tagCFG_COMM_LIST)) {
        const auto& list = *static_cast<const tagCFG_COMM_LIST*>(in);
        for (int i = 0; i < bounded(list.nCommCount, 16); ++i) {
            Value& entry = root.subscript(i);
            setText(entry["ProtocolName"], list.stuComms[i].szProtocolName, true);
            entry["Address"] = list.stuComms[i].nAddress;
            PacketCommAttr(list.stuComms[i].stuCommAttr, entry["Attribute"]);
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// The tour functions only choose the key names. They fill the same tagCFG_SPLIT_TOUR_INFO, so a
// structure from one configuration can be packed as the other.
int Comm_SplitTour_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseTours(json, out, outSize, retLen, kSplitTour);
}

int Comm_SplitTour_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packTours(in, inSize, out, outSize, kSplitTour);
}

// Also fills tagCFG_SPLIT_TOUR_INFO, with the supported matrix numbers stored in bySupportSplit.
int Comm_SpotMatrix_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseTours(json, out, outSize, retLen, kSpotMatrix);
}

int Comm_SpotMatrix_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packTours(in, inSize, out, outSize, kSpotMatrix);
}

// The caller must set nMaxCount, and for each filter to be filled pnPIDs and nMaxPIDCount, before
// the call. That is why the structure is not cleared here, unlike in the other parsers: clearing
// would erase these pointers and limits.
int CAN_Filter_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!usable(json, out, outSize, sizeof(tagCFG_CAN_FILTER_LIST))) return 0;
    Value root;
    if (!readSerialTable(json, root)) return 0;
    const Value& table = codecframe::table(root);
    // Succeeds with a length of 0 and leaves the list untouched, nRetCount included.
    if (table.isNull()) return succeed(retLen, 0) ? 1 : 0;
    if (!table.isArray()) return 0;
    auto& list = *static_cast<tagCFG_CAN_FILTER_LIST*>(out);
    // Holds the full length of the table, even beyond the room available, so the caller can see
    // that entries were left out. With nMaxCount 4 and six entries, nRetCount is 6 and four
    // filters are filled.
    list.nRetCount = static_cast<int>(table.size());
    const int count = std::min(bounded(list.nMaxCount, 16), list.nRetCount);
    for (int i = 0; i < count; ++i) {
        tagCFG_CAN_FILTER_INFO& filter = list.stuFilters[i];
        // The PIDs need a place to go, so a null pointer ends the call with length 0. Filters
        // handled earlier in the loop have already been changed by then.
        if (!filter.pnPIDs) {
            succeed(retLen, 0);
            return 0;
        }
        const Value& entry = table.subscript(i);
        if (present(entry, "ResponseTimeout")) filter.nResponseTimeout = CfgAsInt(entry["ResponseTimeout"]);
        if (present(entry, "RequestTimeout")) filter.nRequestTimeout = CfgAsInt(entry["RequestTimeout"]);
        const Value& pids = CheckedJson::Member(CheckedJson::Member(entry, "Filter"), "PID");
        if (pids.isArray()) {
            // As with the filters, this is the number the device listed. With room for 8 and 10
            // listed, nRetPIDCount is 10 and 8 are copied.
            filter.nRetPIDCount = static_cast<int>(pids.size());
            for (int p = 0; p < bounded(filter.nMaxPIDCount, filter.nRetPIDCount); ++p)
                filter.pnPIDs[p] = CfgAsInt(pids.subscript(p));
        }
        const Value& policy = CheckedJson::Member(CheckedJson::Member(entry, "Filter"), "Policy");
        // A missing policy leaves emPolicy as the caller set it, while an unknown word sets it to
        // 0.
        if (!policy.isNull()) {
            char text[32] = {};
            GetJsonString(policy, text, sizeof text, true);
            const std::string word = text;
            filter.emPolicy = word == "None" ? 1 : word == "White" ? 2 : word == "Black" ? 3 : 0;
        }
    }
    return succeed(retLen, sizeof list) ? 1 : 0;
}

int CAN_Filter_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(tagCFG_CAN_FILTER_LIST) || outSize == 0) return 0;
    std::memset(out, 0, outSize);
    const auto& list = *static_cast<const tagCFG_CAN_FILTER_LIST*>(in);
    static const char* const policies[] = {"None", "White", "Black"};
    Value root;
    // The limits nMaxCount and nMaxPIDCount decide how much is sent, not the nRet counts from a
    // parse. The caller has to set them to the number of valid entries.
    for (int i = 0; i < bounded(list.nMaxCount, 16); ++i) {
        const tagCFG_CAN_FILTER_INFO& filter = list.stuFilters[i];
        Value& entry = root.subscript(i);
        entry["ResponseTimeout"] = filter.nResponseTimeout;
        entry["RequestTimeout"] = filter.nRequestTimeout;
        // One filter without a PID array fails the whole packet. The output was cleared above, so
        // no partial text is left.
        if (!filter.pnPIDs) return 0;
        // No fixed cap applies, so pnPIDs must really hold nMaxPIDCount elements.
        for (int p = 0; p < filter.nMaxPIDCount; ++p) entry["Filter"]["PID"].subscript(p) = filter.pnPIDs[p];
        // The table starts at policy 1, hence the minus one: 2 picks policies[1], "White". Other
        // numbers write null, which CAN_Filter_Parse takes as no policy given. Wrapping both sides
        // in Value gives the conditional a single type.
        entry["Filter"]["Policy"] =
            filter.emPolicy >= 1 && filter.emPolicy <= 3 ? Value(policies[filter.emPolicy - 1]) : Value();
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int VideoInZoomParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // The lambda handles one entry, while parseSets does the checks, the clearing and the loop. A
    // key missing from an entry therefore leaves zero in its field.
    return parseSets<tagCFG_VIDEO_IN_ZOOM>(json, out, outSize, retLen,
                                           [](const Value& entry, int i, tagCFG_VIDEO_IN_ZOOM& info) {
                                               tagCFG_VIDEO_IN_ZOOM_UNIT& unit = info.stuZoom[i];
                                               if (present(entry, "Speed")) unit.nSpeed = CfgAsInt(entry["Speed"]);
                                               if (present(entry, "DigitalZoom"))
                                                   unit.bDigitalZoom = jsonread::truthy(entry["DigitalZoom"]) ? 1 : 0;
                                               if (present(entry, "ZoomLimit"))
                                                   unit.nZoomLimit = CfgAsInt(entry["ZoomLimit"]);
                                           });
}

int VideoInZoomPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // packSets reads in whenever the size is large enough and has no null test of its own, so the
    // test belongs here.
    if (!in || !out || outSize == 0) return 0;
    return packSets<tagCFG_VIDEO_IN_ZOOM>(in, inSize, out, outSize,
                                          [](const tagCFG_VIDEO_IN_ZOOM& info, int i, Value& entry) {
                                              const tagCFG_VIDEO_IN_ZOOM_UNIT& unit = info.stuZoom[i];
                                              // A negative speed or zoom limit means the key is
                                              // left out; 0 is still sent. A key left out this way
                                              // reads back as 0 in VideoInZoomParse.
                                              if (unit.nSpeed >= 0) entry["Speed"] = unit.nSpeed;
                                              // Only exactly 1 counts as on; any other non-zero
                                              // value is sent as false.
                                              entry["DigitalZoom"] = unit.bDigitalZoom == 1;
                                              if (unit.nZoomLimit >= 0) entry["ZoomLimit"] = unit.nZoomLimit;
                                          });
}

int VideoInFocusParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseSets<tagCFG_VIDEO_IN_FOCUS>(
        json, out, outSize, retLen, [](const Value& entry, int i, tagCFG_VIDEO_IN_FOCUS& info) {
            tagCFG_VIDEO_IN_FOCUS_UNIT& unit = info.stuFocus[i];
            if (present(entry, "Mode")) unit.nMode = CfgAsInt(entry["Mode"]);
            if (present(entry, "Sensitivity")) unit.nSensitivity = CfgAsInt(entry["Sensitivity"]);
            if (present(entry, "IRCorrection")) unit.nIRCorrection = CfgAsInt(entry["IRCorrection"]);
            if (present(entry, "FocusLimitSelectMode")) {
                const std::string mode = CheckedJson::StringOrBoolText(entry["FocusLimitSelectMode"]);
                // Manual is 0, Auto is 1, and any other word is 2. A missing key keeps the zero
                // set by parseSets, which is the same number as Manual.
                unit.emFocusLimitSelectMode = mode == "Manual" ? 0 : mode == "Auto" ? 1 : 2;
            }
            if (present(entry, "FocusLimit")) unit.nFocusLimit = CfgAsInt(entry["FocusLimit"]);
        });
}

int VideoInFocusPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // Refuses an empty input outright. A size above zero but below the structure passes this test,
    // and packSets then writes no entries.
    if (inSize == 0 || !in || !out || outSize == 0) return 0;
    return packSets<tagCFG_VIDEO_IN_FOCUS>(in, inSize, out, outSize,
                                           [](const tagCFG_VIDEO_IN_FOCUS& info, int i, Value& entry) {
                                               const tagCFG_VIDEO_IN_FOCUS_UNIT& unit = info.stuFocus[i];
                                               entry["Mode"] = unit.nMode;
                                               entry["Sensitivity"] = unit.nSensitivity;
                                               entry["IRCorrection"] = unit.nIRCorrection;
                                               // Only the two modes that have a word are written.
                                               // The 2 that parsing gives for an unknown word
                                               // leaves the key out.
                                               if (unit.emFocusLimitSelectMode == 0 || unit.emFocusLimitSelectMode == 1)
                                                   entry["FocusLimitSelectMode"] =
                                                       unit.emFocusLimitSelectMode == 1 ? "Auto" : "Manual";
                                               entry["FocusLimit"] = unit.nFocusLimit;
                                           });
}

int InfraredBoardTemplateParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    using G = tagCFG_INFRARED_BOARD_TEMPLATE_GROUP;
    // The member pointers tell parseGroup which count and which array of the group to fill;
    // parseTemplate then reads one entry.
    return parseGroup<G, tagCFG_INFRARED_BOARD_TEMPLATE, &G::nTemplateNum, &G::stuTemplates>(json, out, outSize,
                                                                                            retLen, parseTemplate);
}

int InfraredBoardTemplatePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    using G = tagCFG_INFRARED_BOARD_TEMPLATE_GROUP;
    return packGroup<G, tagCFG_INFRARED_BOARD_TEMPLATE, &G::nTemplateNum, &G::stuTemplates>(in, inSize, out, outSize,
                                                                                           packTemplate);
}

int InfraredBoardParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    using G = tagCFG_INFRARED_BOARD_GROUP;
    // The same route as for templates, with the board count and array and with parseBoard as the
    // reader.
    return parseGroup<G, tagCFG_INFRARED_BOARD, &G::nBoardNum, &G::stuBoards>(json, out, outSize, retLen, parseBoard);
}

int InfraredBoardPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    using G = tagCFG_INFRARED_BOARD_GROUP;
    return packGroup<G, tagCFG_INFRARED_BOARD, &G::nBoardNum, &G::stuBoards>(in, inSize, out, outSize, packBoard);
}

int EnclosureTimeScheduleParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    using Info = tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO;
    if (!usable(json, out, outSize, sizeof(Info))) return 0;
    Value root;
    if (!readSerialTable(json, root)) return 0;
    const Value& table = codecframe::table(root);
    // A missing table is a failure here, while CAN_Filter_Parse treats it as success.
    if (table.isNull()) return 0;
    // The single-record reader is passed as a callback, and the result is the number of bytes
    // filled, which goes to retLen.
    const long filled = fixedform::fill<Info>(table, out, outSize, EnclosureTimeScheduleParse_Single);
    // Tested before the cast below, since a negative result turned unsigned would be reported as a
    // huge length.
    if (filled < 0) return 0;
    return succeed(retLen, static_cast<unsigned int>(filled)) ? 1 : 0;
}

int EnclosureTimeSchedulePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    using Info = tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO;
    // The input must hold at least one full record, and the full inSize is passed on to the
    // packing.
    if (!in || !out || inSize < sizeof(Info) || outSize == 0) return 0;
    // Cleared before the tree is built, so the buffer holds no older text when copyText gets it.
    std::memset(out, 0, outSize);
    Value root;
    fixedform::pack<Info>(in, inSize, sizeof(Info) + 1, root, EnclosureTimeSchedulePacket_Single);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

/*
 * Converts the further encode settings between JSON and fixed structures: adaptation, compressed
 * playback, smart encoding, strobe lamps, watermark, regions of interest and encode plans. Each
 * kind has a parse function that checks the buffer, unwraps the reply through codecframe, fills
 * the structures and reports the bytes used, and a packet function that builds a JSON value and
 * lets finish write it out. Both return 1 or 0. Kinds that may hold several records share
 * packRecords for writing, while the others loop over their own lists. How a missing or oddly
 * typed table is answered differs from kind to kind.
 */
#include "codec/EncodeExtras.h"

#include <algorithm>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "FixedForm.h"
#include "Utils/PasswordUtils.h"
#include "codec/CodecFrame.h"
#include "codec/EncodeConfig.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using configtext::finish;
using configtext::succeed;

namespace {

// Both word lists are numbered from 1 through wordNumber, leaving 0 for no known word: "Quality"
// is 2 and "Slowsync" is 4.
const char* const kPolicies[] = {"None", "Quality", "Fluency"};
const char* const kFluencyModes[] = {"Fast", "Slow", "Sync", "Slowsync"};

// 1 + the index of the exact word, 0 for none.
template <size_t N>
int wordNumber(const char* const (&words)[N], const std::string& word)
{
    for (size_t i = 0; i < N; ++i)
        if (word == words[i]) return static_cast<int>(i) + 1;
    return 0;
}

// Usable entries of `list`: something other than an array counts as empty, and ten entries with a
// capacity of eight give 8.
unsigned int cappedLength(const Value& list, unsigned int capacity)
{
    return std::min(list.isArray() ? list.size() : 0u, capacity);
}

// Exactly one record packs to an object, more to an array, less to null.
template <class Record, class Write>
void packRecords(const void* in, unsigned int inSize, Value& root, Write write)
{
    fixedform::pack<Record>(in, inSize, sizeof(Record) + 1, root, write);
}

} // namespace

// An absent member leaves its field alone, but a member with an unknown word sets the field to 0.
// The match is case-sensitive.
void ParseEncodeAdapt(const Value& table, tagCFG_ENCODE_ADAPT_INFO* info)
{
    if (!info) return;
    if (CheckedJson::Has(table, "Policy")) info->emPolicy = wordNumber(kPolicies, CheckedJson::StringOrBoolText(CheckedJson::Member(table, "Policy")));
    if (CheckedJson::Has(table, "FluencyMode"))
        info->emFluencyMode = wordNumber(kFluencyModes, CheckedJson::StringOrBoolText(CheckedJson::Member(table, "FluencyMode")));
}

void PacketEncodeAdapt(Value& table, const tagCFG_ENCODE_ADAPT_INFO* info)
{
    if (!info) return;
    // A number outside the word list, 0 included, leaves the member out, so an unknown policy is
    // not sent as a guess.
    if (info->emPolicy >= 1 && info->emPolicy <= 3) packetStrToJsonNode(table["Policy"], kPolicies[info->emPolicy - 1], 0);
    if (info->emFluencyMode >= 1 && info->emFluencyMode <= 4)
        packetStrToJsonNode(table["FluencyMode"], kFluencyModes[info->emFluencyMode - 1], 0);
}

// Fields are replaced only when their member is present, so a partial table updates part of the
// structure.
void ParseCompressPlay(const Value& table, tagCFG_COMPRESS_PLAY_INFO* info)
{
    if (!info) return;
    if (CheckedJson::Has(table, "Enable")) info->bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    if (CheckedJson::Has(table, "Resolution"))
        info->emResolution = ParseResolution(CheckedJson::StringOrBoolText(CheckedJson::Member(table, "Resolution")).c_str());
    if (CheckedJson::Has(table, "BitRate")) info->dwBitRate = CheckedJson::UIntOr(CheckedJson::Member(table, "BitRate"));
}

// Writes all three members each time, unlike PacketEncodeAdapt, which drops values it has no word
// for.
void PacketCompressPlay(Value& table, const tagCFG_COMPRESS_PLAY_INFO* info)
{
    if (!info) return;
    // The comparison makes this a JSON boolean rather than a number.
    table["Enable"] = info->bEnable != 0;
    table["Resolution"] = ParseResolution(info->emResolution);
    table["BitRate"] = info->dwBitRate;
}

// Sets the field without asking whether "Enable" is present, so a previous value does not survive.
bool ParseSmartEncode(const Value& table, tagCFG_SMART_ENCODE_INFO& info)
{
    info.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    return true;
}

bool PacketSmartEncode(const tagCFG_SMART_ENCODE_INFO& info, Value& table)
{
    table["Enable"] = info.bEnable != 0;
    return true;
}

namespace {

// Pairs a JSON name with a one-byte field. The parse and package loops share the rows, so a field
// added here is handled in both directions.
struct LampByte {
    const char* name;
    unsigned char tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::*field;
};
const LampByte kLampBytes[] = {
    {"Mode", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::byMode},
    {"Value", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::byValue},
    {"PreValue", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::byPreValue},
    {"Pole", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::byPole},
    {"DutyCycle", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::byDutyCycle},
    {"FrequencyMultiple", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::byFrequencyMultiple},
};
// The same pairing for the fields held as int.
struct LampInt {
    const char* name;
    int tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::*field;
};
const LampInt kLampInts[] = {
    {"StroboscopicMode", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::emStroboscopicMode},
    {"PreTime", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::nPreTime},
    {"PulseWidth", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::nPulseWidth},
    {"DelayTime", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::nDelayTime},
    {"Frequency", &tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO::nFrequency},
};

// A negative count stands for the whole capacity.
int packCount(int count, int capacity)
{
    return count < 0 ? capacity : std::min(count, capacity);
}

} // namespace

// Overwrites every field named in the two tables, whether or not its member is present, and then
// the ports.
void ParseStroboscopicLampConfig(const Value& lamp, tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO& info)
{
    // The cast keeps the low eight bits, so 300 would be stored as 44.
    for (const LampByte& b : kLampBytes) info.*b.field = static_cast<unsigned char>(CheckedJson::IntOr(CheckedJson::Member(lamp, b.name)));
    for (const LampInt& i : kLampInts) info.*i.field = CheckedJson::IntOr(CheckedJson::Member(lamp, i.name));
    const Value& ports = CheckedJson::Member(lamp, "Port");
    // byPort is indexed up to this count, so the cap of 8 has to be applied before the loop.
    // Entries past the count are not touched; Stroboscopic_Lamp_Parse clears the lamp beforehand.
    info.nPortNum = static_cast<int>(cappedLength(ports, 8));
    for (int j = 0; j < info.nPortNum; ++j) info.byPort[j] = static_cast<unsigned char>(CheckedJson::IntOr(ports.subscript(j)));
}

void PackageStroboscopicLampConfig(const tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO& info, Value& lamp)
{
    for (const LampByte& b : kLampBytes) lamp[b.name] = info.*b.field;
    for (const LampInt& i : kLampInts) lamp[i.name] = info.*i.field;
    const int ports = packCount(info.nPortNum, 8);
    // "Port" comes into being with its first element, so a count of 0 writes no such member.
    for (int j = 0; j < ports; ++j) lamp["Port"][j] = info.byPort[j];
}

// Reads the "WaterMark" object directly from the root instead of through codecframe::table. The
// output is cleared before the text is read, so a reply that cannot be read leaves zeros behind.
int Encode_WaterMark_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_WATERMARK_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    const Value& mark = CheckedJson::Member(root, "WaterMark");
    tagCFG_WATERMARK_INFO local{};
    // Channels count from 1 in the JSON and from 0 in the structure, so 1 becomes 0. The presence
    // test keeps a missing "Chn" at channel 0 instead of shifting a default.
    if (CheckedJson::Has(mark, "Chn")) local.nChannelID = CheckedJson::IntOr(CheckedJson::Member(mark, "Chn")) - 1;
    if (CheckedJson::Has(mark, "En")) local.nEnable = CheckedJson::IntOr(CheckedJson::Member(mark, "En"));
    if (CheckedJson::Has(mark, "Stream")) local.nStream = CheckedJson::IntOr(CheckedJson::Member(mark, "Stream"));
    if (CheckedJson::Has(mark, "Key")) local.nKey = CheckedJson::IntOr(CheckedJson::Member(mark, "Key"));
    parseJsonNodeToStr(CheckedJson::Member(mark, "String"), local.szString, sizeof local.szString);
    // The record is built aside and copied in one step, which also means `out` needs no particular
    // alignment.
    memcpy(out, &local, sizeof local);
    return succeed(retLen, sizeof local) ? 1 : 0;
}

// Packs one record; further bytes of the input are ignored.
int Encode_WaterMark_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_WATERMARK_INFO)) return 0;
    memset(out, 0, outSize);
    const tagCFG_WATERMARK_INFO& info = *static_cast<const tagCFG_WATERMARK_INFO*>(in);
    Value root;
    Value& mark = root["WaterMark"];
    // Undoes the shift made in Encode_WaterMark_Parse: channel 0 goes out as 1.
    mark["Chn"] = info.nChannelID + 1;
    mark["En"] = static_cast<unsigned int>(info.nEnable);
    mark["Stream"] = info.nStream;
    mark["Key"] = info.nKey;
    setText(mark["String"], info.szString);
    return finish(root, out, outSize);
}

// Always produces exactly one structure. Members that are absent are read like the others, without
// a presence test.
int Encode_VideoEncodeROI_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_VIDEO_ENCODE_ROI_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_VIDEO_ENCODE_ROI_INFO local{};
    const Value& regions = CheckedJson::Member(table, "Regions");
    // stuRegions is indexed up to this count, so regions beyond the eighth are dropped.
    local.nRegionNum = static_cast<int>(cappedLength(regions, 8));
    for (int i = 0; i < local.nRegionNum; ++i) {
        const Value& region = regions.subscript(i);
        tagCFG_RECT& rect = local.stuRegions[i];
        // A region is an array whose meaning lies in the order left, top, right, bottom;
        // Encode_VideoEncodeROI_Packet writes the same order.
        rect.nLeft = CheckedJson::IntOr(region.subscript(0));
        rect.nTop = CheckedJson::IntOr(region.subscript(1));
        rect.nRight = CheckedJson::IntOr(region.subscript(2));
        rect.nBottom = CheckedJson::IntOr(region.subscript(3));
    }
    local.byQuality = static_cast<unsigned char>(CheckedJson::IntOr(CheckedJson::Member(table, "Quality")));
    local.bMain = jsonread::truthy(CheckedJson::Member(table, "Main"));
    local.bExtra1 = jsonread::truthy(CheckedJson::Member(table, "Extra1"));
    local.bExtra2 = jsonread::truthy(CheckedJson::Member(table, "Extra2"));
    local.bExtra3 = jsonread::truthy(CheckedJson::Member(table, "Extra3"));
    local.bSnapshot = jsonread::truthy(CheckedJson::Member(table, "Snapshot"));
    memcpy(out, &local, sizeof local);
    return succeed(retLen, sizeof local) ? 1 : 0;
}

int Encode_VideoEncodeROI_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_VIDEO_ENCODE_ROI_INFO)) return 0;
    memset(out, 0, outSize);
    // Working on a copy lets the input have any alignment.
    tagCFG_VIDEO_ENCODE_ROI_INFO info;
    memcpy(&info, in, sizeof info);
    Value root;
    // A count of zero or less writes no "Regions" member, and one above 8 stops at the array's
    // end.
    for (int i = 0; i < std::min(info.nRegionNum, 8); ++i) {
        const tagCFG_RECT& rect = info.stuRegions[i];
        Value& region = root["Regions"][i];
        const int corners[] = {rect.nLeft, rect.nTop, rect.nRight, rect.nBottom};
        for (int c = 0; c < 4; ++c) region[c] = corners[c];
    }
    root["Quality"] = info.byQuality;
    // The flags go through a byte: a caller's bool holding another value is
    // not read as a bool.
    const unsigned char* flags = reinterpret_cast<const unsigned char*>(&info.bMain);
    // The names follow the order of the fields from bMain on. Reading flags[1] to flags[4] relies
    // on the five one-byte flags standing next to each other, so a change to the structure must be
    // matched here.
    const char* const names[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot"};
    for (int i = 0; i < 5; ++i) root[names[i]] = flags[i] != 0;
    return finish(root, out, outSize);
}

// The position in the array is the position of the plan in the output, so gaps must be kept and
// not closed up.
int Encode_Plan_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_ENCODE_PLAN_INFO);
    if (!json || !out || outSize < S) return 0;
    // Clearing first is what marks the skipped plans as disabled, because the loop never writes a
    // 0 to bEnable.
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_ENCODE_PLAN_INFO* plans = static_cast<tagCFG_ENCODE_PLAN_INFO*>(out);
    // A table that is not an array gives 0 plans and still succeeds with a length of 0.
    const unsigned int count = table.isArray() ? std::min(table.size(), outSize / S) : 0;
    for (unsigned int i = 0; i < count; ++i) {
        const Value& entry = table.subscript(static_cast<int>(i));
        // A null entry is a disabled plan. There is no enable member: being present is what
        // enables a plan.
        if (entry.isNull()) continue;
        plans[i].bEnable = 1;
        if (CheckedJson::Has(entry, "ExpectTime")) plans[i].dwExpectTime = CheckedJson::UIntOr(CheckedJson::Member(entry, "ExpectTime"));
        if (CheckedJson::Has(entry, "Resolution"))
            plans[i].emResolution = ParseResolution(CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "Resolution")).c_str());
        if (CheckedJson::Has(entry, "BitRate")) plans[i].dwBitRate = CheckedJson::UIntOr(CheckedJson::Member(entry, "BitRate"));
    }
    return succeed(retLen, count * S) ? 1 : 0;
}

int Encode_Plan_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    constexpr unsigned int S = sizeof(tagCFG_ENCODE_PLAN_INFO);
    if (!in || !out || outSize == 0 || inSize < S) return 0;
    memset(out, 0, outSize);
    const tagCFG_ENCODE_PLAN_INFO* plans = static_cast<const tagCFG_ENCODE_PLAN_INFO*>(in);
    Value root;
    // The division drops an incomplete record at the end of the input.
    for (unsigned int i = 0; i < inSize / S; ++i) {
        if (!plans[i].bEnable) continue;
        // Indexing by the plan's own position keeps gaps: with plans 0 and 2 enabled, element 1
        // stays null, which Encode_Plan_Parse reads back as disabled. Disabled plans at the end
        // only make the array shorter.
        Value& entry = root[static_cast<int>(i)];
        entry["ExpectTime"] = plans[i].dwExpectTime;
        entry["BitRate"] = plans[i].dwBitRate;
        entry["Resolution"] = ParseResolution(plans[i].emResolution);
    }
    return finish(root, out, outSize);
}

// Rejects empty text as well as null. The number of records filled is left to fixedform::fill,
// which is given the output size as its bound.
int Encode_Adapt_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_ENCODE_ADAPT_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const long filled = fixedform::fill<tagCFG_ENCODE_ADAPT_INFO>(
        codecframe::table(root), out, outSize,
        [](const Value& entry, tagCFG_ENCODE_ADAPT_INFO& info) { ParseEncodeAdapt(entry, &info); });
    if (filled < 0) return 0; // null or another type
    return succeed(retLen, static_cast<unsigned int>(filled)) ? 1 : 0;
}

// The input size is not tested here: less than one record gives a null root, which finish then
// handles.
int Encode_Adapt_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0) return 0;
    Value root;
    packRecords<tagCFG_ENCODE_ADAPT_INFO>(in, inSize, root, [](const tagCFG_ENCODE_ADAPT_INFO& info, Value& target) {
        PacketEncodeAdapt(target, &info);
    });
    return finish(root, out, outSize);
}

int CompressPlay_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_COMPRESS_PLAY_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    // Tested before the fill, because a negative result from it covers both null and other
    // unusable types, and here the two are answered differently: null fails, the rest succeed.
    if (table.isNull()) return 0;
    const long filled = fixedform::fill<tagCFG_COMPRESS_PLAY_INFO>(
        table, out, outSize, [](const Value& entry, tagCFG_COMPRESS_PLAY_INFO& info) { ParseCompressPlay(entry, &info); });
    // This success leaves retLen unwritten, so a caller that wants to tell it apart should set the
    // length beforehand.
    if (filled < 0) return 1; // a table of another kind: nothing to take
    return succeed(retLen, static_cast<unsigned int>(filled)) ? 1 : 0;
}

int CompressPlay_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_COMPRESS_PLAY_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    // The lambda swaps the arguments, since PacketCompressPlay takes the table first and a pointer
    // to the record second.
    packRecords<tagCFG_COMPRESS_PLAY_INFO>(in, inSize, root, [](const tagCFG_COMPRESS_PLAY_INFO& info, Value& target) {
        PacketCompressPlay(target, &info);
    });
    return finish(root, out, outSize);
}

// Accepts three shapes of table: null succeeds with a length of 0, an array fills one record per
// entry, and anything else is read as a single record.
int SmartEncode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_SMART_ENCODE_INFO);
    if (!json || !out || outSize < S) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return succeed(retLen, 0) ? 1 : 0;
    tagCFG_SMART_ENCODE_INFO* records = static_cast<tagCFG_SMART_ENCODE_INFO*>(out);
    if (!table.isArray()) {
        ParseSmartEncode(table, records[0]);
        return succeed(retLen, S) ? 1 : 0;
    }
    // The size check above guarantees room for at least one record. Entries that do not fit are
    // dropped, and the reported length covers just those that were filled.
    const unsigned int count = std::min(table.size(), outSize / S);
    for (unsigned int i = 0; i < count; ++i) ParseSmartEncode(table.subscript(static_cast<int>(i)), records[i]);
    return succeed(retLen, count * S) ? 1 : 0;
}

int SmartEncode_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize == 0 || outSize == 0) return 0;
    memset(out, 0, outSize);
    Value root;
    // One record gives a plain object and several give an array, the same shapes that
    // SmartEncode_Parse reads.
    packRecords<tagCFG_SMART_ENCODE_INFO>(in, inSize, root, [](const tagCFG_SMART_ENCODE_INFO& info, Value& target) {
        PacketSmartEncode(info, target);
    });
    return finish(root, out, outSize);
}

int Stroboscopic_Lamp_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_STROBOSCOPIC_LAMP_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    // Success without touching the structure or retLen.
    if (table.isNull()) return 1;
    tagCFG_STROBOSCOPIC_LAMP_INFO& lamps = *static_cast<tagCFG_STROBOSCOPIC_LAMP_INFO*>(out);
    // A table that is not an array counts as no lamps, and entries beyond the eighth are ignored.
    lamps.nCount = static_cast<int>(cappedLength(table, 8));
    for (int i = 0; i < lamps.nCount; ++i) {
        // Resets the whole lamp first, so ports beyond the new count do not keep old values. Lamps
        // from nCount on are left as they were.
        lamps.stuLamp[i] = tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO{};
        ParseStroboscopicLampConfig(table.subscript(i), lamps.stuLamp[i]);
    }
    // Several lamps still fill the one structure.
    return succeed(retLen, lamps.nCount ? sizeof lamps : 0) ? 1 : 0;
}

// The lamps always go out as an array, even a single one, in contrast to the kinds that use
// packRecords.
int Stroboscopic_Lamp_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_STROBOSCOPIC_LAMP_INFO)) return 0;
    const tagCFG_STROBOSCOPIC_LAMP_INFO& lamps = *static_cast<const tagCFG_STROBOSCOPIC_LAMP_INFO*>(in);
    Value root;
    // A negative nCount packs all eight lamps, and 0 leaves the root null.
    const int count = packCount(lamps.nCount, 8);
    for (int i = 0; i < count; ++i) PackageStroboscopicLampConfig(lamps.stuLamp[i], root[i]);
    return finish(root, out, outSize);
}

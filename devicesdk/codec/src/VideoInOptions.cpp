/*
 * Converts camera picture options between JSON and tagCFG_VIDEO_IN_OPTIONS. One table, kMembers,
 * names the plain members with their kind and their byte offsets in up to four structures: the
 * main record and its night, normal and snapshot options. Parsing and packing both walk that table
 * and pass a byte address to readMember or writeMember, which keeps the two directions in step.
 * Switch mode, flash and fish-eye settings do not fit the table and follow after the walk. The two
 * Camera_ functions clear the output, then let fixedform apply the per-record function.
 */
#include "codec/VideoInOptions.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "FixedForm.h"
#include "WordTables.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using wordtables::valueToWord;
using wordtables::wordToValue;

namespace {

// In this list and the two below, the position is the stored number, so inserting a word in the
// middle would change the meaning of saved values. "Sunny" is 3 here and "1080p" is 3 in the next
// list. The calibrate list keeps slot 0 empty, which makes "Original" 1.
const char* const g_arrWhiteBalance[] = {"Disable", "Auto", "Custom", "Sunny", "Cloudy", "Home", "Office", "Night",
                                         "HighColorTemperature", "LowColorTemperature", "AutoColorTemperature",
                                         "CustomColorTemperature"};
const char* const g_arrSignalFormat[] = {"Inside", "BT656", "720p", "1080p", "1080i", "1080sF"};
const char* const g_arrCalibrateMode[] = {"", "Original", "Config", "Panorama", "DoublePanorama",
                                          "OriginalPlusThreeEPtzRegion", "Single", "FourEPtzRegion", "Normal"};

// The kind also fixes how many bytes are touched at the offset: one for numbers and words, a bool,
// a float, or a whole tagCFG_RECT. A row with the wrong kind would read or overwrite neighbouring
// fields.
enum class OptionKind { Integer, Boolean, Real, WhiteBalance, SignalFormat, Region };

// Offset 0 is a valid place in a structure, so absence needs a negative value.
constexpr long None = -1;
// Byte offsets let one loop serve fields of different types in different structures, while the
// compiler still checks that the named field exists.
#define REC(f) static_cast<long>(offsetof(tagCFG_VIDEO_IN_OPTIONS, f))
#define NIGHT(f) static_cast<long>(offsetof(tagCFG_NIGHT_OPTIONS, f))
#define NORMAL(f) static_cast<long>(offsetof(tagCFG_NORMAL_OPTIONS, f))
#define SNAP(f) static_cast<long>(offsetof(tagCFG_SNAPSHOT_OPTIONS, f))
// A member in the profiles of the same field name in all three.
#define PROFILES(f) REC(f), NIGHT(f), NORMAL(f)

// Where each member lives in the record, its night, normal and snapshot
// options (None: that object has no such member).
struct MemberRow {
    const char* name;
    OptionKind kind;
    // Indexed by the enum below. The order record, night, normal, snapshot must agree with
    // PROFILES and with the objects and bases arrays in the two walking functions.
    long offsets[4];
    // When set, the member is written to "NormalOptions" but not read back from it.
    // ExternalSyncPhase is the one row that sets it.
    bool normalPackedOnly;
};
enum { InRecord, InNight, InNormal, InSnapshot };

// A new plain member needs just a row here to be both read and written. ColorTemperatureLevel
// shows a partial row: it exists in the record and the snapshot, with no night or normal copy.
const MemberRow kMembers[] = {
    {"Backlight", OptionKind::Integer, {PROFILES(byBacklight), None}, false},
    {"DayNightColor", OptionKind::Integer, {PROFILES(byDayNightColor), None}, false},
    {"WhiteBalance", OptionKind::WhiteBalance, {PROFILES(byWhiteBalance), SNAP(byWhiteBalance)}, false},
    {"ColorTemperatureLevel", OptionKind::Integer, {REC(byColorTemperatureLevel), None, None, SNAP(byColorTemperatureLevel)}, false},
    {"Mirror", OptionKind::Boolean, {PROFILES(bMirror), None}, false},
    {"Flip", OptionKind::Boolean, {PROFILES(bFlip), None}, false},
    {"IrisAuto", OptionKind::Boolean, {PROFILES(bIrisAuto), None}, false},
    {"InfraRed", OptionKind::Boolean, {REC(bInfraRed), None, None, None}, false},
    {"GainRed", OptionKind::Integer, {PROFILES(byGainRed), SNAP(byGainRed)}, false},
    {"GainBlue", OptionKind::Integer, {PROFILES(byGainBlue), SNAP(byGainBlue)}, false},
    {"GainGreen", OptionKind::Integer, {PROFILES(byGainGreen), SNAP(byGainGreen)}, false},
    {"ExposureSpeed", OptionKind::Integer, {PROFILES(byExposureSpeed), SNAP(byExposureSpeed)}, false},
    {"ExposureValue1", OptionKind::Real, {PROFILES(fExposureValue1), SNAP(fExposureValue1)}, false},
    {"ExposureValue2", OptionKind::Real, {PROFILES(fExposureValue2), SNAP(fExposureValue2)}, false},
    {"GainAuto", OptionKind::Boolean, {PROFILES(bGainAuto), SNAP(bGainAuto)}, false},
    {"Gain", OptionKind::Integer, {PROFILES(byGain), SNAP(byGain)}, false},
    {"SignalFormat", OptionKind::SignalFormat, {REC(bySignalFormat), None, None, None}, false},
    {"Rotate90", OptionKind::Integer, {PROFILES(byRotate90), None}, false},
    {"ExternalSyncPhase", OptionKind::Real, {PROFILES(fExternalSyncPhase), None}, true},
    {"ExternalSync", OptionKind::Integer, {REC(byExternalSync), None, None, None}, false},
    {"DoubleExposure", OptionKind::Integer, {REC(byDoubleExposure), None, None, None}, false},
    {"WideDynamicRange", OptionKind::Integer, {PROFILES(byWideDynamicRange), None}, false},
    {"FocusMode", OptionKind::Integer, {PROFILES(byFocusMode), None}, false},
    {"GainMin", OptionKind::Integer, {PROFILES(byGainMin), None}, false},
    {"GainMax", OptionKind::Integer, {PROFILES(byGainMax), None}, false},
    {"AntiFlicker", OptionKind::Integer, {PROFILES(byAntiFlicker), None}, false},
    {"ExposureMode", OptionKind::Integer, {PROFILES(byExposureMode), None}, false},
    {"GlareInhibition", OptionKind::Integer, {PROFILES(byGlareInhibition), None}, false},
    {"BacklightRegion", OptionKind::Region, {PROFILES(stuBacklightRegion), None}, false},
    {"Profile", OptionKind::Integer, {None, NIGHT(byProfile), None, None}, false},
    {"BrightnessThreshold", OptionKind::Integer, {None, NIGHT(byBrightnessThreshold), None, None}, false},
    {"SunriseHour", OptionKind::Integer, {None, NIGHT(bySunriseHour), None, None}, false},
    {"SunriseMinute", OptionKind::Integer, {None, NIGHT(bySunriseMinute), None, None}, false},
    {"SunriseSecond", OptionKind::Integer, {None, NIGHT(bySunriseSecond), None, None}, false},
    {"SunsetHour", OptionKind::Integer, {None, NIGHT(bySunsetHour), None, None}, false},
    {"SunsetMinute", OptionKind::Integer, {None, NIGHT(bySunsetMinute), None, None}, false},
    {"SunsetSecond", OptionKind::Integer, {None, NIGHT(bySunsetSecond), None, None}, false},
};

#undef PROFILES
#undef SNAP
#undef NORMAL
#undef NIGHT
#undef REC

// These fields are single bytes of one structure, so a pointer to member can replace the offset
// and kind.
const struct {
    const char* name;
    unsigned char tagCFG_FLASH_CONTROL::*field;
} kFlashMembers[] = {
    {"Mode", &tagCFG_FLASH_CONTROL::byMode},
    {"Value", &tagCFG_FLASH_CONTROL::byValue},
    {"Pole", &tagCFG_FLASH_CONTROL::byPole},
    {"PreValue", &tagCFG_FLASH_CONTROL::byPreValue},
    {"DutyCycle", &tagCFG_FLASH_CONTROL::byDutyCycle},
    {"FrequencyMultiple", &tagCFG_FLASH_CONTROL::byFrequencyMultiple},
};

// Stores something even when the JSON member is missing, namely what the conversion gives for that
// value; a region is the exception. The address must point to storage of the type the kind
// implies.
void readMember(OptionKind kind, const Value& value, unsigned char* field)
{
    switch (kind) {
    // Keeps the low eight bits, so 300 is stored as 44 and -1 as 255.
    case OptionKind::Integer: *field = static_cast<unsigned char>(CfgAsInt(value) & 0xff); break;
    case OptionKind::Boolean: *reinterpret_cast<bool*>(field) = jsonread::truthy(value); break;
    case OptionKind::Real: {
        const float f = static_cast<float>(CheckedJson::DoubleOr(value));
        // The target is a bare byte address, so the float is copied as bytes rather than stored
        // through a cast pointer.
        memcpy(field, &f, sizeof f);
        break;
    }
    case OptionKind::WhiteBalance: *field = ConvertWhiteBalanceToByte(CheckedJson::StringOrBoolText(value)); break;
    case OptionKind::SignalFormat: *field = ConvertSignalFormatToByte(CheckedJson::StringOrBoolText(value)); break;
    case OptionKind::Region:
        // Fewer than four numbers leave the rectangle as it was, which is zero once
        // Camera_VideoInOptions_Parse has cleared the buffer.
        if (!value.isNull() && value.size() >= 4) {
            tagCFG_RECT rect{CfgAsInt(value[0u]), CfgAsInt(value[1u]), CfgAsInt(value[2u]), CfgAsInt(value[3u])};
            memcpy(field, &rect, sizeof rect);
        }
        break;
    }
}

void writeMember(OptionKind kind, Value& value, const unsigned char* field)
{
    switch (kind) {
    case OptionKind::Integer: value = static_cast<int>(*field); break;
    // The caller's byte, not a bool: any byte but 0 is true, with no bool load of an invalid value.
    case OptionKind::Boolean: value = *field != 0; break;
    case OptionKind::Real: {
        float f = 0;
        memcpy(&f, field, sizeof f);
        value = static_cast<double>(f);
        break;
    }
    case OptionKind::WhiteBalance: value = ConvertWhiteBalanceToString(*field); break;
    case OptionKind::SignalFormat: value = ConvertSignalFormatToString(*field); break;
    case OptionKind::Region: {
        // Copied into a typed rectangle first, because the packer takes a rectangle and only a
        // byte address is at hand.
        tagCFG_RECT rect;
        memcpy(&rect, field, sizeof rect);
        JsonRect::pack(value, rect);
        break;
    }
    }
}

// Changes just the members that are present, so a partial object keeps the other values. This
// differs from readMember, which overwrites a number or flag even when it is missing.
void parseFishEye(const Value& value, tagCFG_VIDEO_IN_FISHEYE& fishEye)
{
    if (!value.isObject()) return;
    const Value& center = value["Center"];
    if (center.isArray()) {
        if (!center[0u].isNull()) fishEye.nCenterX = CfgAsInt(center[0u]);
        if (!center[1u].isNull()) fishEye.nCenterY = CfgAsInt(center[1u]);
    }
    if (!value["Radius"].isNull()) fishEye.nRadius = CheckedJson::UIntOr(value["Radius"]);
    if (!value["Direction"].isNull()) fishEye.fDirection = static_cast<float>(CheckedJson::DoubleOr(value["Direction"]));
    if (!value["PlaceHolder"].isNull())
        fishEye.byPlaceHolder = static_cast<unsigned char>(CheckedJson::UIntOr(value["PlaceHolder"]) & 0xff);
    if (!value["CalibrateMode"].isNull())
        fishEye.byCalibrateMode =
            static_cast<unsigned char>(ConvertCalibrateModeStrToInt(CheckedJson::StringOrBoolText(value["CalibrateMode"])));
}

// Writes the same members parseFishEye reads, whatever their values. "Center" becomes a
// two-element array with x first.
void packFishEye(Value& value, const tagCFG_VIDEO_IN_FISHEYE& fishEye)
{
    value["Center"].subscript(0) = fishEye.nCenterX;
    value["Center"].subscript(1) = fishEye.nCenterY;
    value["Radius"] = fishEye.nRadius;
    value["Direction"] = static_cast<double>(fishEye.fDirection);
    value["PlaceHolder"] = static_cast<unsigned int>(fishEye.byPlaceHolder);
    value["CalibrateMode"] = ConvertCalibrateModeIntToStr(fishEye.byCalibrateMode);
}

void parse_videoin_option(tagCFG_VIDEO_IN_OPTIONS& record, const Value& value)
{
    // A null entry changes nothing, so its record stays as the caller prepared it.
    if (value.isNull()) return;
    // The order follows InRecord to InSnapshot, as it does in bases, so one index selects both the
    // JSON object and the structure it belongs to.
    const Value* objects[4] = {&value, &value["NightOptions"], &value["NormalOptions"], &value["Snapshot"]};
    unsigned char* bases[4] = {reinterpret_cast<unsigned char*>(&record),
                               reinterpret_cast<unsigned char*>(&record.stuNightOptions),
                               reinterpret_cast<unsigned char*>(&record.stuNormalOptions),
                               reinterpret_cast<unsigned char*>(&record.stuSnapshot)};
    for (const MemberRow& row : kMembers)
        for (int o = 0; o < 4; ++o) {
            if (row.offsets[o] == None || (o == InNormal && row.normalPackedOnly)) continue;
            readMember(row.kind, (*objects[o])[row.name], bases[o] + row.offsets[o]);
        }
    // The mode is read from "NightOptions" but kept in two places. They are set alike here, so
    // code that reads either one sees the same value.
    record.bySwitchMode = static_cast<unsigned char>(CfgAsInt(value["NightOptions"]["SwitchMode"]) & 0xff);
    record.stuNightOptions.bySwitchMode = record.bySwitchMode;
    const Value& flash = value["FlashControl"];
    for (const auto& member : kFlashMembers)
        record.stuFlash.*member.field = static_cast<unsigned char>(CfgAsInt(flash[member.name]) & 0xff);
    parseFishEye(value["FishEye"], record.stuFishEye);
}

void packet_videoin_option(const tagCFG_VIDEO_IN_OPTIONS& record, Value& value)
{
    // These pointers are held while the loop adds more members, so the code relies on insertion
    // not moving members that already exist.
    Value* objects[4] = {&value, &value["NightOptions"], &value["NormalOptions"], &value["Snapshot"]};
    const unsigned char* bases[4] = {reinterpret_cast<const unsigned char*>(&record),
                                     reinterpret_cast<const unsigned char*>(&record.stuNightOptions),
                                     reinterpret_cast<const unsigned char*>(&record.stuNormalOptions),
                                     reinterpret_cast<const unsigned char*>(&record.stuSnapshot)};
    // The normalPackedOnly flag is not tested here, which is why ExternalSyncPhase does go out in
    // "NormalOptions".
    for (const MemberRow& row : kMembers)
        for (int o = 0; o < 4; ++o)
            if (row.offsets[o] != None) writeMember(row.kind, (*objects[o])[row.name], bases[o] + row.offsets[o]);
    // The record's copy, not the night profile's, is the one written.
    value["NightOptions"]["SwitchMode"] = static_cast<int>(record.bySwitchMode);
    // A mode above 2 leaves out "FlashControl" altogether. The parser has no such limit: it stores
    // the low byte of whatever number it is given.
    if (record.stuFlash.byMode <= 2)
        for (const auto& member : kFlashMembers)
            value["FlashControl"][member.name] = static_cast<int>(record.stuFlash.*member.field);
    packFishEye(value["FishEye"], record.stuFishEye);
}

} // namespace

unsigned char ConvertWhiteBalanceToByte(const std::string& text)
{
    // The list has 12 words, so narrowing a valid index to a byte loses nothing.
    return static_cast<unsigned char>(wordToValue(g_arrWhiteBalance, text));
}

std::string ConvertWhiteBalanceToString(unsigned char value)
{
    return valueToWord(g_arrWhiteBalance, value);
}

unsigned char ConvertSignalFormatToByte(const std::string& text)
{
    return static_cast<unsigned char>(wordToValue(g_arrSignalFormat, text));
}

std::string ConvertSignalFormatToString(unsigned char value)
{
    return valueToWord(g_arrSignalFormat, value);
}

int ConvertCalibrateModeStrToInt(const std::string& text)
{
    return wordToValue(g_arrCalibrateMode, text);
}

std::string ConvertCalibrateModeIntToStr(int value)
{
    return valueToWord(g_arrCalibrateMode, value);
}

int Camera_VideoInOptions_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_VIDEO_IN_OPTIONS);
    if (!json || !out || outSize < S) return 0;
    // Clears the full outSize rather than one record. This comes before the JSON is read, so an
    // unreadable reply leaves zeros, and fields that parse_videoin_option skips start from zero.
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const long filled = fixedform::fill<tagCFG_VIDEO_IN_OPTIONS>(
        codecframe::table(root), out, outSize,
        [](const Value& entry, tagCFG_VIDEO_IN_OPTIONS& record) { parse_videoin_option(record, entry); });
    // Another table fills nothing and leaves the count alone.
    if (filled >= 0 && retLen) *retLen = static_cast<unsigned int>(filled);
    // Success is returned even when nothing was filled. Because the length may then be untouched,
    // a caller that depends on it should set it before the call.
    return 1;
}

int Camera_VideoInOptions_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    constexpr unsigned int S = sizeof(tagCFG_VIDEO_IN_OPTIONS);
    if (!in || !out || inSize < S || outSize == 0) return 0;
    // Cleared first, so no earlier text remains behind the new string.
    memset(out, 0, outSize);
    Value root;
    fixedform::pack<tagCFG_VIDEO_IN_OPTIONS>(in, inSize, 2 * S, root, packet_videoin_option);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

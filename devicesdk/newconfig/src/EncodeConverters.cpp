// The channel's "Encode" value of the text protocol and the entries of the
// JSON-RPC "Encode" table, to and from the caller's encode structures.
#include <cstdio>
#include <cstring>

#include "ConverterCopies.h"
#include "EncodeValueTables.h"
#include "JsonValueRules.h"
#include "NewConfigLog.h"
#include "newconfig/EncodeOsdConverters.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using convertcopy::current;
using convertcopy::fresh;
using convertcopy::handBack;
using jsonrules::writeBool;
using encodetables::formatEntry;
using encodetables::lookup;

namespace {

const int kFormatNameSize = 16;

void logInvalidFormat(int type) { NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "emFormatType=%d is invalid", type); }

// E of the channel: root."Encode" when it is an object, element 0 when it
// is an array of objects; null when neither.
const Value* encodeOf(const Value& root, bool* isArray = nullptr)
{
    if (!root.isObject() || !root.isMember("Encode")) return nullptr;
    const Value& encode = root["Encode"];
    if (isArray) *isArray = encode.isArray();
    if (encode.isObject()) return &encode;
    if (encode.isArray() && encode.subscript(0).isObject()) return &encode.subscript(0);
    return nullptr;
}
// Only members that exist are handed out, so writing through it is safe.
Value* encodeOf(Value& root, bool* isArray = nullptr)
{
    return const_cast<Value*>(encodeOf(static_cast<const Value&>(root), isArray));
}

void readColorObject(const Value& color, tagQX_COLOR_RGBA& out)
{
    out.nRed = CheckedJson::IntOr(color["Red"]);
    out.nGreen = CheckedJson::IntOr(color["Green"]);
    out.nBlue = CheckedJson::IntOr(color["Blue"]);
    out.nAlpha = CheckedJson::IntOr(color["Alpha"]);
}
void writeColorObject(Value& color, const tagQX_COLOR_RGBA& in)
{
    color["Red"] = in.nRed;
    color["Green"] = in.nGreen;
    color["Blue"] = in.nBlue;
    color["Alpha"] = in.nAlpha;
}

// A snapshot rate as the text protocol keeps it: n frames a second, or one
// frame every -n seconds.
float snapRateFromText(int n) { return n >= 0 ? static_cast<float>(n) : static_cast<float>(1.0 / -static_cast<double>(n)); }
double snapRateToText(float rate)
{
    const int whole = convertcopy::cutToInt(rate);
    return whole >= 0 ? whole : 1.0 / -static_cast<double>(whole);
}

} // namespace

int GetJFormat(const Value&, char* name, int* index, int emFormatType)
{
    if (!name || !index || emFormatType < 1 || emFormatType > 6) return 0;
    snprintf(name, kFormatNameSize, "%s", emFormatType <= 3 ? "MainFormat" : "ExtraFormat");
    *index = (emFormatType - 1) % 3;
    return 1;
}

void GetChannelTitleFromEncodeChnTitle(const Value& title, tagNET_OSD_CHANNEL_TITLE* info)
{
    if (!info) return;
    auto local = fresh<tagNET_OSD_CHANNEL_TITLE>();
    local.emOsdBlendType = current(info).emOsdBlendType;
    if (local.emOsdBlendType == 1) local.bEncodeBlend = CheckedJson::BoolOr(title["Show"]);
    readColorObject(title["FrontColor"], local.stuFrontColor);
    readColorObject(title["BackColor"], local.stuBackColor);
    const Value& rect = title["Rect"];
    local.stuRect = {CheckedJson::IntOr(rect["Left"]), CheckedJson::IntOr(rect["Top"]), CheckedJson::IntOr(rect["Right"]), CheckedJson::IntOr(rect["Bottom"])};
    handBack(local, info);
}

void SetChannelTitleToEncodeChnTitle(Value& title, const tagNET_OSD_CHANNEL_TITLE* info)
{
    if (!info) return;
    const auto in = current(info);
    if (in.emOsdBlendType == 1) writeBool(title["Show"], in.bEncodeBlend);
    writeColorObject(title["FrontColor"], in.stuFrontColor);
    writeColorObject(title["BackColor"], in.stuBackColor);
    Value& rect = title["Rect"];
    rect["Left"] = in.stuRect.nLeft;
    rect["Top"] = in.stuRect.nTop;
    rect["Right"] = in.stuRect.nRight;
    rect["Bottom"] = in.stuRect.nBottom;
}

void GetChannelTitleFromEncode(const Value& root, tagNET_OSD_CHANNEL_TITLE* info)
{
    // Without an "Encode" value the caller's structure stays as it was.
    if (const Value* encode = encodeOf(root)) GetChannelTitleFromEncodeChnTitle((*encode)["ChnTitle"], info);
}

void SetChannelTitleToEncode(Value& root, const tagNET_OSD_CHANNEL_TITLE* info)
{
    if (Value* encode = encodeOf(root)) SetChannelTitleToEncodeChnTitle((*encode)["ChnTitle"], info);
}

void GetVideoOptFromEncode(const Value& root, tagNET_ENCODE_VIDEO_INFO* info)
{
    if (!info || !root.isObject()) return;
    auto local = fresh<tagNET_ENCODE_VIDEO_INFO>();
    const Value* encode = encodeOf(root);
    if (!encode) {
        local.emCompression = encodetables::kUnknownVideoCompression;
        local.emBitRateControl = encodetables::kUnknownBitRateControl;
        handBack(local, info);
        return;
    }
    local.emFormatType = current(info).emFormatType;
    if (local.emFormatType > 6) {
        logInvalidFormat(local.emFormatType);
        return;
    }
    if (const Value* entry = formatEntry(*encode, local.emFormatType)) {
        local.bVideoEnable = CheckedJson::IntOr((*entry)["VideoEn"]) != 0;
        const Value& video = (*entry)["video"];
        local.emCompression =
            lookup(video["Compression"], encodetables::kVideoCompression, encodetables::kUnknownVideoCompression);
        local.nWidth = CheckedJson::IntOr(video["Width"]);
        local.nHeight = CheckedJson::IntOr(video["Height"]);
        local.emBitRateControl =
            lookup(video["BitRateControl"], encodetables::kBitRateControl, encodetables::kUnknownBitRateControl);
        local.nBitRate = CheckedJson::IntOr(video["BitRate"]);
        local.fFrameRate = CheckedJson::FloatOr(video["FPS"]);
        local.nIFrameInterval = CheckedJson::IntOr(video["GOP"]);
        local.emImageQuality = CheckedJson::IntOr(video["Quality"]);
    }
    handBack(local, info);
}

void SetVideoOptToEncode(Value& root, const tagNET_ENCODE_VIDEO_INFO* info)
{
    if (!info) return;
    Value* encode = encodeOf(root);
    if (!encode) return;
    const auto in = current(info);
    if (in.emFormatType > 6) {
        logInvalidFormat(in.emFormatType);
        return;
    }
    Value* entry = formatEntry(*encode, in.emFormatType);
    if (!entry) return;
    writeBool((*entry)["VideoEn"], in.bVideoEnable);
    Value& video = (*entry)["video"];
    video["Compression"] = nametable::at(encodetables::kVideoCompression, in.emCompression);
    video["Width"] = in.nWidth;
    video["Height"] = in.nHeight;
    video["BitRateControl"] = nametable::at(encodetables::kBitRateControl, in.emBitRateControl);
    video["BitRate"] = in.nBitRate;
    video["FPS"] = convertcopy::finite(in.fFrameRate);
    video["GOP"] = in.nIFrameInterval;
    video["Quality"] = in.emImageQuality;
}

void GetVideoPackFromEncode(const Value& root, tagNET_ENCODE_VIDEO_PACK_INFO* info)
{
    if (!info || !root.isObject()) return;
    auto local = fresh<tagNET_ENCODE_VIDEO_PACK_INFO>();
    if (const Value* encode = encodeOf(root)) {
        local.emFormatType = current(info).emFormatType;
        if (const Value* entry = formatEntry(*encode, local.emFormatType))
            local.emPackType = lookup((*entry)["Video"]["Pack"], encodetables::kVideoPack, 0);
    }
    handBack(local, info);
}

void SetVideoPackToEncode(Value& root, const tagNET_ENCODE_VIDEO_PACK_INFO* info)
{
    if (!info) return;
    bool isArray = false;
    Value* encode = encodeOf(root, &isArray);
    if (!encode) return;
    const auto in = current(info);
    Value* entry = formatEntry(*encode, in.emFormatType);
    if (!entry) {
        if (isArray ? in.emFormatType > 6 : in.emFormatType == 0) logInvalidFormat(in.emFormatType);
        return;
    }
    // The device reads the pack from "Video" and takes it written under "video".
    (*entry)["video"]["Pack"] = in.emPackType > 0 ? nametable::at(encodetables::kVideoPack, in.emPackType) : "";
}

void GetAudioCompressionFromEncode(const Value& root, tagNET_ENCODE_AUDIO_COMPRESSION_INFO* info)
{
    if (!info || !root.isObject()) return;
    auto local = fresh<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>();
    if (const Value* encode = encodeOf(root)) {
        local.emFormatType = current(info).emFormatType;
        if (const Value* entry = formatEntry(*encode, local.emFormatType))
            local.bAudioEnable = CheckedJson::IntOr((*entry)["AudioEn"]) == 1;
        local.emCompression = lookup((*encode)["Audio"]["Format"], encodetables::kAudioCompression, 0);
        if (local.emCompression >= encodetables::kTextAudioCompressions) local.emCompression = 0;
    }
    handBack(local, info);
}

void SetAudioCompressionToEncode(Value& root, const tagNET_ENCODE_AUDIO_COMPRESSION_INFO* info)
{
    if (!info) return;
    Value* encode = encodeOf(root);
    if (!encode) return;
    const auto in = current(info);
    if (Value* entry = formatEntry(*encode, in.emFormatType)) writeBool((*entry)["AudioEn"], in.bAudioEnable);
    const bool known = in.emCompression > 0 && in.emCompression < encodetables::kTextAudioCompressions;
    (*encode)["Audio"]["Format"] = known ? encodetables::kAudioCompression[in.emCompression] : "";
}

void GetSnapInfoFromEncode(const Value& root, tagNET_ENCODE_SNAP_INFO* info)
{
    if (!info || !root.isObject()) return;
    auto local = fresh<tagNET_ENCODE_SNAP_INFO>();
    local.emCompression = encodetables::kUnknownVideoCompression;
    if (const Value* encode = encodeOf(root)) {
        local.emSnapType = current(info).emSnapType;
        const Value& entry = encodetables::snapEntry(*encode, local.emSnapType);
        local.bSnapEnable = CheckedJson::BoolOr(entry["TimingEn"]);
        encodetables::readSnapVideo(entry["Video"], local);
        local.fFPS = snapRateFromText(CheckedJson::IntOr(entry["Video"]["FPS"]));
    }
    handBack(local, info);
}

void SetSnapInfoToEncode(Value& root, const tagNET_ENCODE_SNAP_INFO* info)
{
    if (!info) return;
    Value* encode = encodeOf(root);
    if (!encode) return;
    const auto in = current(info);
    Value* entry = encodetables::existingSnapEntry(*encode, in.emSnapType);
    if (!entry) return;
    writeBool((*entry)["TimingEn"], in.bSnapEnable);
    Value& video = (*entry)["Video"];
    encodetables::writeSnapVideo(video, in);
    video["FPS"] = snapRateToText(in.fFPS);
}

void ParseEncodeVideoInfo(const Value& entry, tagNET_ENCODE_VIDEO_INFO& info)
{
    info.bVideoEnable = CheckedJson::BoolOr(entry["VideoEnable"]);
    const Value& video = entry["Video"];
    info.emCompression =
        lookup(video["Compression"], encodetables::kVideoCompression, encodetables::kUnknownVideoCompression);
    info.nWidth = CheckedJson::IntOr(video["Width"]);
    info.nHeight = CheckedJson::IntOr(video["Height"]);
    const Value& control = video["BitRateControl"];
    const int at = nametable::find(encodetables::kBitRateControl, CheckedJson::TextOr(control), nametable::Case::Ignore);
    if (at >= 0) info.emBitRateControl = at;
    info.nBitRate = CheckedJson::IntOr(video["BitRate"]);
    info.fFrameRate = CheckedJson::FloatOr(video["FPS"]);
    info.nIFrameInterval = CheckedJson::IntOr(video["GOP"]);
    info.emImageQuality = CheckedJson::IntOr(video["Quality"]);
}

void PacketEncodeVideoInfo(Value& root, const char* name, int index, const tagNET_ENCODE_VIDEO_INFO& info)
{
    if (!name) return;
    Value& entry = root[name].subscript(index);
    writeBool(entry["VideoEnable"], info.bVideoEnable);
    Value& video = entry["Video"];
    video["Compression"] = nametable::at(encodetables::kVideoCompression, info.emCompression);
    video["Width"] = info.nWidth;
    video["Height"] = info.nHeight;
    video["BitRateControl"] = info.emBitRateControl == 1 ? "VBR" : "CBR";
    video["BitRate"] = info.nBitRate;
    video["FPS"] = convertcopy::finite(info.fFrameRate);
    video["GOP"] = info.nIFrameInterval;
    video["Quality"] = info.emImageQuality;
}

#include "codec/PicInPicEncrypt.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "BoundedText.h"
#include "ConfigText.h"
#include "DisplayNames.h"
#include "ListCounts.h"
#include "Platform/StringFunctions.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonShapes.h"
#include "rpc/LegacyOperationTypes.h"

using DuzADE::Json::Value;
using boundedtext::readText;
using configtext::succeed;
using listcounts::boundedCount;

namespace {

const char* const kEncryptModes[] = {"ECB", "CBC", "CFB", "OFB"};

using displaynames::splitModeOf;
using displaynames::splitNameOf;

int arrayLength(const Value& list)
{
    return list.isArray() ? static_cast<int>(std::min(list.size(), 1u << 30)) : 0;
}

void readSmallPic(const Value& entry, tagCFG_PICINPIC_SMALLPIC_INFO& pic)
{
    readText(CheckedJson::Member(entry, "DeviceID"), pic.szDeviceID);
    if (CheckedJson::Has(entry, "Channel")) pic.nChannel = CheckedJson::IntOr(CheckedJson::Member(entry, "Channel"));
    if (CheckedJson::Has(entry, "Audio")) pic.bAudio = jsonread::truthy(CheckedJson::Member(entry, "Audio")) ? 1 : 0;
    JsonRect::parse(CheckedJson::Member(entry, "Position"), pic.stuPosition);
}

void readChannel(const Value& entry, tagCFG_PICINPIC_CHANNEL_INFO& channel)
{
    if (CheckedJson::Has(entry, "Enable")) channel.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
    if (CheckedJson::Has(entry, "Channel")) channel.nChannel = CheckedJson::IntOr(CheckedJson::Member(entry, "Channel"));
    readText(CheckedJson::Member(entry, "DeviceID"), channel.szDeviceID);
    const Value& pics = CheckedJson::Member(entry, "SmallPic");
    channel.nReturnSmallPics = boundedCount(arrayLength(pics), channel.nMaxSmallPics);
    if (!pics.isArray() || !channel.pSmallPics) return;
    for (int s = 0; s < channel.nReturnSmallPics; ++s) readSmallPic(pics.subscript(s), channel.pSmallPics[s]);
}

// False when a caller array is missing: the members written so far stay.
bool writeChannel(const tagCFG_PICINPIC_CHANNEL_INFO& channel, Value& entry)
{
    entry["Enable"] = channel.bEnable == 1;
    entry["Channel"] = channel.nChannel;
    setText(entry["DeviceID"], channel.szDeviceID);
    if (!channel.pSmallPics || channel.nMaxSmallPics == 0) return false;
    const int pics = boundedCount(channel.nReturnSmallPics, channel.nMaxSmallPics);
    for (int p = 0; p < pics; ++p) {
        const tagCFG_PICINPIC_SMALLPIC_INFO& pic = channel.pSmallPics[p];
        Value& target = entry["SmallPic"][p];
        target["Channel"] = pic.nChannel;
        setText(target["DeviceID"], pic.szDeviceID);
        target["Audio"] = pic.bAudio == 1;
        JsonRect::pack(target["Position"], pic.stuPosition);
    }
    return true;
}

void readEncrypt(const Value& entry, tagCFG_ENCODE_ENCRYPT_INFO& info)
{
    info.bEncryptEnable = jsonread::truthy(CheckedJson::Member(entry, "EncryptEnable")) ? 1 : 0;
    info.emType = CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "Type")) == "AES" ? EM_ENCRYPT_TYPE_AES : EM_ENCRYPT_TYPE_UNKNOWN;
    const std::string mode = CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "Mode"));
    info.emMode = EM_ENCRYPT_MODE_UNKNOWN;
    for (int m = 0; m < 4; ++m)
        if (mode == kEncryptModes[m]) info.emMode = m;
    info.nLength = static_cast<unsigned short>(CheckedJson::IntOr(CheckedJson::Member(entry, "Length")));
    if (info.stuTime.nStructSize == static_cast<int>(sizeof(tagCFG_NET_TIME)))
        JsonTime::parse(CheckedJson::Member(entry, "Time"), info.stuTime);
    if (info.emType == EM_ENCRYPT_TYPE_AES) parseJsonNodeToStr(CheckedJson::Member(entry, "Key"), info.szKey, sizeof info.szKey);
}

void writeEncrypt(const tagCFG_ENCODE_ENCRYPT_INFO& info, Value& entry)
{
    entry["EncryptEnable"] = info.bEncryptEnable != 0;
    packetStrToJsonNode(entry["Type"], "AES", 3);
    // A mode outside the four words is left out.
    if (info.emMode >= 0 && info.emMode < 4) packetStrToJsonNode(entry["Mode"], kEncryptModes[info.emMode], 3);
    entry["Length"] = info.nLength;
    if (info.stuTime.nStructSize == static_cast<int>(sizeof(tagCFG_NET_TIME))) JsonTime::pack(entry["Time"], info.stuTime);
    const std::string key(info.szKey, strnlen(info.szKey, sizeof info.szKey));
    packetStrToJsonNode(entry["Key"], key.c_str(), static_cast<int>(key.size()));
}

} // namespace

int ParsePicInPic(const Value& layout, tagCFG_PICINPIC_INFO& info)
{
    if (info.nMaxSplit == 0 || !info.pSplits || !layout.isObject()) return 0;
    const std::vector<std::string> names = layout.getMemberNames(); // ascending byte order
    const size_t n = std::min<size_t>(names.size(), info.nMaxSplit);
    // "Extend" takes one of the n places without an entry.
    unsigned int k = 0;
    for (size_t i = 0; i < n; ++i) {
        if (strcasecmp(names[i].c_str(), "Extend") == 0) continue;
        ++info.nReturnSplit;
        tagCFG_PICINPIC_SPLIT_INFO& split = info.pSplits[k++];
        const Value& channels = CheckedJson::Member(layout, names[i].c_str());
        split.emSplitMode = splitModeOf(names[i]);
        split.nReturnChannels = boundedCount(arrayLength(channels), split.nMaxChannels);
        if (!split.pChannels || !channels.isArray()) continue;
        for (int c = 0; c < split.nReturnChannels; ++c) readChannel(channels.subscript(c), split.pChannels[c]);
    }
    return 1;
}

int PacketPicInPic(const tagCFG_PICINPIC_INFO& info, Value& layout)
{
    if (info.nMaxSplit == 0 || !info.pSplits) return 0;
    const unsigned int splits = std::min(info.nReturnSplit, info.nMaxSplit);
    for (unsigned int s = 0; s < splits; ++s) {
        const tagCFG_PICINPIC_SPLIT_INFO& split = info.pSplits[s];
        const std::string name = splitNameOf(split.emSplitMode);
        if (name.empty() || !split.pChannels || split.nMaxChannels == 0) return 0;
        const int channels = boundedCount(split.nReturnChannels, split.nMaxChannels);
        for (int c = 0; c < channels; ++c)
            if (!writeChannel(split.pChannels[c], layout[name][c])) return 0;
    }
    return 1;
}

int Encode_PicInPic_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_PICINPIC_INFO);
    if (!json || !out || !json[0] || outSize < S) return 0;
    if (retLen) *retLen = 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_PICINPIC_INFO* layouts = static_cast<tagCFG_PICINPIC_INFO*>(out);
    unsigned int filled = 0;
    if (table.isObject() && ParsePicInPic(table, layouts[0])) filled += S;
    const Value& extend = CheckedJson::Member(table, "Extend");
    const unsigned int extra = std::min(extend.isArray() ? extend.size() : 0u, outSize / S - 1);
    for (unsigned int i = 0; i < extra; ++i)
        if (ParsePicInPic(extend.subscript(static_cast<int>(i)), layouts[i + 1])) filled += S;
    return succeed(retLen, filled) ? 1 : 0;
}

int Encode_PicInPic_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    constexpr unsigned int S = sizeof(tagCFG_PICINPIC_INFO);
    if (!in || !out || outSize == 0 || inSize < S) return 0;
    const tagCFG_PICINPIC_INFO* layouts = static_cast<const tagCFG_PICINPIC_INFO*>(in);
    Value root;
    // A layout cut short still packs what it wrote.
    PacketPicInPic(layouts[0], root);
    for (unsigned int i = 0; i + 1 < inSize / S; ++i) PacketPicInPic(layouts[i + 1], root["Extend"][static_cast<int>(i)]);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int ParseEncryptParse(const Value& table, tagCFG_ENCODE_ENCRYPT_CHN_INFO* info)
{
    if (!info || !table.isArray()) return 0;
    info->nRetEncryptNum = 0;
    if (!info->pEncryptInfo) return 1;
    for (unsigned int i = 0; i < info->nEncryptNum && i < table.size(); ++i) {
        const Value& entry = table.subscript(static_cast<int>(i));
        if (entry.isNull()) break;
        readEncrypt(entry, info->pEncryptInfo[i]);
        ++info->nRetEncryptNum;
    }
    return 1;
}

int Encode_Encrypt_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_ENCODE_ENCRYPT_CHN_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    tagCFG_ENCODE_ENCRYPT_CHN_INFO* info = static_cast<tagCFG_ENCODE_ENCRYPT_CHN_INFO*>(out);
    info->nChannelID = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "channel"));
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    if (ParseEncryptParse(table, info)) succeed(retLen, sizeof *info);
    return 1;
}

int Encode_Encrypt_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_ENCODE_ENCRYPT_CHN_INFO)) return 0;
    const tagCFG_ENCODE_ENCRYPT_CHN_INFO& info = *static_cast<const tagCFG_ENCODE_ENCRYPT_CHN_INFO*>(in);
    Value root(DuzADE::Json::arrayValue);
    if (info.pEncryptInfo)
        for (int i = 0; i < info.nEncryptNum; ++i) writeEncrypt(info.pEncryptInfo[i], root[i]);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

void ParseNetNvrEncryptConfig(const Value& entries, tagCFG_NETNVR_ENCRYPT_INFO* info)
{
    if (!info) return;
    memset(info, 0, sizeof *info);
    info->nNvrNum = std::min(static_cast<int>(entries.isArray() ? entries.size() : 0u), 4);
    for (int i = 0; i < info->nNvrNum; ++i) {
        const Value& entry = entries.subscript(i);
        tagCFG_NETNVR_ENCRYPT_ENTRY& nvr = info->stuNvr[i];
        nvr.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
        nvr.bMatchNvrEnable = jsonread::truthy(CheckedJson::Member(entry, "MatchNvrEnable")) ? 1 : 0;
        readText(CheckedJson::Member(entry, "NvrAddress"), nvr.szNvrAddress);
        nvr.nMatchPort = CheckedJson::IntOr(CheckedJson::Member(entry, "MatchPort"));
        nvr.nTalkPort = CheckedJson::IntOr(CheckedJson::Member(entry, "TalkPort"));
        readText(CheckedJson::Member(entry, "DevID"), nvr.szDevID);
    }
}

void PackageNetSerEncryptConfig(const tagCFG_NETNVR_ENCRYPT_INFO* info, Value& entries)
{
    if (!info) return;
    for (int i = 0; i < boundedCount(info->nNvrNum, 4); ++i) {
        const tagCFG_NETNVR_ENCRYPT_ENTRY& nvr = info->stuNvr[i];
        Value& entry = entries[i];
        entry["Enable"] = nvr.bEnable != 0;
        entry["MatchNvrEnable"] = nvr.bMatchNvrEnable != 0;
        setText(entry["NvrAddress"], nvr.szNvrAddress);
        entry["MatchPort"] = nvr.nMatchPort;
        entry["TalkPort"] = nvr.nTalkPort;
        setText(entry["DevID"], nvr.szDevID);
    }
}

int NetNvr_Encrypt_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_NETNVR_ENCRYPT_INFO);
    if (!json || !out || outSize < S) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    tagCFG_NETNVR_ENCRYPT_INFO* records = static_cast<tagCFG_NETNVR_ENCRYPT_INFO*>(out);
    const int channel = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "channel"));
    const Value& table = codecframe::table(root);
    const Value& first = table.isArray() && table.size() > 0 ? table.subscript(0) : Value::null;
    if (first.isArray()) {
        const unsigned int n = outSize / S;
        if (n < table.size()) {
            records[0].nChannelID = channel;
            return 0;
        }
        for (unsigned int i = 0; i < table.size(); ++i) ParseNetNvrEncryptConfig(table.subscript(static_cast<int>(i)), &records[i]);
        records[0].nChannelID = channel;
        return succeed(retLen, table.size() * S) ? 1 : 0;
    }
    if (first.isObject()) {
        ParseNetNvrEncryptConfig(table, &records[0]);
        records[0].nChannelID = channel;
        return succeed(retLen, S) ? 1 : 0;
    }
    records[0].nChannelID = channel;
    if (!table.isNull()) succeed(retLen, 0);
    return 1;
}

int NetNvr_Encrypt_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    constexpr unsigned int S = sizeof(tagCFG_NETNVR_ENCRYPT_INFO);
    if (!in || !out || outSize == 0 || inSize < S) return 0;
    const tagCFG_NETNVR_ENCRYPT_INFO* records = static_cast<const tagCFG_NETNVR_ENCRYPT_INFO*>(in);
    Value root(DuzADE::Json::arrayValue);
    if (inSize >= 2 * S) {
        for (unsigned int i = 0; i < inSize / S; ++i) {
            root[static_cast<int>(i)] = Value(DuzADE::Json::arrayValue);
            PackageNetSerEncryptConfig(&records[i], root[static_cast<int>(i)]);
        }
    } else if (records[0].nChannelID == -1) {
        root[0u] = Value(DuzADE::Json::arrayValue);
        PackageNetSerEncryptConfig(&records[0], root[0u]);
    } else {
        PackageNetSerEncryptConfig(&records[0], root);
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

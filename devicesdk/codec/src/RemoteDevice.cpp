#include "codec/RemoteDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "BoundedText.h"
#include "Platform/StringFunctions.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using Device = AV_CFG_RemoteDevice;

namespace {

using paramconvert::Member;
#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
#define TEXT(Type, member) PARAMCONVERT_MEMBER(Type, member, String)
const Member remoteDevice[] = {
    PLAIN(Device, bEnable),       TEXT(Device, szID),          TEXT(Device, szIP),
    PLAIN(Device, nPort),         TEXT(Device, szProtocol),    TEXT(Device, szUser),
    TEXT(Device, szPassword),     TEXT(Device, szSerial),      TEXT(Device, szDevClass),
    TEXT(Device, szDevType),      TEXT(Device, szName),        TEXT(Device, szAddress),
    TEXT(Device, szGroup),        PLAIN(Device, nDefinition),  PLAIN(Device, nVideoChannel),
    PLAIN(Device, nAudioChannel), PLAIN(Device, nRtspPort),    TEXT(Device, szVendor),
    PLAIN(Device, pVideoInputs),  PLAIN(Device, nMaxVideoInputs), PLAIN(Device, nRetVideoInputs),
    PLAIN(Device, nHttpPort),     PLAIN(Device, bGB28181),     PLAIN(Device, nGB28181Port),
    TEXT(Device, szDeviceNo),
};
const Member remoteChannel[] = {PLAIN(AV_CFG_RemoteChannel, bEnable), TEXT(AV_CFG_RemoteChannel, szDeviceID),
                                PLAIN(AV_CFG_RemoteChannel, nChannel)};
#undef PLAIN
#undef TEXT

template <class Record>
Record blankRemote()
{
    Record record{};
    record.nStructSize = sizeof record;
    return record;
}

// Texts the device sends and takes back as they are.
void setRaw(Value& target, const char* field, size_t size)
{
    target = std::string(field, strnlen(field, size));
}
#define SET_RAW(target, record, field) setRaw(target, record.field, sizeof record.field)

// A member of the caller's record, read only when its size reaches it.
template <class T>
T callerField(const unsigned char* slot, uint32_t limit, size_t offset)
{
    T value{};
    if (limit >= offset + sizeof(T)) std::memcpy(&value, slot + offset, sizeof(T));
    return value;
}

void parseVideoInput(const Value& entry, AV_CFG_RemoteDeviceVideoIn& input)
{
    if (CheckedJson::Has(entry, "Enable") && !entry["Enable"].isNull()) input.bEnable = CfgAsInt(entry["Enable"]);
    parseJsonNodeToStr(CheckedJson::Member(entry, "Name"), input.szName, sizeof input.szName);
    parseJsonNodeToStr(CheckedJson::Member(entry, "ControlID"), input.szControlID, sizeof input.szControlID);
    parseJsonNodeToStr(CheckedJson::Member(entry, "MainStreamUrl"), input.szMainStreamUrl, sizeof input.szMainStreamUrl);
    parseJsonNodeToStr(CheckedJson::Member(entry, "ExtraStreamUrl"), input.szExtraStreamUrl,
                       sizeof input.szExtraStreamUrl);
    input.nServiceType = ConvertConnetType(CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "ServiceType")));
}

void packVideoInput(const AV_CFG_RemoteDeviceVideoIn& input, Value& entry)
{
    packetStrToJsonNode(entry["Name"], input.szName, sizeof input.szName);
    entry["Enable"] = input.bEnable == 1;
    packetStrToJsonNode(entry["ControlID"], input.szControlID, sizeof input.szControlID);
    packetStrToJsonNode(entry["MainStreamUrl"], input.szMainStreamUrl, sizeof input.szMainStreamUrl);
    packetStrToJsonNode(entry["ExtraStreamUrl"], input.szExtraStreamUrl, sizeof input.szExtraStreamUrl);
    entry["ServiceType"] = ConvertConnetType(input.nServiceType);
}

void parseDeviceEntry(const std::string& id, const Value& entry, unsigned char* slot, uint32_t stride)
{
    Device local = blankRemote<Device>();
    const uint32_t limit = paramconvert::declaredSizeWithin(slot, stride);
    local.pVideoInputs = callerField<AV_CFG_RemoteDeviceVideoIn*>(slot, limit, offsetof(Device, pVideoInputs));
    local.nMaxVideoInputs = callerField<int>(slot, limit, offsetof(Device, nMaxVideoInputs));
    ConvertUtf8ToAnsi(id, local.szID, sizeof local.szID);
    ParseRemoteDevice(entry, local);
    paramconvert::convert(kRemoteDeviceMembers, reinterpret_cast<const unsigned char*>(&local), sizeof local, slot,
                          limit);
}

} // namespace

const paramconvert::MemberTable kRemoteDeviceMembers{remoteDevice, sizeof remoteDevice / sizeof remoteDevice[0]};
const paramconvert::MemberTable kRemoteChannelMembers{remoteChannel, sizeof remoteChannel / sizeof remoteChannel[0]};

void InterfaceParamConvert(const AV_CFG_RemoteDevice* src, AV_CFG_RemoteDevice* dst)
{
    paramconvert::convertRecord(kRemoteDeviceMembers, src, dst);
}

void InterfaceParamConvert(const AV_CFG_RemoteChannel* src, AV_CFG_RemoteChannel* dst)
{
    paramconvert::convertRecord(kRemoteChannelMembers, src, dst);
}

int ParseRemoteDevice(const Value& device, AV_CFG_RemoteDevice& record)
{
    const auto member = [&](const char* name) -> const Value& { return CheckedJson::Member(device, name); };
    record.nStructSize = sizeof record;
    record.bEnable = jsonread::truthy(member("Enable")) ? 1 : 0;
    GetJsonString(member("Address"), record.szIP, sizeof record.szIP, false);
    record.nPort = CfgAsInt(member("Port"));
    GetJsonString(member("ProtocolType"), record.szProtocol, sizeof record.szProtocol, true);
    GetJsonString(member("UserName"), record.szUser, sizeof record.szUser, true);
    GetJsonString(member("Password"), record.szPassword, sizeof record.szPassword, true);
    GetJsonString(member("SerialNo"), record.szSerial, sizeof record.szSerial, true);
    GetJsonString(member("DeviceClass"), record.szDevClass, sizeof record.szDevClass, true);
    GetJsonString(member("DeviceType"), record.szDevType, sizeof record.szDevType, true);
    GetJsonString(member("Name"), record.szName, sizeof record.szName, true);
    GetJsonString(member("MachineAddress"), record.szAddress, sizeof record.szAddress, true);
    GetJsonString(member("MachineGroup"), record.szGroup, sizeof record.szGroup, true);
    parseJsonNodeToStr(member("Vendor"), record.szVendor, sizeof record.szVendor);
    record.nRtspPort = CfgAsInt(member("RtspPort"));
    const std::string definition = CheckedJson::StringOrBoolText(member("Definition"));
    if (definition == "Standard") record.nDefinition = 0;
    if (definition == "High") record.nDefinition = 1;
    record.nVideoChannel = CfgAsInt(member("VideoInputChannels"));
    record.nAudioChannel = CfgAsInt(member("AudioInputChannels"));
    record.nHttpPort = CfgAsInt(member("HttpPort"));
    const Value& gb = member("GB28181");
    record.bGB28181 = gb.isNull() ? 0 : 1;
    if (record.bGB28181) {
        record.nGB28181Port = CfgAsInt(CheckedJson::Member(gb, "Port"));
        GetJsonString(CheckedJson::Member(gb, "DeviceNo"), record.szDeviceNo, sizeof record.szDeviceNo, true);
    }
    const Value& inputs = member("VideoInputs");
    if (inputs.isArray()) {
        // A capacity without a list takes nothing.
        const int capacity = record.pVideoInputs ? std::max(record.nMaxVideoInputs, 0) : 0;
        record.nRetVideoInputs = std::min(static_cast<int>(inputs.size()), capacity);
        for (int i = 0; i < record.nRetVideoInputs; ++i) parseVideoInput(inputs.subscript(i), record.pVideoInputs[i]);
    }
    return 1;
}

int PacketRemoteDevice(const AV_CFG_RemoteDevice& record, Value& device)
{
    device["Enable"] = record.bEnable != 0;
    SET_RAW(device["Address"], record, szIP);
    device["Port"] = record.nPort;
    SET_RAW(device["ProtocolType"], record, szProtocol);
    setText(device["UserName"], record.szUser, true);
    SET_RAW(device["Password"], record, szPassword);
    SET_RAW(device["SerialNo"], record, szSerial);
    SET_RAW(device["DeviceClass"], record, szDevClass);
    SET_RAW(device["DeviceType"], record, szDevType);
    setText(device["Name"], record.szName, true);
    setText(device["MachineAddress"], record.szAddress, true);
    setText(device["MachineGroup"], record.szGroup, true);
    device["Definition"] = record.nDefinition == 1 ? "High" : "Standard";
    device["VideoInputChannels"] = record.nVideoChannel;
    device["AudioInputChannels"] = record.nAudioChannel;
    device["RtspPort"] = record.nRtspPort;
    device["HttpPort"] = record.nHttpPort;
    setText(device["Vendor"], record.szVendor, true);
    if (record.bGB28181) {
        device["GB28181"]["Port"] = record.nGB28181Port;
        setText(device["GB28181"]["DeviceNo"], record.szDeviceNo, true);
    }
    // Never past the caller's list: at most its capacity, nothing without it.
    const int count = record.pVideoInputs ? std::min(record.nRetVideoInputs, record.nMaxVideoInputs) : 0;
    for (int i = 0; i < count; ++i) packVideoInput(record.pVideoInputs[i], device["VideoInputs"].subscript(i));
    return 1;
}

int ParseRemoteChannel(const Value& channel, AV_CFG_RemoteChannel& record)
{
    record.bEnable = jsonread::truthy(CheckedJson::Member(channel, "Enable")) ? 1 : 0;
    record.nChannel = CfgAsInt(CheckedJson::Member(channel, "Channel"));
    GetJsonString(CheckedJson::Member(channel, "Device"), record.szDeviceID, sizeof record.szDeviceID, true);
    return 1;
}

int PacketRemoteChannel(const AV_CFG_RemoteChannel& record, Value& channel)
{
    if (record.szDeviceID[0] == 0) return 1;
    setText(channel["Device"], record.szDeviceID, true);
    channel["Enable"] = record.bEnable != 0;
    channel["Channel"] = record.nChannel;
    return 1;
}

int Device_RemoteDevice_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(int32_t)) return 0;
    const uint32_t stride = paramconvert::declaredSize(out);
    if (stride == 0 || stride > outSize) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& devices = codecframe::table(root);
    if (devices.isNull()) {
        if (retLen) *retLen = 0;
        return 1;
    }
    if (!devices.isObject()) return 0;
    unsigned char* records = static_cast<unsigned char*>(out);
    const unsigned int count = outSize / stride;
    unsigned int filled = 0;
    for (const std::string& id : devices.getMemberNames()) {
        if (filled >= count) break;
        const Value& entry = devices[id];
        if (entry.isNull()) continue;
        parseDeviceEntry(id, entry, records + filled * stride, stride);
        ++filled;
    }
    if (retLen) *retLen = filled * stride;
    return 1;
}

int Device_RemoteDevice_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    const uint32_t stride = in && inSize >= sizeof(int32_t) ? paramconvert::declaredSize(in) : 0;
    if (stride != 0 && inSize >= stride) {
        const unsigned char* records = static_cast<const unsigned char*>(in);
        for (unsigned int i = 0; i < inSize / stride; ++i) {
            Device local = blankRemote<Device>();
            const unsigned char* slot = records + i * stride;
            paramconvert::convert(kRemoteDeviceMembers, slot, paramconvert::declaredSizeWithin(slot, stride),
                                  reinterpret_cast<unsigned char*>(&local), sizeof local);
            const std::string key = ConvertAnsiToUtf8(std::string(local.szID, strnlen(local.szID, sizeof local.szID)));
            PacketRemoteDevice(local, root[key]);
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Device_RemoteChannel_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return codecframe::parseVersioned(json, out, outSize, retLen, kRemoteChannelMembers,
                                      blankRemote<AV_CFG_RemoteChannel>(), 0,
                                      [](const Value& entry, AV_CFG_RemoteChannel& record) {
                                          ParseRemoteChannel(entry, record);
                                      });
}

int Device_RemoteChannel_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return codecframe::packVersioned(in, inSize, out, outSize, kRemoteChannelMembers, blankRemote<AV_CFG_RemoteChannel>(),
                                     [](const AV_CFG_RemoteChannel& record, Value& target) {
                                         PacketRemoteChannel(record, target);
                                     });
}

#undef SET_RAW

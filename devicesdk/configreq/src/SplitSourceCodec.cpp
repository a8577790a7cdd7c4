#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "configreq/ReqConfigRemote.h"
#include "configreq/SplitSourceConverters.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

namespace {

using Value = DuzADE::Json::Value;

const char* const kConnectingMethods[] = {"Pull", "TCP-Push", "UDP-Push"};
const char* const kPushStreams[] = {"Auto", "HIKVISION", "PS", "TS", "SVAC"};
const int kMaxOptionalUrls = 8;

template <size_t N>
void writeText(Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}

template <size_t N>
void readText(const Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

// The index of the text in the table, or `otherwise`.
template <size_t N>
int indexOf(const char* const (&table)[N], const std::string& text, int otherwise)
{
    for (size_t i = 0; i < N; ++i)
        if (text == table[i]) return static_cast<int>(i);
    return otherwise;
}

void writeCommon(Value& target, const tagQX_SPLIT_SOURCE& source)
{
    target["Enable"] = source.bEnable != 0;
    target["VideoChannel"] = source.nVideoChannel;
    target["VideoStream"] = CReqSplitGetSource::ConvertStreamTypeToString(source.nVideoStream);
    target["Interval"] = source.nInterval;
    const tagQX_CASCADE_AUTHENTICATOR& cascade = source.stuCascadeAuthenticator;
    if (cascade.szUser[0]) {
        Value& node = target["CascadeAuthenticator"];
        writeText(node["UserName"], cascade.szUser);
        writeText(node["PassWord"], cascade.szPwd);
        writeText(node["SerialNo"], cascade.szSerialNo);
    }
}

// The listed entries at their own positions; empty ones stay null.
void writeUrls(Value& input, const char* name, int count, const char (&urls)[kMaxOptionalUrls][260])
{
    if (count <= 0) return;
    Value& target = input[name];
    target = Value();
    for (int i = 0; i < count && i < kMaxOptionalUrls; ++i)
        if (urls[i][0]) writeText(target[i], urls[i]);
}

void writeDeviceInfo(Value& info, const tagQX_SPLIT_SOURCE& source, const char* address)
{
    if (source.nDefinition > 0) info["Definition"] = CReqSplitSetSource::ConvertDefinitionToString(source.nDefinition);
    info["ProtocolType"] = CReqSplitSetSource::ConvertProtocolTypeToString(source.emProtocol);
    SetJsonString(info["Address"], address, true);
    info["Port"] = source.nPort;
    if (source.szUserEx[0]) writeText(info["UserName"], source.szUserEx);
    else writeText(info["UserName"], source.szUser);
    if (source.szPwdEx[0]) writeText(info["Password"], source.szPwdEx);
    else writeText(info["Password"], source.szPwd);
    if (source.szDevName[0]) writeText(info["Name"], source.szDevName);
    else writeText(info["Name"], source.szIp);
    info["VideoInputChannels"] = source.nVideoInputChannels;
    info["AudioInputChannels"] = source.nAudioInputChannels;
    info["Enable"] = true;
    if (source.nHttpPort) info["HttpPort"] = static_cast<unsigned int>(source.nHttpPort);
    if (source.nRtspPort) info["RtspPort"] = static_cast<unsigned int>(source.nRtspPort);
    if (source.szDeviceClass[0]) writeText(info["DeviceClass"], source.szDeviceClass);
    if (source.szDeviceType[0]) writeText(info["DeviceType"], source.szDeviceType);
    if (source.nVideoChannel >= 0) {
        Value& input = info["VideoInputs"][source.nVideoChannel];
        input["ServiceType"] = ConvertConnetType(static_cast<int>(source.byConnType));
        writeText(input["MainStreamUrl"], source.szMainStreamUrl);
        writeText(input["ExtraStreamUrl"], source.szExtraStreamUrl);
        writeText(input["Name"], source.szChannelName);
        writeUrls(input, "OptionalMainUrls", source.nOptionalMainUrlCount, source.szOptionalMainUrls);
        writeUrls(input, "OptionalExtraUrls", source.nOptionalExtraUrlCount, source.szOptionalExtraUrls);
    }
    info["Hint"] = CReqConfigRemoteDevice::ConvertHint(source.emHint);
}

} // namespace

int CheckSplitSources(const tagQX_SPLIT_SOURCE* sources, int count)
{
    for (int i = 0; sources && i < count; ++i)
        if (sources[i].nVideoChannel > kMaxSplitSourceChannel) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return 0;
}

bool CReqSplitSetSource::SetSource(Value& target, const tagQX_SPLIT_SOURCE* source)
{
    target = Value();
    if (!source) return true;
    if (source->byPush == 1) {
        target["Enable"] = source->bEnable != 0;
        target["ConnectingMethod"] = source->byConnType == 1 ? "UDP-Push" : "TCP-Push";
        if (source->byConnType <= 1 && source->emPushStream >= 0 && source->emPushStream <= 4)
            target["PushStream"] = kPushStreams[source->emPushStream];
        return true;
    }
    if (source->szDevice[0]) {
        target["Enable"] = source->bEnable != 0;
        writeText(target["Device"], source->szDevice);
        writeCommon(target, *source);
        return true;
    }
    const std::string address = source->szIpEx[0] ? std::string(source->szIpEx, strnlen(source->szIpEx, 64))
                                                   : std::string(source->szIp, strnlen(source->szIp, 16));
    if (address.empty()) return true;
    if (source->nVideoChannel > kMaxSplitSourceChannel) return false;
    target["Device"] = Value();
    writeCommon(target, *source);
    writeDeviceInfo(target["DeviceInfo"], *source, address.c_str());
    return true;
}

bool CReqSplitGetSource::ParseSplitSource(const Value& value, QXSplitInnerSource& source)
{
    if (value.isNull()) return false;
    const Value& device = CheckedJson::Member(value, "Device");
    const Value& info = CheckedJson::Member(value, "DeviceInfo");
    source.bHasDevice = !device.isNull() || !info.isNull();
    source.bEnable = jsonread::truthy(CheckedJson::Member(value, "Enable")) ? 1 : 0;
    source.nMapChannel = CheckedJson::IntOr(CheckedJson::Member(value, "MapChannel"));
    source.nVideoChannel = CheckedJson::IntOr(CheckedJson::Member(value, "VideoChannel"));
    source.nAudioChannel = CheckedJson::IntOr(CheckedJson::Member(value, "AudioChannel"));
    source.nRemoteChannel = CheckedJson::IntOr(CheckedJson::Member(value, "RemoteChannel"));
    source.nVideoStream = ConvertStreamTypeToInt(CheckedJson::StringOrBoolText(CheckedJson::Member(value, "VideoStream")));
    source.nAudioStream = ConvertStreamTypeToInt(CheckedJson::StringOrBoolText(CheckedJson::Member(value, "AudioStream")));
    if (CheckedJson::Has(value, "UniqueChannel")) source.nUniqueChannel = CheckedJson::IntOr(value["UniqueChannel"]);
    if (!device.isNull()) {
        char local[128] = {};
        readText(device, local);
        const std::string name = local;
        source.szDevice[0] = '\0';
        if (name.empty() || name == "Local") source.emDeviceKind = kSourceLocal;
        else if (name == "Unique") source.emDeviceKind = kSourceUnique;
        else {
            source.emDeviceKind = kSourceRemote;
            if (name != "Remote") memcpy(source.szDevice, local, sizeof local);
        }
    }
    if (!info.isNull()) {
        source.emDeviceKind = kSourceRemote;
        source.bRemoteDevice = 1;
        CReqConfigRemoteDevice::ParseRemoteDevice(info, source.stuRemoteDevice);
        readText(device, source.stuRemoteDevice.szID);
    }
    if (CheckedJson::Has(value, "CascadeAuthenticator")) {
        const Value& cascade = value["CascadeAuthenticator"];
        tagQX_CASCADE_AUTHENTICATOR& out = source.stuCascadeAuthenticator;
        out.dwSize = sizeof out;
        readText(CheckedJson::Member(cascade, "UserName"), out.szUser);
        readText(CheckedJson::Member(cascade, "PassWord"), out.szPwd);
        readText(CheckedJson::Member(cascade, "SerialNo"), out.szSerialNo);
    }
    if (CheckedJson::Has(value, "ConnectingMethod"))
        source.emConnectingMethod =
            indexOf(kConnectingMethods, CheckedJson::StringOrBoolText(value["ConnectingMethod"]), source.emConnectingMethod);
    if ((source.emConnectingMethod == 1 || source.emConnectingMethod == 2) && CheckedJson::Has(value, "PushStream"))
        source.emPushStream = indexOf(kPushStreams, CheckedJson::StringOrBoolText(value["PushStream"]), source.emPushStream);
    if (CheckedJson::Member(value, "Interval").isIntegral()) source.nInterval = CheckedJson::IntOr(value["Interval"]);
    return true;
}

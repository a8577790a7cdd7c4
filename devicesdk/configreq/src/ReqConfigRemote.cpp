#include "configreq/ReqConfigRemote.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "configreq/SplitSourceConverters.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {

using Value = DuzADE::Json::Value;
const char* const g_szManufactoryVelkor = "Velkor";
const char* const arHint[] = {"Normal", "Alarm"};

char* newRemoteText(const Value& root, int& len)
{
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

void envelope(Value& root, bool get, const tagReqPublicParam& param)
{
    root["session"] = static_cast<unsigned int>(param.nSessionId);
    root["id"] = static_cast<unsigned int>(param.nRequestId);
    root["object"] = param.nObjectId;
    root["method"] = get ? "configManager.getConfig" : "configManager.setConfig";
}

template <size_t N>
void readText(const Value& entry, const char* key, char (&field)[N])
{
    GetJsonString(entry[key], field, N, true);
}

template <size_t N>
void writeText(Value& entry, const char* key, const char (&field)[N])
{
    // Never past the field, terminated or not.
    packetStrToJsonNode(entry[key], std::string(field, strnlen(field, N)).c_str(), N);
}

template <size_t N>
void readUrls(const Value& list, char (&urls)[N][260], int& count)
{
    count = list.isArray() ? static_cast<int>(list.size() < N ? list.size() : N) : 0;
    for (int i = 0; i < count; ++i) GetJsonString(list.subscript(i), urls[i], 260, true);
}

void parseVideoInput(const Value& entry, QXVideoInput& input)
{
    input.bEnable = CheckedJson::IntOr(entry["Enable"]);
    readText(entry, "Name", input.szName);
    readText(entry, "ControlID", input.szControlID);
    readText(entry, "MainStreamUrl", input.szMainStreamUrl);
    readText(entry, "ExtraStreamUrl", input.szExtraStreamUrl);
    input.nServiceType = ConvertConnetType(CheckedJson::StringOrBoolText(entry["ServiceType"]));
    readUrls(entry["OptionalMainUrls"], input.szOptionalMainUrls, input.nOptionalMainUrlCount);
    readUrls(entry["OptionalExtraUrls"], input.szOptionalExtraUrls, input.nOptionalExtraUrlCount);
}

void packVideoInput(Value& entry, const QXVideoInput& input)
{
    entry["Enable"] = input.bEnable == 1;
    writeText(entry, "Name", input.szName);
    writeText(entry, "ControlID", input.szControlID);
    writeText(entry, "MainStreamUrl", input.szMainStreamUrl);
    writeText(entry, "ExtraStreamUrl", input.szExtraStreamUrl);
    entry["ServiceType"] = ConvertConnetType(input.nServiceType);
    const int mains = std::min<int>(input.nOptionalMainUrlCount, std::size(input.szOptionalMainUrls));
    for (int i = 0; i < mains; ++i)
        packetStrToJsonNode(entry["OptionalMainUrls"].subscript(i),
                            std::string(input.szOptionalMainUrls[i], strnlen(input.szOptionalMainUrls[i], 260)).c_str(), 260);
    const int extras = std::min<int>(input.nOptionalExtraUrlCount, std::size(input.szOptionalExtraUrls));
    for (int i = 0; i < extras; ++i)
        packetStrToJsonNode(entry["OptionalExtraUrls"].subscript(i),
                            std::string(input.szOptionalExtraUrls[i], strnlen(input.szOptionalExtraUrls[i], 260)).c_str(), 260);
}

// At most N - 1 characters, always terminated.
template <size_t N>
void copyTerminated(char (&to)[N], const char (&from)[N])
{
    const size_t length = strnlen(from, N - 1);
    memcpy(to, from, length);
    to[length] = '\0';
}

QXRemoteChannel readRemoteChannel(const Value& element)
{
    QXRemoteChannel channel{};
    if (element.isNull()) return channel;
    channel.bEnable = jsonread::truthy(element["Enable"]) ? 1 : 0;
    channel.nChannel = CheckedJson::IntOr(element["Channel"]);
    GetJsonString(element["Device"], channel.szDeviceID, sizeof channel.szDeviceID, true);
    return channel;
}

void writeRemoteChannel(Value& element, const QXRemoteChannel& channel)
{
    element["Enable"] = channel.bEnable != 0;
    SetJsonString(element["Device"], std::string(channel.szDeviceID, strnlen(channel.szDeviceID, 128)).c_str(), true);
    element["Channel"] = channel.nChannel;
}

} // namespace

CReqConfigMonitorWall::CReqConfigMonitorWall(bool get)
    : IREQ(get ? "configManager.getConfig" : "configManager.setConfig"), m_bGet(get)
{
}

void CReqConfigMonitorWall::InterfaceParamConvert(const tagQX_COMPOSITE_CHANNEL* from, tagQX_COMPOSITE_CHANNEL* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    const uint32_t both = from->dwSize < to->dwSize ? from->dwSize : to->dwSize;
    if (both >= 68) copyTerminated(to->szMonitorWallName, from->szMonitorWallName);
    if (both >= 196) copyTerminated(to->szCompositeID, from->szCompositeID);
    if (both >= 200) to->nVirtualChannel = from->nVirtualChannel;
}

bool CReqConfigMonitorWall::OnSerialize(Value& root)
{
    root["params"]["name"] = "MonitorWall";
    return true;
}

bool CReqConfigMonitorWall::OnDeserialize(const Value& root)
{
    if (!m_bGet) return true;
    m_lstComposites.clear();
    const Value& table = root["params"]["table"];
    if (!table.isArray()) return true;
    for (const ::Json::Value& node : table) {
        const Value& wall = Value::from(node);
        if (CheckedJson::Has(wall, "Enable") && !jsonread::truthy(wall["Enable"])) continue;
        const Value& blocks = wall["Blocks"];
        if (!blocks.isArray()) continue;
        for (const ::Json::Value& block : blocks) {
            QXComposite composite;
            composite.strMonitorWallName = ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(wall["Name"]));
            composite.strCompositeID = ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(Value::from(block)["CompositeID"]));
            m_lstComposites.push_back(composite);
        }
    }
    return true;
}

char* CReqConfigRemoteChannel::Serialize(int& len)
{
    Value root;
    envelope(root, m_bGet, m_param);
    Value& params = root["params"];
    params["name"] = "RemoteChannel";
    if (m_nChannel >= 0) params["channel"] = m_nChannel;
    if (!m_bGet) {
        Value& table = params["table"];
        if (m_nChannel < 0) {
            int index = 0;
            // An empty device takes its index but writes nothing.
            for (const QXRemoteChannel& channel : m_lstChannels) {
                if (channel.szDeviceID[0]) writeRemoteChannel(table.subscript(index), channel);
                ++index;
            }
        } else if (!m_lstChannels.empty() && m_lstChannels.front().szDeviceID[0]) {
            writeRemoteChannel(table, m_lstChannels.front());
        }
    }
    return newRemoteText(root, len);
}

int CReqConfigRemoteChannel::Deserialize(const char* text, int)
{
    Value root;
    if (!text || !DuzADE::Json::ReadText(text, strlen(text), root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_lstChannels.clear();
    m_bResult = jsonread::truthy(root["result"]);
    if (!m_bResult) return static_cast<int>(ParseErrorCode(root));
    if (!m_bGet) return 0;
    const Value& table = root["params"]["table"];
    if (m_nChannel < 0 && table.isArray()) {
        for (const ::Json::Value& element : table) m_lstChannels.push_back(readRemoteChannel(Value::from(element)));
    } else if (m_nChannel >= 0 && table.isObject()) {
        m_lstChannels.push_back(readRemoteChannel(table));
    }
    return 0;
}

char* CReqConfigRemoteDevice::Serialize(int& len)
{
    Value root;
    envelope(root, m_bGet, m_param);
    const bool one = m_bGet && m_pszDeviceID && *m_pszDeviceID;
    root["params"]["name"] = one ? std::string("RemoteDevice.") + m_pszDeviceID : std::string("RemoteDevice");
    return newRemoteText(root, len);
}

int CReqConfigRemoteDevice::Deserialize(const char* text, int)
{
    Value root;
    if (!text || !DuzADE::Json::ReadText(text, strlen(text), root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_bResult = jsonread::truthy(root["result"]);
    m_lstDevices.clear();
    if (!m_bResult) return static_cast<int>(ParseErrorCode(root));
    const Value& table = root["params"]["table"];
    if (!m_bGet || !table.isObject()) return 0;
    for (const std::string& name : table.getMemberNames()) {
        const Value& entry = table[name];
        if (entry.isNull()) continue;
        QXRemoteDevice device;
        ConvertUtf8ToAnsi(name, device.szID, sizeof device.szID);
        ParseRemoteDevice(entry, device);
        m_lstDevices.push_back(device);
    }
    return 0;
}

bool CReqConfigRemoteDevice::ParseRemoteDevice(const Value& entry, QXRemoteDevice& device)
{
    device.bEnable = jsonread::truthy(entry["Enable"]) ? 1 : 0;
    readText(entry, "Name", device.szName);
    device.nDefinition = CReqSplitSetSource::ConvertDefinitionToInt(CheckedJson::StringOrBoolText(entry["Definition"]));
    device.nProtocolType = CReqSplitSetSource::ConvertProtocolTypeToInt(CheckedJson::StringOrBoolText(entry["ProtocolType"]));
    device.nVideoInputChannels = CheckedJson::IntOr(entry["VideoInputChannels"]);
    device.nAudioInputChannels = CheckedJson::IntOr(entry["AudioInputChannels"]);
    readText(entry, "Address", device.szIp);
    device.nPort = CheckedJson::IntOr(entry["Port"]);
    readText(entry, "UserName", device.szUser);
    readText(entry, "Password", device.szPwd);
    readText(entry, "DeviceClass", device.szDevClass);
    readText(entry, "DeviceType", device.szDevType);
    device.nHttpPort = CheckedJson::UIntOr(entry["HttpPort"]);
    device.nRtspPort = CheckedJson::UIntOr(entry["RtspPort"]);
    device.nManufactory = ConvertManufactory(CheckedJson::StringOrBoolText(entry["Vendor"]));
    device.nHint = ConvertHint(CheckedJson::StringOrBoolText(entry["Hint"]));
    readText(entry, "MachineAddress", device.szMachineAddress);
    readText(entry, "SerialNo", device.szSerialNo);
    const Value& inputs = entry["VideoInputs"];
    if (!inputs.isArray() || inputs.empty()) return true;
    const int count = static_cast<int>(inputs.size());
    delete[] device.pVideoInputs;
    device.pVideoInputs = new (std::nothrow) QXVideoInput[static_cast<size_t>(count)]();
    device.nVideoInputCount = 0;
    if (!device.pVideoInputs) return false;
    device.nVideoInputCount = count;
    for (int i = 0; i < count; ++i) parseVideoInput(inputs.subscript(i), device.pVideoInputs[i]);
    return true;
}

bool CReqConfigRemoteDevice::PacketRemoteDevice(Value& entry, const QXRemoteDevice& device)
{
    entry["Enable"] = device.bEnable == 1;
    writeText(entry, "Name", device.szName);
    entry["Definition"] = CReqSplitSetSource::ConvertDefinitionToString(device.nDefinition);
    entry["ProtocolType"] = CReqSplitSetSource::ConvertProtocolTypeToString(device.nProtocolType);
    entry["VideoInputChannels"] = device.nVideoInputChannels;
    entry["AudioInputChannels"] = device.nAudioInputChannels;
    writeText(entry, "Address", device.szIp);
    entry["Port"] = device.nPort;
    writeText(entry, "UserName", device.szUser);
    writeText(entry, "Password", device.szPwd);
    writeText(entry, "DeviceClass", device.szDevClass);
    writeText(entry, "DeviceType", device.szDevType);
    entry["HttpPort"] = static_cast<int>(device.nHttpPort);
    entry["RtspPort"] = static_cast<int>(device.nRtspPort);
    entry["Vendor"] = ConvertManufactory(device.nManufactory);
    entry["Hint"] = ConvertHint(device.nHint);
    writeText(entry, "MachineAddress", device.szMachineAddress);
    writeText(entry, "SerialNo", device.szSerialNo);
    if (device.nVideoInputCount != 0 && device.pVideoInputs)
        for (int i = 0; i < device.nVideoInputCount; ++i)
            packVideoInput(entry["VideoInputs"].subscript(i), device.pVideoInputs[i]);
    return true;
}

int CReqConfigRemoteDevice::ConvertManufactory(const std::string& text)
{
    return text == g_szManufactoryVelkor ? 0 : TranslateIPCType(text.c_str());
}

std::string CReqConfigRemoteDevice::ConvertManufactory(int code)
{
    if (code == 0) return g_szManufactoryVelkor;
    char name[64] = {};
    TranslateIPCTypeTostr(static_cast<unsigned char>(code), name);
    return name;
}

int CReqConfigRemoteDevice::ConvertHint(const std::string& text)
{
    return text == arHint[1] ? 1 : 0;
}

std::string CReqConfigRemoteDevice::ConvertHint(int hint)
{
    return hint == 1 ? arHint[1] : arHint[0];
}

#include "status/LogicDeviceRequests.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "configreq/SplitSourceConverters.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"
#include "CheckedJson.h"

using namespace statusjson;

namespace {

const int kNoState = 255;
const char* const kPushStates[] = {"Unconnect", "Connecting", "Connected"};
const char* const kQueryStates[] = {"", "Connecting", "Connected", "Unconnect", "Empty", "Disable"};

} // namespace

char* CReqLogicDevMngerIns::Serialize(int& len)
{
    return writeEnvelope("LogicDeviceManager.factory.instance", DuzADE::Json::Value(), false, len);
}

int CReqLogicDevMngerIns::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!root["result"].isNull()) m_nObject = CheckedJson::UIntOr(root["result"]);
    return m_nObject != 0 ? 0 : deviceError(root);
}

char* CReqLogicDevRelease::Serialize(int& len)
{
    return writeEnvelope(m_pszMethod, DuzADE::Json::Value(), true, len);
}

int CReqLogicDevRelease::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!root["result"].isNull()) m_nRespondType = CheckedJson::BoolOr(root["result"]) ? 1 : 0;
    return m_nRespondType == 1 ? 0 : deviceError(root);
}

void CReqLogicDevAttach::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                        const tagNET_IN_CAMERASTATE& in, long login, long attach)
{
    CUnsignedEnvelopeRequest::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
    m_in = in;
    m_lLogin = login;
    m_lAttach = attach;
}

char* CReqLogicDevAttach::Serialize(int& len)
{
    DuzADE::Json::Value params;
    for (int i = 0; m_in.pnChannels && i < m_in.nChannels; ++i) params["channel"].subscript(i) = m_in.pnChannels[i];
    // The device names the subscription after the callback's address.
    params["proc"] = static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_in.cbNotify)));
    return writeEnvelope("LogicDeviceManager.attachCameraState", params, true, len);
}

int CReqLogicDevAttach::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) {
        m_nRespondType = CheckedJson::BoolOr(result) ? 1 : 0;
        return m_nRespondType ? 0 : (m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY));
    }
    if (CheckedJson::StringOrBoolText(root["method"]) != "client.notifyCameraState") return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& state = root["params"]["state"];
    tagNET_CAMERA_STATE_NOTIFY notify{sizeof notify, 0, kNoState};
    if (!state["channel"].isNull()) notify.nChannel = CheckedJson::UIntOr(state["channel"]);
    const std::string connection = CheckedJson::StringOrBoolText(state["connectionState"]);
    for (int i = 0; i < 3; ++i)
        if (connection == kPushStates[i]) notify.emConnectState = i;
    if (m_in.cbNotify) {
        m_nRespondType = 2;
        m_in.cbNotify(m_lLogin, m_lAttach, &notify, static_cast<int>(sizeof notify), m_in.dwUser);
    }
    return 0;
}

CReqLogicGetCameraState::CReqLogicGetCameraState() : IREQ("LogicDeviceManager.getCameraState")
{
    m_in.dwSize = sizeof m_in;
    m_out.dwSize = sizeof m_out;
}

void CReqLogicGetCameraState::GetInParamInfo(const tagNET_IN_GET_CAMERA_STATEINFO* in)
{
    InterfaceParamConvert(in, &m_in);
}

void CReqLogicGetCameraState::GetOutParamInfo(const tagNET_OUT_GET_CAMERA_STATEINFO* out)
{
    InterfaceParamConvert(out, &m_out);
}

void CReqLogicGetCameraState::SetOutParamInfo(tagNET_OUT_GET_CAMERA_STATEINFO* out) const
{
    InterfaceParamConvert(&m_out, out);
}

bool CReqLogicGetCameraState::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& channels = root["params"]["uniqueChannels"];
    if (m_in.emQueryType == 1) {
        channels.subscript(0) = -1;
        return true;
    }
    const int count = std::min(m_in.nValidCount, 1024);
    for (int i = 0; i < count; ++i) channels.subscript(i) = m_in.nChannels[i];
    return true;
}

bool CReqLogicGetCameraState::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& states = root["params"]["states"];
    if (states.isArray()) {
        // A missing array writes nothing, whatever capacity it claims.
        const unsigned int capacity = m_out.pStates ? static_cast<unsigned int>(std::max(m_out.nMaxCount, 0)) : 0;
        const unsigned int n = std::min(capacity, states.size());
        for (unsigned int i = 0; i < n; ++i) {
            const DuzADE::Json::Value& state = states[i];
            tagNET_CAMERA_STATE_INFO& to = m_out.pStates[i];
            to.nChannel = state["channel"].isIntegral() ? CheckedJson::IntOr(state["channel"]) : -1;
            to.emConnectionState = 0;
            const DuzADE::Json::Value& connection = state["connectionState"];
            for (int s = 1; connection.isString() && s < 6; ++s)
                if (CheckedJson::TextOr(connection) == kQueryStates[s]) to.emConnectionState = s;
        }
        m_out.nRetCount = static_cast<int>(n);
    }
    return jsonread::truthy(root["result"]);
}

bool CReqLogicDeviceManagerAdd::OnSerialize(DuzADE::Json::Value& root)
{
    if (cameras.empty()) return false;
    int i = 0;
    for (const tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM& camera : cameras) {
        DuzADE::Json::Value& to = root["params"]["cameras"].subscript(i++);
        SetJsonString(to["deviceID"], camera.pszDeviceID ? camera.pszDeviceID : "", true);
        to["channel"] = camera.nChannel;
    }
    return true;
}

bool CReqLogicDeviceManagerAdd::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    results.clear();
    const DuzADE::Json::Value& list = root["params"]["cameras"];
    for (unsigned int i = 0; list.isArray() && i < list.size(); ++i) {
        tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT result{};
        result.dwSize = sizeof result;
        readText(list[i]["deviceID"], result.szDeviceID);
        result.nChannel = CheckedJson::IntOr(list[i]["channel"]);
        result.nUniqueChannel = CheckedJson::IntOr(list[i]["uniqueChannel"]);
        result.nFailedCode = CheckedJson::IntOr(list[i]["failedCode"]);
        results.push_back(result);
    }
    return true;
}

ReqLogicByDeviceManagerAdd::ReqLogicByDeviceManagerAdd() : IREQ("LogicDeviceManager.addCameraByDevice") {}

ReqLogicByDeviceManagerAdd::~ReqLogicByDeviceManagerAdd()
{
    explicit_bzero(&m_in, sizeof m_in);
}

void ReqLogicByDeviceManagerAdd::SetRequestInfo(const tagReqPublicParam& param,
                                                const tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA& in)
{
    IREQ::SetRequestInfo(param);
    memcpy(static_cast<void*>(&m_in), &in, sizeof m_in);
}

bool ReqLogicByDeviceManagerAdd::PacketRemoteDeviceInfo(DuzADE::Json::Value& node, const tagQX_REMOTE_DEVICE& device)
{
    node["Enable"] = device.bEnable != 0;
    writeText(node["Address"], device.szIP);
    writeText(node["UserName"], device.szUser);
    writeText(node["Password"], device.szPwd);
    node["Port"] = device.nPort;
    node["VideoInputChannels"] = device.nVideoInputChannels;
    node["AudioInputChannels"] = device.nAudioInputChannels;
    node["Definition"] = CReqSplitSetSource::ConvertDefinitionToString(device.nDefinition);
    node["ProtocolType"] = CReqSplitSetSource::ConvertProtocolTypeToString(device.emProtocol);
    writeText(node["DeviceClass"], device.szDevClass);
    writeText(node["DeviceType"], device.szDevType);
    writeText(node["Name"], device.szName);
    writeText(node["MachineAddress"], device.szMachineAddress);
    writeText(node["SerialNo"], device.szSerialNo);
    for (int i = 0; device.pstuVideoInputs && i < device.nRetVideoInputs && i < device.nMaxVideoInputs; ++i) {
        const tagQX_VIDEO_INPUTS& input = device.pstuVideoInputs[i];
        DuzADE::Json::Value& to = node["VideoInputs"].subscript(i);
        to["Enable"] = input.bEnable == 1;
        writeText(to["Name"], input.szChnName);
        writeText(to["ControlID"], input.szControlID);
        writeText(to["MainStreamUrl"], input.szMainStreamUrl);
        writeText(to["ExtraStreamUrl"], input.szExtraStreamUrl);
    }
    return true;
}

bool ReqLogicByDeviceManagerAdd::OnSerialize(DuzADE::Json::Value& root)
{
    if (cameras.empty()) return false;
    DuzADE::Json::Value& params = root["params"];
    writeText(params["DeviceID"], m_in.szDeviceID);
    PacketRemoteDeviceInfo(params["DeviceInfo"], m_in.stuDevice);
    int i = 0;
    for (const tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM& camera : cameras) {
        DuzADE::Json::Value& to = params["cameras"].subscript(i++);
        to["uniqueChannel"] = camera.nUniqueChannel;
        to["channel"] = camera.nChannel;
    }
    return true;
}

bool ReqLogicByDeviceManagerAdd::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    results.clear();
    readText(root["params"]["deviceID"], m_szDeviceID);
    const DuzADE::Json::Value& list = root["params"]["cameras"];
    for (unsigned int i = 0; list.isArray() && i < list.size(); ++i) {
        tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT result{sizeof(tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT), 0, 0};
        result.nUniqueChannel = CheckedJson::IntOr(list[i]["uniqueChannel"]);
        result.nFailedCode = CheckedJson::IntOr(list[i]["failedCode"]);
        results.push_back(result);
    }
    return true;
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

bool InterfaceParamConvert(const tagNET_IN_CAMERASTATE* source, tagNET_IN_CAMERASTATE* destination)
{
    using T = tagNET_IN_CAMERASTATE;
    static const VersionedMember members[] = {MEMBER(T, nChannels, false), MEMBER(T, cbNotify, false),
                                              MEMBER(T, dwUser, false), MEMBER(T, pnChannels, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_CAMERASTATE* source, tagNET_OUT_CAMERASTATE* destination)
{
    return source && destination && source->dwSize && destination->dwSize;
}

bool InterfaceParamConvert(const tagNET_IN_GET_CAMERA_STATEINFO* source, tagNET_IN_GET_CAMERA_STATEINFO* destination)
{
    using T = tagNET_IN_GET_CAMERA_STATEINFO;
    static const VersionedMember members[] = {MEMBER(T, emQueryType, false), MEMBER(T, nValidCount, false),
                                              MEMBER(T, nChannels, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_GET_CAMERA_STATEINFO* source, tagNET_OUT_GET_CAMERA_STATEINFO* destination)
{
    using T = tagNET_OUT_GET_CAMERA_STATEINFO;
    static const VersionedMember members[] = {MEMBER(T, nRetCount, false), MEMBER(T, nMaxCount, false),
                                              MEMBER(T, pStates, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_IN_ADD_LOGIC_DEVICE_CAMERA* source, tagQX_IN_ADD_LOGIC_DEVICE_CAMERA* destination)
{
    using T = tagQX_IN_ADD_LOGIC_DEVICE_CAMERA;
    static const VersionedMember members[] = {MEMBER(T, pCameras, false), MEMBER(T, nCameraCount, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA* source,
                           tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA* destination)
{
    using T = tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA;
    static const VersionedMember members[] = {MEMBER(T, pResults, false), MEMBER(T, nMaxResult, false),
                                              MEMBER(T, nRetResult, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM* source,
                           tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM* destination)
{
    using T = tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM;
    static const VersionedMember members[] = {MEMBER(T, pszDeviceID, false), MEMBER(T, nChannel, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT* source,
                           tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT* destination)
{
    using T = tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT;
    static const VersionedMember members[] = {MEMBER(T, szDeviceID, true), MEMBER(T, nChannel, false),
                                              MEMBER(T, nUniqueChannel, false), MEMBER(T, nFailedCode, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM* source,
                           tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM* destination)
{
    using T = tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM;
    static const VersionedMember members[] = {MEMBER(T, nUniqueChannel, false), MEMBER(T, nChannel, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT* source,
                           tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT* destination)
{
    using T = tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT;
    static const VersionedMember members[] = {MEMBER(T, nUniqueChannel, false), MEMBER(T, nFailedCode, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA* source,
                           tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA* destination)
{
    using T = tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA;
    static const VersionedMember members[] = {MEMBER(T, szDeviceID, true), MEMBER(T, nMaxResult, false),
                                              MEMBER(T, nRetResult, false), MEMBER(T, pResults, false)};
    return copyVersionedChecked(source, destination, members);
}

#undef MEMBER

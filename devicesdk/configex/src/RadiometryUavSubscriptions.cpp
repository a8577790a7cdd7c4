// The radiometry and UAV-flight subscriptions: an attach waits for the
// device's first reply and lists the record, whose address is the handle;
// pushed pictures reach the caller with their binary data in place; a
// detach tells the device and frees the record.
#include <cstring>
#include <memory>
#include <string>
#include <new>

#include "ConfigExLogCodes.h"
#include "SubscriptionSteps.h"
#include "Platform/SdkLog.h"
#include "Platform/log_interface.h"
#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "configreq/ReqConfigChange.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/JsonRead.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqRes.h"

using namespace cfgexlog;

namespace {

using namespace subscription;

using ChannelAttach = CReqRes<Request_attach<true>, reqres_default<false>>;
using PlainAttach = CReqRes<Request_attach<false>, reqres_default<false>>;
using MetadataReader = CReqRes<reqres_default<false>, tagNET_RADIOMETRY_METADATA>;

// The mismatch line names the module, not this file.
void logLengthMismatch(int extLength, int jsonLength, int announced)
{
    SetBasicInfo("./DevConfigEx", __LINE__, 0);
    SDKLogTraceOut(kLogReplyLength, "data length mismatch: extlen = %d, jsonlen = %d, stMetaData.nLength = %d",
                   extLength, jsonLength, announced);
}

} // namespace

CRadiometryAttach::CRadiometryAttach(afk_device_s* device, const tagNET_IN_RADIOMETRY_ATTACH& in)
    : CAsynCallInfo(device, 0), m_nChannel(in.nChannel), m_cbNotify(in.cbNotify), m_dwUser(in.dwUser)
{
}

// The channel closes while the members a notice reads are still whole.
CRadiometryAttach::~CRadiometryAttach()
{
    CloseSubscriptionChannel(*this);
}

bool CRadiometryAttach::OnAttachRespond(const char* data, int len)
{
    return accepted(data, len);
}

bool CRadiometryAttach::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data) return false;
    // The JSON length comes from the link: it must lie inside the message
    // before the message is split at it.
    const int jsonLength = m_nBinaryOffset;
    if (len <= 0 || jsonLength <= 0 || jsonLength > len - 1) {
        logLengthMismatch(len - 1, jsonLength, -1);
        return false;
    }
    MetadataReader reader("");
    if (reader.Deserialize(data, jsonLength) < 0) return false;
    tagNET_RADIOMETRY_DATA picture{};
    picture.stMetaData = reader.output();
    const int binaryLength = len - 1 - jsonLength;
    if (binaryLength != picture.stMetaData.nLength) {
        logLengthMismatch(len - 1, jsonLength, picture.stMetaData.nLength);
        return false;
    }
    picture.pbDataBuf = reinterpret_cast<unsigned char*>(const_cast<char*>(data)) + jsonLength;
    picture.dwBufSize = static_cast<uint32_t>(binaryLength);
    m_cbNotify(reinterpret_cast<long>(this), &picture, static_cast<int>(sizeof picture), static_cast<long>(m_dwUser));
    return true;
}

CAttachUavFly::CAttachUavFly(afk_device_s* device, const tagNET_IN_ATTACH_UAV_FLY& in)
    : CAsynCallInfo(device, 0), m_cbNotify(in.cbNotify), m_dwUser(in.dwUser)
{
}

CAttachUavFly::~CAttachUavFly()
{
    CloseSubscriptionChannel(*this);
}

bool CAttachUavFly::OnAttachRespond(const char* data, int len)
{
    return accepted(data, len);
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_UAV_FLY_INFO& out)
{
    if (!params.isObject()) return false;
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "info");
    out.fAltitude = CheckedJson::FloatOr(CheckedJson::Member(info, "Altitude"));
    out.fDistance = CheckedJson::FloatOr(CheckedJson::Member(info, "Distance"));
    out.fHorizontalSpeed = CheckedJson::FloatOr(CheckedJson::Member(info, "HorizontalSpeed"));
    out.fVerticalSpeed = CheckedJson::FloatOr(CheckedJson::Member(info, "VerticalSpeed"));
    out.nLinkQuality = CheckedJson::UIntOr(CheckedJson::Member(info, "RCLinkQuality"));
    return true;
}

bool CAttachUavFly::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data || len <= 0) return false;
    CReqRes<reqres_default<false>, tagNET_UAV_FLY_INFO> reader("");
    if (reader.Deserialize(data, jsonPart(m_nBinaryOffset, len)) < 0) return false;
    tagNET_UAV_FLY_INFO flight = reader.output();
    m_cbNotify(handleOf(this), &flight, static_cast<int>(sizeof flight), static_cast<long>(m_dwUser));
    return true;
}

long CDevConfigEx::RadiometryAttach(long lLoginID, const tagNET_IN_RADIOMETRY_ATTACH* pInParam,
                                    tagNET_OUT_RADIOMETRY_ATTACH*, int nWaitTime)
{
    tagNET_IN_RADIOMETRY_ATTACH in;
    if (!pInParam || pInParam->dwSize == 0 || !copyIn(pInParam, in))
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!m_pManager->IsMethodSupported(lLoginID, "RadiometryManager.attachProc", nWaitTime, nullptr))
        return failWith(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    ChannelAttach request("RadiometryManager.attachProc");
    request.input().nChannel = in.nChannel;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    return attach(*m_pManager, m_radiometry, request,
                  std::unique_ptr<CRadiometryAttach>(new (std::nothrow) CRadiometryAttach(device, in)), nWaitTime);
}

int CDevConfigEx::RadiometryDetach(long lAttachHandle)
{
    return detach(m_radiometry, lAttachHandle, [this](CRadiometryAttach* record) { DoRadiometryDetach(record); });
}

int CDevConfigEx::DoRadiometryDetach(CRadiometryAttach* info)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    ChannelAttach request("RadiometryManager.detachProc");
    request.input().nChannel = info->m_nChannel;
    sendNoWait(m_pManager, info->GetDevice(), 0, request);
    return 0;
}

long CDevConfigEx::AttachUavFly(long lLoginID, const tagNET_IN_ATTACH_UAV_FLY* pInParam, tagNET_OUT_ATTACH_UAV_FLY*,
                                int nWaitTime)
{
    tagNET_IN_ATTACH_UAV_FLY in;
    if (!pInParam || pInParam->dwSize == 0) {
        SDK_LOG(0, kLogBadParam, "AttachUavFly pInParam");
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!copyIn(pInParam, in) || !device) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    PlainAttach request("Fly.attach");
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    return attach(*m_pManager, m_uavFly, request,
                  std::unique_ptr<CAttachUavFly>(new (std::nothrow) CAttachUavFly(device, in)), nWaitTime);
}

int CDevConfigEx::DetachUavFly(long lAttachHandle)
{
    return detach(m_uavFly, lAttachHandle, [this](CAttachUavFly* record) { DoUavFlyDetach(record); });
}

int CDevConfigEx::DoUavFlyDetach(CAttachUavFly* info)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    PlainAttach request("Fly.detach");
    sendNoWait(m_pManager, info->GetDevice(), 0, request);
    return 0;
}

CAttachConfigChange::~CAttachConfigChange()
{
    CloseSubscriptionChannel(*this);
}

bool CAttachConfigChange::OnAttachRespond(const char* data, int len)
{
    return accepted(data, len);
}

bool CAttachConfigChange::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data || len <= 0) return false;
    ReqConfigChangeNotify notice;
    if (notice.Deserialize(data, len) < 0) return false;
    std::string text(data, strnlen(data, static_cast<size_t>(len)));
    DuzADE::Json::Value root;
    // The rewritten text gets the room it needs, however long it grew.
    if (DuzADE::Json::ReadText(text.data(), text.size(), root) && root.isObject()) {
        root["result"] = true;
        text = DuzADE::Json::WriteFastText(root);
    }
    m_cbNotify(reinterpret_cast<long>(this), m_strName.c_str(), text.c_str(), static_cast<int>(text.size()), m_dwUser);
    return true;
}

long CDevConfigEx::AttachConfigChange(long lLoginID, tagNET_IN_ATTACH_CONFIGCHANNGE* pInParam,
                                      tagNET_OUT_ATTACH_CONFIGCHANNGE*, int nWaitTime)
{
    if (!pInParam || pInParam->dwSize == 0 || !pInParam->cbNotify || !pInParam->szName)
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_ATTACH_CONFIGCHANNGE in{sizeof in, nullptr, nullptr, nullptr};
    ReqAttachConfigChange::InterfaceParamConvert(pInParam, &in);
    if (!m_pManager->IsMethodSupported(lLoginID, "configManager.attach", nWaitTime, nullptr))
        return failWith(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    ReqAttachConfigChange request;
    const tagReqPublicParam header = GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind);
    request.SetRequestInfo(header, in);
    std::unique_ptr<CAttachConfigChange> record(new (std::nothrow) CAttachConfigChange(device, 0));
    if (record) {
        record->m_cbNotify = in.cbNotify;
        record->m_dwUser = in.dwUser;
        record->m_strName = in.szName ? in.szName : "";
        record->m_nProc = static_cast<int>(static_cast<unsigned int>(header.nSessionId) ^
                                           static_cast<unsigned int>(header.nRequestId));
    }
    return attach(*m_pManager, m_configChanges, request, std::move(record), nWaitTime);
}

int CDevConfigEx::DetachConfigChange(long lAttachHandle)
{
    return detach(m_configChanges, lAttachHandle, [this](CAttachConfigChange* record) { DetachConfigChange(*record); });
}

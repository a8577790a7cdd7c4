// Logins through the library: the synchronous login after the SDK's own was
// refused with "third protocol only", the asynchronous one, and logout. The
// password is handed to the library and to nothing else; neither it nor the
// library's errors reach the log.
#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "avbridge/AVCallbacks.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"
#include "CheckedJson.h"

namespace {

// The head both login inputs share; `size` is the whole input's.
AV_DUZADE::tagAV_LoginHead loginHead(uint32_t size, const char* ip, int port, const char* user,
                                     const char* password)
{
    return {size, ip, port, user, password, 1, avcallback::OnDeviceConnectStatus, &g_Manager};
}

std::string replyText(const AV_DUZADE::tagAV_OUT_Login& reply)
{
    return std::string(reply.szDevType, strnlen(reply.szDevType, sizeof(reply.szDevType)));
}

// "caps" of a capability answer, or null when the answer is not a success.
bool readCaps(const char* text, DuzADE::Json::Value& caps)
{
    DuzADE::Json::Value reply;
    if (!DuzADE::Json::ReadText(text, strlen(text), reply) || !reply.isObject()) return false;
    if (!reply["result"].isBool() || !CheckedJson::BoolOr(reply["result"])) return false;
    caps = reply["params"]["caps"];
    return caps.isObject();
}

int capValue(const DuzADE::Json::Value& caps, const char* name)
{
    const DuzADE::Json::Value& value = caps[name];
    return CheckedJson::IntOr(value);
}

} // namespace

bool CAVDuzADEMgr::QueryCaps(long lLoginID, const char* method, DuzADE::Json::Value& caps)
{
    if (!m_AVDuzADEAPI.AV_QueryNewSystemInfo) return false;
    auto reply = std::make_unique<char[]>(3072);
    AV_DUZADE::tagAV_IN_QueryNewSystemInfo in{sizeof(in), method, 0, reply.get(), 3072, 0};
    if (!m_AVDuzADEAPI.AV_QueryNewSystemInfo(lLoginID, &in)) return false;
    reply[3071] = '\0';
    return readCaps(reply.get(), caps);
}

long CAVDuzADEMgr::Login(const char* ip, int port, int loginPort, const char* user, const char* password,
                         NET_DEVICEINFO_Ex* info, int* error)
{
    if (!m_AVDuzADEAPI.AV_Login) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    const AV_DUZADE::tagAV_IN_Login in{loginHead(sizeof(AV_DUZADE::tagAV_IN_Login), ip, loginPort, user, password), 1};
    AV_DUZADE::tagAV_OUT_Login reply{};
    reply.dwSize = sizeof(reply);
    const long handle = m_AVDuzADEAPI.AV_Login(&in, &reply);
    if (error) *error = reply.nError;
    if (!handle) {
        TransmitLastError();
        if (info) {
            info->nAlarmInPortNum = info->nAlarmOutPortNum = info->nDVRType = info->nChanNum = 0;
            info->nLockLeftTime = -1;
        }
        return 0;
    }
    const std::string type = replyText(reply);
    const int deviceType = ConvertAVDeviceSerialToByte(reply.emSerialType, type.c_str());
    if (info) {
        memset(info, 0, offsetof(NET_DEVICEINFO_Ex, byLimitLoginTimes));
        info->nAlarmInPortNum = reply.nAlarmInCount;
        info->nAlarmOutPortNum = reply.nAlarmOutCount;
        info->nDVRType = deviceType;
        const long channels = static_cast<long>(reply.nChannelCount) + reply.nExtChannelCount;
        info->nChanNum = static_cast<int>(channels > 255 ? 255 : channels < 0 ? 0 : channels);
    }
    int exAlarmIn = 0, exAlarmOut = 0, accessControl = 0;
    DuzADE::Json::Value caps;
    if (QueryCaps(handle, "alarm.getExAlarmCaps", caps)) {
        exAlarmIn = capValue(caps, "AlarmIn");
        exAlarmOut = capValue(caps, "AlarmOut");
    }
    if (QueryCaps(handle, "accessControlManager.getCaps", caps)) accessControl = capValue(caps, "AccessControlChannels");

    // Without memory for its record the login stands, but its handle does not
    // route to the bridge.
    auto* device = new (std::nothrow) COnlineDeviceInfo(handle);
    if (!device) return handle;
    device->m_nChannelCount = reply.nChannelCount;
    device->m_nExtChannelCount = reply.nExtChannelCount;
    device->m_nAlarmInCount = reply.nAlarmInCount;
    device->m_nAlarmOutCount = reply.nAlarmOutCount;
    device->m_nExAlarmInCount = exAlarmIn;
    device->m_nExAlarmOutCount = exAlarmOut;
    device->m_nAccessControlCount = accessControl;
    if (ip) device->m_strIP = ip;
    device->m_nPort = port;
    device->m_nLoginPort = loginPort;
    device->m_nDeviceType = deviceType;
    device->m_strDeviceType = type;
    AddDeviceInfo(handle, device);
    return handle;
}

long CAVDuzADEMgr::Login(const char* ip, int port, int loginPort, const char* user, const char* password,
                         NET_DEVICEINFO* info, int* error)
{
    NET_DEVICEINFO_Ex full{};
    const long handle = Login(ip, port, loginPort, user, password, &full, error);
    if (info) {
        info->byAlarmInPortNum = static_cast<uint8_t>(full.nAlarmInPortNum);
        info->byAlarmOutPortNum = static_cast<uint8_t>(full.nAlarmOutPortNum);
        info->byDVRType = static_cast<uint8_t>(full.nDVRType);
        info->byChanNum = static_cast<uint8_t>(full.nChanNum);
    }
    return handle;
}

long CAVDuzADEMgr::StartLogin(const AVStartLoginParam& param)
{
    if (!m_AVDuzADEAPI.AV_StartLogin) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    const AV_DUZADE::tagAV_IN_StartLogin in{
        loginHead(sizeof(AV_DUZADE::tagAV_IN_StartLogin), param.ip, param.port, param.user, param.password),
        avcallback::OnHaveLogin, this, 1};
    AV_DUZADE::tagAV_OUT_Login reply{};
    reply.dwSize = 108;
    // The library may report the outcome on its thread before the start
    // returns: the registry stays locked until the record is in, so that
    // report waits for it instead of finding no device and being lost.
    QXLockScope registering(m_csDeviceInfo);
    const long handle = m_AVDuzADEAPI.AV_StartLogin(&in, &reply);
    if (!handle) {
        TransmitLastError();
        return 0;
    }
    if (auto* device = new (std::nothrow) COnlineDeviceInfo(handle)) {
        if (param.ip) device->m_strIP = param.ip;
        device->m_nPort = device->m_nLoginPort = param.port;
        device->m_cbLogin = param.callback;
        device->m_dwLoginUser = param.dwUser;
        AddDeviceInfo(handle, device);
    }
    return handle;
}

int CAVDuzADEMgr::StopLogin(long lLoginID)
{
    if (!m_AVDuzADEAPI.AV_StopLogin) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    if (!m_AVDuzADEAPI.AV_StopLogin(lLoginID)) {
        TransmitLastError();
        return 0;
    }
    RemoveDeviceInfo(lLoginID);
    return 1;
}

// The record goes only after the library's logout returned, so no callback
// of the login meets a freed record.
int CAVDuzADEMgr::Logout(long lLoginID)
{
    if (!m_AVDuzADEAPI.AV_Logout) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    m_AVDuzADEAPI.AV_Logout(lLoginID);
    RemoveDeviceInfo(lLoginID);
    return 1;
}

int CAVDuzADEMgr::LogOpen(const tagLogSetPrintInfo* pLogInfo)
{
    if (!m_AVDuzADEAPI.AV_LogOpen) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    if (!pLogInfo) {
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    AV_DUZADE::tagAV_LogSetInfo info{};
    info.dwSize = sizeof(info);
    info.bSetFilePath = pLogInfo->bSetFilePath;
    const size_t length = strnlen(pLogInfo->szLogFilePath, sizeof(info.szLogFilePath) - 1);
    memcpy(info.szLogFilePath, pLogInfo->szLogFilePath, length);
    info.bSetFileSize = pLogInfo->bSetFileSize;
    info.nFileSize = pLogInfo->nFileSize;
    info.bSetFileNum = pLogInfo->bSetFileNum;
    info.nFileNum = pLogInfo->nFileNum;
    info.bSetPrintStrategy = pLogInfo->bSetPrintStrategy;
    info.nPrintStrategy = pLogInfo->nPrintStrategy;
    return m_AVDuzADEAPI.AV_LogOpen(&info);
}

int CAVDuzADEMgr::LogClose()
{
    if (!m_AVDuzADEAPI.AV_LogClose) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    return m_AVDuzADEAPI.AV_LogClose();
}

#include "rpc/AuthorityClassify.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "rpc/JsonRead.h"

namespace {

const char* const kMainClasses[] = {"AuthUserMag", "AuthSysCfg",    "AuthOfflineUser", "AuthDfUd",     "AuthPtzCtr",
                                    "AuthSysInfo", "AuthManuCtr",   "AuthBackup",      "AuthColorSet", "AuthStoreCfg",
                                    "AuthEventCfg", "AuthNetCfg",   "AuthRmtDevice",   "AuthDelLog",   "AuthShutdown"};

// Numbered from 1 in this order; the misspelt names are the devices' own.
const char* const kAuthorities[] = {
    "ShutDown", "Monitor", "Monitor_xx", "Replay", "Replay_xx", "Backup", "MHardisk", "MPTZ", "Account", "QueryLog",
    "DelLog", "SysUpdate", "AutoMaintain", "GeneralConf", "EncodeConf", "Record", "RecordConf", "ComConf", "NetConf",
    "Alarm", "AlarmConf", "VideoConfig", "PtzConfig", "OutputConfig", "VideoInputConfig", "DefaultConfig", "bkConfig",
    "IntelliConfig", "RemoteDevice", "ATM_POS", "OfflineLoginedUser", "AudioAuth", "SpotSet", "TVSet", "IPSAN",
    "Config", "Arming", "Disarm", "Bypass", "Bypass_Partial", "AlarmBell", "AlarmConfirm_Partial",
    "DefenceConfig_Partial", "AlarmOut_Parital", "Talk", "WirelessConfig", "MobileConfig", "AudioDetectConfig",
    "NetPreview_xx", "Reboot", "SysLens", "RainBrushConfig", "LightingConfig", "AccessControl",
    "AccessControl_Partial", "DecodeTour", "VideoOut", "PTZ_xx", "ModifyLanguange", "ModifyVideo",
    "CourseRecord_Control", "CourseRecord_Schedule", "CourseRecord_ModifySchedule", "CourseRecord_IntellParam",
    "CameraPeripheral", "CourseRecord_DownloadMediaFile", "CourseRecord_ModifyMediaFile",
    "CourseRecord_DeleteMediaFile", "CourseRecord_BackupToUSB", "CourseRecord_BackupToFTP",
    "CourseRecord_ExportAcconut", "CourseRecord_QueryAccount", "CourseRecord_ModifyAccount",
    "CourseRecord_ResetPassword", "CourseRecord_Authority"};
static_assert(sizeof kAuthorities / sizeof kAuthorities[0] == 75, "the authority table");

template <size_t N>
void fill(std::map<std::string, int>& map, const char* const (&names)[N])
{
    for (size_t i = 0; i < N; ++i) map.emplace(names[i], static_cast<int>(i) + 1);
}

int numberOf(const std::map<std::string, int>& map, const std::string& name)
{
    const auto found = map.find(name);
    return found == map.end() ? 0 : found->second;
}

} // namespace

const CAuthority g_Authority;

CAuthority::CAuthority()
{
    fill(m_mainAuthority, kMainClasses);
    fill(m_subAuthority, kAuthorities);
}

int CAuthority::GetMainAuthority(const std::string& name) const
{
    return numberOf(m_mainAuthority, name);
}

int CAuthority::GetSubAuthority(const std::string& name, int& channel) const
{
    channel = -1;
    if (const int exact = numberOf(m_subAuthority, name)) return exact;
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return 0;
    const std::string digits = name.substr(underscore + 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    errno = 0;
    const long number = strtol(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || number > 0x7fffffff) return 0;
    const int row = numberOf(m_subAuthority, name.substr(0, underscore) + "_xx");
    if (row) channel = static_cast<int>(number);
    return row;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_AUTHORITY_INFO_LIST& out)
{
    const DuzADE::Json::Value& list = params["list"];
    if (list.isNull()) return true;
    const std::vector<std::string> names = list.isObject() ? list.getMemberNames() : std::vector<std::string>();
    const int count = std::min(static_cast<int>(names.size()), 256);
    for (int i = 0; i < count; ++i) {
        tagNET_AUTHORITY_INFO& entry = out.stuAuthInfo[i];
        entry.emMainAuthority = g_Authority.GetMainAuthority(CheckedJson::StringOrBoolText(list[names[i]]));
        entry.emSubAuthority = g_Authority.GetSubAuthority(names[i], entry.nChannel);
    }
    out.nRetAuthInfoCount = count;
    return true;
}

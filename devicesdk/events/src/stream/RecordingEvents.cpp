// Decoders of the later recording, storage, upload, device-state, nearby
// Wi-Fi, storage-cluster, log and upgrade events.
#include "EventBlocks.h"
#include "Utils/NameTables.h"
#include "rpc/JsonTime.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "rpc/JsonValueTables.h"

namespace eventstream {
namespace {

using nametable::Case;

const char* const kWifiDevTypes[] = {"", "Station", "AccessPoint"};
const char* const kWifiAuthTypes[] = {"UnKnown", "OPEN", "SHARED", "WPA", "WPA-PSK", "WPA2", "WPA2-PSK",
                                      "WPA-NONE", "WPA-PSK/WPA2-PSK", "WPA/WPA2", "WPA/WPA-PSK", "WPA2/WPA2-PSK",
                                      "WPA/WPA-PSK/WPA2/WPA2-PSK"};
const char* const kWifiEncryptTypes[] = {"UnKnown", "NONE", "WEP", "TKIP", "AES", "TKIP+AES"};

// A time text into a calendar time, only when the member is a text.
void timeText(const JValue& data, const char* name, NET_TIME& time)
{
    if (CheckedJson::Member(data, name).isString()) JsonTime::parse<NET_TIME>(data[name], time);
}
template <size_t N>
void textIfText(const JValue& data, const char* name, char (&field)[N])
{
    if (CheckedJson::Member(data, name).isString()) text(data, name, field);
}

bool finaceScheme(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_FINACE_SCHEME_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    textIfText(e.data, "BusinessSeverID", r->szBusinessSeverID);
    const JValue& type = CheckedJson::Member(e.data, "BusinessSeverType");
    const int kind = type.isIntegral() ? CheckedJson::IntOr(type) : 0;
    r->emBusinessSeverType = kind >= 1 && kind <= 5 ? kind : 0;
    timeText(e.data, "FinaceSchemeTime", r->stuFinaceSchemeTime);
    timeText(e.data, "SchemeStartTime", r->stuSchemeStartTime);
    timeText(e.data, "SchemeEndTime", r->stuSchemeEndTime);
    textIfText(e.data, "ProductName", r->szProductName);
    textIfText(e.data, "CardNo", r->szCardNo);
    textIfText(e.data, "PersonID", r->szPersonID);
    textIfText(e.data, "PersonName", r->szPersonName);
    textIfText(e.data, "OrgNo", r->szOrgNo);
    textIfText(e.data, "StuffID", r->szStuffID);
    timeText(e.data, "RecStartTime", r->stuRecStartTime);
    timeText(e.data, "RecEndTime", r->stuRecEndTime);
    return true;
}

bool newFile(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_NEW_FILE_INFO>(e, out);
    if (!r) return false;
    r->nChannel = e.channel;
    r->nEventID = static_cast<int>(e.info.nEventID);
    if (Present(e.data, "Event")) r->dwEvent = AlarmTypeToInt(word(e.data, "Event").c_str());
    r->nFileSize = i32(e.data, "Size");
    r->nIndex = i32(e.data, "Index");
    if (Present(e.data, "StoragePoint"))
        r->dwStorPoint = static_cast<unsigned int>(StoragePointTypeToInt(word(e.data, "StoragePoint").c_str()));
    textIfPresent(e.data, "File", r->szFileName);
    return true;
}

bool recordLoss(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_RECORD_LOSS_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->nAction = e.action;
    text(e.data, "IP", r->szIP);
    r->nPort = i32(e.data, "Port");
    return true;
}

bool channelAction(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_CHANNEL_ACTION_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->nAction = e.action;
    return true;
}

bool snapUpload(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SNAP_UPLOAD_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->nAction = e.action;
    r->bResult = jsonread::truthy(CheckedJson::Member(e.data, "result")) ? 1 : 0;
    text(e.data, "FilePath", r->szFilePath);
    return true;
}

bool uploadPic(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_UPLOADPIC_INFO>(e, out);
    if (r) r->nFailCount = i32(e.data, "FailCount");
    return r != nullptr;
}

bool posManage(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kOperations[] = {{"Add", 0}, {"Remove", 1}, {"Modify", 2}};
    static const char* const s_connectProt[] = {"", "NONE", "POS"};
    auto* r = newRecord<tagALARM_POS_MANAGE_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->emOperation = wordValue(CheckedJson::Member(e.data, "Type"), kOperations, Case::Exact);
    r->nPosID = u32(e.data, "PosID");
    text(e.data, "Name", r->szName);
    r->nLinkChannelNum = readArray(CheckedJson::Member(e.data, "LinkChannel"), r->nLinkChannel, 32);
    r->emProtocol = lookUp(s_connectProt, word(e.data, "Protocol"), Case::Exact);
    return true;
}

bool stopFlag(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_STOP_FLAG_INFO>(e, out);
    if (r) r->bStopped = e.stopFlag;
    return r != nullptr;
}

void wifiDevice(const JValue& v, tagNET_WIFI_DEV_INFO& d)
{
    text(v, "Mac", d.szMac);
    d.nLinkQuality = i32(v, "LinkQuality");
    GetJsonTime(CheckedJson::Member(v, "EnterTime"), d.stuEnterTime);
    GetJsonTime(CheckedJson::Member(v, "LeaveTime"), d.stuLeaveTime);
    d.nSearchedCount = i32(v, "SearchedCount");
    text(v, "SSID", d.szSSID);
    utcTime(v, "UTC", d.stuUTC);
    d.emDevType = lookUp(kWifiDevTypes, word(v, "DevType"), Case::Exact);
    d.nChannel = i32(v, "Channel");
    d.emAuthType = lookUp(kWifiAuthTypes, word(v, "Authentication"), Case::Exact);
    d.emDataEncryptType = lookUp(kWifiEncryptTypes, word(v, "DataEncryption"), Case::Exact);
    text(v, "APMac", d.szAPMac);
    d.nAPChannel = i32(v, "APChannel");
    text(v, "APSSID", d.szAPSSID);
    d.emAPEncryptType = lookUp(kWifiEncryptTypes, word(v, "APEncryption"), Case::Exact);
    d.nRSSIQuality = i32(v, "RSSIQuality");
}

bool wifiSearch(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_WIFI_SEARCH_INFO>(e, out);
    if (!r) return false;
    r->nChannel = e.channel;
    if (Present(e.data, "BasicInfo")) {
        const JValue& basic = e.data["BasicInfo"];
        if (basic.isArray()) return dropRecord(out);
        r->nPeriodUTC = u32(basic, "PeriodUTC");
        r->nDeviceSum = i32(basic, "DeviceSum");
        r->nCurDeviceCount = i32(basic, "CurDeviceCount");
    }
    if (Present(e.data, "GPS")) {
        const JValue& gps = e.data["GPS"];
        r->bGPSValid = 1;
        const int result = i32(gps, "PositioningResult");
        r->emPositioningState = result == 0 ? 1 : result == 1 ? 2 : 0;
        if (result == 1) {
            r->nLongitude = u32(gps, "Longitude");
            r->nLatitude = u32(gps, "Latitude");
            r->nSpeed = i32(gps, "Speed");
        }
    }
    const JValue& devices = CheckedJson::Member(e.data, "DevInfo");
    if (!devices.isArray()) return dropRecord(out);
    r->nDevCnt = devices.size() < 1024 ? static_cast<int>(devices.size()) : 1024;
    for (int i = 0; i < r->nDevCnt; ++i) wifiDevice(devices[static_cast<unsigned>(i)], r->stuDevInfo[i]);
    return true;
}

void wifiVirtual(const JValue& v, tagNET_WIFI_VIRTUAL_INFO& d)
{
    GetJsonTime(CheckedJson::Member(v, "EnterTime"), d.stuEnterTime);
    text(v, "SrcMac", d.szSrcMac);
    text(v, "DstMac", d.szDstMac);
    d.nProtocol = i32(v, "Protocol");
    text(v, "Url", d.szUrl);
    text(v, "Domain", d.szDomain);
    text(v, "Title", d.szTitle);
    text(v, "UsrName", d.szUsrName);
    text(v, "Password", d.szPassword);
    text(v, "PhoneNum", d.szPhoneNum);
    text(v, "Imei", d.szImei);
    text(v, "Imsi", d.szImsi);
    text(v, "Latitude", d.szLatitude);
    text(v, "Longitude", d.szLongitude);
    text(v, "SrcIp", d.szSrcIp);
    text(v, "DstIp", d.szDstIp);
    d.nSrcPort = u32(v, "SrcPort");
    d.nDstPort = u32(v, "DstPort");
    text(v, "SiteNum", d.szSiteNum);
    text(v, "DevNum", d.szDevNum);
    text(v, "UsrID", d.szUsrID);
    text(v, "IDFA", d.szIDFA);
}

bool wifiVirtualInfo(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_WIFI_VIRTUAL_INFO>(e, out);
    if (!r) return false;
    r->nChannel = e.channel;
    const JValue& devices = CheckedJson::Member(e.data, "DevInfo");
    if (!devices.isArray()) return dropRecord(out);
    r->nVirtualInfoNum = devices.size() < 1024 ? static_cast<int>(devices.size()) : 1024;
    for (int i = 0; i < r->nVirtualInfoNum; ++i) wifiVirtual(devices[static_cast<unsigned>(i)], r->stuVirtualInfo[i]);
    return true;
}

bool bufDropFrame(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kBuffers[] = {"", "DevBuf", "ExtBuf", "NetBuf", "Extra1NetBuf"};
    auto* r = newRecord<tagALARM_BUF_DROP_FRAME_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->emBufType = lookUp(kBuffers, word(e.data, "Type"), Case::Exact);
    return true;
}

bool doubleDevVersion(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_DOUBLE_DEV_VERSION_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    text(e.data, "Master", r->szMaster);
    text(e.data, "Slave", r->szSlave);
    return true;
}

bool dcsSwitch(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_DCS_SWITCH_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    text(e.data, "Master", r->szMaster);
    text(e.data, "Slave", r->szSlave);
    GetJsonTime(CheckedJson::Member(e.data, "StartTime"), r->stuStartTime);
    return true;
}

bool pollingAlarm(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_POLLING_ALARM_INFO>(e, out);
    if (r) signedUtcTime(e.data, "UTC", r->stuTime);
    return r != nullptr;
}

bool aioAppConfig(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_AIO_APP_CONFIG_INFO>(e, out);
    if (r) text(e.data, "Address", r->szAddress);
    return r != nullptr;
}

bool alarmRaid(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_RAID_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    text(e.data, "Device", r->szDevice);
    r->emError = ParseRaidError(word(e.data, "Error"));
    return true;
}

bool stopChannel(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_STOP_CHANNEL_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    return true;
}

bool bitRates(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_BITRATES_OVERLIMIT_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->nAction = e.action;
    r->nLimitBps = i32(e.data, "LimitBps");
    r->nCurrentBps = i32(e.data, "CurrentBps");
    return true;
}

bool recordProgress(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_POLICE_RECORD_PROGRESS_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    r->nTotalSize = u32(e.data, "TotalSize");
    r->nTransfer = u32(e.data, "Transfer");
    return true;
}

bool policePlugin(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_POLICE_PLUGIN_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    r->nState = u32(e.data, "State");
    text(e.data, "SN", r->szSN);
    return true;
}

bool switchScreen(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SWITCH_SCREEN_INFO>(e, out);
    if (r) r->nChannelID = e.channel;
    return r != nullptr;
}

bool storageCluster(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_MCS_INFO>(e, out);
    if (r) textIfText(e.data, "EventInfo", r->szEventInfo);
    return r != nullptr;
}

bool offlineLogSync(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const szStatus[] = {"", "Failed", "Succeeded"};
    auto* r = newRecord<tagALARM_OFFLINE_LOG_SYNC_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->UTC = e.info.UTC;
    r->nDevAddrs = i32(e.data, "DevAddrs");
    r->emStatus = lookUp(szStatus, word(e.data, "Status"), Case::Exact);
    return true;
}

bool upgrade(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const s_szState[] = {"",          "None",      "Invalid",        "NotEnoughMemory",
                                            "Downloading", "DownloadFailed", "DownloadSucess", "Preparing",
                                            "Upgrading", "Failed",    "Succeeded",      "Cancelled",
                                            "FileUnmatch"};
    auto* r = newRecord<tagALARM_UPGRADE_INFO>(e, out);
    if (!r) return false;
    r->emState = lookUp(s_szState, word(e.data, "State"), Case::Exact);
    r->nProgress = i32(e.data, "Progress");
    text(e.data, "File", r->szFileName);
    return true;
}

const EventDecoderRow kRecordingRows[] = {
    {CLIENT_EVENT_FINACE_SCHEME, &finaceScheme, true},   {CLIENT_EVENT_NEW_FILE, &newFile, true},         {CLIENT_EVENT_RECORD_LOSS, &recordLoss, true},
    {CLIENT_EVENT_VIDEO_FRAME_LOSS, &recordLoss, true},     {CLIENT_EVENT_RECORD_VOLUME_FAILURE, &channelAction, true},   {CLIENT_EVENT_SNAP_UPLOAD, &snapUpload, true},
    {CLIENT_EVENT_UPLOAD_PIC, &uploadPic, true},      {CLIENT_EVENT_POS_MANAGE, &posManage, true},       {CLIENT_EVENT_UPLOAD_PIC_FAIL, &stopFlag, true},
    {CLIENT_EVENT_AROUD_WIFI_SEARCH, &wifiSearch, true},     {CLIENT_EVENT_BUF_DROP_FRAME, &bufDropFrame, true},    {CLIENT_EVENT_DOUBLE_DEV_VERSION_ABNORMAL, &doubleDevVersion, true},
    {CLIENT_EVENT_DCS_SWTICH, &dcsSwitch, true},      {CLIENT_EVENT_POLLING_ALARM, &pollingAlarm, true},    {CLIENT_EVENT_AROUD_WIFI_VIRTUAL_INFO, &wifiVirtualInfo, true},
    {CLIENT_EVENT_AIO_APP_CONFIG_EVENT, &aioAppConfig, true},   {CLIENT_EVENT_ALARM_RAID, &alarmRaid, false},      {CLIENT_EVENT_STORAGE_IPC_FAILURE, &stopChannel, true},
    {CLIENT_EVENT_DEV_STAY, &stopChannel, true},    {CLIENT_EVENT_BIT_RATES_OVER_LIMIT, &bitRates, true},        {CLIENT_EVENT_RECORD, &stopChannel, true},
    {CLIENT_EVENT_POLICE_RECORD_PROGRESS, &recordProgress, true}, {CLIENT_EVENT_POLICE_PLUGIN, &policePlugin, true},    {CLIENT_EVENT_SWITCH_SCREEN, &switchScreen, true},
    {CLIENT_EVENT_MCS_GENERAL_CAPACITY_LOW, &storageCluster, true}, {CLIENT_EVENT_MCS_DATA_NODE_OFFLINE, &storageCluster, true},  {CLIENT_EVENT_MCS_DISK_OFFLINE, &storageCluster, true},
    {CLIENT_EVENT_MCS_DISK_SLOW, &storageCluster, true}, {CLIENT_EVENT_MCS_DISK_BROKEN, &storageCluster, true},  {CLIENT_EVENT_MCS_DISK_UNKNOW_ERROR, &storageCluster, true},
    {CLIENT_EVENT_MCS_METADATA_SERVER_ABNORMAL, &storageCluster, true}, {CLIENT_EVENT_MCS_CATALOG_SERVER_ABNORMAL, &storageCluster, true},  {CLIENT_EVENT_MCS_GENERAL_CAPACITY_RESUME, &storageCluster, true},
    {CLIENT_EVENT_MCS_DATA_NODE_ONLINE, &storageCluster, true}, {CLIENT_EVENT_MCS_DISK_ONLINE, &storageCluster, true},  {CLIENT_EVENT_MCS_METADATA_SLAVE_ONLINE, &storageCluster, true},
    {CLIENT_EVENT_MCS_CATALOG_SERVER_ONLINE, &storageCluster, true}, {CLIENT_EVENT_OFFLINE_LOG_SYNC, &offlineLogSync, true},  {CLIENT_EVENT_UPGRADE, &upgrade, true},
};

} // namespace

const EventDecoderTable kRecordingDecoders = tableOf(kRecordingRows);

} // namespace eventstream

#include "FunctionTables.h"

#include <cstring>

#include <cstddef>
#include <initializer_list>

namespace {

struct Function {
    const char* name;
    std::initializer_list<const char*> subFunctions;
};

// Entries 0-63; the rest of the table has empty names.
const Function kFunctions[cfgfunc::kNamedFunctions] = {
    {"FTP", {"Record", "Snap"}},
    {"SMTP", {"AlarmText", "AlarmSnap", "HealthMail"}},
    {"NTP", {"AdjustSysTime"}},
    {"AutoMaintain", {"Reboot", "ShutDown", "DeleteFiles"}},
    {"VideoCover", {"MutiCover"}},
    {"AutoRegister", {"Login"}},
    {"DHCP", {"RequestIP"}},
    {"UPNP", {"SearchDevice"}},
    {"CommSniffer", {"CommATM"}},
    {"NetSniffer", {"NetSniffer"}},
    {"Burn", {"QueryBurnState"}},
    {"VideoMatrix", {"HasMatrixBoard", "SpotMatrixBoard", "HDMIMatrixBoard"}},
    {"AudioDetect", {"AudioDetect"}},
    {"STORE POSITION", {"FTP", "SMB", "NFS", "ISCSI", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "?", "DISK", "U"}},
    {"IPS SEARCH", {"IPS"}},
    {"SNAP", {"SIZE", "FREQUENCE", "MODE", "FORMAT", "QUALITY"}},
    {"DEFAULTQUERY", {"DQUERY"}},
    {"SHOWQUALITY", {"SHOW"}},
    {"ConfigImportExport", {"SetConfig"}},
    {"Log", {"PageForPageLog"}},
    {"SCHEDULE", {"Redundancy", "Prerecord", "Periodinfo"}},
    {"NWDevType", {"NWDEV_ETH0", "NWDEV_WLAN", "NWDEV_3G", "NWDEV_3G_Multi"}},
    {"ImportantRecID", {"RECID"}},
    {"ACFControl", {"ACF", "ACF_TA"}},
    {"ENCODE OPTION", {"MultiAssiOption", "AssiCompression"}},
    {"DavinciModule", {"WorkSheetCFGApart", "StandardGOP"}},
    {"Velkor.Gps", {"Locate"}},
    {"Velkor.MultiNet", {"Config"}},
    {"Velkor.a4.9", {"Login"}},
    {"Velkor.Device.Record.General", {}},
    {"Velkor_Config", {"Json", "NAS_F6", "RAID_F6", "MotionDetect_F6", "V3"}},
    {"HideFunc", {"PTZ", "3G_iKeepAlive"}},
    {"DiskDamageLevel", {"DDLevel"}},
    {"PlayBackSpeedControl", {"SpeedUp"}},
    {"HolidaySchedule", {"HolidaySchedule"}},
    {"IntelATMParser", {"FetchMoneyOverTime"}},
    {"BackupVideoExtFormat", {"KAV", "ASF"}},
    {"DriverTypeInfo", {"DriverType"}},
    {"DisPlayOutput", {"SplitTour"}},
    {"RecordCtrl", {"ExtStreamRecCfg"}},
    {"IPV6", {"IPV6Config"}},
    {"SNMP", {"SNMPConfig"}},
    {"QueryURL", {"CONFIG"}},
    {"ISCSI", {"ISCSIConfig"}},
    {"Raid", {"RaidSet"}},
    {"HardDiskInfo", {"JsonQurey"}},
    {"PicInPic", {"PicInPicConfig", "PicInPicStorage", "PicInPicEncode"}},
    {"PlayBackSupportSpeedControl", {"SpeedUp"}},
    {"LF-XDev", {"EncodeCfg"}},
    {"DspEncodeCap", {"DspEncodeCapCfg"}},
    {"Multicast", {"Multicast.VAVU"}},
    {"Net", {"LimitBitrate", "RSA"}},
    {"422Function", {"QX_ATM"}},
    {"ProtocolFramework", {"V3_1"}},
    {"WriteDiskOSD", {"WriteDiskOSDConfig"}},
    {"DynamicMultiConnecting", {"RequestVideoDataAnswer", "TalkSnd"}},
    {"CloudService", {"V1"}},
    {"RecordInfo", {"Update", "Frame", "ByTime"}},
    {"DynamicReg", {"DynamicReg"}},
    {"Compress", {"Playback"}},
    {"Encode", {"PureAudio", "AV"}},
    {"SearchRecord", {"Async", "V3", "A3"}},
    {"Upgrade", {"MD5", "V3"}},
    {"QX3ToF6", {"Log", "DeleteFile"}},
};

} // namespace

const char* cfgfunc::FunctionName(int index)
{
    return index >= 0 && index < kNamedFunctions ? kFunctions[index].name : "";
}

const char* cfgfunc::SubFunctionName(int index, int bit)
{
    if (index < 0 || index >= kNamedFunctions || bit < 0) return "";
    const auto& names = kFunctions[index].subFunctions;
    return static_cast<size_t>(bit) < names.size() ? names.begin()[bit] : "";
}

bool cfgfunc::EntrySet(const char* block, int returned, const char* name, unsigned int* value)
{
    for (int index = 0; index < kNamedFunctions; ++index) {
        if (strcmp(FunctionName(index), name) != 0) continue;
        if (!block || returned < index * 4 + 4) return false;
        unsigned int entry = 0;
        memcpy(&entry, block + index * 4, sizeof entry);
        if (value) *value = entry;
        return entry != 0;
    }
    return false;
}

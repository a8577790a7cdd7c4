// "AudioMixChannel", "AudioTouch", "VideoMosaic", "MasterSlaveGlobal" and
// "MasterSlaveGroup".
#include "SerializerFields.h"
#include "codec/CfgHelpers.h"
#include "codec/TypedConfigSerializers.h"
#include "CheckedJson.h"

using namespace cfgfields;

namespace {

const int kNoPitch = -999;
// Master types 1 and 2; 0 is the empty text.
const char* const s_strMasterType[] = {"", "FishEye", "Camera"};

} // namespace

bool deserialize(const Value& table, tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL& config)
{
    if (!table.isArray()) return false;
    config.nMixChannelNum = fitting(table, 16);
    for (int i = 0; i < config.nMixChannelNum; ++i) {
        const Value& combination = table.subscript(i)["Combination"];
        tagCFG_AUDIO_MIX_CHANNEL_INFO& mix = config.stuMixChannel[i];
        mix.nChannelNum = fitting(combination, 32);
        for (int c = 0; c < mix.nChannelNum; ++c) mix.nChannels[c] = CheckedJson::IntOr(combination.subscript(c));
    }
    return true;
}

bool serialize(const tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL& config, Value& table)
{
    for (int i = 0; i < bounded(config.nMixChannelNum, 16); ++i) {
        const tagCFG_AUDIO_MIX_CHANNEL_INFO& mix = config.stuMixChannel[i];
        for (int c = 0; c < bounded(mix.nChannelNum, 32); ++c)
            table.subscript(i)["Combination"].subscript(c) = mix.nChannels[c];
    }
    return true;
}

bool deserialize(const Value& table, tagCFG_AUDIO_TOUCH_INFO_ALL& config)
{
    config.bEnable = readFlag(table["Enable"]);
    if (!CheckedJson::Has(table, "Info")) return false;
    const Value& info = table["Info"];
    if (!info.isArray()) return true;
    config.nAudioTouchNum = fitting(info, 64);
    for (int i = 0; i < config.nAudioTouchNum; ++i) {
        const Value& entry = info.subscript(i);
        config.nPitch[i] = entry.isNull() ? kNoPitch : CheckedJson::IntOr(entry["Pitch"]);
    }
    return true;
}

bool serialize(const tagCFG_AUDIO_TOUCH_INFO_ALL& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    for (int i = 0; i < bounded(config.nAudioTouchNum, 64); ++i) {
        Value& entry = table["Info"].subscript(i);
        if (config.nPitch[i] >= -50 && config.nPitch[i] <= 50) entry["Pitch"] = config.nPitch[i];
        else entry = Value();
    }
    return true;
}

bool deserialize(const Value& table, tagCFG_VIDEO_MOSAIC_INFO& config)
{
    config.bEnable = readFlag(table["Enable"]);
    if (!CheckedJson::Has(table, "Regions")) return false;
    const Value& regions = table["Regions"];
    if (regions.isArray()) {
        config.nRegionNum = fitting(regions, 4);
        for (int i = 0; i < config.nRegionNum; ++i)
            for (int k = 0; k < 4; ++k) config.stuRegion[i][k] = CheckedJson::IntOr(regions.subscript(i).subscript(k));
    }
    config.nMosaic = CheckedJson::IntOr(table["Mosaic"]);
    return true;
}

bool serialize(const tagCFG_VIDEO_MOSAIC_INFO& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    for (int i = 0; i < bounded(config.nRegionNum, 4); ++i)
        for (int k = 0; k < 4; ++k) table["Regions"].subscript(i).subscript(k) = config.stuRegion[i][k];
    table["Mosaic"] = config.nMosaic;
    return true;
}

bool deserialize(const Value& table, tagCFG_MASTERSLAVE_LINKAGE_INFO& config)
{
    config.bEnable = readFlag(table["Enable"]);
    config.bAutoTrack = readFlag(table["AutoTrack"]);
    config.nAutoTrackTime[0] = CheckedJson::IntOr(table["AutoTrackTime"].subscript(0));
    config.nAutoTrackTime[1] = CheckedJson::IntOr(table["AutoTrackTime"].subscript(1));
    config.nLocateUnlockTime = CheckedJson::IntOr(table["LocateUnlockTime"]);
    const Value& areas = table["PriorityArea"];
    if (areas.isArray()) config.nPriorityAreaNum = static_cast<int>(areas.size());
    for (int i = 0; i < fitting(areas, 8); ++i) JsonRect::parse(areas.subscript(i), config.stuPriorityArea[i]);
    return true;
}

bool serialize(const tagCFG_MASTERSLAVE_LINKAGE_INFO& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    table["AutoTrack"] = config.bAutoTrack != 0;
    table["AutoTrackTime"].subscript(0) = config.nAutoTrackTime[0];
    table["AutoTrackTime"].subscript(1) = config.nAutoTrackTime[1];
    table["LocateUnlockTime"] = config.nLocateUnlockTime;
    for (int i = 0; i < bounded(config.nPriorityAreaNum, 8); ++i)
        JsonRect::pack(table["PriorityArea"].subscript(i), config.stuPriorityArea[i]);
    return true;
}

bool deserialize(const Value& table, tagCFG_MASTERSLAVE_GROUP_INFO& config)
{
    readText(table["Name"], config.szName);
    config.nGroup = CheckedJson::IntOr(table["Group"]);
    const Value& type = table["MasterType"];
    config.emMasterType = 0;
    for (int t = 1; t <= 2; ++t)
        if (type.isString() && CheckedJson::TextOr(type) == s_strMasterType[t]) config.emMasterType = t;
    const int counts = CheckedJson::IntOr(table["Type"]);
    config.nMasterNum = counts / 10;
    config.nSlaverNum = counts % 10;
    const Value& masters = table["Master"];
    for (int i = 0; i < bounded(config.nMasterNum, fitting(masters, 5)); ++i) {
        config.stuMaster[i].nChannel = CheckedJson::IntOr(masters.subscript(i)["Channel"]);
        readText(masters.subscript(i)["Serial"], config.stuMaster[i].szSerial);
    }
    const Value& slaves = table["Slaver"];
    for (int i = 0; i < bounded(config.nSlaverNum, fitting(slaves, 5)); ++i) {
        const Value& slave = slaves.subscript(i);
        tagCFG_SLAVER_DEV_INFO& info = config.stuSlaver[i];
        info.nChannel = CheckedJson::IntOr(slave["Channel"]);
        readText(slave["Serial"], info.szSerial);
        info.nPointNum = fitting(slave["Region"], 20);
        for (int p = 0; p < info.nPointNum; ++p) JsonPoint::parse(slave["Region"].subscript(p), info.stuRegion[p]);
    }
    return true;
}

bool serialize(const tagCFG_MASTERSLAVE_GROUP_INFO& config, Value& table)
{
    writeText(table["Name"], config.szName);
    table["Group"] = config.nGroup;
    table["MasterType"] = config.emMasterType == 1 || config.emMasterType == 2 ? s_strMasterType[config.emMasterType] : "";
    const int masters = bounded(config.nMasterNum, 5), slaves = bounded(config.nSlaverNum, 5);
    table["Type"] = slaves + 10 * masters;
    for (int i = 0; i < masters; ++i) {
        table["Master"].subscript(i)["Channel"] = config.stuMaster[i].nChannel;
        writeText(table["Master"].subscript(i)["Serial"], config.stuMaster[i].szSerial);
    }
    for (int i = 0; i < slaves; ++i) {
        Value& slave = table["Slaver"].subscript(i);
        const tagCFG_SLAVER_DEV_INFO& info = config.stuSlaver[i];
        slave["Channel"] = info.nChannel;
        writeText(slave["Serial"], info.szSerial);
        for (int p = 0; p < bounded(info.nPointNum, 20); ++p) JsonPoint::pack(slave["Region"].subscript(p), info.stuRegion[p]);
    }
    return true;
}

#include "rpc/CaseBackupSerializers.h"

#include <cstring>
#include <string>

#include "ListCounts.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"

namespace {

// Entry 0 of every table is what an unknown or missing text reads as.
const char* const kFileTypes[] = {"", "kav", "jpg", "txt"};
const char* const kBackupModes[] = {"", "Sync", "Cycle"};
const char* const kPacks[] = {"", "QXAV", "MP4", "PS"};
const char* const kStartErrors[] = {"",           "Normal",               "Backuping",   "NoFindFile", "DeviceBusy",
                                    "NoSupportMediaFormat", "DeviceError", "BackupFileOverLimit", "UnknownError"};
const char* const kStates[] = {"",           "Init",             "Stop",          "Stopping",       "Backuping",
                               "ChangeDisk", "PrepareExtraFile", "WaitExtraFile", "UploadFileStart"};
const char* const kErrors[] = {"", "Normal", "SpaceFull", "StartError", "StopError", "WriteError", "UnknownError"};

template <size_t N>
int rowOf(const char* const (&names)[N], const DuzADE::Json::Value& value)
{
    const int row = nametable::find(names, CheckedJson::StringOrBoolText(value));
    return row < 0 ? 0 : row;
}

// At most `size` - 1 characters and a terminating zero.
void clearAndCopyWordText(char* out, size_t size, const DuzADE::Json::Value& value)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    memset(out, 0, size);
    strncpy(out, text.c_str(), size - 1);
}

uint64_t wide(const DuzADE::Json::Value& info, const char* high, const char* low)
{
    return (static_cast<uint64_t>(CheckedJson::UIntOr(info[high])) << 32) | CheckedJson::UIntOr(info[low]);
}

} // namespace

bool serialize(const tagNET_IN_START_CASE_BACK_UP& in, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& condition = params["Condition"];
    condition["Channels"] = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    for (int i = 0; i < listcounts::bounded(in.nChannelNum, kCaseBackUpMaxChannels); ++i) condition["Channels"].append(in.nChannels[i]);
    JsonTime::pack<NET_TIME>(condition["StartTime"], in.stuStartTime);
    JsonTime::pack<NET_TIME>(condition["EndTime"], in.stuEndTime);
    condition["FileType"] = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    for (int i = 0; i < listcounts::bounded(in.nFileTypeNum, kCaseBackUpMaxFileTypes); ++i)
        condition["FileType"].append(nametable::at(kFileTypes, in.emFileType[i]));
    condition["CaseNo"] = std::string(in.szCaseNo, strnlen(in.szCaseNo, sizeof in.szCaseNo));
    for (int i = 0; i < listcounts::bounded(in.nInquestNum, kCaseBackUpMaxInquests); ++i) {
        const tagNET_INQUEST_INFO& note = in.stuInquestInfo[i];
        condition["InquestInfo"][i]["Title"] = std::string(note.szTitle, strnlen(note.szTitle, sizeof note.szTitle));
        condition["InquestInfo"][i]["Text"] = std::string(note.szText, strnlen(note.szText, sizeof note.szText));
    }
    DuzADE::Json::Value& mode = params["Mode"];
    mode["BackupMode"] = nametable::at(kBackupModes, in.emBackupMode);
    mode["DeviceName"] = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    for (int i = 0; i < listcounts::bounded(in.nDeviceNameNum, kCaseBackUpMaxDevices); ++i)
        mode["DeviceName"].append(std::string(in.szDeviceName[i], strnlen(in.szDeviceName[i], sizeof in.szDeviceName[i])));
    mode["Pack"] = nametable::at(kPacks, in.emPack);
    mode["ExtraFile"] = in.bExtraFile != 0;
    mode["DataCheck"] = in.bDataCheck != 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_START_CASE_BACK_UP& out)
{
    out.emErrorCode = rowOf(kStartErrors, params["ErrorCode"]);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_CASE_BACK_UP_INFO& out)
{
    const DuzADE::Json::Value& condition = params["Condition"];
    const DuzADE::Json::Value& channels = condition["Channels"];
    out.nChannelNum = listcounts::arrayCount(channels, kCaseBackUpMaxChannels);
    for (int i = 0; i < out.nChannelNum; ++i) out.nChannels[i] = CheckedJson::IntOr(channels[i]);
    JsonTime::parse<NET_TIME>(condition["StartTime"], out.stuStartTime);
    JsonTime::parse<NET_TIME>(condition["EndTime"], out.stuEndTime);
    const DuzADE::Json::Value& types = condition["FileType"];
    out.nFileTypeNum = listcounts::arrayCount(types, kCaseBackUpMaxFileTypes);
    for (int i = 0; i < out.nFileTypeNum; ++i) out.emFileType[i] = rowOf(kFileTypes, types[i]);
    clearAndCopyWordText(out.szCaseNo, sizeof out.szCaseNo, condition["CaseNo"]);
    const DuzADE::Json::Value& notes = condition["InquestInfo"];
    out.nInquestNum = listcounts::arrayCount(notes, kCaseBackUpMaxInquests);
    for (int i = 0; i < out.nInquestNum; ++i) {
        clearAndCopyWordText(out.stuInquestInfo[i].szTitle, 128, notes[i]["Title"]);
        clearAndCopyWordText(out.stuInquestInfo[i].szText, 128, notes[i]["Text"]);
    }
    const DuzADE::Json::Value& mode = params["Mode"];
    out.emBackupMode = rowOf(kBackupModes, mode["BackupMode"]);
    const DuzADE::Json::Value& names = mode["DeviceName"];
    out.nDeviceNameNum = listcounts::arrayCount(names, kCaseBackUpMaxDevices);
    for (int i = 0; i < out.nDeviceNameNum; ++i) clearAndCopyWordText(out.szDeviceName[i], sizeof out.szDeviceName[i], names[i]);
    out.emPack = rowOf(kPacks, mode["Pack"]);
    out.bExtraFile = jsonread::truthy(mode["ExtraFile"]);
    out.bDataCheck = jsonread::truthy(mode["DataCheck"]);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CASE_BACK_UP_STATE& out)
{
    const DuzADE::Json::Value& state = params["BackupRetState"];
    out.emState = rowOf(kStates, state["State"]);
    out.emErrorCode = rowOf(kErrors, state["ErrorCode"]);
    const DuzADE::Json::Value& files = params["BackupFileInfo"];
    out.nFileCount = CheckedJson::UIntOr(files["FileCount"]);
    out.nCurFileNum = CheckedJson::UIntOr(files["CurFileNum"]);
    out.nFileTotalLength = wide(files, "FileTotalLengthH", "FileTotalLengthL");
    out.nCurBackupTotalLength = wide(files, "CurBackupTotalLengthH", "CurBackupTotalLengthL");
    out.nCurBackupFileTotalLength = wide(files, "CurBackupFileTotalLengthH", "CurBackupFileTotalLengthL");
    out.nCurBackupFileLength = wide(files, "CurBackupFileLengthH", "CurBackupFileLengthL");
    const DuzADE::Json::Value& devices = params["DeviceInfo"];
    out.nDeviceNum = listcounts::arrayCount(devices, kCaseBackUpMaxDevices);
    for (int i = 0; i < out.nDeviceNum; ++i) {
        const DuzADE::Json::Value& device = devices[i]["Device"];
        tagNET_CASE_BACK_UP_DEVICE& entry = out.stuDevice[i];
        entry.nDeviceId = CheckedJson::IntOr(device["DeviceId"]);
        clearAndCopyWordText(entry.szDeviceName, sizeof entry.szDeviceName, device["DeviceName"]);
        entry.nTotalSpace = CheckedJson::IntOr(device["TotalSpace"]);
        entry.nRemainSpace = CheckedJson::IntOr(device["RemainSpace"]);
        entry.emState = rowOf(kStates, device["State"]);
        entry.emErrorCode = rowOf(kErrors, device["ErrorCode"]);
    }
    return true;
}

bool serialize(const tagNET_IN_STOP_CASE_BACK_UP&, DuzADE::Json::Value&) { return true; }
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_STOP_CASE_BACK_UP&) { return true; }
bool serialize(const tagNET_IN_GET_CASE_BACK_UP_INFO&, DuzADE::Json::Value&) { return true; }
bool serialize(const tagNET_IN_DETACH_CASE_BACK_UP_STATE&, DuzADE::Json::Value&) { return true; }
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_DETACH_CASE_BACK_UP_STATE&) { return true; }

#include "codec/VideoDiagnosisTask.h"

#include <algorithm>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/VideoDiagnosis.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using configtext::present;
using configtext::readCopied;

namespace {

const char* const kTaskStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object"};

bool timeUsable(const tagCFG_NET_TIME& time)
{
    return time.nStructSize == static_cast<int>(sizeof(tagCFG_NET_TIME));
}

// A source array, or an input array, that the caller sized must be there.
template <class T>
bool missing(const T* array, int capacity)
{
    return capacity > 0 && !array;
}

int readSource(Value& entry, CFG_DIAGNOSIS_TASK_SOURCE& source)
{
    source.byHasDevice = present(entry, "Device") ? 1 : 0;
    if (source.byHasDevice) readCopied(entry, "Device", source.szDeviceID);
    char stream[260] = {};
    GetJsonString(CheckedJson::Member(entry, "VideoStream"), stream, sizeof stream, false);
    auto videoStream = static_cast<CFG_EM_STREAM_TYPE>(source.emVideoStream);
    ParseVideoStream(videoStream, stream);
    source.emVideoStream = videoStream;
    if (present(entry, "VideoChannel")) source.nVideoChannel = CheckedJson::IntOr(CheckedJson::Member(entry, "VideoChannel"));
    if (present(entry, "Duration")) source.nDuration = CheckedJson::IntOr(CheckedJson::Member(entry, "Duration"));
    source.byHasDeviceInfo = present(entry, "DeviceInfo") ? 1 : 0;
    if (source.byHasDeviceInfo && !ParseRemoteDevice(entry["DeviceInfo"], &source.stDeviceInfo)) return 0;
    source.bHasStartTime = present(entry, "StartTime") ? 1 : 0;
    if (source.bHasStartTime && timeUsable(source.stStartTime)) JsonTime::parse(entry["StartTime"], source.stStartTime);
    return 1;
}

void writeSource(const CFG_DIAGNOSIS_TASK_SOURCE& source, Value& element)
{
    if (source.bHasStartTime == 1) {
        Value& start = element["StartTime"];
        if (timeUsable(source.stStartTime)) JsonTime::pack(start, source.stStartTime);
    }
    const bool noDevice = source.byHasDevice && source.szDeviceID[0] == 0;
    const bool noAddress = source.byHasDeviceInfo && source.stDeviceInfo.szAddress[0] == 0;
    if (noDevice || noAddress || (!source.byHasDevice && !source.byHasDeviceInfo)) return;
    setText(element["Device"], source.szDeviceID, false);
    element["VideoChannel"] = source.nVideoChannel;
    element["Duration"] = source.nDuration;
    element["VideoStream"] = PacketVideoStream(static_cast<CFG_EM_STREAM_TYPE>(source.emVideoStream));
    PacketRemoteDevice(element["DeviceInfo"], &source.stDeviceInfo);
}

// The list frame of the task parsers: header size, task array and the first
// task's source array.
CFG_VIDEODIAGNOSIS_TASK_INFO* taskList(const char* json, void* out, unsigned int outSize)
{
    if (!json || !out || outSize != sizeof(CFG_VIDEODIAGNOSIS_TASK_INFO)) return nullptr;
    auto* info = static_cast<CFG_VIDEODIAGNOSIS_TASK_INFO*>(out);
    if (!info->pstTasks || info->nTotalTaskNum <= 0) return nullptr;
    if (!info->pstTasks[0].pstSources || info->pstTasks[0].nTotalSourceNum <= 0) return nullptr;
    return info;
}

const CFG_VIDEODIAGNOSIS_TASK_INFO* packedList(const void* in, unsigned int inSize, char* json)
{
    if (!in || !json || inSize != sizeof(CFG_VIDEODIAGNOSIS_TASK_INFO)) return nullptr;
    const auto* info = static_cast<const CFG_VIDEODIAGNOSIS_TASK_INFO*>(in);
    return info->pstTasks && info->nTotalTaskNum > 0 ? info : nullptr;
}

bool sourcesMissing(const tagCFG_DIAGNOSIS_TASK& task)
{
    if (missing(task.pstSources, task.nTotalSourceNum)) return true;
    for (int i = 0; task.pstSources && i < task.nTotalSourceNum; ++i)
        if (missing(task.pstSources[i].stDeviceInfo.pstVideoInputs, task.pstSources[i].stDeviceInfo.nMaxVideoInputs))
            return true;
    return false;
}

} // namespace

int ParseVideoStream(CFG_EM_STREAM_TYPE& type, char* text)
{
    if (!text) return 0;
    for (int i = 1; i < 7; ++i)
        if (_stricmp(text, kTaskStreams[i]) == 0) {
            type = static_cast<CFG_EM_STREAM_TYPE>(i);
            return i;
        }
    type = CFG_EM_STREAMTYPE_ERROR;
    return 0;
}

std::string PacketVideoStream(const CFG_EM_STREAM_TYPE& type)
{
    return type >= 0 && type < 7 ? kTaskStreams[type] : "";
}

int ParseRemoteDevice(Value& node, tagCFG_TASK_REMOTEDEVICE* dev)
{
    if (!dev) return 0;
    readCopied(node, "Address", dev->szAddress);
    readCopied(node, "ProtocolType", dev->szProtocolType);
    readCopied(node, "UserName", dev->szUserName);
    readCopied(node, "Password", dev->szPassword);
    if (present(node, "Port")) dev->nPort = CheckedJson::IntOr(CheckedJson::Member(node, "Port"));
    const Value& inputs = CheckedJson::Member(node, "VideoInputs");
    if (!inputs.isArray()) return 1;
    if (missing(dev->pstVideoInputs, dev->nMaxVideoInputs)) return 0;
    dev->nRetVideoInputs =
        static_cast<int>(std::min(inputs.size(), static_cast<unsigned int>(std::max(dev->nMaxVideoInputs, 0))));
    for (int i = 0; i < dev->nRetVideoInputs; ++i) {
        CFG_TASK_VIDEO_INPUT& input = dev->pstVideoInputs[i];
        const Value& entry = inputs[i];
        readCopied(entry, "Name", input.szName);
        if (present(entry, "Enable")) input.bEnable = CheckedJson::IntOr(CheckedJson::Member(entry, "Enable"));
        readCopied(entry, "ControlID", input.szControlID);
        readCopied(entry, "MainStreamUrl", input.szMainStreamUrl);
        readCopied(entry, "ExtraStreamUrl", input.szExtraStreamUrl);
        input.nServiceType = ConvertConnetType(CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "ServiceType")));
    }
    return 1;
}

int PacketRemoteDevice(Value& node, const tagCFG_TASK_REMOTEDEVICE* dev)
{
    if (!dev || missing(dev->pstVideoInputs, dev->nMaxVideoInputs)) return 0;
    setText(node["Address"], dev->szAddress, false);
    setText(node["ProtocolType"], dev->szProtocolType, false);
    setText(node["UserName"], dev->szUserName, false);
    setText(node["Password"], dev->szPassword, false);
    node["Port"] = static_cast<unsigned int>(dev->nPort);
    for (int i = 0; i < dev->nMaxVideoInputs; ++i) {
        const CFG_TASK_VIDEO_INPUT& input = dev->pstVideoInputs[i];
        Value& element = node["VideoInputs"].subscript(i);
        setText(element["Name"], input.szName, false);
        element["Enable"] = input.bEnable != 0;
        setText(element["ControlID"], input.szControlID, false);
        setText(element["MainStreamUrl"], input.szMainStreamUrl, false);
        setText(element["ExtraStreamUrl"], input.szExtraStreamUrl, false);
        element["ServiceType"] = ConvertConnetType(input.nServiceType);
    }
    return 1;
}

int ParseVideoDiagnosisTaskOne(Value& node, tagCFG_DIAGNOSIS_TASK* task)
{
    if (!task || node.isNull()) return 1;
    memset(task->szProfileName, 0, sizeof task->szProfileName);
    GetJsonString(CheckedJson::Member(node, "Profile"), task->szProfileName, sizeof task->szProfileName, true);
    const Value& sources = CheckedJson::Member(node, "Sources");
    if (missing(task->pstSources, task->nTotalSourceNum)) return 0;
    task->nReturnSourceNum = static_cast<int>(
        std::min(sources.isArray() ? sources.size() : 0u, static_cast<unsigned int>(std::max(task->nTotalSourceNum, 0))));
    for (int i = 0; task->pstSources && i < task->nReturnSourceNum; ++i)
        if (!readSource(node["Sources"][i], task->pstSources[i])) return 0;
    return 1;
}

int PacketVideoDiagnosisTaskOne(Value& node, tagCFG_DIAGNOSIS_TASK* task)
{
    if (!task || task->szProfileName[0] == 0) return 0;
    setText(node["Profile"], task->szProfileName);
    for (int i = 0; task->pstSources && i < task->nTotalSourceNum; ++i)
        writeSource(task->pstSources[i], node["Sources"].subscript(i));
    return 1;
}

int VideoDiagnosis_Task_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    CFG_VIDEODIAGNOSIS_TASK_INFO* info = taskList(json, out, outSize);
    Value root;
    if (!info || !DuzADE::Json::ReadText(json, strlen(json), root)) return 0;
    const bool flag = videodiagnosis::resultFlag(root);
    Value& table = root["params"]["table"];
    if (!table.isNull()) {
        const auto names = table.isObject() ? table.getMemberNames() : std::vector<std::string>();
        if (names.size() > static_cast<size_t>(info->nTotalTaskNum)) return 0;
        for (size_t i = 0; i < names.size(); ++i)
            if (sourcesMissing(info->pstTasks[i])) return 0;
        info->nReturnTaskNum = static_cast<int>(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            tagCFG_DIAGNOSIS_TASK& task = info->pstTasks[i];
            memset(task.szTaskName, 0, sizeof task.szTaskName);
            GetJsonString(Value(names[i]), task.szTaskName, sizeof task.szTaskName, true);
            if (!ParseVideoDiagnosisTaskOne(table[names[i]], &task)) return 0;
        }
    }
    if (retLen) *retLen = sizeof *info;
    return flag ? 1 : 0;
}

int VideoDiagnosis_TaskOne_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    CFG_VIDEODIAGNOSIS_TASK_INFO* info = taskList(json, out, outSize);
    Value root;
    if (!info || !DuzADE::Json::ReadText(json, strlen(json), root)) return 0;
    const bool flag = videodiagnosis::resultFlag(root);
    Value& table = root["params"]["table"];
    if (table.isNull()) return flag ? 1 : 0;
    if (sourcesMissing(info->pstTasks[0])) return 0;
    info->nReturnTaskNum = 1;
    tagCFG_DIAGNOSIS_TASK& task = info->pstTasks[0];
    const Value& name = CheckedJson::Member(root["params"], "name");
    if (!name.isNull()) {
        const std::string text = CheckedJson::StringOrBoolText(name);
        const size_t dot = text.rfind('.');
        if (dot != std::string::npos) {
            memset(task.szTaskName, 0, sizeof task.szTaskName);
            GetJsonString(Value(text.substr(dot + 1)), task.szTaskName, sizeof task.szTaskName, true);
        }
    }
    if (!ParseVideoDiagnosisTaskOne(table, &task)) return 0;
    if (retLen) *retLen = sizeof *info;
    return flag ? 1 : 0;
}

int VideoDiagnosis_Task_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    const CFG_VIDEODIAGNOSIS_TASK_INFO* info = packedList(in, inSize, json);
    if (!info) return 0;
    for (int i = 0; i < info->nTotalTaskNum; ++i)
        if (sourcesMissing(info->pstTasks[i])) return 0;
    Value root(DuzADE::Json::objectValue);
    for (int i = 0; i < info->nTotalTaskNum; ++i) {
        Value& entry = root[boundedtext::keyText(info->pstTasks[i].szTaskName)];
        PacketVideoDiagnosisTaskOne(entry, &info->pstTasks[i]);
    }
    return configtext::finish(root, json, outSize);
}

int VideoDiagnosis_TaskOne_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    const CFG_VIDEODIAGNOSIS_TASK_INFO* info = packedList(in, inSize, json);
    if (!info || info->nTotalTaskNum != 1 || sourcesMissing(info->pstTasks[0])) return 0;
    Value root;
    PacketVideoDiagnosisTaskOne(root, &info->pstTasks[0]);
    return configtext::finish(root, json, outSize);
}

int VideoDiagnosis_RealProject_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize != sizeof(CFG_VIDEODIAGNOSIS_REALPROJECT_INFO)) return 0;
    const auto& info = *static_cast<const CFG_VIDEODIAGNOSIS_REALPROJECT_INFO*>(in);
    if (info.nProjectNum != 0 && !info.pstProjects) return 0;
    for (unsigned int i = 0; i < info.nProjectNum; ++i)
        if (sourcesMissing(info.pstProjects[i].stTask)) return 0;
    Value root(DuzADE::Json::arrayValue);
    for (unsigned int i = 0; i < info.nProjectNum; ++i) {
        CFG_VIDEODIAGNOSIS_REALPROJECT& project = info.pstProjects[i];
        Value& element = root[i];
        setText(element["Project"], project.szProjectName);
        PacketVideoDiagnosisTaskOne(element["Task"], &project.stTask);
    }
    return configtext::finish(root, json, outSize);
}

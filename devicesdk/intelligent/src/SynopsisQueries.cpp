// The synopsis task and object query replies, the object-data and state
// pushes, and the storage-bucket codecs.
#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "intelligent/ReqVideoSynopsis.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

using DuzADE::Json::Value;
namespace st = synopsistype;

namespace {

using CheckedJson::Present;

void readPoint(const Value& value, QX_POINT& point)
{
    point.nx = static_cast<int16_t>(CheckedJson::IntOr(value.isArray() ? value[0u] : Value()));
    point.ny = static_cast<int16_t>(CheckedJson::IntOr(value.isArray() ? value[1u] : Value()));
}

void readFilePath(const Value& value, tagNET_FILEPATH_INFO& path)
{
    const std::string type = CheckedJson::StringOrBoolText(CheckedJson::Member(value, "Type"));
    if (type == "Local") {
        path.bFileType = 1;
        readBoundedText(CheckedJson::Member(value, "LocalFilePath"), path.stuLocalFile.szFilePath, 259);
    } else if (type == "Remote") {
        path.bFileType = 0;
        const Value& device = CheckedJson::Member(CheckedJson::Member(value, "RemoteFile"), "Device");
        tagNET_REMOTEFILE_INFO& remote = path.stuRemoteFile;
        readBoundedText(CheckedJson::Member(device, "Address"), remote.szAddress, 96);
        const std::string protocol = CheckedJson::StringOrBoolText(CheckedJson::Member(device, "ProtocolType"));
        if (protocol == "Velkor2") remote.byProtocolType = 2;
        else if (protocol == "Velkor3") remote.byProtocolType = 3;
        readBoundedText(CheckedJson::Member(device, "UserName"), remote.szUserName, 15);
        readBoundedText(CheckedJson::Member(device, "Password"), remote.szPassword, 15);
    }
}

void readModule(const Value& value, tagNET_MODULE_INFO& module)
{
    if (Present(value, "Sensitivity")) module.bSensitivity = static_cast<uint8_t>(CheckedJson::UIntOr(value["Sensitivity"]));
    const Value& detect = CheckedJson::Member(value, "DetectRegion");
    if (detect.isArray()) {
        module.nDetectRegionPoint = std::min<uint32_t>(detect.size(), 16);
        for (uint32_t j = 0; j < module.nDetectRegionPoint; ++j) readPoint(detect[j], module.stuDetectRegion[j]);
    }
    const Value& exclude = CheckedJson::Member(value, "ExcludeRegion");
    if (exclude.isArray()) {
        module.nExcludeRegionNum = std::min<uint32_t>(exclude.size(), 10);
        for (uint32_t i = 0; i < module.nExcludeRegionNum; ++i) {
            const Value& region = exclude[i];
            if (!region.isArray() || region.size() == 0) continue;
            tagNET_EXCLUDEREGION_INFO& out = module.stuExcludeRegion[i];
            out.nPointNum = std::min<uint32_t>(region.size(), 20);
            for (uint32_t j = 0; j < out.nPointNum; ++j) readPoint(region[j], out.stuPoints[j]);
        }
    }
}

void readTask(const Value& value, tagNET_VSTASK_INFO& task)
{
    if (Present(value, "FailedCode")) readBoundedText(value["FailedCode"], task.szFailedCode, 127, true);
    if (Present(value, "RecNo")) task.nTaskID = CheckedJson::UIntOr(value["RecNo"]);
    if (Present(value, "CreateTime"))
        task.stuCreateTime = GetNetTimeByUTCTimeNew(static_cast<long>(CheckedJson::WholeOr<int64_t>(value["CreateTime"], 0)));
    if (Present(value, "LocalFilePath")) readBoundedText(value["LocalFilePath"], task.szLocalFilePath, 259);
    if (Present(value, "VideoSourceFilePath")) readFilePath(value["VideoSourceFilePath"], task.stuVideoSourceFilePath);
    if (Present(value, "SynopsisVideoFilePath"))
        readFilePath(value["SynopsisVideoFilePath"], task.stuSynopsisVideoFilePath);
    if (Present(value, "CurrentState")) readBoundedText(value["CurrentState"], task.szCurrentState, 48);
    if (Present(value, "CreateUserID")) readBoundedText(value["CreateUserID"], task.szCreateUserID, 15);
    if (Present(value, "Progress")) task.nProgress = CheckedJson::UIntOr(value["Progress"]);
    if (Present(value, "CountOfObjet")) task.nObjectCount = CheckedJson::UIntOr(value["CountOfObjet"]);
    if (Present(value, "Name")) readBoundedText(value["Name"], task.szName, 63);
    if (Present(value, "VideoSynopsisAnalyseModule")) readModule(value["VideoSynopsisAnalyseModule"], task.stuModuleInfo);
    if (Present(value, "VideoSynopsisAnalyseRule"))
        CReqVideoSynopsis::DeserializeRuleInfo(value["VideoSynopsisAnalyseRule"], &task.stuRuleInfo);
    const Value& scene = CheckedJson::Member(CheckedJson::Member(value, "VideoSynopsisGlobal"), "Scene");
    if (Present(scene, "Dejitter")) task.stuGlobalInfo.bDejitter = jsonread::truthy(scene["Dejitter"]) ? 1 : 0;
    if (Present(scene, "Jitter")) task.stuGlobalInfo.nJitter = CheckedJson::IntOr(scene["Jitter"]);
    if (Present(scene, "Type")) readBoundedText(scene["Type"], task.stuGlobalInfo.szSceneType, 15);
}

void readObject(const Value& value, tagNET_VSOBJECT_INFO& record)
{
    record.dwSize = sizeof record;
    record.nTaskID = CheckedJson::UIntOr(CheckedJson::Member(value, "taskID"));
    const Value& object = CheckedJson::Member(value, "object");
    ParseStrtoObject(object, &record.stuObjectInfo);
    record.nSnapshotFileSize = CheckedJson::UIntOr(CheckedJson::Member(object, "SnapShotFileSize"));
    const Value& snapshot = CheckedJson::Member(object, "SnapShotFilePath");
    if (CheckedJson::StringOrBoolText(CheckedJson::Member(snapshot, "Type")) == "Local") record.stuSnapshotFilePath.bFileType = 1;
    readBoundedText(CheckedJson::Member(snapshot, "LocalFilePath"), record.stuSnapshotFilePath.stuLocalFile.szFilePath, 259);
}

} // namespace

int CReqVideoSynopsis::readQueryReply(const Value& root)
{
    const Value& result = CheckedJson::Member(root, "result");
    if (result.isNull() || !jsonread::truthy(result) || !m_pOut) return 0;
    auto* out = static_cast<tagNET_OUT_QUERY_VIDEOSYNOPSIS*>(m_pOut);
    const Value& params = CheckedJson::Member(root, "params");
    if (Present(params, "totalCount")) out->nTotalCount = CheckedJson::UIntOr(params["totalCount"]);
    if (Present(params, "found")) out->nFoundCount = CheckedJson::UIntOr(params["found"]);
    const Value& results = CheckedJson::Member(params, "results");
    const uint32_t size = results.isArray() ? results.size() : 0;
    const uint32_t most = out->nMaxCount > 0 ? static_cast<uint32_t>(out->nMaxCount) : 0;
    if (m_nSubType == st::kFindTaskReply && m_pTasks) {
        const uint32_t n = std::min(most, size);
        for (uint32_t i = 0; i < n; ++i) readTask(results[i], m_pTasks[i]);
    } else if (m_nSubType == st::kFindObjectReply && m_pObjects) {
        const uint32_t n = std::min({out->nFoundCount, size, most});
        for (uint32_t i = 0; i < n; ++i) readObject(results[i], m_pObjects[i]);
    }
    return 1;
}

int CReqVideoSynopsis::readNotice(const Value& root)
{
    if (Present(root, "result")) {
        m_nRespondType = 0;
        m_bResult = jsonread::truthy(root["result"]);
        return 1;
    }
    m_nRespondType = 1;
    const Value& params = CheckedJson::Member(root, "params");
    if (m_nSubType == st::kObjectData) {
        m_objectData.dwSize = sizeof m_objectData;
        if (Present(params, "taskID")) m_objectData.nTaskID = CheckedJson::UIntOr(params["taskID"]);
        ParseStrtoObject(CheckedJson::Member(params, "object"), &m_objectData.stuObjectInfo);
        return 1;
    }
    const Value& sources = CheckedJson::Member(params, "synopsisSource");
    const uint32_t n = sources.isArray() ? std::min<uint32_t>(sources.size(), kMaxStates) : 0;
    m_nStateCount = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const Value& source = sources[i];
        if (source.isNull()) continue;
        ++m_nStateCount;
        tagNET_VIDEOSYNOPSIS_STATE_INFO& state = m_states[i];
        if (Present(source, "taskID")) state.nTaskID = CheckedJson::UIntOr(source["taskID"]);
        if (Present(source, "state")) readBoundedText(source["state"], state.szState, 63);
        if (Present(source, "progress")) state.nProgress = CheckedJson::UIntOr(source["progress"]);
        if (Present(source, "progressOfCurrentState"))
            state.nProgressOfCurrentState = CheckedJson::UIntOr(source["progressOfCurrentState"]);
        if (Present(source, "countOfObjet")) state.nObjectNum = CheckedJson::UIntOr(source["countOfObjet"]);
        if (CheckedJson::Has(source, "FailedCode")) readBoundedText(source["FailedCode"], state.szFailedCode, 127);
        state.nMaxTime = CheckedJson::IntOr(CheckedJson::Member(source, "MaxTime"));
        state.nMinTime = CheckedJson::IntOr(CheckedJson::Member(source, "MinTime"));
        readBoundedText(CheckedJson::Member(source, "PicPath"), state.szPicPath, 511);
    }
    return 1;
}

bool serialize(const tagNET_IN_FIND_BUCKET_NAME& in, Value& value)
{
    value["offset"] = in.nOffset;
    value["count"] = in.nCount;
    return true;
}

bool serialize(const tagNET_IN_FIND_BUCKET_FILE_NAME& in, Value& value)
{
    value["offset"] = in.nOffset;
    value["count"] = in.nCount;
    packFixedText(value["bucketName"], in.szBucketName);
    return true;
}

namespace {

template <class Out, class Entry, size_t N>
void readNames(const Value& value, const char* member, Out& out, Entry* entries, char (Entry::*name)[N], size_t most)
{
    out.nTotal = CheckedJson::UIntOr(CheckedJson::Member(value, "total"));
    const Value& names = CheckedJson::Member(value, member);
    if (!names.isArray() || out.nMaxNum == 0 || !entries) return;
    const uint32_t n = std::min<uint32_t>(names.size(), out.nMaxNum);
    out.nRetNum = static_cast<int>(n);
    for (uint32_t i = 0; i < n; ++i) readBoundedText(names[i], entries[i].*name, most);
}

} // namespace

bool deserialize(const Value& value, tagNET_OUT_FIND_BUCKET_NAME& out)
{
    readNames(value, "bucketName", out, out.pstuBucketName, &tagNET_BUCKET_NAME_INFO::szBucketName, 63);
    return true;
}

bool deserialize(const Value& value, tagNET_OUT_FIND_BUCKET_FILE_NAME& out)
{
    readNames(value, "fileName", out, out.pstuFileName, &tagNET_BUCKET_FILE_NAME_INFO::szFileName, 1023);
    return true;
}

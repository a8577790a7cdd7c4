// The synopsis request object: the text of each request type and the
// reading of each reply type.
#include "intelligent/ReqVideoSynopsis.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

using DuzADE::Json::Value;
namespace st = synopsistype;

namespace {

void packTaskIds(Value& array, const uint32_t* ids, uint32_t count)
{
    array = Value(::Json::arrayValue);
    if (!ids) return;
    for (uint32_t i = 0; i < count; ++i) array.append(ids[i]);
}

bool resultTruthy(const Value& root)
{
    const Value& result = CheckedJson::Member(root, "result");
    return !result.isNull() && jsonread::truthy(result);
}

// Task ids of a reply into the caller's array, at most `capacity`.
template <class Out>
void readTaskIds(const Value& ids, Out& out, uint32_t n)
{
    out.nTaskIDCount = n;
    if (!out.pnTaskID) return;
    for (uint32_t i = 0; i < n; ++i) out.pnTaskID[i] = CheckedJson::UIntOr(ids[i]);
}

} // namespace

CReqVideoSynopsis::CReqVideoSynopsis()
{
    CRequest::SetRequestInfo(tagReqPublicParam{});
}

bool CReqVideoSynopsis::writeParams(Value& params) const
{
    switch (m_nRequestType) {
    case st::kAdd: {
        auto* in = static_cast<const tagNET_IN_ADD_VIDEOSYNOPSIS*>(m_pParams);
        if (!in) return false;
        SerializeFileList(params["fileList"], in->pFilePathInfo, in->nFileCount);
        SerializeGlobalInfo(params["videoSynopsisGlobal"], in->stuGlobalInfo);
        SerializeModuleInfo(params["videoSynopsisAnalyseModule"], in->stuModuleInfo);
        SerializeRuleInfo(params["videoSynopsisAnalyseRule"], in->stuRuleInfo);
        return true;
    }
    case st::kPreTask: {
        auto* in = static_cast<const tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS*>(m_pParams);
        if (!in) return false;
        SerializeFileList(params["fileList"], in->pFilePathInfo, in->nFileCount);
        if (in->szTaskName[0]) packFixedText(params["Name"], in->szTaskName);
        return true;
    }
    case st::kSynoInfo: {
        auto* in = static_cast<const tagNET_IN_RUN_VIDEOSYNOPSIS_TASK*>(m_pParams);
        if (!in) return false;
        params["taskID"] = static_cast<int>(in->nTaskID);
        SerializeGlobalInfo(params["videoSynopsisGlobal"], in->stuGlobalInfo);
        SerializeModuleInfo(params["videoSynopsisAnalyseModule"], in->stuModuleInfo);
        SerializeRuleInfo(params["videoSynopsisAnalyseRule"], in->stuRuleInfo);
        return true;
    }
    case st::kPause:
    case st::kResume: {
        auto* in = static_cast<const tagNET_IN_PAUSE_VIDEOSYNOPSIS*>(m_pParams);
        if (!in) return false;
        packTaskIds(params["taskID"], in->pnTaskID, in->nTaskIDCount);
        return true;
    }
    case st::kRemove: {
        auto* in = static_cast<const tagNET_IN_REMOVE_VIDEOSYNOPSIS*>(m_pParams);
        if (!in) return false;
        packTaskIds(params["taskID"], in->pnTaskID, in->nTaskIDCount);
        if (in->emTaskType == 1) params["type"] = "PreTask";
        else if (in->emTaskType == 2) params["type"] = "Syno";
        return true;
    }
    case st::kFindTask: {
        auto* in = static_cast<const tagNET_IN_QUERY_VIDEOSYNOPSIS*>(m_pParams);
        if (!in || !in->pQueryCondition) return false;
        params["beginNumber"] = in->nBeginNumber;
        params["count"] = in->nCount;
        params["condition"]["taskID"] = static_cast<const tagNET_QUERY_VSTASK_INFO*>(in->pQueryCondition)->nTaskID;
        return true;
    }
    case st::kFindObject: {
        auto* in = static_cast<const tagNET_IN_QUERY_VIDEOSYNOPSIS*>(m_pParams);
        if (!in || !in->pQueryCondition) return false;
        auto* condition = static_cast<const tagNET_QUERY_VSOBJECT_INFO*>(in->pQueryCondition);
        params["beginNumber"] = in->nBeginNumber;
        params["count"] = in->nCount;
        packTaskIds(params["taskID"], condition->pnTaskID, condition->nTaskIDCount);
        params["condition"]["ObjectID"] = condition->nObjectID;
        packFixedText(params["condition"]["ObjectType"], condition->szObjectType);
        return true;
    }
    case st::kAddFile: {
        auto* in = static_cast<const tagNET_IN_SET_FILEPATHINFO*>(m_pParams);
        if (!in || !in->pFilePath) return false;
        Value& paths = params["Paths"];
        for (uint32_t i = 0; i < in->nCount; ++i) {
            Value path;
            packFixedText(path, in->pFilePath[i].szFilePath);
            paths.append(path);
        }
        return true;
    }
    default: params = Value(); return true;
    }
}

char* CReqVideoSynopsis::Serialize(int& len)
{
    len = 0;
    Value root;
    if (!writeParams(root["params"])) return nullptr;
    static const struct {
        int type;
        const char* method;
    } kMethods[] = {{st::kAdd, "videoSynopsisServer.add"},
                    {st::kPause, "videoSynopsisServer.pause"},
                    {st::kResume, "videoSynopsisServer.resume"},
                    {st::kRemove, "videoSynopsisServer.remove"},
                    {st::kFindTask, "videoSynopsisServer.doFindTaskInfo"},
                    {st::kFindObject, "videoSynopsisServer.doFindObjectInfo"},
                    {st::kAddFile, "storage.addFileInfo"},
                    {st::kPreTask, "videoSynopsisServer.addPreTask"},
                    {st::kSynoInfo, "videoSynopsisServer.addSynoInfo"}};
    for (const auto& row : kMethods)
        if (row.type == m_nRequestType) root["method"] = row.method;
    root["id"] = static_cast<unsigned int>(m_nRequestId);
    root["session"] = m_nSession;
    m_strRequest = DuzADE::Json::WriteText(root);
    len = static_cast<int>(m_strRequest.size());
    return &m_strRequest[0];
}

int CReqVideoSynopsis::Deserialize(const char* text, int len)
{
    if (!text) return 0;
    Value root;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    if (!DuzADE::Json::ReadText(text, length, root) || !root.isObject()) return 0;
    m_nRespondType = 0;
    switch (m_nSubType) {
    case st::kAddReply:
    case st::kPreTaskReply:
    case st::kSynoInfoReply: return readTaskReply(root);
    case st::kPauseReply:
    case st::kResumeReply:
    case st::kRemoveReply:
    case st::kAddFileReply:
        if (!CheckedJson::Has(root, "result") || root["result"].isNull()) return 0;
        m_bResult = jsonread::truthy(root["result"]);
        return m_bResult ? 1 : 0;
    case st::kFindTaskReply:
    case st::kFindObjectReply: return readQueryReply(root);
    case st::kObjectData:
    case st::kState: return readNotice(root);
    default: return 0;
    }
}

int CReqVideoSynopsis::readTaskReply(const Value& root)
{
    if (!resultTruthy(root) || !m_pOut) return 0;
    const Value& params = CheckedJson::Member(root, "params");
    if (m_nSubType == st::kSynoInfoReply) {
        auto* out = static_cast<tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK*>(m_pOut);
        out->nFiltID = CheckedJson::UIntOr(CheckedJson::Member(params, "filtID"));
        out->nTime = CheckedJson::UIntOr(CheckedJson::Member(params, "time"));
        return 1;
    }
    const Value& ids = CheckedJson::Member(params, "taskID");
    const uint32_t size = ids.isArray() ? ids.size() : 0;
    if (m_nSubType == st::kAddReply) {
        auto* out = static_cast<tagNET_OUT_ADD_VIDEOSYNOPSIS*>(m_pOut);
        if (size > out->nTaskIDCount) return 0;
        readTaskIds(ids, *out, size);
        return 1;
    }
    auto* out = static_cast<tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS*>(m_pOut);
    readTaskIds(ids, *out, std::min(size, out->nTaskIDCount));
    return 1;
}
